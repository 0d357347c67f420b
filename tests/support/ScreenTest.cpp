/*
 * Builds a fresh screen host around each test function, collects the warnings logged meanwhile and
 * drives the window with synthetic input. Qt Test calls initTestCase once, then init and cleanup
 * around every function or data row. The warnings list is shared by the whole process: the message
 * handler appends to it, init empties it and cleanup fails the test if anything is left.
 */
#include "ScreenTest.h"
#include "ToolkitNoise.h"

#include "core/widgets/Messages.h"
#include "theme/ThemeController.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug and info messages and known toolkit noise are dropped here. Nothing is passed on to an
    // earlier handler, so they are not printed either.
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        && !isToolkitNoise(message))
        ScreenWarnings::list().append(message);
}

} // namespace

void ScreenWarnings::install()
{
    qInstallMessageHandler(collect);
}

QStringList &ScreenWarnings::list()
{
    static QStringList warnings;
    return warnings;
}

void ScreenTest::initTestCase()
{
    ScreenWarnings::install();
    QAccessible::setActive(true);
    // What a screen keeps in the per-user settings (the language, the push
    // registration) goes to a test location, and each test starts without it.
    QStandardPaths::setTestModeEnabled(true);
}

void ScreenTest::init()
{
    // Emptied before the host is built, so warnings raised while building it count against this
    // test.
    ScreenWarnings::list().clear();
    QSettings().clear();
    Messages::instance().hide();
    m_host = std::make_unique<ScreenHost>();
}

void ScreenTest::cleanup()
{
    // The host goes first, so warnings from its teardown are in the list before it is checked.
    m_host.reset();
    // The theme controller outlives the host; without this a dark test would leave the next one
    // dark.
    ThemeController::instance().set(ThemeController::Mode::light);
    const QStringList &warnings = ScreenWarnings::list();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QQuickItem *ScreenTest::top() const
{
    return nav()->stack()->property("currentItem").value<QQuickItem *>();
}

void ScreenTest::show(const QString &screen, const QVariantMap &properties)
{
    // A failed check returns from this helper only, so the calling test function runs on after it.
    QVERIFY2(m_host->load(screen, properties), qPrintable(m_host->errors().join('\n')));
    showWindow();
}

void ScreenTest::showWindow()
{
    window()->show();
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

bool ScreenTest::settled(int depth) const
{
    // Looks once and does not wait, unlike settle().
    return nav()->depth() == depth && !nav()->stack()->property("busy").toBool();
}

void ScreenTest::settle(int depth)
{
    // Depth comes first: a stack that has not begun its change is not busy either, and would pass
    // the second check too early.
    QTRY_COMPARE(nav()->depth(), depth);
    QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
}

QQuickItem *ScreenTest::shownByName(const char *name, QObject *root) const
{
    return qobject_cast<QQuickItem *>(
        ScreenSearch::findObject(root ? root : top(), QString::fromLatin1(name), true));
}

void ScreenTest::click(QQuickItem *item, Qt::MouseButton button)
{
    QVERIFY(item);
    QVERIFY(item->isVisible());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // For example, a 100 by 40 item at (20, 900) has its centre at (70, 920), outside a 400 by 800
    // window, so it gets focus and the Space key instead of a click.
    if (button == Qt::LeftButton && !QRectF(QPointF(), window()->size()).contains(centre)) {
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window(), Qt::Key_Space);
        return;
    }
    QTest::mouseClick(window(), button, {}, centre.toPoint());
}

void ScreenTest::clickAt(QPoint point)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
}

void ScreenTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
}

void ScreenTest::type(const QString &text)
{
    for (const QChar c : text) {
        // Letter key codes are those of the capitals: 'a' is sent as Qt::Key_A with the text "a",
        // and 'A' as the same key with the text "A".
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

void ScreenTest::addLookRows(std::initializer_list<const char *> shots)
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<bool>("dark");
    for (const char *shot : shots) {
        // The shot "empty" gives the rows "empty light" and "empty dark", in that order.
        for (const bool dark : {false, true})
            QTest::addRow("%s %s", shot, dark ? "dark" : "light") << QString::fromLatin1(shot) << dark;
    }
}

void ScreenTest::shoot(const QString &name, bool dark)
{
    // Without the variable nothing is grabbed and the test still passes; with it, "inbox" in dark
    // is saved as inbox-dark.png.
    const QString dir = qEnvironmentVariable("ZELVARO_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QImage image = window()->grabWindow();
    QVERIFY(image.save(QDir(dir).filePath(name + (dark ? u"-dark.png"_qs : u"-light.png"_qs))));
}
