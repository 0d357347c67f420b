"""Through the accessibility interface alone, which choice is made: the home
tabs (a rail at the start size) and the CV editor's tabs read as selected,
the gender options as checked radio buttons, and each follows a press; the
rows of a list say where they stand in it ("2 / 5")."""

import re

from zelvaro_atspi import App, HarnessError, run

HOME_TABS = ["Asosiy", "Davomat", "Tanlovlar", "Sertifikat", "Profil"]
CV_TABS = ["Shaxsiy", "Ta'lim", "Tajriba", "Qo'shimcha"]
GENDERS = ["Erkak", "Ayol"]
POSITION = re.compile(r"(\d+) / (\d+)$")


def test():
    with App() as app:
        app.sign_in()

        def selected(names, role="page tab"):
            return [n for n in names if app.find(role, n).selected()]

        app.wait_until(lambda: selected(HOME_TABS) == ["Asosiy"], "the first home tab alone selected")
        app.press("page tab", "Sertifikat")
        app.wait_until(lambda: selected(HOME_TABS) == ["Sertifikat"],
                       f"the certificates tab alone selected (selected: {selected(HOME_TABS)})")

        # Every certificate card in sight says its place, all of one list.
        def positions():
            found = [POSITION.search(n.description()) for n in app.nodes()]
            return [(int(m.group(1)), int(m.group(2))) for m in found if m]
        app.wait_until(lambda: positions(), "the certificate cards telling their place")
        places = positions()
        total = places[0][1]
        if [p for p, _ in places] != list(range(1, len(places) + 1)) or any(t != total for _, t in places):
            raise HarnessError(f"the certificates' places do not count up in one list: {places}")

        # A wide window shows the pressed card's detail beside the list, the
        # card marked selected.
        def card(place):
            return next(n for n in app.nodes() if n.description() == f"{place} / {total}")
        card(1).press()
        app.wait_until(lambda: card(1).selected() and not app.find_all(None, "Sertifikatni tanlang"),
                       "the first certificate selected, its detail beside the list")
        app.wait_text("Sertifikat")
        if total > 1:
            card(2).press()
            app.wait_until(lambda: card(2).selected() and not card(1).selected(),
                           "the selection moving to the second certificate")

        app.press("page tab", "Profil")
        app.wait_until(lambda: selected(HOME_TABS) == ["Profil"], "the profile tab alone selected")
        app.press("push button", "CV — profilni tahrirlash", 20)
        app.wait_route("/profile-edit", 20)
        app.wait_until(lambda: selected(CV_TABS) == ["Shaxsiy"], "the editor's first tab selected")
        app.press("page tab", "Ta'lim")
        app.wait_until(lambda: selected(CV_TABS) == ["Ta'lim"],
                       f"the education tab alone selected (selected: {selected(CV_TABS)})")
        app.press("page tab", "Shaxsiy")
        app.wait_until(lambda: selected(CV_TABS) == ["Shaxsiy"], "the first tab selected again")

        def checked():
            return [n for n in GENDERS if app.find("radio button", n).checked()]
        app.wait_until(lambda: len(checked()) == 1, f"one gender checked (checked: {checked()})")
        other = next(n for n in GENDERS if n not in checked())
        app.press("radio button", other)
        app.wait_until(lambda: checked() == [other], f"{other} alone checked after its press")
        # Pressing the checked one keeps it checked.
        app.press("radio button", other)
        app.wait_until(lambda: checked() == [other], f"{other} still checked after a second press")


run(test)
