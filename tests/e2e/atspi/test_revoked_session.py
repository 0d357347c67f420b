"""Through the accessibility interface, against the demo server: demo signs
in, then the session is signed out from another device. The app's next
request is refused: the login screen opens with the history cleared and says
why, once, and nothing opens after it. Started again, the app stays on the
login screen: the refused token left the keyring."""

from zelvaro_atspi import App, DemoServer, HarnessError, expect_no_route, run, server_call

MESSAGE = "Sessiya yaroqsiz yoki tugagan. Qaytadan kiring."


def revoke_from_another_device(app):
    token = server_call(app, "POST", "/api/v1/auth/login",
                        body={"login": "demo", "password": "demo-2026",
                              "device_name": "Boshqa qurilma"})["token"]
    sessions = server_call(app, "GET", "/api/v1/auth/sessions", token=token)["sessions"]
    apps = [s for s in sessions if s.get("device_name") == "Zelvaro mobil" and not s.get("current")]
    if len(apps) != 1:
        raise HarnessError(f"the app's session is not the one listed: {sessions}")
    server_call(app, "DELETE", f"/api/v1/auth/sessions/{apps[0]['id']}", token=token)


def test():
    with DemoServer() as server:
        with App(server_origin=server.origin) as app:
            app.sign_in()
            app.find("push button", "Bildirishnomalar", 20)
            revoke_from_another_device(app)

            # The bell's screen asks with the refused token.
            app.press("push button", "Bildirishnomalar")
            app.wait_route("/notifications")
            app.wait_route("/login", 20)
            server.wait_request(r"^GET /api/v1/notifications 401")
            app.find("push button", "Kirish", 10)
            app.wait_text(MESSAGE)
            expect_no_route(app, 2)
            shown = app.find_all(None, MESSAGE)
            if len(shown) != 1:
                raise HarnessError(f"the reason shows {len(shown)} times:\n" + app.describe())
            # The history went: the back action has nowhere to go.
            app.focus_window()
            app.key_combo("Alt", "Left")
            expect_no_route(app, 1)

        with App(server_origin=server.origin) as again:
            again.wait_route("/", 30)
            again.wait_route("/login", 20)
            again.find("push button", "Kirish", 10)


run(test)
