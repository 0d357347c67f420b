#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;
class QSessionManager;
class UnsavedEdits;

// The one place that knows whether typed work would be lost. Whatever would
// close every screen (closing the window, signing out, deleting the account)
// asks it first:
//
//     onClicked: UnsavedWork.leave(() => signOutDialog.open())
//
// With nothing unsaved the callback runs at once. Otherwise the newest
// screen with edits is asked (the root's dialog, or the screen's own), one
// after another; the callback runs once every one was saved or let go, and
// never when the user stays. Leaving one screen (the back action) asks only
// about the edits inside it, the same way.
class UnsavedWork : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool any READ any NOTIFY changed)
    // The screen whose edits are being asked about, while asking.
    Q_PROPERTY(UnsavedEdits *asking READ asking NOTIFY askingChanged)

public:
    static UnsavedWork &instance();

    bool any() const;
    UnsavedEdits *asking() const { return m_asking; }

    Q_INVOKABLE void leave(const QJSValue &then);
    void leaveScreen(const QObject *screen, std::function<void()> then);
    // Whether an edit inside screen (in its item or object tree) is active.
    bool anyWithin(const QObject *screen) const;
    // The answers of the root's dialog.
    Q_INVOKABLE void save();
    Q_INVOKABLE void discard();
    Q_INVOKABLE void stay();

    void add(UnsavedEdits *edits);
    void remove(UnsavedEdits *edits);
    void update();
    void saveEnded(UnsavedEdits *edits);

Q_SIGNALS:
    void changed();
    void askingChanged();
    // The root's dialog opens for asking() (never for a screen that asks
    // itself).
    void askRequested();
    // The system's session was about to end (signing out, shutting down)
    // over typed work, and its end was refused: the window asks as its
    // close would.
    void sessionEndRefused();

private:
    using QObject::QObject;
    void answerSessionEnd(QSessionManager &manager);
    void start(const QObject *scope, std::function<void()> then);
    UnsavedEdits *newestActive() const;
    void askNext();
    void setAsking(UnsavedEdits *edits);
    void finish(bool proceed);

    QList<UnsavedEdits *> m_edits;
    QList<QPointer<UnsavedEdits>> m_letGo;
    QPointer<UnsavedEdits> m_asking;
    // While leaving one screen: only its edits are asked about (none once
    // it is gone).
    bool m_scoped = false;
    QPointer<const QObject> m_scope;
    std::function<void()> m_then;
    bool m_leaving = false;
    bool m_saveAsked = false;
    bool m_any = false;
};

// QML's UnsavedWork is the one instance().
struct UnsavedWorkSingleton
{
    Q_GADGET
    QML_FOREIGN(UnsavedWork)
    QML_NAMED_ELEMENT(UnsavedWork)
    QML_SINGLETON
public:
    static UnsavedWork *create(QQmlEngine *, QJSEngine *);
};

// A screen's typed work, registered while it exists:
//
//     UnsavedEdits {
//         active: formState.dirty && !page.leaving
//         canSave: true
//         saving: formState.saving
//         onSaveRequested: formState.save(false)
//     }
//
// A screen that cannot save alone leaves canSave false (the question is then
// Stay / Leave). One with a question of its own sets asksItself and answers
// leaveRequested by asking, then calling agreed() or refused().
class UnsavedEdits : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool canSave READ canSave WRITE setCanSave NOTIFY canSaveChanged)
    // True while the screen's own save runs; its end with the edits still
    // there is a failed save, and the user stays with it.
    Q_PROPERTY(bool saving READ isSaving WRITE setSaving NOTIFY savingChanged)
    Q_PROPERTY(bool asksItself READ asksItself WRITE setAsksItself NOTIFY asksItselfChanged)

public:
    explicit UnsavedEdits(QObject *parent = nullptr);
    ~UnsavedEdits() override;

    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool canSave() const { return m_canSave; }
    void setCanSave(bool canSave);
    bool isSaving() const { return m_saving; }
    void setSaving(bool saving);
    bool asksItself() const { return m_asksItself; }
    void setAsksItself(bool asks);

    Q_INVOKABLE void agreed();
    Q_INVOKABLE void refused();

Q_SIGNALS:
    void activeChanged();
    void canSaveChanged();
    void savingChanged();
    void asksItselfChanged();
    void saveRequested();
    void leaveRequested();

private:
    bool m_active = false;
    bool m_canSave = false;
    bool m_saving = false;
    bool m_asksItself = false;
};
