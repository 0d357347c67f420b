"""A password typed into each password field is nowhere in the accessibility
tree: no object's name, description or text carries it, and each field
still reads as a named password field showing its bullets. The sign-in
field, the reset screen's two and the forced change's three are each given
a password of their own."""

from gi.repository import GLib

from zelvaro_atspi import App, HarnessError, log, run


def leaks(app, secret):
    """Where the secret shows: every object of the application, showing or not."""
    found = []
    for node in app.nodes(showing_only=False):
        try:
            readings = {"name": node.name, "description": node.description()}
            try:
                readings["text"] = node.acc.queryText().getText(0, -1)
            except NotImplementedError:
                pass
        except GLib.Error:
            continue
        found += [f"{node!r} {what}" for what, value in readings.items() if secret in (value or "")]
    return found


def type_secret(app, name, secret):
    field = app.type_into("password text", name, secret)
    app.wait_until(lambda: field.acc.queryText().characterCount == len(secret),
                   f"{name} holding {len(secret)} characters "
                   f"(it holds {field.acc.queryText().characterCount})")
    where = leaks(app, secret)
    if where:
        raise HarnessError(f"{secret!r} typed into {name} is readable at: {where}")
    shown = field.text()
    if shown != "•" * len(secret):
        raise HarnessError(f"{name} reads {shown!r}, not its bullets")
    log(f"{name}: named, password role, {len(secret)} bullets")


def settled(app, role, name):
    """A new screen hands the focus to its first field once its transition
    ends; typing starts after that, so that no key goes astray."""
    def first_field_focused():
        # A closing dialog may still show a field of the same name.
        fields = app.find_all(role, name)
        return len(fields) == 1 and fields[0].focused()
    app.wait_until(first_field_focused, f"{name} alone taking the focus", 20)


def test():
    with App() as app:
        app.wait_route("/login", 30)
        settled(app, "text", "Login yoki email")
        type_secret(app, "Parol", "Kirish-sirim-71")

        app.press("push button", "Parolni unutdingizmi?")
        app.type_into("text", "Email", "demo@zelvaro.uz")
        app.press("push button", "Yuborish")
        app.wait_route("/reset-password", 20)
        settled(app, "text", "Email")
        type_secret(app, "Yangi parol", "Tiklash-sirim-52")
        type_secret(app, "Parolni tasdiqlang", "Tasdiq-sirim-38")

    with App() as app:
        app.wait_route("/login", 30)
        settled(app, "text", "Login yoki email")
        app.type_into("text", "Login yoki email", "yangi")
        app.type_into("password text", "Parol", "vaqtincha-1")
        app.press("push button", "Kirish")
        settled(app, "password text", "Joriy parol")
        type_secret(app, "Joriy parol", "Joriy-sirim-64")
        type_secret(app, "Yangi parol", "Yangi-sirim-29")
        type_secret(app, "Yangi parolni tasdiqlang", "Yana-sirim-83")


run(test)
