/*
 * Runs a loop that goes on only while a claim is held: update() arms a one-shot timer, the timer
 * starts a probe, and the finished probe lengthens the interval and calls update() again. Claims,
 * releases and reachability changes feed into update() too, the one place that starts the timer.
 * An answer is announced by returned(), but watching ends only when the last claim is released.
 */
#include "data/api/NetworkReturn.h"

#include "data/api/ApiClient.h"

#include <QNetworkInformation>
#include <QQmlEngine>

#include <algorithm>

namespace {

// The client is held as a plain pointer across the wait, so it must outlive the probe.
QCoro::Task<bool> askForConfiguration(ApiClient *client)
{
    try {
        co_await client->getJson(QStringLiteral("/app/config"));
        co_return true;
    } catch (const ApiException &e) {
        // An error status is an answer too.
        co_return e.kind() != ApiErrorKind::network;
    } catch (...) {
        co_return true;
    }
}

} // namespace

NetworkReturn::NetworkReturn(Probe probe, std::chrono::milliseconds first, QObject *parent)
    : QObject(parent), m_probe(std::move(probe)), m_first(first), m_interval(first)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &NetworkReturn::probe);
}

NetworkReturn::Probe NetworkReturn::configurationProbe(ApiClient *client)
{
    return [client] { return askForConfiguration(client); };
}

NetworkReturn &NetworkReturn::instance()
{
    static auto *watch = [] {
        auto *made = new NetworkReturn(configurationProbe(&ApiClient::instance()), firstInterval);
        made->watchSystem();
        return made;
    }();
    return *watch;
}

NetworkReturn *NetworkReturn::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete an object that C++ still uses.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void NetworkReturn::reconfigure(Probe probe, std::chrono::milliseconds first)
{
    m_probe = std::move(probe);
    m_first = first;
    m_interval = first;
    if (m_system && QNetworkInformation::instance())
        disconnect(QNetworkInformation::instance(), nullptr, this, nullptr);
    m_system = false;
    m_timer.stop();
    update();
}

void NetworkReturn::watchSystem()
{
    // Not every platform has a backend (containers often lack one); the
    // probe covers that.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    m_system = true;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            &NetworkReturn::onReachabilityChanged);
}

bool NetworkReturn::systemSaysOffline() const
{
    if (!m_system)
        return false;
    const auto reach = QNetworkInformation::instance()->reachability();
    // An unknown reachability is not counted as offline, so probing goes on.
    return reach == QNetworkInformation::Reachability::Disconnected
           || reach == QNetworkInformation::Reachability::Local
           || reach == QNetworkInformation::Reachability::Site;
}

void NetworkReturn::onReachabilityChanged()
{
    if (!isWatching())
        return;
    if (QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online) {
        // Back to the short wait: if the server itself is still silent, probing starts quickly
        // again.
        m_interval = m_first;
        Q_EMIT returned();
    }
    update();
}

void NetworkReturn::claim(QObject *holder)
{
    if (!holder || m_holders.contains(holder))
        return;
    m_holders.insert(holder);
    // A view destroyed without releasing would otherwise keep the probing alive and leave a
    // dangling pointer in the set.
    connect(holder, &QObject::destroyed, this, [this, holder] { release(holder); });
    update();
}

void NetworkReturn::release(QObject *holder)
{
    if (!m_holders.remove(holder))
        return;
    // Keeps a later claim by the same holder from adding a second connection.
    disconnect(holder, &QObject::destroyed, this, nullptr);
    update();
}

void NetworkReturn::update()
{
    if (!isWatching()) {
        m_timer.stop();
        m_interval = m_first;
        return;
    }
    // A network the system calls down is waited for, not probed.
    if (systemSaysOffline()) {
        m_timer.stop();
        return;
    }
    // A running timer keeps its remaining time, and a probe under way calls update() itself when
    // it ends.
    if (!m_timer.isActive() && !m_probing)
        m_timer.start(m_interval);
}

void NetworkReturn::probe()
{
    if (!isWatching() || m_probing)
        return;
    runProbe();
}

QCoro::Task<> NetworkReturn::runProbe()
{
    // This object may be deleted during the wait; no member may be touched afterwards until the
    // pointer is checked.
    QPointer<NetworkReturn> self(this);
    m_probing = true;
    const bool answered = co_await m_probe();
    if (!self)
        co_return;
    m_probing = false;
    // From 5 s the waits grow to 10, 20 and 40 s, then stay at 60 s.
    m_interval = std::min(m_interval * 2, longestInterval);
    if (answered && isWatching())
        Q_EMIT returned();
    // If the views released their claims during returned(), this leaves the timer stopped and the
    // interval at its first value.
    update();
}
