"""The desktop window: the first start at 1280 x 720 in the work area with
its minimum size, a second start handing over to the running one and ending
with 0, the place kept at close and used again, garbage in the settings and
a crashed run's name starting normally."""

import os
import signal
import subprocess
import time
from pathlib import Path

from x11_window import (geometry, minimum_size, move_and_resize, request_close, still_running,
                        wait_exit, window_of)
from zelvaro_atspi import App, DemoServer, HarnessError, run

SETTINGS = Path(os.environ["XDG_CONFIG_HOME"]) / "Zelvaro" / "Zelvaro.conf"
# The test display is 1280 x 800: the window keeps its 10 px from the top
# but not from the left edge, or it would not fit.
FIRST_PLACE = (0, 10, 1280, 720)


def check(condition, what):
    if not condition:
        raise HarnessError(what)


def close(app):
    request_close(window_of(app.host.pid))
    code = wait_exit(app.host)
    check(code == 0, f"the host ended with {code}")


def window_settings(**values):
    """Writes the kept place as the program does, and nothing else."""
    SETTINGS.parent.mkdir(parents=True, exist_ok=True)
    lines = ["[General]"] + [f"zv_window_{key}={value}" for key, value in values.items()]
    SETTINGS.write_text("\n".join(lines) + "\n")


def first_start_then_second_hands_over(server):
    if SETTINGS.exists():
        SETTINGS.unlink()
    with App(server_origin=server.origin) as app:
        window = window_of(app.host.pid)
        check(geometry(window) == FIRST_PLACE, f"first start at {geometry(window)}")
        check(minimum_size(window) == (360, 560), f"minimum size {minimum_size(window)}")

        second = subprocess.run([app.host_program, "--some-argument"],
                                env={**os.environ, "ZELVARO_SERVER_ORIGIN": server.origin,
                                     "QT_QPA_PLATFORM": "xcb"},
                                capture_output=True, timeout=20)
        check(second.returncode == 0, f"the second start ended with {second.returncode}: "
                                      f"{second.stderr.decode(errors='replace')}")
        still_running(app.host)
        check(len(subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^zelvaro$"],
                                 capture_output=True, text=True).stdout.split()) == 1,
              "a second window opened")

        move_and_resize(window, 120, 70, 900, 640)
        app.wait_until(lambda: geometry(window) == (120, 70, 900, 640), "the moved window")
        close(app)


def kept_place_is_used_again(server):
    with App(server_origin=server.origin) as app:
        window = window_of(app.host.pid)
        check(geometry(window) == (120, 70, 900, 640), f"restored at {geometry(window)}")
        close(app)


def garbage_starts_at_the_first_place(server):
    for garbage in ({"x": 100, "y": 100, "width": -900, "height": -640},
                    {"x": "abc", "y": 100, "width": 900, "height": 640},
                    {"x": 90000, "y": 90000, "width": 900, "height": 640}):
        window_settings(**garbage)
        with App(server_origin=server.origin) as app:
            window = window_of(app.host.pid)
            check(geometry(window) == FIRST_PLACE, f"{garbage}: started at {geometry(window)}")
            close(app)


def crashed_run_leaves_no_block(server):
    with App(server_origin=server.origin) as app:
        window_of(app.host.pid)
        app.host.send_signal(signal.SIGKILL)
        app.host.wait(10)
    time.sleep(0.5)
    with App(server_origin=server.origin) as app:
        window_of(app.host.pid)
        still_running(app.host)
        close(app)


def test():
    with DemoServer() as server:
        first_start_then_second_hands_over(server)
        kept_place_is_used_again(server)
        garbage_starts_at_the_first_place(server)
        crashed_run_leaves_no_block(server)


run(test)
