#pragma once

#include <QCoro/QCoroTask>

class QQuickView;

// The entry routine's steps, in order: the engine binding, the stored token,
// the stored language, the one client and repository, the remote
// configuration (any failure leaves it empty), then the UI in view. True
// when the root is in place.
QCoro::Task<bool> startApplication(QQuickView *view);

class QQmlEngine;

// Step 1 on its own: what an engine needs before any QML of ours loads.
// Tests and tools that load screens call it too.
void prepareEngine(QQmlEngine &engine);
