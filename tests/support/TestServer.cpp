#include "TestServer.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace {
QByteArray bytes(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }
std::string text(const QByteArray &b) { return std::string(b.constData(), size_t(b.size())); }
} // namespace

bool TestServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray TestServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

TestServer::TestServer() : m_server(std::make_unique<httplib::Server>())
{
    const auto handler = [this](const httplib::Request &req, httplib::Response &res) {
        Request seen;
        seen.method = bytes(req.method);
        seen.target = bytes(req.target);
        seen.path = seen.target.left(seen.target.indexOf('?') < 0 ? seen.target.size()
                                                                 : seen.target.indexOf('?'));
        for (const auto &[key, value] : req.headers)
            seen.headers.append({bytes(key), bytes(value)});
        seen.body = bytes(req.body);
        for (const auto &[name, file] : req.files)
            seen.parts.append({bytes(file.name), bytes(file.filename), bytes(file.content_type),
                               bytes(file.content)});

        std::optional<Reply> reply;
        {
            std::lock_guard lock(m_mutex);
            m_requests.append(seen);
            if (auto it = m_script.find({seen.method, seen.path}); it != m_script.end())
                reply = it->second;
            else
                reply = m_fallback;
        }
        if (!reply) {
            res.status = 404;
            res.set_content(R"({"message":"unscripted"})", "application/json");
            return;
        }
        if (reply->delay.count() > 0)
            std::this_thread::sleep_for(reply->delay);
        res.status = reply->status;
        for (const auto &[key, value] : reply->headers)
            res.set_header(text(key), text(value));
        res.body = text(reply->body);
        if (!reply->contentType.isEmpty())
            res.set_header("Content-Type", text(reply->contentType));
    };
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Put(".*", handler);
    m_server->Patch(".*", handler);
    m_server->Delete(".*", handler);

    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("test server could not bind");
    m_thread = std::make_unique<std::thread>([this] { m_server->listen_after_bind(); });
    // Stopping a server whose loop has not started yet does nothing, and the
    // join in the destructor would then wait forever.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer()
{
    m_server->stop();
    m_thread->join();
}

QUrl TestServer::origin() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

void TestServer::on(const QByteArray &method, const QByteArray &path, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_script[{method, path}] = std::move(reply);
}

void TestServer::onAny(Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(reply);
}

QList<TestServer::Request> TestServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

TestServer::Request TestServer::last() const
{
    std::lock_guard lock(m_mutex);
    if (m_requests.isEmpty())
        throw std::runtime_error("no request reached the test server");
    return m_requests.last();
}

int TestServer::count() const
{
    std::lock_guard lock(m_mutex);
    return int(m_requests.size());
}
