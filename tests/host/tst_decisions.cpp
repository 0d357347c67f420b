/*
 * Feeds plain values to the HostDecisions functions and compares what comes back: window places,
 * the title bar's mode, argument conversion and command line answers. Most tests are pairs, in
 * which a _data function fills a table and the function of the same base name runs once for each
 * row. The rows therefore hold the expected behaviour, and a changed rule usually means changing
 * rows rather than test code.
 */
#include "HostDecisions.h"

#include <QTest>

using HostDecisions::Rect;

// QVariant carries the table cells, so addColumn and QFETCH need these types declared as
// metatypes, at global scope and before their first use.
Q_DECLARE_METATYPE(Rect)
Q_DECLARE_METATYPE(std::optional<std::uint32_t>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

std::u16string repeated(char16_t c, std::size_t n)
{
    // Parentheses pick the constructor taking a count and a character; braces would be read as a
    // list of characters.
    return std::u16string(n, c);
}

} // namespace

// Qt Test finds the tests as private slots through the meta-object. A _data slot is not a test
// itself, and QFETCH must name a column with exactly the type it was added with.
class HostDecisionsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowGeometryScalesWithTheMonitor_data()
    {
        QTest::addColumn<unsigned>("dpi");
        QTest::addColumn<Rect>("expected");
        QTest::newRow("100 %") << 96u << Rect{10, 10, 1280, 720};
        // 120 / 96 is 1.25: 1280 x 720 becomes 1600 x 900, and the offset of 12.5 becomes 12.
        QTest::newRow("125 %") << 120u << Rect{12, 12, 1600, 900};
        QTest::newRow("150 %") << 144u << Rect{15, 15, 1920, 1080};
        // 17.5 and 2240 x 1260: fractions are cut, not rounded.
        QTest::newRow("175 %") << 168u << Rect{17, 17, 2240, 1260};
        QTest::newRow("200 %") << 192u << Rect{20, 20, 2560, 1440};
    }
    void windowGeometryScalesWithTheMonitor()
    {
        QFETCH(unsigned, dpi);
        QFETCH(Rect, expected);
        const Rect physical = HostDecisions::toPhysical(HostDecisions::windowLogical, dpi);
        QCOMPARE(physical.x, expected.x);
        QCOMPARE(physical.y, expected.y);
        QCOMPARE(physical.width, expected.width);
        QCOMPARE(physical.height, expected.height);
    }

    void titleBarFollowsTheAppsMode_data()
    {
        QTest::addColumn<std::optional<std::uint32_t>>("value");
        // The optional has three states: true for dark, false for light, and empty for no
        // decision. Empty does not compare equal to false, so a light bar in place of "left alone"
        // fails the test.
        QTest::addColumn<std::optional<bool>>("dark");
        QTest::newRow("unreadable: left alone")
            << std::optional<std::uint32_t>() << std::optional<bool>();
        QTest::newRow("0: dark") << std::optional<std::uint32_t>(0) << std::optional<bool>(true);
        QTest::newRow("1: light") << std::optional<std::uint32_t>(1) << std::optional<bool>(false);
        QTest::newRow("any other: light")
            << std::optional<std::uint32_t>(7) << std::optional<bool>(false);
    }
    void titleBarFollowsTheAppsMode()
    {
        QFETCH(std::optional<std::uint32_t>, value);
        QFETCH(std::optional<bool>, dark);
        QCOMPARE(HostDecisions::darkTitleBar(value), dark);
    }

    void firstStartFitsTheWorkArea_data()
    {
        QTest::addColumn<Rect>("workArea");
        QTest::addColumn<Rect>("expected");
        QTest::newRow("room enough") << Rect{0, 0, 1920, 1040} << Rect{10, 10, 1280, 720};
        // The offset of 10 counts from the work area's corner, not from the display's: 32 + 10 =
        // 42.
        QTest::newRow("work area below a top panel")
            << Rect{0, 32, 1920, 1048} << Rect{10, 42, 1280, 720};
        // Across, -1366 + 10 = -1356. Down, 728 - 720 leaves only 8, so the offset shrinks from 10
        // to 8 and the window keeps its full height.
        QTest::newRow("second screen on the left")
            << Rect{-1366, 0, 1366, 728} << Rect{-1356, 8, 1280, 720};
        QTest::newRow("small screen: shrunk to it") << Rect{0, 0, 1024, 600} << Rect{0, 0, 1024, 600};
        // The minimum of 360 x 560 wins over the work area, so this window reaches beyond it,
        // starting at its corner.
        QTest::newRow("smaller than the minimum: the minimum")
            << Rect{0, 0, 320, 480} << Rect{0, 0, 360, 560};
    }
    void firstStartFitsTheWorkArea()
    {
        QFETCH(Rect, workArea);
        QFETCH(Rect, expected);
        const Rect place = HostDecisions::firstPlace(workArea);
        QCOMPARE(place.x, expected.x);
        QCOMPARE(place.y, expected.y);
        QCOMPARE(place.width, expected.width);
        QCOMPARE(place.height, expected.height);
    }

    void keptPlaceIsUsedOnlyWhereItShows_data()
    {
        QTest::addColumn<Rect>("kept");
        QTest::addColumn<bool>("used");
        QTest::addColumn<Rect>("expected");
        // Fills the expected column where no place comes back; the test does not read it then.
        const Rect none;
        QTest::newRow("on the first screen") << Rect{200, 100, 900, 600} << true << Rect{200, 100, 900, 600};
        QTest::newRow("on the second screen") << Rect{2000, 50, 800, 600} << true << Rect{2000, 50, 800, 600};
        QTest::newRow("larger than its screen: shrunk")
            << Rect{0, 0, 2500, 1400} << true << Rect{0, 0, 1920, 1040};
        // Runs from 1700 to 2500, across the border between the screens at 1920, and is neither
        // moved nor shrunk.
        QTest::newRow("partly off the right edge, title bar still there")
            << Rect{1700, 100, 800, 600} << true << Rect{1700, 100, 800, 600};
        QTest::newRow("screen that is gone") << Rect{5000, 100, 800, 600} << false << none;
        // The lower half, down to y = 300, would still show, but the top edge decides.
        QTest::newRow("title bar above every screen") << Rect{200, -300, 800, 600} << false << none;
        // The second screen ends at 1920 + 1280 = 3200, which leaves 50 units of the window in
        // sight.
        QTest::newRow("only a sliver showing") << Rect{3150, 100, 800, 600} << false << none;
        QTest::newRow("negative size") << Rect{100, 100, -800, -600} << false << none;
        QTest::newRow("below the minimum") << Rect{100, 100, 200, 300} << false << none;
        QTest::newRow("absurdly large") << Rect{0, 0, 2000000000, 2000000000} << false << none;
        // The right edge would be 2147483800, above the 32-bit signed maximum of 2147483647. A
        // wrapped sum must not make the place look usable.
        QTest::newRow("far away, overflowing") << Rect{2147483000, 0, 800, 600} << false << none;
    }
    void keptPlaceIsUsedOnlyWhereItShows()
    {
        QFETCH(Rect, kept);
        QFETCH(bool, used);
        QFETCH(Rect, expected);
        // Two screens side by side, covering x from 0 to 1920 and from 1920 to 3200; the second is
        // less high.
        const std::vector<Rect> screens{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
        const auto place = HostDecisions::restoredPlace(kept, screens);
        // QCOMPARE leaves the function on a mismatch, so place is not dereferenced below when it
        // is empty.
        QCOMPARE(place.has_value(), used);
        if (used) {
            QCOMPARE(place->x, expected.x);
            QCOMPARE(place->y, expected.y);
            QCOMPARE(place->width, expected.width);
            QCOMPARE(place->height, expected.height);
        }
    }

    void argumentsBecomeUtf8_data()
    {
        QTest::addColumn<QString>("utf16");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("ascii") << u"--verbose"_qs << QByteArray("--verbose");
        QTest::newRow("empty") << QString() << QByteArray();
        // The quotation mark U+2018 takes three bytes in UTF-8. The z can follow the last escape
        // directly, as it is not a hexadecimal digit.
        QTest::newRow("uzbek latin") << u"O‘zbekcha"_qs << QByteArray("O\xe2\x80\x98zbekcha");
        QTest::newRow("cyrillic") << u"Русский"_qs << QString(u"Русский"_qs).toUtf8();
        QTest::newRow("surrogate pair") << QString::fromUtf8("\xf0\x9f\x98\x80")
                                        << QByteArray("\xf0\x9f\x98\x80");
        // One unpaired surrogate empties the whole result: the valid x is dropped too, and no
        // replacement character appears.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + u"x"_qs << QByteArray();
        QTest::newRow("lone low surrogate") << u"a"_qs + QString(QChar(0xDE00)) << QByteArray();
        QTest::newRow("high surrogate at the end") << u"a"_qs + QString(QChar(0xD83D))
                                                   << QByteArray();
    }
    void argumentsBecomeUtf8()
    {
        QFETCH(QString, utf16);
        QFETCH(QByteArray, utf8);
        // The view copies nothing and points into utf16, which must outlive it. The length is
        // passed along, so no terminator is searched for.
        const std::u16string_view view(reinterpret_cast<const char16_t *>(utf16.utf16()),
                                       std::size_t(utf16.size()));
        QCOMPARE(QByteArray::fromStdString(HostDecisions::argumentUtf8(view)), utf8);
    }

    void longArgumentsAreCutAt32767Units()
    {
        // Each letter a is one UTF-16 unit and one UTF-8 byte, so the result's size in bytes can
        // be compared with a limit in units.
        const std::u16string longer = repeated(u'a', HostDecisions::maxArgumentUnits + 10);
        QCOMPARE(HostDecisions::argumentUtf8(longer).size(), HostDecisions::maxArgumentUnits);

        // A pair cut in half by the limit fails the conversion.
        std::u16string split = repeated(u'a', HostDecisions::maxArgumentUnits - 1);
        // The emoji adds two units after limit - 1 letters: its high surrogate is the last unit
        // kept, its low one the first cut off.
        split += u"\U0001F600";
        QCOMPARE(HostDecisions::argumentUtf8(split), std::string());
    }

    void theProgramNameIsNotHandedOn()
    {
        // Only the first entry goes. The empty argument in the middle has to survive, or b would
        // move up a place.
        const std::vector<std::u16string_view> argv{u"zelvaro.exe", u"a", u"", u"b"};
        const std::vector<std::string> expected{"a", "", "b"};
        QCOMPARE(HostDecisions::argumentsUtf8(argv), expected);
        QVERIFY(HostDecisions::argumentsUtf8({u"zelvaro.exe"}).empty());
        // With no program name to drop, the list must still be handled and give an empty result.
        QVERIFY(HostDecisions::argumentsUtf8({}).empty());
    }

    void commandLineAsksForVersionOrHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Kept as int, so that the enum needs no metatype declaration; the rows and the comparison
        // cast it.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firstLine");
        using Kind = HostDecisions::CommandLineAnswer::Kind;
        QTest::newRow("none") << QStringList{} << int(Kind::Start) << QString();
        // Unknown arguments are no error: the answer is Start, with no text.
        QTest::newRow("unknown ones go on") << QStringList{"--foo", "x"} << int(Kind::Start) << QString();
        QTest::newRow("version") << QStringList{"--version"} << int(Kind::PrintVersion) << "zelvaro 1.2.3";
        QTest::newRow("help") << QStringList{"--help"} << int(Kind::PrintHelp)
                              << "Usage: zelvaro [--help] [--version]";
        QTest::newRow("short help") << QStringList{"-h"} << int(Kind::PrintHelp)
                                    << "Usage: zelvaro [--help] [--version]";
        // The order of the arguments decides, not a ranking of the options.
        QTest::newRow("the first one wins") << QStringList{"--version", "--help"}
                                            << int(Kind::PrintVersion) << "zelvaro 1.2.3";
        // Only whole matches count: neither a longer word nor a single dash before help is taken
        // for an option.
        QTest::newRow("not a prefix") << QStringList{"--versions", "-help"} << int(Kind::Start) << QString();
    }
    void commandLineAsksForVersionOrHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, firstLine);
        std::vector<std::string> args;
        for (const QString &argument : arguments)
            args.push_back(argument.toStdString());
        // The version is handed in, which is why the rows can expect 1.2.3.
        const auto answer = HostDecisions::answerCommandLine(args, "1.2.3");
        QCOMPARE(int(answer.kind), kind);
        // Only the text up to the first line break is compared, so the rest of the help can change
        // freely. An empty text gives an empty first line, as the Start rows expect.
        QCOMPARE(QString::fromStdString(answer.text).section(QLatin1Char('\n'), 0, 0), firstLine);
    }
};

// Creates a QCoreApplication only, so the tests run without a display. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(HostDecisionsTest)
#include "tst_decisions.moc"
