/*
 * Times the splash screen and emits leave() with the next route. componentComplete() calls shown()
 * at once or, with fromFirstFrame set, arms a limit that calls it if no frame does. shown() starts
 * the delay, and when that ends the token is asked for, once the stored read is done.
 */
#include "SplashPageState.h"

#include "app/AppStartup.h"
#include "data/api/TokenStore.h"

#include <utility>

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

void SplashPageState::shown()
{
    // The first caller, frame or limit, wins; a later call cannot restart the delay.
    if (std::exchange(m_started, true))
        return;
    m_firstFrameLimit.stop();
    m_timer.start(m_delay);
}

void SplashPageState::componentComplete()
{
    if (!m_fromFirstFrame) {
        shown();
        return;
    }
    // A slow first frame must not eat the splash's time; a frame that never
    // comes (no window) must not keep it for ever.
    m_firstFrameLimit.setSingleShot(true);
    connect(&m_firstFrameLimit, &QTimer::timeout, this, &SplashPageState::shown);
    m_firstFrameLimit.start(1000);
}
