"""The real host against the demo server, through the accessibility
interface: once "demo" signs in, the window's title carries the unread
count; Settings opens the About dialog, named by its title, with the
version and the server, the licence list, and Escape closes it."""

import re

from zelvaro_atspi import App, HarnessError, run


def window_title(app):
    frame = next((n for n in app.root.children() if n.role in ("frame", "window")), None)
    return frame.name if frame else ""


def test():
    with App() as app:
        app.wait_route("/login", 30)
        if window_title(app) != "zelvaro":
            raise HarnessError(f"the signed-out title is {window_title(app)!r}")
        app.type_into("text", "Login yoki email", "demo")
        app.type_into("password text", "Parol", "demo-2026")
        app.press("push button", "Kirish")
        app.wait_route("/home", 20)
        app.wait_until(lambda: re.fullmatch(r"\(\d+\) zelvaro", window_title(app)),
                       "the unread count in the title")

        app.press("page tab", "Profil")
        found = []

        def settings_button():
            found[:] = app.find_all("push button", "Sozlamalar")
            return found
        app.wait_until(settings_button, "the profile's settings button")
        found[0].press()
        app.wait_route("/settings")
        app.wheel(10)
        app.press("push button", "Dastur haqida")

        app.find("dialog", "Dastur haqida")
        for pattern in (r"Versiya: \d+\.\d+\.\d+", r"Server: http://127\.0\.0\.1:\d+"):
            app.wait_until(lambda: any(re.search(pattern, t) for t in app.texts()), pattern)
        app.find("check box", "QCoro · MIT")
        app.focus_window()
        app.key("Escape")
        app.wait_gone("dialog", "Dastur haqida")


run(test)
