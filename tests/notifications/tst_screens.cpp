// The notification list in a real window over the fake repository: each
// kind's look, the unread tint and dot, opening one, marking all, the empty
// state.
#include "ScreenTest.h"

#include "core/utils/UiLanguage.h"
#include "theme/Palette.h"

#include <QColor>
#include <QScopeGuard>
#include <QTest>

using namespace ScreenSearch;

namespace {

// Title and body are built from the id, so id "17" gives "Sarlavha 17". Pass std::nullopt for a
// missing time, as leaving the argument out gives the default one.
AppNotification item(const QString &id, std::optional<QString> type, bool read,
                     std::optional<QString> createdAt = u"Bugun 09:30"_qs)
{
    AppNotification n;
    n.id = id;
    n.type = std::move(type);
    n.title = u"Sarlavha "_qs + id;
    n.body = u"Matn "_qs + id;
    if (read)
        n.read_at = u"2026-12-01"_qs;
    n.created_at = std::move(createdAt);
    return n;
}

NotificationFeed feed(QList<AppNotification> items)
{
    NotificationFeed f;
    f.data = std::move(items);
    return f;
}

} // namespace

class NotificationsScreensTest : public ScreenTest
{
    Q_OBJECT

    QList<QQuickItem *> tiles() { return findAll(top(), u"notificationTile"_qs); }

private slots:
    void eachKindItsLookAndTheUnreadMark()
    {
        // Four cases in feed order: a known kind unread, a kind spelled with a capital and read, a
        // read one without a time, and an unread one without a kind. The capital in "Contest" is
        // enough to miss the known kind and get the bell.
        fake().answer(u"notifications"_qs,
                      feed({item(u"1"_qs, u"support"_qs, false), item(u"2"_qs, u"Contest"_qs, true),
                            item(u"3"_qs, u"result"_qs, true, std::nullopt),
                            item(u"4"_qs, std::nullopt, false)}));
        show(u"NotificationsPage"_qs);
        QTRY_COMPARE(tiles().size(), 4);
        QVERIFY(textItem(top(), u"Bildirishnomalar"_qs));
        const QList<QQuickItem *> t = tiles();

        QQuickItem *supportIcon = find(t[0], u"kindIcon"_qs);
        QCOMPARE(supportIcon->property("name").toString(), u"support_agent"_qs);
        QCOMPARE(supportIcon->property("color").value<QColor>(), Palette::brightBlue);
        QVERIFY(shown(find(t[0], u"unreadDot"_qs)));
        const QColor tint = t[0]->property("backgroundColor").value<QColor>();
        // The tolerance allows for rounding of the stored alpha: in eight bits 0.05 becomes
        // 13/255, about 0.051.
        QVERIFY(qAbs(tint.alphaF() - 0.05) < 0.005);
        // rgb() leaves the alpha out, so this compares the colour alone.
        QCOMPARE(tint.rgb(), Palette::primary.rgb());

        QQuickItem *otherIcon = find(t[1], u"kindIcon"_qs);
        QCOMPARE(otherIcon->property("name").toString(), u"notifications"_qs);
        QCOMPARE(otherIcon->property("color").value<QColor>(), Palette::slate500);
        QVERIFY(!shown(find(t[1], u"unreadDot"_qs)));
        // A read tile is fully opaque, where the unread one has a thin tint.
        QCOMPARE(t[1]->property("backgroundColor").value<QColor>().alpha(), 255);
        QVERIFY(textItem(t[1], u"Bugun 09:30"_qs));

        // No time, and no space for it.
        QVERIFY(!shown(find(t[2], u"createdAt"_qs)));
        // Both tiles are read and their texts are equally long, so the missing time line is what
        // makes this one lower.
        QVERIFY(t[2]->height() < t[1]->height());

        // No type at all: the bell too.
        QQuickItem *noTypeIcon = find(t[3], u"kindIcon"_qs);
        QCOMPARE(noTypeIcon->property("name").toString(), u"notifications"_qs);
        QCOMPARE(noTypeIcon->property("color").value<QColor>(), Palette::slate500);
    }

    // The server writes the time in the language asked for; a language change
    // fetches it again and shows it as sent.
    void theTimeAsTheServerWritesIt()
    {
        fake().answer(u"notifications"_qs,
                      feed({item(u"1"_qs, u"result"_qs, true, u"13-dekabr, 2026 11:42"_qs)}));
        show(u"NotificationsPage"_qs);
        // Looks the tile up again at each try, because a reload may replace the tiles. With none
        // there it returns an empty string, so the wait goes on instead of indexing an empty list.
        const auto shownTime = [this] {
            const QList<QQuickItem *> t = tiles();
            return t.isEmpty() ? QString() : find(t[0], u"createdAt"_qs)->property("text").toString();
        };
        QTRY_COMPARE(shownTime(), u"13-dekabr, 2026 11:42"_qs);

        // The language object is shared by the whole process. The guard puts "uz" back even when a
        // comparison fails and leaves the test early.
        const auto back = qScopeGuard([] { UiLanguage::instance().announce(u"uz"_qs); });
        // Dropping the old answer first means the Russian text can only come from a new request.
        fake().reset();
        fake().answer(u"notifications"_qs,
                      feed({item(u"1"_qs, u"result"_qs, true, u"13 декабря 2026, 11:42"_qs)}));
        UiLanguage::instance().announce(u"ru"_qs);
        QTRY_COMPARE(shownTime(), u"13 декабря 2026, 11:42"_qs);
    }

    void openingAnUnreadOneMarksItAndReloads()
    {
        // The answers are served in order: unread for the first load, read for the reload after
        // the mark.
        fake().answer(u"notifications"_qs, feed({item(u"17"_qs, u"contest"_qs, false)}));
        fake().answer(u"notifications"_qs, feed({item(u"17"_qs, u"contest"_qs, true)}));
        fake().answer(u"markNotificationRead"_qs);
        show(u"NotificationsPage"_qs);
        QTRY_COMPARE(tiles().size(), 1);
        click(tiles()[0]);
        QTRY_COMPARE(fake().count(u"markNotificationRead"_qs), 1);
        QTRY_COMPARE(fake().count(u"notifications"_qs), 2);
        QCOMPARE(fake().lastArguments(u"markNotificationRead"_qs), QVariantList{u"17"_qs});
        // The reload may rebuild the tiles, so wait for one before indexing the list again.
        QTRY_COMPARE(tiles().size(), 1);
        QTRY_VERIFY(!shown(find(tiles()[0], u"unreadDot"_qs)));

        // A read one sends nothing.
        click(tiles()[0]);
        // A request that must not happen cannot be waited for; the pause gives a wrong one time to
        // show up in the count.
        QTest::qWait(30);
        QCOMPARE(fake().count(u"markNotificationRead"_qs), 1);
    }

    void markAllOnAnEmptyFeedStillSendsAndReloads()
    {
        fake().answer(u"notifications"_qs, feed({}));
        fake().answer(u"markAllNotificationsRead"_qs);
        show(u"NotificationsPage"_qs);
        QTRY_VERIFY(textItem(top(), u"Bildirishnomalar yo'q"_qs));
        // The button works with nothing to mark. The second load shows that the request went out
        // and that the reload followed it.
        QQuickItem *button = find(top(), u"markAllButton"_qs);
        QCOMPARE(accessibleName(button), u"Hammasini o'qilgan"_qs);
        click(button);
        QTRY_COMPARE(fake().count(u"notifications"_qs), 2);
        QCOMPARE(fake().count(u"markAllNotificationsRead"_qs), 1);
        QTRY_VERIFY(textItem(top(), u"Bildirishnomalar yo'q"_qs));
    }

    void theKeyboardOpensATile()
    {
        fake().answer(u"notifications"_qs, feed({item(u"5"_qs, u"attendance"_qs, false)}));
        fake().answer(u"markNotificationRead"_qs);
        show(u"NotificationsPage"_qs);
        QTRY_COMPARE(tiles().size(), 1);
        // Focus is given as the Tab key would give it, and Return then has to do what a click
        // does.
        tiles()[0]->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE(fake().count(u"markNotificationRead"_qs), 1);
    }
};

QTEST_MAIN(NotificationsScreensTest)
#include "tst_screens.moc"
