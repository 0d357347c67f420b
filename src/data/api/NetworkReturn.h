#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

class ApiClient;
class QQmlEngine;
class QJSEngine;

// Says when the server can be reached again while some view shows that it
// could not. Views that show such a failure hold a claim; without one nothing
// is watched or probed. Where the system reports reachability and says the
// network is down, its return to online is the sign. Otherwise (no backend,
// or the network is up but the server was not reached) the configuration
// endpoint is probed, backing off from the first interval by doubling to a
// minute, and any answer from the server is the sign.
class NetworkReturn : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // True when the server answered.
    using Probe = std::function<QCoro::Task<bool>()>;
    static constexpr std::chrono::milliseconds firstInterval{5000};
    static constexpr std::chrono::milliseconds longestInterval{60000};

    NetworkReturn(Probe probe, std::chrono::milliseconds first, QObject *parent = nullptr);

    // Asks the client for the configuration, the request the app makes at start.
    static Probe configurationProbe(ApiClient *client);

    // The run's one, probing through ApiClient::instance().
    static NetworkReturn &instance();
    static NetworkReturn *create(QQmlEngine *, QJSEngine *);

    // For tests: another probe and first interval, and the system's
    // reachability left out.
    void reconfigure(Probe probe, std::chrono::milliseconds first);
    // Listens to the system's reachability where a backend exists.
    void watchSystem();

    Q_INVOKABLE void claim(QObject *holder);
    Q_INVOKABLE void release(QObject *holder);
    bool isWatching() const { return !m_holders.isEmpty(); }
    std::chrono::milliseconds nextInterval() const { return m_interval; }

Q_SIGNALS:
    // Each view still showing the failure retries once.
    void returned();

private:
    void update();
    void probe();
    QCoro::Task<> runProbe();
    bool systemSaysOffline() const;
    void onReachabilityChanged();

    Probe m_probe;
    std::chrono::milliseconds m_first;
    std::chrono::milliseconds m_interval;
    QTimer m_timer;
    QSet<QObject *> m_holders;
    bool m_probing = false;
    bool m_system = false;
};
