#include "app/UnsavedWork.h"

#include "app/TreeWalk.h"
#include "core/utils/WindowFront.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QSessionManager>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

bool isWithin(const QObject *object, const QObject *scope)
{
    for (const QObject *o = object; o; o = TreeWalk::up(o)) {
        if (o == scope)
            return true;
    }
    return false;
}

} // namespace

UnsavedWork &UnsavedWork::instance()
{
    static auto *work = [] {
        auto *made = new UnsavedWork(nullptr);
        // Without a GUI (a console tool, a test) there is no session to end.
        if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            connect(gui, &QGuiApplication::commitDataRequest, made, &UnsavedWork::answerSessionEnd);
        return made;
    }();
    return *work;
}

// Only where the system lets the program speak up (Windows always does; an
// X11 session manager when it grants the interaction) can the end be held
// back; elsewhere the session ends as it would anyway.
void UnsavedWork::answerSessionEnd(QSessionManager &manager)
{
    if (!m_any || !manager.allowsInteraction())
        return;
    manager.cancel();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            bringToFront(window);
    }
    Q_EMIT sessionEndRefused();
}

UnsavedWork *UnsavedWorkSingleton::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&UnsavedWork::instance(), QQmlEngine::CppOwnership);
    return &UnsavedWork::instance();
}

bool UnsavedWork::any() const
{
    return m_any;
}

bool UnsavedWork::anyWithin(const QObject *screen) const
{
    return std::any_of(m_edits.cbegin(), m_edits.cend(), [screen](const UnsavedEdits *edits) {
        return edits->isActive() && isWithin(edits, screen);
    });
}

void UnsavedWork::leave(const QJSValue &then)
{
    start(nullptr, [then]() mutable {
        if (then.isCallable())
            then.call();
    });
}

void UnsavedWork::leaveScreen(const QObject *screen, std::function<void()> then)
{
    if (screen)
        start(screen, std::move(then));
}

void UnsavedWork::start(const QObject *scope, std::function<void()> then)
{
    // Asked again while asking (the window's close pressed twice): the
    // question already on screen answers both.
    if (m_leaving)
        return;
    m_letGo.clear();
    m_scoped = scope != nullptr;
    m_scope = scope;
    m_then = std::move(then);
    m_leaving = true;
    askNext();
}

void UnsavedWork::save()
{
    UnsavedEdits *edits = m_asking;
    if (!edits || !edits->canSave())
        return;
    m_saveAsked = true;
    Q_EMIT edits->saveRequested();
    // A save that did not start (the form refused it and says why) keeps
    // the user with the edits.
    if (m_asking == edits && edits->isActive() && !edits->isSaving())
        finish(false);
}

void UnsavedWork::discard()
{
    if (!m_asking)
        return;
    m_letGo.append(m_asking);
    askNext();
}

void UnsavedWork::stay()
{
    if (m_leaving)
        finish(false);
}

void UnsavedWork::add(UnsavedEdits *edits)
{
    m_edits.append(edits);
    update();
}

void UnsavedWork::remove(UnsavedEdits *edits)
{
    m_edits.removeAll(edits);
    m_letGo.removeAll(edits);
    // Still alive as a QObject here, so its pointer does not clear itself.
    if (m_asking == edits)
        setAsking(nullptr);
    update();
}

void UnsavedWork::update()
{
    const bool any = std::any_of(m_edits.cbegin(), m_edits.cend(),
                                 [](const UnsavedEdits *edits) { return edits->isActive(); });
    if (any != m_any) {
        m_any = any;
        Q_EMIT changed();
    }
    // Saved, left or gone on its own: on to the next.
    if (m_leaving && (!m_asking || !m_asking->isActive()))
        askNext();
}

void UnsavedWork::saveEnded(UnsavedEdits *edits)
{
    if (!m_leaving || !m_saveAsked || m_asking != edits)
        return;
    // After the save's own changes settled: still edited means it failed,
    // and its screen says why.
    QMetaObject::invokeMethod(
        this,
        [this, guarded = QPointer<UnsavedEdits>(edits)] {
            if (m_leaving && guarded && m_asking == guarded && guarded->isActive()
                && !guarded->isSaving())
                finish(false);
        },
        Qt::QueuedConnection);
}

UnsavedEdits *UnsavedWork::newestActive() const
{
    for (auto it = m_edits.crbegin(); it != m_edits.crend(); ++it) {
        if ((*it)->isActive() && !m_letGo.contains(*it) && (!m_scoped || isWithin(*it, m_scope)))
            return *it;
    }
    return nullptr;
}

void UnsavedWork::askNext()
{
    m_saveAsked = false;
    UnsavedEdits *next = newestActive();
    if (!next) {
        finish(true);
        return;
    }
    setAsking(next);
    if (next->asksItself())
        Q_EMIT next->leaveRequested();
    else
        Q_EMIT askRequested();
}

void UnsavedWork::setAsking(UnsavedEdits *edits)
{
    if (m_asking == edits)
        return;
    m_asking = edits;
    Q_EMIT askingChanged();
}

void UnsavedWork::finish(bool proceed)
{
    m_leaving = false;
    m_saveAsked = false;
    m_letGo.clear();
    m_scoped = false;
    m_scope = nullptr;
    setAsking(nullptr);
    std::function<void()> then = std::exchange(m_then, nullptr);
    if (proceed && then)
        then();
}

UnsavedEdits::UnsavedEdits(QObject *parent) : QObject(parent)
{
    UnsavedWork::instance().add(this);
}

UnsavedEdits::~UnsavedEdits()
{
    UnsavedWork::instance().remove(this);
}

void UnsavedEdits::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    UnsavedWork::instance().update();
}

void UnsavedEdits::setCanSave(bool canSave)
{
    if (m_canSave == canSave)
        return;
    m_canSave = canSave;
    Q_EMIT canSaveChanged();
}

void UnsavedEdits::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
    if (!saving)
        UnsavedWork::instance().saveEnded(this);
}

void UnsavedEdits::setAsksItself(bool asks)
{
    if (m_asksItself == asks)
        return;
    m_asksItself = asks;
    Q_EMIT asksItselfChanged();
}

void UnsavedEdits::agreed()
{
    UnsavedWork &work = UnsavedWork::instance();
    if (work.asking() != this)
        return;
    work.discard();
}

void UnsavedEdits::refused()
{
    UnsavedWork &work = UnsavedWork::instance();
    if (work.asking() == this)
        work.stay();
}
