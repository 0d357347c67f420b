// Signing out of Windows or shutting it down over typed work: Windows asks
// every program's windows (WM_QUERYENDSESSION); the program holds the end
// back while an edit is unsaved, brings its window forward to ask, and lets
// the end through otherwise.
#include "app/UnsavedWork.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <windows.h>

class SessionEndTest : public QObject
{
    Q_OBJECT

    // The program's answer; Windows then tells every program whether the
    // session ends (here: it does not, as when another program said no).
    static LRESULT ask(HWND window)
    {
        const LRESULT answer = SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        SendMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
        return answer;
    }

private slots:
    void heldBackOnlyOverTypedWork()
    {
        QWindow window;
        window.resize(320, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto handle = reinterpret_cast<HWND>(window.winId());
        UnsavedWork &work = UnsavedWork::instance();
        QSignalSpy refused(&work, &UnsavedWork::sessionEndRefused);

        QCOMPARE(ask(handle), TRUE);
        QCOMPARE(refused.count(), 0);

        UnsavedEdits edits;
        edits.setActive(true);
        QVERIFY(work.any());
        window.showMinimized();
        QTRY_VERIFY(window.windowStates().testFlag(Qt::WindowMinimized));
        QCOMPARE(ask(handle), FALSE);
        QCOMPARE(refused.count(), 1);
        QTRY_VERIFY(!window.windowStates().testFlag(Qt::WindowMinimized));

        edits.setActive(false);
        QCOMPARE(ask(handle), TRUE);
        QCOMPARE(refused.count(), 1);
    }
};

int main(int argc, char *argv[])
{
    // The system's own platform: the offscreen one of the other tests has
    // no session to end.
    qputenv("QT_QPA_PLATFORM", "windows");
    QGuiApplication application(argc, argv);
    SessionEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session_end.moc"
