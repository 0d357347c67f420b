#include "Assistant.h"

#include "Http.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace zv {
namespace {

std::string lower(std::string text)
{
    for (auto &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool mentions(const std::string &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char *w) { return text.find(w) != std::string::npos; });
}

// Splits free text into sentences or lines, each tidied and ended with a stop.
std::vector<std::string> pieces(const std::string &text)
{
    std::vector<std::string> out;
    std::string current;
    auto flush = [&]() {
        std::string t = trimmed(current);
        current.clear();
        while (!t.empty() && (t.back() == '.' || t.back() == ';' || t.back() == ','))
            t.pop_back();
        t = trimmed(t);
        if (t.empty())
            return;
        if (std::islower(static_cast<unsigned char>(t[0])))
            t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
        out.push_back(t + ".");
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == ';' || (c == '.' && (i + 1 == text.size() || text[i + 1] == ' '))) {
            flush();
        } else {
            current += c;
        }
    }
    flush();
    return out;
}

} // namespace

std::string assistantReply(const std::string &question, const std::string &userName)
{
    const std::string q = lower(question);
    const std::string hello = userName.empty() ? "" : userName + ", ";
    if (mentions(q, {"ariza", "apply"}))
        return hello + "tanlovga ariza berish uchun \"Tanlovlar\" bo'limini oching, kerakli tanlov kartasida "
                       "\"Ariza berish\" tugmasini bosing. Ariza kadrlar bo'limi tomonidan ko'rib chiqiladi; "
                       "tasdiqlangach, test ochilganda \"Boshlash\" tugmasi paydo bo'ladi. Ariza berishdan oldin "
                       "profilingiz tasdiqlangan bo'lishi kerak.";
    if (mentions(q, {"tayyor", "o'qi", "o'rgan"}))
        return "Testga tayyorlanish uchun: 1) lavozim yo'riqnomasi va soha qonunchiligini qayta ko'rib chiqing; "
               "2) har kuni 20-30 daqiqa mashq testlari yeching; 3) har bir savolga 60 soniya berilishini "
               "hisobga olib, vaqtni boshqarishni mashq qiling; 4) og'zaki savol uchun o'zingizni tanishtirish "
               "matnini oldindan tayyorlab qo'ying.";
    if (mentions(q, {"natija", "ball", "yaxshila"}))
        return "Natijangizni yaxshilash uchun \"Natijalar\" bo'limida oxirgi testni oching va "
               "\"AI tahlili va rivojlanish rejasi\" tugmasini bosing: u kompetensiyalaringiz bo'yicha zaif "
               "tomonlarni va uch oylik rejani ko'rsatadi. Past ballli yo'nalishlarga haftasiga kamida uch "
               "soat ajrating.";
    if (mentions(q, {"davomat", "kech", "ishga"}))
        return "Davomat \"Davomat\" bo'limida belgilanadi: ishga kelganda \"Ishni boshlash\", ketayotganda "
               "\"Ishni tugatish\" tugmasini bosing. Ish kuni 09:00 da boshlanadi; undan keyin belgilangan "
               "kelish kechikish sifatida qayd etiladi.";
    if (mentions(q, {"parol", "password"}))
        return "Parolni \"Sozlamalar\" → \"Parolni o'zgartirish\" orqali almashtirishingiz mumkin. Yangi parol "
               "kamida 8 belgidan iborat bo'lsin va uni hech kimga aytmang.";
    if (mentions(q, {"sertifikat"}))
        return "Sertifikatlar test muvaffaqiyatli topshirilgach (70% va undan yuqori) avtomatik beriladi va "
               "\"Sertifikatlar\" bo'limida ko'rinadi. Har bir sertifikatni QR kod orqali tekshirish mumkin.";
    if (mentions(q, {"profil", "cv", "rezyume"}))
        return "Profilingizni \"Profil\" → \"CV — profilni tahrirlash\" orqali to'ldiring, so'ng "
               "\"Tasdiqlashga yuborish\" tugmasini bosing. Kadrlar bo'limi tasdiqlagach, tanlovlarga ariza "
               "berishingiz mumkin bo'ladi.";
    if (mentions(q, {"salom", "assalom"}))
        return "Va alaykum assalom! Tanlovlar, testlar, davomat yoki profil bo'yicha savolingiz bo'lsa, yozing.";
    return "Savolingiz: \"" + trimmed(question) + "\". Bu mavzuda aniq ma'lumot topa olmadim. Tanlovlar, "
           "testga tayyorlanish, natijalar, davomat yoki profil haqida so'rashingiz mumkin; murakkab holatlarda "
           "\"Qo'llab-quvvatlash\" bo'limiga yozing.";
}

std::pair<std::string, std::string> enhanceCv(const CvInputs &in)
{
    std::ostringstream achievements;
    achievements << "Kasbiy yutuqlar:";
    bool any = false;
    if (in.achievements)
        for (const auto &p : pieces(*in.achievements)) {
            achievements << "\n• " << p;
            any = true;
        }
    for (const auto &line : in.workLines) {
        const std::string t = trimmed(line);
        if (t.empty())
            continue;
        achievements << "\n• " << t << " lavozimida mas'uliyatli vazifalarni muvaffaqiyatli bajargan.";
        any = true;
    }
    if (!any)
        achievements << "\n• Topshiriqlarni o'z vaqtida va sifatli bajarishga intiluvchi, jamoada samarali ishlaydigan mutaxassis.";

    std::ostringstream courses;
    courses << "Ta'lim va malaka oshirish:";
    if (in.bachelorUniversity || in.bachelorSpecialty)
        courses << "\n• Bakalavr: " << in.bachelorUniversity.value_or("oliy ta'lim muassasasi")
                << (in.bachelorSpecialty ? " (" + *in.bachelorSpecialty + ")" : std::string()) << ".";
    if (in.masterUniversity || in.masterSpecialty)
        courses << "\n• Magistratura: " << in.masterUniversity.value_or("oliy ta'lim muassasasi")
                << (in.masterSpecialty ? " (" + *in.masterSpecialty + ")" : std::string()) << ".";
    if (in.courses)
        for (const auto &p : pieces(*in.courses))
            courses << "\n• " << p;
    return {achievements.str(), courses.str()};
}

} // namespace zv
