// The login and password screens in a real window over the fake repository:
// the keyboard, the dialogs, the navigation after each outcome, and the back
// action that the forced password change refuses.
#include "ScreenTest.h"

#include "core/widgets/Messages.h"
#include "features/auth/LoginPageState.h"
#include "theme/ThemeController.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch::Children;
using ScreenSearch::accessibleName;

namespace {

// Builds the account the fake hands back. With the flag set, a sign-in by password leads to the
// forced password change; without it, to the home screen.
AuthUser user(bool mustChange)
{
    AuthUser u;
    u.password_change_required = mustChange;
    return u;
}

} // namespace

// Most tests show the login screen, prepare the fake's answer and then act through real key and
// mouse events, since focus order and Enter handling are part of what is checked. The outcome is
// read from the navigator's depth and route, the items found by object name and the arguments the
// fake recorded. signInAs() and goBack() are the shared steps: the first leads to the forced or
// the ordinary path depending on the user given, the second tries one of the ways back.
class AuthScreensTest : public ScreenTest
{
    Q_OBJECT

    // The three ways back: Alt+Left, the mouse's back button, and the
    // window's own Back key.
    void goBack(int way)
    {
        // The numbers match the "way" column of the data functions. Any value other than 0 and 1
        // ends in the Back key, so the back arrow, number 3, has to be handled by the caller.
        if (way == 0)
            key(Qt::Key_Left, Qt::AltModifier);
        else if (way == 1)
            click(top(), Qt::BackButton);
        else
            key(Qt::Key_Back);
    }

    // Expects the login screen on top. It returns right after the last Enter without waiting for
    // the answer, so the caller has to wait for the next screen before it looks at top().
    void signInAs(const AuthUser &u)
    {
        host().repository().answer(u"login"_qs, u);
        QTRY_VERIFY(find(top(), "loginField")->hasActiveFocus());
        type(u"demo"_qs);
        key(Qt::Key_Return);
        type(u"vaqtincha-1"_qs);
        key(Qt::Key_Return);
    }

private slots:
    void enterMovesOnThenSignsInAndGoesHome()
    {
        show(u"LoginPage"_qs);
        FakeRepository &fake = host().repository();
        fake.answer(u"login"_qs, user(false));
        QTRY_VERIFY(find(top(), "loginField")->hasActiveFocus());
        type(u"  demo "_qs);
        key(Qt::Key_Return);
        // Checked without a retry: the focus has to move within the handling of Enter itself, or
        // the next typed text would go into the wrong field.
        QVERIFY(find(top(), "passwordField")->hasActiveFocus());
        type(u" demo-2026"_qs);
        // The keypad's Enter, a different key code from Return, has to submit as well.
        key(Qt::Key_Enter);
        QTRY_COMPARE(nav()->currentRoute(), u"/home"_qs);
        // A depth of one means that home replaced the login and was not stacked on it.
        QCOMPARE(nav()->depth(), 1);
        // The login "  demo " is sent trimmed, while the password keeps its leading space, which
        // may be part of it.
        QCOMPARE(fake.lastArguments(u"login"_qs), (QVariantList{u"demo"_qs, u" demo-2026"_qs}));
    }

    void busyButtonThenTheServersMessageInTheErrorBox()
    {
        show(u"LoginPage"_qs);
        // The 200 ms leave time to see the busy button before the refusal comes. Nothing is typed
        // first, so this also shows that blank fields do not stop the request.
        host().repository().fail(
            u"login"_qs,
            ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                         FieldErrors{{u"login"_qs, {u"Login yoki parol noto'g'ri."_qs}}}),
            200ms);
        QQuickItem *page = top();
        QQuickItem *button = find(page, "signInButton");
        QVERIFY(!find(page, "errorBox")->isVisible());
        click(button);
        QVERIFY(button->property("busy").toBool());
        QVERIFY(!button->isEnabled());
        QTRY_VERIFY(find(page, "errorBox")->isVisible());
        // The button has to be usable again as soon as the error box shows, so that the user can
        // retry.
        QVERIFY(button->isEnabled());
        QCOMPARE(find(page, "errorText")->property("text").toString(),
                 u"Login yoki parol noto'g'ri."_qs);
        // The sign-in took the focus off the fields.
        QVERIFY(!find(page, "loginField")->hasActiveFocus());
        QVERIFY(!find(page, "passwordField")->hasActiveFocus());
        QCOMPARE(nav()->depth(), 1);
    }

    void eyeButtonShowsAndHidesThePassword()
    {
        show(u"LoginPage"_qs);
        QQuickItem *field = find(top(), "passwordField");
        // Searched inside the field, because every password field has an eye with this same object
        // name.
        QQuickItem *eye = find(field, "eyeButton");
        QCOMPARE(field->property("echoMode").toInt(), 2); // Password
        QCOMPARE(field->property("passwordCharacter").toString(), u"•"_qs);
        click(eye);
        QCOMPARE(field->property("echoMode").toInt(), 0); // Normal
        // The accessible name tells what the next press does, so it reads "hide" while the
        // password is visible and "show" while it is masked.
        QCOMPARE(accessibleName(eye), u"Parolni yashirish"_qs);
        click(eye);
        QCOMPARE(field->property("echoMode").toInt(), 2);
        QCOMPARE(accessibleName(eye), u"Parolni ko'rsatish"_qs);
    }

    void tabReachesEveryControlInOrder_data()
    {
        QTest::addColumn<bool>("oneid");
        QTest::addColumn<QStringList>("order");
        // Accessible names in the expected Tab order. The OneID button is an optional last stop,
        // so its row only appends to this list.
        const QStringList base{u"Login yoki email"_qs, u"Parol"_qs, u"Parolni ko'rsatish"_qs,
                               u"Parolni unutdingizmi?"_qs, u"Kirish"_qs};
        QTest::newRow("without OneID") << false << base;
        QTest::newRow("with OneID") << true << (QStringList(base) << u"OneID orqali kirish"_qs);
    }
    void tabReachesEveryControlInOrder()
    {
        QFETCH(bool, oneid);
        QFETCH(QStringList, order);
        show(u"LoginPage"_qs);
        auto *state = top()->findChild<LoginPageState *>();
        if (oneid) {
            AppConfigData config;
            config.oneid_url = u"http://127.0.0.1:9/oneid"_qs;
            // The lambda holds its own copy of the config, because the local one is gone when this
            // block ends and the source may be asked later.
            state->setConfigSource([config] { return std::optional<AppConfigData>(config); });
        }
        // The section shows only when the config supplies a OneID address; without a config source
        // it stays hidden.
        QCOMPARE(find(top(), "oneIdSection")->isVisible(), oneid);
        QTRY_VERIFY(find(top(), "loginField")->hasActiveFocus());
        // The focused login field is the first entry, so the loop presses Tab one time less than
        // the list is long: four times for five controls, five times with OneID.
        QStringList seen{accessibleName(focused())};
        for (int i = 1; i < order.size(); ++i) {
            key(Qt::Key_Tab);
            seen.append(accessibleName(focused()));
        }
        QCOMPARE(seen, order);
        key(Qt::Key_Tab); // and round again
        QCOMPARE(accessibleName(focused()), order.first());
    }

    void oneidCodeDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("escape");
        // An empty value means that no request is expected, and it selects the branch at the end
        // of the test.
        QTest::addColumn<QString>("sent");
        QTest::newRow("Enter sends the trimmed code") << u" 123456 "_qs << false << u"123456"_qs;
        QTest::newRow("Escape cancels") << u"123456"_qs << true << QString();
        QTest::newRow("blank sends nothing") << u"   "_qs << false << QString();
    }
    void oneidCodeDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, escape);
        QFETCH(QString, sent);
        show(u"LoginPage"_qs);
        QStringList opened;
        auto *state = top()->findChild<LoginPageState *>();
        AppConfigData config;
        config.oneid_url = u"http://127.0.0.1:9/oneid"_qs;
        state->setConfigSource([config] { return std::optional<AppConfigData>(config); });
        // Records the address in place of opening a browser. The list is captured by reference, so
        // it has to stay alive as long as the opener can be called.
        state->setUrlOpener([&opened](const QUrl &url) {
            opened.append(url.toString());
            return true;
        });
        FakeRepository &fake = host().repository();
        // The user carries the flag for a forced change, yet the test expects "/home": a sign-in
        // through OneID does not lead to the password change.
        fake.answer(u"loginOneId"_qs, user(true));

        QObject *dialog = find<QObject>(top(), "codeDialog");
        click(find(top(), "oneIdButton"));
        // The address is opened within the click itself, before the dialog that asks for the code
        // is ready.
        QCOMPARE(opened, QStringList{u"http://127.0.0.1:9/oneid"_qs});
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(inDialog(dialog, "dialogField")->hasActiveFocus());
        type(typed);
        key(escape ? Qt::Key_Escape : Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (sent.isEmpty()) {
            QCOMPARE(fake.count(u"loginOneId"_qs), 0);
            // show() puts the page up without a route, so an unchanged route is an empty one.
            QCOMPARE(nav()->currentRoute(), QString());
        } else {
            QCOMPARE(fake.lastArguments(u"loginOneId"_qs), QVariantList{sent});
            QTRY_COMPARE(nav()->currentRoute(), u"/home"_qs);
        }
    }

    void anOpenDialogHoldsTheBackAction()
    {
        show(u"LoginPage"_qs);
        // A second login screen on top gives the back action something to close. At depth one
        // nothing could be closed, and the first Alt+Left would prove nothing.
        QVERIFY(nav()->open(u"/login"_qs));
        settle(2);
        QObject *dialog = find<QObject>(top(), "resetDialog");
        click(find(top(), "forgotButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        key(Qt::Key_Left, Qt::AltModifier);
        // A navigation that must not happen cannot be waited for, so the test allows it 50 ms and
        // then checks that the depth is still two.
        QTest::qWait(50);
        QCOMPARE(nav()->depth(), 2);
        QVERIFY(dialog->property("visible").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(host().repository().count(u"forgotPassword"_qs), 0);
        // The same keys as before now close the screen, so it was the open dialog that held them.
        key(Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(nav()->depth(), 1);
    }

    void resetDialogStartsWithTheLoginAndReports()
    {
        show(u"LoginPage"_qs);
        FakeRepository &fake = host().repository();
        fake.answer(u"forgotPassword"_qs);
        // Kept because top() is the reset screen by the end, while the last check concerns the
        // error box of the login beneath.
        QQuickItem *login = top();
        QTRY_VERIFY(find(top(), "loginField")->hasActiveFocus());
        type(u" ism@xodim.uz "_qs);
        QObject *dialog = find<QObject>(top(), "resetDialog");
        click(find(top(), "forgotButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *field = inDialog(dialog, "dialogField");
        QCOMPARE(field->property("text").toString(), u"ism@xodim.uz"_qs);
        QCOMPARE(field->property("placeholderText").toString(),
                 top()->findChild<LoginPageState *>()->emailHint());
        click(inDialog(dialog, "dialogConfirm"));
        QTRY_VERIFY(Messages::instance().isShown());
        QCOMPARE(Messages::instance().text(), u"Tiklash havolasi yuborildi"_qs);
        QCOMPARE(fake.lastArguments(u"forgotPassword"_qs), QVariantList{u"ism@xodim.uz"_qs});
        // The screen that takes the mailed code opens on top of this one.
        QTRY_COMPARE(nav()->currentRoute(), u"/reset-password"_qs);
        QVERIFY(!find(login, "errorBox")->isVisible());
    }

    void forcedChangeCannotBeLeft_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Alt+Left") << 0;
        QTest::newRow("mouse back button") << 1;
        QTest::newRow("Back key") << 2;
    }
    // The forced change lies on top of the login at depth two, so there is a screen beneath it and
    // only the refusal keeps the user here. Each way of going back is tried against it.
    void forcedChangeCannotBeLeft()
    {
        QFETCH(int, way);
        show(u"LoginPage"_qs);
        signInAs(user(true));
        settle(2);
        QQuickItem *page = top();
        QCOMPARE(page->objectName(), u"changePasswordPage"_qs);
        QVERIFY(page->property("forced").toBool());
        QVERIFY(find(page, "forcedNotice")->isVisible());
        QVERIFY(!find(page, "backButton")->isVisible());
        // False although the depth is two: canGoBack() reflects the refusal of the screen on top,
        // not just the number of screens.
        QVERIFY(!nav()->canGoBack());

        goBack(way);
        QTest::qWait(50);
        QCOMPARE(nav()->depth(), 2);
        // Comparing the item itself also rules out that the page was closed and replaced by a new
        // one of the same kind.
        QCOMPARE(top(), page);
    }

    // Covers the whole forced path: a local refusal first, then an accepted change that replaces
    // both the login and the change screen with home.
    void forcedChangeLeadsHomeWithTheHistoryCleared()
    {
        show(u"LoginPage"_qs);
        FakeRepository &fake = host().repository();
        fake.answer(u"changePassword"_qs, user(false));
        signInAs(user(true));
        settle(2);
        QTRY_VERIFY(find(top(), "currentField")->hasActiveFocus());
        type(u"vaqtincha-1"_qs);
        key(Qt::Key_Return);
        // Five characters, fewer than the eight required. The third Enter submits from the last
        // field, and the refusal is local, so the fake counts no call.
        type(u"qisqa"_qs);
        key(Qt::Key_Return);
        type(u"qisqa"_qs);
        key(Qt::Key_Return);
        QCOMPARE(find(top(), "errorText")->property("text").toString(),
                 u"Yangi parol kamida 8 belgi bo'lsin"_qs);
        QCOMPARE(fake.count(u"changePassword"_qs), 0);

        // Only the two new fields are rewritten. The current password typed earlier has to survive
        // the refusal, as it is the first argument compared below.
        find(top(), "newField")->setProperty("text", u"yangi-parol-2026"_qs);
        find(top(), "confirmField")->setProperty("text", u"yangi-parol-2026"_qs);
        click(find(top(), "saveButton"));
        QTRY_COMPARE(nav()->currentRoute(), u"/home"_qs);
        QTRY_COMPARE(nav()->depth(), 1);
        QCOMPARE(fake.lastArguments(u"changePassword"_qs),
                 (QVariantList{u"vaqtincha-1"_qs, u"yangi-parol-2026"_qs, u"yangi-parol-2026"_qs}));
        // The forced path ends in home without a message, unlike the ordinary change, which
        // reports its success.
        QVERIFY(!Messages::instance().isShown());
        // Nothing beneath the home shell to go back to.
        key(Qt::Key_Left, Qt::AltModifier);
        QTest::qWait(50);
        QCOMPARE(nav()->currentRoute(), u"/home"_qs);
    }

    void ordinaryChangeGoesBackEveryWay_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Alt+Left") << 0;
        QTest::newRow("mouse back button") << 1;
        QTest::newRow("Back key") << 2;
        QTest::newRow("back arrow") << 3;
    }
    // Opened by its route and not by a sign-in, the same page is not forced: it shows no notice,
    // offers the arrow and lets every way back close it.
    void ordinaryChangeGoesBackEveryWay()
    {
        QFETCH(int, way);
        show(u"LoginPage"_qs);
        QVERIFY(nav()->open(u"/change-password"_qs));
        settle(2);
        QQuickItem *page = top();
        QVERIFY(!page->property("forced").toBool());
        QVERIFY(!find(page, "forcedNotice")->isVisible());
        QQuickItem *arrow = find(page, "backButton");
        // Waited for, since the arrow need not be visible at the moment the screen has settled.
        QTRY_VERIFY(arrow->isVisible());
        QCOMPARE(accessibleName(arrow), u"Orqaga"_qs);
        QVERIFY(nav()->canGoBack());
        if (way == 3)
            click(arrow);
        else
            goBack(way);
        QTRY_COMPARE(nav()->depth(), 1);
        QCOMPARE(top()->objectName(), u"loginPage"_qs);
    }

    void ordinaryChangeClosesWithAMessage()
    {
        show(u"LoginPage"_qs);
        host().repository().answer(u"changePassword"_qs, user(false));
        QVERIFY(nav()->open(u"/change-password"_qs));
        settle(2);
        QQuickItem *page = top();
        find(page, "currentField")->setProperty("text", u"eski-parol"_qs);
        find(page, "newField")->setProperty("text", u"yangi-parol-2026"_qs);
        // The trailing space makes it 17 characters against 16. The passwords are compared
        // untrimmed, so the first save is refused locally and the second, with the space gone,
        // succeeds.
        find(page, "confirmField")->setProperty("text", u"yangi-parol-2026 "_qs);
        click(find(page, "saveButton"));
        QCOMPARE(find(page, "errorText")->property("text").toString(), u"Parollar mos kelmadi"_qs);
        find(page, "confirmField")->setProperty("text", u"yangi-parol-2026"_qs);
        click(find(page, "saveButton"));
        // One screen is left, the login beneath, so success closes only the change screen and
        // keeps the rest of the history.
        QTRY_COMPARE(nav()->depth(), 1);
        QCOMPARE(Messages::instance().text(), u"Parol o'zgartirildi"_qs);
        QVERIFY(Messages::instance().isShown());
    }

    // Every state of both screens, in both themes, draws without a warning.
    // With ZELVARO_SHOT_DIR set (and run under Xvfb) each is also saved there
    // as <state>-<theme>.png to be looked at.
    void looks_data()
    {
        // looks() finds its steps by parts of these names: "oneid" or "code" brings in the config,
        // the prefix "change-forced" signs in, and the ending "error" adds the mismatch. A new
        // name must not contain one of these parts by chance. "login" has no steps of its own, and
        // "login-oneid" needs only the config.
        addLookRows({"login", "login-oneid", "login-error", "login-busy", "login-code-dialog",
                     "login-reset-dialog", "change-ordinary", "change-forced",
                     "change-forced-error"});
    }
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        // Set before the screen is shown, so it is drawn in the wanted theme from the start.
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        FakeRepository &fake = host().repository();
        show(u"LoginPage"_qs);
        if (shot.contains(u"oneid"_qs) || shot.contains(u"code"_qs)) {
            AppConfigData config;
            config.oneid_url = u"http://127.0.0.1:9/oneid"_qs;
            top()->findChild<LoginPageState *>()->setConfigSource(
                [config] { return std::optional<AppConfigData>(config); });
            // Needed for the code dialog, whose button opens the address first; the stub reports
            // success without starting a browser.
            top()->findChild<LoginPageState *>()->setUrlOpener([](const QUrl &) { return true; });
        }
        QTRY_VERIFY(find(top(), "loginField")->hasActiveFocus());
        if (shot == u"login-error") {
            fake.fail(u"login"_qs, ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                                                 FieldErrors{{u"login"_qs,
                                                              {u"Login yoki parol noto'g'ri."_qs}}}));
            type(u"demo"_qs);
            key(Qt::Key_Return);
            type(u"parol"_qs);
            key(Qt::Key_Return);
        } else if (shot == u"login-busy") {
            // Ten seconds outlast the half second of waiting below, so the picture is taken while
            // the sign-in is still busy.
            fake.answer(u"login"_qs, user(false), 10s);
            type(u"demo"_qs);
            key(Qt::Key_Return);
            type(u"demo-2026"_qs);
            key(Qt::Key_Return);
        } else if (shot == u"login-code-dialog") {
            click(find(top(), "oneIdButton"));
            type(u"123456"_qs);
        } else if (shot == u"login-reset-dialog") {
            // The login typed here also fills the dialog's field, so the picture shows the dialog
            // with a value.
            type(u"demo"_qs);
            click(find(top(), "forgotButton"));
        } else if (shot == u"change-ordinary") {
            QVERIFY(nav()->open(u"/change-password"_qs));
            settle(2);
        } else if (shot.startsWith(u"change-forced"_qs)) {
            signInAs(user(true));
            settle(2);
            if (shot.endsWith(u"error"_qs)) {
                type(u"vaqtincha-1"_qs);
                key(Qt::Key_Return);
                // 16 and 11 characters: both pass the length check, which leaves the mismatch as
                // the error in the picture.
                type(u"yangi-parol-2026"_qs);
                key(Qt::Key_Return);
                type(u"yangi-parol"_qs);
                key(Qt::Key_Return);
                QCOMPARE(find(top(), "errorText")->property("text").toString(),
                         u"Parollar mos kelmadi"_qs);
            }
        }
        // Lets transitions end, so that the picture shows the finished state.
        QTest::qWait(500);
        shoot(shot, dark);
        // The controller is shared by the whole program, so the dark theme would otherwise carry
        // over into the tests that follow.
        ThemeController::instance().set(ThemeController::Mode::light);
    }

    // What assistive technology reads of a password field: its name, the
    // password role and the bullets, never the typed characters, through
    // every reading of the text; shown on purpose, it reads as plain text.
    void passwordFieldsGiveAssistiveTechnologyOnlyBullets_data()
    {
        QTest::addColumn<QString>("screen");
        // Object names of the fields. "passwordField" occurs on two screens, so the name is looked
        // up only within the screen shown for the row.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("sign-in") << u"LoginPage"_qs << u"passwordField"_qs << u"Parol"_qs;
        QTest::newRow("change: current")
            << u"ChangePasswordPage"_qs << u"currentField"_qs << u"Joriy parol"_qs;
        QTest::newRow("change: confirm")
            << u"ChangePasswordPage"_qs << u"confirmField"_qs << u"Yangi parolni tasdiqlang"_qs;
        QTest::newRow("reset: new") << u"ResetPasswordPage"_qs << u"passwordField"_qs << u"Yangi parol"_qs;
        QTest::newRow("reset: confirm")
            << u"ResetPasswordPage"_qs << u"confirmField"_qs << u"Parolni tasdiqlang"_qs;
    }

    // Types a known text and reads it back through each part of the accessibility interface:
    // state, value, text by range, text by boundary and the names of the children. It then presses
    // the eye and expects the same interface to give the plain text.
    void passwordFieldsGiveAssistiveTechnologyOnlyBullets()
    {
        QFETCH(QString, screen);
        QFETCH(QString, field);
        QFETCH(QString, name);
        show(screen);
        QQuickItem *input = find(top(), qPrintable(field));
        // The tested field is not always the one a screen focuses first, and both the typing and
        // the focused state below depend on it.
        input->forceActiveFocus();
        const QString secret = u"Sirli parol 7"_qs;
        type(secret);
        // The field itself still holds the real text; only what is reported to assistive
        // technology is masked.
        QCOMPARE(input->property("text").toString(), secret);

        // Qt owns and caches this object, so the test must not delete it.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(input);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().passwordEdit);
        QVERIFY(iface->state().focused);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // The link has to hold both ways: a field that names a parent which does not list it could
        // not be reached by walking down the tree.
        QVERIFY(iface->parent());
        QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
        // One bullet for each of the 13 characters, so the length can be read but not the text.
        const QString bullets(secret.size(), u'•');
        QCOMPARE(iface->text(QAccessible::Value), bullets);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), bullets);
        for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                              QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            int start = 0;
            int end = 0;
            // Offset 3 is the "l" of "Sirli". Unmasked, the word or the line around it would
            // contain "rli", a piece that cannot occur among bullets.
            QVERIFY(!text->textAtOffset(3, boundary, &start, &end).contains(u"rli"_qs));
        }
        // A child item that draws the text could give it away under its own name, so the children
        // are read too.
        for (int i = 0; i < iface->childCount(); ++i)
            QVERIFY(!iface->child(i)->text(QAccessible::Name).contains(u"rli"_qs));

        if (QQuickItem *eye = find(input, "eyeButton")) {
            click(eye);
            // The state is asked for again from the same interface, so the change has to come
            // through without a new query.
            QVERIFY(!iface->state().passwordEdit);
            QCOMPARE(iface->text(QAccessible::Value), secret);
        }
    }

    // Each field of the password change has its own eye.
    void eachPasswordFieldTogglesAlone()
    {
        show(u"ChangePasswordPage"_qs);
        QQuickItem *page = top();
        const char *names[] = {"currentField", "newField", "confirmField"};
        // The eye is looked up within its field; a search from the page could find that of another
        // field.
        click(find(find(page, "newField"), "eyeButton"));
        for (const char *name : names) {
            const bool shown = QByteArray(name) == "newField";
            // 0 is plain text and 2 is masked: after the one click, only newField may read 0.
            QCOMPARE(find(page, name)->property("echoMode").toInt(), shown ? 0 : 2);
        }
        QStringList labels;
        for (const char *name : names)
            labels.append(accessibleName(find(page, name)));
        QCOMPARE(labels, (QStringList{u"Joriy parol"_qs, u"Yangi parol"_qs,
                                      u"Yangi parolni tasdiqlang"_qs}));
    }
};

QTEST_MAIN(AuthScreensTest)
#include "tst_screens.moc"
