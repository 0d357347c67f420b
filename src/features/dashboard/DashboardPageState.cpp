/*
 * Loads the dashboard through a Pending and keeps the bell's unread count fresh with a timer. The
 * first repository starts both; the load and the poll write the count through setUnread(), so the
 * later answer wins. The coroutines hold a QPointer to the state and test it after waiting,
 * because the state may be destroyed while a request is out.
 */
#include "DashboardPageState.h"

#include "app/RepositoryScope.h"
#include "core/utils/UiLanguage.h"
#include "data/repositories/ZelvaroRepository.h"

DashboardPageState::DashboardPageState(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(pollIntervalFor(qEnvironmentVariable("ZELVARO_UNREAD_POLL_MS")));
    connect(&m_timer, &QTimer::timeout, this, &DashboardPageState::pollNow);
    // The view's dates and day labels are written in the language.
    connect(&UiLanguage::instance(), &UiLanguage::changed, this, &DashboardPageState::viewChanged);
}

void DashboardPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    // Clearing the repository leaves the timer running; pollNow() skips its ticks until a new one
    // is set.
    if (!m_repository)
        return;
    reload();
    // Starting an active timer would begin its period again and delay the next poll.
    if (!m_timer.isActive())
        m_timer.start();
}

std::chrono::milliseconds DashboardPageState::pollIntervalFor(const QString &setting)
{
    bool number = false;
    const qint64 ms = setting.trimmed().toLongLong(&number);
    // "1500" gives 1500 ms; "abc", "200" and "60000" all fall back to pollInterval.
    return number && ms >= 500 && ms <= pollInterval.count() ? std::chrono::milliseconds(ms) : pollInterval;
}

qint64 DashboardPageState::shownCount() const
{
    if (m_unread)
        return *m_unread;
    if (m_pending && m_pending->isDone())
        return m_pending->value().value<DashboardView>().user.unread_notifications;
    return 0;
}

void DashboardPageState::setUnread(qint64 count)
{
    // An unset count never equals a number, so the first count is announced even when it is 0.
    if (m_unread == count)
        return;
    m_unread = count;
    Q_EMIT badgeChanged();
}

void DashboardPageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_pending.data(), load(QPointer<DashboardPageState>(this), m_repository->get()), this);
    // The same Pending is already connected; connecting it again would run the handlers twice per
    // change.
    if (next == m_pending)
        return;
    m_pending = next;
    connect(m_pending, &Pending::valueChanged, this, [this, pending = m_pending] {
        // Drops a value from a Pending that a later reload has replaced.
        if (pending == m_pending) {
            m_view = pending->value();
            Q_EMIT viewChanged();
        }
    });
    connect(m_pending, &Pending::changed, this, &DashboardPageState::badgeChanged);
    // A fake repository may answer at once, before anyone listens.
    if (m_pending->isDone()) {
        m_view = m_pending->value();
        Q_EMIT viewChanged();
    }
    Q_EMIT pendingChanged();
    Q_EMIT badgeChanged();
}

QCoro::Task<DashboardView> DashboardPageState::load(QPointer<DashboardPageState> self,
                                                    ZelvaroRepository *repository)
{
    // One after the other: when the user cannot be read, the dashboard is
    // not asked for.
    DashboardView view;
    view.user = co_await repository->me();
    view.data = co_await repository->dashboard();
    if (self)
        self->setUnread(view.user.unread_notifications);
    co_return view;
}

void DashboardPageState::pollNow()
{
    if (m_polling || !m_repository)
        return;
    poll();
}

QCoro::Task<> DashboardPageState::poll()
{
    QPointer<DashboardPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    // Set before the first wait, so a tick that fires meanwhile sees the poll as running.
    m_polling = true;
    try {
        const qint64 count = co_await repository->unreadCount();
        if (self)
            self->setUnread(count);
    } catch (...) {
        // Silent: the count keeps its value and the next tick tries again.
    }
    // Reached after success and failure alike; otherwise one failed poll would block all later
    // ones.
    if (self)
        self->m_polling = false;
}
