/*
 * Covers version comparison, the update decision, the choice of a download link and the opening of
 * that link. Most tests come in pairs: the method ending in _data fills a table, and the one
 * without the suffix runs once per row and fetches the columns by name. The free functions get
 * their configuration as an argument, so those rows do not depend on each other. The last test
 * instead builds a gate, publishes a configuration through the shared store and expects the gate
 * to follow. Links go to lambdas that record them, so no browser starts.
 */
#include "app/AppConfigStore.h"
#include "app/UpdateGate.h"

#include <QSignalSpy>
#include <QTest>

// Test table columns and QFETCH carry their values through Qt's meta-type system, and both types
// are used as columns below.
Q_DECLARE_METATYPE(UpdateStatus)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Both download links keep their defaults; a test that needs one sets it on the returned value.
AppConfigData config(const QString &min, const QString &latest, bool required = false)
{
    AppConfigData c;
    c.min = min;
    c.latest = latest;
    c.update_required = required;
    return c;
}

// compareVersions returns a difference whose size varies (1.5 against 1.2 gives 3), so the table
// states just its direction.
int sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

class UpdateGateTest : public QObject
{
    Q_OBJECT

private slots:
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected"); // the sign
        QTest::newRow("missing piece counts as 0") << "1.0.0" << "1.0" << 0;
        QTest::newRow("older patch") << "1.0.0" << "1.0.1" << -1;
        QTest::newRow("numbers, not text") << "1.0.0" << "0.9.12" << 1;
        QTest::newRow("build part ignored") << "1.0.0" << "1.0.0+7" << 0;
        // The second pieces decide: 0 against 10.
        QTest::newRow("10 after 9") << "1.0.0" << "1.10" << -1;
        // The third piece is "0-beta", which is not a number and so counts as 0.
        QTest::newRow("unparsable piece is 0") << "1.0.0" << "1.0.0-beta" << 0;
        QTest::newRow("white space trimmed") << "1.2.0" << " 1 . 2 " << 0;
        QTest::newRow("longer list, extra non-zero") << "1.0" << "1.0.0.1" << -1;
        QTest::newRow("garbage is all zeros") << "abc" << "0" << 0;
        // Empty text acts as 0.0.0, so the third piece decides: 0 against 1.
        QTest::newRow("empty text") << "" << "0.0.1" << -1;
        QTest::newRow("hexadecimal piece") << "0x10" << "16" << 0;
        QTest::newRow("first plus sign only") << "2.0+1+2" << "2" << 0;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        // The leading :: is needed: inside the class the plain name means this test method, which
        // hides the free function.
        QCOMPARE(sign(::compareVersions(a, b)), expected);
        // Swapping the operands must flip the sign; for equal versions 0 stays 0.
        QCOMPARE(sign(::compareVersions(b, a)), -expected);
    }

    void differenceIsTheFirstNumberMinusTheSecond()
    {
        // The first piece that differs gives the result: 5 - 2 = 3. In the next line it is 1 - 3 =
        // -2, and later pieces no longer matter.
        QCOMPARE(::compareVersions(u"1.5"_qs, u"1.2"_qs), 3);
        QCOMPARE(::compareVersions(u"1.0.0"_qs, u"3"_qs), -2);
        // Huge pieces do not overflow into the wrong sign.
        QVERIFY(::compareVersions(u"9223372036854775807"_qs, u"-9223372036854775808"_qs) > 0);
        // A plain 64-bit subtraction would wrap around to 1 here and make the smaller version look
        // newer.
        QVERIFY(::compareVersions(u"-9223372036854775808"_qs, u"9223372036854775807"_qs) < 0);
    }

    void gate_data()
    {
        QTest::addColumn<std::optional<AppConfigData>>("configuration");
        QTest::addColumn<UpdateStatus>("expected");
        QTest::newRow("no configuration")
            << std::optional<AppConfigData>() << UpdateStatus::none;
        QTest::newRow("defaults ({})")
            << std::optional<AppConfigData>(AppConfigData{}) << UpdateStatus::none;
        // The running version is 1.0.0 in each row. It meets min, so the update is not forced, but
        // 1.2.0 is newer and gets offered.
        QTest::newRow("newer latest: offered")
            << std::optional(config("1.0.0", "1.2.0")) << UpdateStatus::optional;
        // Both limits are above 1.0.0; required takes precedence over optional.
        QTest::newRow("newer min: required")
            << std::optional(config("1.1", "1.2.0")) << UpdateStatus::required;
        QTest::newRow("flag: required even when current")
            << std::optional(config("1.0.0", "1.0.0", true)) << UpdateStatus::required;
        QTest::newRow("older latest") << std::optional(config("0.9", "0.9.5"))
                                      << UpdateStatus::none;
        // Without the build parts this is 1.0.0 and 1.0, both equal to the running version.
        QTest::newRow("same with build part") << std::optional(config("1.0.0+3", "1.0+9"))
                                              << UpdateStatus::none;
    }
    void gate()
    {
        QFETCH(std::optional<AppConfigData>, configuration);
        QFETCH(UpdateStatus, expected);
        QCOMPARE(updateStatus(configuration, u"1.0.0"_qs), expected);
    }

    void downloadLink_data()
    {
        QTest::addColumn<std::optional<QString>>("android");
        QTest::addColumn<std::optional<QString>>("ios");
        QTest::addColumn<std::optional<QString>>("expected");
        // An absent link, which is not the same as a link that is present but holds empty text.
        const std::optional<QString> none;
        const std::optional<QString> a(u"https://a.example/app"_qs);
        const std::optional<QString> i(u"https://i.example/app"_qs);
        QTest::newRow("android first") << a << i << a;
        QTest::newRow("only ios") << none << i << i;
        QTest::newRow("neither") << none << none << none;
        // Presence decides, not content: an empty Android text is still a value, so the iOS link
        // is not used as a fallback.
        QTest::newRow("empty android still wins") << std::optional<QString>(QString()) << i
                                                  << std::optional<QString>(QString());
    }
    void downloadLink()
    {
        QFETCH(std::optional<QString>, android);
        QFETCH(std::optional<QString>, ios);
        QFETCH(std::optional<QString>, expected);
        AppConfigData c;
        c.android_url = android;
        c.ios_url = ios;
        QCOMPARE(platformDownloadUrl(c), expected);
        QCOMPARE(platformDownloadUrl(std::nullopt), std::optional<QString>());
    }

    void onlyHttpsLinksAreOpened_data()
    {
        QTest::addColumn<std::optional<QString>>("link");
        QTest::addColumn<QString>("opened"); // empty: nothing opened
        QTest::newRow("https") << std::optional<QString>(u"https://dl.example.uz/z.exe"_qs)
                               << u"https://dl.example.uz/z.exe"_qs;
        // A download over plain HTTP could be swapped on the way.
        QTest::newRow("http") << std::optional<QString>(u"http://dl.example.uz/"_qs) << QString();
        // QUrl turns the scheme into lower case, so the expected text differs from the input.
        QTest::newRow("scheme in capitals")
            << std::optional<QString>(u"HTTPS://dl.example.uz/"_qs) << u"https://dl.example.uz/"_qs;
        QTest::newRow("absent") << std::optional<QString>() << QString();
        QTest::newRow("empty") << std::optional<QString>(QString()) << QString();
        QTest::newRow("unparsable") << std::optional<QString>(u"http://exa mple.uz/"_qs)
                                    << QString();
        QTest::newRow("no scheme") << std::optional<QString>(u"dl.example.uz/z.exe"_qs)
                                   << QString();
        QTest::newRow("file") << std::optional<QString>(u"file:///C:/Windows/System32/calc.exe"_qs)
                              << QString();
        QTest::newRow("custom scheme") << std::optional<QString>(u"ms-settings:windowsupdate"_qs)
                                       << QString();
        QTest::newRow("javascript") << std::optional<QString>(u"javascript:alert(1)"_qs)
                                    << QString();
        QTest::newRow("http without host") << std::optional<QString>(u"http:relative"_qs)
                                           << QString();
    }
    void onlyHttpsLinksAreOpened()
    {
        QFETCH(std::optional<QString>, link);
        QFETCH(QString, opened);
        AppConfigData c;
        c.android_url = link;
        QList<QUrl> seen;
        // The opener reports success, so a false result from openDownload means that the link was
        // turned down before reaching it.
        const bool handed = openDownload(c, [&seen](const QUrl &url) {
            seen.append(url);
            return true;
        });
        QCOMPARE(handed, !opened.isEmpty());
        QCOMPARE(seen.size(), opened.isEmpty() ? 0 : 1);
        // Without this check first() would be called on an empty list in the rows where nothing
        // opens.
        if (!opened.isEmpty())
            QCOMPARE(seen.first().toString(), opened);
    }

    void noConfigurationOpensNothing()
    {
        bool called = false;
        // The assignment both records the call and returns true, so a call to the opener would
        // fail both checks.
        QVERIFY(!openDownload(std::nullopt, [&called](const QUrl &) { return called = true; }));
        QVERIFY(!called);
    }

    // The one test that touches the run's store: it can be written once.
    void gateOverTheStore()
    {
        UpdateGate gate(nullptr);
        QList<QUrl> opened;
        gate.setOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        // These checks must come before the store is set, while there is no configuration to act
        // on.
        QCOMPARE(gate.status(), UpdateStatus::none);
        QVERIFY(!gate.isRequired());
        QVERIFY(!gate.isOffered());
        gate.openDownload();
        QVERIFY(opened.isEmpty());

        // A spy counts from its creation on, so it has to exist before the store is set.
        QSignalSpy changed(&gate, &UpdateGate::changed);
        AppConfigData c = config(u"1.0.0"_qs, u"1.3.0"_qs);
        c.ios_url = u"https://apps.example.uz/zelvaro"_qs;
        AppConfigStore::instance().set(c);
        // No event loop runs in between, so the signal has to arrive during set().
        QCOMPARE(changed.count(), 1);
        QVERIFY(gate.isOffered());
        QCOMPARE(gate.latest(), u"1.3.0"_qs);
        QCOMPARE(gate.offeredVersions(), u"1.0.0 → 1.3.0"_qs);
        QCOMPARE(gate.requiredMessage(),
                 u"Ilovaning yangi versiyasi (1.3.0) mavjud. Davom etish uchun ilovani yangilang."_qs);
        QCOMPARE(UpdateGate::currentVersionNote(), u"Joriy versiya: 1.0.0"_qs);
        gate.openDownload();
        // Exactly one entry: the earlier openDownload call, made without a configuration, added
        // nothing. With no Android link set, the iOS one is used.
        QCOMPARE(opened, QList<QUrl>{QUrl(u"https://apps.example.uz/zelvaro"_qs)});
    }
};

QTEST_GUILESS_MAIN(UpdateGateTest)
#include "tst_update_gate.moc"
