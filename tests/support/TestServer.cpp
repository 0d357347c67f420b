/*
 * Serves scripted HTTP replies from a worker thread while the test thread sets the script and
 * reads back what arrived. The listener gathers each connection's bytes in a buffer, cuts whole
 * requests off it, passes each to record() and writes the chosen reply after its delay. Script,
 * fallback and recorded requests are shared by both threads and touched only under m_mutex. The
 * constructor returns once the port is bound, and the destructor once the thread has ended.
 */
#include "TestServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Replies with these statuses end at the blank line after the headers, so response() sends neither
// a body nor a Content-Length for them.
bool hasNoBody(int status)
{
    return status < 200 || status == 204 || status == 304;
}

// The body of a chunked request starting at `from`, and where the request
// ends; nothing while the last chunk has not arrived.
std::optional<std::pair<QByteArray, qsizetype>> dechunk(const QByteArray &data, qsizetype from)
{
    // Each call decodes from the start again, since no progress is kept between calls. With from
    // 0, "4\r\nWiki\r\n0\r\n\r\n" gives the body "Wiki" and the end 14.
    QByteArray body;
    qsizetype at = from;
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", at);
        if (lineEnd < 0)
            return std::nullopt;
        bool ok = false;
        // Sizes are hexadecimal, and an extension after ';' is ignored: "1a;x=1" means 26 bytes.
        const qsizetype size = data.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok)
            throw std::runtime_error("bad chunk size");
        at = lineEnd + 2;
        if (size == 0) {
            const qsizetype trailerEnd = data.indexOf("\r\n", at);
            if (trailerEnd < 0)
                return std::nullopt;
            return std::pair{body, trailerEnd + 2};
        }
        // The two extra bytes are the line break that closes the chunk's data.
        if (data.size() < at + size + 2)
            return std::nullopt;
        body += data.mid(at, size);
        at += size + 2;
    }
}

} // namespace

// Lives on the server's own thread: accepts connections and answers each
// request in turn, a delayed answer by a timer, so other connections go on.
class TestServer::Listener : public QObject
{
public:
    explicit Listener(TestServer &owner) : m_owner(owner) {}

    int listen(quint16 port)
    {
        // Created on the server's thread, because the constructor has listen() run there; as a
        // child it is deleted with the listener.
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
        // Zero tells the constructor that binding failed.
        return m_server->listen(QHostAddress::LocalHost, port) ? m_server->serverPort() : 0;
    }

private:
    struct Connection
    {
        // Bytes received but not yet taken as a request: part of one, or several sent back to
        // back.
        QByteArray buffer;
        bool answering = false;
    };

    void serve(QTcpSocket *socket)
    {
        // Shared by the socket's handler and any pending reply timer, and freed when the last of
        // them is gone.
        auto state = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, state] {
            state->buffer += socket->readAll();
            next(socket, state);
        });
    }

    // Takes the next whole request off the buffer, if one has arrived.
    void next(QTcpSocket *socket, const std::shared_ptr<Connection> &state)
    {
        // One request at a time keeps replies in request order. Later ones wait in the buffer
        // until the timer below calls next() again.
        if (state->answering)
            return;
        QByteArray &data = state->buffer;
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // Splitting at '\n' leaves a '\r' on the lines, which the trimming below removes.
        const QList<QByteArray> lines = data.left(headEnd).split('\n');
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        Request seen;
        seen.method = start.value(0);
        seen.target = start.value(1);
        const qsizetype query = seen.target.indexOf('?');
        // "/items?page=2" gives the path "/items", which is what the script is matched against;
        // nothing is percent-decoded.
        seen.path = query < 0 ? seen.target : seen.target.left(query);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                seen.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        const qsizetype bodyStart = headEnd + 4;
        qsizetype end = bodyStart;
        if (seen.header("Transfer-Encoding").toLower().contains("chunked")) {
            const auto chunked = dechunk(data, bodyStart);
            if (!chunked)
                return;
            seen.body = chunked->first;
            end = chunked->second;
        } else {
            // A missing Content-Length reads as 0, so a plain GET ends right after its headers.
            const qsizetype length = seen.header("Content-Length").toLongLong();
            if (data.size() < bodyStart + length)
                return;
            seen.body = data.mid(bodyStart, length);
            end = bodyStart + length;
        }
        // Only this request's bytes go; anything after them is the start of the next one.
        data.remove(0, end);

        // Recorded as soon as the request is whole, before the delay, so a test can see it in
        // requests() while the reply is still pending. The reply is a copy, so scripting a new one
        // does not change it.
        const Reply reply = m_owner.record(seen);
        state->answering = true;
        // The socket is the timer's context: if it is deleted during the delay, the callback never
        // runs. Even a delay of 0 goes through the event loop, so next() does not recurse into
        // itself.
        QTimer::singleShot(reply.delay, socket, [this, socket, state, reply] {
            socket->write(response(reply));
            state->answering = false;
            next(socket, state);
        });
    }

    static QByteArray response(const Reply &reply)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
                         + reasonPhrase(reply.status) + "\r\n";
        // A Content-Type among the scripted headers wins over reply.contentType, so it is not sent
        // twice.
        bool typed = false;
        for (const auto &[key, value] : reply.headers) {
            out += key + ": " + value + "\r\n";
            typed = typed || key.compare("Content-Type", Qt::CaseInsensitive) == 0;
        }
        if (!typed && !reply.contentType.isEmpty())
            out += "Content-Type: " + reply.contentType + "\r\n";
        if (hasNoBody(reply.status))
            return out + "\r\n";
        // The connection stays open after a reply, so the client needs the length to know where
        // the body ends.
        return out + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n"
               + reply.body;
    }

    TestServer &m_owner;
    QTcpServer *m_server = nullptr;
};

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
    // When a header is repeated, the first one is returned.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

TestServer::TestServer(quint16 port) : m_thread(std::make_unique<QThread>())
{
    // It has no parent, since an object with one cannot be moved to another thread; the finished
    // signal takes care of deleting it.
    m_listener = new Listener(*this);
    m_listener->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_listener, &QObject::deleteLater);
    m_thread->start();
    // Blocks until listen() has run on the server's thread, so m_port is set before anyone can
    // read it.
    QMetaObject::invokeMethod(m_listener, [this, port] { m_port = m_listener->listen(port); },
                              Qt::BlockingQueuedConnection);
    if (m_port <= 0) {
        // The destructor does not run when a constructor throws, and a QThread must not be
        // destroyed while running, so the thread is stopped here first.
        m_thread->quit();
        m_thread->wait();
        throw std::runtime_error("test server could not bind");
    }
}

TestServer::~TestServer()
{
    // The listener and its connections go with the thread's last events.
    m_thread->quit();
    // The listener holds a reference to this object, so its thread must be over before the members
    // are destroyed.
    m_thread->wait();
}

TestServer::Reply TestServer::record(const Request &request)
{
    std::lock_guard lock(m_mutex);
    m_requests.append(request);
    // Method and path must match exactly, including case; the query plays no part. An exact entry
    // goes before the fallback.
    if (auto it = m_script.find({request.method, request.path}); it != m_script.end())
        return it->second;
    if (m_fallback)
        return *m_fallback;
    return Reply{404, R"({"message":"unscripted"})"};
}

QUrl TestServer::origin() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

void TestServer::on(const QByteArray &method, const QByteArray &path, Reply reply)
{
    std::lock_guard lock(m_mutex);
    // Scripting the same method and path again replaces the earlier reply, also in the middle of a
    // test.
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
    // The list is copied under the lock, so the caller's copy stays as it is while more requests
    // arrive.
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
