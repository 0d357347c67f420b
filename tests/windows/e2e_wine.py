#!/usr/bin/env python3
"""The Windows program, started for real under Wine on a virtual display,
against the Linux demo server: the splash and the login screen come up, real
keys sign in as demo / demo-2026 and the home screen follows (the demo
server's log shows the sign-in and the dashboard's requests); a second start
in the same Wine prefix is signed in at once (the token came back from the
Credential Manager); signing out leaves no credential behind. Each start must
end with exit code 0 when its window is closed.

    e2e_wine.py ZELVARO_EXE DEMO_SERVER [--shots DIR]

Runs inside a virtual display (DISPLAY set, e.g. by xvfb-run); input goes
through xdotool. A failing step keeps a screenshot in --shots (default: the
working folder)."""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
WINE_RUN = HERE / "wine-run.sh"
DANGER = (0xDC, 0x26, 0x26)


class Failure(Exception):
    pass


class Lines:
    """Collects a stream's lines in the background."""

    def __init__(self, stream, echo_prefix):
        self.lines = []
        self._lock = threading.Lock()
        self._echo = echo_prefix
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for raw in iter(stream.readline, b""):
            # Text-mode output on Windows ends its lines with \r\n.
            line = raw.decode("utf-8", "replace").rstrip("\r\n")
            with self._lock:
                self.lines.append(line)
            if self._echo:
                print(f"{self._echo}{line}", flush=True)

    def wait_for(self, pattern, timeout, start=0):
        """Index after the first line from `start` that matches, or Failure."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                for i in range(start, len(self.lines)):
                    if regex.search(self.lines[i]):
                        return i + 1
            time.sleep(0.1)
        raise Failure(f"no line like {pattern!r} within {timeout} s")

    def count(self):
        with self._lock:
            return len(self.lines)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          timeout=20).stdout


def screenshot(path):
    subprocess.run(["import", "-window", "root", str(path)], check=False, timeout=30,
                   capture_output=True)


def danger_box(path):
    """The bounding box of the danger-coloured pixels (the sign-out button)."""
    out = subprocess.run(["convert", str(path), "-depth", "8", "txt:-"], check=True,
                         capture_output=True, text=True, timeout=60).stdout
    xs, ys = [], []
    pixel = re.compile(r"^(\d+),(\d+): \((\d+),(\d+),(\d+)")
    for line in out.splitlines():
        m = pixel.match(line)
        if not m:
            continue
        r, g, b = (int(m.group(i)) for i in (3, 4, 5))
        if abs(r - DANGER[0]) < 30 and abs(g - DANGER[1]) < 30 and abs(b - DANGER[2]) < 30:
            xs.append(int(m.group(1)))
            ys.append(int(m.group(2)))
    if len(xs) < 40:
        return None
    return min(xs), min(ys), max(xs), max(ys)


class Run:
    """One demo server and the program's starts in one Wine prefix. An
    installed program runs bare, with nothing of the SDK on its paths."""

    def __init__(self, exe, server, shots, prefix=None, bare=False):
        self.exe = exe
        self.server_program = server
        self.shots = Path(shots)
        self.own_prefix = prefix is None
        self.prefix = Path(prefix) if prefix else Path(tempfile.mkdtemp(prefix="zelvaro-e2e-wine-"))
        self.bare = bare
        self.server = None
        self.server_log = None
        self.app = None
        self.app_log = None

    def start_server(self):
        self.server = subprocess.Popen([self.server_program, "--port", "0"],
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        out = Lines(self.server.stdout, "")
        self.server_log = Lines(self.server.stderr, "")
        out.wait_for(r"listening on http://127\.0\.0\.1:\d+", 10)
        line = out.lines[-1]
        self.origin = re.search(r"http://127\.0\.0\.1:\d+", line).group(0)

    def start_app(self):
        env = dict(os.environ, ZELVARO_SERVER_ORIGIN=self.origin, ZELVARO_TRACE_ROUTES="1",
                   ZELVARO_WINE_TIMEOUT="240", ZELVARO_WINE_BARE="1" if self.bare else "")
        self.app = subprocess.Popen([str(WINE_RUN), "--prefix", str(self.prefix), self.exe],
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.app_log = Lines(self.app.stderr, "app: ")

    def route(self, route, timeout, start=0):
        return self.app_log.wait_for(rf"^zelvaro route: {re.escape(route)}$", timeout, start)

    def focus_window(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", r"^(\([0-9]+\) )?zelvaro$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                self.window = found[0]
                xdotool("windowfocus", "--sync", self.window)
                return
            time.sleep(0.5)
        raise Failure("no visible window named zelvaro")

    def type(self, text):
        xdotool("type", "--delay", "60", text)

    def key(self, *keys):
        xdotool("key", "--delay", "120", *keys)

    def close_and_expect_exit_zero(self):
        self.key("alt+F4")
        try:
            code = self.app.wait(timeout=60)
        except subprocess.TimeoutExpired as e:
            raise Failure("the program did not end after its window was closed") from e
        if code != 0:
            raise Failure(f"the program ended with {code} after its window was closed")

    def server_saw(self, request, timeout=15):
        self.server_log.wait_for(request, timeout)

    def stored_credentials(self):
        """The Credential Manager's entries for the token in the prefix's registry."""
        subprocess.run(["env", f"WINEPREFIX={self.prefix}", "wineserver", "-w"], timeout=30)
        text = (self.prefix / "user.reg").read_text("utf-8", "replace")
        return [line for line in text.splitlines()
                if line.startswith("[Software\\\\Wine\\\\Credential Manager\\\\")
                and "zv_token" in line]

    def sign_in(self):
        self.start_app()
        self.route("/", 120)
        self.route("/login", 30)
        time.sleep(1.0)
        self.focus_window()
        self.type("demo")
        self.key("Return")
        self.type("demo-2026")
        self.key("Return")
        self.route("/home", 60)
        self.server_saw(r"POST /api/v1/auth/login 200")
        self.server_saw(r"GET /api/v1/dashboard 200")
        time.sleep(1.0)
        screenshot(self.shots / "wine-home.png")
        self.close_and_expect_exit_zero()
        if not self.stored_credentials():
            raise Failure("no credential was stored after signing in")

    def start_signed_in_and_sign_out(self):
        before = self.server_log.count()
        self.start_app()
        at = self.route("/", 120)
        self.route("/home", 30, at)
        self.server_log.wait_for(r"GET /api/v1/dashboard 200", 15, before)
        time.sleep(1.0)
        self.focus_window()
        self.key("ctrl+5")
        time.sleep(1.5)
        # The sign-out button is at the end of the profile page.
        for _ in range(3):
            xdotool("mousemove", "--window", self.window, "640", "360")
            xdotool("click", "--repeat", "15", "--delay", "40", "5")
            time.sleep(1.0)
        shot = self.shots / "wine-profile.png"
        screenshot(shot)
        box = danger_box(shot)
        if box is None:
            raise Failure("the sign-out button was not found on the profile page")
        x, y = (box[0] + box[2]) // 2, (box[1] + box[3]) // 2
        xdotool("mousemove", str(x), str(y))
        xdotool("click", "1")
        time.sleep(1.5)
        mark = self.app_log.count()
        self.key("Return")
        self.route("/login", 30, mark)
        self.server_saw(r"POST /api/v1/auth/logout")
        self.close_and_expect_exit_zero()
        left = self.stored_credentials()
        if left:
            raise Failure(f"credentials left after signing out: {left}")

    def stop(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.app.kill()
        if self.server and self.server.poll() is None:
            self.server.terminate()
            self.server.wait(timeout=10)
        subprocess.run(["env", f"WINEPREFIX={self.prefix}", "wineserver", "-k"],
                       capture_output=True)
        if self.own_prefix:
            subprocess.run(["rm", "-rf", str(self.prefix)])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("server")
    parser.add_argument("--shots", default=".")
    args = parser.parse_args()
    Path(args.shots).mkdir(parents=True, exist_ok=True)
    run = Run(args.exe, args.server, args.shots)
    step = "start"
    try:
        run.start_server()
        step = "first start and sign-in"
        run.sign_in()
        step = "second start, signed in, sign-out"
        run.start_signed_in_and_sign_out()
    except Failure as failure:
        screenshot(Path(args.shots) / "wine-failure.png")
        print(f"FAIL ({step}): {failure}; screenshot in {args.shots}/wine-failure.png",
              file=sys.stderr)
        return 1
    finally:
        run.stop()
    print("the Windows program signed in, restarted signed in and signed out under Wine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
