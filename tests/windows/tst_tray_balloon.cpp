// The notification area's message, through Wine's shell: it is shown, and a
// click on it (as the shell reports it to the icon's window) comes back.
#include "platform/windows/TrayBalloon.h"

#include <QTest>

#include <windows.h>
#include <shellapi.h>

class TrayBalloonTest : public QObject
{
    Q_OBJECT

    static HWND iconWindow()
    {
        return FindWindowExW(HWND_MESSAGE, nullptr, L"ZelvaroTrayBalloon", nullptr);
    }

private slots:
    void shownClickedAndShownAgain_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("short") << u"Yangi bildirishnoma"_qs << u"Natijangiz e'lon qilindi"_qs;
        QTest::newRow("empty body") << u"Yangi bildirishnoma"_qs << QString();
        // Longer than the shell's fields: cut, never written past them.
        QTest::newRow("too long") << QString(500, u'т') << QString(5000, u'ж');
    }
    void shownClickedAndShownAgain()
    {
        QFETCH(QString, title);
        QFETCH(QString, body);
        int clicks = 0;
        TrayBalloon balloon([&clicks] { ++clicks; });
        QVERIFY(iconWindow() != nullptr);
        QVERIFY(balloon.show(title.toStdWString(), body.toStdWString()));
        QVERIFY(balloon.show(title.toStdWString(), body.toStdWString()));

        SendMessageW(iconWindow(), TrayBalloon::eventMessage, 1, MAKELPARAM(NIN_BALLOONUSERCLICK, 1));
        QCOMPARE(clicks, 1);
        // The click took the icon away: the next message adds it again.
        QVERIFY(balloon.show(title.toStdWString(), body.toStdWString()));
        SendMessageW(iconWindow(), TrayBalloon::eventMessage, 1, MAKELPARAM(NIN_BALLOONTIMEOUT, 1));
        QCOMPARE(clicks, 1);
    }
};

QTEST_GUILESS_MAIN(TrayBalloonTest)
#include "tst_tray_balloon.moc"
