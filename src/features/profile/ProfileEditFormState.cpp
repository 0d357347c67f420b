#include "ProfileEditFormState.h"

#include "core/utils/NumberText.h"
#include "core/utils/DateText.h"

#include "CvDates.h"

#include "app/RepositoryScope.h"
#include "core/utils/ErrorText.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>

namespace {

using TextMember = std::optional<QString> CvProfile::*;
using NumberMember = std::optional<qint64> CvProfile::*;

struct TextField
{
    const char *key;
    TextMember member;
    int tab;
};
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

const TextField *dateField(const QString &key)
{
    for (const TextField &f : kDates) {
        if (key == QLatin1String(f.key))
            return &f;
    }
    return nullptr;
}

std::optional<QString> trimmedOrNothing(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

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

ProfileEditFormState::ProfileEditFormState(QObject *parent)
    : QObject(parent),
      m_texts(this),
      m_organizations(this),
      m_regions(this),
      m_districts(this),
      m_quarters(this),
      m_work(this)
{
    for (const QString &key : textKeys())
        m_texts.insert(key, QString());
    // Only the fields write here; what C++ writes updates the state itself.
    connect(&m_texts, &QQmlPropertyMap::valueChanged, this, [this] { updateDirty(); });
    connect(&m_work, &CvWorkListModel::edited, this, [this] { updateDirty(); });
}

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
    if (profile.canConvert<CvProfile>())
        start(profile.value<CvProfile>());
}

void ProfileEditFormState::start(const CvProfile &profile)
{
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
        m_texts.insert(QLatin1String(f.key), value ? NumberText::digits(*value) : QString());
    }
    for (const TextField &f : kDates) {
        const QString shown = dateText(profile.*f.member);
        m_texts.insert(QLatin1String(f.key), shown);
        m_loadedDateTexts.insert(QLatin1String(f.key), shown);
    }
    m_work.setEntries(profile.work_experiences);
    m_baseline = collect();
    for (const QString &key : textKeys())
        m_baselineTexts.insert(key, m_texts.value(key));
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
    updateDirty();
}

CvProfile ProfileEditFormState::collect() const
{
    CvProfile p = m_working;
    p.name = text(QStringLiteral("name")).trimmed();
    p.email = text(QStringLiteral("email")).trimmed();
    for (const TextField &f : kTexts)
        p.*f.member = trimmedOrNothing(text(QLatin1String(f.key)));
    if (p.passport_series)
        p.passport_series = p.passport_series->toUpper();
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
            p.*f.member = CvDates::stored(*date);
        }
        // A date that does not read stays as it was; check() stops the save.
    }
    p.work_experiences = m_work.entries();
    return p;
}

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
    if ((m_regionChosen || m_districtChosen) && m_working.residence_district_id &&
        !m_working.residence_quarter_id && m_quarters.offersChoice())
        errors.insert(QStringLiteral("quarter"), required());
    return errors;
}

void ProfileEditFormState::updateDirty()
{
    if (!m_baselineReady)
        return;
    bool dirty = collect() != m_baseline;
    for (const TextField &f : kDates) {
        const QString key = QLatin1String(f.key);
        dirty = dirty || text(key) != m_baselineTexts.value(key).toString();
    }
    if (dirty == m_dirty)
        return;
    m_dirty = dirty;
    Q_EMIT dirtyChanged();
}

void ProfileEditFormState::setGender(const QString &gender)
{
    if (m_working.gender == gender)
        return;
    m_working.gender = gender;
    Q_EMIT workingCopyChanged();
    updateDirty();
}

void ProfileEditFormState::chooseOrganization(qint64 id)
{
    m_working.organization_id = id;
    Q_EMIT workingCopyChanged();
    updateDirty();
}

void ProfileEditFormState::chooseRegion(qint64 id)
{
    m_regionChosen = true;
    m_working.residence_region_id = id;
    m_working.residence_district_id.reset();
    m_working.residence_quarter_id.reset();
    ++m_quarterGeneration;
    m_quarters.reset(CvRefListModel::Delivery::none);
    m_errors.remove(QStringLiteral("quarter"));
    Q_EMIT errorsChanged();
    Q_EMIT workingCopyChanged();
    updateDirty();
    loadDistricts(id);
}

void ProfileEditFormState::chooseDistrict(qint64 id)
{
    m_districtChosen = true;
    m_working.residence_district_id = id;
    m_working.residence_quarter_id.reset();
    if (m_errors.remove(QStringLiteral("district")) > 0)
        Q_EMIT errorsChanged();
    Q_EMIT workingCopyChanged();
    updateDirty();
    loadQuarters(id);
}

void ProfileEditFormState::chooseQuarter(qint64 id)
{
    m_working.residence_quarter_id = id;
    if (m_errors.remove(QStringLiteral("quarter")) > 0)
        Q_EMIT errorsChanged();
    Q_EMIT workingCopyChanged();
    updateDirty();
}

bool ProfileEditFormState::addLanguage(const QString &language)
{
    const QString trimmed = language.trimmed();
    if (trimmed.isEmpty() || m_working.languages.contains(trimmed, Qt::CaseSensitive))
        return false;
    m_working.languages.append(trimmed);
    Q_EMIT languagesChanged();
    updateDirty();
    return true;
}

void ProfileEditFormState::removeLanguage(int index)
{
    if (index < 0 || index >= m_working.languages.size())
        return;
    m_working.languages.removeAt(index);
    Q_EMIT languagesChanged();
    updateDirty();
}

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
    const QDate start = first.addDays(1 - first.dayOfWeek());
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
    date = CvDates::clamp(date.addMonths(months).addDays(days));
    return {{QStringLiteral("year"), date.year()},
            {QStringLiteral("month"), date.month()},
            {QStringLiteral("day"), date.day()}};
}

void ProfileEditFormState::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

void ProfileEditFormState::setEnhancing(bool enhancing)
{
    if (m_enhancing == enhancing)
        return;
    m_enhancing = enhancing;
    Q_EMIT enhancingChanged();
}

void ProfileEditFormState::save(bool submit)
{
    if (!m_started || m_saving)
        return;
    m_errors = check();
    Q_EMIT errorsChanged();
    if (!m_errors.isEmpty()) {
        int tab = TabCount;
        for (auto it = m_errors.cbegin(); it != m_errors.cend(); ++it)
            tab = std::min(tab, tabOf(it.key()));
        setCurrentTab(tab);
        return;
    }
    if (!m_repository)
        return;
    QVariantMap texts;
    for (const QString &key : textKeys())
        texts.insert(key, m_texts.value(key));
    runSave(submit, collect(), std::move(texts));
}

QCoro::Task<> ProfileEditFormState::runSave(bool submit, CvProfile profile, QVariantMap texts)
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setSaving(true);
    try {
        co_await repository->saveProfile(profile);
        if (self) {
            // What was sent is saved; anything typed since still counts as
            // unsaved. Also when the submit fails, leaving loses only that.
            self->m_baseline = profile;
            self->m_baselineTexts = texts;
            self->updateDirty();
        }
        if (submit)
            co_await repository->submitProfile();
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
        Q_EMIT self->closeRequested();
        co_return;
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
    }
    if (self)
        self->setSaving(false);
}

void ProfileEditFormState::enhance()
{
    if (!m_started || m_enhancing || !m_repository)
        return;
    CvEnhanceRequest request;
    request.achievements = trimmedOrNothing(text(QStringLiteral("achievements")));
    request.courses = trimmedOrNothing(text(QStringLiteral("courses")));
    request.edu_bachelor_university = trimmedOrNothing(text(QStringLiteral("bUni")));
    request.edu_bachelor_specialty = trimmedOrNothing(text(QStringLiteral("bSpec")));
    request.edu_master_university = trimmedOrNothing(text(QStringLiteral("mUni")));
    request.edu_master_specialty = trimmedOrNothing(text(QStringLiteral("mSpec")));
    for (const WorkExperience &w : m_work.entries()) {
        if (!w.org.trimmed().isEmpty())
            request.work_experiences.append(w.position + QStringLiteral(", ") + w.org);
    }
    runEnhance(std::move(request), text(QStringLiteral("achievements")),
               text(QStringLiteral("courses")));
}

QCoro::Task<> ProfileEditFormState::runEnhance(CvEnhanceRequest request, QString sentAchievements,
                                               QString sentCourses)
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setEnhancing(true);
    try {
        const CvEnhancement answer = co_await repository->enhanceCv(std::move(request));
        if (self) {
            // The rewrite lands only in a field that still holds what was
            // sent; an answer without a text keeps what the user wrote too.
            bool replaced = false;
            bool kept = false;
            const auto apply = [&](const QString &key, const QString &sent, const QString &rewritten) {
                if (rewritten.trimmed().isEmpty())
                    return;
                if (self->text(key) != sent) {
                    kept = true;
                    return;
                }
                self->setText(key, rewritten);
                replaced = true;
            };
            apply(QStringLiteral("achievements"), sentAchievements, answer.achievements);
            apply(QStringLiteral("courses"), sentCourses, answer.courses);
            Messages::instance().show(kept ? typedKept() : replaced ? enhanced() : notEnhanced());
        }
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
    }
    if (self)
        self->setEnhancing(false);
}

void ProfileEditFormState::uploadFile(const QString &type, const QUrl &file)
{
    if (m_uploading.contains(type) || !m_repository)
        return;
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        Messages::instance().show(unreadable());
        return;
    }
    runUpload(type, path);
}

QCoro::Task<> ProfileEditFormState::runUpload(QString type, QString path)
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    m_uploading.insert(type);
    Q_EMIT uploadingChanged();
    try {
        co_await repository->uploadDocument(type, std::move(path));
        if (self)
            Messages::instance().show(uploaded());
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
    }
    if (self) {
        self->m_uploading.remove(type);
        Q_EMIT self->uploadingChanged();
    }
}

void ProfileEditFormState::loadRefsOnce()
{
    if (m_refsStarted || !m_started || !m_repository)
        return;
    m_refsStarted = true;
    loadRefs();
}

void ProfileEditFormState::retryList(CvRefListModel *list)
{
    if (!m_repository || !list || list->delivery() != CvRefListModel::Delivery::failed)
        return;
    if (list == &m_regions || list == &m_organizations)
        loadRefs();
    else if (list == &m_districts && m_working.residence_region_id)
        loadStoredLevels(true);
    else if (list == &m_quarters && m_working.residence_district_id)
        loadQuarters(*m_working.residence_district_id);
}

QCoro::Task<> ProfileEditFormState::loadRefs()
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    m_regions.reset(CvRefListModel::Delivery::loading);
    m_organizations.reset(CvRefListModel::Delivery::loading);
    try {
        const QList<NamedRef> regions = co_await repository->regions();
        const QList<NamedRef> organizations = co_await repository->organizations();
        if (!self)
            co_return;
        self->m_regions.setEntries(regions);
        self->m_organizations.setEntries(organizations);
        Q_EMIT self->workingCopyChanged();
    } catch (...) {
        // Both pickers say so and offer to try again; the stored ids are kept.
        const QString error = ErrorText::of(std::current_exception());
        if (self) {
            self->m_regions.setFailed(error);
            self->m_organizations.setFailed(error);
        }
        co_return;
    }
    co_await self->loadStoredLevels(false);
}

QCoro::Task<> ProfileEditFormState::loadStoredLevels(bool retried)
{
    QPointer<ProfileEditFormState> self(this);
    // The stored region's districts and the stored district's quarters,
    // unless the user has chosen another meanwhile.
    if (m_working.residence_region_id && (retried || !m_regionChosen)) {
        co_await loadDistricts(*m_working.residence_region_id);
        if (!self || self->m_regionChosen ||
            self->m_districts.delivery() != CvRefListModel::Delivery::delivered)
            co_return;
    }
    if (self->m_working.residence_district_id && !self->m_regionChosen &&
        !self->m_districtChosen && self->m_quarters.delivery() == CvRefListModel::Delivery::none)
        co_await self->loadQuarters(*self->m_working.residence_district_id);
}

QCoro::Task<> ProfileEditFormState::loadDistricts(qint64 regionId)
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    const int generation = ++m_districtGeneration;
    m_districts.reset(CvRefListModel::Delivery::loading);
    try {
        const QList<NamedRef> districts = co_await repository->districts(regionId);
        // An answer for an earlier choice is dropped.
        if (!self || generation != self->m_districtGeneration)
            co_return;
        self->m_districts.setEntries(districts);
        Q_EMIT self->workingCopyChanged();
    } catch (...) {
        if (self && generation == self->m_districtGeneration)
            self->m_districts.setFailed(ErrorText::of(std::current_exception()));
    }
}

QCoro::Task<> ProfileEditFormState::loadQuarters(qint64 districtId)
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    const int generation = ++m_quarterGeneration;
    m_quarters.reset(CvRefListModel::Delivery::loading);
    try {
        const QList<NamedRef> quarters = co_await repository->quarters(districtId);
        if (!self || generation != self->m_quarterGeneration)
            co_return;
        self->m_quarters.setEntries(quarters);
        Q_EMIT self->workingCopyChanged();
    } catch (...) {
        if (self && generation == self->m_quarterGeneration)
            self->m_quarters.setFailed(ErrorText::of(std::current_exception()));
    }
}
