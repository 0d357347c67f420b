#pragma once

// Start-up milestones for the start-up benchmark's profile: with
// ZELVARO_STARTUP_PROFILE set, each mark prints "startup mark NAME NS" (the
// monotonic clock, comparable with the benchmark's own) on standard output.
// Header-only, so the host and the application library share it.

#include <cstdio>
#include <cstdlib>
#if !defined(_WIN32)
#include <ctime>
#endif

namespace StartupProfile {

inline bool enabled()
{
    static const bool on = std::getenv("ZELVARO_STARTUP_PROFILE") != nullptr;
    return on;
}

inline void mark([[maybe_unused]] const char *name)
{
#if !defined(_WIN32)
    if (!enabled())
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("startup mark %s %lld\n", name,
                static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
#endif
}

} // namespace StartupProfile
