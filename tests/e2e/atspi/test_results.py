"""Results through the accessibility interface, against the demo server:
"demo" opens its results from the profile's menu; a result compared with
other candidates shows the comparison and its oral answers, one without
shows neither; an objection too short is refused and kept for the next
opening, and a full one reaches the server, after which the result shows the
server's objection status in place of the button.
"""

import re

from zelvaro_atspi import App, DemoServer, HarnessError, run

OBJECTION = r"^POST /api/v1/results/103/objection "
SHORT_REASON = "Qisqa"
REASON = "Savollar mavzuga mos emas edi, qayta ko'rib chiqing."
FIELD = "E'tirozingiz sababini yozing (kamida 10 belgi)…"
BADGE = "E'tiroz yuborilgan — holat: ko'rib chiqilmoqda"


def open_result(app, percent):
    """Opens the results list's card whose percentage reads percent. (Any
    role: Qt 6.4 tells AT-SPI a tappable card is a panel.)"""
    app.press(None, re.compile(", " + re.escape(percent) + "$"))
    app.wait_text("Kompetensiyalar bo'yicha")


def absent(app, role, name):
    found = app.find_all(role, name)
    if found:
        raise HarnessError(f"{role} {name!r} should not show: {found}\n" + app.describe())


def test():
    with DemoServer() as server, App(server_origin=server.origin) as app:
        app.sign_in()
        app.press("page tab", "Profil")
        app.press("push button", "Natijalarim")
        app.wait_route("/results")

        # Compared with 41 other candidates (81st percentile, average 68.4).
        open_result(app, "87%")
        app.find("label", "81% Nomzodlardan yuqori")
        app.find("label", "68 O'rtacha ball")
        app.find("label", "42 Ishtirokchi")
        app.find("label", "13/15 To'g'ri javob")
        app.find("heading", "Og'zaki javoblar")

        # The wide start window shows the detail beside the list: the next
        # card replaces it. No comparison, no oral answers, no objection yet.
        open_result(app, "58%")
        app.wait_gone("label", "81% Nomzodlardan yuqori")
        app.find("label", "6/10 To'g'ri javob")
        absent(app, "label", re.compile("Nomzodlardan yuqori|Ishtirokchi"))
        absent(app, "heading", "Og'zaki javoblar")

        # Too short: refused, nothing sent, and offered again.
        app.press("push button", "Natijaga e'tiroz bildirish")
        app.find("dialog", "Natijaga e'tiroz")
        app.type_into("text", FIELD, SHORT_REASON)
        app.press("push button", "Yuborish")
        app.find("alert", "Kamida 10 belgi kiriting")
        app.wait_gone("dialog", "Natijaga e'tiroz")
        app.press("push button", "Natijaga e'tiroz bildirish")
        field = app.find("text", FIELD)
        if field.text() != SHORT_REASON:
            raise HarnessError(f"the refused reason was not kept: the field reads {field.text()!r}")
        if server.requests(OBJECTION):
            raise HarnessError(f"a too short reason was sent: {server.requests(OBJECTION)}")

        app.type_into("text", FIELD, REASON)
        app.press("push button", "Yuborish")
        server.wait_request(OBJECTION + "201$")
        app.find("alert", "E'tirozingiz yuborildi")
        # The refetched result carries the server's status.
        app.wait_until(lambda: app.find_all("label", BADGE), "the objection's badge")
        app.wait_gone("push button", "Natijaga e'tiroz bildirish")
        if len(server.requests(OBJECTION)) != 1:
            raise HarnessError(f"expected one objection, the server logged {server.requests(OBJECTION)}")
        server.wait_request(r"^GET /api/v1/results/103 200$", count=2)


run(test)
