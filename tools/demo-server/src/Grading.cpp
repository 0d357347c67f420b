#include "Grading.h"

#include "Views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace zv {
namespace {

constexpr std::array<const char *, 3> kOralFeedback = {
    "Javob mantiqan izchil: fikrlar aniq misollar bilan asoslangan. Yakuniy xulosani qisqaroq berish tavsiya etiladi.",
    "Asosiy g'oya tushunarli bayon qilingan, ammo natijalar raqamlar bilan ko'rsatilmagan. STAR usulidan foydalaning.",
    "Nutq ravon va ishonchli. Lavozim talablariga bog'lab, tajribangizdan ko'proq misol keltiring."};

std::string percentText(double value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f%%", value);
    return buf;
}

std::string actionFor(const std::string &indicator, double percentage)
{
    if (percentage < 50)
        return "Asosiy tushunchalarni qaytadan o'rganing va har hafta kamida 20 ta mashq testini yeching";
    if (percentage < 70)
        return "Amaliy vaziyatlar bo'yicha mashq qiling va xatolaringizni tahlil qilib boring";
    return "\"" + indicator + "\" bo'yicha murakkabroq topshiriqlarni bajarib, bilimingizni mustahkamlang";
}

std::string resourceFor(const std::string &indicator)
{
    static const std::map<std::string, std::string> known = {
        {"Qonunchilik bilimi", "Amaldagi qonunchilik bazasi: tegishli kodekslar va ularga sharhlar"},
        {"Tahliliy fikrlash", "\"Mantiqiy va tanqidiy fikrlash\" onlayn kursi (6 hafta)"},
        {"Kasbiy bilim", "Soha bo'yicha malaka oshirish kursi va ichki uslubiy qo'llanmalar"},
        {"Muloqot", "\"Ishbilarmonlik muloqoti va taqdimot san'ati\" treningi"},
        {"Axborot xavfsizligi", "\"Axborot xavfsizligi asoslari\" masofaviy kursi"},
        {"Raqamli savodxonlik", "\"Davlat xizmatida raqamli vositalar\" amaliy kursi"},
        {"Ijro intizomi", "Ijro intizomi bo'yicha namunaviy nizom va amaliy qo'llanma"},
        {"Hujjatlar bilan ishlash", "Ish yuritish bo'yicha yagona yo'riqnoma"},
        {"Ish yuritish", "Ish yuritish bo'yicha yagona yo'riqnoma"}};
    auto it = known.find(indicator);
    return it != known.end() ? it->second : "\"" + indicator + "\" mavzusidagi malaka oshirish kursi";
}

} // namespace

Result gradeSession(const Contest &contest, const TestSession &session, std::int64_t now)
{
    Result result;
    result.id = session.id;
    result.contestId = contest.id;
    result.finishedAt = now;

    std::int64_t singles = 0, answered = 0, correct = 0;
    std::vector<std::string> order;
    std::map<std::string, std::pair<double, double>> perIndicator;
    double oralSum = 0;
    int orals = 0;
    for (const auto &q : contest.questions) {
        if (q.oral) {
            const auto seed = static_cast<std::size_t>(session.id + q.id);
            OralAnswer a;
            a.id = session.id * 10 + (++orals);
            a.questionText = q.text;
            if (!q.indicator.empty())
                a.indicator = q.indicator;
            a.score = 6.0 + static_cast<double>(seed % 4);
            a.maxScore = 10;
            a.status = "baholandi";
            a.feedback = kOralFeedback[seed % kOralFeedback.size()];
            oralSum += *a.score;
            result.oralAnswers.push_back(std::move(a));
            continue;
        }
        ++singles;
        const auto it = session.answers.find(q.id);
        const bool ok = it != session.answers.end() && it->second == q.correctOption;
        answered += it != session.answers.end() ? 1 : 0;
        correct += ok ? 1 : 0;
        const std::string indicator = q.indicator.empty() ? "Umumiy bilim" : q.indicator;
        if (!perIndicator.count(indicator))
            order.push_back(indicator);
        perIndicator[indicator].first += ok ? 1 : 0;
        perIndicator[indicator].second += 1;
    }

    const double percentage = singles > 0 ? round1(100.0 * static_cast<double>(correct) / static_cast<double>(singles)) : 0.0;
    result.percentage = percentage;
    result.totalScore = static_cast<double>(correct) + oralSum;
    result.grade = gradeFor(percentage);
    result.answersCount = answered;
    result.correctAnswersCount = correct;
    if (orals > 0)
        result.interviewScore = round1(oralSum / orals * 10.0);
    for (const auto &name : order)
        result.indicators.push_back({name, perIndicator[name].first, perIndicator[name].second});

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

void publishResult(Store &store, User &user, const Result &result)
{
    const Contest *contest = store.contest(result.contestId);
    const std::string title = contest ? contest->title : "Test";
    const std::string pct = result.percentage ? percentText(*result.percentage) : "—";
    store.notify(user, "result", "Test natijasi tayyor",
                 "\"" + title + "\" testidan natijangiz: " + pct
                     + (result.grade ? " (" + *result.grade + ")." : "."));

    if (!result.percentage || *result.percentage < 70 || !result.grade)
        return;
    Certificate cert;
    cert.id = store.nextId();
    char number[32];
    std::snprintf(number, sizeof number, "ZV-%lld-%06lld",
                  static_cast<long long>(civilFromDays(localDay(result.finishedAt)).year),
                  static_cast<long long>(cert.id));
    cert.number = number;
    cert.issuedAt = result.finishedAt;
    cert.userName = user.name();
    cert.position = user.profileText("position");
    if (auto org = user.profileInt("organization_id"))
        if (const auto *o = store.organization(*org))
            cert.organization = o->name;
    cert.grade = result.grade;
    cert.percentage = result.percentage;
    cert.totalScore = result.totalScore;
    cert.contestTitle = title;
    cert.verifiable = true;
    cert.resultId = result.id;
    user.certificates.insert(user.certificates.begin(), cert);
    store.notify(user, "certificate", "Sertifikat berildi",
                 cert.number + " raqamli sertifikat profilingizga qo'shildi.");
}

bj::object analyseResult(const Store &store, const Result &result)
{
    const Contest *contest = store.contest(result.contestId);
    std::vector<std::pair<std::string, double>> scores;
    for (const auto &i : result.indicators)
        scores.emplace_back(i.indicator, i.maxScore > 0 ? 100.0 * i.score / i.maxScore : 0.0);
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });

    bj::array strengths;
    for (const auto &[name, pct] : scores)
        if (pct >= 80)
            strengths.emplace_back(name + ": " + percentText(pct) + " — barqaror natija");
    for (const auto &o : result.oralAnswers)
        if (o.score && o.maxScore && *o.score >= 0.8 * static_cast<double>(*o.maxScore))
            strengths.emplace_back("Og'zaki javob: fikrni aniq va ishonchli bayon qilish");

    bj::array focus;
    for (auto it = scores.rbegin(); it != scores.rend(); ++it) {
        if (it->second >= 80)
            continue;
        bj::object area;
        area["indicator"] = it->first;
        area["action"] = actionFor(it->first, it->second);
        focus.push_back(std::move(area));
    }

    const std::string weakest = scores.empty() ? std::string("kasbiy bilim") : scores.back().first;
    bj::array plan;
    plan.emplace_back("1-oy: \"" + weakest + "\" bo'yicha bilimdagi bo'shliqlarni aniqlang va haftalik o'quv jadvalini tuzing.");
    plan.emplace_back("2-oy: har hafta mashq testlari yeching, natijalarni yozib boring va xatolar ustida ishlang.");
    plan.emplace_back("3-oy: bilimlarni amaliy topshiriqlarda qo'llang va rahbaringizdan fikr-mulohaza so'rang.");

    bj::array resources;
    for (auto it = scores.rbegin(); it != scores.rend() && resources.size() < 3; ++it)
        resources.emplace_back(resourceFor(it->first));
    if (resources.empty())
        resources.emplace_back(resourceFor("Kasbiy bilim"));

    std::string strategy = "\"" + (contest ? contest->title : std::string("Test")) + "\" bo'yicha natijangiz "
                           + (result.percentage ? percentText(*result.percentage) : std::string("hali hisoblanmagan"));
    if (auto label = gradeLabel(result.grade))
        strategy += " (" + *label + ")";
    strategy += ". ";
    if (focus.empty())
        strategy += "Barcha kompetensiyalar bo'yicha natija yuqori: keyingi bosqichda rahbarlik va murakkab loyihalarga tayyorlaning.";
    else
        strategy += "Kuchli tomonlaringizni saqlagan holda, eng past natija qayd etilgan \"" + weakest
                    + "\" yo'nalishiga ko'proq vaqt ajrating.";

    bj::object answer;
    answer["strategy"] = strategy;
    answer["strengths"] = std::move(strengths);
    answer["focus_areas"] = std::move(focus);
    answer["monthly_plan"] = std::move(plan);
    answer["resources"] = std::move(resources);
    return answer;
}

} // namespace zv
