// The executable itself: the ready line, the switches, signals and exit codes.
#include "Check.h"
#include "ChildProcess.h"
#include "TestSupport.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

using namespace zvtest;

namespace {

// The process id in the name keeps two test runs at the same time from overwriting each other's
// files. The caller removes the file.
std::string tempFile(const std::string &name, const std::string &content)
{
    const std::string path = "/tmp/zv-demo-test-" + std::to_string(::getpid()) + "-" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a child process is given its path.
    std::ofstream(path) << content;
    return path;
}

} // namespace

TEST_CASE("process", readyLineNamesTheChosenPortAndSignalsStopIt)
{
    // Taken before the spawn, so the measured time covers starting the process as well as its wait
    // for the ready line.
    const auto started = Clock::now();
    auto child = spawn({"--port", "0", "--quiet", "--now", kNow});
    const std::string line = child->readLine(5000);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    const int port = portOf(line);
    CHECK(port > 0);
    // A failed check is counted but does not end the case, so without this return the client below
    // would be built for an unusable port.
    if (port <= 0) {
        zvtest::fail("ready line was \"" + line + "\"", __FILE__, __LINE__);
        return;
    }
    std::printf("     ready after %lld ms\n", static_cast<long long>(elapsed));
    CHECK(elapsed < 2000); // well under a second on an idle machine

    httplib::Client client("127.0.0.1", port);
    const auto config = client.Get("/api/v1/app/config");
    // The result is tested first because it holds no response when the request itself failed, and
    // reading the status would then be invalid.
    CHECK(config && config->status == 200);
    const auto oneid = client.Get("/oneid");
    CHECK(oneid && oneid->body.find("123456") != std::string::npos);

    ::kill(child->pid, SIGTERM);
    CHECK_EQ(child->wait(3000), 0);
}

TEST_CASE("process", latencyDelaysEveryAnswer)
{
    auto child = spawn({"--port", "0", "--quiet", "--latency", "250"});
    const int port = portOf(child->readLine(5000));
    CHECK(port > 0);
    if (port <= 0)
        return;
    httplib::Client client("127.0.0.1", port);
    const auto t0 = Clock::now();
    // An unknown path shows that the delay also applies to a 404, not just to answers from a real
    // handler. The check is a lower bound, since a busy machine can only make the answer later.
    const auto r = client.Get("/api/v1/no-such-path");
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    CHECK(r && r->status == 404);
    CHECK(ms >= 250);
    ::kill(child->pid, SIGINT);
    CHECK_EQ(child->wait(3000), 0);
}

TEST_CASE("process", configFileReplacesTheConfiguration)
{
    const std::string path = tempFile("config.json", R"({"update_required": true, "min": "2.0.0",
        "latest": "2.1.0", "push_enabled": false, "oneid_url": "http://127.0.0.1:{port}/oneid",
        "support_email": "yordam@example.uz", "android_url": "{origin}/yangilash"})");
    auto child = spawn({"--port", "0", "--quiet", "--config", path});
    const int port = portOf(child->readLine(5000));
    CHECK(port > 0);
    // A guarded block instead of an early return, so the temporary file is still removed when no
    // port was read.
    if (port > 0) {
        httplib::Client client("127.0.0.1", port);
        const auto r = client.Get("/api/v1/app/config");
        CHECK(r && r->status == 200);
        if (r) {
            const auto config = bj::parse(r->body).as_object();
            CHECK(config.at("version").at("update_required").as_bool());
            CHECK_EQ(std::string(config.at("version").at("latest").as_string()), std::string("2.1.0"));
            CHECK_EQ(std::string(config.at("version").at("android_url").as_string()),
                     "http://127.0.0.1:" + std::to_string(port) + "/yangilash");
            CHECK_EQ(std::string(config.at("oneid_url").as_string()),
                     "http://127.0.0.1:" + std::to_string(port) + "/oneid");
            CHECK(!config.at("push_enabled").as_bool());
        }
    }
    std::remove(path.c_str());
}

TEST_CASE("process", mistakesEndWithAMessageAndExitCodeTwo)
{
    // Both files are valid JSON with the wrong content: a seed whose organization list is empty,
    // and a list where the configuration must be an object.
    const std::string badSeed = tempFile("seed.json", R"({"organizations": []})");
    const std::string badConfig = tempFile("bad-config.json", "[1, 2]");
    struct Row {
        std::vector<std::string> args;
        // A fragment that must occur somewhere in stderr, so the wording around it can change
        // without breaking the row.
        const char *message;
    };
    const Row rows[] = {
        {{"--port", "70000"}, "--port"},
        {{"--now", "ertaga"}, "--now"},
        {{"--frobnicate"}, "unknown option"},
        {{"--data", badSeed}, "bad seed"},
        {{"--data", "/nonexistent/seed.json"}, "cannot read"},
        {{"--config", badConfig}, "bad-config.json"},
    };
    for (const auto &row : rows) {
        auto child = spawn(row.args);
        CHECK_EQ(child->wait(5000), 2);
        const std::string err = child->readAllErr();
        CHECK(err.find(row.message) != std::string::npos);
    }
    std::remove(badSeed.c_str());
    std::remove(badConfig.c_str());
}
