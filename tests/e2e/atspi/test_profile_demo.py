"""The user's own corner through the accessibility interface, against the demo
server: demo opens "Profil" and the personnel record, proposes a change and
withdraws it (the server then holds no pending change), opens the settings
and the signed-in devices, signs another device out (the server no longer
lists it), and signs out through the confirmation; Back from the login screen
then opens nothing."""

import re

from zelvaro_atspi import App, HarnessError, expect_no_route, reveal, run, server_call

PHONE = "998901112233"


def own_session(app):
    """A session of the test's own, to read what the server keeps."""
    answer = server_call(app, "POST", "/api/v1/auth/login",
                         body={"login": "demo", "password": "demo-2026", "device_name": "e2e"})
    token = answer.get("token")
    if not token:
        raise HarnessError(f"the test could not sign in: {answer}")
    return token


def pending_change(app, token):
    return server_call(app, "GET", "/api/v1/record", token).get("pending_change")


def device_names(app, token):
    answer = server_call(app, "GET", "/api/v1/auth/sessions", token)
    sessions = answer.get("sessions", answer.get("data"))
    if not isinstance(sessions, list):
        raise HarnessError(f"no device list: {answer}")
    return [s.get("device_name") for s in sessions]


def test():
    with App() as app:
        token = own_session(app)
        app.sign_in()

        # The profile tab: the approved status and its caption.
        app.press("page tab", "Profil")
        app.wait_text("Profil: Tasdiqlangan")
        app.find("push button", "Ko'rish")
        app.find("push button", "CV — profilni tahrirlash")

        # The record, a proposal, its banner and the withdrawal.
        app.press("push button", "Ma'lumotnoma (obyektivka)")
        app.wait_route("/record")
        app.wait_text("Karimov Dilshod Bahodirovich")
        reveal(app, "push button", "O'zgartirish taklif qilish").press()
        app.wait_text("O'zgartirish taklifi")
        # The screen gives its first field the focus once it has slid in;
        # typed before that, on a busy machine, the keys went there.
        education = app.find("combo box", "Ma'lumoti")
        app.wait_until(education.focused, "the first field focused")
        phone = app.type_into("text", "Telefon", PHONE)
        # Keys travel through the display, the press through the bus.
        app.wait_until(lambda: phone.text() == PHONE, "the phone typed in")
        app.press("push button", "Taklif yuborish")
        try:
            app.wait_route("/record")
        except HarnessError:
            raise HarnessError(f"the proposal screen stayed; the server has "
                               f"{pending_change(app, token)}; showing {app.texts()}")
        app.wait_text("Taklif ko'rib chiqilmoqda")
        app.wait_text(PHONE)
        change = pending_change(app, token)
        if not isinstance(change, dict) or PHONE not in str(change.get("changes")):
            raise HarnessError(f"the server holds no proposal with the phone: {change}")
        if app.find_all("push button", "O'zgartirish taklif qilish") or \
                app.find_all("push button", "Taklif yuborish"):
            raise HarnessError("a second proposal is offered while one is pending")

        app.press("push button", "Bekor qilish")
        app.wait_gone("push button", "Bekor qilish")
        app.wait_gone(None, "Taklif ko'rib chiqilmoqda")
        reveal(app, "push button", "O'zgartirish taklif qilish")
        app.wait_until(lambda: pending_change(app, token) is None,
                       "the server dropping the proposal")

        # Back to the tab, then the settings from its title bar.
        app.press("push button", "Orqaga")
        app.wait_route("/home")
        settings = []
        app.wait_until(lambda: settings.extend(app.find_all("push button", "Sozlamalar"))
                       or settings, "the tab's settings button")
        settings[0].press()
        app.wait_route("/settings")
        app.wait_text("Ko'rinish")
        reveal(app, "push button", "yordam@zelvaro.uz")

        # The devices: sign the phone out through its dialog.
        reveal(app, "push button", "Kirilgan qurilmalar").press()
        app.wait_route("/sessions")
        app.wait_text("Samsung Galaxy A54")
        app.find("label", "Joriy")
        if "Samsung Galaxy A54" not in device_names(app, token):
            raise HarnessError("the server does not list the phone")
        app.press("push button", "Qurilmadan chiqarish: Samsung Galaxy A54")
        app.wait_text('"Samsung Galaxy A54" qurilmasidan chiqasizmi?')
        app.find("push button", "Yo'q")
        app.press("push button", "Chiqarish")
        app.wait_gone("push button", "Qurilmadan chiqarish: Samsung Galaxy A54")
        names = device_names(app, token)
        if "Samsung Galaxy A54" in names or "Chrome, Windows 11" not in names:
            raise HarnessError(f"the server lists {names}")
        app.find("push button", "Qurilmadan chiqarish: Chrome, Windows 11")

        # Back to the profile tab; sign out, Enter on the dialog's "Chiqish".
        app.press("push button", "Orqaga")
        app.wait_route("/settings")
        app.press("push button", "Orqaga")
        app.wait_route("/home")
        reveal(app, "push button", "Chiqish").press()
        app.wait_text("Hisobdan chiqasizmi?")
        app.find("push button", "Bekor qilish")
        app.focus_window()
        app.key("Return")
        app.wait_route("/login")
        app.find("push button", "Kirish")

        # Nothing signed-in is left beneath the login screen.
        app.focus_window()
        app.key_combo("Alt", "Left")
        expect_no_route(app, 1.5)
        if app.find_all("page tab", re.compile("Profil")):
            raise HarnessError("the home shell is still showing")


run(test)
