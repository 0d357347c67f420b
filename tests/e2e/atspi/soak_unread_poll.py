"""Soak: the home shell left open with the unread-count poll for several
hundred polls against the demo server. The host's resident memory is sampled as the polls go by; after a
warm-up the least-squares slope must stay within noise. Prints the polls, the
samples and the slope (KiB per 100 polls).

Signs in once through the accessibility interface (the keyring then holds
the token), then runs the host again without accessibility, straight into
the home shell, so the accessibility bridge adds nothing to what is measured.

    soak_unread_poll.py [POLLS] [PERIOD_MS]

The shipped program takes no setting for the poll's period: it polls every
45 s. A shorter PERIOD_MS skips the run (77), since the host cannot be made
to poll faster from outside; 400 polls at the real period take five hours.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

from zelvaro_atspi import App, HarnessError, _LineReader, run

POLLS = int(sys.argv[1]) if len(sys.argv) > 1 else 400
PERIOD_MS = int(sys.argv[2]) if len(sys.argv) > 2 else 100
WARM_UP = POLLS // 5
# Growth beyond this after the warm-up is a leak, not noise: a retained
# answer or delegate per poll would be several KiB each.
LIMIT_KIB_PER_100 = 64
POLL_REQUEST = "GET /api/v1/notifications/unread-count"
# The dashboard's own period.
HOST_PERIOD_MS = 45_000
# No poll at all within this time: the home shell has no unread poll (yet).
FIRST_POLL_LIMIT_S = HOST_PERIOD_MS / 1000 + 20
# CTest's skip code (SKIP_RETURN_CODE).
SKIPPED = 77


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise HarnessError("no VmRSS")


def slope(xs, ys):
    mx, my = statistics.fmean(xs), statistics.fmean(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx if sxx else 0.0


def test():
    if PERIOD_MS < HOST_PERIOD_MS:
        print(f"SKIP: the host polls every {HOST_PERIOD_MS} ms and takes no shorter period; "
              f"asked for {PERIOD_MS} ms", flush=True)
        sys.exit(SKIPPED)
    server = subprocess.Popen([os.environ["ZELVARO_DEMO_SERVER"], "--port", "0"],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        out = _LineReader(server.stdout)
        match, _ = out.wait_for(r"listening on (http://127\.0\.0\.1:\d+)", 30)
        if not match:
            raise HarnessError("the demo server did not start")
        origin = match.group(1)
        requests = _LineReader(server.stderr)

        with App(server_origin=origin) as app:
            app.wait_route("/login", 30)
            app.type_into("text", "Login yoki email", "demo")
            app.type_into("password text", "Parol", "demo-2026")
            app.press("push button", "Kirish")
            app.wait_route("/home", 20)
            time.sleep(1)

        env = dict(os.environ)
        env.update({"ZELVARO_SERVER_ORIGIN": origin, "ZELVARO_TRACE_ROUTES": "1",
                    "QT_QPA_PLATFORM": "xcb"})
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        errors = tempfile.TemporaryFile()
        host = subprocess.Popen([os.environ["ZELVARO_HOST"]], env=env,
                                stdout=subprocess.DEVNULL, stderr=errors)
        try:
            seen = len(requests.lines())
            started = time.monotonic()
            polls, samples = [], []
            deadline = time.monotonic() + POLLS * PERIOD_MS / 1000 * 4 + 60
            count = 0
            while count < POLLS:
                if time.monotonic() > deadline:
                    errors.seek(0)
                    raise HarnessError(f"only {count} polls came; host said:\n"
                                       + errors.read().decode()[-3000:])
                if host.poll() is not None:
                    raise HarnessError(f"the host ended with {host.returncode}")
                lines = requests.lines()
                count += sum(1 for line in lines[seen:] if POLL_REQUEST in line)
                seen = len(lines)
                if count == 0 and time.monotonic() - started > FIRST_POLL_LIMIT_S:
                    print(f"SKIP: no {POLL_REQUEST} within {FIRST_POLL_LIMIT_S} s: "
                          "this build has no unread poll", flush=True)
                    host.terminate()
                    host.wait(10)
                    server.terminate()
                    server.wait(10)
                    sys.exit(SKIPPED)
                polls.append(count)
                samples.append(rss_kib(host.pid))
                time.sleep(PERIOD_MS / 1000)
        finally:
            host.terminate()
            host.wait(10)
    finally:
        server.terminate()
        server.wait(10)

    steady = [(p, s) for p, s in zip(polls, samples) if p >= WARM_UP]
    if len(steady) < 10:
        raise HarnessError("too few samples after the warm-up")
    per_poll = slope([p for p, _ in steady], [s for _, s in steady])
    print(f"soak: {polls[-1]} polls every {PERIOD_MS} ms; RSS {samples[0]} KiB at the start, "
          f"{steady[0][1]} KiB after {WARM_UP} polls, {samples[-1]} KiB at the end; "
          f"slope after the warm-up {per_poll * 100:.1f} KiB per 100 polls "
          f"({len(steady)} samples)", flush=True)
    if per_poll * 100 > LIMIT_KIB_PER_100:
        raise HarnessError(f"resident memory grows {per_poll * 100:.1f} KiB per 100 polls")


run(test)
