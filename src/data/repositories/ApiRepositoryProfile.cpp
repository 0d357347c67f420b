/*
 * Profile, reference list and personnel record calls of ApiRepository. The profile is read and
 * saved as one record, then submitted by a separate request. Organizations, regions, districts and
 * quarters share one helper that accepts two answer shapes. Changes to the personnel record are
 * proposed and come back as a pending change, which can be cancelled.
 */
#include "data/api/Api.h"
#include "data/repositories/ApiRepository.h"

namespace {

// A reference list: under "data" (where a bare list answer lands), else under
// "sessions"; anything that is not a list gives no entries.
QList<NamedRef> referenceList(const Json::Object &answer)
{
    // The pointer refers into answer, so it is valid only while answer lives. For {"sessions":
    // [...]} the first lookup finds nothing and the second supplies the list; a "data" that is
    // present but not a list is not replaced by "sessions".
    const Json::Value *list = Json::find(answer, "data");
    if (Json::isNullish(list))
        list = Json::find(answer, "sessions");
    return Json::list(list, &NamedRef::fromJson);
}

} // namespace

QCoro::Task<CvProfile> ApiRepository::profile()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/profile"));
    co_return CvProfile::fromJson(answer);
}

QCoro::Task<CvProfile> ApiRepository::saveProfile(CvProfile profile)
{
    // Kept as a named object and passed without std::move, because the fallback below may still
    // have to read it after the request.
    Json::Object body = profile.toJson();
    const auto answer = co_await m_client.patchJson(QStringLiteral("/profile"), body);
    // An empty answer (also what a non-object answer becomes) echoes nothing
    // back, so the profile is what was sent.
    co_return CvProfile::fromJson(answer.empty() ? body : answer);
}

// Sends no profile fields, so edits not yet passed to saveProfile() are not part of the
// submission.
QCoro::Task<> ApiRepository::submitProfile()
{
    co_await m_client.postJson(QStringLiteral("/profile/submit"));
}

QCoro::Task<> ApiRepository::uploadDocument(QString type, QString filePath)
{
    // Built outside the co_await: g++ 12 rejects brace lists in the awaited call.
    FormFields fields{{QStringLiteral("type"), std::move(type)}};
    FormFile file{QStringLiteral("file"), std::move(filePath)};
    // Both parts are moved into the call, so fields and file must not be read after this line.
    co_await m_client.postForm(QStringLiteral("/profile/documents"), std::move(fields),
                               std::move(file));
}

QCoro::Task<QList<NamedRef>> ApiRepository::organizations()
{
    // The awaited answer is a temporary that lives until the end of this statement, long enough
    // for referenceList() to build its entries from it.
    co_return referenceList(co_await m_client.getJson(QStringLiteral("/organizations")));
}

QCoro::Task<QList<NamedRef>> ApiRepository::regions()
{
    co_return referenceList(co_await m_client.getJson(QStringLiteral("/regions")));
}

QCoro::Task<QList<NamedRef>> ApiRepository::districts(qint64 regionId)
{
    co_return referenceList(co_await m_client.getJson(Api::districts(regionId)));
}

QCoro::Task<QList<NamedRef>> ApiRepository::quarters(qint64 districtId)
{
    co_return referenceList(co_await m_client.getJson(Api::quarters(districtId)));
}

QCoro::Task<CvEnhancement> ApiRepository::enhanceCv(CvEnhanceRequest input)
{
    const auto answer = co_await m_client.postJson(QStringLiteral("/ai/enhance-cv"), input.toJson());
    co_return CvEnhancement::fromJson(answer);
}

QCoro::Task<RecordData> ApiRepository::record()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/record"));
    co_return RecordData::fromJson(answer);
}

QCoro::Task<PendingChange> ApiRepository::proposeRecordChange(RecordChanges changes)
{
    Json::Object body;
    // Keys go out exactly as the caller gave them, and each value is sent as a JSON string, even
    // one that looks like a number.
    for (const auto &[key, value] : changes)
        body[Json::fromQString(key)] = Json::fromQString(value);
    const auto answer = co_await m_client.postJson(QStringLiteral("/record/changes"), std::move(body));
    co_return PendingChange::fromJson(Json::requiredObject(answer, "pending_change"));
}

// Takes no id: the path itself addresses the pending change.
QCoro::Task<> ApiRepository::cancelRecordChange()
{
    co_await m_client.deleteJson(QStringLiteral("/record/changes/pending"));
}
