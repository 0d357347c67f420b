// Runs the registered cases of one group ("all" runs every group) and ends with
// "N passed, M failed".
#include "Check.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace zvtest {
namespace {

struct Case {
    std::string group;
    std::string name;
    std::function<void()> body;
};

// A function-local static is built on first use, so cases can be registered from static
// initializers in other files, whatever order those run in.
std::vector<Case> &cases()
{
    static std::vector<Case> all;
    return all;
}

int g_failures = 0;
// Points into the vector of cases, so no case may be registered while main loops over it. While it
// is null, fail prints "?" for the names.
const Case *g_current = nullptr;

} // namespace

void registerTest(const char *group, const char *name, std::function<void()> body)
{
    cases().push_back({group, name, std::move(body)});
}

// Counts and prints but does not throw, so the running case continues after a failed check.
void fail(const std::string &what, const char *file, int line)
{
    ++g_failures;
    std::fprintf(stderr, "  FAIL %s.%s at %s:%d\n      %s\n", g_current ? g_current->group.c_str() : "?",
                 g_current ? g_current->name.c_str() : "?", file, line, what.c_str());
}

} // namespace zvtest

int main(int argc, char **argv)
{
    const std::string group = argc > 1 ? argv[1] : "all";
    int passed = 0, failed = 0;
    for (const auto &c : zvtest::cases()) {
        if (group != "all" && c.group != group)
            continue;
        zvtest::g_current = &c;
        const int before = zvtest::g_failures;
        try {
            c.body();
        } catch (const std::exception &e) {
            zvtest::fail(std::string("exception: ") + e.what(), __FILE__, __LINE__);
        }
        // Comparing totals makes a case fail once however many checks failed: 3 before and 5 after
        // is one failed case.
        if (zvtest::g_failures == before) {
            ++passed;
            std::printf("ok   %s.%s\n", c.group.c_str(), c.name.c_str());
        } else {
            ++failed;
            std::printf("FAIL %s.%s\n", c.group.c_str(), c.name.c_str());
        }
    }
    // A mistyped group name exits with 2 instead of passing as a run without failures.
    if (passed + failed == 0) {
        std::printf("no test in group \"%s\"\n", group.c_str());
        return 2;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
