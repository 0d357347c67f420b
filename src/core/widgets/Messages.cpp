/*
 * Holds one message, its visibility and a single-shot timer that hides it; C++ and QML share the
 * same instance.
 */
#include "core/widgets/Messages.h"

#include <QQmlEngine>

Messages::Messages(QObject *parent, int shownForMs) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(shownForMs);
    connect(&m_timer, &QTimer::timeout, this, &Messages::hide);
}

Messages &Messages::instance()
{
    static auto *messages = new Messages;
    return *messages;
}

Messages *MessagesSingleton::create(QQmlEngine *, QJSEngine *)
{
    // Without C++ ownership the QML engine would delete the shared object along with itself.
    QQmlEngine::setObjectOwnership(&Messages::instance(), QQmlEngine::CppOwnership);
    return &Messages::instance();
}

void Messages::show(const QString &text)
{
    m_text = text;
    m_shown = true;
    ++m_serial;
    // Starting a running timer restarts it, giving a replacement its full time.
    m_timer.start();
    Q_EMIT changed();
}

void Messages::hide()
{
    m_timer.stop();
    if (!m_shown)
        return;
    m_shown = false;
    Q_EMIT changed();
}
