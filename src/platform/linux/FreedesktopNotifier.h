#pragma once

#include "core/utils/DesktopNotifier.h"

#include <QDBusConnection>

#include <optional>

// The desktop's notification service (org.freedesktop.Notifications). Every
// call is asynchronous: a missing or hanging service holds nothing up.
class FreedesktopNotifier : public DesktopNotifier
{
    Q_OBJECT
public:
    static constexpr auto service = "org.freedesktop.Notifications";
    static constexpr auto path = "/org/freedesktop/Notifications";
    static constexpr auto interface = "org.freedesktop.Notifications";
    // The desktop entry the service finds the name and icon in.
    static constexpr auto desktopEntry = "zelvaro";

    explicit FreedesktopNotifier(QDBusConnection connection, QObject *parent = nullptr);

    void show(const QString &title, const QString &body) override;

    // The service's id of the message shown last; 0 when none shows.
    uint shownId() const { return m_shownId; }

    // Servers that read markup in the body would take "<" and "&" as tags.
    static QString bodyText(const QString &plain);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    struct Message
    {
        QString title;
        QString body;
    };
    void send(const Message &message);

    QDBusConnection m_connection;
    // While the service has not yet answered with an id, a newer message
    // waits here, so it can replace the one sent rather than pile up.
    bool m_waitingForId = false;
    std::optional<Message> m_next;
    // The id of the message shown last; 0 when none is shown.
    uint m_shownId = 0;
};
