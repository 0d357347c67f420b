// Pages for people outside the API: the stand-in OneID page, the mailbox that
// stands in for e-mail, and certificate verification.
#include "Http.h"
#include "Server.h"
#include "Views.h"

namespace zv {
namespace {

// Wraps body in the shared frame and styles. The title is escaped here, but body goes in as raw
// HTML, so callers must escape the data they put in it. The handlers below use the classes code,
// ok and bad.
std::string page(const std::string &title, const std::string &body)
{
    return "<!DOCTYPE html><html lang=\"uz\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" + htmlEscape(title) + "</title><style>"
           "body{font-family:Roboto,Arial,sans-serif;background:#F1F5F9;color:#0F172A;margin:0;padding:40px 16px}"
           "main{max-width:560px;margin:0 auto;background:#fff;border-radius:18px;padding:28px;"
           "box-shadow:0 10px 30px rgba(29,78,216,.12)}"
           "h1{font-size:22px;margin:0 0 12px}p{line-height:1.5;color:#334155}"
           ".code{font-size:40px;font-weight:800;letter-spacing:6px;color:#1D4ED8;text-align:center;"
           "padding:18px;border:2px dashed #93C5FD;border-radius:14px;margin:18px 0}"
           "table{width:100%;border-collapse:collapse}td,th{text-align:left;padding:8px;border-bottom:1px solid #E2E8F0}"
           ".ok{color:#16A34A;font-weight:700}.bad{color:#DC2626;font-weight:700}"
           "</style></head><body><main>" + body + "</main></body></html>";
}

void sendPage(httplib::Response &res, int status, const std::string &title, const std::string &body)
{
    res.status = status;
    res.set_content(page(title, body), "text/html; charset=utf-8");
}

void oneId(Store &store, const httplib::Request &, httplib::Response &res)
{
    sendPage(res, 200, "OneID — tasdiqlash kodi",
             "<h1>OneID (sinov muhiti)</h1><p>Siz muvaffaqiyatli identifikatsiyadan o'tdingiz. "
             "Quyidagi kodni Zelvaro ilovasidagi \"OneID tasdiqlash kodi\" oynasiga joylang.</p>"
             "<div class=\"code\">" + htmlEscape(store.oneIdCode) + "</div>"
             "<p>Kod faqat shu kompyuterdagi sinov serveri uchun amal qiladi.</p>");
}

// Walks the store's mailbox backwards, so its last entry is the top row. Entries are listed as the
// store holds them; nothing is filtered by age or use here.
void mailbox(Store &store, const httplib::Request &, httplib::Response &res)
{
    std::string rows;
    for (auto it = store.mailbox.rbegin(); it != store.mailbox.rend(); ++it)
        rows += "<tr><td>" + htmlEscape(uzDateTime(it->sentAt)) + "</td><td>" + htmlEscape(it->to)
                + "</td><td><b>" + htmlEscape(it->code) + "</b></td></tr>";
    // An empty mailbox gets one row with a notice; its colspan matches the three headings below.
    if (rows.empty())
        rows = "<tr><td colspan=\"3\">Hozircha xat yo'q.</td></tr>";
    sendPage(res, 200, "Pochta qutisi",
             "<h1>Pochta qutisi (sinov muhiti)</h1><p>Parolni tiklash xatlari shu yerda ko'rinadi. "
             "Kod bir soat amal qiladi va bir marta ishlatiladi.</p>"
             "<table><tr><th>Vaqt</th><th>Kimga</th><th>Tiklash kodi</th></tr>" + rows + "</table>");
}

// Gives the same entries in the same order as the HTML page, plus the subject, which the page
// leaves out. An empty mailbox gives an empty "data" list.
void mailboxJson(Store &store, const httplib::Request &, httplib::Response &res)
{
    bj::array list;
    for (auto it = store.mailbox.rbegin(); it != store.mailbox.rend(); ++it) {
        bj::object item;
        item["to"] = it->to;
        item["subject"] = it->subject;
        item["code"] = it->code;
        item["sent_at"] = isoTime(it->sentAt);
        list.push_back(std::move(item));
    }
    bj::object answer;
    answer["data"] = std::move(list);
    sendJson(res, 200, answer);
}

void verify(Store &store, const httplib::Request &req, httplib::Response &res)
{
    // matches[0] is the whole match and matches[1] the number caught by the route's group. The
    // size check gives an empty number if the route has no group.
    const std::string number = req.matches.size() > 1 ? req.matches[1].str() : std::string();
    for (const auto &user : store.users) {
        for (const auto &c : user->certificates) {
            // A certificate that exists but is not verifiable is passed over, so it ends in the
            // same 404 page as an unknown number.
            if (c.number != number || !c.verifiable)
                continue;
            // A missing contest title shows as a dash and keeps its row, whereas a missing grade
            // leaves its row out.
            std::string details = "<tr><td>Egasi</td><td>" + htmlEscape(c.userName) + "</td></tr>"
                                  "<tr><td>Tanlov</td><td>" + htmlEscape(c.contestTitle.value_or("—")) + "</td></tr>"
                                  "<tr><td>Berilgan sana</td><td>" + htmlEscape(uzDate(c.issuedAt)) + "</td></tr>";
            if (c.grade)
                details += "<tr><td>Baho</td><td>" + htmlEscape(*c.grade) + "</td></tr>";
            // page escapes the title, so number goes there plain, while in the body it must be
            // escaped here. The return leaves both loops at the first match.
            return sendPage(res, 200, "Sertifikat " + number,
                            "<h1>Sertifikat " + htmlEscape(number) + "</h1>"
                            "<p class=\"ok\">Sertifikat haqiqiy.</p><table>" + details + "</table>");
        }
    }
    sendPage(res, 404, "Sertifikat topilmadi",
             "<h1>Sertifikat topilmadi</h1><p class=\"bad\">Bu raqamli sertifikat ro'yxatda yo'q.</p>");
}

// What a test session received, for end-to-end tests: the stored answers in
// the order they arrived and the ones that came after its finish.
void sessionJson(Store &store, const httplib::Request &req, httplib::Response &res)
{
    // The route allows 1 to 18 digits, so stoll finds a number and cannot overflow: eighteen nines
    // stay below the 64-bit limit of about 9.22e18. A wider pattern could make it throw.
    const std::int64_t id = std::stoll(req.matches[1].str());
    for (const auto &user : store.users) {
        const TestSession *session = user->session(id);
        // Null means this user has no session with that id, so the search goes on to the next
        // user.
        if (!session)
            continue;
        bj::array log;
        for (const auto &[question, option] : session->answerLog) {
            bj::object item;
            item["question_id"] = question;
            item["option_id"] = option;
            log.push_back(std::move(item));
        }
        bj::object answer;
        answer["id"] = session->id;
        answer["status"] = session->status;
        answer["answers"] = std::move(log);
        answer["late_answers"] = session->lateAnswers;
        return sendJson(res, 200, answer);
    }
    sendGeneral(res, 404, "Test sessiyasi topilmadi.");
}

// The links in this page must match the paths in registerPages.
void index(Store &, const httplib::Request &, httplib::Response &res)
{
    sendPage(res, 200, "Zelvaro sinov serveri",
             "<h1>Zelvaro sinov serveri</h1><p>API manzili: <code>/api/v1</code>. "
             "Sinov hisoblari: demo / demo-2026, yangi / vaqtincha-1, yuz / demo-2026, faol / demo-2026.</p>"
             "<p><a href=\"/oneid\">OneID kodi</a> · <a href=\"/demo/mailbox\">Pochta qutisi</a></p>");
}

} // namespace

// The groups in the last two patterns supply req.matches[1] to sessionJson and verify, so they
// must stay the first group. The backslash before each dot makes it match a literal dot, not any
// character.
void registerPages(Routes &routes)
{
    routes.addPage("/", index);
    routes.addPage("/oneid", oneId);
    routes.addPage("/demo/mailbox", mailbox);
    routes.addPage(R"(/demo/mailbox\.json)", mailboxJson);
    routes.addPage(R"(/demo/sessions/(\d{1,18})\.json)", sessionJson);
    routes.addPage(R"(/verify/([A-Za-z0-9-]+))", verify);
}

} // namespace zv
