/*
 * Starts the server executable with its stdout and stderr on pipes and gives a test the means to
 * follow it. spawn returns a Child; readLine waits for the ready line, portOf takes the port from
 * it, and wait collects the exit code. Whatever a test does, the destructor ends a child that is
 * still running and closes the pipes.
 */
#pragma once

// The demo server executable as a child process of a test.
#include <chrono>
#include <csignal>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zvtest {

using Clock = std::chrono::steady_clock;

// Owns the process and both read ends. Copying one would kill and close the same things twice, so
// spawn hands it out in a unique_ptr.
struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's stdout
    int err = -1;  // the child's stderr

    ~Child()
    {
        // wait sets pid to -1 once the process is collected, so a number the system may have
        // reused is never signalled.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (out >= 0)
            ::close(out);
        if (err >= 0)
            ::close(err);
    }

    // One line of stdout, waiting at most the given time.
    std::string readLine(int timeoutMs)
    {
        std::string line;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < deadline) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(out, &set);
            // Waits in slices of 20 ms, so the deadline is looked at again even when no output
            // comes.
            timeval tv{0, 20000};
            if (::select(out + 1, &set, nullptr, nullptr, &tv) <= 0)
                continue;
            char c;
            // Reads one byte at a time, so nothing after the newline is taken from the next call.
            if (::read(out, &c, 1) != 1)
                break;
            if (c == '\n')
                return line;
            line += c;
        }
        // Reached on timeout or end of output, with whatever part of a line had arrived.
        return line;
    }

    // Blocks until stderr is closed at the other end, so call it when the child has ended or is
    // about to.
    std::string readAllErr()
    {
        std::string text;
        char buf[512];
        ssize_t n;
        while ((n = ::read(err, buf, sizeof buf)) > 0)
            text.append(buf, static_cast<std::size_t>(n));
        return text;
    }

    // Polls without blocking. On timeout it returns -1 and the child stays owned by this object.
    int wait(int timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                // A normal exit gives its own code; a signal gives 128 plus its number, as in a
                // shell: SIGTERM (15) becomes 143.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
};

inline std::unique_ptr<Child> spawn(const std::vector<std::string> &args)
{
    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0)
        throw std::runtime_error("pipe failed");
    auto child = std::make_unique<Child>();
    child->pid = ::fork();
    if (child->pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        std::vector<char *> argv;
        // argv only holds pointers, so the strings must live until execv.
        std::string binary = ZV_SERVER_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto &a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // The parent has closed its write ends, so these reach end of file when the child exits.
    child->out = outPipe[0];
    child->err = errPipe[0];
    return child;
}

// The whole line must match; any other text gives -1.
inline int portOf(const std::string &readyLine)
{
    std::smatch m;
    if (!std::regex_match(readyLine, m, std::regex(R"(zelvaro-demo-server listening on http://127\.0\.0\.1:(\d+))")))
        return -1;
    return std::stoi(m[1]);
}

} // namespace zvtest
