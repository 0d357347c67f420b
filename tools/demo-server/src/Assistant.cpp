/*
 * Produces the assistant's chat replies and the two rewritten CV texts from fixed wording, with no
 * language model behind them. assistantReply lowercases the question, tries groups of topic words
 * in a set order and returns the answer of the first group that matches, or else a reply that
 * quotes the question. enhanceCv builds bullet lists under fixed headings and uses pieces to cut
 * free text into sentences. The fixed wording goes through say in Uzbek, Russian and English, in
 * that order. Nothing is remembered between calls.
 */
#include "Assistant.h"

#include "Http.h"
#include "Language.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace zv {
namespace {

std::string lower(std::string text)
{
    // The cast to unsigned char is needed because UTF-8 bytes above 127 are negative where char is
    // signed, and tolower has undefined behavior for such values.
    for (auto &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Looks for plain substrings, so a stem covers its endings: "заявк" finds both "заявка" and
// "заявку". The words must be written in lower case, because the text has been through lower.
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
    // Closes the sentence collected so far. current is emptied before the early return, so a blank
    // piece leaves nothing behind for the next one.
    auto flush = [&]() {
        std::string t = trimmed(current);
        current.clear();
        // Takes off closing marks because a stop is added back below; "Done." before a line break
        // would otherwise come out as "Done..".
        while (!t.empty() && (t.back() == '.' || t.back() == ';' || t.back() == ','))
            t.pop_back();
        // Removing a mark can expose a space, as in "Team lead ,", so the text is trimmed a second
        // time.
        t = trimmed(t);
        if (t.empty())
            return;
        // In the default C locale only a to z count as lower case here, so the first byte of a
        // Cyrillic letter is left intact.
        if (std::islower(static_cast<unsigned char>(t[0])))
            t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
        out.push_back(t + ".");
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A full stop ends a sentence only before a space or at the end of the text, so "3.5"
        // stays whole: "led a team; cut costs by 3.5%" gives "Led a team." and "Cut costs by
        // 3.5%.". The size test must come first, so that text[i + 1] is read only when there is a
        // next character.
        if (c == '\n' || c == ';' || (c == '.' && (i + 1 == text.size() || text[i + 1] == ' '))) {
            flush();
        } else {
            current += c;
        }
    }
    // The last sentence may have no stop or line break after it and would be lost without this
    // call. If nothing is left, it adds nothing.
    flush();
    return out;
}

} // namespace

// Canned answers in the language of the request; the questions are matched
// in any of the three.
std::string assistantReply(const std::string &question, const std::string &userName)
{
    // The lowercased copy is only for matching; the fallback at the end quotes the question in its
    // own case.
    const std::string q = lower(question);
    // The comma belongs to the name, so an empty name leaves no stray punctuation.
    const std::string hello = userName.empty() ? "" : userName + ", ";
    if (mentions(q, {"ariza", "apply", "application", "заявк"}))
        return hello + say("tanlovga ariza berish uchun \"Tanlovlar\" bo'limini oching, kerakli tanlov kartasida "
                           "\"Ariza berish\" tugmasini bosing. Ariza kadrlar bo'limi tomonidan ko'rib chiqiladi; "
                           "tasdiqlangach, test ochilganda \"Boshlash\" tugmasi paydo bo'ladi. Ariza berishdan oldin "
                           "profilingiz tasdiqlangan bo'lishi kerak.",
                           "чтобы подать заявку на конкурс, откройте раздел «Конкурсы» и нажмите «Подать заявку» "
                           "на карточке нужного конкурса. Заявку рассматривает отдел кадров; после одобрения, когда "
                           "тест откроется, появится кнопка «Начать». Подать заявку можно только с одобренным профилем.",
                           "to apply for a contest, open Contests and press Apply on the contest's card. The HR "
                           "department reviews the application; once it is approved and the test opens, a Start "
                           "button appears. Your profile must be approved before you can apply.");
    if (mentions(q, {"tayyor", "o'qi", "o'rgan", "prepare", "study", "подготов", "учить"}))
        return say("Testga tayyorlanish uchun: 1) lavozim yo'riqnomasi va soha qonunchiligini qayta ko'rib chiqing; "
                   "2) har kuni 20-30 daqiqa mashq testlari yeching; 3) har bir savolga 60 soniya berilishini "
                   "hisobga olib, vaqtni boshqarishni mashq qiling; 4) og'zaki savol uchun o'zingizni tanishtirish "
                   "matnini oldindan tayyorlab qo'ying.",
                   "Чтобы подготовиться к тесту: 1) повторите должностную инструкцию и законодательство своей "
                   "сферы; 2) каждый день решайте тренировочные тесты по 20–30 минут; 3) тренируйтесь укладываться "
                   "во время — на каждый вопрос даётся 60 секунд; 4) заранее подготовьте рассказ о себе для "
                   "устного вопроса.",
                   "To prepare for a test: 1) go over your job description and the laws of your field; 2) do "
                   "practice tests for 20–30 minutes every day; 3) practise keeping to time, as each question "
                   "gets 60 seconds; 4) prepare a short introduction of yourself for the oral question.");
    // "Why is my certificate score low?" stops here on "score", ahead of the certificate group.
    if (mentions(q, {"natija", "ball", "yaxshila", "result", "score", "improve", "результат", "балл"}))
        return say("Natijangizni yaxshilash uchun \"Natijalar\" bo'limida oxirgi testni oching va "
                   "\"AI tahlili va rivojlanish rejasi\" tugmasini bosing: u kompetensiyalaringiz bo'yicha zaif "
                   "tomonlarni va uch oylik rejani ko'rsatadi. Past ballli yo'nalishlarga haftasiga kamida uch "
                   "soat ajrating.",
                   "Чтобы улучшить результат, откройте последний тест в разделе «Результаты» и нажмите "
                   "«AI-анализ и план развития»: он покажет слабые стороны по компетенциям и план на три месяца. "
                   "Уделяйте направлениям с низким баллом не меньше трёх часов в неделю.",
                   "To improve your result, open your latest test in Results and press \"AI analysis and "
                   "development plan\": it shows your weak points by competence and a three-month plan. Give the "
                   "areas with low scores at least three hours a week.");
    if (mentions(q, {"davomat", "kech", "ishga", "attendance", "late", "check", "посещ", "опозд", "приход"}))
        return say("Davomat \"Davomat\" bo'limida belgilanadi: ishga kelganda \"Ishni boshlash\", ketayotganda "
                   "\"Ishni tugatish\" tugmasini bosing. Ish kuni 09:00 da boshlanadi; undan keyin belgilangan "
                   "kelish kechikish sifatida qayd etiladi.",
                   "Посещаемость отмечается в разделе «Посещаемость»: придя на работу, нажмите «Отметить приход», "
                   "уходя — «Отметить уход». Рабочий день начинается в 09:00; приход, отмеченный позже, "
                   "считается опозданием.",
                   "Attendance is marked in Attendance: press Check in when you arrive and Check out when you "
                   "leave. The working day starts at 09:00; a check-in after that counts as late.");
    if (mentions(q, {"parol", "password", "парол"}))
        return say("Parolni \"Sozlamalar\" → \"Parolni o'zgartirish\" orqali almashtirishingiz mumkin. Yangi parol "
                   "kamida 8 belgidan iborat bo'lsin va uni hech kimga aytmang.",
                   "Пароль можно сменить в «Настройки» → «Изменить пароль». Новый пароль должен содержать не "
                   "менее 8 символов; никому его не сообщайте.",
                   "You can change your password in Settings → Change password. The new password must be at "
                   "least 8 characters long; never tell it to anyone.");
    if (mentions(q, {"sertifikat", "certificate", "сертификат"}))
        return say("Sertifikatlar test muvaffaqiyatli topshirilgach (70% va undan yuqori) avtomatik beriladi va "
                   "\"Sertifikatlar\" bo'limida ko'rinadi. Har bir sertifikatni QR kod orqali tekshirish mumkin.",
                   "Сертификат выдаётся автоматически после успешной сдачи теста (от 70%) и появляется в разделе "
                   "«Сертификаты». Каждый сертификат можно проверить по QR-коду.",
                   "A certificate is issued automatically when you pass a test (70% or more) and appears in "
                   "Certificates. Each certificate can be verified by its QR code.");
    if (mentions(q, {"profil", "cv", "rezyume", "profile", "resume", "профил", "резюме"}))
        return say("Profilingizni \"Profil\" → \"CV — profilni tahrirlash\" orqali to'ldiring, so'ng "
                   "\"Tasdiqlashga yuborish\" tugmasini bosing. Kadrlar bo'limi tasdiqlagach, tanlovlarga ariza "
                   "berishingiz mumkin bo'ladi.",
                   "Заполните профиль в «Профиль» → «CV — редактирование профиля» и нажмите «Отправить на "
                   "согласование». После одобрения отделом кадров вы сможете подавать заявки на конкурсы.",
                   "Fill in your profile in Profile → \"CV — edit profile\", then press \"Send for approval\". "
                   "Once the HR department approves it, you can apply for contests.");
    if (mentions(q, {"salom", "assalom", "hello", "hi ", "привет", "здравств"}))
        return say("Va alaykum assalom! Tanlovlar, testlar, davomat yoki profil bo'yicha savolingiz bo'lsa, yozing.",
                   "Здравствуйте! Если у вас есть вопрос о конкурсах, тестах, посещаемости или профиле, напишите.",
                   "Hello! If you have a question about contests, tests, attendance or your profile, just ask.");
    // Reached only when no group matched. All three texts are built with the quoted question
    // before say is called.
    const std::string asked = trimmed(question);
    return say("Savolingiz: \"" + asked + "\". Bu mavzuda aniq ma'lumot topa olmadim. Tanlovlar, "
               "testga tayyorlanish, natijalar, davomat yoki profil haqida so'rashingiz mumkin; murakkab holatlarda "
               "\"Qo'llab-quvvatlash\" bo'limiga yozing.",
               "Ваш вопрос: «" + asked + "». Точного ответа на него у меня нет. Спросите о конкурсах, подготовке "
               "к тесту, результатах, посещаемости или профиле; в сложных случаях напишите в «Поддержку».",
               "You asked: \"" + asked + "\". I could not find a clear answer to that. Ask about contests, "
               "preparing for a test, results, attendance or your profile; for anything complex, write to Support.");
}

// Returns the achievements text first and the courses text second; the enhance handler unpacks
// them in that order.
std::pair<std::string, std::string> enhanceCv(const CvInputs &in)
{
    std::ostringstream achievements;
    achievements << say("Kasbiy yutuqlar:", "Профессиональные достижения:", "Professional achievements:");
    // Records whether a bullet was written, not whether input was present: achievements holding
    // only ";" yield no pieces and still lead to the general sentence below.
    bool any = false;
    if (in.achievements)
        for (const auto &p : pieces(*in.achievements)) {
            achievements << "\n• " << p;
            any = true;
        }
    for (const auto &line : in.workLines) {
        const std::string t = trimmed(line);
        // Skips blank lines, which would otherwise give a sentence with no job title in it.
        if (t.empty())
            continue;
        achievements << "\n• "
                     << say(t + " lavozimida mas'uliyatli vazifalarni muvaffaqiyatli bajargan.",
                            "В должности «" + t + "» успешно выполнял(а) ответственные задачи.",
                            "Carried out responsible tasks successfully as " + t + ".");
        any = true;
    }
    // Keeps the achievements text from being a bare heading. The courses text has no such stand-by
    // sentence and can consist of its heading alone.
    if (!any)
        achievements << "\n• "
                     << say("Topshiriqlarni o'z vaqtida va sifatli bajarishga intiluvchi, jamoada samarali ishlaydigan mutaxassis.",
                            "Специалист, который стремится выполнять задачи в срок и качественно и эффективно работает в команде.",
                            "A specialist who aims to do every task well and on time and works effectively in a team.");

    std::ostringstream courses;
    courses << say("Ta'lim va malaka oshirish:", "Образование и повышение квалификации:",
                   "Education and professional development:");
    // Fills in when a specialty is given without a university: "Law" alone gives "Bachelor's: a
    // higher education institution (Law)." in English.
    const std::string someUniversity = say("oliy ta'lim muassasasi", "вуз", "a higher education institution");
    // Either field is enough for a line. With only a university, the brackets are left out; with
    // neither, the whole line is.
    if (in.bachelorUniversity || in.bachelorSpecialty)
        courses << "\n• " << say("Bakalavr", "Бакалавриат", "Bachelor's") << ": " << in.bachelorUniversity.value_or(someUniversity)
                << (in.bachelorSpecialty ? " (" + *in.bachelorSpecialty + ")" : std::string()) << ".";
    if (in.masterUniversity || in.masterSpecialty)
        courses << "\n• " << say("Magistratura", "Магистратура", "Master's") << ": " << in.masterUniversity.value_or(someUniversity)
                << (in.masterSpecialty ? " (" + *in.masterSpecialty + ")" : std::string()) << ".";
    // Course bullets follow the degrees, one for each sentence the user wrote.
    if (in.courses)
        for (const auto &p : pieces(*in.courses))
            courses << "\n• " << p;
    return {achievements.str(), courses.str()};
}

} // namespace zv
