#include "SplashPageState.h"

#include "app/AppStartup.h"
#include "data/api/TokenStore.h"

SplashPageState::SplashPageState(QObject *parent)
    : QObject(parent), m_hasToken([] { return TokenStore::instance().hasToken(); })
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        StoredTokenRead &read = StoredTokenRead::instance();
        if (read.isDone())
            Q_EMIT leave(routeFor(m_hasToken()));
        else
            connect(&read, &StoredTokenRead::done, this,
                    [this] { Q_EMIT leave(routeFor(m_hasToken())); }, Qt::SingleShotConnection);
    });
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
