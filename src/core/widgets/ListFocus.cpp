/*
 * Moves the focus row by row through a view reached only by its properties and invokable methods.
 * Each row is scrolled into sight first, then searched for a tab stop.
 */
#include "ListFocus.h"

#include <QMetaEnum>

namespace {

// Depth first, the item before its children; a hidden or disabled item rules out its whole
// subtree.
QQuickItem *tabStopIn(QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    if (item->activeFocusOnTab())
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *stop = tabStopIn(child))
            return stop;
    }
    return nullptr;
}

int containMode(const QQuickItem *list)
{
    const QMetaObject *meta = list->metaObject();
    const int at = meta->indexOfEnumerator("PositionMode");
    return at < 0 ? -1 : meta->enumerator(at).keyToValue("Contain");
}

} // namespace

bool ListFocus::step(QQuickItem *list, int from, int by)
{
    // A step of 0 would keep the loop on the same row.
    if (!list || by == 0)
        return false;
    const int count = list->property("count").toInt();
    const int contain = containMode(list);
    if (contain < 0)
        return false;
    for (int row = from + by; row >= 0 && row < count; row += by) {
        // Positioning comes first because itemAtIndex gives null for a row not built yet.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        if (QQuickItem *stop = tabStopIn(item)) {
            stop->forceActiveFocus(by > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
