#include "ChangePasswordPageState.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

namespace {

// Characters as people count them: a letter outside the basic plane is one.
qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++count;
    }
    return count;
}

} // namespace

ChangePasswordPageState::ChangePasswordPageState(QObject *parent) : QObject(parent) {}

void ChangePasswordPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

void ChangePasswordPageState::setForced(bool forced)
{
    if (m_forced == forced)
        return;
    m_forced = forced;
    Q_EMIT forcedChanged();
}

void ChangePasswordPageState::setCurrentPassword(const QString &text)
{
    if (m_current == text)
        return;
    m_current = text;
    Q_EMIT currentPasswordChanged();
}

void ChangePasswordPageState::setNewPassword(const QString &text)
{
    if (m_new == text)
        return;
    m_new = text;
    Q_EMIT newPasswordChanged();
}

void ChangePasswordPageState::setConfirmation(const QString &text)
{
    if (m_confirmation == text)
        return;
    m_confirmation = text;
    Q_EMIT confirmationChanged();
}

void ChangePasswordPageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ChangePasswordPageState::setErrorText(const QString &text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

QString ChangePasswordPageState::localCheck(const QString &newPassword,
                                            const QString &confirmation)
{
    if (characterCount(newPassword) < minimumLength)
        return QStringLiteral("Yangi parol kamida 8 belgi bo'lsin");
    if (newPassword != confirmation)
        return QStringLiteral("Parollar mos kelmadi");
    return {};
}

QString ChangePasswordPageState::changedMessage()
{
    return QStringLiteral("Parol o'zgartirildi");
}

void ChangePasswordPageState::save()
{
    if (m_busy || !m_repository)
        return;
    const QString problem = localCheck(m_new, m_confirmation);
    if (!problem.isEmpty()) {
        setErrorText(problem);
        return;
    }
    runSave(m_current, m_new, m_confirmation);
}

QCoro::Task<> ChangePasswordPageState::runSave(QString current, QString password,
                                               QString confirmation)
{
    QPointer<ChangePasswordPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(true);
    setErrorText({});
    try {
        co_await repository->changePassword(std::move(current), std::move(password),
                                            std::move(confirmation));
        if (!self)
            co_return;
        if (self->m_forced) {
            Q_EMIT self->openHome();
        } else {
            Messages::instance().show(changedMessage());
            Q_EMIT self->closeScreen();
        }
    } catch (const ApiException &e) {
        if (self)
            self->setErrorText(e.firstError());
    } catch (...) {
        // Nothing to show for an answer we could not read.
    }
    if (self)
        self->setBusy(false);
}
