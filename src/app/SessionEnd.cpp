#include "SessionEnd.h"

#include "app/Navigator.h"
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
    for (SessionEnd *end : live()) {
        QMetaObject::invokeMethod(end, [end, message] { end->leave(message); },
                                  Qt::QueuedConnection);
    }
}

void SessionEnd::leave(const QString &message)
{
    if (!m_navigator)
        return;
    m_navigator->reset(QStringLiteral("/login"));
    if (!message.isEmpty())
        Messages::instance().show(message);
}
