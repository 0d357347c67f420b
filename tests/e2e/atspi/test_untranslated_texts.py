"""Every screen in Russian and in English against the demo server answering
in that language, through the accessibility interface: "demo" signs in once
per language (the language stored before the start) and opens each tab and
each screen reached from the profile; what is showing is collected. A text
shown identically in the Uzbek run fails, unless it is no word at all
(numbers, times), an e-mail address, a brand, what the seed holds as the
user's or the organisation's own content, or in ALLOWED with its reason.

With ZELVARO_SCREENSHOTS set to a folder, each screen in each language is
also written there as <language>-<screen>.png (tools/screenshots-every-language.sh)."""

import json
import os
import re
import subprocess
import time
from pathlib import Path

from zelvaro_atspi import App, DemoServer, HarnessError, log, run

NOW = "2026-12-16T10:30:00+05:00"
LANGUAGES = ("uz", "ru", "en")
SEED = Path(__file__).resolve().parents[3] / "tools" / "demo-server" / "seed" / "seed.json"

SIGN_IN = {
    "uz": ("Login yoki email", "Parol", "Kirish"),
    "ru": ("Логин или e-mail", "Пароль", "Войти"),
    "en": ("Username or e-mail", "Password", "Sign in"),
}
TABS = {
    "uz": ["Asosiy", "Davomat", "Tanlovlar", "Sertifikat", "Profil"],
    "ru": ["Главная", "Посещаемость", "Конкурсы", "Сертификаты", "Профиль"],
    "en": ["Home", "Attendance", "Contests", "Certificates", "Profile"],
}
TAB_SCREENS = ["dashboard", "attendance", "contests", "certificates", "profile"]
SETTINGS = {"uz": "Sozlamalar", "ru": "Настройки", "en": "Settings"}
MY_RESULTS = {"uz": "Natijalarim", "ru": "Мои результаты", "en": "My results"}


def every_language(name):
    return dict.fromkeys(LANGUAGES, name)


# Screens reached from a tab (by its index) through controls named so, pressed
# in turn; what the last one shows is collected (once a text appears, when
# one is given), then as many steps back.
JOURNEYS = [
    ("notifications", 0, [{"uz": "Bildirishnomalar", "ru": "Уведомления", "en": "Notifications"}], None),
    ("attendance-history", 1, [{"uz": "Davomat tarixi", "ru": "История посещаемости",
                                "en": "Attendance history"}], None),
    ("cv", 4, [{"uz": "CV — profilni tahrirlash", "ru": "CV — редактирование профиля",
                "en": "CV — edit profile"}], None),
    ("record", 4, [{"uz": "Ma'lumotnoma (obyektivka)", "ru": "Личный листок (объективка)",
                    "en": "Personnel record"}], None),
    ("results", 4, [MY_RESULTS], None),
    # The result compared with other candidates, its oral answers and its
    # objection button; the card is found by its percentage.
    ("result-detail", 4, [MY_RESULTS, every_language(re.compile(r", 87%$"))],
     {"uz": "Kompetensiyalar bo'yicha", "ru": "По компетенциям", "en": "Scores by competence"}),
    # A verifiable certificate with a grade, found by its number.
    ("certificate-detail", 3, [every_language(re.compile(r", ZV-2026-004127, "))],
     {"uz": "QR kod orqali tekshirish", "ru": "Проверка по QR-коду", "en": "Verify by QR code"}),
    ("support", 4, [{"uz": "Qo'llab-quvvatlash", "ru": "Поддержка", "en": "Support"}], None),
    # The assistant answers one of its suggested questions.
    ("assistant", 4, [{"uz": "AI yordamchi", "ru": "AI-ассистент", "en": "AI assistant"},
                      {"uz": "Tanlovga qanday ariza beraman?", "ru": "Как подать заявку на конкурс?",
                       "en": "How do I apply for a contest?"}],
     {"uz": "kadrlar bo'limi", "ru": "отдел кадров", "en": "HR department"}),
    ("settings", 4, [SETTINGS], None),
    ("sessions", 4, [SETTINGS, {"uz": "Kirilgan qurilmalar", "ru": "Активные сеансы",
                                "en": "Active sessions"}], None),
]

SIGN_OUT = {"uz": "Chiqish", "ru": "Выйти", "en": "Sign out"}

BRANDS = {"Zelvaro", "OneID", "Face ID", "AI", "PDF", "CV", "QR", "E-mail", "Email", "Push"}
# Texts that are the same in a translation on purpose.
ALLOWED = {
    "O'zbekcha": "a language's own name in the language list",
    "Русский": "a language's own name in the language list",
    "English": "a language's own name in the language list",
    "—": "the sign for a missing value",
    "OK": "the same word in all three languages",
    "Tizim": "the sender name of the seed's system messages in the support chat",
    "zelvaro": "the window's name, the program's own",
    "Zelvaro mobil": "the name this client gives its device when it signs in, a value of the "
                     "sign-in request that the sessions list shows as the server keeps it",
}
ALLOWED_PATTERNS = [
    (re.compile(r"^#\d+$"), "a rank"),
    (re.compile(r"^\(\d+\) zelvaro$"), "the window's name with the unread count"),
    (re.compile(r"^[A-Z]{1,2}\+?$"), "a grade letter or a person's initials"),
    (re.compile(r"^ZV-\d{4}-\d+"), "a certificate number"),
    (re.compile(r"^\+998[\d ]+$"), "a phone number"),
]
EMAIL = re.compile(r"^[\w.+-]+@[\w-]+(\.[\w-]+)+$")


def seed_texts():
    texts = set()

    def walk(value):
        if isinstance(value, str):
            if len(value) > 1:
                texts.add(value)
        elif isinstance(value, dict):
            for key, item in value.items():
                if key not in ("uz", "ru", "en"):
                    walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
    walk(json.loads(SEED.read_text(encoding="utf-8")))
    return sorted(texts, key=len, reverse=True)


def is_content(text, seed):
    """No word of the interface left once the seed's own texts, brands,
    numbers and e-mail addresses are taken out."""
    rest = text
    for known in seed:
        if known in rest:
            rest = rest.replace(known, " ")
    for brand in BRANDS:
        rest = rest.replace(brand, " ")
    rest = " ".join(word for word in rest.split() if not EMAIL.match(word.strip(".,;:()")))
    return not re.search(r"[^\W\d_]{2,}", rest)


def allowed(text, seed):
    if text in ALLOWED or any(pattern.search(text) for pattern, _ in ALLOWED_PATTERNS):
        return True
    return is_content(text, seed)


def settled_texts(app):
    """What is showing once two looks a moment apart agree."""
    last = None
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        now = sorted(set(app.texts()))
        if now == last:
            return set(now)
        last = now
        time.sleep(0.8)
    return set(last or [])


def shoot(language, screen):
    folder = os.environ.get("ZELVARO_SCREENSHOTS")
    if folder:
        Path(folder).mkdir(parents=True, exist_ok=True)
        subprocess.run(["import", "-window", "root", str(Path(folder) / f"{language}-{screen}.png")],
                       check=False)


def press_named(app, name):
    """The first showing control with this name that can be pressed."""
    found = []

    def shown():
        found[:] = [n for n in app.find_all(None, name) if "Press" in n.actions()]
        return found
    app.wait_until(shown, f"a control named {name!r}")
    found[-1].press()


def back(app):
    app.focus_window()
    app.key_combo("Alt", "Left")
    time.sleep(0.5)


def visit(language, origin):
    config = Path(os.environ["XDG_CONFIG_HOME"]) / "Zelvaro" / "Zelvaro.conf"
    config.parent.mkdir(parents=True, exist_ok=True)
    config.write_text(f"[General]\nzv_locale={language}\n", encoding="utf-8")
    seen = {}
    with App(server_origin=origin) as app:
        app.wait_route("/login", 30)
        login, password, button = SIGN_IN[language]
        seen["login"] = settled_texts(app)
        shoot(language, "login")
        app.type_into("text", login, "demo")
        app.type_into("password text", password, "demo-2026")
        app.press("push button", button)
        app.wait_route("/home", 20)
        for tab, screen in zip(TABS[language], TAB_SCREENS):
            app.press("page tab", tab)
            seen[screen] = settled_texts(app)
            shoot(language, screen)
        for screen, tab, steps, expect in JOURNEYS:
            app.press("page tab", TABS[language][tab])
            for step in steps:
                press_named(app, step[language])
            if expect:
                app.wait_text(expect[language], 20)
            seen[screen] = settled_texts(app)
            shoot(language, screen)
            for _ in steps:
                back(app)
        # Signed out, the next language starts at the login screen.
        app.press("page tab", TABS[language][4])
        app.wheel(10)
        press_named(app, SIGN_OUT[language])
        app.wait_until(lambda: len(app.find_all("push button", SIGN_OUT[language])) > 1,
                       "the sign-out question")
        app.find_all("push button", SIGN_OUT[language])[-1].press()
        app.wait_route("/login", 20)
    return seen


def test():
    seed = seed_texts()
    with DemoServer(["--now", NOW]) as server:
        runs = {language: visit(language, server.origin) for language in LANGUAGES}
    problems = []
    for language in LANGUAGES[1:]:
        for screen, texts in runs[language].items():
            if len(texts) < 3:
                problems.append(f"{language} {screen}: almost nothing showing: {sorted(texts)}")
            for text in sorted(texts & runs["uz"].get(screen, set())):
                if not allowed(text, seed):
                    problems.append(f"{language} {screen}: {text!r}")
    for problem in problems:
        log("untranslated:", problem)
    if problems:
        raise HarnessError(f"{len(problems)} text(s) shown in Uzbek in another language")


run(test)
