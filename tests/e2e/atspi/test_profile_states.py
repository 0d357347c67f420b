"""The profile states of the demo server's accounts, through the accessibility
interface: yuz has a rejected profile and no face registered, and its record
holds a rejected change with its reason; faol has a profile in review, a
registered face, and a pending record change that can be withdrawn. The
account is named on the command line (each runs in its own keyring)."""

import sys

from zelvaro_atspi import App, HarnessError, run

ACCOUNTS = {account["login"]: account for account in [
    {
        "login": "yuz",
        "name": "Malika Yusupova",
        "status": "Profil: Rad etilgan",
        "face": "Yo'q",
        "banner": "Taklif rad etildi",
        "banner_texts": ["O'zgartirilgan: Millati: qozoq",
                         "Sabab: Tasdiqlovchi hujjat (pasport nusxasi) ilova qilinmagan."],
        "withdraw": False,
    },
    {
        "login": "faol",
        "name": "Bekzod Ergashev",
        "status": "Profil: Tekshiruvda",
        "face": "Ro'yxatdan o'tgan",
        "banner": "Taklif ko'rib chiqilmoqda",
        "banner_texts": ["O'zgartirilgan: Telefon: +998 99 321 65 87, "
                         "Chet tillarini biladi: rus, ingliz, nemis"],
        "withdraw": True,
    },
]}


def check(account):
    with App() as app:
        app.sign_in(account["login"])

        app.press("page tab", "Profil")
        app.wait_text(account["status"])
        app.wait_text(account["name"])
        texts = app.texts()
        if account["face"] not in texts:
            raise HarnessError(f"Face ID is not {account['face']!r}:\n" + app.describe())
        # Every status but approved offers to fill the profile in.
        app.find("push button", "To'ldirish")
        if app.find_all("push button", "Ko'rish"):
            raise HarnessError("a profile under review or rejected offers Ko'rish")

        app.press("push button", "Ma'lumotnoma (obyektivka)")
        app.wait_route("/record")
        app.wait_text(account["banner"])
        for text in account["banner_texts"]:
            app.wait_text(text)
        withdraw = bool(app.find_all("push button", "Bekor qilish"))
        if withdraw != account["withdraw"]:
            raise HarnessError(f"the withdrawal is {'offered' if withdraw else 'missing'}")
        # A change on the table: no second proposal.
        if app.find_all("push button", "O'zgartirish taklif qilish"):
            raise HarnessError("a proposal is offered beside the change")


def test():
    check(ACCOUNTS[sys.argv[1]])


run(test)
