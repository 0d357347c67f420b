"""Closing the window as a window manager does, with and without typed work:
without edits it closes at once; with CV edits it asks Save / Don't save /
Cancel, Cancel keeps the window and the text, Save stores the draft on the
server before closing; a running test asks with its own exit question; a
session the server ends says the edits were not saved. Going back with real
keys (Alt+Left) over the support chat's unsent message asks Stay / Leave."""

import time

from x11_window import request_close, still_running, wait_exit, window_of
from zelvaro_atspi import App, DemoServer, HarnessError, expect_no_route, run, server_call

EDIT = "CV — profilni tahrirlash"
QUESTION = "Saqlanmagan o'zgarishlar"


def sign_in(app):
    """Signs in, unless the token kept from the run before already did."""
    match, app._route_index = app._host_err.wait_for(r"^zelvaro route: /(login|home)(\s|$)", 30,
                                                     app._route_index)
    if not match:
        raise HarnessError("neither the login screen nor the home shell opened")
    if match.group(1) == "home":
        return
    app.type_into("text", "Login yoki email", "demo")
    app.type_into("password text", "Parol", "demo-2026")
    app.press("push button", "Kirish")
    app.wait_route("/home", 20)


def answer(app, dialog_name, button):
    """Presses a button of the open dialog (the screen under it may have one
    of the same name)."""
    def walk(node):
        for child in node.children():
            if child.role == "push button" and child.name == button:
                return child
            found = walk(child)
            if found:
                return found
        return None
    found = walk(app.find("dialog", dialog_name, 10))
    if not found:
        raise HarnessError(f"the dialog {dialog_name!r} has no button {button!r}")
    found.press()


def edit_cv(app, value):
    app.press("page tab", "Profil", 10)
    app.press("push button", EDIT, 20)
    app.wait_route("/profile-edit", 20)
    field = app.find("text", "Lavozim", 20)
    app.type_into("text", "Lavozim", value)
    app.wait_until(lambda: field.text() == value, "the typed position in its field")
    return field


def closes_at_once_without_edits(server):
    with App(server_origin=server.origin) as app:
        sign_in(app)
        request_close(window_of(app.host.pid))
        code = wait_exit(app.host)
        if code != 0:
            raise HarnessError(f"the host ended with {code}")


def cancel_keeps_then_save_stores(server):
    value = f"Yetakchi mutaxassis {int(time.time()) % 100000}"
    with App(server_origin=server.origin) as app:
        sign_in(app)
        field = edit_cv(app, value)
        window = window_of(app.host.pid)

        request_close(window)
        answer(app, QUESTION, "Bekor qilish")
        app.wait_gone("dialog", QUESTION)
        still_running(app.host)
        if field.text() != value:
            raise HarnessError(f"the field lost its text: {field.text()!r}")

        request_close(window)
        answer(app, QUESTION, "Saqlash")
        server.wait_request(r"^PATCH /api/v1/profile 200", 20)
        code = wait_exit(app.host, 20)
        if code != 0:
            raise HarnessError(f"the host ended with {code}")


def discard_closes(server):
    with App(server_origin=server.origin) as app:
        sign_in(app)
        edit_cv(app, "Tashlab ketiladigan matn")
        request_close(window_of(app.host.pid))
        app.find("dialog", QUESTION, 10)
        saves = len(server.requests(r"^PATCH /api/v1/profile"))
        answer(app, QUESTION, "Saqlamaslik")
        code = wait_exit(app.host)
        if code != 0:
            raise HarnessError(f"the host ended with {code}")
        if len(server.requests(r"^PATCH /api/v1/profile")) != saves:
            raise HarnessError("a discarded edit was saved")


def running_test_asks_its_own_question(server):
    with App(server_origin=server.origin) as app:
        sign_in(app)
        app.press("page tab", "Tanlovlar", 10)
        app.press("push button", "Boshlash", 20)
        app.find("push button", "Testdan chiqish", 20)
        window = window_of(app.host.pid)

        request_close(window)
        app.find("dialog", "Testdan chiqasizmi?", 10)
        if app.find_all("dialog", QUESTION):
            raise HarnessError("a second question opened over the test's own")
        answer(app, "Testdan chiqasizmi?", "Davom etish")
        app.wait_gone("dialog", "Testdan chiqasizmi?")
        still_running(app.host)

        request_close(window)
        answer(app, "Testdan chiqasizmi?", "Chiqish")
        code = wait_exit(app.host)
        if code != 0:
            raise HarnessError(f"the host ended with {code}")


def ended_session_says_the_edits_were_lost(server):
    with App(server_origin=server.origin) as app:
        sign_in(app)
        edit_cv(app, "Sessiya bilan yo'qoladigan matn")
        # Signed out from another device: the save is refused.
        token = server_call(app, "POST", "/api/v1/auth/login",
                            body={"login": "demo", "password": "demo-2026",
                                  "device_name": "Boshqa qurilma"})["token"]
        sessions = server_call(app, "GET", "/api/v1/auth/sessions", token=token)["sessions"]
        for session in sessions:
            if not session.get("current"):
                server_call(app, "DELETE", f"/api/v1/auth/sessions/{session['id']}", token=token)
        app.press("push button", "Saqlash")
        app.wait_route("/login", 20)
        app.wait_text("Sessiya tugadi, kiritilgan o'zgarishlar saqlanmadi. Qaytadan kiring.", 10)
        # Nothing is left to ask about: the window closes at once.
        request_close(window_of(app.host.pid))
        code = wait_exit(app.host)
        if code != 0:
            raise HarnessError(f"the host ended with {code}")


def back_over_a_support_draft_asks(server):
    draft = "Yuborilmagan xabar"
    with App(server_origin=server.origin) as app:
        sign_in(app)
        app.press("page tab", "Profil", 10)
        app.press("push button", "Qo'llab-quvvatlash", 20)
        app.wait_route("/support", 20)
        field = app.find("text", "Xabar yozing…", 20)
        app.type_into("text", "Xabar yozing…", draft)
        app.wait_until(lambda: field.text() == draft, "the draft in its field")

        app.key_combo("Alt", "Left")
        answer(app, QUESTION, "Qolish")
        app.wait_gone("dialog", QUESTION)
        expect_no_route(app)
        if field.text() != draft:
            raise HarnessError(f"the draft was lost: {field.text()!r}")

        app.key_combo("Alt", "Left")
        answer(app, QUESTION, "Chiqish")
        app.wait_route("/home", 10)


def test():
    with DemoServer() as server:
        closes_at_once_without_edits(server)
        cancel_keeps_then_save_stores(server)
        discard_closes(server)
        running_test_asks_its_own_question(server)
        ended_session_says_the_edits_were_lost(server)
        back_over_a_support_draft_asks(server)


run(test)
