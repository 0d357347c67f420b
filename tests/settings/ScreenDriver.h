#pragma once

// Drives one screen in a real window over the fake repository, for the
// screen tests of the profile, record, settings and reset screens: finding
// items (also inside dialogs and built content), clicks, keys, and saving
// a picture of the window when ZELVARO_SHOT_DIR is set.
#include "ScreenHost.h"

#include "app/Navigator.h"
#include "theme/ThemeController.h"
#include "core/widgets/Messages.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <memory>

namespace ScreenDriver {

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

// By object name, breadth first through object children, the visual tree
// and popups' content items (built content and repeated items need not be
// object children; a dialog's content lives in the window's overlay).
// With shownOnly, items hidden themselves or by a parent are passed over
// (a repeated delegate's button that its row hides).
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

// The first visible item whose text is the given one.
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

class Driver
{
public:
    Driver() : m_host(std::make_unique<ScreenHost>()) {}

    ScreenHost &host() { return *m_host; }
    FakeRepository &fake() { return m_host->repository(); }
    QQuickWindow *window() const { return m_host->window(); }
    Navigator *nav() const { return m_host->navigator(); }
    QQuickItem *top() const { return nav()->stack()->property("currentItem").value<QQuickItem *>(); }

    bool show(const QString &screen, const QVariantMap &properties = {})
    {
        if (!m_host->load(screen, properties)) {
            warnings().append(m_host->errors());
            return false;
        }
        window()->show();
        window()->requestActivate();
        return QTest::qWaitForWindowActive(window());
    }

    template <typename T = QQuickItem>
    T *find(const char *name, QObject *root = nullptr) const
    {
        return qobject_cast<T *>(findObject(root ? root : top(), QString::fromLatin1(name)));
    }
    // The first one of that name that shows.
    QQuickItem *findShown(const char *name, QObject *root = nullptr) const
    {
        return qobject_cast<QQuickItem *>(
            findObject(root ? root : top(), QString::fromLatin1(name), true));
    }

    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // Below the fold of a long screen: the keyboard presses it instead.
        if (button == Qt::LeftButton && !QRectF(QPointF(), window()->size()).contains(centre)) {
            item->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window(), Qt::Key_Space);
            return;
        }
        QTest::mouseClick(window(), button, {}, centre.toPoint());
    }
    void clickAt(QPoint point) { QTest::mouseClick(window(), Qt::LeftButton, {}, point); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), k, modifiers);
    }
    void type(const QString &text)
    {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        }
    }
    // Until the stack's transition has ended.
    bool settled(int depth) const
    {
        return nav()->depth() == depth && !nav()->stack()->property("busy").toBool();
    }

    void shoot(const QString &name, bool dark)
    {
        const QString dir = qEnvironmentVariable("ZELVARO_SHOT_DIR");
        if (dir.isEmpty())
            return;
        const QImage image = window()->grabWindow();
        QVERIFY(image.save(QDir(dir).filePath(name + (dark ? u"-dark.png"_qs : u"-light.png"_qs))));
    }

private:
    std::unique_ptr<ScreenHost> m_host;
};

} // namespace ScreenDriver
