#pragma once

// Finding what a screen shows: items by object name, texts, accessible
// names. Repeated items and popups' contents need not be object children,
// so the visual tree is walked as well.
#include <QAccessible>
#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ScreenSearch {

// Depth first through the visual tree, root itself left out.
inline QQuickItem *find(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = find(child, name))
            return found;
    }
    return nullptr;
}

inline void findAll(QQuickItem *root, const QString &name, QList<QQuickItem *> &out)
{
    if (!root)
        return;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            out.append(child);
        findAll(child, name, out);
    }
}

inline QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    findAll(root, name, out);
    return out;
}

// Breadth first through object children, the visual tree and popups'
// content items (a dialog's content lives in the window's overlay). With
// shownOnly, items hidden themselves or by a parent are passed over (a
// repeated delegate's button that its row hides).
inline QObject *findObject(QObject *root, const QString &name, bool shownOnly = false)
{
    QList<QObject *> queue{root};
    QSet<QObject *> seen;
    while (!queue.isEmpty()) {
        QObject *o = queue.takeFirst();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        if (o != root && o->objectName() == name) {
            const auto *item = qobject_cast<QQuickItem *>(o);
            if (!shownOnly || (item && item->isVisible()))
                return o;
        }
        queue.append(o->children());
        if (auto *item = qobject_cast<QQuickItem *>(o)) {
            for (QQuickItem *child : item->childItems())
                queue.append(child);
        } else if (o->inherits("QQuickPopup")) {
            queue.append(o->property("contentItem").value<QQuickItem *>());
        }
    }
    return nullptr;
}

inline bool shown(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return item != nullptr;
}

// The texts of every shown Text item under root, in tree order.
inline void texts(QQuickItem *root, QStringList &out)
{
    if (!root || !root->isVisible())
        return;
    if (root->inherits("QQuickText")) {
        const QString t = root->property("text").toString();
        if (!t.isEmpty())
            out.append(t);
    }
    for (QQuickItem *child : root->childItems())
        texts(child, out);
}

inline QStringList texts(QQuickItem *root)
{
    QStringList out;
    texts(root, out);
    return out;
}

// The shown Text item with exactly this text, or nullptr.
inline QQuickItem *textItem(QQuickItem *root, const QString &text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if ((root->inherits("QQuickText") || root->inherits("QQuickTextEdit"))
        && root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = textItem(child, text))
            return found;
    }
    return nullptr;
}

// The first visible item of any kind whose text is the given one.
inline QQuickItem *findByText(QQuickItem *root, const QString &text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findByText(child, text))
            return found;
    }
    return nullptr;
}

inline QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Through object children only: what a screen or a dialog declares.
namespace Children {

template <typename T = QQuickItem>
T *find(QObject *root, const char *name)
{
    return root ? root->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Something declared inside a dialog, which lives in the window's overlay.
inline QQuickItem *inDialog(QObject *dialog, const char *name)
{
    QQuickItem *item = find(dialog, name);
    return item ? item : find(dialog->property("contentItem").value<QQuickItem *>(), name);
}

} // namespace Children

// Object children first, then the visual tree: items that repeaters made are
// not object children, and popups are not items.
namespace Deep {

template <typename T = QQuickItem>
T *find(QObject *root, const char *name)
{
    if (!root)
        return nullptr;
    if (T *found = root->findChild<T *>(QLatin1String(name)))
        return found;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String(name))
                if (auto *t = qobject_cast<T *>(child))
                    return t;
            if (T *found = find<T>(child, name))
                return found;
        }
    }
    return nullptr;
}

inline QQuickItem *inPopup(QObject *popup, const char *name)
{
    QQuickItem *item = find(popup, name);
    return item ? item : find(popup->property("contentItem").value<QQuickItem *>(), name);
}

// Every text shown under root, of labels and fields alike, for "is it on
// screen" checks.
inline QStringList texts(QQuickItem *root)
{
    QStringList all;
    if (!root || !root->isVisible())
        return all;
    const QVariant text = root->property("text");
    if (text.isValid() && root->metaObject()->indexOfProperty("textFormat") >= 0)
        all.append(text.toString());
    for (QQuickItem *child : root->childItems())
        all += texts(child);
    return all;
}

} // namespace Deep

} // namespace ScreenSearch
