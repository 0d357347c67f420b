/*
 * Moves scrolling views for keyboard users: reveal() scrolls the Flickables around an item until
 * it shows, scrollByKey() serves Page Up, Page Down, Home and End, and stepThroughList() carries
 * Tab to list rows the view may not have built yet. Qt Quick's view types are reached by class
 * name, property and invokable method, looked up at run time. The first two functions share Axis,
 * a scroll range worked out from the view's origin, margins and content size, and moveTo(), which
 * clamps to that range. The two key handlers return false when the key is left for others.
 */
#include "core/widgets/KeyboardScroll.h"

#include <QList>
#include <QMetaEnum>

#include <algorithm>

namespace {

bool isFlickable(const QQuickItem *item)
{
    // inherits() matches derived types too, so a ListView counts as a Flickable.
    return item->inherits("QQuickFlickable");
}

bool inPopup(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

qreal number(const QQuickItem *item, const char *name)
{
    return item->property(name).toReal();
}

// One axis of a Flickable: where its content may be scrolled to.
struct Axis
{
    const char *position;
    qreal extent;
    qreal least;
    qreal most;
};

Axis vertical(const QQuickItem *view)
{
    // With originY 0, both margins 10, content 500 and height 200, the range runs from -10 to 310;
    // content that fits gives an empty range, with most equal to least.
    const qreal least = number(view, "originY") - number(view, "topMargin");
    const qreal content = number(view, "contentHeight") + number(view, "topMargin") + number(view, "bottomMargin");
    return {"contentY", view->height(), least, least + std::max<qreal>(0, content - view->height())};
}

Axis horizontal(const QQuickItem *view)
{
    const qreal least = number(view, "originX") - number(view, "leftMargin");
    const qreal content = number(view, "contentWidth") + number(view, "leftMargin") + number(view, "rightMargin");
    return {"contentX", view->width(), least, least + std::max<qreal>(0, content - view->width())};
}

void moveTo(QQuickItem *view, const Axis &axis, qreal to)
{
    const qreal now = number(view, axis.position);
    const qreal bounded = std::clamp(to, axis.least, axis.most);
    // qFuzzyCompare() does not work against zero, a common scroll position, so both sides are
    // shifted by one.
    if (!qFuzzyCompare(now + 1, bounded + 1))
        view->setProperty(axis.position, bounded);
}

// low and high: the item's edges in the view's own coordinates.
void bringIn(QQuickItem *view, const Axis &axis, qreal low, qreal high, qreal margin)
{
    if (axis.most <= axis.least)
        return;
    const qreal room = axis.extent - margin;
    qreal delta = 0;
    if ((low >= 0 && high <= axis.extent) || (low < margin && high > room))
        return; // whole in view, or taller than the view and showing
    // With extent 200 and margin 20, an item from 190 to 230 moves the view by min(230 - 180, 190
    // - 20) = 50. The second term wins for an item too tall to fit, whose top then stops at the
    // margin.
    if (low < margin)
        delta = low - margin;
    else if (high > room)
        delta = std::min(high - room, low - margin);
    if (delta != 0)
        moveTo(view, axis, number(view, axis.position) + delta);
}

bool scrollsVertically(const QQuickItem *view)
{
    const Axis axis = vertical(view);
    // A range of half a pixel or less counts as nothing to scroll.
    return view->isVisible() && axis.most > axis.least + 0.5;
}

QQuickItem *viewAround(QQuickItem *item)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (isFlickable(p) && scrollsVertically(p))
            return p;
    }
    return nullptr;
}

// Breadth-first, so the outermost view of the screen wins.
QQuickItem *viewInside(QQuickItem *root)
{
    QList<QQuickItem *> level{root};
    while (!level.isEmpty()) {
        QList<QQuickItem *> next;
        for (QQuickItem *item : std::as_const(level)) {
            if (!item || !item->isVisible())
                continue;
            if (isFlickable(item) && scrollsVertically(item))
                return item;
            next.append(item->childItems());
        }
        level = next;
    }
    return nullptr;
}

QQuickItem *tabStopIn(QQuickItem *item)
{
    // A hidden or disabled item rules out its whole subtree, since Qt Quick passes both states
    // down to children.
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    if (item->activeFocusOnTab())
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *stop = tabStopIn(child))
            return stop;
    }
    return nullptr;
}

int containMode(const QQuickItem *list)
{
    const QMetaObject *meta = list->metaObject();
    // A list without this enum yields -1, on which step() gives up.
    const int at = meta->indexOfEnumerator("PositionMode");
    return at < 0 ? -1 : meta->enumerator(at).keyToValue("Contain");
}

// A list laid out from the bottom up (a chat) has its next row above.
bool laidOutUpwards(const QQuickItem *list)
{
    const QMetaObject *meta = list->metaObject();
    const int at = meta->indexOfEnumerator("VerticalLayoutDirection");
    return at >= 0 && list->property("verticalLayoutDirection").toInt() ==
                          meta->enumerator(at).keyToValue("BottomToTop");
}

bool step(QQuickItem *list, int from, int by)
{
    const int count = list->property("count").toInt();
    const int contain = containMode(list);
    if (contain < 0)
        return false;
    for (int row = from + by; row >= 0 && row < count; row += by) {
        // Positioning has to come first, because itemAtIndex() returns null for a row the view has
        // not built. A row without a tab stop is passed over and the next one tried.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        if (QQuickItem *stop = tabStopIn(item)) {
            // reveal() turns away mouse, window and popup reasons, but neither of the two given
            // here.
            stop->forceActiveFocus(by > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

namespace KeyboardScroll {

void reveal(QQuickItem *item, qreal margin)
{
    if (!item || !item->isVisible())
        return;
    // A click, the window coming back or a popup closing leaves the view
    // where the user put it.
    const QVariant reason = item->property("focusReason");
    if (reason.isValid()) {
        const int why = reason.toInt();
        if (why == Qt::MouseFocusReason || why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return;
    }
    // child trails p by one step, so it is p's direct child on the path to the item; nested views
    // are handled from the innermost outwards.
    QQuickItem *child = item;
    for (QQuickItem *p = item->parentItem(); p; child = p, p = p->parentItem()) {
        // Only what scrolls with the content, not the view's own scroll bars.
        if (!isFlickable(p) || child != p->property("contentItem").value<QQuickItem *>())
            continue;
        // Not laid out yet: where the item lies means nothing so far.
        if (p->width() <= 0 || p->height() <= 0 || !p->isVisible())
            continue;
        // Mapped afresh for each view, because scrolling an inner view shifts the item within the
        // outer ones.
        const QRectF r = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
        bringIn(p, vertical(p), r.top(), r.bottom(), margin);
        bringIn(p, horizontal(p), r.left(), r.right(), margin);
    }
}

bool scrollByKey(QQuickItem *focus, QQuickItem *screen, const QKeyEvent *event)
{
    // Keypad and Ctrl are masked out, so Ctrl+Home acts as Home, while Shift, Alt or Meta leaves
    // the key alone.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
    const int key = event->key();
    if (modifiers != Qt::NoModifier ||
        (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Home && key != Qt::Key_End))
        return false;
    if (inPopup(focus))
        return false;
    // focus may be null: the walk up the parents then ends at once and the screen's own view is
    // looked for.
    QQuickItem *view = viewAround(focus);
    if (!view && screen)
        view = viewInside(screen);
    if (!view)
        return false;
    const Axis axis = vertical(view);
    // A view 600 high moves by 540, so 60 of what was on show stays in sight.
    const qreal page = view->height() * 0.9;
    const qreal now = number(view, axis.position);
    // A flick still running would carry the view on past the jump.
    QMetaObject::invokeMethod(view, "cancelFlick");
    switch (key) {
    case Qt::Key_PageUp: moveTo(view, axis, now - page); break;
    case Qt::Key_PageDown: moveTo(view, axis, now + page); break;
    case Qt::Key_Home: moveTo(view, axis, axis.least); break;
    default: moveTo(view, axis, axis.most); break;
    }
    return true;
}

bool stepThroughList(QQuickItem *focus, const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool forward = event->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    // Shift+Tab can arrive as Backtab or as Tab with Shift held; both mean backward.
    const bool backward = event->key() == Qt::Key_Backtab ||
                          (event->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if ((!forward && !backward) || !focus || inPopup(focus))
        return false;
    QQuickItem *row = focus;
    for (QQuickItem *p = focus->parentItem(); p; row = p, p = p->parentItem()) {
        // Once p is a list's contentItem, row is its direct child that holds the focus.
        QQuickItem *list = p->parentItem();
        if (!list || !list->inherits("QQuickListView") ||
            p != list->property("contentItem").value<QQuickItem *>())
            continue;
        // Within a row the usual order holds.
        if (isInside(focus->nextItemInFocusChain(forward), row))
            return false;
        int index = -1;
        // The row's centre, in the contentItem's coordinates, is turned into its index; -1 means
        // that no row lies there.
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index),
                                  Q_ARG(qreal, row->x() + row->width() / 2),
                                  Q_ARG(qreal, row->y() + row->height() / 2));
        // In a list laid out upwards the indexes fall towards the bottom: Tab from row 3 tries row
        // 2 first there, and row 4 in other lists.
        const int down = laidOutUpwards(list) ? -1 : 1;
        // The innermost list decides alone; lists further out are not tried when it has no row
        // left to offer.
        return index >= 0 && step(list, index, forward ? down : -down);
    }
    return false;
}

} // namespace KeyboardScroll
