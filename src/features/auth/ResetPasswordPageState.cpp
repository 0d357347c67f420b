#include "ResetPasswordPageState.h"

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

void assign(QString &field, const QString &text, ResetPasswordPageState *state,
            void (ResetPasswordPageState::*changed)())
{
    if (field == text)
        return;
    field = text;
    Q_EMIT(state->*changed)();
}

} // namespace

ResetPasswordPageState::ResetPasswordPageState(QObject *parent) : QObject(parent) {}

void ResetPasswordPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

void ResetPasswordPageState::setEmail(const QString &text)
{
    assign(m_email, text, this, &ResetPasswordPageState::emailChanged);
}

void ResetPasswordPageState::setCode(const QString &text)
{
    assign(m_code, text, this, &ResetPasswordPageState::codeChanged);
}

void ResetPasswordPageState::setPassword(const QString &text)
{
    assign(m_password, text, this, &ResetPasswordPageState::passwordChanged);
}

void ResetPasswordPageState::setConfirmation(const QString &text)
{
    assign(m_confirmation, text, this, &ResetPasswordPageState::confirmationChanged);
}

void ResetPasswordPageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ResetPasswordPageState::setErrorText(const QString &text)
{
    assign(m_errorText, text, this, &ResetPasswordPageState::errorTextChanged);
}

QString ResetPasswordPageState::localCheck(const QString &password, const QString &confirmation)
{
    if (characterCount(password) < minimumLength)
        return QStringLiteral("Parol kamida 8 belgi bo'lsin");
    if (password != confirmation)
        return QStringLiteral("Parollar mos kelmadi");
    return {};
}

QString ResetPasswordPageState::doneMessage()
{
    return QStringLiteral("Parol tiklandi. Endi kiring.");
}

void ResetPasswordPageState::reset()
{
    if (m_busy || !m_repository)
        return;
    const QString problem = localCheck(m_password, m_confirmation);
    if (!problem.isEmpty()) {
        setErrorText(problem);
        return;
    }
    runReset(m_code.trimmed(), m_email.trimmed(), m_password, m_confirmation);
}

QCoro::Task<> ResetPasswordPageState::runReset(QString token, QString email, QString password,
                                               QString confirmation)
{
    QPointer<ResetPasswordPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(true);
    setErrorText({});
    try {
        co_await repository->resetPassword(std::move(token), std::move(email),
                                           std::move(password), std::move(confirmation));
        if (!self)
            co_return;
        Messages::instance().show(doneMessage());
        self->setBusy(false);
        Q_EMIT self->closeScreen();
        co_return;
    } catch (const ApiException &e) {
        if (self)
            self->setErrorText(e.firstError());
    } catch (...) {
        // Nothing to show for an answer we could not read.
    }
    if (self)
        self->setBusy(false);
}
