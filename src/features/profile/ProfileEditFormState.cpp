/*
 * Runs the profile editor from loading a record to saving it. start() spreads the record over a
 * map of field texts, a working copy and the work history; collect() joins them back into one
 * record. Edits lead to updateDirty(), which compares the collected record with a baseline. save()
 * validates with check() and hands a snapshot to runSave(), which makes that snapshot the new
 * baseline once the server has taken it. The tables of keys and members drive loading, collecting
 * and the key list, so a plain text or number field needs just a table row here.
 */
#include "ProfileEditFormState.h"

#include "ProfileEditFields.h"

#include "CvDates.h"

#include "app/RepositoryScope.h"
#include "core/utils/NumberText.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <algorithm>
#include <array>

namespace {

using ProfileEditFields::TextField;
using ProfileEditFields::trimmedOrNothing;
using NumberMember = std::optional<qint64> CvProfile::*;

// Like TextField, but for a whole number: shown as digits and read back with
// CvWorkListModel::wholeNumber().
struct NumberField
{
    const char *key;
    NumberMember member;
    int tab;
};

using Tab = ProfileEditFormState::Tab;

// The one-line and multi-line texts that are kept as texts (name and e-mail
// apart: they are never left out).
const std::array<TextField, 20> kTexts{{
    {"phone", &CvProfile::phone, Tab::Personal},
    {"position", &CvProfile::position, Tab::Personal},
    {"birthPlace", &CvProfile::birth_place, Tab::Personal},
    {"nationality", &CvProfile::nationality, Tab::Personal},
    {"citizenship", &CvProfile::citizenship, Tab::Personal},
    {"pSeries", &CvProfile::passport_series, Tab::Personal},
    {"pNumber", &CvProfile::passport_number, Tab::Personal},
    {"jshshir", &CvProfile::jshshir, Tab::Personal},
    {"address", &CvProfile::residence_address, Tab::Personal},
    {"bUni", &CvProfile::edu_bachelor_university, Tab::Education},
    {"bSpec", &CvProfile::edu_bachelor_specialty, Tab::Education},
    {"bDip", &CvProfile::edu_bachelor_diploma_number, Tab::Education},
    {"mUni", &CvProfile::edu_master_university, Tab::Education},
    {"mSpec", &CvProfile::edu_master_specialty, Tab::Education},
    {"mDip", &CvProfile::edu_master_diploma_number, Tab::Education},
    {"phdTitle", &CvProfile::edu_phd_title, Tab::Education},
    {"phdUni", &CvProfile::edu_phd_university, Tab::Education},
    {"phdSpec", &CvProfile::edu_phd_specialty, Tab::Education},
    {"achievements", &CvProfile::achievements, Tab::Extra},
    {"courses", &CvProfile::courses, Tab::Extra},
}};

const std::array<NumberField, 5> kNumbers{{
    {"height", &CvProfile::height, Tab::Personal},
    {"weight", &CvProfile::weight, Tab::Personal},
    {"bYear", &CvProfile::edu_bachelor_graduation_year, Tab::Education},
    {"mYear", &CvProfile::edu_master_graduation_year, Tab::Education},
    {"phdYear", &CvProfile::edu_phd_graduation_year, Tab::Education},
}};

// Typed dates (day.month.year), stored as "yyyy-MM-dd".
const std::array<TextField, 3> kDates{{
    {"birthDate", &CvProfile::birth_date, Tab::Personal},
    {"pIssue", &CvProfile::passport_issue_date, Tab::Personal},
    {"pExpire", &CvProfile::passport_expire_date, Tab::Personal},
}};

// How a stored date shows in its field: day.month.year when it reads as a
// date, else the stored text itself, so nothing is lost unseen.
QString dateText(const std::optional<QString> &stored)
{
    if (!stored)
        return {};
    if (const std::optional<QDate> date = CvDates::parseStored(*stored))
        return CvDates::display(*date);
    return *stored;
}

} // namespace

// The result points into the constant table, so it stays valid and the caller must not delete it.
const TextField *ProfileEditFields::dateField(const QString &key)
{
    for (const TextField &f : kDates) {
        if (key == QLatin1String(f.key))
            return &f;
    }
    return nullptr;
}

// Makes a cleared field, or one holding just spaces, an absent value rather than an empty string.
std::optional<QString> ProfileEditFields::trimmedOrNothing(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

ProfileEditFormState::ProfileEditFormState(QObject *parent)
    : QObject(parent),
      m_texts(this),
      m_organizations(this),
      m_regions(this),
      m_districts(this),
      m_quarters(this),
      m_work(this)
{
    // Puts every key into the map with an empty text before start() brings the real values.
    for (const QString &key : textKeys())
        m_texts.insert(key, QString());
    // Only the fields write here; what C++ writes updates the state itself.
    connect(&m_texts, &QQmlPropertyMap::valueChanged, this, [this] { updateDirty(); });
    // Also fires when start() fills the history; updateDirty() ignores that, as no baseline exists
    // yet.
    connect(&m_work, &CvWorkListModel::edited, this, [this] { updateDirty(); });
}

// Built once, on the first call: name and email, then 20 texts, 5 numbers and 3 dates, 30 keys in
// all. start() and save() use it to take snapshots of the texts.
const QStringList &ProfileEditFormState::textKeys()
{
    static const QStringList keys = [] {
        QStringList k{QStringLiteral("name"), QStringLiteral("email")};
        for (const TextField &f : kTexts)
            k.append(QLatin1String(f.key));
        for (const NumberField &f : kNumbers)
            k.append(QLatin1String(f.key));
        for (const TextField &f : kDates)
            k.append(QLatin1String(f.key));
        return k;
    }();
    return keys;
}

// Keys outside the two tables count as Personal: name, email, the dates, and the district and
// quarter errors. A date placed on another tab would need kDates searched here as well.
int ProfileEditFormState::tabOf(const QString &key)
{
    for (const TextField &f : kTexts) {
        if (key == QLatin1String(f.key))
            return f.tab;
    }
    for (const NumberField &f : kNumbers) {
        if (key == QLatin1String(f.key))
            return f.tab;
    }
    return Personal;
}

void ProfileEditFormState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    // Starts the reference lists if start() came first; otherwise start() does it.
    loadRefsOnce();
}

void ProfileEditFormState::setCurrentTab(int tab)
{
    if (tab < 0 || tab >= TabCount || tab == m_currentTab)
        return;
    m_currentTab = tab;
    Q_EMIT currentTabChanged();
}

void ProfileEditFormState::start(const QVariant &profile)
{
    // A variant that does not hold a profile is ignored, and the form stays unstarted.
    if (profile.canConvert<CvProfile>())
        start(profile.value<CvProfile>());
}

void ProfileEditFormState::start(const CvProfile &profile)
{
    // Only the first profile is taken, so a later call cannot overwrite what the user has typed.
    if (m_started)
        return;
    m_started = true;
    m_loaded = profile;
    // QList copies are deep on write: edits never reach the loaded record.
    m_working = profile;
    m_texts.insert(QStringLiteral("name"), profile.name);
    m_texts.insert(QStringLiteral("email"), profile.email);
    for (const TextField &f : kTexts)
        m_texts.insert(QLatin1String(f.key), (profile.*f.member).value_or(QString()));
    for (const NumberField &f : kNumbers) {
        const std::optional<qint64> &value = profile.*f.member;
        // A missing number becomes an empty text, not a zero.
        m_texts.insert(QLatin1String(f.key), value ? NumberText::digits(*value) : QString());
    }
    for (const TextField &f : kDates) {
        const QString shown = dateText(profile.*f.member);
        m_texts.insert(QLatin1String(f.key), shown);
        // Remembered so that collect() and check() can tell an untouched date from an edited one.
        m_loadedDateTexts.insert(QLatin1String(f.key), shown);
    }
    m_work.setEntries(profile.work_experiences);
    // The baseline is the collected record, not the profile itself, because collect() normalises.
    // A stored name with a trailing space would otherwise count as an edit straight away.
    m_baseline = collect();
    for (const QString &key : textKeys())
        m_baselineTexts.insert(key, m_texts.value(key));
    // Set only after the baseline and its texts are complete; until then updateDirty() does
    // nothing.
    m_baselineReady = true;
    m_dirty = false;
    Q_EMIT dirtyChanged();
    Q_EMIT startedChanged();
    Q_EMIT workingCopyChanged();
    Q_EMIT languagesChanged();
    loadRefsOnce();
}

QString ProfileEditFormState::text(const QString &key) const
{
    return m_texts.value(key).toString();
}

void ProfileEditFormState::setText(const QString &key, const QString &text)
{
    m_texts.insert(key, text);
    // The map's valueChanged signal does not fire for writes from C++, so the update is made here.
    updateDirty();
}

// Builds the record as it would be saved, without changing the form. updateDirty() relies on this
// too, so any rule added here also decides what counts as an edit.
CvProfile ProfileEditFormState::collect() const
{
    // Brings along what has no text field: gender, the chosen ids and the languages.
    CvProfile p = m_working;
    // Name and email stay as empty strings when blank; check() then refuses the save.
    p.name = text(QStringLiteral("name")).trimmed();
    p.email = text(QStringLiteral("email")).trimmed();
    for (const TextField &f : kTexts)
        p.*f.member = trimmedOrNothing(text(QLatin1String(f.key)));
    // Case alone is no edit here: "ab" and "AB" both collect as "AB".
    if (p.passport_series)
        p.passport_series = p.passport_series->toUpper();
    // A text that does not read as a whole number leaves the value absent; check() does not report
    // it.
    for (const NumberField &f : kNumbers)
        p.*f.member = CvWorkListModel::wholeNumber(text(QLatin1String(f.key)));
    for (const TextField &f : kDates) {
        const QString key = QLatin1String(f.key);
        const QString typed = text(key).trimmed();
        // An untouched field keeps the stored value exactly as it came.
        if (typed == m_loadedDateTexts.value(key).toString().trimmed())
            continue;
        if (typed.isEmpty()) {
            p.*f.member = std::nullopt;
        } else if (const std::optional<QDate> date = CvDates::parseTyped(typed);
                   date && CvDates::inRange(*date)) {
            // Typed as 05.03.2024, the date is stored as 2024-03-05.
            p.*f.member = CvDates::stored(*date);
        }
        // A date that does not read stays as it was; check() stops the save.
    }
    p.work_experiences = m_work.entries();
    return p;
}

// Returns messages by field key; an empty map lets the save go on.
QVariantMap ProfileEditFormState::check() const
{
    QVariantMap errors;
    for (const char *key : {"name", "email"}) {
        if (text(QLatin1String(key)).trimmed().isEmpty())
            errors.insert(QLatin1String(key), required());
    }
    for (const TextField &f : kDates) {
        const QString key = QLatin1String(f.key);
        const QString typed = text(key).trimmed();
        // Dates are optional, and an untouched one is not judged, so a stored text that does not
        // read as a date cannot block saving.
        if (typed.isEmpty() || typed == m_loadedDateTexts.value(key).toString().trimmed())
            continue;
        const std::optional<QDate> date = CvDates::parseTyped(typed);
        if (!date || !CvDates::inRange(*date))
            errors.insert(key, badDate());
    }
    // A new region (or district) outdates the levels below it, which the
    // server would otherwise keep from the old one. Only a level the server
    // delivered with entries can be asked for: one that failed, is still
    // loading or came back empty never holds the save up.
    if (m_regionChosen && !m_working.residence_district_id && m_districts.offersChoice())
        errors.insert(QStringLiteral("district"), required());
    // Needs a district first. After a new region the district is empty, so the rule above applies
    // and this one waits until a district is chosen.
    if ((m_regionChosen || m_districtChosen) && m_working.residence_district_id &&
        !m_working.residence_quarter_id && m_quarters.offersChoice())
        errors.insert(QStringLiteral("quarter"), required());
    return errors;
}

void ProfileEditFormState::updateDirty()
{
    if (!m_baselineReady)
        return;
    // Compares whole records, so undoing an edit makes the form clean again.
    bool dirty = collect() != m_baseline;
    // The dates' raw texts are compared too. An unreadable entry leaves the collected record
    // unchanged, and without this the form would look unedited while holding it.
    for (const TextField &f : kDates) {
        const QString key = QLatin1String(f.key);
        dirty = dirty || text(key) != m_baselineTexts.value(key).toString();
    }
    if (dirty == m_dirty)
        return;
    m_dirty = dirty;
    Q_EMIT dirtyChanged();
}

void ProfileEditFormState::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

// Validates, then either moves to the first tab with an error or starts the save. Does nothing
// before start() or while another save runs.
void ProfileEditFormState::save(bool submit)
{
    if (!m_started || m_saving)
        return;
    // Replaces the whole map, so errors put right since the last attempt disappear.
    m_errors = check();
    Q_EMIT errorsChanged();
    if (!m_errors.isEmpty()) {
        // Starts above every real tab, so the smallest tab among the errors wins.
        int tab = TabCount;
        for (auto it = m_errors.cbegin(); it != m_errors.cend(); ++it)
            tab = std::min(tab, tabOf(it.key()));
        setCurrentTab(tab);
        return;
    }
    if (!m_repository)
        return;
    // Taken together with collect(), so the texts and the record describe the same moment.
    QVariantMap texts;
    for (const QString &key : textKeys())
        texts.insert(key, m_texts.value(key));
    runSave(submit, collect(), std::move(texts));
}

// Takes its arguments by value, because the coroutine outlives the call in save() and the user may
// go on typing meanwhile.
QCoro::Task<> ProfileEditFormState::runSave(bool submit, CvProfile profile, QVariantMap texts)
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    // Set before the first wait, which is what makes save() refuse a second run.
    setSaving(true);
    try {
        // Not moved from, since the same record becomes the baseline afterwards.
        co_await repository->saveProfile(profile);
        if (self) {
            // What was sent is saved; anything typed since still counts as
            // unsaved. Also when the submit fails, leaving loses only that.
            self->m_baseline = profile;
            self->m_baselineTexts = texts;
            // Compares the form as it is now with what was sent, so m_dirty below means edits made
            // during the save.
            self->updateDirty();
        }
        // Reached only when saving succeeded, as a failure jumps to the handlers. It needs no
        // form, so it also runs if the editor was closed meanwhile.
        if (submit)
            co_await repository->submitProfile();
        // The submit is a second wait, so the form has to be checked again.
        if (!self)
            co_return;
        self->setSaving(false);
        // Edits made while the save ran were not sent: the editor stays open
        // with them.
        if (self->m_dirty) {
            Messages::instance().show((submit ? submitted() : savedDraft()) + QStringLiteral(". ") +
                                      laterEditsKept());
            co_return;
        }
        Messages::instance().show(submit ? submitted() : savedDraft());
        // Asks for closing only when nothing unsaved is left.
        Q_EMIT self->closeRequested();
        co_return;
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
    }
    // Only failures get here, as the successful paths have returned. The form stays open with its
    // texts, ready for another try.
    if (self)
        self->setSaving(false);
}
