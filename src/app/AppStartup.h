#pragma once

#include <QObject>

#include <QCoro/QCoroTask>

class QQuickView;

// The entry routine's steps: the engine binding, the stored language, the
// one client and repository, then the UI in view at once. The stored token's
// read and the remote configuration's request start with the first frame and
// run beside the splash screen; the configuration is applied when it arrives
// (any failure leaves it empty). True when the root is in place.
QCoro::Task<bool> startApplication(QQuickView *view);

// Whether the stored token has been read. The splash screen chooses its next
// route by the token, so when its delay is over first it waits for the read
// (at most the credential store's own time-out). Ready unless a start-up
// read is under way.
class StoredTokenRead : public QObject
{
    Q_OBJECT

public:
    static StoredTokenRead &instance();

    bool isDone() const { return m_done; }
    void begin();
    void finish();

Q_SIGNALS:
    void done();

private:
    using QObject::QObject;
    bool m_done = true;
};

class QQmlEngine;

// Step 1 on its own: what an engine needs before any QML of ours loads.
// Tests and tools that load screens call it too.
void prepareEngine(QQmlEngine &engine);
