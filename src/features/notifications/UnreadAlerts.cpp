/*
 * Turns each new unread count into a window title and, sometimes, a desktop message. setCount
 * stores the count, rewrites the title, then starts announce if the count grew and mayAnnounce
 * agrees. announce fetches the notification list asynchronously, builds the text with messageFor
 * and hands it to the notifier, whose click signal leads back to openNotifications. The window is
 * known only while the item is in a scene, so itemChange must run before a title or message can
 * appear.
 */
#include "UnreadAlerts.h"

#include "app/Navigator.h"
#include "app/RepositoryScope.h"
#include "core/utils/DesktopNotifier.h"
#include "core/utils/NumberText.h"
#include "core/utils/UiLanguage.h"
#include "core/utils/WindowFront.h"
#include "data/repositories/ZelvaroRepository.h"
#include "features/settings/SettingsPageState.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString notificationsRoute = QStringLiteral("/notifications");

} // namespace

UnreadAlerts::UnreadAlerts(QQuickItem *parent) : QQuickItem(parent)
{
    setNotifier(&DesktopNotifier::instance());
    // The count is written in the language's digits and grouping.
    connect(&UiLanguage::instance(), &UiLanguage::changed, this, &UnreadAlerts::updateTitle);
}

UnreadAlerts::~UnreadAlerts()
{
    if (m_window)
        m_window->setTitle(titleWith(m_window->title(), 0));
}

void UnreadAlerts::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

void UnreadAlerts::setNotifier(DesktopNotifier *notifier)
{
    // Dropping the old connections keeps a replaced notifier from still opening the list, and a
    // notifier set twice from handling one click twice.
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = notifier;
    connect(m_notifier, &DesktopNotifier::clicked, this, &UnreadAlerts::openNotifications);
}

void UnreadAlerts::setCount(const QVariant &count)
{
    bool number = false;
    const qint64 value = count.toLongLong(&number);
    // An invalid or non-numeric value becomes no count. Going 5, none, 6 therefore announces
    // nothing, because the 6 is again a first count.
    const std::optional<qint64> next = count.isValid() && number ? std::optional(value) : std::nullopt;
    if (next == m_count)
        return;
    // The first count is where the user starts from, not news.
    const bool grew = m_count && next && *next > *m_count;
    m_count = next;
    Q_EMIT countChanged();
    updateTitle();
    if (grew && mayAnnounce())
        announce(*m_count);
}

QString UnreadAlerts::titleWith(const QString &title, qint64 count)
{
    static const QRegularExpression shownCount(QStringLiteral("^\\([^)]*\\) "));
    QString bare = title;
    // Removing the old prefix first keeps counts from piling up: "(3) zelvaro" with 5 becomes "(5)
    // zelvaro", and with 0 "zelvaro".
    bare.remove(shownCount);
    if (count <= 0)
        return bare;
    return QStringLiteral("(%1) %2").arg(NumberText::whole(count), bare);
}

UnreadAlerts::Message UnreadAlerts::messageFor(const NotificationFeed &feed, qint64 count)
{
    for (const AppNotification &n : feed.data) {
        if (n.isRead())
            continue;
        // Trimming before the split skips leading blank lines, so a body of "\nSalom\nAli" gives
        // "Salom".
        const QString firstLine = n.body.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
        const QString title = n.title.trimmed();
        return {title.isEmpty() ? QStringLiteral("Zelvaro") : title, firstLine};
    }
    return {QStringLiteral("Zelvaro"),
            QCoreApplication::translate("UnreadAlerts", "%n ta o'qilmagan bildirishnoma", "", int(count))};
}

void UnreadAlerts::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        // The old window loses its count before m_window moves on; the new one is null when the
        // item leaves the scene.
        if (m_window)
            m_window->setTitle(titleWith(m_window->title(), 0));
        m_window = value.window;
        updateTitle();
    }
    QQuickItem::itemChange(change, value);
}

void UnreadAlerts::updateTitle()
{
    if (m_window)
        m_window->setTitle(titleWith(m_window->title(), m_count.value_or(0)));
}

bool UnreadAlerts::mayAnnounce() const
{
    // The key is read each time: the settings screen may have just changed it.
    return m_window && !m_window->isActive() && m_notifier && m_repository
        && QSettings().value(QString::fromLatin1(SettingsPageState::pushRegisteredKey)).toBool();
}

QCoro::Task<> UnreadAlerts::announce(qint64 count)
{
    // One message per grown poll: a poll that grows while the list is still
    // read adds nothing.
    if (m_announcing)
        co_return;
    QPointer<UnreadAlerts> self(this);
    ZelvaroRepository *repository = m_repository->get();
    m_announcing = true;
    NotificationFeed feed;
    try {
        feed = co_await repository->notifications();
    } catch (...) {
        // The count alone still tells the news.
    }
    // The item may be destroyed during the wait, so no member can be touched before this check.
    if (!self)
        co_return;
    // Cleared before the next check, so that an early return there does not block later messages.
    m_announcing = false;
    // Asked again because the window may have become active, or the setting changed, while the
    // list loaded.
    if (!mayAnnounce())
        co_return;
    const Message message = messageFor(feed, count);
    m_notifier->show(message.title, message.body);
}

void UnreadAlerts::openNotifications()
{
    if (!m_window)
        return;
    m_window->show();
    bringToFront(m_window);
    Navigator *navigator = Navigator::nearest(this);
    if (navigator && navigator->currentRoute() != notificationsRoute)
        navigator->open(notificationsRoute);
}
