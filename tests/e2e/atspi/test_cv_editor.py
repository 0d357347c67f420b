"""Through the accessibility interface alone: demo signs in, opens the CV
editor from the profile tab, changes a plain text field, saves a draft, and
finds the new value in the editor when it opens again (loaded anew from the
demo server)."""

import time

from zelvaro_atspi import App, HarnessError, run

EDIT = "CV — profilni tahrirlash"
# A value the seed does not hold, so that reading it back proves the save.
POSITION = f"Bosh mutaxassis {int(time.time()) % 100000}"


def open_editor(app):
    app.press("push button", EDIT, 20)
    app.wait_route("/profile-edit", 20)
    field = app.find("text", "Lavozim", 20)
    # The editor gives its first field the focus once it is built: keys
    # typed before that went there on a busy machine.
    app.wait_until(app.find("text", "F.I.O. *", 20).focused, "the editor's first field focused")
    return field


def test():
    with App() as app:
        app.sign_in()
        app.press("page tab", "Profil", 10)

        field = open_editor(app)
        if field.text() == POSITION:
            raise HarnessError("the seed already holds the new value")
        app.type_into("text", "Lavozim", POSITION)
        app.wait_until(lambda: field.text() == POSITION, "the typed position showing in its field")

        app.press("push button", "Saqlash")
        app.wait_text("Saqlandi (qoralama)", 20)
        # A save closes the editor: back on the profile tab.
        app.wait_route("/home", 20)

        field = open_editor(app)
        app.wait_until(lambda: field.text() == POSITION,
                       f"the reopened editor showing {POSITION!r} (it shows {field.text()!r})", 20)

run(test)
