#pragma once

#include "GuardedServer.h"
#include "Store.h"

#include <httplib.h>

#include <functional>
#include <memory>
#include <string>

namespace zv {

// What an authenticated handler works with. The store's mutex is held for the
// whole call.
struct Ctx {
    Store &store;
    User &user;
    DeviceSession &device;
    const httplib::Request &req;
    httplib::Response &res;
    std::int64_t now;
};

using AuthHandler = std::function<void(Ctx &)>;
using PublicHandler = std::function<void(Store &, const httplib::Request &, httplib::Response &)>;

enum class Method { Get, Post, Put, Patch, Delete };

// Registers handlers under "/api/v1"; paths are regular expressions.
class Routes {
public:
    Routes(GuardedServer &http, Store &store) : m_http(http), m_store(store) {}

    void add(Method method, const std::string &path, AuthHandler handler);
    void addPublic(Method method, const std::string &path, PublicHandler handler);
    // Outside the API prefix (pages for people).
    void addPage(const std::string &path, PublicHandler handler);

private:
    void install(Method method, const std::string &pattern, httplib::Server::Handler handler);

    GuardedServer &m_http;
    Store &m_store;
};

void registerAccountRoutes(Routes &routes);
void registerAttendanceRoutes(Routes &routes);
void registerContestRoutes(Routes &routes);
void registerResultRoutes(Routes &routes);
void registerHomeRoutes(Routes &routes);
void registerProfileRoutes(Routes &routes);
void registerRecordRoutes(Routes &routes);
void registerAssistRoutes(Routes &routes);
void registerPages(Routes &routes);

struct ServerSettings {
    int port = 8787;
    int latencyMs = 0;
    bool quiet = false;
    bj::object config; // before "{origin}" is resolved
};

class DemoServer {
public:
    DemoServer(std::unique_ptr<Store> store, ServerSettings settings);
    ~DemoServer();

    // Binds 127.0.0.1; gives the port, or -1 when it cannot be bound.
    int bind();
    // Serves until stop(); call after bind().
    bool run();
    void stop();
    bool isRunning() const { return m_http.is_running(); }

    int port() const { return m_port; }
    std::string origin() const;
    Store &store() { return *m_store; }

private:
    std::unique_ptr<Store> m_store;
    ServerSettings m_settings;
    bj::object m_config;
    GuardedServer m_http;
    int m_port = -1;
};

} // namespace zv
