#pragma once

// The screen tests' harness. Each test class derives from ScreenTest: every
// test function gets a fresh host (window, engine, repository scope over the
// fake repository, navigator), any warning fails the function it came in,
// and the helpers below show and drive the screen.
#include "ScreenHost.h"
#include "ScreenSearch.h"

#include "app/Navigator.h"

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <memory>

// Every warning since the current test function began; a test that loads
// hosts of its own installs the collector itself.
namespace ScreenWarnings {
void install();
QStringList &list();
} // namespace ScreenWarnings

class ScreenTest : public QObject
{
    Q_OBJECT

protected:
    ScreenHost &host() const { return *m_host; }
    FakeRepository &fake() const { return m_host->repository(); }
    QQuickWindow *window() const { return m_host->window(); }
    Navigator *nav() const { return m_host->navigator(); }
    // The screen on top of the navigator's stack.
    QQuickItem *top() const;
    QQuickItem *focused() const { return window()->activeFocusItem(); }

    // Loads the screen and waits until its window shows and is active.
    void show(const QString &screen, const QVariantMap &properties = {});
    // The same for a frame the test built itself.
    void showWindow();
    // The stack holds `depth` screens and its transition has ended.
    bool settled(int depth) const;
    void settle(int depth);

    // By object name under root (the top screen when none), through objects,
    // items and popups; see ScreenSearch::findObject.
    template <typename T = QQuickItem>
    T *byName(const char *name, QObject *root = nullptr) const
    {
        return qobject_cast<T *>(
            ScreenSearch::findObject(root ? root : top(), QString::fromLatin1(name)));
    }
    // The first one of that name that shows.
    QQuickItem *shownByName(const char *name, QObject *root = nullptr) const;

    // A shown item's centre; below the fold of a long screen the keyboard
    // presses it instead.
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QPoint point);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    // A picture of the window in ZELVARO_SHOT_DIR, when that is set.
    void shoot(const QString &name, bool dark);
    // The rows of a pictures test: each state in the light and the dark
    // theme, in the columns "shot" and "dark".
    static void addLookRows(std::initializer_list<const char *> shots);

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<ScreenHost> m_host;
};
