// F5 and Ctrl+R in a real window: every visible AsyncView with a retry
// reloads once, a view inside another leaves it to the outer one, hidden
// views and views without a retry stay as they are, and a dialog with the
// focus keeps the keys from the screen beneath. A new language reloads every
// outer view, hidden ones too.
#include "QmlHarness.h"

#include "core/utils/UiLanguage.h"

#include <QQuickItem>
#include <QTest>

namespace {

// Each retry adds one to its own counter on the root, so the counts tell which views reloaded. The
// inner view sits inside the second one, and the last view in the column has no retry at all.
// secondVisible and innerOwnsKeys are switches the tests flip from C++. The dialog's button takes
// the focus on opening, which puts the focus inside the dialog before a key is pressed.
const QByteArray views =
    "Item {\n"
    "    id: root\n"
    "    width: 400; height: 600\n"
    "    property int first: 0\n"
    "    property int second: 0\n"
    "    property int inner: 0\n"
    "    property int hidden: 0\n"
    "    property bool secondVisible: true\n"
    "    property bool innerOwnsKeys: true\n"
    "    Column {\n"
    "        AsyncView { objectName: 'first'; width: 400; height: 100; retry: () => root.first++ }\n"
    "        AsyncView { width: 400; height: 100; visible: root.secondVisible\n"
    "                    retry: () => root.second++\n"
    "            AsyncView { width: 100; height: 50; reloadKey: root.innerOwnsKeys\n"
    "                        retry: () => root.inner++ }\n"
    "        }\n"
    "        Item { visible: false; width: 400; height: 100\n"
    "            AsyncView { anchors.fill: parent; retry: () => root.hidden++ }\n"
    "        }\n"
    "        AsyncView { width: 400; height: 100 }\n"
    "    }\n"
    "    AppDialog { id: dialog; objectName: 'dialog'; title: 'Savol'\n"
    "        actions: [ TextButton { id: ok; text: 'OK' } ]\n"
    "        onOpened: ok.forceActiveFocus() }\n"
    "}\n";

} // namespace

// Every test gets a fresh scene from init(), so counters start at 0 and the expected numbers are
// totals for that test alone.
class ReloadKeyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlHarness> m_harness;
    // Comes from the harness and is not deleted here; usable only from init() until cleanup()
    // resets m_harness.
    QQuickItem *m_root = nullptr;

    // A property the root does not declare reads as 0, so the name must match a counter in the
    // scene exactly.
    int count(const char *name) const { return m_root->property(name).toInt(); }

private slots:
    void init()
    {
        m_harness = std::make_unique<QmlHarness>();
        m_root = m_harness->create(views);
        QVERIFY2(m_root, qPrintable(QmlHarness::warnings().join('\n')));
        m_harness->window().show();
        m_harness->window().requestActivate();
        // Item focus becomes active only in an active window, so no key is sent before this.
        QVERIFY(QTest::qWaitForWindowActive(&m_harness->window()));
    }

    void cleanup()
    {
        m_harness->window().hide();
        // Warnings are copied and the harness destroyed before the check, because a failing
        // QVERIFY2 returns at once and would leave the old window alive.
        const QStringList warnings = QmlHarness::warnings();
        m_harness.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void bothKeysReloadEachVisibleOuterViewOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier);
    }
    void bothKeysReloadEachVisibleOuterViewOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTest::keyClick(&m_harness->window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Compared without waiting: the retries must have run by the time keyClick returns.
        QCOMPARE(count("first"), 1);
        QCOMPARE(count("second"), 1);
        QCOMPARE(count("inner"), 0);
        QCOMPARE(count("hidden"), 0);
        // A second press must count again, taking 1 to 2, so the keys are not spent after one use.
        QTest::keyClick(&m_harness->window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(count("first"), 2);
        QCOMPARE(count("second"), 2);
    }

    // Near misses: R without Ctrl, F5 with Shift, and a neighbouring function key.
    void otherKeysDoNothing()
    {
        QTest::keyClick(&m_harness->window(), Qt::Key_R);
        QTest::keyClick(&m_harness->window(), Qt::Key_F5, Qt::ShiftModifier);
        QTest::keyClick(&m_harness->window(), Qt::Key_F6);
        QCOMPARE(count("first") + count("second") + count("inner"), 0);
    }

    void aHiddenOuterViewHidesItsInnerOneAndAnOptOutLeavesTheKeys()
    {
        // The outer view hidden: the inner one is hidden with it.
        m_root->setProperty("secondVisible", false);
        QTest::keyClick(&m_harness->window(), Qt::Key_F5);
        QCOMPARE(count("first"), 1);
        QCOMPARE(count("second"), 0);
        QCOMPARE(count("inner"), 0);

        // An inner view that gives up the keys leaves them to its outer view.
        m_root->setProperty("secondVisible", true);
        m_root->setProperty("innerOwnsKeys", false);
        QTest::keyClick(&m_harness->window(), Qt::Key_F5);
        // The total is 1 because the press made while this view was hidden left it at 0.
        QCOMPARE(count("second"), 1);
        QCOMPARE(count("inner"), 0);
    }

    void aNewLanguageReloadsEveryOuterViewHiddenOnesToo()
    {
        m_root->setProperty("secondVisible", false);
        // Unlike the keys, a language change ignores visibility: the second view is switched off
        // and the hidden one sits in an invisible Item, yet both reload. Nesting still counts, so
        // the inner view stays at 0.
        UiLanguage::instance().announce(u"ru"_qs);
        QCOMPARE(count("first"), 1);
        QCOMPARE(count("second"), 1);
        QCOMPARE(count("inner"), 0);
        QCOMPARE(count("hidden"), 1);
        // Serves as the second change and also leaves the shared language at Uzbek for the tests
        // that follow.
        UiLanguage::instance().announce(u"uz"_qs);
        QCOMPARE(count("first"), 2);
        QCOMPARE(count("hidden"), 2);
    }

    void anOpenDialogKeepsTheKeys()
    {
        QObject *dialog = m_root->findChild<QObject *>(u"dialog"_qs);
        QVERIFY(dialog);
        QMetaObject::invokeMethod(dialog, "open");
        // The button gets the focus in onOpened, so the key has to wait until opening has
        // finished.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::keyClick(&m_harness->window(), Qt::Key_F5);
        QCOMPARE(count("first"), 0);
        QMetaObject::invokeMethod(dialog, "close");
        // Waits on visible, not opened, because a Qt Quick popup can stay visible while its
        // closing transition runs.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::keyClick(&m_harness->window(), Qt::Key_F5);
        // Exactly 1: the press made while the dialog was open was dropped, not saved up for later.
        QCOMPARE(count("first"), 1);
    }
};

QTEST_MAIN(ReloadKeyTest)
#include "tst_reload_key.moc"
