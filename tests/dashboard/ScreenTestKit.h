#pragma once

// What the screen tests of the dashboard, the notifications and the two
// chats share: a screen in a real window over the fake repository, a
// warning collector, and finding items and texts.
#include "ScreenHost.h"

#include "app/Navigator.h"

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>
#include <QTest>

namespace ScreenTestKit {

inline QStringList &warnings()
{
    static QStringList list;
    return list;
}

inline void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        warnings().append(message);
}

// Through the visual tree: items of Repeaters and views are not always object
// children.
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
    if (root->inherits("QQuickText") && root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = textItem(child, text))
            return found;
    }
    return nullptr;
}

inline QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

inline void click(QQuickWindow *window, QQuickItem *item)
{
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

inline void type(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

inline QQuickItem *top(Navigator *nav)
{
    return nav->stack()->property("currentItem").value<QQuickItem *>();
}

} // namespace ScreenTestKit
