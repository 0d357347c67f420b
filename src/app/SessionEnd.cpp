/*
 * Sends every registered navigator back to the login screen when a session ends. Constructing an
 * object puts it on a process-wide list and destroying it takes it off, which is how the static
 * toLogin() finds them. Each listed object then gets its own queued leave(), where the history is
 * reset and the message chosen.
 */
#include "SessionEnd.h"

#include "app/Navigator.h"
#include "app/UnsavedWork.h"
#include "core/widgets/Messages.h"

#include <QCoreApplication>
#include <QList>

namespace {

QList<SessionEnd *> &live()
{
    static QList<SessionEnd *> ends;
    return ends;
}

} // namespace

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    live().append(this);
}

SessionEnd::~SessionEnd()
{
    live().removeAll(this);
}

Navigator *SessionEnd::navigator() const
{
    return m_navigator;
}

void SessionEnd::setNavigator(Navigator *navigator)
{
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    Q_EMIT navigatorChanged();
}

QString SessionEnd::rejectedMessage()
{
    return QCoreApplication::translate("SessionEnd", "Sessiya yaroqsiz yoki tugagan. Qaytadan kiring.");
}

void SessionEnd::toLogin(const QString &message)
{
    // Each object is also the context of its call, so Qt drops the call if the object is destroyed
    // before the event loop reaches it.
    for (SessionEnd *end : live()) {
        QMetaObject::invokeMethod(end, [end, message] { end->leave(message); },
                                  Qt::QueuedConnection);
    }
}

QString SessionEnd::unsavedLostMessage()
{
    return QCoreApplication::translate(
        "SessionEnd", "Sessiya tugadi, kiritilgan o'zgarishlar saqlanmadi. Qaytadan kiring.");
}

void SessionEnd::leave(const QString &message)
{
    if (!m_navigator)
        return;
    // The screens with typed work go with the history: say so rather than
    // drop it quietly, and end any question about leaving them.
    UnsavedWork &work = UnsavedWork::instance();
    // Read before the reset, because edits unregister as their screens are destroyed and any()
    // would no longer count them.
    const bool lost = work.any();
    // Drops the pending leave callback. Otherwise the edits vanishing during the reset would look
    // like answers, and the callback would run.
    work.stay();
    m_navigator->reset(QStringLiteral("/login"));
    if (lost && message == rejectedMessage())
        Messages::instance().show(unsavedLostMessage());
    else if (!message.isEmpty())
        Messages::instance().show(message);
}
