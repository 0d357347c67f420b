#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

class DesktopNotifier;
class QQuickWindow;
class RepositoryHandle;
struct NotificationFeed;

// The unread count outside the window: in its title ("(3) zelvaro") for as
// long as it lives, and as a desktop message when the count grows while the
// window is in the background and the user keeps push on. Clicking the
// message brings the window forward on the notification list. It draws
// nothing.
class UnreadAlerts : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // The bell's count; none until the first load or poll.
    Q_PROPERTY(QVariant count READ countValue WRITE setCount NOTIFY countChanged)

public:
    // A message for one grown count.
    struct Message
    {
        QString title;
        QString body;
    };

    explicit UnreadAlerts(QQuickItem *parent = nullptr);
    ~UnreadAlerts() override;

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QVariant countValue() const { return m_count ? QVariant(*m_count) : QVariant(); }
    void setCount(const QVariant &count);

    // Tests hand in a notifier over their own bus.
    void setNotifier(DesktopNotifier *notifier);

    // The title with the count in front (none for 0), in place of a count
    // already there.
    static QString titleWith(const QString &title, qint64 count);
    // The newest unread notification's title and first line; a count when
    // the list has none.
    static Message messageFor(const NotificationFeed &feed, qint64 count);

Q_SIGNALS:
    void repositoryChanged();
    void countChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void updateTitle();
    bool mayAnnounce() const;
    QCoro::Task<> announce(qint64 count);
    void openNotifications();

    QPointer<RepositoryHandle> m_repository;
    QPointer<DesktopNotifier> m_notifier;
    QPointer<QQuickWindow> m_window;
    std::optional<qint64> m_count;
    bool m_announcing = false;
};
