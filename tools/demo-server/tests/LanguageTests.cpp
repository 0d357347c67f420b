// Display texts follow the request's Accept-Language: uz, ru, en, anything else Uzbek.
#include "Check.h"
#include "TestSupport.h"

#include "Clock.h"
#include "Language.h"

using namespace zv;
using namespace zvtest;

// Tests the header parser directly, without a server. Among the supported languages the highest q
// wins, a tie goes to the one listed first, q=0 rules a language out, and Uzbek is the answer when
// nothing is left.
TEST_CASE("languages", acceptLanguagePicksTheBestSupportedOne)
{
    struct Row {
        const char *header;
        Language expected;
    };
    // In `fr;q=1, ru;q=0.2, en;q=0.7` French is dropped as unsupported, then 0.7 beats 0.2 and
    // English wins. In the last row both have 0.3, so English wins by coming first, despite the
    // stray spaces. Letter case and region suffixes make no difference.
    const Row rows[] = {
        {"", Language::Uz},
        {"ru", Language::Ru},
        {"RU-ru", Language::Ru},
        {"en-GB,en;q=0.9", Language::En},
        {"uz-Latn-UZ", Language::Uz},
        {"ru-RU,ru;q=0.9,en;q=0.8", Language::Ru},
        {"de-DE, fr;q=0.9, en;q=0.5", Language::En},
        {"fr;q=1, ru;q=0.2, en;q=0.7", Language::En},
        {"de", Language::Uz},
        {"en;q=0", Language::Uz},
        {"kk, *", Language::Uz},
        {" en ; q=0.3 ,ru;q=0.3", Language::En},
    };
    for (const auto &row : rows)
        CHECK_EQ(static_cast<int>(languageFromHeader(row.header)), static_cast<int>(row.expected));
}

// The text functions take no language argument; they use the one set by the enclosing
// `LanguageScope`.
TEST_CASE("languages", datesAndDayNamesInEachLanguage)
{
    struct Row {
        Language language;
        const char *date;
        const char *dateTime;
        const char *day;
        const char *shortDay;
    };
    // The day of the month has no leading zero but the hour keeps its own. The Uzbek form has no
    // comma before the time, unlike the Russian and English ones.
    const Row rows[] = {
        {Language::Uz, "8-mart, 2026", "8-mart, 2026 09:05", "Yakshanba", "Ya"},
        {Language::Ru, "8 марта 2026", "8 марта 2026, 09:05", "Воскресенье", "Вс"},
        {Language::En, "8 March 2026", "8 March 2026, 09:05", "Sunday", "Sun"},
    };
    // The string names no offset, and its 09:05 must come back unshifted in all three languages.
    const auto at = *parseIsoTime("2026-03-08T09:05");
    for (const auto &row : rows) {
        // Lives for one pass of the loop, and its end puts the previous language back. The check
        // after the loop relies on this: the last row sets English, yet Uzbek must be current
        // again.
        LanguageScope scope(row.language);
        CHECK_EQ(dateText(at), std::string(row.date));
        CHECK_EQ(dateTimeText(at), std::string(row.dateTime));
        CHECK_EQ(dayNameText(at), std::string(row.day));
        CHECK_EQ(shortDayText(at), std::string(row.shortDay));
    }
    CHECK(currentLanguage() == Language::Uz);
}

// Sends each header through the real endpoints and compares one text of each kind. The expected
// texts describe the seeded data of `demo` and `yuz`, so a change to that data touches all four
// rows.
TEST_CASE("languages", everyScreenTextFollowsTheRequest)
{
    struct Row {
        const char *header;
        // The language the server reports, which can differ from the one asked for: `de` is
        // answered as `uz`.
        const char *contentLanguage;
        const char *dayStatus;
        const char *date;
        const char *dayName;
        const char *contestStatus;
        const char *grade;
        const char *objection;
        const char *oral;
        // Looked up as a key of the record, not as a value, because the labels themselves are
        // translated there. `birth_date` keeps its name in every language.
        const char *recordLabel;
        const char *birthDate;
        const char *pendingChange;
        const char *wrongLogin;
    };
    // The `de` row repeats the `uz` texts on purpose to pin the fallback, so the two must be
    // edited together.
    const Row rows[] = {
        {"uz", "uz", "Keldi", "15-dekabr, 2026", "Seshanba", "Ariza qabul qilinmoqda", "A'lo",
         "ko'rib chiqilmoqda", "baholandi", "Partiyaviyligi", "21-noyabr, 1994", "Millati: qozoq",
         "Login yoki parol noto'g'ri."},
        {"ru-RU,ru;q=0.9", "ru", "Явка", "15 декабря 2026", "Вторник", "Приём заявок", "Отлично",
         "на рассмотрении", "оценено", "Партийность", "21 ноября 1994", "Национальность: казах",
         "Неверный логин или пароль."},
        {"en-US", "en", "Present", "15 December 2026", "Tuesday", "Accepting applications", "Excellent",
         "under review", "assessed", "Party membership", "21 November 1994", "Nationality: Kazakh",
         "Wrong username or password."},
        {"de", "uz", "Keldi", "15-dekabr, 2026", "Seshanba", "Ariza qabul qilinmoqda", "A'lo",
         "ko'rib chiqilmoqda", "baholandi", "Partiyaviyligi", "21-noyabr, 1994", "Millati: qozoq",
         "Login yoki parol noto'g'ri."},
    };
    TestServer server;
    for (const auto &row : rows) {
        Api api(server);
        api.language = row.header;
        // Done before signing in: no account is known yet, so the header alone can decide the
        // language of the error.
        CHECK_EQ(api.login("demo", "wrong-password").firstError("login"), std::string(row.wrongLogin));
        api.signIn("demo");

        const Reply attendance = api.get("/attendance");
        CHECK_EQ(attendance.contentLanguage, std::string(row.contentLanguage));
        CHECK_EQ(attendance.str("history.0.status_label"), std::string(row.dayStatus));
        CHECK_EQ(attendance.str("history.0.date"), std::string(row.date));
        CHECK_EQ(attendance.str("history.0.day_name"), std::string(row.dayName));
        CHECK_EQ(api.get("/contests").str("contests.0.status_label"), std::string(row.contestStatus));
        const Reply graded = api.get("/results/101");
        CHECK_EQ(graded.str("session.grade_label"), std::string(row.grade));
        CHECK_EQ(graded.str("oralAnswers.0.status"), std::string(row.oral));
        CHECK_EQ(api.get("/results/102").str("objection.status"), std::string(row.objection));

        // A second account, because the pending change being checked belongs to `yuz`.
        Api yuz(server);
        yuz.language = row.header;
        yuz.signIn("yuz");
        const Reply record = yuz.get("/record");
        CHECK(record.has("record." + std::string(row.recordLabel)));
        CHECK_EQ(record.str("record.birth_date"), std::string(row.birthDate));
        CHECK_EQ(record.str("pending_change.changes"), std::string(row.pendingChange));
    }
}

// The server's clock stands at 09:20, after the 09:00 start of the working day, so the check-in
// counts as late and leaves a notification. The time in the expected texts comes from that clock.
TEST_CASE("languages", textsComposedOnceAreShownInTheReadersLanguage)
{
    // A late check-in writes a notification; an appeal gets its state. Both
    // are read later in another language.
    TestServer server("2026-12-16T09:20:00+05:00");
    Api uz(server);
    uz.signIn("demo");
    CHECK_EQ(uz.post("/attendance/check-in").status, 200);
    bj::object appeal;
    appeal["message"] = "Savol 3 ning javobi noto'g'ri baholangan.";
    CHECK_EQ(uz.post("/results/101/objection", appeal).status, 201);
    // The second check-in on the same day is answered with the time of the first.
    CHECK_EQ(uz.post("/attendance/check-in").str("message"),
             std::string("Bugun ishga kelganingiz allaqachon belgilangan (09:20)."));

    // Reuses the token instead of signing in again, so the account and session stay the same and
    // only the request's language differs. The texts must therefore be chosen when they are read,
    // not when the event is stored.
    Api en(server);
    en.language = "en";
    en.token = uz.token;
    CHECK_EQ(en.get("/notifications").str("data.0.title"), std::string("Late arrival recorded"));
    // The sentence is translated while the recorded 09:20 is carried into it.
    CHECK_EQ(en.get("/notifications").str("data.0.body"),
             std::string("You arrived at 09:20. The working day starts at 09:00."));
    CHECK_EQ(en.get("/results/101").str("objection.status"), std::string("under review"));
    CHECK_EQ(en.post("/attendance/check-in").str("message"), std::string("You have already checked in today (09:20)."));
    CHECK_EQ(en.get("/nowhere").str("message"), std::string("Not found."));

    Api ru(server);
    ru.language = "ru";
    ru.token = uz.token;
    CHECK_EQ(ru.get("/notifications").str("data.0.title"), std::string("Зафиксировано опоздание"));
    // With an unknown token there is no account to take a language from, and the refusal must
    // still be in Russian.
    ru.token = "not-a-token";
    CHECK_EQ(ru.get("/attendance").str("message"), std::string("Сеанс недействителен или истёк. Войдите снова."));
}

// The header and the question share a language in each row. A reply passes if it contains the
// expected fragment, whatever surrounds it.
TEST_CASE("languages", theAssistantAnswersInTheQuestionsLanguage)
{
    // The client's suggested questions in each language.
    struct Row {
        const char *language;
        const char *question;
        const char *expect;
    };
    // The first three questions must reach an answer on their topic. The last matches none, and
    // the reply must quote it back.
    const Row rows[] = {
        {"ru", "Как подать заявку на конкурс?", "«Подать заявку»"},
        {"ru", "Как подготовиться к тесту?", "тренировочные тесты"},
        {"en", "How can I improve my result?", "AI analysis and development plan"},
        {"en", "Where is the canteen?", "You asked: \"Where is the canteen?\""},
    };
    TestServer server;
    for (const auto &row : rows) {
        Api api(server);
        api.language = row.language;
        api.signIn("demo");
        bj::object body;
        body["message"] = row.question;
        const Reply r = api.post("/ai/chat", body);
        CHECK(r.str("reply").find(row.expect) != std::string::npos);
    }
}
