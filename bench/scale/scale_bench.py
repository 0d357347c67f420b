"""Scale benchmark: the same walk through the app against the normal and the
big demo seed, in one run.

Two demo servers run side by side (the built-in seed and the one
tools/demo-server/make_big_seed.py writes). Each round starts the host
against one of them, signs in as demo and opens every screen in turn: the
home shell, its five tabs, notifications, results, attendance history,
support and the assistant (the certificates are the fourth tab). For each
screen it reads, from pressing the control that opens it until the window
has settled (no more than a blinking cursor's frames and under 15 % of the
GUI thread for 0.6 s):
  - time to shown: to the last frame swapped before it settled,
  - GUI-thread CPU over that time (/proc/PID/task/PID/stat),
  - peak RSS over that time (VmHWM, reset through clear_refs at the press),
then turns the mouse wheel over the middle of the window (up in the chats,
which open at their newest message, down elsewhere) and takes the
intervals between the frames swapped until it settles again (the host prints
every swap with ZELVARO_BENCH_FRAMES=all): their 95th percentile. Rounds
alternate between the seeds; the table shows the medians and the ratios
big / normal against the goals.

The screens are found and pressed through the accessibility interface, as the
end-to-end tests do, so the bridge is on in both seeds; nothing reads the
tree while a screen opens or scrolls.

Run it with bench/scale/run.sh (a virtual display, its own D-Bus session and
keyring, both servers).
"""

import argparse
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e", "atspi"))

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

import zelvaro_atspi  # noqa: E402
from zelvaro_atspi import App  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
QUIET_S = 0.6          # how long a settled window stays quiet
QUIET_FRAMES = 2       # a blinking cursor's frames are allowed
QUIET_CPU = 0.15       # share of the GUI thread allowed while quiet
WHEEL_CLICKS = 30

# (name, how it is opened, route traced when it opens or None for a tab,
#  how to get back to the shell afterwards)
TAB_NAMES = ["Asosiy", "Davomat", "Tanlovlar", "Sertifikat", "Profil"]
PAGES = [
    ("notifications", "Asosiy", "push button", "Bildirishnomalar", "/notifications"),
    ("results", "Profil", "push button", "Natijalarim", "/results"),
    ("history", "Davomat", "push button", "Davomat tarixi", "/attendance-history"),
    ("support", "Profil", "push button", "Qo'llab-quvvatlash", "/support"),
    ("assistant", "Asosiy", "push button", "AI yordamchi", "/ai"),
]
CHATS = ("support", "assistant")
TAB_LABELS = {"Asosiy": "tab home", "Davomat": "tab attendance", "Tanlovlar": "tab contests",
              "Sertifikat": "tab certificates", "Profil": "tab profile"}
SCREENS = ["home"] + [TAB_LABELS[t] for t in TAB_NAMES] + [p[0] for p in PAGES]


class Frames(threading.Thread):
    """The host's frame swaps (monotonic ns) from its standard output."""

    def __init__(self, stream):
        super().__init__(daemon=True)
        self.stream = stream
        self.times = []
        self.lock = threading.Lock()
        self.start()

    def run(self):
        for raw in iter(self.stream.readline, b""):
            match = re.match(rb"bench (?:first )?frame (\d+)", raw)
            if match:
                with self.lock:
                    self.times.append(int(match.group(1)))

    def since(self, start_ns):
        with self.lock:
            return [t for t in self.times if t >= start_ns]


class Probe:
    """What /proc says about the host."""

    def __init__(self, pid):
        self.pid = pid

    def gui_cpu_s(self):
        with open(f"/proc/{self.pid}/task/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def status_kib(self, key):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        raise RuntimeError(f"no {key}")

    def reset_peak(self):
        with open(f"/proc/{self.pid}/clear_refs", "w") as refs:
            refs.write("5")


def settle(frames, probe, start_ns, limit_s):
    """Waits until the window is quiet; (the last frame before the quiet
    spell in ns or None, whether it settled within limit_s)."""
    samples = []  # (ns, GUI CPU s)
    deadline = start_ns + int(limit_s * 1e9)
    quiet_ns = int(QUIET_S * 1e9)
    while True:
        now = time.monotonic_ns()
        samples.append((now, probe.gui_cpu_s()))
        since = frames.since(start_ns)
        window_start = now - quiet_ns
        if window_start >= start_ns:
            earlier = [s for s in samples if s[0] <= window_start]
            cpu_then = earlier[-1][1] if earlier else samples[0][1]
            recent = [t for t in since if t > window_start]
            if len(recent) <= QUIET_FRAMES and samples[-1][1] - cpu_then <= QUIET_CPU * QUIET_S:
                before = [t for t in since if t <= window_start]
                return (before[-1] if before else None), True
        if now > deadline:
            return (since[-1] if since else None), False
        time.sleep(0.02)


def wheel(window, clicks, up=False):
    """Turns the wheel over the middle of the window (x, y, w, h, read once:
    a busy app answers no questions), quicker than a frame, so the frames,
    not the clicks, set the pace."""
    x, y, w, h = window
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "abs")
    for _ in range(clicks):
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b4c" if up else "b5c")
        time.sleep(0.005)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, math.ceil(share * len(ordered)) - 1)]


class Round:
    """One start of the host against one server: every screen measured."""

    def __init__(self, origin, limit_s):
        self.origin = origin
        self.limit_s = limit_s
        self.rows = {}
        self.nodes = {}
        self.window = None

    def node(self, app, role, name):
        """A control, found again only when it is no longer showing (walking
        a long screen's tree takes a while)."""
        key = (role, name)
        cached = self.nodes.get(key)
        try:
            if cached is not None and cached.showing():
                return cached
        except GLib.Error:
            pass
        self.nodes[key] = app.find(role, name, 30)
        return self.nodes[key]

    def measure(self, app, frames, probe, screen, act, up=False):
        cpu = probe.gui_cpu_s()
        probe.reset_peak()
        start = time.monotonic_ns()
        act()
        last, settled = settle(frames, probe, start, self.limit_s)
        shown_ms = ((last or start) - start) / 1e6
        row = {"open_ms": shown_ms, "settled": settled, "cpu_s": probe.gui_cpu_s() - cpu,
               "peak_mib": probe.status_kib("VmHWM") / 1024}
        row.update(self.scroll(app, frames, probe, up))
        self.rows[screen] = row

    def scroll(self, app, frames, probe, up):
        start = time.monotonic_ns()
        wheel(self.window, WHEEL_CLICKS, up)
        last, settled = settle(frames, probe, start, self.limit_s)
        times = frames.since(start)
        times = [t for t in times if last is None or t <= last]
        gaps = [(b - a) / 1e6 for a, b in zip(times, times[1:])]
        # Back, unmeasured: the controls of the next step live at the top.
        wheel(self.window, WHEEL_CLICKS * 3, not up)
        settle(frames, probe, time.monotonic_ns(), self.limit_s)
        return {"scroll_p95_ms": percentile(gaps, 0.95) if gaps else None,
                "scroll_frames": len(times), "scroll_settled": settled}

    def run(self, host_env):
        with App(server_origin=self.origin, env=host_env, host_stdout=True) as app:
            frames = Frames(app.host.stdout)
            probe = Probe(app.host.pid)
            app.wait_route("/login", 30)
            frame = next(n for n in app.root.children() if n.role in ("frame", "window"))
            self.window = tuple(frame.extents())
            app.type_into("text", "Login yoki email", "demo")
            app.type_into("password text", "Parol", "demo-2026")
            button = app.find("push button", "Kirish")
            self.measure(app, frames, probe, "home", button.press)
            app.wait_route("/home", 5)
            for tab in TAB_NAMES[1:] + TAB_NAMES[:1]:
                node = self.node(app, "page tab", tab)
                self.measure(app, frames, probe, TAB_LABELS[tab], node.press)
            for screen, tab, role, name, route in PAGES:
                self.node(app, "page tab", tab).press()
                settle(frames, probe, time.monotonic_ns(), self.limit_s)
                control = self.node(app, role, name)
                # The chats open at their newest message, at the bottom.
                self.measure(app, frames, probe, screen, control.press, up=screen in CHATS)
                app.wait_route(route, 5)
                app.press("push button", "Orqaga", 30)
                app.wait_route("/home", 15)
                settle(frames, probe, time.monotonic_ns(), self.limit_s)
            self.rows["after every screen"] = {"rss_mib": probe.status_kib("VmRSS") / 1024,
                                               "peak_mib": probe.status_kib("VmHWM") / 1024}
            self.sign_out_token()
        return self.rows

    @staticmethod
    def sign_out_token():
        """The next round signs in again: the stored token goes."""
        for attribute in ("server", "service"):
            subprocess.run(["secret-tool", "clear", attribute, "Zelvaro"], check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_server(program, args):
    server = subprocess.Popen([program, "--port", "0", "--quiet", *args],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = server.stdout.readline().decode()
    match = re.search(r"(http://127\.0\.0\.1:\d+)", line)
    if not match:
        server.kill()
        raise RuntimeError("the demo server did not start: " + line)
    return server, match.group(1)


def median_of(rounds, screen, key):
    values = [r[screen][key] for r in rounds if r.get(screen, {}).get(key) is not None]
    return statistics.median(values) if values else None


def text(value, digits=0):
    return "-" if value is None else f"{value:.{digits}f}"


def report(results, runs, elapsed_s, limit_s):
    normal, big = results["normal"], results["big"]
    print(f"\nscale benchmark: {runs} rounds per seed, medians; one run took {elapsed_s / 60:.1f} min")
    head = f"{'screen':<18}{'open ms':>16}{'GUI CPU s':>16}{'peak MiB':>16}{'scroll p95 ms':>18}"
    print(head + "\n" + f"{'':<18}" + "  normal     big" * 3 + "    normal     big")
    ratios = {"open": [], "scroll": []}
    for screen in SCREENS:
        cells = []
        for key, digits in (("open_ms", 0), ("cpu_s", 2), ("peak_mib", 0), ("scroll_p95_ms", 1)):
            a, b = median_of(normal, screen, key), median_of(big, screen, key)
            cells.append(f"{text(a, digits):>8}{text(b, digits):>8}")
        unsettled = [seed for seed, rounds in (("normal", normal), ("big", big))
                     if any(not r[screen]["settled"] for r in rounds)]
        note = f"  (did not settle within {limit_s:.0f} s: {', '.join(unsettled)})" if unsettled else ""
        print(f"{screen:<18}" + "".join(cells) + note)
        a, b = median_of(normal, screen, "open_ms"), median_of(big, screen, "open_ms")
        if a and b:
            ratios["open"].append((screen, b / max(a, 1.0)))
        ratios["scroll"].append((screen, median_of(big, screen, "scroll_p95_ms")))

    rss_a = median_of(normal, "after every screen", "rss_mib")
    rss_b = median_of(big, "after every screen", "rss_mib")
    print(f"{'RSS after every screen':<34}{text(rss_a):>8}{text(rss_b):>8} MiB")

    def verdict(ok):
        return "met" if ok else "NOT met"

    print("\ngoals (big / normal in the same run):")
    for screen, ratio in ratios["open"]:
        print(f"  open {screen:<20} {ratio:5.2f}x  (<= 2x)      {verdict(ratio <= 2.0)}")
    if rss_a and rss_b:
        print(f"  RSS after every screen     {rss_b / rss_a:5.2f}x  (<= 1.5x)    {verdict(rss_b / rss_a <= 1.5)}")
    for screen, p95 in ratios["scroll"]:
        if p95 is None:
            print(f"  scroll {screen:<18}     -   (<= 20 ms)   no frames while scrolling")
        else:
            print(f"  scroll {screen:<18} {p95:5.1f} ms (<= 20 ms) {verdict(p95 <= 20.0)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--host", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--runs", type=int, default=3, help="rounds per seed (default 3)")
    parser.add_argument("--scale", type=float, default=1.0, help="size of the big seed (default 1)")
    parser.add_argument("--limit", type=float, default=40.0,
                        help="seconds a screen may take to settle (default 40)")
    args = parser.parse_args()

    began = time.monotonic()
    os.environ["ZELVARO_HOST"] = args.host
    zelvaro_atspi.ensure_accessibility_bus()
    folder = tempfile.mkdtemp(prefix="zelvaro-scale-")
    seed = os.path.join(folder, "big-seed.json")
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "demo-server", "make_big_seed.py"),
                    seed, "--scale", str(args.scale)], check=True)
    servers = []
    try:
        normal_server, normal_origin = start_server(args.server, [])
        servers.append(normal_server)
        big_server, big_origin = start_server(args.server, ["--data", seed])
        servers.append(big_server)
        env = {"ZELVARO_BENCH_FRAMES": "all"}
        results = {"normal": [], "big": []}
        for n in range(args.runs):
            for name, origin in (("normal", normal_origin), ("big", big_origin)):
                print(f"round {n + 1}/{args.runs}, {name} seed", file=sys.stderr, flush=True)
                results[name].append(Round(origin, args.limit).run(env))
    finally:
        for server in servers:
            server.terminate()
            server.wait(10)
        os.remove(seed)
        os.rmdir(folder)
    report(results, args.runs, time.monotonic() - began, args.limit)


if __name__ == "__main__":
    main()
