"""Through the accessibility interface alone: sign in as demo, reach the home
shell and open each of its five tabs; the login screen's and the shell's
texts are in the accessibility tree."""

from zelvaro_atspi import App, HarnessError, run

TABS = ["Asosiy", "Davomat", "Tanlovlar", "Sertifikat", "Profil"]

LOGIN_TEXTS = [
    "Xush kelibsiz 👋",
    "Davom etish uchun hisobingizga kiring",
    "Login yoki email",
    "Parol",
    "Parolni unutdingizmi?",
    "Kirish",
]


def test():
    with App() as app:
        app.wait_route("/login", 30)
        app.find("push button", "Kirish", 10)
        texts = app.texts()
        missing = [t for t in LOGIN_TEXTS if t not in texts]
        if missing:
            raise HarnessError(f"not in the tree: {missing}\n" + app.describe())
        app.find("heading", "Xush kelibsiz 👋")

        app.type_into("text", "Login yoki email", "demo")
        app.type_into("password text", "Parol", "demo-2026")
        app.press("push button", "Kirish")
        app.wait_route("/home", 20)

        bar = {name: app.find("page tab", name, 10) for name in TABS}
        if not bar["Asosiy"].selected():
            raise HarnessError("the first tab is not the selected one")
        for name in TABS[1:] + TABS[:1]:
            app.press("page tab", name)
            app.wait_until(lambda: [n for n in TABS if bar[n].selected()] == [name],
                           f"{name} becoming the one selected tab")

run(test)
