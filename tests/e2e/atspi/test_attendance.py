"""The attendance tab through the accessibility interface, against the demo
server with its clock held at a working morning:

    test_attendance.py demo   "demo" starts and ends the working day; the
                              server records both and the full history shows
                              the day as the server closed it
    test_attendance.py yuz    "yuz", whose organisation demands face
                              verification, is led to the Face ID setup; the
                              setup explains the missing scanner, and leaving
                              it checks nothing in and reloads nothing
"""

import re
import sys
import time

from zelvaro_atspi import App, DemoServer, HarnessError, run

# A Wednesday, before the working day starts at 09:00 (Tashkent time).
NOW = "2026-12-16T08:45:00+05:00"
TODAY_TITLE = "Chorshanba, 16-dekabr, 2026"
# A day's row: weekday, date (and hours), status.
ROW = re.compile(r"^\w+, \d+-\w+, \d{4}")
CHECK_IN = r"^POST /api/v1/attendance/check-in "
CHECK_OUT = r"^POST /api/v1/attendance/check-out "
OVERVIEW = r"^GET /api/v1/attendance "


def open_attendance(app, server):
    app.press("page tab", "Davomat")
    server.wait_request(OVERVIEW + "200$")
    app.find("label", TODAY_TITLE)


def expect_card(app, check_in, check_out, status):
    """The card's three time blocks, each named by its caption."""
    for caption, value in (("Kirish", check_in), ("Chiqish", check_out), ("Holat", status)):
        app.wait_until(lambda c=caption, v=value: app.find_all("label", f"{c}: {v}"),
                       f"the card reading {caption}: {value}")


def demo_checks_in_and_out():
    with DemoServer(["--now", NOW]) as server, App(server_origin=server.origin) as app:
        app.sign_in()
        open_attendance(app, server)
        expect_card(app, "--:--", "--:--", "Hali belgilanmagan")
        app.find("heading", "So'nggi kunlar")
        # The charts' figures are read out too.
        app.find("label", re.compile(r"^O'rtacha \d+\.\d s$"))
        app.find("label", re.compile(r"^\d+ kun$"))
        app.find("label", re.compile(r"^Keldi · \d+$"))

        app.press("push button", "Ishni boshlash")
        app.find("push button", "Ishni tugatish")
        expect_card(app, "08:45", "--:--", "Keldi")
        server.wait_request(CHECK_IN + "200$")

        app.press("push button", "Ishni tugatish")
        finished = app.find("push button", "Bugun yakunlandi")
        # Under four hours the server closes the day as a half day.
        expect_card(app, "08:45", "08:45", "Yarim kun")
        server.wait_request(CHECK_OUT + "200$")
        # The finished day's button does nothing (Qt 6.4 does not tell AT-SPI
        # that it is disabled, so its press action is what is checked).
        finished.press()
        time.sleep(1)
        if len(server.requests(CHECK_IN)) != 1 or len(server.requests(CHECK_OUT)) != 1:
            raise HarnessError("expected one check-in and one check-out, the server logged "
                               f"{server.requests(CHECK_IN) + server.requests(CHECK_OUT)}")
        # A check-in or check-out changes only the card: no overview reload.
        if len(server.requests(OVERVIEW)) != 1:
            raise HarnessError(f"the overview was fetched again: {server.requests(OVERVIEW)}")

        app.press("push button", "Davomat tarixi")
        app.wait_route("/attendance-history")
        server.wait_request(OVERVIEW + "200$", count=2)
        # Newest first: today as the server recorded it, then the seeded days.
        app.find("heading", "Davomat tarixi")
        rows = []

        # Until the push's transition ends, the tab's recent days below are
        # in the tree too, ahead of the history's own rows.
        def filled():
            rows[:] = app.find_all("panel", ROW)
            return len(rows) >= 5 and rows[0].name == TODAY_TITLE + ", Yarim kun"

        try:
            app.wait_until(filled, "the history's rows, today's first")
        except HarnessError:
            raise HarnessError(f"the history's first rows are {rows[:3]}")
        times = [child.name for child in rows[0].children()]
        if times[:2] != ["08:45", "08:45"]:
            raise HarnessError(f"today's row shows the times {times}")


def yuz_is_led_to_face_setup():
    with DemoServer(["--now", NOW]) as server, App(server_origin=server.origin) as app:
        app.sign_in("yuz")
        open_attendance(app, server)
        app.find("push button", "Face ID sozlanmagan")
        app.press("push button", "Face ID sozlash")

        app.wait_text("Yuzingizni ro'yxatdan o'tkazing")
        app.find("label", "Yorug' joyda turing")
        app.press("push button", "Ro'yxatdan o'tkazish")
        app.find("dialog", "Kamera skaneri kerak")
        app.wait_text("Face ID ni ro'yxatga olish uchun kamera orqali yuz skaneri kerak "
                      "(128 o'lchovli iz + kadr). Bu mobil ilovada mavjud.")
        app.press("push button", "Tushunarli")
        app.wait_gone("dialog", "Kamera skaneri kerak")
        app.find("push button", "Ro'yxatdan o'tkazish")

        # Back without a registration: the tab neither checks in nor reloads.
        app.focus_window()
        app.key_combo("Alt", "Left")
        app.find("push button", "Face ID sozlash")
        app.wait_gone("push button", "Ro'yxatdan o'tkazish")
        if server.requests(CHECK_IN) or server.requests(CHECK_OUT):
            raise HarnessError("a check-in or check-out was sent for yuz: "
                               f"{server.requests(CHECK_IN) + server.requests(CHECK_OUT)}")
        if len(server.requests(OVERVIEW)) != 1:
            raise HarnessError(f"the tab reloaded after the setup: {server.requests(OVERVIEW)}")


CASES = {"demo": demo_checks_in_and_out, "yuz": yuz_is_led_to_face_setup}

if len(sys.argv) != 2 or sys.argv[1] not in CASES:
    sys.exit(f"usage: {sys.argv[0]} {'|'.join(CASES)}")
run(CASES[sys.argv[1]])
