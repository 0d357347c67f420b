// Pure parts: clock and Uzbek date texts, JSON output, PDF, options, seed, config.
#include "Check.h"
#include "TestSupport.h"

#include "Clock.h"
#include "Config.h"
#include "Options.h"
#include "Pdf.h"
#include "SeedLoader.h"
#include "Sha256.h"

using namespace zv;

TEST_CASE("units", clockReadsIsoTimesAndWritesUzbekTexts)
{
    struct Row {
        const char *input;
        const char *iso;
        const char *date;
        const char *day;
    };
    // The expected times are all in +05:00. 05:30Z becomes 10:30, and a time without an offset is
    // taken as local. 22:00 at -0300 is 01:00Z on the next day, so it becomes 06:00 on 1 January
    // and changes the year. A date alone means midnight, and fractions of a second are dropped.
    const Row rows[] = {
        {"2026-12-16T10:30:00+05:00", "2026-12-16T10:30:00+05:00", "16-dekabr, 2026", "Chorshanba"},
        {"2026-12-16T05:30:00Z", "2026-12-16T10:30:00+05:00", "16-dekabr, 2026", "Chorshanba"},
        {"2026-12-16T10:30", "2026-12-16T10:30:00+05:00", "16-dekabr, 2026", "Chorshanba"},
        {"2026-12-31T22:00:00-0300", "2027-01-01T06:00:00+05:00", "1-yanvar, 2027", "Juma"},
        {"2028-02-29", "2028-02-29T00:00:00+05:00", "29-fevral, 2028", "Seshanba"},
        {"2026-05-03T23:59:59.250+05:00", "2026-05-03T23:59:59+05:00", "3-may, 2026", "Yakshanba"},
    };
    for (const auto &row : rows) {
        const auto t = parseIsoTime(row.input);
        CHECK(t.has_value());
        if (!t)
            continue;
        CHECK_EQ(isoTime(*t), std::string(row.iso));
        CHECK_EQ(uzDate(*t), std::string(row.date));
        CHECK_EQ(uzDayName(*t), std::string(row.day));
    }
    // Besides other formats, this refuses dates that do not exist (30 February, month 13), hour
    // 24, an incomplete offset and characters left over after a valid time.
    for (const char *bad : {"", "16.12.2026", "2026-02-30", "2026-13-01", "2026-12-16T24:00", "2026-12-16T10:30+5",
                            "2026-12-16T10:30:00+05:00x"})
        CHECK(!parseIsoTime(bad).has_value());

    // A whole week, Monday first.
    const char *week[] = {"Dushanba", "Seshanba", "Chorshanba", "Payshanba", "Juma", "Shanba", "Yakshanba"};
    const auto monday = *parseIsoTime("2026-12-14T12:00");
    // A day is added as 86400 seconds, so the last round, i = 6, reaches Sunday 20 December.
    for (int i = 0; i < 7; ++i)
        CHECK_EQ(uzDayName(monday + i * 86400), std::string(week[i]));
    // Months count from 1, not from 0.
    for (unsigned m = 1; m <= 12; ++m)
        CHECK(!uzMonthName(m).empty());
    CHECK_EQ(uzMonthName(9), std::string("sentabr"));
    CHECK_EQ(uzDateTime(*parseIsoTime("2026-03-08T09:05")), std::string("8-mart, 2026 09:05"));
}

TEST_CASE("units", jsonKeepsDecimalsAndOrder)
{
    // The keys are not in alphabetical order, so sorting them on output would fail the check. 8.0
    // must keep its ".0", since a reader that expects a decimal would otherwise see an integer.
    bj::object o;
    o["b"] = 8.0;
    o["a"] = 86.7;
    o["n"] = 42;
    o["t"] = "O'zbekcha \"qo'shtirnoq\"\n";
    o["z"] = nullptr;
    o["l"] = bj::array{1, 2.5, true};
    CHECK_EQ(dumpJson(o), std::string(R"({"b":8.0,"a":86.7,"n":42,"t":"O'zbekcha \"qo'shtirnoq\"\n","z":null,"l":[1,2.5,true]})"));
    // The sum is not exactly 0.3, and the text needs 17 digits to read back as the same double.
    CHECK_EQ(dumpJson(bj::value(0.1 + 0.2)), std::string("0.30000000000000004"));
    CHECK_EQ(dumpJson(bj::value(-3.0)), std::string("-3.0"));
    // A number written with an exponent already reads as a decimal, so no ".0" is added.
    CHECK_EQ(dumpJson(bj::value(1e21)), std::string("1e+21"));
}

TEST_CASE("units", sha256MatchesKnownDigests)
{
    CHECK_EQ(sha256Hex(""), std::string("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    CHECK_EQ(sha256Hex("abc"), std::string("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // 1000 bytes are 15 full blocks of 64 plus 40 more, so this exercises hashing over several
    // blocks, which the short inputs do not.
    CHECK_EQ(sha256Hex(std::string(1000, 'a')),
             std::string("41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"));
}

TEST_CASE("units", pdfIsWellFormedWithEscapedText)
{
    std::vector<PdfText> lines = {{"SERTIFIKAT (namuna)", 30, true, 400},
                                  {"O‘zbekiston — Farg'ona \\ 100%", 12, false, 300},
                                  {"Chap", 12, false, 200, false, 60}};
    const std::string pdf = onePagePdf("Sinov", lines);
    std::string why;
    CHECK(zvtest::validPdf(pdf, why));
    // The reason is empty unless the structure check failed, so this adds the detail that the
    // plain check above cannot give.
    if (!why.empty())
        zvtest::fail(why, __FILE__, __LINE__);
    CHECK(pdf.find("(SERTIFIKAT \\(namuna\\))") != std::string::npos);
    // The curly apostrophe becomes a plain one, the dash is written as the octal escape \227 (byte
    // 0x97 in WinAnsi), and the backslash is doubled so that it does not start an escape.
    CHECK(pdf.find("(O'zbekiston \\227 Farg'ona \\\\ 100%)") != std::string::npos);
    // The position is x then y: the third line gives 200 as its height on the page and 60 as its
    // explicit left edge.
    CHECK(pdf.find("60.00 200.00 Td") != std::string::npos);
    CHECK_EQ(toWinAnsi("g‘ʻo’"), std::string("g''o'"));
    // Guards against measuring by character count, which would give both texts the same width and
    // misplace centred lines.
    CHECK(helveticaWidth("WW", 10, false) > helveticaWidth("ii", 10, false));
}

TEST_CASE("units", optionsAcceptTheSwitchesAndRefuseMistakes)
{
    std::string error;
    // Covers both spellings, a value as the next argument and one after an equals sign.
    auto opt = parseOptions({"--port", "0", "--latency=150", "--config", "c.json", "--data", "d.json", "--now",
                             "2026-12-16T09:00:00+05:00", "--quiet"},
                            error);
    CHECK(opt.has_value());
    if (opt) {
        CHECK_EQ(opt->port, 0);
        CHECK_EQ(opt->latencyMs, 150);
        CHECK_EQ(opt->configFile, std::string("c.json"));
        CHECK_EQ(opt->dataFile, std::string("d.json"));
        // Compared as a moment, not as text: 09:00 at +05:00 is 04:00Z.
        CHECK(opt->now == parseIsoTime("2026-12-16T04:00:00Z"));
        CHECK(opt->quiet);
    }
    auto defaults = parseOptions({}, error);
    CHECK(defaults && defaults->port == 8787 && defaults->latencyMs == 0 && !defaults->now);

    // 65536 is one above the highest port and "80x" begins with a valid number, so the whole text
    // has to be checked. The others are a missing value, unreadable values, an unknown switch and
    // a stray word.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "65536"}, {"--port", "-1"}, {"--port", "80x"}, {"--port"}, {"--latency", "soon"},
        {"--now", "ertaga"}, {"--bind", "0.0.0.0"}, {"extra"}};
    for (const auto &args : bad) {
        // Cleared for each row, so that a message left by the previous one cannot satisfy the
        // check below.
        error.clear();
        CHECK(!parseOptions(args, error).has_value());
        CHECK(!error.empty());
    }
}

TEST_CASE("units", configFileKeysGoWhereTheClientReadsThem)
{
    bj::object file;
    file["update_required"] = true;
    file["min"] = "1.2.0";
    file["push_enabled"] = false;
    file["oneid_url"] = "{origin}/oneid";
    file["support_email"] = "help@example.uz";
    std::string warnings;
    // Two steps: the flat keys are first moved to their places, then placeholders such as {origin}
    // are filled with the address given here.
    const auto config = resolveConfig(configFromFile(file, warnings), "http://127.0.0.1:4321", 4321);
    CHECK(warnings.empty());
    CHECK(config.at("version").at("update_required").as_bool());
    CHECK_EQ(std::string(config.at("version").at("min").as_string()), std::string("1.2.0"));
    // The key must have moved under "version", not been copied there.
    CHECK(!config.contains("update_required"));
    CHECK_EQ(std::string(config.at("oneid_url").as_string()), std::string("http://127.0.0.1:4321/oneid"));
    CHECK(!config.at("push_enabled").as_bool());

    // The number 1 is not accepted for a boolean. The mistake is reported as a warning that names
    // the key, and no exception is expected.
    bj::object wrong;
    wrong["push_enabled"] = 1;
    configFromFile(wrong, warnings);
    CHECK(warnings.find("push_enabled") != std::string::npos);
}

TEST_CASE("units", seedLoadsAndNamesWhatIsWrong)
{
    const auto store = loadStore(kDefaultSeed, Clock(*parseIsoTime(zvtest::kNow)));
    CHECK_EQ(store->users.size(), std::size_t(4));
    CHECK_EQ(store->regions.size(), std::size_t(4));
    CHECK(store->contests.size() >= 6);

    std::string broken(kDefaultSeed);
    const auto pos = broken.find("\"organizations\"");
    // The quoted key is 15 characters long, so exactly the key is replaced and the seed stays
    // valid JSON. The loader must then fail on the missing key, not on the syntax.
    broken.replace(pos, 15, "\"organisations\"");
    try {
        loadStore(broken, Clock());
        // Reached only if loading did not throw. The call records a failure without throwing, so
        // the handler below does not catch it.
        zvtest::fail("a seed without organizations loads", __FILE__, __LINE__);
    } catch (const SeedError &e) {
        CHECK(std::string(e.what()).find("organizations") != std::string::npos);
    }
    try {
        // Valid JSON of the wrong kind must raise the same error type, so callers need to handle
        // just one.
        loadStore("[1, 2]", Clock());
        zvtest::fail("a seed that is a list loads", __FILE__, __LINE__);
    } catch (const SeedError &) {
    }
}
