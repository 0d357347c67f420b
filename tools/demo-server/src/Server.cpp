/*
 * Runs the HTTP side of the demo server: it wraps handlers, sets the library's hooks and manages
 * the listening socket. A request passes the pre-routing hook, then the wrapper from
 * Routes::install, which sets the language and checks the body size, and then the wrapper from
 * add, addPublic or addPage, which locks the store and, for add, finds the user. Errors and
 * exceptions end in hooks that answer with JSON. Construction registers the routes, bind() fixes
 * the port and the resolved config, and run() serves until stop().
 */
#include "Server.h"

#include "Config.h"
#include "Http.h"
#include "Language.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace zv {

namespace {

const std::string kApi = "/api/v1";

// Picks the text in the current language, so a LanguageScope must be in place before the call.
// Statuses not listed, 500 among them, share the server-error text.
std::string defaultMessage(int status)
{
    switch (status) {
    case 400: return say("So'rov noto'g'ri.", "Неверный запрос.", "The request is not valid.");
    case 401: return say("Avtorizatsiya talab qilinadi.", "Требуется вход в систему.", "Sign-in is required.");
    case 403: return say("Ruxsat yo'q.", "Доступ запрещён.", "Access denied.");
    case 404: return say("Topilmadi.", "Не найдено.", "Not found.");
    case 405: return say("Bu usul qo'llab-quvvatlanmaydi.", "Этот метод не поддерживается.", "This method is not supported.");
    case 408: return say("So'rov o'z vaqtida kelmadi.", "Запрос не пришёл вовремя.", "The request did not arrive in time.");
    case 409: return say("Takroriy amal.", "Действие уже выполнено.", "This has already been done.");
    case 413: return say("So'rov hajmi juda katta.", "Запрос слишком большой.", "The request is too large.");
    case 422: return say("Ma'lumotlar noto'g'ri.", "Неверные данные.", "The data is not valid.");
    default: return say("Serverda xatolik yuz berdi.", "На сервере произошла ошибка.", "An error occurred on the server.");
    }
}

// Display texts follow the request's Accept-Language for the whole answer.
Language requestLanguage(const httplib::Request &req)
{
    return languageFromHeader(req.get_header_value("Accept-Language"));
}

// Reads the current language and so has to run inside the request's LanguageScope. Vary tells
// caches to keep a separate answer for each Accept-Language value.
void markLanguage(httplib::Response &res)
{
    res.set_header("Content-Language", std::string(languageCode(currentLanguage())));
    res.set_header("Vary", "Accept-Language");
}

} // namespace

// Every route goes through here, pages included, so the language and the size limit apply to all
// of them.
void Routes::install(Method method, const std::string &pattern, httplib::Server::Handler inner)
{
    // A chunked body may come in just over the limit (its framing is allowed
    // for on top); the data itself is held to the limit here.
    const std::size_t bodyMax = m_http.limits().bodyMax;
    httplib::Server::Handler handler = [bodyMax, inner = std::move(inner)](const httplib::Request &req,
                                                                            httplib::Response &res) {
        // Comes first because both the headers and the 413 text depend on it, and it stays in
        // force while the inner handler runs.
        LanguageScope language(requestLanguage(req));
        markLanguage(res);
        // A body of exactly bodyMax bytes still passes.
        if (req.body.size() > bodyMax) {
            res.set_header("Connection", "close");
            sendGeneral(res, 413, defaultMessage(413));
            return;
        }
        inner(req, res);
    };
    switch (method) {
    case Method::Get: m_http.Get(pattern, std::move(handler)); break;
    case Method::Post: m_http.Post(pattern, std::move(handler)); break;
    case Method::Put: m_http.Put(pattern, std::move(handler)); break;
    case Method::Patch: m_http.Patch(pattern, std::move(handler)); break;
    case Method::Delete: m_http.Delete(pattern, std::move(handler)); break;
    }
}

void Routes::add(Method method, const std::string &path, AuthHandler handler)
{
    // The handlers capture the store itself and not this: the Routes object is a local of the
    // DemoServer constructor and is gone by the time requests arrive.
    Store &store = m_store;
    install(method, kApi + path, [&store, handler](const httplib::Request &req, httplib::Response &res) {
        // Held until the handler returns, so handlers reach the store one at a time and the
        // references in Ctx stay protected throughout.
        std::lock_guard lock(store.mutex);
        const std::string token = bearerToken(req);
        if (token.empty()) {
            sendGeneral(res, 401, defaultMessage(401));
            return;
        }
        auto [user, device] = store.authenticate(token);
        if (!user) {
            sendGeneral(res, 401, say("Sessiya yaroqsiz yoki tugagan. Qaytadan kiring.",
                                      "Сеанс недействителен или истёк. Войдите снова.",
                                      "Your session is no longer valid. Please sign in again."));
            return;
        }
        const std::int64_t now = store.clock.now();
        // Updated for any request with a valid session, even if the handler then refuses it.
        device->lastUsedAt = now;
        Ctx ctx{store, *user, *device, req, res, now};
        handler(ctx);
    });
}

// Like add, but without a token check or a Ctx; the handler still runs with the store locked.
void Routes::addPublic(Method method, const std::string &path, PublicHandler handler)
{
    Store &store = m_store;
    install(method, kApi + path, [&store, handler](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(store.mutex);
        handler(store, req, res);
    });
}

// The path is used as given, without the /api/v1 prefix.
void Routes::addPage(const std::string &path, PublicHandler handler)
{
    Store &store = m_store;
    install(Method::Get, path, [&store, handler](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(store.mutex);
        handler(store, req, res);
    });
}

DemoServer::DemoServer(std::unique_ptr<Store> store, ServerSettings settings)
    : m_store(std::move(store)), m_settings(std::move(settings))
{
    const int latency = m_settings.latencyMs;
    m_http.set_pre_routing_handler([latency](const httplib::Request &req, httplib::Response &) {
        // A body-less POST without Content-Length has an empty body (RFC 9112),
        // but the library would wait for the connection to close. The request
        // object is the library's own mutable one.
        if ((req.method == "POST" || req.method == "PUT" || req.method == "PATCH")
            && !req.has_header("Content-Length") && !req.has_header("Transfer-Encoding"))
            const_cast<httplib::Request &>(req).set_header("Content-Length", "0");
        // The wait happens before routing and so before the store is locked; one delayed request
        // does not hold up the others' access to it.
        if (latency > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(latency));
        // Unhandled lets the library go on to the matching route.
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // Fills in the JSON error body for refusals that come from the library
    // itself (no route, unreadable request); our own errors already have one.
    m_http.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request &req, httplib::Response &res) {
            // Set anew here, as a request refused by the library may never have reached the scope
            // in install.
            LanguageScope language(requestLanguage(req));
            // A chunked body that went past the limit reads as a broken one
            // to the library.
            if (GuardedServer::bodyRefused()) {
                // Clearing the body lets the code below write a new message that fits the changed
                // status. The 413 from install already has a body and is left as it is.
                res.status = 413;
                res.body.clear();
            } else if (GuardedServer::headTimedOut()) {
                res.status = 408;
                res.body.clear();
            }
            if (GuardedServer::connectionEnding())
                res.set_header("Connection", "close");
            if (!res.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            sendGeneral(res, res.status, defaultMessage(res.status));
            return httplib::Server::HandlerResponse::Handled;
        }));

    m_http.set_exception_handler([](const httplib::Request &req, httplib::Response &res, std::exception_ptr ep) {
        std::string what = "unknown";
        // Rethrowing is the way to reach the text inside an exception_ptr; anything not derived
        // from std::exception stays "unknown". The text goes to stderr only, while the client gets
        // the general 500 message.
        try {
            if (ep)
                std::rethrow_exception(ep);
        } catch (const std::exception &e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "error: %s %s: %s\n", req.method.c_str(), req.path.c_str(), what.c_str());
        // The scope opened in install ended when the exception unwound the stack.
        LanguageScope language(requestLanguage(req));
        sendGeneral(res, 500, defaultMessage(500));
    });

    if (!m_settings.quiet) {
        // Method, path and status only: bodies and headers carry passwords and tokens.
        m_http.set_logger([](const httplib::Request &req, const httplib::Response &res) {
            std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
        });
    }

    Routes routes(m_http, *m_store);
    // m_config is filled by bind(), so it is read at request time through this and not copied now.
    // Both sides hold the store's mutex.
    routes.addPublic(Method::Get, "/app/config", [this](Store &, const httplib::Request &, httplib::Response &res) {
        sendJson(res, 200, m_config);
    });
    registerAccountRoutes(routes);
    registerAttendanceRoutes(routes);
    registerContestRoutes(routes);
    registerResultRoutes(routes);
    registerHomeRoutes(routes);
    registerProfileRoutes(routes);
    registerRecordRoutes(routes);
    registerAssistRoutes(routes);
    registerPages(routes);
}

// Stops the server while the store and the handlers' other data still exist.
DemoServer::~DemoServer() { stop(); }

// Port 0 asks for any free port. Either kind of failure is stored as -1, and the origin and config
// are then left untouched.
int DemoServer::bind()
{
    const std::string host = "127.0.0.1";
    if (m_settings.port == 0) {
        m_port = m_http.bind_to_any_port(host);
    } else {
        m_port = m_http.bind_to_port(host, m_settings.port) ? m_settings.port : -1;
    }
    if (m_port <= 0) {
        m_port = -1;
        return -1;
    }
    std::lock_guard lock(m_store->mutex);
    // The origin contains the port, so neither it nor the config can be settled before the bind
    // has succeeded.
    m_store->origin = origin();
    m_config = resolveConfig(m_settings.config, m_store->origin, m_port);
    return m_port;
}

bool DemoServer::run() { return m_http.listen_after_bind(); }

// Does nothing when the server is not running, so an explicit stop() followed by the destructor is
// fine.
void DemoServer::stop()
{
    if (m_http.is_running())
        m_http.stop();
}

// Meaningful only after a successful bind(); until then m_port is -1.
std::string DemoServer::origin() const { return "http://127.0.0.1:" + std::to_string(m_port); }

} // namespace zv
