#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The splash screen's timing and its choice of the next route. The delay
// runs from creation, with the reveal animation; the screen going away stops
// it. A stored token still being read at the end of the delay is waited for.
class SplashPageState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int revealDuration READ revealDuration CONSTANT)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    // When set, the delay runs from shown() (the screen's first frame) rather
    // than from creation, at the latest from a second after creation.
    Q_PROPERTY(bool fromFirstFrame MEMBER m_fromFirstFrame)

public:
    static constexpr int defaultDelayMs = 1900;
    static constexpr int revealDurationMs = 900;

    explicit SplashPageState(QObject *parent = nullptr);

    static int revealDuration() { return revealDurationMs; }
    int delay() const { return m_delay; }
    // Only before the screen is complete; tests shorten it.
    void setDelay(int delay);

    // "/home" with a stored token (not checked with the server), else "/login".
    static QString routeFor(bool hasToken);

    // Where the token is asked for; TokenStore unless a test says otherwise.
    void setTokenSource(std::function<bool()> hasToken) { m_hasToken = std::move(hasToken); }

    // The screen has been drawn: the delay starts now (once).
    Q_INVOKABLE void shown();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void delayChanged();
    // The delay is over: replace the splash screen with this route.
    void leave(const QString &route);

private:
    QTimer m_timer;
    QTimer m_firstFrameLimit;
    int m_delay = defaultDelayMs;
    bool m_fromFirstFrame = false;
    bool m_started = false;
    std::function<bool()> m_hasToken;
};
