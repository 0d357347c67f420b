#!/usr/bin/env python3
"""Writes a demo seed whose `demo` account has years of history.

    tools/demo-server/make_big_seed.py OUT.json [--scale 0.5] [--random-seed 21]

The file is the built-in seed/seed.json with one more dataset, "big", which
the `demo` account copies instead of "full" (the other accounts are
unchanged). At scale 1 it holds 10,000 notifications, 3,000 attendance days,
1,000 results, 500 contests (shared by every account) and a 5,000-message
support chat; --scale multiplies every count. The texts are Uzbek, built from
phrase lists so their lengths vary; the same --random-seed gives the same file.
Serve it with `zelvaro-demo-server --data OUT.json`.
"""

import argparse
import copy
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

COUNTS = {"notifications": 10_000, "attendance": 3_000, "results": 1_000,
          "contests": 500, "support": 5_000}

# Display labels the server shows in the reader's language.
FINISHED = {"uz": "Yakunlangan", "ru": "Завершён", "en": "Finished"}
ACCEPTING = {"uz": "Ariza qabul qilinmoqda", "ru": "Приём заявок", "en": "Accepting applications"}
RUNNING = {"uz": "Faol", "ru": "Проводится", "en": "In progress"}
ASSESSED = {"uz": "baholandi", "ru": "оценено", "en": "assessed"}
APPEAL_STATES = [{"uz": "ko'rib chiqilmoqda", "ru": "на рассмотрении", "en": "under review"},
                 {"uz": "rad etildi", "ru": "отклонена", "en": "rejected"},
                 {"uz": "qanoatlantirildi", "ru": "удовлетворена", "en": "upheld"}]

POSITIONS = ["Bosh mutaxassis", "Yetakchi mutaxassis", "Bo'lim boshlig'i",
             "Bo'lim boshlig'i o'rinbosari", "Maslahatchi", "Bosh inspektor",
             "Inspektor", "Sektor mudiri", "Boshqarma boshlig'i", "Mutaxassis",
             "Bosh hisobchi", "Yetakchi iqtisodchi"]
DEPARTMENTS = ["kadrlar siyosati bo'limi", "moliya-iqtisod bo'limi", "yuridik bo'lim",
               "axborot texnologiyalari bo'limi", "statistika bo'limi",
               "ijro nazorati bo'limi", "ta'lim bo'limi", "sog'liqni saqlash bo'limi",
               "qurilish va kommunal xo'jalik bo'limi", "tashqi aloqalar bo'limi",
               "ichki audit xizmati", "murojaatlar bilan ishlash bo'limi",
               "davlat xaridlari bo'limi", "investitsiyalar bo'limi",
               "ekologiya va atrof-muhitni muhofaza qilish bo'limi"]
SKILLS = ["ish yuritish", "davlat tili", "raqamli savodxonlik", "korrupsiyaga qarshi kurashish",
          "odob-axloq qoidalari", "byudjet hisobi", "davlat xaridlari", "mehnat qonunchiligi",
          "axborot xavfsizligi", "murojaatlar bilan ishlash"]
PURPOSES = ["Kadrlar zaxirasini shakllantirish maqsadida o'tkaziladigan ochiq tanlov.",
            "Bo'sh lavozimni egallash uchun test sinovi va suhbat.",
            "Normativ-huquqiy hujjatlar bilan ishlash ko'nikmasi baholanadi.",
            "Tanlov ikki bosqichda o'tadi: test sinovi va og'zaki suhbat.",
            "Oliy ma'lumotli va kamida uch yillik ish tajribasiga ega nomzodlar qatnashadi.",
            "Natijalar tanlov komissiyasi tomonidan besh ish kunida e'lon qilinadi.",
            "Test savollari lavozim yo'riqnomasi va amaldagi qonunchilik asosida tuzilgan.",
            "Rahbar lavozimlari uchun boshqaruv qobiliyati alohida baholanadi."]
INDICATORS = ["Kasbiy bilim", "Qonunchilik bilimi", "Tahliliy fikrlash", "Ijro intizomi",
              "Hujjatlar bilan ishlash", "Muloqot", "Raqamli savodxonlik", "Rahbarlik",
              "Davlat tili", "Muammoni hal qilish"]
ORAL_QUESTIONS = ["O'zingizni tanishtiring va nima uchun aynan shu lavozimga munosib ekaningizni asoslab bering.",
                  "Jamoadagi nizoli vaziyatni qanday hal qilgansiz? Misol keltiring.",
                  "Muddati o'tib ketayotgan topshiriqni qanday tashkil qilasiz?",
                  "Fuqaro murojaatiga asossiz rad javobi berilgan bo'lsa, nima qilasiz?",
                  "So'nggi yilda o'zlashtirgan eng muhim kasbiy ko'nikmangiz qaysi?"]
FEEDBACK = ["Javob aniq tuzilgan: vaziyat, harakat va natija ketma-ket bayon qilingan.",
            "Natijani raqamlar bilan asoslash tavsiya etiladi.",
            "Misol keltirilgan, lekin xulosa qisqa qolgan.",
            "Qonunchilikka havolalar o'rinli, nutq ravon.",
            "Javob umumiy: aniq tajribadan misol keltirish kerak edi.",
            "Fikrlar izchil, rahbarlik sifatlari yaqqol ko'rinadi."]
OBJECTIONS = ["Savollardan birida ikki to'g'ri javob bor edi. Natijani qayta ko'rib chiqishingizni so'rayman.",
              "Test vaqtida internet aloqasi uzildi, oxirgi uchta savolga javob bera olmadim.",
              "Og'zaki savol bo'yicha bahoga qo'shilmayman: javobim to'liq edi, iltimos, qayta baholang.",
              "14-savoldagi javob variantlari bir-biriga zid."]
STAFF = ["Nilufar Qodirova", "Sardor Aliyev", "Gulnora Rahimova", "Javohir Xolmatov",
         "Dilnoza Ismoilova", "Otabek Nazarov"]
QUESTIONS = ["Sertifikatni PDF ko'rinishida yuklab ololmayapman, nima qilsam bo'ladi?",
             "Tanlovga ariza topshirdim, lekin holati uch kundan beri o'zgarmayapti.",
             "Davomatda bugungi kelishim belgilanmagan, holbuki 08:50 da kelganman.",
             "Profilimdagi diplom ma'lumotlarini o'zgartira olmayapman, maydon yopiq.",
             "Parolni tiklash kodi pochtamga kelmadi.",
             "Test paytida kamera xatosi chiqdi, natijam hisoblanadimi?",
             "Natijalar sahifasida eski testlarim ko'rinmayapti.",
             "Shaxsiy varaqamdagi lavozim noto'g'ri ko'rsatilgan, qanday tuzatiladi?"]
DETAILS = ["Ilovani qayta ishga tushirib ko'rdim, natija o'zgarmadi.",
           "Xato xabari chiqmaydi, shunchaki hech narsa bo'lmaydi.",
           "Kompyuter ilovasidan foydalanyapman.",
           "Kecha hammasi ishlayotgan edi.",
           "Iltimos, tezroq yordam bering, muddat ertaga tugaydi.",
           "Skrinshotni elektron pochta orqali yubordim."]
ANSWERS = ["Murojaatingiz uchun rahmat, tekshirib ko'ramiz.",
           "Ma'lumotlar yangilandi, ilovani qayta oching.",
           "Bu holat tizimdagi vaqtinchalik nosozlik bilan bog'liq edi, hozir tuzatildi.",
           "Arizangiz komissiya tomonidan ko'rib chiqilmoqda, natija haqida bildirishnoma keladi.",
           "Profil maydonlarini o'zgartirish uchun kadrlar bo'limiga o'zgarish taklifini yuboring.",
           "Kod amal qilish muddati bir soat, iltimos, yangi kod so'rang.",
           "Kamera ogohlantirishlari natijaga ta'sir qilmaydi, ular faqat komissiyaga ko'rsatiladi."]
THANKS = ["Rahmat, tushundim.", "Rahmat, muammo hal bo'ldi.", "Katta rahmat!",
          "Tushunarli, kutaman.", "Endi hammasi ishlayapti, rahmat."]
SYSTEM_NOTES = [("Ilova yangilandi", "Yangi imkoniyat: natijalar bo'yicha AI tahlili va rivojlanish rejasi."),
                ("Profilni to'ldiring", "Profilingizni to'ldirishni unutmang: tasdiqlangan profil tanlovlarda"
                                        " qatnashish uchun zarur. Ma'lumotlar kadrlar bo'limi tomonidan tekshiriladi."),
                ("Texnik ishlar", "Texnik ishlar sababli xizmat kechasi 02:00 dan 04:00 gacha ishlamaydi.")]


def pick(rng, items, low, high):
    """Joins between low and high distinct items, for texts of varied length."""
    return " ".join(rng.sample(items, rng.randint(low, min(high, len(items)))))


def clock(minutes):
    return f"{minutes // 60:02d}:{minutes % 60:02d}"


def scaled(count, scale):
    return max(1, round(count * scale))


def contests(rng, base, total):
    """The built-in contests and generated ones up to total: about 37 % finished,
    so the upcoming list stays long, as in an organisation with years of them."""
    made = copy.deepcopy(base)
    for cid in range(len(base) + 1, total + 1):
        roll = rng.random()
        dept = rng.choice(DEPARTMENTS)
        title = f"{rng.choice(POSITIONS)} ({dept})" if rng.random() < 0.8 else \
            f"Ichki malaka testi: {rng.choice(SKILLS)}"
        if roll < 0.37:
            ago = rng.randint(20, 3000)
            state = ("finished", FINISHED, ago + 7, ago, False, False)
        elif roll < 0.77:
            ago = -rng.randint(1, 60)
            state = ("registration", ACCEPTING, ago, ago - 7, True, False)
        else:
            ago = rng.randint(0, 5)
            state = ("active", RUNNING, ago, ago - rng.randint(2, 20), False, True)
        status, label, start, end, accepts, running = state
        contest = {"id": cid, "title": title, "status": status, "status_label": label,
                   "start": {"days_ago": start, "time": "10:00"},
                   "end": {"days_ago": end, "time": "18:00"},
                   "question_count": rng.choice([10, 15, 20, 25, 30]),
                   "seconds_per_question": rng.choice([45, 60, 90]),
                   "accepts_applications": accepts, "is_running": running, "auto_approve": False}
        if rng.random() < 0.9:
            contest["description"] = pick(rng, PURPOSES, 1, 3)
        made.append(contest)
    return made


def attendance(rng, count):
    days = []
    for _ in range(count):
        roll = rng.random()
        if roll < 0.74:
            days.append({"status": "present", "in": clock(rng.randint(520, 540)),
                         "out": clock(rng.randint(1075, 1110))})
        elif roll < 0.84:
            days.append({"status": "late", "in": clock(rng.randint(541, 600)),
                         "out": clock(rng.randint(1080, 1140))})
        elif roll < 0.88:
            morning = rng.random() < 0.5
            days.append({"status": "half_day",
                         "in": clock(540 if morning else rng.randint(830, 840)),
                         "out": clock(rng.randint(780, 795) if morning else rng.randint(1080, 1090))})
        elif roll < 0.95:
            days.append({"status": "excused"})
        else:
            days.append({"status": "absent"})
    return days


def grade(percentage):
    for floor, letter in ((95, "A+"), (85, "A"), (70, "B"), (60, "C"), (50, "D")):
        if percentage >= floor:
            return letter
    return None


def results(rng, count, taken, first_id):
    """count results over the contests in taken, newest first, one every few
    days back over the attendance years."""
    made = []
    ago = 1
    for n in range(count):
        ago += rng.randint(1, 5)
        questions = rng.choice([10, 15, 20, 25, 30])
        correct = rng.randint(questions // 3, questions)
        percentage = round(100 * correct / questions, 1)
        indicators = []
        for name in rng.sample(INDICATORS, rng.randint(1, 4)):
            top = rng.choice([4, 5, 8, 10])
            indicators.append({"indicator": name, "score": rng.randint(0, top), "max_score": top})
        oral = []
        for question in rng.sample(ORAL_QUESTIONS, rng.choice([0, 0, 1, 2])):
            oral.append({"question_text": question, "indicator": "Muloqot",
                         "score": rng.randint(3, 10), "max_score": 10, "status": ASSESSED,
                         "content_feedback": pick(rng, FEEDBACK, 1, 3)})
        result = {"id": first_id + n, "contest_id": rng.choice(taken),
                  "finished": {"days_ago": ago, "time": clock(rng.randint(540, 1050))},
                  "percentage": percentage, "total_score": float(correct), "grade": grade(percentage),
                  "answers_count": questions, "correct_answers_count": correct,
                  "interview_score": float(rng.randint(50, 95)) if oral else None,
                  "camera_violations": rng.choice([0, 0, 0, 0, 1, 2]),
                  "indicators": indicators, "oral_answers": oral,
                  "benchmark": {"participants": rng.randint(8, 120), "percentile": rng.randint(5, 99),
                                "average": round(rng.uniform(50, 80), 1)} if rng.random() < 0.8 else None,
                  "objection": None}
        if rng.random() < 0.05:
            result["objection"] = {"status": rng.choice(APPEAL_STATES),
                                   "days_ago": max(0, ago - 1), "message": pick(rng, OBJECTIONS, 1, 2)}
        made.append(result)
    return made


def certificates(rng, made_results, titles, first_id):
    """A certificate for every graded result from 70 %, as the server gives them."""
    made = []
    for result in made_results:
        if result["percentage"] < 70:
            continue
        cid = first_id + len(made)
        made.append({"id": cid, "number": f"ZV-{2026 - result['finished']['days_ago'] // 365}-{cid:06d}",
                     "issued_days_ago": result["finished"]["days_ago"], "result_id": result["id"],
                     "contest_title": titles[result["contest_id"]], "grade": result["grade"],
                     "percentage": result["percentage"], "total_score": result["total_score"],
                     "verifiable": True})
    return made


def notifications(rng, count, titles, span_minutes):
    made = []
    for n in range(count):
        minutes = 30 + n * span_minutes // count + rng.randint(0, 60)
        title = rng.choice(titles)
        kind = rng.choice(["contest", "contest", "result", "certificate", "attendance",
                           "support", "system"])
        if kind == "contest":
            head, body = rng.choice([
                ("Yangi tanlov e'lon qilindi", f"\"{title}\" tanloviga arizalar qabul qilinmoqda."),
                ("Arizangiz tasdiqlandi", f"\"{title}\" tanlovi uchun arizangiz tasdiqlandi. Test ochiq."),
                ("Ariza rad etildi", f"\"{title}\" tanlovi uchun arizangiz malaka talablariga mos kelmadi."
                                     " Batafsil ma'lumot uchun kadrlar bo'limiga murojaat qiling.")])
        elif kind == "result":
            head, body = "Test natijasi e'lon qilindi", \
                f"\"{title}\" testidan natijangiz: {rng.randint(40, 99)}.{rng.randint(0, 9)}%."
        elif kind == "certificate":
            head, body = "Sertifikat berildi", \
                f"ZV-2026-{rng.randint(1, 999999):06d} raqamli sertifikat profilingizga qo'shildi."
        elif kind == "attendance":
            late = rng.randint(541, 600)
            head, body = "Kechikish qayd etildi", \
                f"Ishga {clock(late)} da keldingiz. Ish kuni 09:00 da boshlanadi."
        elif kind == "support":
            head, body = "Qo'llab-quvvatlashdan javob", "Murojaatingizga javob berildi. Suhbatni ochib ko'ring."
        else:
            head, body = rng.choice(SYSTEM_NOTES)
        made.append({"type": kind, "title": head, "minutes_ago": minutes,
                     "read": n >= 40 and rng.random() > 0.02, "body": body})
    return made


def support(rng, count, span_minutes):
    """count messages, oldest first, in tickets: opened, asked, answered, closed."""
    made = []
    ticket = 1000
    while len(made) < count:
        ticket += 1
        thread = [("system", "Tizim", f"Murojaat #{ticket} ochildi. Operator tez orada javob beradi.")]
        thread.append(("user", None, rng.choice(QUESTIONS) + ("" if rng.random() < 0.4 else
                                                              " " + pick(rng, DETAILS, 1, 3))))
        staff = rng.choice(STAFF)
        for _ in range(rng.randint(1, 3)):
            thread.append(("staff", staff, pick(rng, ANSWERS, 1, 3)))
            if rng.random() < 0.5:
                thread.append(("user", None, rng.choice(DETAILS + THANKS)))
        thread.append(("user", None, rng.choice(THANKS)))
        thread.append(("system", "Tizim", "Operator suhbatni yakunladi. Yangi savol bo'lsa, shu yerga yozing."))
        made.extend(thread)
    made = made[:count]
    messages = []
    for n, (sender, name, body) in enumerate(made):
        message = {"sender_type": sender, "minutes_ago": 30 + (count - n) * span_minutes // count,
                   "body": body}
        if name:
            message["sender_name"] = name
        messages.append(message)
    return messages


def big_seed(base, scale, random_seed):
    rng = random.Random(random_seed)
    seed = copy.deepcopy(base)
    days = scaled(COUNTS["attendance"], scale)
    span = days * 7 // 5 * 1440  # the working days' span, in minutes

    seed["contests"] = contests(rng, base["contests"], max(len(base["contests"]),
                                                           scaled(COUNTS["contests"], scale)))
    titles = {c["id"]: c["title"] for c in seed["contests"]}
    taken = [c["id"] for c in seed["contests"] if c["status"] != "registration"]

    big = copy.deepcopy(base["datasets"]["full"])
    big["attendance"]["history"] = attendance(rng, days)
    big["results"] = results(rng, scaled(COUNTS["results"], scale), taken, first_id=20001)
    big["certificates"] = certificates(rng, big["results"], titles, first_id=50001)
    big["notifications"] = notifications(rng, scaled(COUNTS["notifications"], scale),
                                         list(titles.values()), span)
    big["support"]["messages"] = support(rng, scaled(COUNTS["support"], scale), span)
    big["applications"] += [{"contest_id": cid, "status": rng.choice(["pending", "approved", "rejected"])}
                            for cid in titles if cid > len(base["contests"]) and rng.random() < 0.3]
    seed["datasets"]["big"] = big
    for account in seed["accounts"]:
        if account["login"] == "demo":
            account["dataset"] = "big"
    return seed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out", help="the seed file to write")
    parser.add_argument("--scale", type=float, default=1.0, help="multiplies every count (default 1)")
    parser.add_argument("--random-seed", type=int, default=21)
    args = parser.parse_args()
    if args.scale <= 0:
        parser.error("--scale must be above 0")
    with open(os.path.join(HERE, "seed", "seed.json"), encoding="utf-8") as f:
        base = json.load(f)
    seed = big_seed(base, args.scale, args.random_seed)
    with open(args.out, "w", encoding="utf-8") as f:
        json.dump(seed, f, ensure_ascii=False)
    data = seed["datasets"]["big"]
    print(f"{args.out}: {len(data['notifications'])} notifications, "
          f"{len(data['attendance']['history'])} attendance days, {len(data['results'])} results, "
          f"{len(data['certificates'])} certificates, {len(seed['contests'])} contests, "
          f"{len(data['support']['messages'])} support messages", file=sys.stderr)


if __name__ == "__main__":
    main()
