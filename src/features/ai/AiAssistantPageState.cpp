/*
 * Runs the assistant conversation on one screen. A question passes through ask(), which adds it as
 * a row, marks the page busy and starts wait(); that coroutine awaits the repository and adds the
 * answer, or an error text in its place. The busy flag lets one question run at a time. The page
 * may be destroyed during the wait, so the coroutine goes through a guarded pointer afterwards.
 */
#include "AiAssistantPageState.h"

#include "app/RepositoryScope.h"
#include "core/utils/ErrorText.h"
#include "core/utils/UiLanguage.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>

AiAssistantPageState::AiAssistantPageState(QObject *parent) : QObject(parent)
{
    // The greeting is the first row and not the user's, so the count starts at 1 and
    // showSuggestions() holds until a question is added. It stays in the language it was created
    // in.
    append(greeting(), false);
    // statusText shares the busyChanged signal, so a language change refreshes the status line
    // even though the flag is the same.
    UiLanguage::follow(this, &AiAssistantPageState::busyChanged);
}

QString AiAssistantPageState::greeting()
{
    return QCoreApplication::translate("AiAssistantPageState", "Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing.");
}

QStringList AiAssistantPageState::suggestions()
{
    return {QCoreApplication::translate("AiAssistantPageState", "Tanlovga qanday ariza beraman?"),
            QCoreApplication::translate("AiAssistantPageState", "Testga qanday tayyorlanaman?"),
            QCoreApplication::translate("AiAssistantPageState", "Natijamni qanday yaxshilayman?")};
}

void AiAssistantPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    // Held in a QPointer, so it turns null if the handle is destroyed; ask() checks for that.
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

QString AiAssistantPageState::statusText() const
{
    return m_busy ? QCoreApplication::translate("AiAssistantPageState", "yozmoqda…") : QCoreApplication::translate("AiAssistantPageState", "onlayn");
}

void AiAssistantPageState::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
}

void AiAssistantPageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void AiAssistantPageState::append(const QString &text, bool mine)
{
    // The list and the row model grow together and must stay in step. messagesChanged then
    // refreshes both count and showSuggestions.
    m_messages.append({text, mine});
    m_rows.append(QVariant::fromValue(m_messages.last()));
    Q_EMIT messagesChanged();
}

void AiAssistantPageState::send()
{
    ask(m_draft);
}

void AiAssistantPageState::ask(const QString &text)
{
    // The trimmed copy must be taken before the draft is cleared: send() passes m_draft itself by
    // reference, so setDraft({}) would empty text as well.
    const QString question = text.trimmed();
    // A refused question returns before anything changes, so the draft stays in place.
    if (question.isEmpty() || m_busy || !m_repository)
        return;
    setDraft({});
    append(question, true);
    // Set before wait(), because a QCoro task starts running at once. If it finished without
    // suspending, setting the flag afterwards would leave the page busy for good.
    setBusy(true);
    Q_EMIT scrollToEnd();
    wait(question);
}

QCoro::Task<> AiAssistantPageState::wait(QString question)
{
    QPointer<AiAssistantPageState> self(this);
    // Fetched before the first suspension, while the page certainly still exists. From co_await
    // until the check of self, only local variables are used.
    ZelvaroRepository *repository = m_repository->get();
    QString answer;
    try {
        answer = co_await repository->aiChat(std::move(question));
    } catch (const ApiException &e) {
        // A network failure or a server error reads as the assistant's answer.
        answer = e.firstError();
    } catch (...) {
        // Anything else (an answer that cannot be read) still gets a reply,
        // so the question is not left hanging.
        answer = ErrorText::generic();
    }
    if (!self)
        co_return;
    self->append(answer, false);
    self->setBusy(false);
    Q_EMIT self->scrollToEnd();
}
