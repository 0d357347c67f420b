#pragma once

#include "Json.h"
#include "Server.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace zvtest {

namespace bj = boost::json;

// Wednesday 16 December 2026, 10:30 in Tashkent.
inline constexpr const char *kNow = "2026-12-16T10:30:00+05:00";

// The server in this process on a free loopback port, with the built-in seed
// and a frozen clock.
class TestServer {
public:
    explicit TestServer(const std::string &now = kNow, int latencyMs = 0, bj::object config = {});
    ~TestServer();

    int port() const { return m_server->port(); }
    zv::Store &store() { return m_server->store(); }

private:
    std::unique_ptr<zv::DemoServer> m_server;
    std::thread m_thread;
};

struct Reply {
    int status = 0;
    std::string body;
    std::string contentType;
    std::string contentLanguage;
    bj::value json; // null when the body is not JSON

    // Member by a dotted path ("user.face_id.registered", "data.0.id"); throws
    // when it is missing, so a test stops at the first surprise.
    const bj::value &at(const std::string &path) const;
    bool has(const std::string &path) const;
    std::string str(const std::string &path) const;
    std::int64_t integer(const std::string &path) const; // must be a JSON integer
    double number(const std::string &path) const;        // must be a JSON decimal
    std::string firstError(const std::string &field) const;
};

// A client of the API under "/api/v1" that remembers the token of its last sign-in.
class Api {
public:
    explicit Api(TestServer &server);

    Reply get(const std::string &path);
    Reply post(const std::string &path, const bj::object &body = {});
    Reply postRaw(const std::string &path, const std::string &body, const std::string &type);
    Reply put(const std::string &path, const bj::object &body);
    Reply patch(const std::string &path, const bj::object &body);
    Reply del(const std::string &path);
    Reply page(const std::string &path); // outside the API prefix
    Reply upload(const std::string &path, const httplib::MultipartFormDataItems &items);

    // Signs in and keeps the token; the reply is returned either way.
    Reply login(const std::string &login, const std::string &password);
    Reply signIn(const std::string &login); // with the seed's password of that account

    std::string token;
    // Sent as Accept-Language when not empty.
    std::string language;

private:
    Reply finish(const httplib::Result &result);
    httplib::Headers headers() const;
    std::unique_ptr<httplib::Client> m_client;
};

// What a JSON value is, as the client's strict readers see it.
bool isInt(const bj::value &v);
bool isDecimal(const bj::value &v);
bool isText(const bj::value &v);

// Checks a PDF file's structure: header, objects at the offsets the cross-reference
// table gives, the trailer's startxref and a stream of the declared length.
bool validPdf(const std::string &pdf, std::string &why);

} // namespace zvtest
