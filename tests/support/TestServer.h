#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class QThread;

// An HTTP/1.1 server on 127.0.0.1 in this process, on a thread of its own,
// scripted per test. It records every request and answers from the script;
// unscripted requests get 404. Delayed answers hold up only their own
// connection.
class TestServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // raw, as sent: path and query, still percent-encoded
        QByteArray path;   // the target without its query
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body; // as sent, multipart bodies whole

        bool hasHeader(const QByteArray &name) const;
        QByteArray header(const QByteArray &name) const; // case-insensitive
    };

    struct Reply
    {
        Reply(int status = 200, QByteArray body = {}, QByteArray contentType = "application/json",
              QList<std::pair<QByteArray, QByteArray>> headers = {},
              std::chrono::milliseconds delay = std::chrono::milliseconds(0))
            : status(status), body(std::move(body)), contentType(std::move(contentType)),
              headers(std::move(headers)), delay(delay)
        {
        }
        int status;
        QByteArray body;
        QByteArray contentType;
        QList<std::pair<QByteArray, QByteArray>> headers;
        std::chrono::milliseconds delay;
    };

    static Reply json(int status, const QByteArray &body) { return Reply{status, body}; }
    static Reply json(const QByteArray &body) { return Reply{200, body}; }

    // port 0: a free one; a given port lets a test bring a stopped server back.
    explicit TestServer(quint16 port = 0);
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    int port() const { return m_port; }
    QUrl origin() const;

    // Answer method + path (no query; percent-encoded as sent).
    void on(const QByteArray &method, const QByteArray &path, Reply reply);
    // Answer everything not scripted otherwise.
    void onAny(Reply reply);

    QList<Request> requests() const;
    Request last() const;
    int count() const;

private:
    class Listener;
    // Records a request and picks its answer; called on the server's thread.
    Reply record(const Request &request);

    std::unique_ptr<QThread> m_thread;
    Listener *m_listener = nullptr;
    mutable std::mutex m_mutex;
    std::map<std::pair<QByteArray, QByteArray>, Reply> m_script;
    std::optional<Reply> m_fallback;
    QList<Request> m_requests;
    int m_port = 0;
};
