#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace zv {

// What one connection may cost the server. The library alone only times out a
// single wait for bytes, so a client that sends one header line every few
// seconds would hold a thread for ever, and a chunked body had no size limit.
struct ConnectionLimits {
    // The request line and all headers must arrive within this time, counted
    // from the first byte of the request. Real clients send them in one write.
    std::chrono::milliseconds headDeadline{10'000};
    std::size_t headMax = 64 * 1024;
    // Largest request body, however it is sent (the biggest upload is a 10 MB
    // diploma in a multipart form).
    std::size_t bodyMax = 12 * 1024 * 1024;
    // A declared body over the limit but within this is read and dropped
    // before the 413, so a client that sends its whole upload before it
    // listens (the app sends diplomas up to 32 MiB) hears the refusal instead
    // of a reset. Anything larger is refused unread.
    std::size_t drainMax = 40 * 1024 * 1024;
    // A chunked body's framing on top of its data: a few bytes per chunk.
    std::size_t chunkFramingSlack = 256 * 1024;
    // Enough threads that a handful of slow clients leave room for the rest;
    // the head deadline frees the rest of them.
    std::size_t threads = 32;
};

// An httplib server whose connections keep to ConnectionLimits.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(ConnectionLimits limits = {});

    const ConnectionLimits &limits() const { return m_limits; }

    // On a request thread: the current request's body is over the limit (it is
    // answered 413 and its connection closed).
    static bool bodyRefused();
    // On a request thread: the head did not arrive within its deadline.
    static bool headTimedOut();
    // On a request thread: this answer is the connection's last.
    static bool connectionEnding();

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits m_limits;
};

} // namespace zv
