/*
 * A small test framework: TEST_CASE turns a block into a static function and a static Registrar
 * that hands it to registerTest during static initialisation, so no list of cases has to be kept.
 * CHECK and CHECK_EQ pass a failed condition to fail together with its source text and place.
 */
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace zvtest {

void registerTest(const char *group, const char *name, std::function<void()> body);
void fail(const std::string &what, const char *file, int line);

struct Registrar {
    Registrar(const char *group, const char *name, std::function<void()> body)
    {
        registerTest(group, name, std::move(body));
    }
};

// Both values need == and <<. They are evaluated once, as arguments, so a CHECK_EQ around a
// request sends it a single time.
template <class A, class B>
void checkEqual(const A &a, const B &b, const char *ea, const char *eb, const char *file, int line)
{
    if (a == b)
        return;
    std::ostringstream out;
    out << ea << " == " << eb << "\n      got:      " << a << "\n      expected: " << b;
    fail(out.str(), file, line);
}

} // namespace zvtest

// The extra step lets macro arguments expand before ## joins them.
#define ZV_CAT2(a, b) a##b
#define ZV_CAT(a, b) ZV_CAT2(a, b)
#define TEST_CASE(group, name)                                                                 \
    static void name();                                                                        \
    static const zvtest::Registrar ZV_CAT(reg_, name)(group, #name, name);                     \
    static void name()

// The do-while makes the macro one statement, so it works in an if without braces.
#define CHECK(cond)                                                                            \
    do {                                                                                       \
        if (!(cond))                                                                           \
            zvtest::fail(#cond, __FILE__, __LINE__);                                           \
    } while (0)

#define CHECK_EQ(a, b) zvtest::checkEqual((a), (b), #a, #b, __FILE__, __LINE__)
