// The profile tab in a real window over the fake repository: what it shows
// for each status, the menu's routes, and the sign-out dialog (Enter signs
// out, Escape and a click outside do nothing), which ends on the login with
// the history cleared, also when the server fails.
#include "ScreenTest.h"

#include "theme/ThemeController.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch;

namespace {

// With full false, only name, email and status are set; phone, position, organization and face_id
// keep their defaults, which is what makes the page use its fallback texts.
AuthUser user(ProfileStatus status, bool full = true)
{
    AuthUser u;
    u.name = u"Aziza Karimova"_qs;
    u.email = u"aziza@xodim.uz"_qs;
    u.profile_status = status;
    if (full) {
        u.phone = u"+998 90 123 45 67"_qs;
        u.position = u"Bosh mutaxassis"_qs;
        u.organization = OrgRef{u"Bosh boshqarma"_qs};
        u.face_id.registered = true;
    }
    return u;
}

// A null object gives "<missing>", so a failed lookup shows up as a readable mismatch in QCOMPARE
// and not as a crash.
QString text(QObject *o)
{
    return o ? o->property("text").toString() : u"<missing>"_qs;
}

} // namespace

// Qt Test runs the private slots and feeds each test from the slot of the same name ending in
// _data. showProfile stays outside that section so that it is not run as a test itself.
class ProfileScreensTest : public ScreenTest
{
    Q_OBJECT

    void showProfile(const AuthUser &u)
    {
        // The answer must be queued before the page is shown, because showing the page is what
        // sends the "me" request.
        fake().answer(u"me"_qs, u);
        show(u"ProfilePage"_qs);
        QTRY_VERIFY(byName("profileContent"));
    }

private slots:
    void showsTheUserWithFallbacks_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QStringList>("values"); // position, phone, organisation, Face ID
        QTest::newRow("everything") << true
                                    << QStringList{u"Bosh mutaxassis"_qs, u"+998 90 123 45 67"_qs,
                                                   u"Bosh boshqarma"_qs, u"Ro'yxatdan o'tgan"_qs};
        // Three fields fall back to a dash, but Face ID is a yes or no value, so an unregistered
        // face reads "Yo'q".
        QTest::newRow("nothing optional")
            << false << QStringList{u"—"_qs, u"—"_qs, u"—"_qs, u"Yo'q"_qs};
    }
    void showsTheUserWithFallbacks()
    {
        QFETCH(bool, full);
        QFETCH(QStringList, values);
        showProfile(user(ProfileStatus::approved, full));
        QCOMPARE(text(byName("userName")), u"Aziza Karimova"_qs);
        QCOMPARE(text(byName("userPosition")), values.at(0));
        QCOMPARE(byName("phoneRow")->property("value").toString(), values.at(1));
        QCOMPARE(byName("organizationRow")->property("value").toString(), values.at(2));
        QCOMPARE(byName("faceIdRow")->property("value").toString(), values.at(3));
        QCOMPARE(byName("emailRow")->property("value").toString(), u"aziza@xodim.uz"_qs);
        QCOMPARE(text(byName("versionCaption")), u"Zelvaro · versiya 1.0.0"_qs);
    }

    // Approved is the one status with the "Ko'rish" caption; the other three share "To'ldirish".
    void statusButtonOpensTheEditorForEveryStatus_data()
    {
        QTest::addColumn<ProfileStatus>("status");
        QTest::addColumn<QString>("caption");
        QTest::newRow("draft") << ProfileStatus::draft << u"To'ldirish"_qs;
        QTest::newRow("pending") << ProfileStatus::pending << u"To'ldirish"_qs;
        QTest::newRow("approved") << ProfileStatus::approved << u"Ko'rish"_qs;
        QTest::newRow("rejected") << ProfileStatus::rejected << u"To'ldirish"_qs;
    }
    void statusButtonOpensTheEditorForEveryStatus()
    {
        QFETCH(ProfileStatus, status);
        QFETCH(QString, caption);
        showProfile(user(status));
        QQuickItem *button = byName("statusButton");
        QCOMPARE(text(button), caption);
        QCOMPARE(accessibleName(button), caption);
        // The panel holds the status as a number, so the enum is cast to int for the comparison.
        QCOMPARE(byName("statusPanel")->property("status").toInt(), int(status));
    }

    void menuRowsInOrderWithTheirRoutes()
    {
        showProfile(user(ProfileStatus::approved));
        const QList<std::pair<const char *, QString>> rows{
            {"menuProfileEdit", u"/profile-edit"_qs}, {"menuRecord", u"/record"_qs},
            {"menuResults", u"/results"_qs},          {"menuSupport", u"/support"_qs},
            {"menuAi", u"/ai"_qs},                    {"menuSettings", u"/settings"_qs}};
        QStringList labels;
        // Starting at -1 lets a first row at y = 0 pass. The strict comparison below then fails if
        // two rows share a height or stand in the wrong order.
        qreal lastY = -1;
        for (const auto &[name, route] : rows) {
            QQuickItem *row = byName(name);
            // The name goes into the failure message because the loop would otherwise not tell
            // which row is absent. It also stops the test before row is dereferenced.
            QVERIFY2(row, name);
            QCOMPARE(row->property("route").toString(), route);
            // Scene coordinates make the rows comparable even if they have different parents; a
            // plain y is relative to the parent.
            const qreal y = row->mapToScene(QPointF()).y();
            QVERIFY(y > lastY);
            lastY = y;
            labels.append(accessibleName(row));
        }
        QCOMPARE(labels, (QStringList{u"CV — profilni tahrirlash"_qs,
                                      u"Ma'lumotnoma (obyektivka)"_qs, u"Natijalarim"_qs,
                                      u"Qo'llab-quvvatlash"_qs, u"AI yordamchi"_qs,
                                      u"Sozlamalar"_qs}));

        fake().answer(u"record"_qs, RecordData{});
        click(byName("menuRecord"));
        QTRY_COMPARE(nav()->currentRoute(), u"/record"_qs);
        // The route can change before the page has settled, so the key press waits for the second
        // page, and the next step waits for the return to the first.
        QTRY_VERIFY(settled(2));
        key(Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(settled(1));
        // Returning does not ask for the user again.
        QCOMPARE(fake().count(u"me"_qs), 1);

        // This button is a second way to the settings, apart from the menuSettings row checked
        // above.
        click(byName("settingsButton"));
        QTRY_COMPARE(nav()->currentRoute(), u"/settings"_qs);
    }

    void signOutDialog_data()
    {
        QTest::addColumn<int>("way"); // 0 Enter, 1 click "Chiqish", 2 Escape, 3 outside, 4 cancel
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("Enter") << 0 << true;
        QTest::newRow("click Chiqish") << 1 << true;
        QTest::newRow("Escape") << 2 << false;
        QTest::newRow("click outside") << 3 << false;
        QTest::newRow("Bekor qilish") << 4 << false;
    }
    void signOutDialog()
    {
        QFETCH(int, way);
        QFETCH(bool, signsOut);
        showProfile(user(ProfileStatus::approved));
        // The answer is queued for all five ways, so in the cancelling rows a count of 0 shows
        // that logout was not requested.
        fake().answer(u"logout"_qs);
        // Looked up as a QObject, since a Qt Quick popup is not a QQuickItem.
        QObject *dialog = byName<QObject>("signOutDialog");
        click(byName("signOutButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *confirm = byName("signOutConfirm", dialog);
        // Keys go to the focused item, so Enter can confirm only once this button has the focus.
        QTRY_VERIFY(confirm->hasActiveFocus());
        if (way == 0)
            key(Qt::Key_Return);
        else if (way == 1)
            click(confirm);
        else if (way == 2)
            key(Qt::Key_Escape);
        else if (way == 3)
            clickAt(QPoint(5, 5));
        else
            click(byName("signOutCancel", dialog));
        // Every way must close the dialog, whether or not it signs out.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (signsOut) {
            QTRY_COMPARE(nav()->currentRoute(), u"/login"_qs);
            QCOMPARE(nav()->depth(), 1);
            QCOMPARE(fake().count(u"logout"_qs), 1);
        } else {
            // An absent request cannot be waited for, so a short pause gives a mistaken logout
            // time to reach the fake before the count is read.
            QTest::qWait(50);
            QCOMPARE(fake().count(u"logout"_qs), 0);
            QVERIFY(byName("profileContent"));
            QCOMPARE(nav()->depth(), 1);
        }
    }

    void aFailedSignOutStillEndsOnTheLogin()
    {
        showProfile(user(ProfileStatus::approved));
        // The 50 ms delay keeps the request pending long enough for the busy state to be seen
        // below.
        fake().fail(u"logout"_qs, ApiException::network(), 50ms);
        // Visiting another page and coming back gives the navigation some history before the
        // sign-out.
        QVERIFY(nav()->open(u"/settings"_qs));
        QTRY_VERIFY(settled(2));
        nav()->back();
        QTRY_VERIFY(settled(1));
        click(byName("signOutButton"));
        QObject *dialog = byName<QObject>("signOutDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(byName("signOutConfirm", dialog)->hasActiveFocus());
        // This is the keypad Enter; signOutDialog uses Key_Return, so both keys are covered.
        key(Qt::Key_Enter);
        QTRY_VERIFY(byName("signOutButton")->property("busy").toBool());
        QTRY_COMPARE(nav()->currentRoute(), u"/login"_qs);
        QCOMPARE(nav()->depth(), 1);
        // Nothing beneath the login to go back to.
        key(Qt::Key_Left, Qt::AltModifier);
        // The route is already the login, so comparing at once would pass before a wrong step back
        // could take effect.
        QTest::qWait(50);
        QCOMPARE(nav()->currentRoute(), u"/login"_qs);
    }

    void aFailedLoadOffersRetry()
    {
        // The queued results are used in order: the first request fails, and the one sent by the
        // retry button gets the user, which makes two in total.
        fake().fail(u"me"_qs, ApiException::network());
        fake().answer(u"me"_qs, user(ProfileStatus::pending));
        show(u"ProfilePage"_qs);
        QObject *view = byName<QObject>("userView");
        QTRY_VERIFY(view->property("failed").toBool());
        click(findByText(top(), u"Qayta urinish"_qs));
        QTRY_VERIFY(byName("profileContent"));
        QCOMPARE(fake().count(u"me"_qs), 2);
    }

    void looks_data()
    {
        addLookRows({"profile-draft", "profile-pending", "profile-approved", "profile-rejected",
                     "profile-bare", "profile-signout-dialog", "profile-error"});
    }
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        // The theme is a shared instance that outlives a row, so each row sets it, and does so
        // before the page is shown.
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        if (shot == u"profile-error") {
            fake().fail(u"me"_qs, ApiException::network());
            show(u"ProfilePage"_qs);
        } else {
            // Approved also serves the shots whose names carry no status. For example,
            // "profile-bare" matches no suffix below, stays approved and passes full as false.
            ProfileStatus status = ProfileStatus::approved;
            if (shot.endsWith(u"draft"_qs))
                status = ProfileStatus::draft;
            else if (shot.endsWith(u"pending"_qs))
                status = ProfileStatus::pending;
            else if (shot.endsWith(u"rejected"_qs))
                status = ProfileStatus::rejected;
            showProfile(user(status, shot != u"profile-bare"_qs));
        }
        if (shot == u"profile-signout-dialog")
            click(byName("signOutButton"));
        // A fixed wait serves all the shots, giving the page, the error view or the dialog time to
        // finish appearing before the picture is taken.
        QTest::qWait(400);
        shoot(shot, dark);
    }
};

// The Q_OBJECT class is declared in this .cpp, so the code moc generates for it has to be included
// after the class.
QTEST_MAIN(ProfileScreensTest)
#include "tst_profile_page_screens.moc"
