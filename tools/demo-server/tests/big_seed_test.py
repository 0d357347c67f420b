"""The big seed, served: make_big_seed.py writes it, the real server loads it
with --data, and demo's lists come back at full length while the other
accounts keep the normal data.

    python3 big_seed_test.py SERVER_BINARY
"""

import json
import os
import subprocess
import sys
import tempfile
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "make_big_seed.py")


def call(origin, path, token=None, body=None):
    data = json.dumps(body).encode() if body is not None else None
    request = urllib.request.Request(origin + "/api/v1" + path, data=data,
                                     method="POST" if data else "GET")
    request.add_header("Accept", "application/json")
    if data:
        request.add_header("Content-Type", "application/json")
    if token:
        request.add_header("Authorization", "Bearer " + token)
    with urllib.request.urlopen(request, timeout=30) as reply:
        return json.loads(reply.read())


def sign_in(origin, login):
    return call(origin, "/auth/login", body={"login": login, "password": "demo-2026"})["token"]


def lengths(origin, login):
    token = sign_in(origin, login)
    dashboard = call(origin, "/dashboard", token)
    return {
        "notifications": len(call(origin, "/notifications", token)["data"]),
        "attendance": len(call(origin, "/attendance", token)["history"]),
        "results": len(call(origin, "/results", token)["data"]),
        "contests": len(call(origin, "/contests", token)["contests"]),
        "support": len(call(origin, "/support/conversation", token)["messages"]),
        "certificates": len(dashboard["certificates"]),
        "upcoming": len(dashboard["upcomingContests"]),
    }


def main():
    server = sys.argv[1]
    failures = []

    def expect(what, got, check):
        if not check(got):
            failures.append(f"{what}: {got}")

    with tempfile.TemporaryDirectory() as folder:
        seed = os.path.join(folder, "big.json")
        subprocess.run([sys.executable, GENERATOR, seed], check=True)
        process = subprocess.Popen([server, "--port", "0", "--quiet", "--data", seed,
                                    "--now", "2026-12-16T10:30:00+05:00"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            line = process.stdout.readline().decode()
            if "listening on " not in line:
                process.kill()
                sys.exit("the server did not take the big seed: " + process.stderr.read().decode())
            origin = line.split("listening on ")[1].strip()

            demo = lengths(origin, "demo")
            for key, want in (("notifications", 10_000), ("attendance", 3_000), ("results", 1_000),
                              ("contests", 500), ("support", 5_000)):
                expect(f"demo's {key}", demo[key], lambda n, want=want: n == want)
            # Certificates come from results from 70 %; most contests are still open.
            expect("demo's certificates", demo["certificates"], lambda n: 300 <= n <= 700)
            expect("demo's upcoming contests", demo["upcoming"], lambda n: 250 <= n <= 400)

            faol = lengths(origin, "faol")
            expect("faol's attendance (its own seed)", faol["attendance"], lambda n: n == 7)
            expect("faol's notifications (the normal seed)", faol["notifications"], lambda n: n == 8)
            expect("faol's results (the normal seed)", faol["results"], lambda n: n == 3)
        finally:
            process.terminate()
            process.wait(10)

    for failure in failures:
        print("FAIL", failure)
    print(f"big seed: {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
