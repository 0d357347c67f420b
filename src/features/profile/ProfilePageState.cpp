/*
 * Loads the signed-in user when a repository is set, turns a user into the texts the tab displays,
 * and runs the sign-out. reload() keeps the request in m_user and signals only when
 * Pending::reload returns a different one. summary() unwraps a QVariant for summaryOf(), which
 * needs no page object. signOut() lets one runSignOut() run at a time, and that ends with
 * signedOut() whether logout succeeded or threw, provided the page still exists.
 */
#include "ProfilePageState.h"

#include "app/RepositoryScope.h"
#include "config/BuildConfig.h"
#include "core/utils/ProfileStatusLook.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>

namespace {

const QString dash = QStringLiteral("—");

// Replaces only a missing value: a text that is present but empty stays empty.
QString orDash(const std::optional<QString> &text)
{
    return text ? *text : dash;
}

} // namespace

ProfilePageState::ProfilePageState(QObject *parent) : QObject(parent) {}

QString ProfilePageState::versionCaption()
{
    //: %1 is the program's version, e.g. 1.0.0
    return QCoreApplication::translate("ProfilePageState", "Zelvaro · versiya %1")
        .arg(QString::fromLatin1(BuildConfig::appVersion));
}

void ProfilePageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    if (m_repository)
        reload();
}

void ProfilePageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_user.data(), (*m_repository)->me(), this);
    if (next == m_user)
        return;
    m_user = next;
    Q_EMIT userChanged();
}

QVariantMap ProfilePageState::summaryOf(const AuthUser &user)
{
    const ProfileStatusLook look = ProfileStatusLook::of(user.profile_status);
    // Only an approved profile gets the button text "Ko'rish"; every other status gets
    // "To'ldirish".
    const bool approved = user.profile_status == ProfileStatus::approved;
    return {
        {QStringLiteral("name"), user.name},
        {QStringLiteral("position"), orDash(user.position)},
        {QStringLiteral("avatar"), Json::toVariant(user.avatar_url)},
        {QStringLiteral("status"), int(user.profile_status)},
        {QStringLiteral("statusText"), QCoreApplication::translate("ProfilePageState", "Profil: %1").arg(look.label)},
        {QStringLiteral("statusAction"),
         approved ? QCoreApplication::translate("ProfilePageState", "Ko'rish") : QCoreApplication::translate("ProfilePageState", "To'ldirish")},
        {QStringLiteral("email"), user.email},
        {QStringLiteral("phone"), orDash(user.phone)},
        {QStringLiteral("organization"), user.organization ? user.organization->name : dash},
        {QStringLiteral("faceId"), user.face_id.registered ? QCoreApplication::translate("ProfilePageState", "Ro'yxatdan o'tgan")
                                                           : QCoreApplication::translate("ProfilePageState", "Yo'q")},
    };
}

QVariantMap ProfilePageState::summary(const QVariant &user)
{
    // A variant that cannot be converted to AuthUser gives a default-constructed user, not an
    // error.
    return summaryOf(user.value<AuthUser>());
}

void ProfilePageState::setSigningOut(bool value)
{
    if (m_signingOut == value)
        return;
    m_signingOut = value;
    Q_EMIT signingOutChanged();
}

void ProfilePageState::signOut()
{
    if (m_signingOut || !m_repository)
        return;
    runSignOut();
}

QCoro::Task<> ProfilePageState::runSignOut()
{
    // The page can be destroyed while logout is awaited; this pointer then reads null, so it is
    // checked before any member is touched again.
    QPointer<ProfilePageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    // The coroutine runs up to its first wait inside signOut(), so the flag already blocks a
    // second press when signOut() returns.
    setSigningOut(true);
    try {
        co_await repository->logout();
    } catch (...) {
        // The token is gone either way; a signed-in screen without it would
        // only show failures.
    }
    if (!self)
        co_return;
    self->setSigningOut(false);
    Q_EMIT self->signedOut();
}
