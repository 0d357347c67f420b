#include "GuardedServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zv {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

enum class Wait { Ready, TimedOut, Stopped };

// Waits until the socket has bytes (or room, for POLLOUT) or the deadline
// passes. Looks in short slices so a stopping server is noticed at once.
Wait waitFor(int fd, short events, Clock::time_point deadline, const std::atomic<socket_t> &listener)
{
    for (;;) {
        if (listener == INVALID_SOCKET)
            return Wait::Stopped;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Wait::TimedOut;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
        if (n > 0)
            return Wait::Ready;
        if (n < 0 && errno != EINTR)
            return Wait::Stopped;
    }
}

void addressOf(int fd, bool peer, std::string &ip, int &port)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int r = peer ? ::getpeername(fd, reinterpret_cast<sockaddr *>(&addr), &len)
                       : ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    if (r != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto *a = reinterpret_cast<const sockaddr_in *>(&addr);
        ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto *a = reinterpret_cast<const sockaddr_in6 *>(&addr);
        ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        port = ntohs(a->sin6_port);
    }
    ip = text;
}

// One connection's bytes, kept to the limits: the head (request line and
// headers) within its deadline and size, the body within its declared length
// or the body limit. It outlives single requests so bytes read ahead belong to
// the next one.
class GuardedStream final : public httplib::Stream {
public:
    GuardedStream(int fd, const std::atomic<socket_t> &listener, const ConnectionLimits &limits,
                  milliseconds readTimeout, milliseconds writeTimeout)
        : m_fd(fd), m_listener(listener), m_limits(limits), m_readTimeout(readTimeout),
          m_writeTimeout(writeTimeout)
    {
    }

    // Waits for the next request's first byte for at most the idle time.
    bool awaitRequest(milliseconds idle)
    {
        if (m_off == m_len) {
            if (waitFor(m_fd, POLLIN, Clock::now() + idle, m_listener) != Wait::Ready)
                return false;
        }
        m_phase = Phase::Head;
        m_headBytes = 0;
        m_headDeadline = Clock::now() + m_limits.headDeadline;
        m_body = Body::None;
        m_bodyBudget = 0;
        m_bodyBytes = 0;
        m_refused = false;
        m_headTimedOut = false;
        return true;
    }

    // The head has been read: decides how much body may follow, the way the
    // library will read it (chunked first, then Content-Length; neither means
    // no body).
    void headRead(const httplib::Request &req)
    {
        m_phase = Phase::Body;
        if (::strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0) {
            m_body = Body::Chunked;
            m_bodyBudget = m_limits.bodyMax + m_limits.chunkFramingSlack;
        } else if (req.has_header("Content-Length")) {
            const std::string text = req.get_header_value("Content-Length");
            const bool digits = !text.empty() && text.size() <= 19
                && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
            const unsigned long long length = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
            if (!digits || length > m_limits.bodyMax) {
                if (digits && length <= m_limits.drainMax && !req.has_header("Expect"))
                    drop(static_cast<std::size_t>(length));
                m_body = Body::TooLarge;
                m_refused = digits;
                m_broken = true;
            } else {
                m_body = Body::Length;
                m_bodyBudget = static_cast<std::size_t>(length);
            }
        }
    }

    // Reads and forgets a refused body, each wait bounded by the read
    // timeout; a client that stops sending is left to the close.
    void drop(std::size_t length)
    {
        char sink[16384];
        m_body = Body::Length;
        m_bodyBudget = length;
        while (m_bodyBytes < m_bodyBudget && read(sink, sizeof sink) > 0) {
        }
    }

    // The declared body is over the limit, or a chunked one went past it.
    bool refused() const { return m_refused; }
    bool headTimedOut() const { return m_headTimedOut; }

    // The connection cannot carry another request: a deadline passed, the
    // head was too large, a body was refused or left unread.
    bool finished() const
    {
        if (m_broken)
            return true;
        return m_phase == Phase::Body && m_body == Body::Length && m_bodyBytes < m_bodyBudget;
    }

    bool is_readable() const override
    {
        return m_off < m_len
            || waitFor(m_fd, POLLIN, Clock::now() + m_readTimeout, m_listener) == Wait::Ready;
    }

    bool is_writable() const override
    {
        return waitFor(m_fd, POLLOUT, Clock::now() + m_writeTimeout, m_listener) == Wait::Ready;
    }

    ssize_t read(char *ptr, size_t size) override
    {
        Clock::time_point deadline;
        if (m_phase == Phase::Head) {
            if (m_headBytes >= m_limits.headMax) {
                m_broken = true;
                return -1;
            }
            size = std::min(size, m_limits.headMax - m_headBytes);
            deadline = m_headDeadline;
        } else {
            if (m_body == Body::None)
                return 0;
            if (m_body == Body::TooLarge) {
                m_broken = true;
                return -1;
            }
            if (m_bodyBytes >= m_bodyBudget) {
                if (m_body == Body::Length)
                    return 0;
                m_refused = true; // chunked, and still more to come
                m_broken = true;
                return -1;
            }
            size = std::min(size, m_bodyBudget - m_bodyBytes);
            deadline = Clock::now() + m_readTimeout;
        }

        if (m_off == m_len) {
            if (const Wait w = waitFor(m_fd, POLLIN, deadline, m_listener); w != Wait::Ready) {
                m_headTimedOut = m_phase == Phase::Head && w == Wait::TimedOut;
                m_broken = true;
                return -1;
            }
            const ssize_t n = ::recv(m_fd, m_buffer, sizeof m_buffer, MSG_DONTWAIT);
            if (n <= 0) {
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                    return read(ptr, size); // woken without data; the deadline still holds
                m_broken = true;
                return n;
            }
            m_off = 0;
            m_len = static_cast<std::size_t>(n);
        }
        const std::size_t n = std::min(size, m_len - m_off);
        std::copy(m_buffer + m_off, m_buffer + m_off + n, ptr);
        m_off += n;
        (m_phase == Phase::Head ? m_headBytes : m_bodyBytes) += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        if (waitFor(m_fd, POLLOUT, Clock::now() + m_writeTimeout, m_listener) != Wait::Ready)
            return -1;
        return ::send(m_fd, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { addressOf(m_fd, true, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { addressOf(m_fd, false, ip, port); }
    socket_t socket() const override { return m_fd; }

private:
    enum class Phase { Head, Body };
    enum class Body { None, Length, Chunked, TooLarge };

    int m_fd;
    const std::atomic<socket_t> &m_listener;
    const ConnectionLimits &m_limits;
    milliseconds m_readTimeout;
    milliseconds m_writeTimeout;

    Phase m_phase = Phase::Head;
    Clock::time_point m_headDeadline;
    std::size_t m_headBytes = 0;
    Body m_body = Body::None;
    std::size_t m_bodyBudget = 0;
    std::size_t m_bodyBytes = 0;
    bool m_refused = false;
    bool m_headTimedOut = false;
    bool m_broken = false;

    char m_buffer[4096];
    std::size_t m_off = 0;
    std::size_t m_len = 0;
};

thread_local const GuardedStream *t_stream = nullptr;

// After a refusal the client may still be sending: stop sending, read and drop
// a little for a short while so the answer is not lost to a reset, then close.
void lingerAndClose(int fd)
{
    ::shutdown(fd, SHUT_WR);
    const auto deadline = Clock::now() + milliseconds(1000);
    std::size_t drained = 0;
    char sink[16384];
    while (drained < 1024 * 1024) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
            break;
        const ssize_t n = ::recv(fd, sink, sizeof sink, 0);
        if (n <= 0)
            break;
        drained += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

} // namespace

GuardedServer::GuardedServer(ConnectionLimits limits) : m_limits(limits)
{
    set_payload_max_length(m_limits.bodyMax);
    const std::size_t threads = m_limits.threads;
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // "Expect: 100-continue" with a body over the limit is refused before the
    // client sends it.
    set_expect_100_continue_handler([](const httplib::Request &, httplib::Response &res) {
        if (!bodyRefused())
            return 100;
        res.status = 413;
        return 413;
    });
}

bool GuardedServer::bodyRefused()
{
    return t_stream && t_stream->refused();
}

bool GuardedServer::headTimedOut()
{
    return t_stream && t_stream->headTimedOut();
}

bool GuardedServer::connectionEnding()
{
    return t_stream && t_stream->finished();
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    using std::chrono::seconds;
    const auto toMs = [](time_t sec, time_t usec) {
        return milliseconds(sec * 1000 + usec / 1000);
    };
    GuardedStream stream(sock, svr_sock_, m_limits, toMs(read_timeout_sec_, read_timeout_usec_),
                         toMs(write_timeout_sec_, write_timeout_usec_));
    t_stream = &stream;
    bool ok = false;
    for (std::size_t count = keep_alive_max_count_; count > 0; --count) {
        if (!stream.awaitRequest(std::chrono::duration_cast<milliseconds>(seconds(keep_alive_timeout_sec_))))
            break;
        bool closed = false;
        ok = process_request(stream, count == 1, closed,
                             [&stream](httplib::Request &req) { stream.headRead(req); });
        if (!ok || closed || stream.finished())
            break;
    }
    t_stream = nullptr;
    if (stream.finished()) {
        lingerAndClose(sock);
    } else {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    return ok;
}

} // namespace zv
