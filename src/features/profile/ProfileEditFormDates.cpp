// ProfileEditFormState: the calendar behind the typed date fields.
#include "ProfileEditFormState.h"

#include "ProfileEditFields.h"

#include "CvDates.h"

#include "app/RepositoryScope.h"
#include "core/utils/DateText.h"

using ProfileEditFields::TextField;
using ProfileEditFields::dateField;

// Picks the day the calendar opens on: the typed date if it reads, else the stored date while the
// field still shows its loaded text, else the fallback. Once the user has changed the text, the
// stored date no longer counts.
QVariantMap ProfileEditFormState::calendarStart(const QString &key) const
{
    QDate date = CvDates::fallback();
    if (const TextField *f = dateField(key)) {
        const QString typed = text(key);
        if (const std::optional<QDate> d = CvDates::parseTyped(typed))
            date = *d;
        else if (const std::optional<QDate> s = CvDates::parseStored((m_working.*f->member).value_or(QString()));
                 s && typed == m_loadedDateTexts.value(key).toString())
            date = *s;
    }
    // Clamped last, so that typed, stored and fallback dates all pass through it.
    date = CvDates::clamp(date);
    return {{QStringLiteral("year"), date.year()},
            {QStringLiteral("month"), date.month()},
            {QStringLiteral("day"), date.day()}};
}

void ProfileEditFormState::pickDate(const QString &key, int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!dateField(key) || !CvDates::inRange(date))
        return;
    // Writes the same text a user would type, so collect() and check() treat a picked date like a
    // typed one.
    setText(key, CvDates::display(date));
}

bool ProfileEditFormState::selectable(int year, int month, int day)
{
    return CvDates::inRange(QDate(year, month, day));
}

QString ProfileEditFormState::monthTitle(int year, int month)
{
    return CvDates::monthTitle(year, month);
}

QVariantList ProfileEditFormState::monthCells(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    QVariantList cells;
    // Goes back to the Monday on or before the first. For May 2024 the first is a Wednesday, day
    // 3, so the grid starts 2 days earlier, on 29 April.
    const QDate start = first.addDays(1 - first.dayOfWeek());
    // Six full weeks fit every month: one of 31 days that starts on a Sunday needs 6 + 31 = 37
    // cells, more than five weeks hold.
    for (int i = 0; i < 42; ++i) {
        const QDate d = start.addDays(i);
        cells.append(QVariantMap{{QStringLiteral("year"), d.year()},
                                 {QStringLiteral("month"), d.month()},
                                 {QStringLiteral("day"), d.day()},
                                 {QStringLiteral("inMonth"), d.month() == month},
                                 {QStringLiteral("pickable"), d.month() == month && CvDates::inRange(d)}});
    }
    return cells;
}

QStringList ProfileEditFormState::weekDayNames()
{
    return DateText::weekDayNames();
}

QVariantMap ProfileEditFormState::moveDate(int year, int month, int day, int days, int months)
{
    QDate date(year, month, day);
    if (!date.isValid())
        date = CvDates::fallback();
    // Months go before days, and addMonths() shortens to the month's last day. From 30 January
    // 2024, one month and one day give 29 February, then 1 March, before the clamp.
    date = CvDates::clamp(date.addMonths(months).addDays(days));
    return {{QStringLiteral("year"), date.year()},
            {QStringLiteral("month"), date.month()},
            {QStringLiteral("day"), date.day()}};
}
