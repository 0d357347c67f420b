/*
 * Starts the demo server from its command-line options and runs it until it is stopped. An
 * optional config file replaces the built-in configuration, and the seed, built in or read from a
 * file, is loaded into a store that the server then owns. Exit code 2 reports bad options or input
 * files, 1 a failure to listen or run, and 0 help or a normal end.
 */
#include "Config.h"
#include "Options.h"
#include "SeedLoader.h"
#include "Server.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <sstream>
#include <thread>

namespace {

// Reads the whole file unchanged in binary mode. If it cannot be opened, out keeps its old
// content.
bool readFile(const std::string &path, std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::string error;
    const auto options = zv::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "zelvaro-demo-server: " << error << "\n" << zv::usageText();
        return 2;
    }
    if (options->help) {
        std::cout << zv::usageText();
        return 0;
    }

    zv::ServerSettings settings;
    settings.port = options->port;
    settings.latencyMs = options->latencyMs;
    settings.quiet = options->quiet;
    settings.config = zv::defaultConfig();
    if (!options->configFile.empty()) {
        std::string text;
        if (!readFile(options->configFile, text)) {
            std::cerr << "zelvaro-demo-server: cannot read " << options->configFile << "\n";
            return 2;
        }
        const auto file = zv::parseObject(text, &error);
        if (!file) {
            std::cerr << "zelvaro-demo-server: " << options->configFile << ": " << error << "\n";
            return 2;
        }
        std::string warnings;
        settings.config = zv::configFromFile(*file, warnings);
        // Warnings do not stop the start; they are printed and the resulting configuration is
        // used.
        std::cerr << warnings;
    }

    std::string seed(zv::kDefaultSeed);
    if (!options->dataFile.empty() && !readFile(options->dataFile, seed)) {
        std::cerr << "zelvaro-demo-server: cannot read " << options->dataFile << "\n";
        return 2;
    }
    const zv::Clock clock = options->now ? zv::Clock(*options->now) : zv::Clock();
    std::unique_ptr<zv::Store> store;
    try {
        store = zv::loadStore(seed, clock);
    } catch (const std::exception &e) {
        std::cerr << "zelvaro-demo-server: bad seed: " << e.what() << "\n";
        return 2;
    }

    // Termination signals are taken by one thread that stops the server, so the
    // request threads never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before other threads are started, because a new thread inherits the signal mask of
    // its creator. sigwait below also needs the signals to be blocked.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    zv::DemoServer server(std::move(store), std::move(settings));
    if (server.bind() < 0) {
        std::cerr << "zelvaro-demo-server: cannot listen on 127.0.0.1:" << options->port << "\n";
        return 1;
    }

    std::thread waiter([&server, signals]() {
        int sig = 0;
        sigwait(&signals, &sig);
        // A signal that arrives while the server is still starting waits for it.
        for (int i = 0; i < 500 && !server.isRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server.stop();
    });
    // Detached because the thread may still sit in sigwait when run returns by itself, and joining
    // it would then hang.
    waiter.detach();

    std::printf("zelvaro-demo-server listening on %s\n", server.origin().c_str());
    // Output to a pipe is usually buffered, so without the flush a program waiting for this line
    // might not see it.
    std::fflush(stdout);
    return server.run() ? 0 : 1;
}
