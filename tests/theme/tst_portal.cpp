/*
 * Checks that the light/dark preference is read from a settings portal and then followed, on a bus
 * started for the test so that the desktop's own portal plays no part. The table cases call the
 * value decoder directly. The others build a PortalColorScheme on a bus without a portal, on no
 * bus at all, and on one where FakePortal answers from a worker thread. There the starting value
 * comes through Read, and later ones through SettingChanged messages sent by hand.
 */
#include "platform/linux/PortalColorScheme.h"

#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// The desktop portal's settings interface, as much of it as we read. Lives
// on its own thread so that a blocking call from the test thread is answered.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Atomic because Read loads it on the portal's thread while the test thread sets it.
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

} // namespace

// The system's light/dark preference read from the desktop portal over a
// private bus.
class PortalTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;

    // Hides QObject::connect inside this class. The name identifies the connection, so each party
    // takes its own and closes it by that name later.
    QDBusConnection connect(const QString &name)
    {
        return QDBusConnection::connectToBus(m_bus->address(), name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateBus>();
    }

    void cleanupTestCase()
    {
        m_bus.reset();
    }

    void darkValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("dark");
        QTest::newRow("prefers dark") << QVariant(uint(1)) << true;
        QTest::newRow("prefers light") << QVariant(uint(2)) << false;
        QTest::newRow("no preference") << QVariant(uint(0)) << false;
        // Two layers around 1, the shape FakePortal::Read returns, so the decoder has to unwrap
        // more than once.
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
        // A name that was never opened gives a QDBusConnection that exists but is not connected.
        PortalColorScheme scheme(QDBusConnection(QStringLiteral("never-connected")));
        QVERIFY(!scheme.prefersDark());
    }

    void readsAndFollowsThePortal()
    {
        QThread thread;
        auto *portal = new FakePortal;
        portal->scheme = 1;
        QDBusConnection service = connect(QStringLiteral("portal"));
        // The object is registered before the service name, so whoever finds the name also finds
        // the object behind it.
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        // Moved after registering, so the adaptor that registering made moves too.
        portal->moveToThread(&thread);
        thread.start();

        QDBusConnection client = connect(QStringLiteral("client"));
        {
            PortalColorScheme scheme(client);
            // No event loop runs between construction and this check, so the first value must
            // already be there.
            QVERIFY(scheme.prefersDark());
            QSignalSpy changed(&scheme, &SystemColorScheme::changed);

            const auto emitSetting = [&](const QString &nameSpace, const QString &key, uint value) {
                auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
                signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
                QVERIFY(service.send(signal));
            };
            // The portal's own field stays at 1, so turning light here proves that the value
            // carried by the signal is used, not a second Read.
            emitSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
            QTRY_COMPARE(changed.count(), 1);
            QVERIFY(!scheme.prefersDark());

            // Other settings are not ours.
            emitSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
            emitSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
            // The second real change: dark at the start, light after the 2, dark again with this
            // 1.
            emitSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
            QTRY_COMPARE(changed.count(), 2);
            QVERIFY(scheme.prefersDark());
        }

        service.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        // The portal lives on the worker thread by now, so its deletion is handed over to that
        // thread.
        QMetaObject::invokeMethod(portal, &QObject::deleteLater);
        thread.quit();
        // A QThread must have finished before its destructor runs.
        thread.wait();
    }
};

QTEST_GUILESS_MAIN(PortalTest)
#include "tst_portal.moc"
