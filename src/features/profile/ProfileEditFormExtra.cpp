// ProfileEditFormState: the languages, the AI rewrite of the extra sub-form
// and the diploma uploads.
#include "ProfileEditFormState.h"

#include "ProfileEditFields.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QFileInfo>

using ProfileEditFields::trimmedOrNothing;

// Returns false when nothing was added: the text was blank or already listed. Case counts, so
// "English" and "english" are two entries.
bool ProfileEditFormState::addLanguage(const QString &language)
{
    const QString trimmed = language.trimmed();
    if (trimmed.isEmpty() || m_working.languages.contains(trimmed, Qt::CaseSensitive))
        return false;
    m_working.languages.append(trimmed);
    Q_EMIT languagesChanged();
    // Languages live in m_working, outside the text map and its change signal, so the unsaved
    // state has to be refreshed by hand.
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

void ProfileEditFormState::setEnhancing(bool enhancing)
{
    if (m_enhancing == enhancing)
        return;
    m_enhancing = enhancing;
    Q_EMIT enhancingChanged();
}

void ProfileEditFormState::enhance()
{
    // Needs a started form and a repository, and allows one rewrite at a time.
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
        // Entries without an organisation are left out; the others go as "position, organisation".
        if (!w.org.trimmed().isEmpty())
            request.work_experiences.append(w.position + QStringLiteral(", ") + w.org);
    }
    // The request carries trimmed texts, but the raw ones go along for the later comparison.
    // Against a trimmed copy, a field ending in a space would look edited.
    runEnhance(std::move(request), text(QStringLiteral("achievements")),
               text(QStringLiteral("courses")));
}

QCoro::Task<> ProfileEditFormState::runEnhance(CvEnhanceRequest request, QString sentAchievements,
                                               QString sentCourses)
{
    // The form may be destroyed while the request runs, so after the wait members are reached only
    // through this guarded pointer.
    QPointer<ProfileEditFormState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    // Set before the first wait, so that a second enhance() meanwhile returns at once.
    setEnhancing(true);
    try {
        const CvEnhancement answer = co_await repository->enhanceCv(std::move(request));
        if (self) {
            // The rewrite lands only in a field that still holds what was
            // sent; an answer without a text keeps what the user wrote too.
            bool replaced = false;
            bool kept = false;
            // Handles one field: a blank rewrite changes nothing, a text edited since sending is
            // kept, and otherwise the rewrite goes in through setText(), which also updates the
            // unsaved state.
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
            // Kept text takes precedence in the message: if achievements were replaced but courses
            // had been edited, the user is told about the kept text.
            Messages::instance().show(kept ? typedKept() : replaced ? enhanced() : notEnhanced());
        }
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
    }
    // Reached after success and failure alike, so the form does not stay locked.
    if (self)
        self->setEnhancing(false);
}

void ProfileEditFormState::uploadFile(const QString &type, const QUrl &file)
{
    // One upload at a time for each document type; different types may run side by side.
    if (m_uploading.contains(type) || !m_repository)
        return;
    // A URL that is not a local file becomes an empty path and is reported as unreadable below.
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
    // Marked before the wait, since uploadFile() relies on this set to refuse a second upload of
    // the type.
    m_uploading.insert(type);
    Q_EMIT uploadingChanged();
    try {
        // The path can be moved away, but the type is still needed to clear its mark afterwards.
        co_await repository->uploadDocument(type, std::move(path));
        if (self)
            Messages::instance().show(uploaded());
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
    }
    if (self) {
        // Cleared after a failure too, so the user can try the same type again.
        self->m_uploading.remove(type);
        Q_EMIT self->uploadingChanged();
    }
}
