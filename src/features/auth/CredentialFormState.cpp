/*
 * Runs a credential screen's server exchange and keeps its busy flag and error text in step with
 * it. A subclass hands run a coroutine; run raises the flag, awaits, turns a failure into error
 * text and lowers the flag. A repository has to be set by then, because run dereferences it
 * unchecked, and mayRequest is the gate that tests for it.
 */
#include "CredentialFormState.h"

#include "app/RepositoryScope.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>

namespace {

// Characters as people count them: a letter outside the basic plane is one.
qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The second half of a surrogate pair adds nothing, so one emoji has size() 2 but counts
        // 1. An unpaired surrogate still counts.
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++count;
    }
    return count;
}

} // namespace

CredentialFormState::CredentialFormState(QObject *parent) : QObject(parent) {}

RepositoryHandle *CredentialFormState::repository() const
{
    return m_repository;
}

void CredentialFormState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

QString CredentialFormState::newPasswordProblem(const QString &password,
                                                const QString &confirmation,
                                                const QString &tooShort)
{
    // Seven emoji are 14 code units but 7 characters, so they are too short.
    if (characterCount(password) < minimumLength)
        return tooShort;
    if (password != confirmation)
        return QCoreApplication::translate("CredentialFormState", "Parollar mos kelmadi");
    return {};
}

bool CredentialFormState::assign(QString &field, const QString &text)
{
    if (field == text)
        return false;
    field = text;
    return true;
}

void CredentialFormState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void CredentialFormState::setErrorText(const QString &text)
{
    if (assign(m_errorText, text))
        Q_EMIT errorTextChanged();
}

bool CredentialFormState::mayRequest(const QString &problem)
{
    // This refusal is silent and leaves any earlier error text in place.
    if (m_busy || !m_repository)
        return false;
    if (!problem.isEmpty()) {
        setErrorText(problem);
        return false;
    }
    return true;
}

QCoro::Task<> CredentialFormState::run(Exchange exchange, QString otherwise, ErrorBox box)
{
    // Turns null if the form is destroyed during the await; members are touched after it only
    // behind this check.
    QPointer<CredentialFormState> self(this);
    ZelvaroRepository &repository = *m_repository->get();
    setBusy(true);
    if (box == ErrorBox::cleared)
        setErrorText({});
    try {
        co_await exchange(repository);
    } catch (const ApiException &e) {
        if (self)
            self->setErrorText(e.firstError());
    } catch (...) {
        if (self && !otherwise.isEmpty())
            self->setErrorText(otherwise);
    }
    if (self)
        self->setBusy(false);
}
