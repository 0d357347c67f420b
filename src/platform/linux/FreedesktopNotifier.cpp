/*
 * Shows one desktop message at a time over D-Bus and reports a click on it. show sends at once or,
 * while a Notify call is unanswered, parks the message in m_next; the reply stores the id and
 * sends the parked one. That id, m_shownId, makes the next call replace the message on screen and
 * picks out the signals that concern it.
 */
#include "platform/linux/FreedesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace {

// The action the service reports when the message itself is clicked.
constexpr auto defaultAction = "default";
// Answered at once by a live service; a hung one must not keep watchers
// around for the bus's default 25 s.
constexpr int notifyTimeoutMs = 5000;

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection connection, QObject *parent)
    : DesktopNotifier(parent), m_connection(std::move(connection))
{
    if (!m_connection.isConnected())
        return;
    // The slots are bound by text, so renaming one or changing its parameters has to be repeated
    // here; the compiler does not check it.
    m_connection.connect(QString::fromLatin1(service), QString::fromLatin1(path),
                         QString::fromLatin1(interface), QStringLiteral("ActionInvoked"), this,
                         SLOT(onActionInvoked(uint, QString)));
    m_connection.connect(QString::fromLatin1(service), QString::fromLatin1(path),
                         QString::fromLatin1(interface), QStringLiteral("NotificationClosed"), this,
                         SLOT(onClosed(uint, uint)));
}

QString FreedesktopNotifier::bodyText(const QString &plain)
{
    return plain.toHtmlEscaped();
}

void FreedesktopNotifier::show(const QString &title, const QString &body)
{
    if (!m_connection.isConnected())
        return;
    if (m_waitingForId) {
        // Overwrites a message already waiting: with A unanswered, B then C leaves only C to send.
        m_next = Message{title, body};
        return;
    }
    send(Message{title, body});
}

void FreedesktopNotifier::send(const Message &message)
{
    auto call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                               QString::fromLatin1(interface), QStringLiteral("Notify"));
    const QStringList actions{QString::fromLatin1(defaultAction),
                              QCoreApplication::translate("FreedesktopNotifier", "Ochish")};
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QString::fromLatin1(desktopEntry)}};
    // An m_shownId of 0 asks for a new message, any other value replaces that one.
    call << QStringLiteral("Zelvaro") << m_shownId << QString::fromLatin1(desktopEntry) << message.title
         << bodyText(message.body) << actions << hints << int(-1);
    m_waitingForId = true;
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call, notifyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        // After an error the old id stays, but the waiting still ends, or later messages would be
        // parked for good.
        if (!reply.isError())
            m_shownId = reply.value();
        m_waitingForId = false;
        if (m_next) {
            // Emptied before sending, so the next reply does not send the same message again.
            const Message next = *std::exchange(m_next, std::nullopt);
            send(next);
        }
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    // The signals also arrive for other programs' messages, hence the id check.
    if (id != 0 && id == m_shownId && action == QLatin1String(defaultAction))
        Q_EMIT clicked();
}

void FreedesktopNotifier::onClosed(uint id, uint)
{
    // The next message then opens anew instead of naming a closed one.
    if (id == m_shownId)
        m_shownId = 0;
}
