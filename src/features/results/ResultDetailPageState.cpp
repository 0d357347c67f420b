/*
 * Drives the screen of one result: loading the detail, requesting the AI analysis and sending an
 * objection. Setting the repository or the session id calls reload(), which requests nothing until
 * both are there, so they may arrive in either order. Answers pass through ResultFormat into maps
 * that Pending objects hold. submitObjection() checks the text and hands it to the runObjection()
 * coroutine, which raises the busy flag, waits for the server and then reloads the detail.
 */
#include "ResultDetailPageState.h"

#include "ResultFormat.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>

namespace {

// The slot points at the new request before the old one is scheduled for deletion. deleteLater()
// waits for the event loop, so analysisChanged goes out while the old object still exists.
void replace(QPointer<Pending> &slot, Pending *next)
{
    Pending *old = slot;
    slot = next;
    if (old)
        old->deleteLater();
}

} // namespace

ResultDetailPageState::ResultDetailPageState(QObject *parent) : QObject(parent) {}

void ResultDetailPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    reload();
}

void ResultDetailPageState::setSessionId(qint64 id)
{
    if (m_sessionId == id)
        return;
    m_sessionId = id;
    Q_EMIT sessionIdChanged();
    reload();
}

void ResultDetailPageState::setObjectionDraft(const QString &draft)
{
    if (m_objectionDraft == draft)
        return;
    m_objectionDraft = draft;
    Q_EMIT objectionDraftChanged();
}

void ResultDetailPageState::setObjectionBusy(bool busy)
{
    if (m_objectionBusy == busy)
        return;
    m_objectionBusy = busy;
    Q_EMIT objectionBusyChanged();
}

// Built once, on the first call, by the formatter that real results use, so bindings find the same
// keys in it.
QVariantMap ResultDetailPageState::blankDetail()
{
    static const QVariantMap blank = ResultFormat::detail(ResultDetail{});
    return blank;
}

QVariantMap ResultDetailPageState::blankAnalysis()
{
    static const QVariantMap blank = ResultFormat::analysis(AiAnalysis{});
    return blank;
}

QString ResultDetailPageState::tooShort()
{
    return QCoreApplication::translate("ResultDetailPageState", "Kamida 10 belgi kiriting");
}

QString ResultDetailPageState::objectionSent()
{
    return QCoreApplication::translate("ResultDetailPageState", "E'tirozingiz yuborildi");
}

// Nine letters and one emoji stored as a surrogate pair have a QString size of 11 but count as 10
// here, just enough for minimumReason.
int ResultDetailPageState::reasonLength(const QString &reason)
{
    return int(reason.toUcs4().size());
}

void ResultDetailPageState::reload()
{
    // Both the id and the repository arrive as the screen is built.
    if (!m_repository || m_sessionId < 0)
        return;
    Pending *next = Pending::reload(m_pending.data(), m_repository->get()->result(m_sessionId),
                                    ResultFormat::detail, this);
    // The same object came back: the property has not changed, so no signal is due.
    if (next == m_pending)
        return;
    m_pending = next;
    Q_EMIT pendingChanged();
}

void ResultDetailPageState::analyze()
{
    if (!m_repository || m_sessionId < 0)
        return;
    replace(m_analysis, Pending::track(m_repository->get()->aiAnalyze(m_sessionId), ResultFormat::analysis, this));
    Q_EMIT analysisChanged();
}

void ResultDetailPageState::submitObjection(const QString &reason)
{
    const QString trimmed = reason.trimmed();
    if (m_objectionBusy || !m_repository || m_sessionId < 0) {
        // Keep what was typed for the next opening.
        setObjectionDraft(trimmed);
        return;
    }
    if (reasonLength(trimmed) < minimumReason) {
        setObjectionDraft(trimmed);
        Messages::instance().show(tooShort());
        return;
    }
    // Stored before sending, so a failed request leaves the text for another try; success clears
    // it.
    setObjectionDraft(trimmed);
    runObjection(trimmed);
}

// The reason is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<> ResultDetailPageState::runObjection(QString reason)
{
    // The screen may be destroyed during the wait. This pointer is null then, so it is checked
    // before members are touched.
    QPointer<ResultDetailPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    const qint64 id = m_sessionId;
    setObjectionBusy(true);
    try {
        co_await repository->submitObjection(id, reason);
        if (!self)
            co_return;
        self->setObjectionDraft(QString());
        Messages::instance().show(objectionSent());
        self->reload();
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
        // Not the server's word: nothing to show; the draft stays.
    }
    if (self)
        self->setObjectionBusy(false);
}
