#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

// Finding the nearest enclosing object of a type from anywhere in the item
// tree, for the scopes the root puts at the top.
namespace TreeWalk {

// The visual parent, else the object parent (non-visual objects, popups).
inline QObject *up(const QObject *object)
{
    if (const auto *item = qobject_cast<const QQuickItem *>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

inline QQuickWindow *windowOf(const QObject *object)
{
    for (const QObject *o = object; o; o = up(o)) {
        if (const auto *item = qobject_cast<const QQuickItem *>(o); item && item->window())
            return item->window();
    }
    return nullptr;
}

template <typename T>
T *castTo(QObject *object)
{
    return qobject_cast<T *>(object);
}

// Breadth-first under root, so the one nearest the top wins. Cast tells
// whether an object is a T (by default, its meta-object says so).
template <typename T, auto Cast = &castTo<T>>
T *topmostIn(QQuickItem *root, int maxDepth = 8)
{
    QList<QQuickItem *> level{root};
    for (int depth = 0; depth < maxDepth && !level.isEmpty(); ++depth) {
        QList<QQuickItem *> next;
        for (QQuickItem *item : std::as_const(level)) {
            if (auto *found = Cast(item))
                return found;
            next.append(item->childItems());
        }
        level = next;
    }
    return nullptr;
}

// The nearest T around object; failing that (popups live in the window's
// overlay, outside the tree they were declared in) the topmost T in its
// window.
template <typename T, auto Cast = &castTo<T>>
T *nearest(const QObject *object)
{
    for (const QObject *o = object; o; o = up(o)) {
        if (auto *found = Cast(const_cast<QObject *>(o)))
            return found;
    }
    if (QQuickWindow *window = windowOf(object))
        return topmostIn<T, Cast>(window->contentItem());
    return nullptr;
}

} // namespace TreeWalk
