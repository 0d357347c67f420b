"""A password reset through the accessibility interface, against the demo
server: the login screen's "Parolni unutdingizmi?" sends the code, the reset
screen opens on top of it, the code from the demo mailbox and a new password
reset it, the login screen shows again (nobody signed in), the old password
is refused and the new one signs in."""

from zelvaro_atspi import App, HarnessError, run, server_call

EMAIL = "faol@zelvaro.uz"
NEW_PASSWORD = "yangi-parol-2026"


def test():
    with App() as app:
        app.wait_route("/login", 30)
        app.type_into("text", "Login yoki email", EMAIL)
        app.press("push button", "Parolni unutdingizmi?")
        app.wait_text("Emailingizni kiriting — tiklash havolasi yuboriladi.")
        app.press("push button", "Yuborish")
        app.wait_route("/reset-password")
        app.wait_text("Emailga kelgan tiklash kodini (token) va yangi parolni kiriting.")

        mails = server_call(app, "GET", "/demo/mailbox.json").get("data") or []
        code = mails[0].get("code") if mails else None
        if not code:
            raise HarnessError(f"no code in the demo mailbox: {mails}")

        app.type_into("text", "Email", EMAIL)
        app.type_into("text", "Tiklash kodi (token)", code)
        app.type_into("password text", "Yangi parol", NEW_PASSWORD)
        confirm = app.type_into("password text", "Parolni tasdiqlang", NEW_PASSWORD)
        # Keys travel through the display, the press through the bus.
        app.wait_until(lambda: len(confirm.text()) == len(NEW_PASSWORD), "the confirmation typed in")
        app.press("push button", "Tiklash")
        app.wait_route("/login")
        app.wait_text("Parol tiklandi. Endi kiring.")
        app.find("push button", "Kirish")

        # The old password no longer signs in.
        answer = server_call(app, "POST", "/api/v1/auth/login",
                             body={"login": "faol", "password": "demo-2026", "device_name": "e2e"})
        if answer.get("token"):
            raise HarnessError("the old password still signs in")

        # The reset signed nobody in; the new password does.
        app.type_into("text", "Login yoki email", "faol")
        app.type_into("password text", "Parol", NEW_PASSWORD)
        app.press("push button", "Kirish")
        app.wait_route("/home", 20)


run(test)
