"""Start-up benchmark: the bare Qt Quick window against the real host.

In one run, alternating the two programs, it measures the time from starting
the process to its first swapped frame (each prints the monotonic time of it
when ZELVARO_BENCH_FRAMES is set) and the peak resident memory (VmHWM) a
moment after that frame, at the splash screen. Then it signs in as demo
once through the accessibility interface (so the keyring holds a token),
starts the host again several times without accessibility, lets it open
the home shell, clicks through the five tabs and reads the
peak again. Prints the medians and the ratios to the bare window.

Run it with bench/startup/run.sh (a virtual display, its own D-Bus session
and keyring, the demo server).
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tests", "e2e", "atspi"))

import pyatspi  # noqa: E402

import zelvaro_atspi  # noqa: E402

# How long after the first frame the splash's peak is read (the splash
# stays 1.9 s).
SPLASH_SETTLE_S = 1.0
FRAME_LIMIT_S = 30


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def first_frame(program, env):
    """Starts program; returns (ms to its first frame, the process)."""
    # Standard error goes to a file: a pipe nobody reads could stall it.
    errors = tempfile.TemporaryFile()
    start = time.monotonic_ns()
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=errors)
    process.errors = errors
    deadline = time.monotonic() + FRAME_LIMIT_S
    while time.monotonic() < deadline:
        line = process.stdout.readline().decode()
        if not line:
            break
        match = re.match(r"bench first frame (\d+)", line)
        if match:
            return (int(match.group(1)) - start) / 1e6, process
    stop(process)
    errors.seek(0)
    raise RuntimeError(f"{program} drew no frame: {errors.read().decode()[-2000:]}")


def environment(origin, accessible=False):
    env = dict(os.environ)
    env.update({"ZELVARO_BENCH_FRAMES": "1", "QT_QPA_PLATFORM": "xcb",
                "ZELVARO_SERVER_ORIGIN": origin, "ZELVARO_TRACE_ROUTES": "1"})
    if not accessible:
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    return env


def splash_round(program, env):
    ms, process = first_frame(program, env)
    time.sleep(SPLASH_SETTLE_S)
    kib = peak_rss_kib(process.pid)
    stop(process)
    return ms, kib


def wait_stderr(process, pattern, timeout):
    regex = re.compile(pattern)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        process.errors.seek(0)
        if regex.search(process.errors.read().decode("utf-8", "replace")):
            return True
        time.sleep(0.05)
    return False


def signed_in_round(program, env, settle):
    _, process = first_frame(program, env)
    if not wait_stderr(process, r"zelvaro route: /home", 20):
        stop(process)
        raise RuntimeError("the host did not open the home shell (no stored sign-in?)")
    time.sleep(settle)
    # A click on each of the bottom bar's five tabs, in screen pixels: the
    # window stands at (10, 10), 1280 wide, the bar along its last 66 px.
    for tab in (1, 2, 3, 4, 0):
        pyatspi.Registry.generateMouseEvent(10 + 128 + 256 * tab, 10 + 690, "b1c")
        time.sleep(settle / 2)
    time.sleep(settle)
    kib = peak_rss_kib(process.pid)
    stop(process)
    return kib


def sign_in_once(origin):
    """Signs in as demo through the accessibility interface; the host keeps
    the token in this session's keyring for the runs after it."""
    with zelvaro_atspi.App(server_origin=origin) as app:
        app.wait_route("/login", 30)
        app.type_into("text", "Login yoki email", "demo")
        app.type_into("password text", "Parol", "demo-2026")
        app.press("push button", "Kirish")
        app.wait_route("/home", 20)
        time.sleep(1)


def median_line(label, values, unit):
    return f"{label:<34}{statistics.median(values):>9.1f} {unit}   (runs: " + \
        ", ".join(f"{v:.0f}" for v in values) + ")"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--host", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--signed-in-runs", type=int, default=3)
    parser.add_argument("--settle", type=float, default=2.0,
                        help="seconds given to the home shell to load")
    args = parser.parse_args()

    os.environ["ZELVARO_HOST"] = args.host
    zelvaro_atspi.ensure_accessibility_bus()
    server = subprocess.Popen([args.server, "--port", "0", "--quiet"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL)
    try:
        line = server.stdout.readline().decode()
        match = re.search(r"(http://127\.0\.0\.1:\d+)", line)
        if not match:
            raise RuntimeError("the demo server did not start: " + line)
        origin = match.group(1)
        env = environment(origin)

        # One unmeasured round each: the first start fills the file caches.
        splash_round(args.bare, env)
        splash_round(args.host, env)

        bare_ms, bare_kib, host_ms, host_kib = [], [], [], []
        for _ in range(args.runs):
            ms, kib = splash_round(args.bare, env)
            bare_ms.append(ms)
            bare_kib.append(kib / 1024)
            ms, kib = splash_round(args.host, env)
            host_ms.append(ms)
            host_kib.append(kib / 1024)

        signed_kib = []
        if args.signed_in_runs > 0:
            sign_in_once(origin)
            for _ in range(args.signed_in_runs):
                signed_kib.append(signed_in_round(args.host, env, args.settle) / 1024)
    finally:
        stop(server)

    print(f"start-up benchmark: {args.runs} alternating runs, medians")
    print(median_line("bare window, first frame", bare_ms, "ms"))
    print(median_line("zelvaro splash, first frame", host_ms, "ms"))
    print(median_line("bare window, peak RSS", bare_kib, "MiB"))
    print(median_line("zelvaro splash, peak RSS", host_kib, "MiB"))
    if signed_kib:
        print(median_line("zelvaro demo + 5 tabs, peak RSS", signed_kib, "MiB"))
    ratio_ms = statistics.median(host_ms) / statistics.median(bare_ms)
    ratio_kib = statistics.median(host_kib) / statistics.median(bare_kib)
    print(f"ratio first frame (goal <= 1.25):        {ratio_ms:.2f}")
    print(f"ratio peak RSS at splash (goal <= 1.5):  {ratio_kib:.2f}")
    if signed_kib:
        ratio_signed = statistics.median(signed_kib) / statistics.median(bare_kib)
        print(f"ratio peak RSS signed in (goal <= 1.5):  {ratio_signed:.2f}")


if __name__ == "__main__":
    main()
