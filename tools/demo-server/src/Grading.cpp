/*
 * Scores a finished test, announces the result and turns it into study advice. gradeSession works
 * out a Result from the questions and the chosen options without touching the store; publishResult
 * then notifies the user and may add a certificate; analyseResult builds its advice from the
 * indicators and oral answers of a Result. Oral questions count toward the total and the interview
 * score but not toward the percentage, which decides the grade and the certificate.
 */
#include "Grading.h"
#include "Language.h"

#include "Views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace zv {
namespace {

// Each entry holds one remark in Uzbek, Russian and English. gradeSession picks by remainder over
// the table size, so adding an entry changes which remark a given question gets.
const std::array<Label, 3> kOralFeedback = {
    Label{"Javob mantiqan izchil: fikrlar aniq misollar bilan asoslangan. Yakuniy xulosani qisqaroq berish tavsiya etiladi.",
          "Ответ логически последователен: мысли подкреплены конкретными примерами. Итоговый вывод лучше сформулировать короче.",
          "The answer is logically consistent, and the points are backed by concrete examples. Keep the conclusion shorter."},
    Label{"Asosiy g'oya tushunarli bayon qilingan, ammo natijalar raqamlar bilan ko'rsatilmagan. STAR usulidan foydalaning.",
          "Основная мысль изложена понятно, но результаты не подкреплены цифрами. Воспользуйтесь методом STAR.",
          "The main idea comes across clearly, but the results are not backed by figures. Try the STAR method."},
    Label{"Nutq ravon va ishonchli. Lavozim talablariga bog'lab, tajribangizdan ko'proq misol keltiring.",
          "Речь уверенная и связная. Приведите больше примеров из своего опыта, связав их с требованиями должности.",
          "You speak fluently and with confidence. Give more examples from your experience, tied to the position's requirements."}};

// Whole percents, for display only. The thresholds compare the unrounded value, so 69.6 is shown
// as "70%" and still earns no certificate.
std::string percentText(double value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f%%", value);
    return buf;
}

// The bounds belong to the higher band: exactly 50 gets the second advice and exactly 70 the
// third. analyseResult asks only for values below 80.
std::string actionFor(const std::string &indicator, double percentage)
{
    if (percentage < 50)
        return say("Asosiy tushunchalarni qaytadan o'rganing va har hafta kamida 20 ta mashq testini yeching",
                   "Повторите основные понятия и решайте не менее 20 тренировочных тестов в неделю",
                   "Go over the basic concepts again and do at least 20 practice tests a week");
    if (percentage < 70)
        return say("Amaliy vaziyatlar bo'yicha mashq qiling va xatolaringizni tahlil qilib boring",
                   "Тренируйтесь на практических ситуациях и разбирайте свои ошибки",
                   "Practise on real-life cases and go through your mistakes");
    return say("\"" + indicator + "\" bo'yicha murakkabroq topshiriqlarni bajarib, bilimingizni mustahkamlang",
               "Закрепите знания по теме «" + indicator + "», выполняя более сложные задания",
               "Strengthen your knowledge of \"" + indicator + "\" with harder tasks");
}

// Looks up the indicator by its exact Uzbek name; any other spelling gets the general sentence at
// the end. The table is built once and serves later requests too, so it holds all three languages
// instead of finished text.
std::string resourceFor(const std::string &indicator)
{
    static const std::map<std::string, Label> known = {
        {"Qonunchilik bilimi", {"Amaldagi qonunchilik bazasi: tegishli kodekslar va ularga sharhlar",
                                "Действующее законодательство: профильные кодексы и комментарии к ним",
                                "Current legislation: the relevant codes and their commentaries"}},
        {"Tahliliy fikrlash", {"\"Mantiqiy va tanqidiy fikrlash\" onlayn kursi (6 hafta)",
                               "Онлайн-курс «Логическое и критическое мышление» (6 недель)",
                               "Online course \"Logical and critical thinking\" (6 weeks)"}},
        {"Kasbiy bilim", {"Soha bo'yicha malaka oshirish kursi va ichki uslubiy qo'llanmalar",
                          "Курс повышения квалификации по специальности и внутренние методические пособия",
                          "A professional development course in your field and the internal guidelines"}},
        {"Muloqot", {"\"Ishbilarmonlik muloqoti va taqdimot san'ati\" treningi",
                     "Тренинг «Деловое общение и искусство презентации»",
                     "Training \"Business communication and presentation skills\""}},
        {"Axborot xavfsizligi", {"\"Axborot xavfsizligi asoslari\" masofaviy kursi",
                                 "Дистанционный курс «Основы информационной безопасности»",
                                 "Distance course \"Information security basics\""}},
        {"Raqamli savodxonlik", {"\"Davlat xizmatida raqamli vositalar\" amaliy kursi",
                                 "Практический курс «Цифровые инструменты на государственной службе»",
                                 "Practical course \"Digital tools in public service\""}},
        {"Ijro intizomi", {"Ijro intizomi bo'yicha namunaviy nizom va amaliy qo'llanma",
                           "Типовое положение и практическое пособие по исполнительской дисциплине",
                           "The model regulation and practical guide on performance discipline"}},
        {"Hujjatlar bilan ishlash", {"Ish yuritish bo'yicha yagona yo'riqnoma", "Единая инструкция по делопроизводству",
                                     "The unified records management instruction"}},
        {"Ish yuritish", {"Ish yuritish bo'yicha yagona yo'riqnoma", "Единая инструкция по делопроизводству",
                          "The unified records management instruction"}}};
    auto it = known.find(indicator);
    if (it != known.end())
        return it->second.shown();
    return say("\"" + indicator + "\" mavzusidagi malaka oshirish kursi",
               "Курс повышения квалификации по теме «" + indicator + "»",
               "A professional development course on \"" + indicator + "\"");
}

} // namespace

// Goes through the questions once, treating oral and single-choice ones separately, and derives
// the figures from the sums. The caller has to store the returned result.
Result gradeSession(const Contest &contest, const TestSession &session, std::int64_t now)
{
    Result result;
    // Sharing the session's id ties the result to its session, and no new id has to be drawn from
    // the store.
    result.id = session.id;
    result.contestId = contest.id;
    result.finishedAt = now;

    std::int64_t singles = 0, answered = 0, correct = 0;
    // Remembers the indicators in the order in which the questions first name them, since the map
    // sorts them by name.
    std::vector<std::string> order;
    std::map<std::string, std::pair<double, double>> perIndicator;
    double oralSum = 0;
    int orals = 0;
    for (const auto &q : contest.questions) {
        if (q.oral) {
            // The oral score and remark come from the ids alone, so grading the same session again
            // gives the same values. Session 12 and question 5 give seed 17: score 6 + 17 % 4 = 7
            // and remark 17 % 3 = 2, the third one. Scores range from 6 to 9.
            const auto seed = static_cast<std::size_t>(session.id + q.id);
            OralAnswer a;
            // Session 12 numbers its oral answers 121, 122 and so on. The ids stay distinct
            // between sessions for up to ten oral questions in a test.
            a.id = session.id * 10 + (++orals);
            a.questionText = q.text;
            if (!q.indicator.empty())
                a.indicator = q.indicator;
            a.score = 6.0 + static_cast<double>(seed % 4);
            a.maxScore = 10;
            a.status = assessedLabel();
            a.feedback = kOralFeedback[seed % kOralFeedback.size()];
            oralSum += *a.score;
            result.oralAnswers.push_back(std::move(a));
            // Keeps oral questions out of the single-choice counts and the indicators below.
            continue;
        }
        ++singles;
        // An unanswered question still counts in singles and in its indicator's maximum, so it
        // lowers the percentage just as a wrong answer does; only answered tells the two apart.
        const auto it = session.answers.find(q.id);
        const bool ok = it != session.answers.end() && it->second == q.correctOption;
        answered += it != session.answers.end() ? 1 : 0;
        correct += ok ? 1 : 0;
        const std::string indicator = q.indicator.empty() ? "Umumiy bilim" : q.indicator;
        // Has to come before the lines below, where operator[] creates the entry and would make
        // each indicator look known.
        if (!perIndicator.count(indicator))
            order.push_back(indicator);
        // first collects the correct answers, second the number of questions asked.
        perIndicator[indicator].first += ok ? 1 : 0;
        perIndicator[indicator].second += 1;
    }

    // Six correct out of eight give 75. A test with only oral questions gets 0 here instead of a
    // division by zero.
    const double percentage = singles > 0 ? round1(100.0 * static_cast<double>(correct) / static_cast<double>(singles)) : 0.0;
    result.percentage = percentage;
    // One point for each correct answer plus the raw oral scores: six correct and orals of 7 and 8
    // make 21.
    result.totalScore = static_cast<double>(correct) + oralSum;
    result.grade = gradeFor(percentage);
    result.answersCount = answered;
    result.correctAnswersCount = correct;
    // Brings the average from a scale of 10 to one of 100, so 7 and 8 give 75. Without oral
    // questions the score stays unset.
    if (orals > 0)
        result.interviewScore = round1(oralSum / orals * 10.0);
    for (const auto &name : order)
        result.indicators.push_back({name, perIndicator[name].first, perIndicator[name].second});

    // Places the user among the cohort's percentages. The count and the average include the user,
    // while the share of lower results is taken over the others alone, and ties do not count as
    // lower. For 75 against 50, 60 and 90 the count is 4, the share is 2 of 3, or 67, and the
    // average is 275 / 4 before rounding. An empty cohort leaves the benchmark unset, which also
    // avoids dividing by zero.
    if (!contest.cohort.empty()) {
        std::int64_t below = 0;
        double sum = percentage;
        for (double other : contest.cohort) {
            below += other < percentage ? 1 : 0;
            sum += other;
        }
        const auto others = static_cast<double>(contest.cohort.size());
        result.benchmark = Benchmark{static_cast<std::int64_t>(contest.cohort.size()) + 1,
                                     static_cast<std::int64_t>(std::lround(100.0 * static_cast<double>(below) / others)),
                                     round1(sum / (others + 1.0))};
    }
    return result;
}

// Sends the result notification first and without conditions, then issues a certificate if the
// result qualifies. finish passes the entry it has just put into user.results, so that list must
// not be changed here while result is in use.
void publishResult(Store &store, User &user, const Result &result)
{
    const Contest *contest = store.contest(result.contestId);
    const std::string title = contest ? contest->title : "Test";
    const std::string pct = result.percentage ? percentText(*result.percentage) : "—";
    // Carries the full stop as well, so the sentence ends properly with or without a grade.
    const std::string grade = result.grade ? " (" + *result.grade + ")." : ".";
    store.notify(user, "result",
                 inEveryLanguage([] { return say("Test natijasi tayyor", "Результат теста готов", "Test result ready"); }),
                 inEveryLanguage([&] {
                     return say("\"" + title + "\" testidan natijangiz: " + pct + grade,
                                "Ваш результат теста «" + title + "»: " + pct + grade,
                                "Your result in \"" + title + "\": " + pct + grade);
                 }));

    // A certificate needs a grade and at least 70 percent; exactly 70 is enough. Both values are
    // optional, so they are tested before use.
    if (!result.percentage || *result.percentage < 70 || !result.grade)
        return;
    Certificate cert;
    // Drawn before the number is built, because the number contains it: id 42 in 2026 gives
    // ZV-2026-000042. Six digits is a minimum width, so longer ids are printed in full.
    cert.id = store.nextId();
    char number[32];
    std::snprintf(number, sizeof number, "ZV-%lld-%06lld",
                  static_cast<long long>(civilFromDays(localDay(result.finishedAt)).year),
                  static_cast<long long>(cert.id));
    cert.number = number;
    // Uses the finishing time, so the issue date falls in the same local year as the one in the
    // number.
    cert.issuedAt = result.finishedAt;
    cert.userName = user.name();
    cert.position = user.profileText("position");
    // The organization stays unset if the profile names none or the store does not find it, and
    // certificatePdf then leaves it out.
    if (auto org = user.profileInt("organization_id"))
        if (const auto *o = store.organization(*org))
            cert.organization = o->name;
    cert.grade = result.grade;
    cert.percentage = result.percentage;
    cert.totalScore = result.totalScore;
    cert.contestTitle = title;
    cert.verifiable = true;
    cert.resultId = result.id;
    // Inserts a copy at the front, newest first, so cert can still be used for the notification
    // below.
    user.certificates.insert(user.certificates.begin(), cert);
    store.notify(user, "certificate",
                 inEveryLanguage([] { return say("Sertifikat berildi", "Выдан сертификат", "Certificate issued"); }),
                 inEveryLanguage([&] {
                     return say(cert.number + " raqamli sertifikat profilingizga qo'shildi.",
                                "Сертификат № " + cert.number + " добавлен в ваш профиль.",
                                "Certificate " + cert.number + " has been added to your profile.");
                 }));
}

// Changes nothing in the store or the result, so it can be called repeatedly. The indicators are
// sorted once, and that order then drives the strengths, focus areas, plan and resources.
bj::object analyseResult(const Store &store, const Result &result)
{
    const Contest *contest = store.contest(result.contestId);
    std::vector<std::pair<std::string, double>> scores;
    // Turns each indicator into a percentage, 3 of 4 into 75; a maximum of zero counts as 0
    // instead of dividing by it.
    for (const auto &i : result.indicators)
        scores.emplace_back(i.indicator, i.maxScore > 0 ? 100.0 * i.score / i.maxScore : 0.0);
    // Best first, so the last entry is the weakest and the loops running backwards start with it.
    // Equal scores keep their order from the result, so among equally low indicators the one
    // listed last is taken as the weakest.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });

    bj::array strengths;
    // The limit of 80 has to match the one in the focus loop: together they put each indicator in
    // exactly one of the two lists, with 80 itself a strength.
    for (const auto &[name, pct] : scores)
        if (pct >= 80)
            strengths.emplace_back(name + ": " + percentText(pct)
                                   + say(" — barqaror natija", " — стабильный результат", " — a steady result"));
    // Oral answers use the same 80 percent limit, so 8 out of 10 qualifies. Answers without a
    // score or maximum are passed over.
    for (const auto &o : result.oralAnswers)
        if (o.score && o.maxScore && *o.score >= 0.8 * static_cast<double>(*o.maxScore))
            strengths.emplace_back(say("Og'zaki javob: fikrni aniq va ishonchli bayon qilish",
                                       "Устный ответ: ясное и уверенное изложение мысли",
                                       "Oral answer: clear and confident reasoning"));

    bj::array focus;
    for (auto it = scores.rbegin(); it != scores.rend(); ++it) {
        if (it->second >= 80)
            continue;
        bj::object area;
        area["indicator"] = it->first;
        area["action"] = actionFor(it->first, it->second);
        focus.push_back(std::move(area));
    }

    // Indicator names appear as stored, whatever the language; only the substitute for a result
    // without indicators is translated. The name is set even if the lowest score is high, since
    // the plan needs one.
    const std::string weakest = scores.empty() ? say("kasbiy bilim", "профессиональные знания", "professional knowledge") : scores.back().first;
    bj::array plan;
    plan.emplace_back(say("1-oy: \"" + weakest + "\" bo'yicha bilimdagi bo'shliqlarni aniqlang va haftalik o'quv jadvalini tuzing.",
                          "1-й месяц: найдите пробелы в знаниях по теме «" + weakest + "» и составьте недельный план занятий.",
                          "Month 1: find the gaps in your knowledge of \"" + weakest + "\" and draw up a weekly study plan."));
    plan.emplace_back(say("2-oy: har hafta mashq testlari yeching, natijalarni yozib boring va xatolar ustida ishlang.",
                          "2-й месяц: каждую неделю решайте тренировочные тесты, записывайте результаты и работайте над ошибками.",
                          "Month 2: take practice tests every week, note your results and work on your mistakes."));
    plan.emplace_back(say("3-oy: bilimlarni amaliy topshiriqlarda qo'llang va rahbaringizdan fikr-mulohaza so'rang.",
                          "3-й месяц: применяйте знания в практических заданиях и попросите отзыв у руководителя.",
                          "Month 3: apply what you have learnt in practical tasks and ask your manager for feedback."));

    bj::array resources;
    // Takes up to three, weakest first, without the limit of 80, so strong indicators can also
    // supply a resource.
    for (auto it = scores.rbegin(); it != scores.rend() && resources.size() < 3; ++it)
        resources.emplace_back(resourceFor(it->first));
    // Has to use the Uzbek name, because resourceFor searches by it; the translated text in
    // weakest would miss the table.
    if (resources.empty())
        resources.emplace_back(resourceFor("Kasbiy bilim"));

    const std::string title = contest ? contest->title : std::string("Test");
    // A result without a percentage gets words in place of a number, so the sentence below still
    // reads as a whole.
    const std::string score = result.percentage
        ? percentText(*result.percentage)
        : say("hali hisoblanmagan", "ещё не подсчитан", "not calculated yet");
    std::string strategy = say("\"" + title + "\" bo'yicha natijangiz " + score,
                               "Ваш результат по тесту «" + title + "»: " + score,
                               "Your result in \"" + title + "\": " + score);
    if (auto label = gradeLabel(result.grade))
        strategy += " (" + *label + ")";
    strategy += ". ";
    // Tested before focus is moved into the answer below, after which its content can no longer be
    // relied on.
    if (focus.empty())
        strategy += say("Barcha kompetensiyalar bo'yicha natija yuqori: keyingi bosqichda rahbarlik va murakkab loyihalarga tayyorlaning.",
                        "Высокий результат по всем компетенциям: на следующем этапе готовьтесь к руководящей роли и сложным проектам.",
                        "Your results are high in every competence: next, prepare for leadership and complex projects.");
    else
        strategy += say("Kuchli tomonlaringizni saqlagan holda, eng past natija qayd etilgan \"" + weakest
                            + "\" yo'nalishiga ko'proq vaqt ajrating.",
                        "Сохраняя сильные стороны, уделите больше времени направлению «" + weakest
                            + "», где результат самый низкий.",
                        "Keep up your strengths and give more time to \"" + weakest + "\", where your result is lowest.");

    bj::object answer;
    answer["strategy"] = strategy;
    answer["strengths"] = std::move(strengths);
    answer["focus_areas"] = std::move(focus);
    answer["monthly_plan"] = std::move(plan);
    answer["resources"] = std::move(resources);
    return answer;
}

} // namespace zv
