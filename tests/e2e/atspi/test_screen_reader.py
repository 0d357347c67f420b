"""Through the accessibility interface alone, what a screen reader learns
beyond the names: the chosen theme reads as checked and the check moves with
a new choice; the sign-out question is a dialog named by what it asks, with
the focus inside it; the support conversation is read from its oldest
message down, as it went."""

from zelvaro_atspi import App, HarnessError, run

THEMES = ["Tizim bo'yicha", "Yorug' (light)", "Qorong'i (dark)"]
# demo's support conversation in the seed, oldest first.
CONVERSATION = [
    "Murojaat #2417 ochildi. Operator tez orada javob beradi.",
    "Assalomu alaykum. Sertifikatni PDF ko'rinishida yuklab ololmayapman, nima qilsam bo'ladi?",
    "Rahmat, tushundim.",
    "Operator suhbatni yakunladi. Yangi savol bo'lsa, shu yerga yozing.",
]


def inside(node, ancestor):
    """Whether node lies in ancestor's subtree."""
    for child in ancestor.children():
        if child.acc == node.acc or inside(node, child):
            return True
    return False


def test():
    with App() as app:
        app.sign_in()

        # Settings: one theme checked, and the check follows the choice.
        app.press("page tab", "Profil")
        # The top bar's gear and the menu's line: both open the settings.
        # The buttons found are pressed: a second search could come in the
        # middle of the tab's change and find none.
        app.wait_until(lambda: app.find_all("push button", "Sozlamalar"), "the settings button")[0].press()
        app.wait_route("/settings")
        choices = {name: app.find("check box", name) for name in THEMES}
        app.wait_until(lambda: [n for n in THEMES if choices[n].checked()] == [THEMES[0]],
                       "the system theme alone reading as checked")
        choices[THEMES[2]].press()
        app.wait_until(lambda: [n for n in THEMES if choices[n].checked()] == [THEMES[2]],
                       "the dark theme alone reading as checked")
        choices[THEMES[0]].press()
        app.press("push button", "Orqaga")
        app.wait_route("/home")

        # The sign-out question: a dialog by its name, the focus in it.
        app.wheel(15)
        app.press("push button", "Chiqish")
        dialog = app.find("dialog", "Hisobdan chiqasizmi?", 10)
        app.wait_until(lambda: any(n.focused() and inside(n, dialog) for n in app.nodes()),
                       "the focus inside the sign-out dialog")
        app.press("push button", "Bekor qilish")
        app.wait_gone("dialog", "Hisobdan chiqasizmi?")

        # The support chat in the order it was written.
        app.press("push button", "Qo'llab-quvvatlash")
        app.wait_route("/support")
        app.wait_text(CONVERSATION[-1])

        def heard():
            names = [n.name for n in app.nodes() if n.name in CONVERSATION]
            # A bubble and the text in it both say the message.
            return [name for i, name in enumerate(names) if i == 0 or names[i - 1] != name]
        app.wait_until(lambda: heard() == CONVERSATION,
                       f"the conversation read oldest first (heard {heard()})")


run(test)
