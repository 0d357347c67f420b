/*
 * Checks the new password locally, sends it with the e-mailed code, and closes the screen on
 * success. The field setters emit only on a real change, and failures reach the user through the
 * base class's error box.
 */
#include "ResetPasswordPageState.h"

#include "core/widgets/Messages.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>
#include <QPointer>

ResetPasswordPageState::ResetPasswordPageState(QObject *parent) : CredentialFormState(parent) {}

void ResetPasswordPageState::setEmail(const QString &text)
{
    if (assign(m_email, text))
        Q_EMIT emailChanged();
}

void ResetPasswordPageState::setCode(const QString &text)
{
    if (assign(m_code, text))
        Q_EMIT codeChanged();
}

void ResetPasswordPageState::setPassword(const QString &text)
{
    if (assign(m_password, text))
        Q_EMIT passwordChanged();
}

void ResetPasswordPageState::setConfirmation(const QString &text)
{
    if (assign(m_confirmation, text))
        Q_EMIT confirmationChanged();
}

QString ResetPasswordPageState::localCheck(const QString &password, const QString &confirmation)
{
    return newPasswordProblem(password, confirmation,
                              QCoreApplication::translate("ResetPasswordPageState", "Parol kamida 8 belgi bo'lsin"));
}

QString ResetPasswordPageState::doneMessage()
{
    return QCoreApplication::translate("ResetPasswordPageState", "Parol tiklandi. Endi kiring.");
}

void ResetPasswordPageState::reset()
{
    // A failed local check is shown in the error box by mayRequest, and nothing is sent.
    if (!mayRequest(localCheck(m_password, m_confirmation)))
        return;
    QPointer<ResetPasswordPageState> self(this);
    // An answer we could not read shows nothing.
    run([self, token = m_code.trimmed(), email = m_email.trimmed(), password = m_password,
         confirmation = m_confirmation](ZelvaroRepository &repository) -> QCoro::Task<> {
        // A throw skips everything below, so the screen stays open with the fields as typed.
        co_await repository.resetPassword(token, email, password, confirmation);
        if (!self)
            co_return;
        Messages::instance().show(doneMessage());
        // Lowered before closeScreen so its handlers see an idle form; run would do it only after
        // this lambda ends. Its own later call then changes nothing and emits nothing.
        self->setBusy(false);
        Q_EMIT self->closeScreen();
    });
}
