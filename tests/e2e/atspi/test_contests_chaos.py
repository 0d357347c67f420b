"""A whole test through a hostile network, as a screen reader takes it: the
app talks to the demo server through the fault proxy of tests/support, which
cuts the server off for 10 s in the middle of the test, loses one reply after
the server stored the answer, answers one request with 503 in the server's
place, and makes the server slow (2 s an answer, 5 s for the last one), so
"Yakunlash" is pressed while an answer still waits. F5 during the test loads nothing again. The server's own
record of the session then shows every choice arrived before the finish, in
the order chosen with the latest choice of each question last, and the shown
result counts all of them.
"""

import os
import re
import sys
import time
import types

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))

from fault_proxy import FaultProxy  # noqa: E402
from zelvaro_atspi import App, DemoServer, HarnessError, log, reveal, run, server_call  # noqa: E402

ANSWER = r"/answer$"          # a path, to the proxy
STORED = r"/answer 200$"      # a line of the server's log
# An answer option is a radio button, checked while chosen.
OPTION = "radio button"
OUTAGE = 10.0


def own_token(direct):
    answer = server_call(direct, "POST", "/api/v1/auth/login",
                         body={"login": "demo", "password": "demo-2026", "device_name": "e2e"})
    if not answer.get("token"):
        raise HarnessError(f"the test could not sign in: {answer}")
    return answer["token"]


def check(condition, what):
    if not condition:
        raise HarnessError(what)


def test():
    with DemoServer() as server, FaultProxy(server.origin) as proxy, \
            App(server_origin=proxy.origin) as app:
        direct = types.SimpleNamespace(origin=server.origin)
        app.sign_in()
        app.press("page tab", "Tanlovlar")
        reveal(app, "push button", "Boshlash").press()
        server.wait_request(r"^GET /api/v1/sessions/\d+ 200$")
        session = re.search(r"/sessions/(\d+) ", server.requests(r"^GET /api/v1/sessions/\d+ ")[0]).group(1)
        questions = server_call(direct, "GET", "/api/v1/sessions/" + session, own_token(direct))["questions"]
        singles = [q for q in questions if q.get("options")]
        count = len(questions)
        # Four single-choice questions, then the oral one.
        check(count == 5 and questions[:4] == singles, f"not the test this one knows: {questions}")
        app.wait_text(f"Savol 1 / {count}")
        test_start = time.monotonic()

        pressed = []

        def choose(question, index):
            option = question["options"][index]
            app.press(OPTION, option["text"])
            pressed.append((question["id"], option["id"]))

        def move_on(position):
            app.press("push button", "Keyingi")
            app.wait_text(f"Savol {position} / {count}")

        # A wrong choice that arrives, then F5: nothing loads again.
        choose(singles[0], 1)
        server.wait_request(STORED)
        loads = len(server.requests(r"^GET /api/v1/sessions/" + session + " "))
        app.focus_window()
        app.key("F5")
        app.key_combo("Control", "r")
        time.sleep(1.0)
        check(len(server.requests(r"^GET /api/v1/sessions/" + session + " ")) == loads,
              "F5 or Ctrl+R loaded the running test again")
        check(app.find(OPTION, singles[0]["options"][1]["text"]).checked(),
              "the choice is gone after F5")

        # The server cut off: the changed choice and the next two wait.
        proxy.outage(OUTAGE)
        outage_start = time.monotonic()
        choose(singles[0], 0)
        move_on(2)
        choose(singles[1], 1)
        move_on(3)
        choose(singles[2], 0)
        app.wait_until(lambda: not proxy.in_outage(), "the end of the outage", OUTAGE + 5)
        # Back: the first reply after it is lost, the next request gets 503.
        proxy.lose_replies(1, ANSWER)
        proxy.fail(1, ANSWER)
        stored_before = len(server.requests(STORED))
        server.wait_request(STORED, timeout=20, count=stored_before + 1)

        # A slow server, and the finish pressed while the last answer waits.
        proxy.delay(2.0, ANSWER)
        move_on(4)
        proxy.clear()
        proxy.delay(5.0, ANSWER, count=1)
        choose(singles[3], 0)
        move_on(5)
        finish_pressed = time.monotonic()
        app.press("push button", "Yakunlash")
        app.wait_text("Javoblar yuborilmoqda…", 5)
        app.find("label", re.compile(r"Yuborilishi kutilayotgan javoblar: [1-9]"))
        app.wait_text("To'g'ri javob", 60)
        waited = time.monotonic() - finish_pressed

        # What the server holds.
        record = server_call(direct, "GET", f"/demo/sessions/{session}.json")
        received = [(a["question_id"], a["option_id"]) for a in record.get("answers", [])]
        log(f"chaos: {len(pressed)} choices made, {len(received)} answers stored "
            f"({len(set(received))} distinct), {len(server.requests(STORED))} answers logged 200; "
            f"outage {OUTAGE:.0f} s from {outage_start - test_start:.1f} s into the test; "
            f"from Yakunlash to the result {waited:.1f} s; proxy: {proxy.count('reset')} resets, "
            f"{proxy.count('lost')} lost, {proxy.count('failed')} failed, "
            f"{proxy.count('delayed')} delayed")
        check(record.get("status") == "completed", f"the session is not finished: {record}")
        check(record.get("late_answers") == 0, f"answers came after the finish: {record}")
        check(set(received) <= set(pressed), f"stored answers nobody chose: {received} vs {pressed}")
        last_pressed = {q: o for q, o in pressed}
        last_stored = {q: o for q, o in received}
        check(last_stored == last_pressed,
              f"the latest choices are not what the server holds: {last_stored} vs {last_pressed}")

        def order(events):
            last = {q: i for i, (q, _) in enumerate(events)}
            return sorted(last, key=last.get)

        check(order(received) == order(pressed),
              f"the answers arrived out of order: {received} for {pressed}")
        check(server.requests(r"/finish 200$"), "no finish reached the server")
        check(proxy.count("reset") > 0 and proxy.count("lost") == 1 and proxy.count("failed") == 1,
              f"the faults did not all happen: {proxy.events}")

        # The result counts every question answered, the changed one as chosen last.
        correct = sum(1 for q in singles if last_pressed[q["id"]] == q["options"][0]["id"])
        app.find("label", f"{correct}/{len(singles)} To'g'ri javob")


run(test)
