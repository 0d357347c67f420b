/*
 * Keeps a registry of the living keys and picks from it the outermost ones that qualify, then
 * emits activated() on them. Two paths lead there: an event filter on the windows that hold views,
 * for a key press, and the language signal, for a reload everywhere. They differ in the test a key
 * must pass, live() or placed().
 */
#include "core/widgets/ReloadKey.h"

#include "core/utils/UiLanguage.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QQuickWindow>

namespace {

QList<ReloadKey *> &keys()
{
    static QList<ReloadKey *> list;
    return list;
}

// Climbs from the focused item, since the focus usually sits on a control deep inside the popup.
bool popupHasFocus(const QQuickWindow *window)
{
    for (const QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

bool live(const ReloadKey *key, const QQuickWindow *window)
{
    const QQuickItem *view = key->view();
    return key->isEnabled() && view && view->window() == window && view->isVisible();
}

// Unlike live(), accepts a hidden view and a view in any window.
bool placed(const ReloadKey *key)
{
    return key->isEnabled() && key->view() && key->view()->window();
}

// An item does not count as inside itself, so two keys on the same view both stay outermost.
bool inside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// The keys that qualify and are not inside the view of another that does.
template<typename Qualifies>
QList<QPointer<ReloadKey>> outermost(Qualifies qualifies)
{
    QList<QPointer<ReloadKey>> chosen;
    const QList<ReloadKey *> all = keys();
    for (ReloadKey *key : all) {
        if (!qualifies(key))
            continue;
        // Only keys that qualify can shadow others: with view B inside view A, A's key alone is
        // chosen, but once A's key is disabled B's is chosen.
        const bool nested = std::any_of(all.begin(), all.end(), [&](ReloadKey *other) {
            return other != key && qualifies(other) && inside(key->view(), other->view());
        });
        if (!nested)
            chosen.append(key);
    }
    return chosen;
}

// A reload may create or destroy views (and keys) as it runs.
void activate(const QList<QPointer<ReloadKey>> &chosen)
{
    for (const QPointer<ReloadKey> &key : chosen) {
        if (key)
            Q_EMIT key->activated();
    }
}

// One filter for every window that shows a view.
class WindowFilter : public QObject
{
public:
    static WindowFilter &instance()
    {
        static auto *filter = new WindowFilter(QCoreApplication::instance());
        return *filter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if (!window || !ReloadKey::isReloadInput(event) || popupHasFocus(window))
            return QObject::eventFilter(watched, event);
        const auto chosen = outermost([window](const ReloadKey *key) { return live(key, window); });
        if (chosen.isEmpty())
            return QObject::eventFilter(watched, event);
        activate(chosen);
        // Consumes the press, so the focused control doesn't see it; with no key chosen it travels
        // on as usual.
        return true;
    }

private:
    using QObject::QObject;
};

} // namespace

ReloadKey::ReloadKey(QObject *parent) : QObject(parent)
{
    // Connected once, by the first key built. The context object is the language object and not
    // this key, so the connection outlasts the key.
    static const auto followsLanguage = connect(&UiLanguage::instance(), &UiLanguage::changed,
                                                &UiLanguage::instance(), &ReloadKey::reloadEveryView);
    Q_UNUSED(followsLanguage)
    keys().append(this);
}

void ReloadKey::reloadEveryView()
{
    activate(outermost(placed));
}

ReloadKey::~ReloadKey()
{
    keys().removeAll(this);
}

bool ReloadKey::isReloadInput(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Holding the key down reloads once, not at every repeat.
    if (key->isAutoRepeat())
        return false;
    // The keypad flag is masked out before the exact comparison; Ctrl+Shift+R still doesn't match.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_F5 && modifiers == Qt::NoModifier) ||
           (key->key() == Qt::Key_R && modifiers == Qt::ControlModifier);
}

void ReloadKey::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (m_view)
        connect(m_view, &QQuickItem::windowChanged, this, &ReloadKey::watchWindow);
    // windowChanged reports only later moves, so a view that already has a window is handled here.
    // A filter left on a former window finds no match for this view, because live() compares
    // windows.
    watchWindow();
    Q_EMIT viewChanged();
}

void ReloadKey::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void ReloadKey::watchWindow()
{
    // Installing the same filter again only moves it to the front.
    if (m_view && m_view->window())
        m_view->window()->installEventFilter(&WindowFilter::instance());
}
