/*
 * Runs the demo server on a thread of the test process and talks to it over real HTTP. A server
 * must be built first, because the client reads its port on construction. Each request goes
 * through one path: headers are built from the current token and language, the request is sent,
 * and the answer is turned into a reply with parsed JSON that tests read by dotted path. Transport
 * errors, malformed JSON and missing members throw, which ends the test case, while HTTP error
 * statuses are returned for the test to check.
 */
#include "TestSupport.h"

#include "Config.h"
#include "SeedLoader.h"

#include <cctype>
#include <chrono>
#include <regex>
#include <stdexcept>

namespace zvtest {

TestServer::TestServer(const std::string &now, int latencyMs, bj::object config)
{
    const auto fixed = zv::parseIsoTime(now);
    if (!fixed)
        throw std::runtime_error("bad test time " + now);
    zv::ServerSettings settings;
    settings.port = 0;
    settings.latencyMs = latencyMs;
    settings.quiet = true;
    // An empty object stands for the default configuration, so a test cannot use it to ask for a
    // configuration without keys.
    settings.config = config.empty() ? zv::defaultConfig() : config;
    m_server = std::make_unique<zv::DemoServer>(zv::loadStore(zv::kDefaultSeed, zv::Clock(*fixed)),
                                                std::move(settings));
    // Binding happens here and not on the thread, so a failure is thrown to the test and the port
    // is known before the thread starts.
    if (m_server->bind() < 0)
        throw std::runtime_error("cannot bind a loopback port");
    m_thread = std::thread([this]() { m_server->run(); });
    // Waits until the server accepts work, for about one second at most (500 polls of 2 ms).
    for (int i = 0; i < 500 && !m_server->isRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TestServer::~TestServer()
{
    // The order matters: stop makes run return, and join waits for that. The server object must
    // outlive the thread that uses it, and destroying a thread that is still joinable would
    // terminate the process.
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

namespace {

// Follows one path part per round. For "data.0.id" it looks up the key "data", takes element 0 of
// that array, then the key "id". A missing key, an index past the end or a step into a plain value
// gives a null pointer; a JSON null that is present gives a valid pointer. Keys that contain dots
// cannot be reached.
const bj::value *walk(const bj::value &root, const std::string &path)
{
    const bj::value *v = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (v->is_object()) {
            v = v->get_object().if_contains(part);
        } else if (v->is_array() && !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
            const auto i = std::stoul(part);
            v = i < v->get_array().size() ? &v->get_array()[i] : nullptr;
        } else {
            v = nullptr;
        }
        if (!v || dot == std::string::npos)
            return v;
        start = dot + 1;
    }
    return v;
}

} // namespace

// The reference points into this reply's own JSON, so it must not be kept after a temporary reply
// is gone.
const bj::value &Reply::at(const std::string &path) const
{
    const bj::value *v = walk(json, path);
    if (!v)
        throw std::runtime_error("no \"" + path + "\" in " + body.substr(0, 400));
    return *v;
}

bool Reply::has(const std::string &path) const { return walk(json, path) != nullptr; }

std::string Reply::str(const std::string &path) const
{
    const auto &v = at(path);
    if (!v.is_string())
        throw std::runtime_error("\"" + path + "\" is not a text");
    return std::string(v.get_string());
}

std::int64_t Reply::integer(const std::string &path) const
{
    const auto &v = at(path);
    if (!isInt(v))
        throw std::runtime_error("\"" + path + "\" is not a JSON integer");
    return v.as_int64();
}

// Strict on purpose of type: 8.0 is accepted, while 8 is parsed as an integer and refused.
double Reply::number(const std::string &path) const
{
    const auto &v = at(path);
    if (!isDecimal(v))
        throw std::runtime_error("\"" + path + "\" is not a JSON decimal");
    return v.get_double();
}

std::string Reply::firstError(const std::string &field) const
{
    return str("errors." + field + ".0");
}

Api::Api(TestServer &server) : m_client(std::make_unique<httplib::Client>("127.0.0.1", server.port()))
{
    // The limits turn a server that hangs into an exception from finish instead of a test run that
    // does not end.
    m_client->set_connection_timeout(5);
    m_client->set_read_timeout(10);
}

// Built anew for each request from the public fields, so a test can change the token or language
// between two calls.
httplib::Headers Api::headers() const
{
    httplib::Headers h = {{"Accept", "application/json"}};
    if (!token.empty())
        h.emplace("Authorization", "Bearer " + token);
    if (!language.empty())
        h.emplace("Accept-Language", language);
    return h;
}

Reply Api::finish(const httplib::Result &result)
{
    if (!result)
        throw std::runtime_error("no answer: " + httplib::to_string(result.error()));
    Reply r;
    r.status = result->status;
    r.body = result->body;
    r.contentType = result->get_header_value("Content-Type");
    r.contentLanguage = result->get_header_value("Content-Language");
    // A prefix test, so a type followed by a charset parameter still counts as JSON. For other
    // types the parsed value stays null, and reading a member of it throws.
    if (r.contentType.rfind("application/json", 0) == 0) {
        boost::system::error_code ec;
        r.json = bj::parse(r.body, ec);
        if (ec)
            throw std::runtime_error("answer is not JSON: " + r.body.substr(0, 200));
    }
    return r;
}

Reply Api::get(const std::string &path) { return finish(m_client->Get("/api/v1" + path, headers())); }

Reply Api::post(const std::string &path, const bj::object &body)
{
    // An empty object is sent as an empty body, not as "{}". A test that needs a literal "{}" has
    // to use postRaw.
    if (body.empty())
        return finish(m_client->Post("/api/v1" + path, headers(), "", "application/json"));
    return finish(m_client->Post("/api/v1" + path, headers(), zv::dumpJson(body), "application/json"));
}

Reply Api::postRaw(const std::string &path, const std::string &body, const std::string &type)
{
    return finish(m_client->Post("/api/v1" + path, headers(), body, type.c_str()));
}

Reply Api::put(const std::string &path, const bj::object &body)
{
    return finish(m_client->Put("/api/v1" + path, headers(), zv::dumpJson(body), "application/json"));
}

Reply Api::patch(const std::string &path, const bj::object &body)
{
    return finish(m_client->Patch("/api/v1" + path, headers(), zv::dumpJson(body), "application/json"));
}

Reply Api::del(const std::string &path) { return finish(m_client->Delete("/api/v1" + path, headers())); }

Reply Api::page(const std::string &path) { return finish(m_client->Get(path, headers())); }

Reply Api::upload(const std::string &path, const httplib::MultipartFormDataItems &items)
{
    return finish(m_client->Post("/api/v1" + path, headers(), items));
}

Reply Api::login(const std::string &login, const std::string &password)
{
    bj::object body;
    body["login"] = login;
    body["password"] = password;
    body["device_name"] = "Zelvaro mobil";
    Reply r = post("/auth/login", body);
    // The token changes only on success, so a failed login leaves the client signed in as before.
    if (r.status == 200)
        token = r.str("token");
    return r;
}

Reply Api::signIn(const std::string &login)
{
    // One account has a different password from the others. Any status but 200 throws, so a test
    // does not go on without a session.
    Reply r = this->login(login, login == "yangi" ? "vaqtincha-1" : "demo-2026");
    if (r.status != 200)
        throw std::runtime_error("cannot sign in as " + login + ": " + r.body);
    return r;
}

bool isInt(const bj::value &v) { return v.is_int64() || v.is_uint64(); }
bool isDecimal(const bj::value &v) { return v.is_double(); }
bool isText(const bj::value &v) { return v.is_string(); }

// Stops at the first problem and describes it in why, which is left untouched when the file
// passes.
bool validPdf(const std::string &pdf, std::string &why)
{
    if (pdf.rfind("%PDF-1.", 0) != 0) {
        why = "no %PDF header";
        return false;
    }
    if (pdf.size() < 6 || pdf.substr(pdf.size() - 6) != "%%EOF\n") {
        why = "does not end with %%EOF";
        return false;
    }
    // The last occurrence is the one that counts, and the offset starts after its 10 characters.
    const auto sx = pdf.rfind("startxref\n");
    if (sx == std::string::npos) {
        why = "no startxref";
        return false;
    }
    const std::size_t xref = std::stoul(pdf.substr(sx + 10));
    if (pdf.compare(xref, 5, "xref\n") != 0) {
        why = "startxref does not point at the xref table";
        return false;
    }
    std::smatch m;
    const std::string table = pdf.substr(xref);
    if (!std::regex_search(table, m, std::regex(R"(^xref\n0 (\d+)\n)"))) {
        why = "bad xref header";
        return false;
    }
    const int count = std::stoi(m[1]);
    // Entries begin right after the matched header. With 6 objects, "xref\n0 6\n" is 9 bytes long,
    // so the entries start at 9, 29, 49 and so on.
    std::size_t pos = static_cast<std::size_t>(m.length(0));
    for (int i = 0; i < count; ++i, pos += 20) {
        const std::string entry = table.substr(pos, 20);
        // Character 18 is the first of the two line-end bytes. An entry ending in a single newline
        // would shift all later ones, so the fixed width is checked.
        if (entry.size() != 20 || (entry[18] != '\r' && entry[18] != ' ')) {
            why = "xref entry " + std::to_string(i) + " is not 20 bytes";
            return false;
        }
        // Entry 0 heads the list of free objects and has no object in the file to look for.
        if (i == 0)
            continue;
        const std::size_t offset = std::stoul(entry.substr(0, 10));
        const std::string head = std::to_string(i) + " 0 obj";
        if (pdf.compare(offset, head.size(), head) != 0) {
            why = "object " + std::to_string(i) + " is not at offset " + std::to_string(offset);
            return false;
        }
    }
    if (!std::regex_search(pdf, m, std::regex(R"(/Length (\d+) >>\nstream\n)"))) {
        why = "no content stream";
        return false;
    }
    // Counting the declared length from the start of the data must land exactly on "endstream", so
    // any newline before that word has to be included in the length.
    const std::size_t length = std::stoul(m[1]);
    const std::size_t begin = static_cast<std::size_t>(m.position(0) + m.length(0));
    if (pdf.compare(begin + length, 9, "endstream") != 0) {
        why = "stream length does not match";
        return false;
    }
    // The space after "/Page" keeps the page tree's "/Type /Pages" from matching.
    if (pdf.find("/Type /Page ") == std::string::npos || pdf.find("/Count 1") == std::string::npos) {
        why = "not a one-page document";
        return false;
    }
    return true;
}

} // namespace zvtest
