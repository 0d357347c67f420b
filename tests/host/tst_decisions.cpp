#include "HostDecisions.h"

#include <QTest>

using HostDecisions::Rect;

Q_DECLARE_METATYPE(Rect)
Q_DECLARE_METATYPE(std::optional<std::uint32_t>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

std::u16string repeated(char16_t c, std::size_t n)
{
    return std::u16string(n, c);
}

} // namespace

class HostDecisionsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowGeometryScalesWithTheMonitor_data()
    {
        QTest::addColumn<unsigned>("dpi");
        QTest::addColumn<Rect>("expected");
        QTest::newRow("100 %") << 96u << Rect{10, 10, 1280, 720};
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

    void argumentsBecomeUtf8_data()
    {
        QTest::addColumn<QString>("utf16");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("ascii") << u"--verbose"_qs << QByteArray("--verbose");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("uzbek latin") << u"O‘zbekcha"_qs << QByteArray("O\xe2\x80\x98zbekcha");
        QTest::newRow("cyrillic") << u"Русский"_qs << QString(u"Русский"_qs).toUtf8();
        QTest::newRow("surrogate pair") << QString::fromUtf8("\xf0\x9f\x98\x80")
                                        << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + u"x"_qs << QByteArray();
        QTest::newRow("lone low surrogate") << u"a"_qs + QString(QChar(0xDE00)) << QByteArray();
        QTest::newRow("high surrogate at the end") << u"a"_qs + QString(QChar(0xD83D))
                                                   << QByteArray();
    }
    void argumentsBecomeUtf8()
    {
        QFETCH(QString, utf16);
        QFETCH(QByteArray, utf8);
        const std::u16string_view view(reinterpret_cast<const char16_t *>(utf16.utf16()),
                                       std::size_t(utf16.size()));
        QCOMPARE(QByteArray::fromStdString(HostDecisions::argumentUtf8(view)), utf8);
    }

    void longArgumentsAreCutAt32767Units()
    {
        const std::u16string longer = repeated(u'a', HostDecisions::maxArgumentUnits + 10);
        QCOMPARE(HostDecisions::argumentUtf8(longer).size(), HostDecisions::maxArgumentUnits);

        // A pair cut in half by the limit fails the conversion.
        std::u16string split = repeated(u'a', HostDecisions::maxArgumentUnits - 1);
        split += u"\U0001F600";
        QCOMPARE(HostDecisions::argumentUtf8(split), std::string());
    }

    void theProgramNameIsNotHandedOn()
    {
        const std::vector<std::u16string_view> argv{u"zelvaro.exe", u"a", u"", u"b"};
        const std::vector<std::string> expected{"a", "", "b"};
        QCOMPARE(HostDecisions::argumentsUtf8(argv), expected);
        QVERIFY(HostDecisions::argumentsUtf8({u"zelvaro.exe"}).empty());
        QVERIFY(HostDecisions::argumentsUtf8({}).empty());
    }

    void commandLineAsksForVersionOrHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firstLine");
        using Kind = HostDecisions::CommandLineAnswer::Kind;
        QTest::newRow("none") << QStringList{} << int(Kind::Start) << QString();
        QTest::newRow("unknown ones go on") << QStringList{"--foo", "x"} << int(Kind::Start) << QString();
        QTest::newRow("version") << QStringList{"--version"} << int(Kind::PrintVersion) << "zelvaro 1.2.3";
        QTest::newRow("help") << QStringList{"--help"} << int(Kind::PrintHelp)
                              << "Usage: zelvaro [--help] [--version]";
        QTest::newRow("short help") << QStringList{"-h"} << int(Kind::PrintHelp)
                                    << "Usage: zelvaro [--help] [--version]";
        QTest::newRow("the first one wins") << QStringList{"--version", "--help"}
                                            << int(Kind::PrintVersion) << "zelvaro 1.2.3";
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
        const auto answer = HostDecisions::answerCommandLine(args, "1.2.3");
        QCOMPARE(int(answer.kind), kind);
        QCOMPARE(QString::fromStdString(answer.text).section(QLatin1Char('\n'), 0, 0), firstLine);
    }
};

QTEST_GUILESS_MAIN(HostDecisionsTest)
#include "tst_decisions.moc"
