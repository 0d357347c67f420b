"""The language chosen in Settings, through the accessibility interface,
against the demo server with its clock held on a known day: "demo" signs in
(Uzbek), chooses "Русский" and then "English"; each time the tab names, the
attendance tab's date line and today's status, which the server writes, open
since before the change, speak the new language at once: the switch fetches
what is showing again in the new language. Started again, the app is in English from the first screen;
choosing "O'zbekcha" brings back the Uzbek texts exactly."""

from zelvaro_atspi import App, DemoServer, run

# A Wednesday (Tashkent time).
NOW = "2026-12-16T08:45:00+05:00"

TABS = {
    "uz": ["Asosiy", "Davomat", "Tanlovlar", "Sertifikat", "Profil"],
    "ru": ["Главная", "Посещаемость", "Конкурсы", "Сертификаты", "Профиль"],
    "en": ["Home", "Attendance", "Contests", "Certificates", "Profile"],
}
TODAY = {
    "uz": "Chorshanba, 16-dekabr, 2026",
    "ru": "Среда, 16 декабря 2026",
    "en": "Wednesday, 16 December 2026",
}
# Today's status as the server writes it, before the day's check-in.
STATUS = {"uz": "Hali belgilanmagan", "ru": "Ещё не отмечено", "en": "Not marked yet"}
CHOICE = {"uz": "O'zbekcha", "ru": "Русский", "en": "English"}
SETTINGS = {"uz": "Sozlamalar", "ru": "Настройки", "en": "Settings"}
OVERVIEW = r"^GET /api/v1/attendance 200$"


def expect_tabs(app, language):
    def shown():
        return [tab.name for tab in app.find_all("page tab")]
    app.wait_until(lambda: shown() == TABS[language], f"the {language} tab names")


def expect_today(app, language):
    app.press("page tab", TABS[language][1])
    app.find("label", TODAY[language])
    app.wait_text(STATUS[language])


def choose(app, from_language, to_language):
    """Settings from the profile's top bar, the language's line, then back."""
    app.press("page tab", TABS[from_language][4])
    # The top bar's button, and the menu's line once the profile has
    # loaded: either opens Settings.
    found = []

    def shown():
        found[:] = app.find_all("push button", SETTINGS[from_language])
        return found
    app.wait_until(shown, "the profile's settings button")
    found[0].press()
    app.wait_route("/settings")
    # The language card lies below the fold.
    app.wheel(10)
    line = app.press("check box", CHOICE[to_language])
    app.wait_until(line.checked, f"the {CHOICE[to_language]} line ticked")
    app.focus_window()
    app.key_combo("Alt", "Left")
    app.wait_route("/home")


def test():
    with DemoServer(["--now", NOW]) as server:
        with App(server_origin=server.origin) as app:
            app.sign_in()
            expect_tabs(app, "uz")
            expect_today(app, "uz")
            server.wait_request(OVERVIEW)

            for fetched, (previous, language) in enumerate((("uz", "ru"), ("ru", "en")), 2):
                choose(app, previous, language)
                server.wait_request(OVERVIEW, count=fetched)
                expect_tabs(app, language)
                expect_today(app, language)

        with App(server_origin=server.origin) as again:
            again.wait_route("/home", 30)
            expect_tabs(again, "en")
            choose(again, "en", "uz")
            expect_tabs(again, "uz")
            expect_today(again, "uz")


run(test)
