/*
 * Holds the state of the attendance page: the last overview, today's card and the button that
 * checks in or out. An overview request feeds takeOverview, while a check-in or check-out runs in
 * mark and stores its answer as an override of the overview's day. The card's texts and flags are
 * computed from these two on demand, so whatever changes either must emit cardChanged. A press
 * first makes sure the overview was requested on the current date, then opens the face setup or
 * starts mark.
 */
#include "AttendancePageState.h"

#include "app/RepositoryScope.h"
#include "core/utils/UiLanguage.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"
#include "features/attendance/AttendanceLook.h"

#include <QCoreApplication>

namespace {

constexpr int recentCount = 5;

} // namespace

AttendancePageState::AttendancePageState(QObject *parent)
    : QObject(parent), m_today([] { return QDate::currentDate(); })
{
    // The card's and the rows' dates and labels are read again in the new language.
    UiLanguage::follow(this, &AttendancePageState::overviewChanged,
                       &AttendancePageState::cardChanged);
}

void AttendancePageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    if (m_repository)
        reload();
}

void AttendancePageState::reload()
{
    if (!m_repository)
        return;
    // Stamped before the request goes out, so a midnight that passes while it is under way still
    // counts as a moved date in reloadIfDateMoved.
    m_loadedOn = m_today();
    // A refresh keeps today's card as it is until the new overview arrives.
    Pending *pending = Pending::reload(m_pending.data(), (*m_repository)->attendance(), this);
    // The same object back still has its valueChanged connection from the first time; connecting
    // again would run takeOverview twice for one answer.
    if (pending == m_pending)
        return;
    m_override.reset();
    m_overview.reset();
    m_pending = pending;
    // An answer at hand has settled it already.
    connect(pending, &Pending::valueChanged, this, [this, pending] { takeOverview(pending); });
    takeOverview(pending);
    Q_EMIT pendingChanged();
    Q_EMIT overviewChanged();
    Q_EMIT cardChanged();
}

void AttendancePageState::takeOverview(Pending *pending)
{
    if (pending != m_pending || !pending->isDone())
        return;
    // The new overview supersedes the answer of the last check-in or check-out; if kept, the
    // override would go on hiding the overview's today.
    m_override.reset();
    m_overview = pending->value().value<AttendanceData>();
    Q_EMIT overviewChanged();
    Q_EMIT cardChanged();
}

bool AttendancePageState::reloadIfDateMoved()
{
    if (!m_repository || m_loadedOn == m_today())
        return false;
    reload();
    return true;
}

void AttendancePageState::shown()
{
    reloadIfDateMoved();
}

void AttendancePageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
    // buttonEnabled depends on m_busy but notifies through cardChanged, so both signals are
    // needed.
    Q_EMIT cardChanged();
}

QVariantList AttendancePageState::history() const
{
    return m_overview ? m_overview->historyList() : QVariantList();
}

QVariantList AttendancePageState::recentDays() const
{
    QVariantList days = history();
    // resize would pad a shorter list with empty variants, so it is used only to cut: 8 days
    // become the first 5, while 3 stay 3.
    if (days.size() > recentCount)
        days.resize(recentCount);
    return days;
}

MonthStats AttendancePageState::monthStats() const
{
    return m_overview ? m_overview->month_stats : MonthStats();
}

QVariantMap AttendancePageState::monthCounts() const
{
    const MonthStats stats = monthStats();
    return {{QStringLiteral("present"), stats.present},
            {QStringLiteral("late"), stats.late},
            {QStringLiteral("absent"), stats.absent},
            {QStringLiteral("half_day"), stats.half_day},
            {QStringLiteral("excused"), stats.excused}};
}

std::optional<AttendanceDay> AttendancePageState::shownDay() const
{
    if (m_override)
        return m_override;
    return m_overview ? m_overview->today : std::nullopt;
}

QString AttendancePageState::todayTitle() const
{
    const std::optional<AttendanceDay> day = shownDay();
    return day ? day->day_name + QStringLiteral(", ") + day->date : QCoreApplication::translate("AttendancePageState", "Bugun");
}

QString AttendancePageState::checkInText() const
{
    const std::optional<AttendanceDay> day = shownDay();
    return AttendanceLook::time(day ? day->check_in_at : std::nullopt);
}

QString AttendancePageState::checkOutText() const
{
    const std::optional<AttendanceDay> day = shownDay();
    return AttendanceLook::time(day ? day->check_out_at : std::nullopt);
}

QString AttendancePageState::statusText() const
{
    const std::optional<AttendanceDay> day = shownDay();
    return day ? day->status_label : QStringLiteral("—");
}

bool AttendancePageState::showFacePill() const
{
    return m_overview && m_overview->settings.require_face_verification;
}

bool AttendancePageState::faceRegistered() const
{
    return m_overview && m_overview->face_id.registered;
}

bool AttendancePageState::faceNeeded() const
{
    return showFacePill() && !faceRegistered();
}

bool AttendancePageState::checkedIn() const
{
    const std::optional<AttendanceDay> day = shownDay();
    return day && day->check_in_at;
}

bool AttendancePageState::dayDone() const
{
    const std::optional<AttendanceDay> day = shownDay();
    return day && day->check_out_at;
}

QString AttendancePageState::buttonLabel() const
{
    // The first match wins: with no face needed, a check-in and no check-out, all three tests fail
    // and the last label is used.
    if (faceNeeded())
        return QCoreApplication::translate("AttendancePageState", "Face ID sozlash");
    if (!checkedIn())
        return QCoreApplication::translate("AttendancePageState", "Ishni boshlash");
    if (dayDone())
        return QCoreApplication::translate("AttendancePageState", "Bugun yakunlandi");
    return QCoreApplication::translate("AttendancePageState", "Ishni tugatish");
}

QString AttendancePageState::buttonIcon() const
{
    if (faceNeeded())
        return QStringLiteral("face");
    if (dayDone())
        return QStringLiteral("check_circle");
    return QStringLiteral("fingerprint");
}

bool AttendancePageState::buttonEnabled() const
{
    if (m_busy)
        return false;
    // A finished day disables the button except while a face is still needed, since the setup does
    // not depend on the day.
    return faceNeeded() || !dayDone();
}

void AttendancePageState::press()
{
    // Before the first overview the button counts as enabled, because no day is known to be done;
    // the m_overview test keeps such a press from checking in.
    if (!buttonEnabled() || !m_overview || !m_repository)
        return;
    if (reloadIfDateMoved())
        return;
    if (faceNeeded()) {
        Q_EMIT faceSetupRequested();
        return;
    }
    mark(!checkedIn());
}

void AttendancePageState::pressFacePill()
{
    if (faceNeeded())
        Q_EMIT faceSetupRequested();
}

void AttendancePageState::faceSetupClosed(const QVariant &value)
{
    // The type is tested first because toBool would also accept a number such as 1 or the text
    // "true".
    if (value.metaType().id() == QMetaType::Bool && value.toBool())
        reload();
}

QCoro::Task<> AttendancePageState::mark(bool checkIn)
{
    // The page can be destroyed while the request is awaited, so after co_await members are
    // reached only through self, once it tests non-null.
    QPointer<AttendancePageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    // Set before the first co_await, so that a second press is already refused by buttonEnabled.
    setBusy(true);
    try {
        // Two statements: g++ 12 mishandles a co_await over a conditional.
        AttendanceDay day;
        if (checkIn)
            day = co_await repository->checkIn();
        else
            day = co_await repository->checkOut();
        if (self) {
            self->m_override = std::move(day);
            Q_EMIT self->cardChanged();
        }
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
        // An answer that cannot be read: the card stays as it was.
    }
    if (self)
        self->setBusy(false);
}
