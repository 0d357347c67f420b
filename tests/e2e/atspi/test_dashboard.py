"""Through the accessibility interface alone, against the demo server: "demo"
signs in and sees the dashboard (greeting, statistics, activity, contests and
results), opens the notifications from the bell and marks them all read (the
server then counts none unread and the bell's badge clears), writes to support
and sees the message, and asks the assistant a question and sees its answer.

The badge clears with the dashboard's next unread poll, which the shipped
program runs every 45 seconds and this run every 2."""

import json
import re
import urllib.request

from zelvaro_atspi import App, HarnessError, run

DASHBOARD_TEXTS = [
    "Assalomu alaykum,",
    "Dilshod Karimov",
    "So'nggi 7 kun faolligi",
]
STATS = [re.compile(r"^Testlar: \d+$"), re.compile(r"^O'rtacha ball: \d+$"),
         re.compile(r"^Reyting: (#\d+|—)$")]
SUPPORT_TEXT = "Sertifikat PDF faylini qayerdan olaman?"
QUESTION = "Testga qanday tayyorlanaman?"
# The start of the demo assistant's answer about preparing for a test.
ANSWER = "Testga tayyorlanish uchun:"


def server_unread(origin):
    """The server's own unread count for demo, asked over its API."""
    def call(method, path, body=None, token=None):
        request = urllib.request.Request(
            origin + "/api/v1" + path, method=method,
            data=json.dumps(body).encode() if body is not None else None,
            headers={"Content-Type": "application/json", "Accept": "application/json",
                     **({"Authorization": "Bearer " + token} if token else {})})
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.loads(answer.read())

    token = call("POST", "/auth/login", {"login": "demo", "password": "demo-2026",
                                         "device_name": "e2e"})["token"]
    return call("GET", "/notifications/unread-count", token=token)["unread_count"]


def test():
    with App(env={"ZELVARO_UNREAD_POLL_MS": "2000"}) as app:
        app.sign_in()

        # The dashboard, the lists below the fold after scrolling down.
        for text in DASHBOARD_TEXTS:
            app.wait_text(text, 20)
        for stat in STATS:
            app.find(None, stat)
        app.find("heading", "Yaqin tanlovlar")
        app.wheel(15)
        app.find("heading", "So'nggi natijalar")
        # A result tile: its grade (or "Natija") and percentage.
        app.wait_until(lambda: app.find_all(None, re.compile(r"^\D+ \d+%$")),
                       "a result tile showing")
        app.wheel(-30)
        bell = app.find("push button", "Bildirishnomalar")
        app.wait_until(lambda: bell.description() not in ("", "0"), "the unread badge showing")
        if server_unread(app.origin) == 0:
            raise HarnessError("demo starts with nothing unread")

        # The notifications: mark all read.
        bell.press()
        app.wait_route("/notifications")
        app.wait_text("Yangi tanlov e'lon qilindi")
        app.press("push button", "Hammasini o'qilgan")
        app.wait_until(lambda: server_unread(app.origin) == 0, "the server counting none unread")
        app.press("push button", "Orqaga")
        app.wait_route("/home")
        bell = app.find("push button", "Bildirishnomalar")
        app.wait_until(lambda: bell.description() == "", "the badge clearing", 15)

        # Support, from the profile's menu.
        app.press("page tab", "Profil")
        app.press("push button", "Qo'llab-quvvatlash")
        app.wait_route("/support")
        app.wait_text("Rahmat, tushundim.")
        app.type_into("text", "Xabar yozing…", SUPPORT_TEXT)
        app.press("push button", "Yuborish")
        # The field empties at once; the message shows when the server has it.
        app.wait_until(lambda: app.find("text", "Xabar yozing…").text() == "",
                       "the composer emptying")
        app.wait_text(SUPPORT_TEXT)
        app.press("push button", "Orqaga")
        app.wait_route("/home")

        # The assistant, from the dashboard's robot button.
        app.press("page tab", "Asosiy")
        app.press("push button", "AI yordamchi")
        app.wait_route("/ai")
        app.wait_text("Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing.")
        app.type_into("text", "Savolingizni yozing…", QUESTION)
        app.key("Return")
        app.wait_until(lambda: app.find("text", "Savolingizni yozing…").text() == "",
                       "the composer emptying")
        app.wait_text(QUESTION)
        app.wait_text(ANSWER, 20)
        app.wait_text("onlayn")


run(test)
