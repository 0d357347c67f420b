// The reset screen in a real window over the fake repository: opened on top
// of the login screen once a reset link went out, the keyboard through its
// fields, the local checks, and the way back to the login after a reset.
#include "ScreenTest.h"

#include "core/widgets/Messages.h"
#include "theme/ThemeController.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch;

// Each test puts a screen in the window, gives the fake repository its answer before the action
// that asks for it, then drives the fields by keys, clicks or direct property writes. Results are
// read from the navigator's route and depth, from the shared Messages object and from the calls
// the fake recorded. Tests that need a screen to return to begin with openFromLogin(), which
// leaves the login at the bottom and the reset screen on top.
class ResetPasswordScreensTest : public ScreenTest
{
    Q_OBJECT

    // From the login screen: the reset dialog, then the reset screen.
    void openFromLogin()
    {
        // Set before Enter confirms the dialog, because only a successful answer opens the reset
        // screen.
        fake().answer(u"forgotPassword"_qs);
        show(u"LoginPage"_qs);
        // As the application has it: the login opened by its route, so the
        // way back names it.
        QVERIFY(nav()->reset(u"/login"_qs));
        // The number given to settled() follows the expected depth: one with the login alone, two
        // once the reset screen lies on it.
        QTRY_VERIFY(settled(1));
        QCOMPARE(top()->objectName(), u"loginPage"_qs);
        QObject *dialog = byName<QObject>("resetDialog");
        click(byName("forgotButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Keys go to whichever item has the focus, so typing has to wait until the dialog's field
        // holds it.
        QTRY_VERIFY(byName("dialogField", dialog)->hasActiveFocus());
        type(u"ism@xodim.uz"_qs);
        key(Qt::Key_Return);
        QTRY_COMPARE(nav()->currentRoute(), u"/reset-password"_qs);
        QTRY_VERIFY(settled(2));
        // The login's message still shows above it.
        QVERIFY(Messages::instance().isShown());
        QCOMPARE(Messages::instance().text(), u"Tiklash havolasi yuborildi"_qs);
    }

private slots:
    void aFailedRequestOpensNothing()
    {
        fake().fail(u"forgotPassword"_qs, ApiException::network());
        show(u"LoginPage"_qs);
        QObject *dialog = byName<QObject>("resetDialog");
        click(byName("forgotButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(byName("dialogField", dialog)->hasActiveFocus());
        type(u"ism@xodim.uz"_qs);
        key(Qt::Key_Return);
        QTRY_COMPARE(Messages::instance().text(), u"Yuborib bo'lmadi. Keyinroq urining."_qs);
        // A screen opened in error would come after the message, so the depth is read only after a
        // short pause.
        QTest::qWait(50);
        QCOMPARE(nav()->depth(), 1);
    }

    void typedThroughWithTheKeyboardAndBackToTheLogin()
    {
        openFromLogin();
        FakeRepository &fake = host().repository();
        // The delay keeps the request in flight long enough for the busy check after the click to
        // see it.
        fake.answer(u"resetPassword"_qs, 100ms);
        QQuickItem *page = top();
        QCOMPARE(page->objectName(), u"resetPasswordPage"_qs);
        QTRY_VERIFY(byName("emailField", page)->hasActiveFocus());
        QCOMPARE(byName("passwordField", page)->property("echoMode").toInt(), 2);
        QCOMPARE(byName("confirmField", page)->property("passwordCharacter").toString(), u"•"_qs);
        QStringList names;
        for (const char *name : {"emailField", "codeField", "passwordField", "confirmField"})
            names.append(accessibleName(byName(name, page)));
        QCOMPARE(names, (QStringList{u"Email"_qs, u"Tiklash kodi (token)"_qs, u"Yangi parol"_qs,
                                     u"Parolni tasdiqlang"_qs}));

        // Enter moves to the next field and, in the last one, submits. The space before the
        // address and the one after the code are typed on purpose: the arguments compared at the
        // end have neither.
        type(u" ism@xodim.uz"_qs);
        key(Qt::Key_Return);
        type(u"ab12cd "_qs);
        key(Qt::Key_Return);
        type(u"qisqa"_qs);
        key(Qt::Key_Return);
        type(u"qisqa"_qs);
        key(Qt::Key_Return);
        // "qisqa" has five characters, below the minimum of eight, so the form is refused before
        // any request and the count stays at zero.
        QCOMPARE(byName("errorText", page)->property("text").toString(),
                 u"Parol kamida 8 belgi bo'lsin"_qs);
        QVERIFY(byName("errorText", page)->isVisible());
        QCOMPARE(fake.count(u"resetPassword"_qs), 0);

        // Writing the property replaces the rejected "qisqa" whichever field has the focus; typing
        // would add to the text already there.
        byName("passwordField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        byName("confirmField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        click(byName("resetButton", page));
        QVERIFY(byName("resetButton", page)->property("busy").toBool());
        QTRY_VERIFY(settled(1));
        QCOMPARE(nav()->currentRoute(), u"/login"_qs);
        QCOMPARE(Messages::instance().text(), u"Parol tiklandi. Endi kiring."_qs);
        // The code comes first in the call although the screen asks for the address first.
        QCOMPARE(fake.lastArguments(u"resetPassword"_qs),
                 (QVariantList{u"ab12cd"_qs, u"ism@xodim.uz"_qs, u"yangi-parol-2026"_qs,
                               u"yangi-parol-2026"_qs}));
    }

    void backReturnsToTheLogin_data()
    {
        QTest::addColumn<bool>("arrow"); // the top bar's arrow, else Alt+Left
        QTest::newRow("arrow") << true;
        QTest::newRow("Alt+Left") << false;
    }
    // Both ways must uncover the login that was already there, and leaving must not send a reset.
    void backReturnsToTheLogin()
    {
        QFETCH(bool, arrow);
        openFromLogin();
        if (arrow)
            click(byName("backButton", byName("topBar")));
        else
            key(Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(settled(1));
        QCOMPARE(nav()->currentRoute(), u"/login"_qs);
        QCOMPARE(top()->objectName(), u"loginPage"_qs);
        QCOMPARE(fake().count(u"resetPassword"_qs), 0);
    }

    void theServersErrorShows()
    {
        // The error text expected below is the one listed under the token field, not the
        // exception's general "Xato".
        fake().fail(u"resetPassword"_qs,
                         ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                                      FieldErrors{{u"token"_qs, {u"Kod noto'g'ri."_qs}}}));
        show(u"ResetPasswordPage"_qs);
        QQuickItem *page = top();
        // Two equal passwords of 16 characters pass the local checks, so the request goes out even
        // with the address and the code left blank.
        byName("passwordField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        byName("confirmField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        click(byName("resetButton", page));
        QTRY_COMPARE(byName("errorText", page)->property("text").toString(), u"Kod noto'g'ri."_qs);
        // After a refusal the user can try again from the same screen, so the button is enabled
        // and nothing has been closed.
        QVERIFY(byName("resetButton", page)->isEnabled());
        QCOMPARE(nav()->depth(), 1);
    }

    void looks_data()
    {
        // These names reach looks() as the shot column, and "reset-error" is compared there
        // literally, so a renamed row needs the same change in the branch.
        addLookRows({"reset", "reset-error"});
    }
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        openFromLogin();
        // openFromLogin() ends with the login's message still showing; hidden here, it stays out
        // of the picture.
        Messages::instance().hide();
        if (shot == u"reset-error") {
            type(u"ism@xodim.uz"_qs);
            key(Qt::Key_Return);
            type(u"AB12CD"_qs);
            key(Qt::Key_Return);
            // The passwords have 11 and 12 characters, so both are long enough and only the
            // mismatch is left to report. That is a local refusal, which is why no answer to
            // resetPassword is prepared.
            type(u"yangi-parol"_qs);
            key(Qt::Key_Return);
            type(u"boshqa-parol"_qs);
            key(Qt::Key_Return);
        }
        // Gives running animations time to end before the picture is taken.
        QTest::qWait(400);
        shoot(shot, dark);
    }
};

QTEST_MAIN(ResetPasswordScreensTest)
#include "tst_reset_password_screens.moc"
