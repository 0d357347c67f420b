/*
 * Drives a StackView through its script methods and keeps, beside it, which route each screen was
 * opened under. Route calls look up the screen's URL, push or replace it, and record the new item
 * so that the current route can be read back from whatever is on top. Back input is caught by an
 * event filter on the window and passes three checks: the history has a screen below, the top
 * screen does not refuse, and no typed work is pending. The attached object forwards a screen's
 * calls to the nearest navigator around it.
 */
#include "app/Navigator.h"

#include "app/RouteTable.h"
#include "app/TreeWalk.h"
#include "app/UnsavedWork.h"
#include "core/utils/FreedMemory.h"
#include "core/widgets/KeyboardScroll.h"

#include <QJSEngine>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <cstdio>

namespace {

// Development hook for end-to-end tests: with ZELVARO_TRACE_ROUTES set, every
// change of the current route is written to standard error.
bool traceRoutes()
{
    // Read once, at the first route change; setting the variable later in the run has no effect.
    static const bool enabled = qEnvironmentVariableIsSet("ZELVARO_TRACE_ROUTES");
    return enabled;
}

// An open dialog keeps the keyboard focus; the back action must not close
// the screen underneath it.
bool popupHasFocus(const QQuickWindow *window)
{
    // Walks from the focused item up through its visual parents; without a focused item the loop
    // does not run and the answer is false.
    for (const QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace

Navigator::Navigator(QQuickItem *parent) : QQuickItem(parent) {}

void Navigator::setStack(QQuickItem *stack)
{
    if (m_stack == stack)
        return;
    if (m_stack)
        disconnect(m_stack, nullptr, this, nullptr);
    m_stack = stack;
    if (m_stack) {
        // StackView's type is private; its notify signal is reached by name.
        connect(m_stack, SIGNAL(currentItemChanged()), this, SLOT(updateCurrentRoute()));
    }
    Q_EMIT stackChanged();
    // While QML is still setting properties, initialRoute may not have arrived, so
    // componentComplete() does the opening. A stack assigned after that opens the route here.
    if (isComponentComplete())
        openInitialRoute();
}

void Navigator::setInitialRoute(const QString &route)
{
    if (m_initialRoute == route)
        return;
    // Only stored: nothing navigates from here, so a new value after start-up leaves the open
    // screen alone.
    m_initialRoute = route;
    Q_EMIT initialRouteChanged();
}

int Navigator::depth() const
{
    return m_stack ? m_stack->property("depth").toInt() : 0;
}

void Navigator::componentComplete()
{
    QQuickItem::componentComplete();
    openInitialRoute();
}

void Navigator::openInitialRoute()
{
    if (m_started || !m_stack || m_initialRoute.isEmpty())
        return;
    // Set before the attempt, so the initial route is tried once even if it fails, and a later
    // change of stack does not reset the history to it.
    m_started = true;
    openRoute(m_initialRoute, Mode::reset);
}

bool Navigator::open(const QString &route)
{
    return openRoute(route, Mode::push);
}

bool Navigator::replace(const QString &route)
{
    return openRoute(route, Mode::replace);
}

bool Navigator::reset(const QString &route)
{
    return openRoute(route, Mode::reset);
}

bool Navigator::openRoute(const QString &route, Mode mode)
{
    const std::optional<QUrl> url = RouteTable::screenUrl(route);
    if (!url || !m_stack)
        return false;
    QJSEngine *engine = qjsEngine(m_stack);
    if (!engine)
        return false;
    const QJSValue target(url->toString());
    QQuickItem *screen = nullptr;
    switch (mode) {
    case Mode::push:
        screen = call("push", {target});
        break;
    case Mode::replace:
        // With an empty history there is nothing to replace, so the screen is pushed instead.
        screen = depth() > 0 ? call("replace", {target}) : call("push", {target});
        break;
    case Mode::reset:
        // A null target replaces every screen in the history.
        screen = call("replace", {QJSValue(QJSValue::NullValue), target});
        break;
    }
    if (!screen)
        return false;
    m_routes.insert(screen, route);
    // The address is only a hash key here; the item is already being destroyed and must not be
    // used as one. Without the removal, a later screen allocated at the same address would inherit
    // this route.
    connect(screen, &QObject::destroyed, this, [this, screen] {
        m_routes.remove(screen);
        releaseClosedScreen();
    });
    // The stack's own signal can arrive during the call above, before m_routes knows the screen.
    // For "/login" the slot would then have found no entry and set an empty route; this second
    // pass sets "/login".
    updateCurrentRoute();
    return true;
}

void Navigator::releaseClosedScreen()
{
    // If a reset destroys three routed screens in one go, the first schedules the work and the
    // other two return here.
    if (m_releaseDue)
        return;
    m_releaseDue = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the collection, so that screens destroyed by it can schedule another
        // pass.
        m_releaseDue = false;
        if (QJSEngine *engine = m_stack ? qjsEngine(m_stack) : nullptr)
            engine->collectGarbage();
        FreedMemory::giveBack();
    });
}

// A Component is passed on as an object; any other value is read as a URL and passed as its
// string. Callers must have checked that the stack and its engine exist.
QJSValue Navigator::target(const QVariant &screen) const
{
    if (auto *component = screen.value<QQmlComponent *>())
        return qjsEngine(m_stack)->toScriptValue(component);
    return QJSValue(screen.toUrl().toString());
}

QQuickItem *Navigator::push(const QVariant &screen, const QVariantMap &properties)
{
    if (!m_stack)
        return nullptr;
    QJSEngine *engine = qjsEngine(m_stack);
    if (!engine)
        return nullptr;
    // No entry is made in m_routes, which is why currentRoute is empty while such a screen is on
    // top.
    return call("push", {target(screen), engine->toScriptValue(properties)});
}

QQuickItem *Navigator::replaceTop(const QVariant &screen, const QVariantMap &properties)
{
    if (!m_stack)
        return nullptr;
    QJSEngine *engine = qjsEngine(m_stack);
    if (!engine)
        return nullptr;
    if (depth() == 0)
        return call("push", {target(screen), engine->toScriptValue(properties)});
    return call("replace", {target(screen), engine->toScriptValue(properties)});
}

void Navigator::pop()
{
    if (depth() > 1)
        call("pop", {});
}

bool Navigator::canGoBack() const
{
    // Covers a missing stack too, as depth() is then 0; below this line m_stack is set.
    if (depth() <= 1)
        return false;
    QQuickItem *top = m_stack->property("currentItem").value<QQuickItem *>();
    // With false, no attached object is created just to ask. A screen that never used the attached
    // properties yields null and so accepts going back.
    const auto *attached =
        qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(top, false));
    return !(attached && attached->refusesBack());
}

bool Navigator::back()
{
    // canGoBack() is false for two reasons, so refusal is read again here. A refusing screen is
    // told even when it is the last one in the history.
    if (!canGoBack()) {
        QQuickItem *top =
            m_stack ? m_stack->property("currentItem").value<QQuickItem *>() : nullptr;
        auto *attached = top ? qobject_cast<NavigatorAttached *>(
                                   qmlAttachedPropertiesObject<Navigator>(top, false))
                             : nullptr;
        if (attached && attached->refusesBack())
            Q_EMIT attached->backRefused();
        return false;
    }
    QQuickItem *top = currentScreen();
    UnsavedWork &work = UnsavedWork::instance();
    if (!work.anyWithin(top)) {
        call("pop", {});
        return true;
    }
    // Typed work asks first; the screen closes once it was saved or let go,
    // unless something else closed it meanwhile.
    work.leaveScreen(top, [self = QPointer<Navigator>(this), screen = QPointer<QQuickItem>(top)] {
        // The answer may come after the navigator or the screen is gone, or after another screen
        // came on top, so everything checked before asking is checked again.
        if (self && screen && self->currentScreen() == screen && self->depth() > 1)
            self->call("pop", {});
    });
    return false;
}

void Navigator::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The filter and the focus connection belong to one window; they are taken off the old one
    // before the new one is adopted. The new window is null when the item leaves the scene.
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, &QQuickWindow::activeFocusItemChanged, this, nullptr);
    }
    m_window = value.window;
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QQuickWindow::activeFocusItemChanged, this,
                [this] { KeyboardScroll::reveal(m_window->activeFocusItem()); });
    }
}

bool Navigator::isBackInput(const QEvent *event)
{
    // Not the platform's "Back" key sequence: on Windows that is Backspace,
    // which belongs to the text field being typed in.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Some platforms mark arrow keys as keypad keys, so that flag is dropped before comparing.
        // The rest must be exactly Alt: Alt+Shift+Left is not a back action, while Key_Back counts
        // with any modifiers.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        return key->key() == Qt::Key_Back ||
               (key->key() == Qt::Key_Left && modifiers == Qt::AltModifier);
    }
    if (event->type() == QEvent::MouseButtonPress)
        return static_cast<const QMouseEvent *>(event)->button() == Qt::BackButton;
    return false;
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QQuickItem::eventFilter(watched, event);
    // The input is consumed even when back() closes nothing, so a refused back action does not
    // also reach the focused control. With a popup focused it is left to go on its way.
    if (isBackInput(event) && !popupHasFocus(m_window)) {
        back();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        QQuickItem *focus = m_window->activeFocusItem();
        if (KeyboardScroll::stepThroughList(focus, key))
            return true;
        // With the focus on no screen, the scrolling keys would never come
        // up to keyPressEvent(); no control wants them then.
        if ((!focus || !isAncestorOf(focus)) && !popupHasFocus(m_window) &&
            KeyboardScroll::scrollByKey(focus, currentScreen(), key))
            return true;
    }
    return QQuickItem::eventFilter(watched, event);
}

void Navigator::keyPressEvent(QKeyEvent *event)
{
    // What the focused control left of the keys comes up to here.
    if (m_window && KeyboardScroll::scrollByKey(m_window->activeFocusItem(), currentScreen(), event))
        event->accept();
    else
        QQuickItem::keyPressEvent(event);
}

QQuickItem *Navigator::currentScreen() const
{
    return m_stack ? m_stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

// Looks the method up by name on the script object and calls it with the view as `this`. The stack
// must be set and belong to an engine. A script error or a result that is not an item comes back
// as null, which openRoute() reports as a failure.
QQuickItem *Navigator::call(const char *method, const QJSValueList &arguments)
{
    QJSEngine *engine = qjsEngine(m_stack);
    const QJSValue view = engine->toScriptValue(static_cast<QObject *>(m_stack.data()));
    const QJSValue result =
        view.property(QString::fromLatin1(method)).callWithInstance(view, arguments);
    return qobject_cast<QQuickItem *>(result.toQObject());
}

void Navigator::updateCurrentRoute()
{
    const auto *top = m_stack ? m_stack->property("currentItem").value<QQuickItem *>() : nullptr;
    // A screen missing from the map gives an empty string, the same as no screen at all.
    const QString route = top ? m_routes.value(top) : QString();
    if (route == m_currentRoute)
        return;
    m_currentRoute = route;
    if (traceRoutes() && !route.isEmpty()) {
        std::fprintf(stderr, "zelvaro route: %s\n", qPrintable(route));
        std::fflush(stderr);
    }
    Q_EMIT currentRouteChanged();
}

Navigator *Navigator::nearest(const QObject *object)
{
    return TreeWalk::nearest<Navigator>(object);
}

NavigatorAttached *Navigator::qmlAttachedProperties(QObject *object)
{
    // Parented to the object it is attached to, so it is deleted along with it.
    return new NavigatorAttached(object);
}

NavigatorAttached::NavigatorAttached(QObject *attachee) : QObject(attachee), m_attachee(attachee)
{
}

Navigator *NavigatorAttached::navigator() const
{
    // Looked up on each call rather than kept, because a screen may be created before it is placed
    // under a navigator. Callers get null when there is none, and then do nothing or return false
    // or null.
    return Navigator::nearest(m_attachee);
}

bool NavigatorAttached::open(const QString &route)
{
    Navigator *n = navigator();
    return n && n->open(route);
}

bool NavigatorAttached::replace(const QString &route)
{
    Navigator *n = navigator();
    return n && n->replace(route);
}

bool NavigatorAttached::reset(const QString &route)
{
    Navigator *n = navigator();
    return n && n->reset(route);
}

QQuickItem *NavigatorAttached::push(const QVariant &screen, const QVariantMap &properties)
{
    Navigator *n = navigator();
    return n ? n->push(screen, properties) : nullptr;
}

QQuickItem *NavigatorAttached::replaceTop(const QVariant &screen, const QVariantMap &properties)
{
    Navigator *n = navigator();
    return n ? n->replaceTop(screen, properties) : nullptr;
}

void NavigatorAttached::pop()
{
    if (Navigator *n = navigator())
        n->pop();
}

bool NavigatorAttached::back()
{
    Navigator *n = navigator();
    return n && n->back();
}

void NavigatorAttached::focusFirst(QQuickItem *first, Qt::FocusReason reason)
{
    auto *screen = qobject_cast<QQuickItem *>(m_attachee);
    if (!first || !screen)
        return;
    const QQuickWindow *window = screen->window();
    const QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
    // Focus on the screen item itself does not count as a choice by the user; only focus on
    // something inside it does.
    if (focus && focus != screen && screen->isAncestorOf(focus))
        return;
    first->forceActiveFocus(reason);
}

void NavigatorAttached::setRefusesBack(bool refuses)
{
    if (m_refusesBack == refuses)
        return;
    m_refusesBack = refuses;
    Q_EMIT refusesBackChanged();
}
