// What one client may cost the running server: slow request heads and bodies
// over the size limit, spoken over raw loopback TCP to the real executable.
#include "Check.h"
#include "ChildProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

using namespace zvtest;
using std::chrono::milliseconds;

namespace {

// One raw client connection; closes itself.
class Conn {
public:
    // Connects while the socket still blocks, so the connection is complete or has failed when
    // this returns. Only then is it made non-blocking, which `send` and `receive` need for `poll`
    // to control the waiting.
    explicit Conn(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
            throw std::runtime_error("cannot connect to the demo server");
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    }
    ~Conn() { ::close(m_fd); }
    // A copy would close the same descriptor twice. This also rules out moving, which is why lists
    // of connections hold pointers.
    Conn(const Conn &) = delete;
    Conn &operator=(const Conn &) = delete;

    // Sends what the socket takes now; false once the peer is gone.
    bool send(const std::string &data)
    {
        // Keeps going until all the data is written, since one call may take only part of it. A
        // false result can leave some of the data already sent.
        std::size_t off = 0;
        while (off < data.size()) {
            pollfd p{m_fd, POLLOUT, 0};
            // A peer that accepts nothing for a second counts as gone too, even if the connection
            // is still open.
            if (::poll(&p, 1, 1000) <= 0)
                return false;
            // Without `MSG_NOSIGNAL`, writing to a connection the server has closed would raise
            // SIGPIPE and end the whole test process.
            const ssize_t n = ::send(m_fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                return false;
            off += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Takes what has arrived, waiting at most the given time for something.
    // Notes when the server has closed the connection.
    void receive(int waitMs)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (m_closed || ::poll(&p, 1, waitMs) <= 0)
            return;
        char buf[65536];
        // Reads until the socket has nothing more, which works only because it is non-blocking.
        // Zero bytes means an orderly close, and an error such as a reset counts as closed as
        // well; EAGAIN and EINTR leave the connection open.
        for (;;) {
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n > 0) {
                m_received.append(buf, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EINTR))
                m_closed = true;
            return;
        }
    }

    // True once the blank line after the headers has arrived. The body may still be on its way, so
    // tests that look into it go on receiving until the connection closes.
    bool answered() const { return m_received.find("\r\n\r\n") != std::string::npos; }
    bool closed() const { return m_closed; }
    const std::string &received() const { return m_received; }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
    std::string m_received;
    bool m_closed = false;
};

// Port 0 lets the system pick a free port, which is then read from the first line the server
// prints, within 5 seconds. The caller keeps `child` alive for as long as it needs the server.
int startServer(std::unique_ptr<Child> &child)
{
    child = spawn({"--port", "0", "--quiet"});
    const int port = portOf(child->readLine(5000));
    if (port <= 0)
        throw std::runtime_error("the demo server did not start");
    return port;
}

// `Connection: close` makes the server end the connection after answering, so waiting for the
// close collects the full reply.
const std::string kConfigRequest =
    "GET /api/v1/app/config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

// Opens connections that send a request line and then one header line a
// second, never ending the head.
std::vector<std::unique_ptr<Conn>> openSlowHeads(int port, int count)
{
    std::vector<std::unique_ptr<Conn>> slow;
    for (int i = 0; i < count; ++i) {
        slow.push_back(std::make_unique<Conn>(port));
        // Both lines are complete, but the blank line that would end the head is missing, so the
        // server has to go on waiting.
        slow.back()->send("GET /api/v1/app/config HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    return slow;
}

void trickle(std::vector<std::unique_ptr<Conn>> &slow)
{
    for (auto &c : slow) {
        // Looks for a close first, without waiting, so nothing more is written to a connection the
        // server has already ended. This is also the only place where the tests learn that a slow
        // connection was cut.
        c->receive(0);
        if (!c->closed())
            c->send("X-Slow: 1\r\n");
    }
}

} // namespace

TEST_CASE("limits", eightSlowHeadsLeaveRoomForOthers)
{
    std::unique_ptr<Child> child;
    const int port = startServer(child);
    // As many as the library had threads.
    auto slow = openSlowHeads(port, 8);
    // Gives the server time to take up the slow connections before the normal one arrives.
    std::this_thread::sleep_for(milliseconds(300));

    Conn normal(port);
    normal.send(kConfigRequest);
    const auto until = Clock::now() + milliseconds(3000);
    auto nextLine = Clock::now() + milliseconds(1000);
    while (Clock::now() < until && !normal.answered()) {
        normal.receive(100);
        if (Clock::now() >= nextLine) {
            trickle(slow);
            // Advances from the planned time, not from now, so the lines keep their one-second
            // rhythm even when a pass runs late.
            nextLine += milliseconds(1000);
        }
    }
    // `rfind` with position 0 tests whether the text starts with the status line.
    CHECK(normal.received().rfind("HTTP/1.1 200", 0) == 0);
}

// Runs until the normal request is answered and all 40 slow ones are closed, or until 28 seconds
// have passed. That leaves room for two rounds of the 10-second deadline, one for the connections
// served first and one for those that had to wait for a thread.
TEST_CASE("limits", slowHeadsAreCutAtTheHeadDeadline)
{
    std::unique_ptr<Child> child;
    const int port = startServer(child);
    // More than there are threads: only the deadline frees them.
    auto slow = openSlowHeads(port, 40);
    std::this_thread::sleep_for(milliseconds(300));

    Conn normal(port);
    normal.send(kConfigRequest);
    const auto started = Clock::now();
    // Stays -1 if no answer comes, which the check below tells apart from a fast one.
    long long answeredAfterMs = -1;
    auto nextLine = started + milliseconds(1000);
    const auto allClosed = [&slow] {
        for (const auto &c : slow)
            if (!c->closed())
                return false;
        return true;
    };
    // The deadline is 10 s; the last of them get a thread only after it.
    while (Clock::now() < started + milliseconds(28000) && !(allClosed() && normal.answered())) {
        normal.receive(50);
        if (answeredAfterMs < 0 && normal.answered())
            answeredAfterMs = std::chrono::duration_cast<milliseconds>(Clock::now() - started).count();
        if (Clock::now() >= nextLine) {
            trickle(slow);
            nextLine += milliseconds(1000);
        }
    }
    std::printf("     answered after %lld ms\n", answeredAfterMs);
    CHECK(normal.received().rfind("HTTP/1.1 200", 0) == 0);
    // The 10-second deadline plus 6 seconds of slack.
    CHECK(answeredAfterMs >= 0 && answeredAfterMs < 16000);
    CHECK(allClosed());
    // A cut connection may get a 408 or be closed without a word, but nothing else.
    for (const auto &c : slow)
        CHECK(c->received().empty() || c->received().rfind("HTTP/1.1 408", 0) == 0);
}

// Each row announces or streams a body that is too large, and the server must answer 413 and close
// before 64 MiB have been sent.
TEST_CASE("limits", bodiesOverTheLimitAreRefusedUnread)
{
    std::unique_ptr<Child> child;
    const int port = startServer(child);
    const std::size_t sendAtMost = 64u * 1024 * 1024;
    const std::string block(64 * 1024, 'a');
    char chunkHead[32];
    // The chunk size is written in hex: 65536 bytes give `10000`. No zero-length chunk ever
    // follows, so the chunked body has no end of its own.
    std::snprintf(chunkHead, sizeof chunkHead, "%zx\r\n", block.size());
    const std::string chunk = chunkHead + block + "\r\n";

    struct Row {
        const char *name;
        std::string head;
        std::string piece; // sent over and over after the head; none: wait
    };
    const std::string post = "POST /api/v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/json\r\n";
    // The two large lengths are 1 GiB. The last row announces 12582913 bytes, one more than 12
    // MiB, to test the edge.
    const Row rows[] = {
        {"content-length", post + "Content-Length: 1073741824\r\n\r\n", block},
        {"chunked", post + "Transfer-Encoding: chunked\r\n\r\n", chunk},
        {"expect-100", post + "Content-Length: 1073741824\r\nExpect: 100-continue\r\n\r\n", ""},
        {"just over", post + "Content-Length: " + std::to_string(12 * 1024 * 1024 + 1) + "\r\n\r\n", block},
    };
    for (const auto &row : rows) {
        Conn conn(port);
        conn.send(row.head);
        std::size_t sent = 0;
        const auto until = Clock::now() + milliseconds(20000);
        while (Clock::now() < until && !conn.answered() && !conn.closed() && sent < sendAtMost) {
            // While uploading it only glances for an answer so the sending does not pause. With
            // nothing to send it waits 50 ms, or the loop would spin.
            conn.receive(row.piece.empty() ? 50 : 0);
            if (conn.answered() || row.piece.empty())
                continue;
            if (!conn.send(row.piece)) {
                conn.receive(1000); // the server is gone: take what it said
                break;
            }
            sent += row.piece.size();
        }
        // Up to 5 seconds for the rest of the answer and the close.
        for (int i = 0; i < 50 && !conn.closed(); ++i)
            conn.receive(100);
        std::printf("     %s: %zu bytes of body sent\n", row.name, sent);
        if (conn.received().rfind("HTTP/1.1 413", 0) != 0)
            zvtest::fail(std::string(row.name) + ": answer was \"" + conn.received().substr(0, 40) + "\"",
                         __FILE__, __LINE__);
        CHECK(conn.received().find("\"message\"") != std::string::npos);
        // For the row without a piece this is trivially true, as `sent` stays 0.
        CHECK(sent < sendAtMost);
        CHECK(conn.closed());
    }
}

// The same login body is sent once with its length and once in chunks, and both must be read whole
// and yield a token.
TEST_CASE("limits", bodiesWithinTheLimitAreReadHoweverSent)
{
    std::unique_ptr<Child> child;
    const int port = startServer(child);
    const std::string body = R"({"login":"demo","password":"demo-2026"})";
    const std::string head = "POST /api/v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/json\r\nConnection: close\r\n";
    char a[16], b[16];
    std::snprintf(a, sizeof a, "%zx\r\n", std::size_t(10));
    // The body has 39 bytes, so the first chunk of 10 is announced as `a` and the remaining 29 as
    // `1d`.
    std::snprintf(b, sizeof b, "%zx\r\n", body.size() - 10);
    const std::string rows[] = {
        head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
        head + "Transfer-Encoding: chunked\r\n\r\n" + a + body.substr(0, 10) + "\r\n" + b + body.substr(10)
            + "\r\n0\r\n\r\n",
    };
    for (const auto &request : rows) {
        Conn conn(port);
        conn.send(request);
        for (int i = 0; i < 50 && !conn.closed(); ++i)
            conn.receive(100);
        CHECK(conn.received().rfind("HTTP/1.1 200", 0) == 0);
        CHECK(conn.received().find("\"token\"") != std::string::npos);
    }

    // A request without Content-Length or chunks has no body: answered at once,
    // and the connection carries the next request.
    Conn conn(port);
    conn.send("DELETE /api/v1/devices HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const auto started = Clock::now();
    // Waits up to 4 seconds although 2 is the limit checked below, so a late answer can be told
    // from none at all.
    while (!conn.answered() && Clock::now() < started + milliseconds(4000))
        conn.receive(50);
    CHECK(conn.received().rfind("HTTP/1.1 401", 0) == 0);
    CHECK(Clock::now() < started + milliseconds(2000));
    conn.send(kConfigRequest);
    for (int i = 0; i < 50 && !conn.closed(); ++i)
        conn.receive(100);
    // Searches the whole text, because the 401 to the first request still stands at the front.
    CHECK(conn.received().find("HTTP/1.1 200") != std::string::npos);
}

// A client that sends its whole upload before it listens still hears why an
// upload a little over the limit was refused, rather than a reset.
TEST_CASE("limits", uploadsJustOverTheLimitHearTheRefusal)
{
    std::unique_ptr<Child> child;
    const int port = startServer(child);
    // 20 MiB is exactly 320 blocks of 64 KiB, so the loop sends precisely the announced length.
    const std::size_t length = 20u * 1024 * 1024;
    const std::string block(64 * 1024, 'a');
    Conn conn(port);
    bool sentAll = conn.send("POST /api/v1/profile/documents HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/octet-stream\r\nContent-Length: "
                             + std::to_string(length) + "\r\n\r\n");
    // Nothing is received during the upload. It completes only if the server goes on taking the
    // body it has refused; a stall of a second or a reset would turn `sentAll` false.
    for (std::size_t sent = 0; sentAll && sent < length; sent += block.size())
        sentAll = conn.send(block);
    CHECK(sentAll);
    for (int i = 0; i < 50 && !conn.closed(); ++i)
        conn.receive(100);
    CHECK(conn.received().rfind("HTTP/1.1 413", 0) == 0);
    CHECK(conn.received().find("\"message\"") != std::string::npos);
}
