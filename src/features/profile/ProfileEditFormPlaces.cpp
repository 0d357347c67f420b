// ProfileEditFormState: the personal sub-form's choices, and the reference
// lists its pickers offer, loaded level by level.
#include "ProfileEditFormState.h"

#include "app/RepositoryScope.h"
#include "core/utils/ErrorText.h"
#include "data/repositories/ZelvaroRepository.h"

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

// Choosing a region clears the district and quarter, as they belonged to the earlier region, and
// then loads the new region's districts.
void ProfileEditFormState::chooseRegion(qint64 id)
{
    // Stops loadStoredLevels() from following the stored places further, and makes check() ask for
    // a district.
    m_regionChosen = true;
    m_working.residence_region_id = id;
    m_working.residence_district_id.reset();
    m_working.residence_quarter_id.reset();
    // Makes a quarters request still under way outdated. Without it, a late answer for the old
    // district would refill the list emptied on the next line.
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
    // From here on check() may ask for a quarter, and the stored district's quarters are no longer
    // loaded automatically.
    m_districtChosen = true;
    m_working.residence_district_id = id;
    m_working.residence_quarter_id.reset();
    if (m_errors.remove(QStringLiteral("district")) > 0)
        Q_EMIT errorsChanged();
    Q_EMIT workingCopyChanged();
    updateDirty();
    // This raises the quarter generation itself, so an answer for the earlier district is dropped.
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

// Called from both start() and setRepository(). Whichever comes second finds both conditions met
// and starts the load, so their order does not matter.
void ProfileEditFormState::loadRefsOnce()
{
    if (m_refsStarted || !m_started || !m_repository)
        return;
    m_refsStarted = true;
    loadRefs();
}

void ProfileEditFormState::retryList(CvRefListModel *list)
{
    // Only a failed list is retried; one that is loading or delivered is left alone.
    if (!m_repository || !list || list->delivery() != CvRefListModel::Delivery::failed)
        return;
    // Regions and organisations load and fail together, so a retry of either reloads both.
    if (list == &m_regions || list == &m_organizations)
        loadRefs();
    else if (list == &m_districts && m_working.residence_region_id)
        loadStoredLevels(true);
    else if (list == &m_quarters && m_working.residence_district_id)
        loadQuarters(*m_working.residence_district_id);
}

// Loads the two top lists one after the other and fills them only when both have arrived; a
// failure of either marks both as failed. Then it goes on to the levels below the stored region.
QCoro::Task<> ProfileEditFormState::loadRefs()
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    m_regions.reset(CvRefListModel::Delivery::loading);
    m_organizations.reset(CvRefListModel::Delivery::loading);
    try {
        const QList<NamedRef> regions = co_await repository->regions();
        const QList<NamedRef> organizations = co_await repository->organizations();
        // The form may be gone after the waits; nothing below may touch it before this check.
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

// Loads districts, then quarters, for the ids in the working copy. With retried set, districts
// load even for a region the user chose; their quarters then wait for a district choice.
QCoro::Task<> ProfileEditFormState::loadStoredLevels(bool retried)
{
    QPointer<ProfileEditFormState> self(this);
    // The stored region's districts and the stored district's quarters,
    // unless the user has chosen another meanwhile.
    if (m_working.residence_region_id && (retried || !m_regionChosen)) {
        co_await loadDistricts(*m_working.residence_region_id);
        // loadDistricts() also returns after a failure or a dropped answer, so the list's state
        // has to be checked before going one level down.
        if (!self || self->m_regionChosen ||
            self->m_districts.delivery() != CvRefListModel::Delivery::delivered)
            co_return;
    }
    if (self->m_working.residence_district_id && !self->m_regionChosen &&
        !self->m_districtChosen && self->m_quarters.delivery() == CvRefListModel::Delivery::none)
        co_await self->loadQuarters(*self->m_working.residence_district_id);
}

// Each call takes a new generation number, and an answer counts only while its number is the
// latest. If region A starts as 1 and region B as 2, A's late answer finds 1 != 2 and is dropped,
// whichever arrives first.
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
        // An outdated failure is dropped too, or it would mark the newer request's list as failed.
        if (self && generation == self->m_districtGeneration)
            self->m_districts.setFailed(ErrorText::of(std::current_exception()));
    }
}

// Works like loadDistricts() with its own counter, which chooseRegion() raises as well, because a
// new region leaves no district to load quarters for.
QCoro::Task<> ProfileEditFormState::loadQuarters(qint64 districtId)
{
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    const int generation = ++m_quarterGeneration;
    m_quarters.reset(CvRefListModel::Delivery::loading);
    try {
        const QList<NamedRef> quarters = co_await repository->quarters(districtId);
        // Checks the form first, since the counter is one of its members.
        if (!self || generation != self->m_quarterGeneration)
            co_return;
        self->m_quarters.setEntries(quarters);
        Q_EMIT self->workingCopyChanged();
    } catch (...) {
        if (self && generation == self->m_quarterGeneration)
            self->m_quarters.setFailed(ErrorText::of(std::current_exception()));
    }
}
