#include "platform/linux/PortalColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

// The desktop portal's settings interface, as much of it as we read. Lives
// on its own thread so that a blocking call from the test thread is answered.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    std::atomic<uint> scheme{0};

public Q_SLOTS:
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        // The portal wraps the value in a second variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(uint(scheme))));
    }

Q_SIGNALS:
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);
};

constexpr auto busConfig =
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:tmpdir=/tmp</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

} // namespace

// The system's light/dark preference read from the desktop portal over a
// private bus.
class PortalTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    QString m_address;

    QDBusConnection connect(const QString &name)
    {
        return QDBusConnection::connectToBus(m_address, name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(busConfig);
        config.close();
        // The bus goes with this process, also when a test crashes.
        m_bus.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase()
    {
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    void darkValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("dark");
        QTest::newRow("prefers dark") << QVariant(uint(1)) << true;
        QTest::newRow("prefers light") << QVariant(uint(2)) << false;
        QTest::newRow("no preference") << QVariant(uint(0)) << false;
        QTest::newRow("wrapped twice") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(uint(1))))) << true;
        QTest::newRow("not a number") << QVariant(QStringLiteral("dark")) << false;
        QTest::newRow("nothing") << QVariant() << false;
    }

    void darkValues()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, dark);
        QCOMPARE(PortalColorScheme::isDarkValue(value), dark);
    }

    void noPortalMeansLight()
    {
        QDBusConnection bus = connect(QStringLiteral("without-portal"));
        QVERIFY(bus.isConnected());
        PortalColorScheme scheme(bus);
        QVERIFY(!scheme.prefersDark());
        QDBusConnection::disconnectFromBus(QStringLiteral("without-portal"));
    }

    void noBusMeansLight()
    {
        PortalColorScheme scheme(QDBusConnection(QStringLiteral("never-connected")));
        QVERIFY(!scheme.prefersDark());
    }

    void readsAndFollowsThePortal()
    {
        QThread thread;
        auto *portal = new FakePortal;
        portal->scheme = 1;
        QDBusConnection service = connect(QStringLiteral("portal"));
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        // Moved after registering, so the adaptor that registering made moves too.
        portal->moveToThread(&thread);
        thread.start();

        QDBusConnection client = connect(QStringLiteral("client"));
        {
            PortalColorScheme scheme(client);
            QVERIFY(scheme.prefersDark());
            QSignalSpy changed(&scheme, &SystemColorScheme::changed);

            const auto emitSetting = [&](const QString &nameSpace, const QString &key, uint value) {
                auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
                signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
                QVERIFY(service.send(signal));
            };
            emitSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
            QTRY_COMPARE(changed.count(), 1);
            QVERIFY(!scheme.prefersDark());

            // Other settings are not ours.
            emitSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
            emitSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
            emitSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
            QTRY_COMPARE(changed.count(), 2);
            QVERIFY(scheme.prefersDark());
        }

        service.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QMetaObject::invokeMethod(portal, &QObject::deleteLater);
        thread.quit();
        thread.wait();
    }
};

QTEST_GUILESS_MAIN(PortalTest)
#include "tst_portal.moc"
