// The settings and devices screens in a real window over the fake
// repository: theme and language lines that apply at once, the push switch
// that snaps back when refused, the deletion dialog, and signing another
// device out through its dialog.
#include "ScreenTest.h"

#include "app/AppConfigStore.h"
#include "app/LocaleController.h"
#include "core/widgets/Messages.h"
#include "features/settings/SettingsPageState.h"
#include "theme/ThemeController.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch;

namespace {

// Leaving out the last argument gives a fixed text, so a row's last use does not depend on the
// clock. Passing std::nullopt makes a device with no last use at all, as the device with id 7 in
// signingAnotherDeviceOut.
DeviceSession device(const QString &id, const QString &name, bool current,
                     std::optional<QString> lastUsed = u"2026-01-10 09:15"_qs)
{
    DeviceSession d;
    d.id = id;
    d.device_name = name;
    d.current = current;
    d.last_used_at = std::move(lastUsed);
    return d;
}

} // namespace

// Tests script the fake repository's answers, act with real clicks and keys, and then check three
// places: the items on the page, the calls the repository recorded, and the text in Messages.
// Answers, dialogs and page transitions finish in the event loop, so results are polled with the
// QTRY macros instead of being read straight after a click. Theme, language and messages live in
// process-wide singletons that one test can leave changed for the next.
class SettingsScreensTest : public ScreenTest
{
    Q_OBJECT

    // Whether any item of that name shows (each device row has its own).
    bool shown(const char *name, QObject *root = nullptr) const
    {
        // Turned into a bool so that it can stand inside QTRY_VERIFY, which calls it again on each
        // poll; an item found once would not tell when it gets hidden.
        return shownByName(name, root) != nullptr;
    }
    // Looked up on the current page at each call, so the result follows navigation and is null on
    // a page without such a child. The state is a child of its page, so a pointer kept from here
    // must not be used once that page is gone.
    SettingsPageState *state() const { return top()->findChild<SettingsPageState *>(); }

private slots:
    // Qt Test runs this after each data row too, also when a check failed halfway. The language
    // goes back to Uzbek because the texts compared in these tests are the Uzbek ones, and
    // themeAndLanguageApplyAtOnce leaves Russian behind.
    void cleanup()
    {
        LocaleController::instance().set(u"uz"_qs);
        ScreenTest::cleanup();
    }

    void themeAndLanguageApplyAtOnce()
    {
        // Set by hand because the controller outlives a test: looks, for one, leaves it on light
        // or dark, and the check of theme0 below needs the system mode as its start.
        ThemeController::instance().set(ThemeController::Mode::system);
        show(u"SettingsPage"_qs);
        QVERIFY(byName("theme0")->property("selected").toBool());
        // The number is the place in SettingsPageState::themeOptions, which runs system, light,
        // dark; so theme2 is dark and theme0 is system. Reordering the options changes what this
        // click means.
        click(byName("theme2"));
        QCOMPARE(ThemeController::instance().mode(), ThemeController::Mode::dark);
        QVERIFY(byName("theme2")->property("selected").toBool());
        QVERIFY(!byName("theme0")->property("selected").toBool());

        QVERIFY(byName("language_uz")->property("selected").toBool());
        // Checked while the interface is still Uzbek: a language is named in its own script, so
        // that its speakers can find it from any other language.
        QCOMPARE(accessibleName(byName("language_ru")), u"Русский"_qs);
        click(byName("language_ru"));
        QCOMPARE(LocaleController::instance().language(), u"ru"_qs);
        QVERIFY(byName("language_ru")->property("selected").toBool());
        QVERIFY(!byName("language_uz")->property("selected").toBool());
        // Both choices are local; neither may send a request.
        QCOMPARE(fake().calls().size(), 0);
    }

    void withoutConfigurationNoSupportLine()
    {
        show(u"SettingsPage"_qs);
        // The source is replaced while the page already shows, so the page has to read the
        // configuration again and drop or add its lines without being reopened.
        state()->setConfigSource([] { return std::optional<AppConfigData>(); });
        QVERIFY(!shown("supportLine"));
        QVERIFY(findByText(top(), u"Server tomonidan o'chirilgan"_qs));

        AppConfigData config;
        config.push_enabled = true;
        // In a mailto link a question mark starts the header fields. This address holds one, so
        // the checks at the end can tell whether the text stayed an address or became a query.
        config.support_email = u"yordam@xodim.uz?attach=/etc/passwd"_qs;
        QList<QUrl> opened;
        // Records the link in place of starting a mail program. The list is held by reference, so
        // no link may be opened after this function returns.
        state()->setUrlOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        // The configuration is captured by value, because the page may call the source again when
        // this function's locals are gone.
        state()->setConfigSource([config] { return std::optional<AppConfigData>(config); });
        QVERIFY(shown("supportLine"));
        // The card lays the new line out at the next polish; click after it.
        QTRY_VERIFY(byName("supportLine")->y() > byName("sessionsLine")->y());
        QCOMPARE(accessibleName(byName("supportLine")), *config.support_email);
        QVERIFY(findByText(top(), u"Bu qurilmada yoqish"_qs));
        click(byName("supportLine"));
        QCOMPARE(opened.size(), 1);
        // The whole configured text, "?attach=" included, has to come back as the path; a link
        // built by plain joining would have a query and a path that ends at ".uz".
        QVERIFY(!opened.first().hasQuery());
        QCOMPARE(opened.first().path(), *config.support_email);
    }

    void pushSwitchFollowsTheServer()
    {
        show(u"SettingsPage"_qs);
        QQuickItem *line = byName("pushLine");
        // The line only carries the switch; the inner control is the one that is clicked and that
        // reports enabled and checked.
        QQuickItem *toggle = line->property("switchItem").value<QQuickItem *>();
        // The delay keeps the request open long enough for the polling below to catch the switch
        // while it is disabled.
        fake().fail(u"registerDevice"_qs,
                         ApiException(ApiErrorKind::validation, u"Push o'chirilgan"_qs, 422), 100ms);
        click(toggle);
        // The disabled phase is awaited first. Waiting for enabled alone could succeed before the
        // request had started, and the checks after it would then read the state from before the
        // click.
        QTRY_VERIFY(!toggle->isEnabled());
        QTRY_VERIFY(toggle->isEnabled());
        QVERIFY(!toggle->property("checked").toBool());
        QCOMPARE(Messages::instance().text(), u"Push o'chirilgan"_qs);

        // Also clears the recorded calls, which is why the count below is 1 and not 2 after two
        // clicks.
        fake().reset();
        fake().answer(u"registerDevice"_qs, 50ms);
        click(toggle);
        QTRY_VERIFY(toggle->property("checked").toBool());
        QVERIFY(toggle->isEnabled());
        QCOMPARE(fake().count(u"registerDevice"_qs), 1);

        // The e-mail switch only flips.
        QQuickItem *email = byName("emailLine")->property("switchItem").value<QQuickItem *>();
        click(email);
        QVERIFY(email->property("checked").toBool());
        QVERIFY(state()->emailOn());
        // Still the one registerDevice call from above, so flipping the e-mail switch added none.
        QCOMPARE(fake().calls().size(), 1);
    }

    void deletionDialog_data()
    {
        QTest::addColumn<int>("way"); // 0 confirm, 1 Escape, 2 outside, 3 cancel, 4 Enter
        QTest::addColumn<bool>("deletes");
        QTest::newRow("O'chirish") << 0 << true;
        QTest::newRow("Escape") << 1 << false;
        QTest::newRow("outside") << 2 << false;
        QTest::newRow("Bekor qilish") << 3 << false;
        QTest::newRow("Enter on the focused cancel") << 4 << false;
    }
    void deletionDialog()
    {
        QFETCH(int, way);
        QFETCH(bool, deletes);
        show(u"SettingsPage"_qs);
        // Visits another page and comes back, so the dialog is tried on a settings page that was
        // covered and uncovered again. Each move waits for settled, since during a transition the
        // current page and the place of its buttons are still changing.
        QVERIFY(nav()->open(u"/sessions"_qs));
        fake().answer(u"sessions"_qs, QList<DeviceSession>{});
        QTRY_VERIFY(settled(2));
        nav()->back();
        QTRY_VERIFY(settled(1));
        // Only the confirming row uses up this failure. It is scripted as a refusal to show that
        // the login opens even when the server did not delete the account.
        fake().fail(u"deleteAccount"_qs,
                         ApiException(ApiErrorKind::unknown, u"Server xatosi"_qs, 500));
        QObject *dialog = byName<QObject>("deleteDialog");
        click(byName("deleteButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The Enter row depends on this wait: Return goes to the item with the focus, so pressing
        // it earlier would not prove that cancel is the default.
        QTRY_VERIFY(byName("deleteCancel", dialog)->hasActiveFocus());
        // Each way out gets real input. The point (5, 5) is in the window's top left corner,
        // outside the dialog.
        if (way == 0)
            click(byName("deleteConfirm", dialog));
        else if (way == 1)
            key(Qt::Key_Escape);
        else if (way == 2)
            clickAt(QPoint(5, 5));
        else if (way == 3)
            click(byName("deleteCancel", dialog));
        else
            key(Qt::Key_Return);
        // Polls visible, not opened: a popup stops being opened when its closing transition
        // starts, but stays visible until that ends.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (deletes) {
            // Refused, but the token is gone: the error, then the login.
            QTRY_COMPARE(nav()->currentRoute(), u"/login"_qs);
            QCOMPARE(nav()->depth(), 1);
            QCOMPARE(Messages::instance().text(), u"Server xatosi"_qs);
        } else {
            // That nothing happens cannot be polled for, so a short fixed wait gives an unwanted
            // call or page change time to appear.
            QTest::qWait(50);
            QCOMPARE(nav()->depth(), 1);
            QCOMPARE(top()->objectName(), u"settingsPage"_qs);
        }
        QCOMPARE(fake().count(u"deleteAccount"_qs), deletes ? 1 : 0);
    }

    // The token is gone once the deletion went out: leaving Settings before
    // it ends must not strand the user in a shell without one.
    void deletionEndingAfterSettingsWasLeftOpensTheLogin_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("deleted") << false;
        QTest::newRow("refused") << true;
    }
    void deletionEndingAfterSettingsWasLeftOpensTheLogin()
    {
        QFETCH(bool, refused);
        show(u"SettingsPage"_qs);
        // A second settings page goes on top of the first, which gives back() a page to return to.
        QVERIFY(nav()->open(u"/settings"_qs));
        QTRY_VERIFY(settled(2));
        // The second of delay has to outlast the closing dialog and the transition back. With a
        // shorter one the answer could come while Settings is still open, and the test would no
        // longer cover its name.
        if (refused)
            fake().fail(u"deleteAccount"_qs,
                             ApiException(ApiErrorKind::forbidden, u"Ruxsat yo'q."_qs, 403), 1000ms);
        else
            fake().answer(u"deleteAccount"_qs, 1000ms);
        QObject *dialog = byName<QObject>("deleteDialog");
        click(byName("deleteButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto *state = top()->findChild<SettingsPageState *>();
        QVERIFY(state);
        click(byName("deleteConfirm", dialog));
        // Makes sure that the request is under way before the page is left. The state pointer is
        // not used after back(), as it belongs to the page being left.
        QTRY_VERIFY(state->deleting());
        QVERIFY(nav()->back());
        QTRY_VERIFY(settled(1));
        // Going back leads to the first settings page at depth 1; the late answer must then
        // replace it, so the depth stays 1 and the route becomes the login.
        QTRY_COMPARE(nav()->currentRoute(), u"/login"_qs);
        QCOMPARE(nav()->depth(), 1);
        QCOMPARE(fake().count(u"deleteAccount"_qs), 1);
        if (refused)
            QCOMPARE(Messages::instance().text(), u"Ruxsat yo'q."_qs);
    }

    void onlyTheCurrentDeviceHasNoSignOut()
    {
        // Both devices are marked current, so no row may offer the sign-out, whatever its place in
        // the list.
        fake().answer(u"sessions"_qs,
                           QList<DeviceSession>{device(u"1"_qs, u"Zelvaro mobil"_qs, true),
                                                device(u"2"_qs, u"Ikkinchi"_qs, true)});
        show(u"SessionsPage"_qs);
        // The button is also absent while the list loads, so checking for its absence means
        // something only after the list is done.
        QTRY_VERIFY(byName<QObject>("sessionsView")->property("done").toBool());
        QVERIFY(findByText(top(), u"Joriy"_qs));
        QVERIFY(!shown("revokeButton"));
    }

    void emptyListShowsItsState()
    {
        fake().answer(u"sessions"_qs, QList<DeviceSession>{});
        show(u"SessionsPage"_qs);
        QTRY_VERIFY(shown("sessionsEmpty"));
        QVERIFY(findByText(top(), u"Qurilmalar yo'q"_qs));
    }

    void signingAnotherDeviceOut_data()
    {
        QTest::addColumn<int>("way"); // 0 Chiqarish, 1 Yo'q, 2 Escape, 3 outside
        QTest::newRow("Chiqarish") << 0;
        QTest::newRow("Yo'q") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("outside") << 3;
    }
    void signingAnotherDeviceOut()
    {
        QFETCH(int, way);
        FakeRepository &fake = host().repository();
        // The fake gives its answers in the order they were scripted: two devices for the first
        // load, one for the reload after the sign-out. In the rows that cancel, the second answer
        // stays unused.
        fake.answer(u"sessions"_qs,
                    QList<DeviceSession>{device(u"1"_qs, u"Zelvaro mobil"_qs, true),
                                         device(u"7"_qs, u"Qurilma"_qs, false, std::nullopt)});
        fake.answer(u"sessions"_qs,
                    QList<DeviceSession>{device(u"1"_qs, u"Zelvaro mobil"_qs, true)});
        fake.answer(u"revokeSession"_qs);
        show(u"SessionsPage"_qs);
        QTRY_VERIFY(shown("revokeButton"));
        QObject *dialog = byName<QObject>("revokeDialog");
        // The current device's row hides its button, so the first one that shows belongs to the
        // device with id 7, the id checked below.
        click(shownByName("revokeButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("text").toString(), u"\"Qurilma\" qurilmasidan chiqasizmi?"_qs);
        QCOMPARE(dialog->property("title").toString(), u"Qurilmadan chiqarish"_qs);
        if (way == 0)
            click(byName("revokeYes", dialog));
        else if (way == 1)
            click(byName("revokeNo", dialog));
        else if (way == 2)
            key(Qt::Key_Escape);
        else
            clickAt(QPoint(5, 5));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (way == 0) {
            // One call from opening the page and one from the reload that follows a successful
            // sign-out.
            QTRY_COMPARE(fake.count(u"sessions"_qs), 2);
            QCOMPARE(fake.lastArguments(u"revokeSession"_qs), QVariantList{u"7"_qs});
            QTRY_VERIFY(!shown("revokeButton"));
        } else {
            QTest::qWait(50);
            QCOMPARE(fake.count(u"revokeSession"_qs), 0);
            QCOMPARE(fake.count(u"sessions"_qs), 1);
        }
    }

    void looks_data()
    {
        addLookRows({"settings", "settings-busy-push", "settings-delete-dialog", "sessions",
                     "sessions-dialog", "sessions-empty", "sessions-error"});
    }
    // Brings the page into the state named by the row and passes it to shoot. No picture is
    // compared here, so a run fails only if a state cannot be reached.
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        FakeRepository &fake = host().repository();
        if (shot.startsWith(u"settings"_qs)) {
            show(u"SettingsPage"_qs);
            AppConfigData config;
            config.push_enabled = true;
            config.support_email = u"yordam@zelvaro.uz"_qs;
            state()->setConfigSource([config] { return std::optional<AppConfigData>(config); });
            if (shot == u"settings-busy-push") {
                // Ten seconds is far beyond the 400 ms wait before the picture, so the switch is
                // still busy when it is taken.
                fake.answer(u"registerDevice"_qs, 10s);
                click(byName("pushLine")->property("switchItem").value<QQuickItem *>());
            } else if (shot == u"settings-delete-dialog") {
                click(byName("deleteButton"));
            }
        } else {
            // Scripted before the page is shown, because showing it starts the load.
            if (shot == u"sessions-error")
                fake.fail(u"sessions"_qs, ApiException::network());
            else if (shot == u"sessions-empty")
                fake.answer(u"sessions"_qs, QList<DeviceSession>{});
            else
                fake.answer(u"sessions"_qs,
                            QList<DeviceSession>{device(u"1"_qs, u"Zelvaro mobil"_qs, true),
                                                 device(u"2"_qs, u"Windows noutbuk"_qs, false),
                                                 device(u"3"_qs, u"Qurilma"_qs, false, std::nullopt)});
            show(u"SessionsPage"_qs);
            if (shot == u"sessions-dialog") {
                QTRY_VERIFY(shown("revokeButton"));
                click(shownByName("revokeButton"));
            }
        }
        // Leaves time for the list, the theme and an opening dialog to come to rest, so that
        // pictures do not catch a transition halfway.
        QTest::qWait(400);
        shoot(shot, dark);
    }
};

QTEST_MAIN(SettingsScreensTest)
#include "tst_screens.moc"
