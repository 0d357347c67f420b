/*
 * Loads the personnel record, turns it into the maps the page displays, and withdraws a proposed
 * change. reload() holds the request in m_data, and view() unwraps its result for viewOf(), which
 * builds the lines with rowsOf() and, when a change exists, the banner with bannerOf(). These
 * builders are static and depend only on their arguments. withdraw() starts runWithdraw() unless
 * one is running, and a successful withdrawal calls reload() so that the page gets the new state.
 */
#include "RecordPageState.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>

namespace {

QVariantMap row(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// Skips the line only when the value is missing; an empty text that is present still makes a line
// with its label.
void addIf(QVariantList &rows, const QString &label, const std::optional<QString> &value)
{
    if (value)
        rows.append(row(label, *value));
}

} // namespace

RecordPageState::RecordPageState(QObject *parent) : QObject(parent) {}

void RecordPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    if (m_repository)
        reload();
}

void RecordPageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_data.data(), (*m_repository)->record(), this);
    // Getting the held request back means the property has not changed, so bindings are not
    // notified.
    if (next == m_data)
        return;
    m_data = next;
    Q_EMIT dataChanged();
}

QVariantList RecordPageState::rowsOf(const PersonnelRecord &record)
{
    QVariantList rows;
    rows.append(row(QCoreApplication::translate("RecordPageState", "F.I.O."), record.full_name));
    addIf(rows, QCoreApplication::translate("RecordPageState", "Tug'ilgan sana"), record.birth_date);
    addIf(rows, QCoreApplication::translate("RecordPageState", "Lavozim"), record.current_position);
    addIf(rows, QCoreApplication::translate("RecordPageState", "Lavozimda (dan)"), record.position_since);
    if (record.organization)
        rows.append(row(QCoreApplication::translate("RecordPageState", "Tashkilot"), record.organization->name));
    addIf(rows, QCoreApplication::translate("RecordPageState", "Yashash joyi"), record.residence);
    // The extra pairs come after the fixed lines, in the order their container gives them, and
    // their names are displayed untranslated.
    for (const auto &[name, value] : record.extra)
        rows.append(row(name, value));
    return rows;
}

QVariantMap RecordPageState::bannerOf(const PendingChange &change)
{
    // The defaults cover "pending" and also any status not tested below. Such an unknown status
    // gets the under-review title and the warning tone, but canWithdraw stays false because it
    // needs exactly "pending".
    QString title = QCoreApplication::translate("RecordPageState", "Taklif ko'rib chiqilmoqda");
    QColor tone = Palette::warning;
    if (change.status == u"rejected") {
        title = QCoreApplication::translate("RecordPageState", "Taklif rad etildi");
        tone = Palette::danger;
    } else if (change.status == u"approved") {
        title = QCoreApplication::translate("RecordPageState", "Taklif tasdiqlandi");
        tone = Palette::success;
    }
    QString reason;
    // The reason counts only for a rejected change: with "approved" and a filled rejection_reason
    // the line stays empty. An empty reason is treated as a missing one, so "Sabab: " never stands
    // alone.
    if (change.status == u"rejected" && change.rejection_reason &&
        !change.rejection_reason->isEmpty())
        reason = QCoreApplication::translate("RecordPageState", "Sabab: %1").arg(*change.rejection_reason);
    return {
        {QStringLiteral("title"), title},
        {QStringLiteral("tone"), tone},
        {QStringLiteral("canWithdraw"), change.status == u"pending"},
        {QStringLiteral("changes"), change.changes.isEmpty()
                                        ? QString()
                                        : QCoreApplication::translate("RecordPageState", "O'zgartirilgan: %1").arg(change.changes)},
        {QStringLiteral("reason"), reason},
    };
}

QVariantMap RecordPageState::viewOf(const RecordData &data)
{
    // Without a record the map holds this one key, so a reader must test "empty" before using
    // "rows" or the others.
    if (!data.record)
        return {{QStringLiteral("empty"), true}};
    QVariantMap view{
        {QStringLiteral("empty"), false},
        {QStringLiteral("rows"), rowsOf(*data.record)},
        {QStringLiteral("updated"), data.record->updated_at
                                        ? QCoreApplication::translate("RecordPageState", "Yangilangan: %1").arg(*data.record->updated_at)
                                        : QString()},
        {QStringLiteral("hasBanner"), data.pending_change.has_value()},
        {QStringLiteral("canPropose"),
         !data.editable_fields.isEmpty() && !data.pending_change.has_value()},
        {QStringLiteral("editableFields"), data.editable_fields},
    };
    // The "banner" key exists only when "hasBanner" is true. The same condition turns "canPropose"
    // off, whatever the status of the change: two editable fields and a rejected change still give
    // false.
    if (data.pending_change)
        view.insert(QStringLiteral("banner"), bannerOf(*data.pending_change));
    return view;
}

QVariantMap RecordPageState::view(const QVariant &data)
{
    return viewOf(data.value<RecordData>());
}

void RecordPageState::setWithdrawing(bool value)
{
    if (m_withdrawing == value)
        return;
    m_withdrawing = value;
    Q_EMIT withdrawingChanged();
}

void RecordPageState::withdraw()
{
    if (m_withdrawing || !m_repository)
        return;
    runWithdraw();
}

QCoro::Task<> RecordPageState::runWithdraw()
{
    // The page can go away during the request, so this pointer decides after the wait whether
    // members may be used.
    QPointer<RecordPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setWithdrawing(true);
    // Success and both kinds of failure meet below at the same reset of the busy flag; this
    // records which of them may reload.
    bool done = false;
    try {
        co_await repository->cancelRecordChange();
        done = true;
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
        // Nothing to show for an answer we could not read.
    }
    if (!self)
        co_return;
    // Cleared before the reload, so the button's state depends on the withdrawal request alone and
    // not on the load that follows.
    self->setWithdrawing(false);
    if (done)
        self->reload();
}
