/*
 * Holds the three texts of a password change and sends them. save first puts the result of
 * localCheck through mayRequest, then hands a coroutine to run; on success the forced flag decides
 * between openHome and a message followed by closeScreen. The text setters emit their signal only
 * when assign returns true.
 */
#include "ChangePasswordPageState.h"

#include "core/widgets/Messages.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>
#include <QPointer>

ChangePasswordPageState::ChangePasswordPageState(QObject *parent) : CredentialFormState(parent) {}

void ChangePasswordPageState::setForced(bool forced)
{
    if (m_forced == forced)
        return;
    m_forced = forced;
    Q_EMIT forcedChanged();
}

void ChangePasswordPageState::setCurrentPassword(const QString &text)
{
    if (assign(m_current, text))
        Q_EMIT currentPasswordChanged();
}

void ChangePasswordPageState::setNewPassword(const QString &text)
{
    if (assign(m_new, text))
        Q_EMIT newPasswordChanged();
}

void ChangePasswordPageState::setConfirmation(const QString &text)
{
    if (assign(m_confirmation, text))
        Q_EMIT confirmationChanged();
}

QString ChangePasswordPageState::localCheck(const QString &newPassword,
                                            const QString &confirmation)
{
    return newPasswordProblem(newPassword, confirmation,
                              QCoreApplication::translate("ChangePasswordPageState", "Yangi parol kamida 8 belgi bo'lsin"));
}

QString ChangePasswordPageState::changedMessage()
{
    return QCoreApplication::translate("ChangePasswordPageState", "Parol o'zgartirildi");
}

void ChangePasswordPageState::save()
{
    if (!mayRequest(localCheck(m_new, m_confirmation)))
        return;
    // The texts are captured by copy, so typing during the request does not alter what is sent,
    // and self tells whether the page still exists when it returns. Captures live in the closure
    // rather than in the coroutine frame, so the closure has to outlive the task.
    QPointer<ChangePasswordPageState> self(this);
    // An answer we could not read shows nothing.
    run([self, current = m_current, password = m_new,
         confirmation = m_confirmation](ZelvaroRepository &repository) -> QCoro::Task<> {
        co_await repository.changePassword(current, password, confirmation);
        if (!self)
            co_return;
        if (self->m_forced) {
            Q_EMIT self->openHome();
        } else {
            Messages::instance().show(changedMessage());
            Q_EMIT self->closeScreen();
        }
    });
}
