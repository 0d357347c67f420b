/*
 * Loads the support conversation and sends messages in coroutines that resume on this object
 * later. m_messages holds the conversation in order, m_rows mirrors it newest first for the view,
 * and m_sent remembers what was sent here so that a reload cannot drop it. Each coroutine checks a
 * QPointer to this object after its wait, because the screen may be gone by then.
 */
#include "SupportPageState.h"

#include "app/RepositoryScope.h"
#include "theme/TextStyles.h"
#include "core/utils/ErrorText.h"
#include "data/repositories/ZelvaroRepository.h"

#include <algorithm>

SupportBubble SupportBubble::of(const SupportMessage &message)
{
    SupportBubble b;
    b.body = message.body;
    b.note = message.sender_type == u"system";
    b.mine = message.isMine();
    b.caption = message.sender_name + QStringLiteral(" · ") + message.created_at;
    return b;
}

QVariantList SupportPageState::bubbles() const
{
    QVariantList out;
    out.reserve(m_messages.size());
    for (const SupportMessage &m : m_messages)
        out.append(QVariant::fromValue(SupportBubble::of(m)));
    return out;
}

QFont SupportPageState::captionFont()
{
    return TextStyles::font(10.5, 400);
}

void SupportPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    // With a null repository this returns at once, and the messages and flags stay as they were.
    reload();
}

void SupportPageState::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
}

void SupportPageState::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    Q_EMIT sendingChanged();
}

void SupportPageState::reload()
{
    if (!m_repository)
        return;
    m_loading = true;
    m_loadError.clear();
    Q_EMIT loadChanged();
    load();
}

QCoro::Task<> SupportPageState::load()
{
    QPointer<SupportPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    // Each load takes the next number and gives up after its wait if a newer one has begun. If
    // load 2 starts while load 1 waits, load 1 finds 2 here and leaves the list, the error and the
    // loading flag to load 2.
    const int generation = ++m_loadGeneration;
    try {
        QList<SupportMessage> messages = co_await repository->supportMessages();
        if (!self || generation != self->m_loadGeneration)
            co_return;
        // An answer may predate a message sent meanwhile. If the server returns a and b, and b and
        // c were sent here, only c is appended, giving a, b, c.
        for (const SupportMessage &sent : std::as_const(self->m_sent)) {
            if (!messages.contains(sent))
                messages.append(sent);
        }
        self->m_messages = std::move(messages);
        QVariantList newestFirst = self->bubbles();
        std::reverse(newestFirst.begin(), newestFirst.end());
        self->m_rows.reset(std::move(newestFirst));
        self->m_loading = false;
        Q_EMIT self->messagesChanged();
        Q_EMIT self->loadChanged();
        Q_EMIT self->scrollToEnd();
    } catch (...) {
        // The error view with retry, rather than a spinner that never ends.
        const std::exception_ptr error = std::current_exception();
        if (!self || generation != self->m_loadGeneration)
            co_return;
        self->m_loading = false;
        self->m_loadError = ErrorText::of(error);
        Q_EMIT self->loadChanged();
    }
}

void SupportPageState::send()
{
    const QString text = m_draft.trimmed();
    if (text.isEmpty() || m_sending || !m_repository)
        return;
    // Kept untrimmed so that a failed send restores the draft exactly. The draft is emptied before
    // the request, so the next message can be typed while this one is on its way.
    const QString typed = m_draft;
    setDraft({});
    setSending(true);
    sendText(text, typed);
}

QCoro::Task<> SupportPageState::sendText(QString text, QString typed)
{
    QPointer<SupportPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    try {
        SupportMessage stored = co_await repository->sendSupportMessage(std::move(text));
        if (self) {
            // Recorded in m_sent as well, so a load still waiting for its answer adds the message
            // when it replaces the list.
            self->m_sent.append(stored);
            self->m_rows.prepend(QVariant::fromValue(SupportBubble::of(stored)));
            self->m_messages.append(std::move(stored));
            Q_EMIT self->messagesChanged();
            // errorAboveList follows the count too.
            Q_EMIT self->loadChanged();
            Q_EMIT self->scrollToEnd();
        }
    } catch (...) {
        // No message; the text goes back unless something new was typed.
        if (self && self->m_draft.isEmpty())
            self->setDraft(typed);
    }
    // Reached after success and failure alike; until then send() ignores further calls.
    if (self)
        self->setSending(false);
}
