/*
 * Runs the registration of a face and reports how it ended. registerFace lets one through at a
 * time and starts run, which holds the busy flag while it awaits the repository. Success shows a
 * message and emits registered, an ApiException emits refused with its first error, and other
 * failures end silently.
 */
#include "FaceIdSetupPageState.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>

void FaceIdSetupPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

QString FaceIdSetupPageState::buttonLabel() const
{
    return m_busy ? QCoreApplication::translate("FaceIdSetupPageState", "Skanerlanmoqda…") : QCoreApplication::translate("FaceIdSetupPageState", "Ro'yxatdan o'tkazish");
}

QString FaceIdSetupPageState::registeredMessage()
{
    return QCoreApplication::translate("FaceIdSetupPageState", "Face ID ro'yxatdan o'tkazildi");
}

void FaceIdSetupPageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void FaceIdSetupPageState::registerFace()
{
    if (m_busy || !m_repository)
        return;
    run();
}

QCoro::Task<> FaceIdSetupPageState::run()
{
    QPointer<FaceIdSetupPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(true);
    try {
        co_await repository->registerFace();
        if (self) {
            Messages::instance().show(registeredMessage());
            // Busy is cleared before registered, whose receivers may destroy this object; self is
            // therefore tested again at the end, where a repeated setBusy(false) changes nothing.
            self->setBusy(false);
            Q_EMIT self->registered();
        }
    } catch (const ApiException &e) {
        if (self)
            Q_EMIT self->refused(e.firstError());
    } catch (...) {
        // Nothing to explain for an answer that cannot be read.
    }
    if (self)
        self->setBusy(false);
}
