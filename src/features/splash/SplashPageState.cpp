#include "SplashPageState.h"

#include "data/api/TokenStore.h"

SplashPageState::SplashPageState(QObject *parent)
    : QObject(parent), m_hasToken([] { return TokenStore::instance().hasToken(); })
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT leave(routeFor(m_hasToken())); });
}

void SplashPageState::setDelay(int delay)
{
    if (delay == m_delay)
        return;
    m_delay = delay;
    Q_EMIT delayChanged();
}

QString SplashPageState::routeFor(bool hasToken)
{
    return hasToken ? QStringLiteral("/home") : QStringLiteral("/login");
}

void SplashPageState::componentComplete()
{
    m_timer.start(m_delay);
}
