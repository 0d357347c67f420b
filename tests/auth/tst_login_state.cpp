// The login screen's state over the fake repository: what is sent, what the
// user sees for each outcome, and the OneID and reset flows.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/auth/LoginPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The flag is what separates going home from a forced password change after a sign-in with a
// password.
AuthUser user(bool mustChange = false)
{
    AuthUser u;
    u.name = u"Demo Foydalanuvchi"_qs;
    u.password_change_required = mustChange;
    return u;
}

// Holds three different texts: the message, an error for the login field and a general one. The
// tests expect the general one, although the login error is listed first.
ApiException generalError()
{
    return ApiException(ApiErrorKind::validation, u"Ma'lumotlar noto'g'ri."_qs, 422,
                        FieldErrors{{u"login"_qs, {u"Login maydoni noto'g'ri."_qs}},
                                    {u"general"_qs, {u"Login yoki parol noto'g'ri."_qs}}});
}

// Has no field errors, so the exception's own message is the text left to show.
ApiException messageOnly()
{
    return ApiException(ApiErrorKind::validation, u"Hisob bloklangan."_qs, 422);
}

// The outcomes a request can have. The last two are not ApiExceptions and so bring no text for the
// user.
enum class Outcome { success, mustChange, general, messageOnly, network, unreadable, other };

// Turns an outcome into the fake's script for one operation. Both success cases answer with an
// AuthUser, the rest fail with the matching exception. The delay, 0 by default, keeps the request
// open when a test needs to see the state while it waits.
void script(FakeRepository &fake, const QString &operation, Outcome outcome,
            FakeRepository::Delay delay = 0ms)
{
    // There is no default branch, so compilers that check switches over enums can warn when a new
    // outcome is not handled.
    switch (outcome) {
    case Outcome::success:
        fake.answer(operation, user(false), delay);
        break;
    case Outcome::mustChange:
        fake.answer(operation, user(true), delay);
        break;
    case Outcome::general:
        fake.fail(operation, generalError(), delay);
        break;
    case Outcome::messageOnly:
        fake.fail(operation, messageOnly(), delay);
        break;
    case Outcome::network:
        fake.fail(operation, ApiException::network(), delay);
        break;
    case Outcome::unreadable:
        fake.fail(operation, ReadError("user is not an object"), delay);
        break;
    case Outcome::other:
        fake.fail(operation, std::runtime_error("boom"), delay);
        break;
    }
}

// A null optional is a configuration without a link, which is a different case from a link that is
// an empty string.
AppConfigData configWith(std::optional<QString> oneidUrl)
{
    AppConfigData config;
    config.oneid_url = std::move(oneidUrl);
    return config;
}

} // namespace

// Lets Outcome be a test data column. The macro has to stand at global scope and after the enum's
// definition.
Q_DECLARE_METATYPE(Outcome)

class LoginStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Points at m_fake, so the order of these members matters: the state is destroyed first and
    // the fake last.
    RepositoryHandle m_handle{&m_fake};
    // A pointer, so that a test can destroy the state with answers still due.
    std::unique_ptr<LoginPageState> m_state;

private slots:
    // Runs before each row with a new state. The domain is fixed because the hints are built from
    // it, and the configuration source returns nothing, so OneID is off until a test sets its own
    // source.
    void init()
    {
        m_fake.reset();
        Messages::instance().hide();
        m_state = std::make_unique<LoginPageState>();
        m_state->setRepository(&m_handle);
        m_state->setDomain(u"xodim.example.uz"_qs);
        m_state->setConfigSource([] { return std::optional<AppConfigData>(); });
    }

    void startsEmptyHiddenIdleWithoutError()
    {
        QCOMPARE(m_state->login(), QString());
        QCOMPARE(m_state->password(), QString());
        QVERIFY(m_state->passwordReveal()->hidden());
        QVERIFY(!m_state->busy());
        QVERIFY(!m_state->hasError());
        QVERIFY(!m_state->oneidEnabled());
    }

    // The static functions build each text from a given domain. loginHint() must give the same
    // text for the domain set in init().
    void textsNameTheServiceDomain()
    {
        QCOMPARE(LoginPageState::loginHintFor(u"xodim.example.uz"_qs),
                 u"familiya.ism yoki ism@xodim.example.uz"_qs);
        QCOMPARE(LoginPageState::emailHintFor(u"xodim.example.uz"_qs), u"ism@xodim.example.uz"_qs);
        QCOMPARE(LoginPageState::connectionCaptionFor(u"xodim.example.uz"_qs),
                 u"xodim.example.uz serveriga ulangan"_qs);
        QCOMPARE(m_state->loginHint(), u"familiya.ism yoki ism@xodim.example.uz"_qs);
        QCOMPARE(LoginPageState::unreachedCaptionFor(u"xodim.example.uz"_qs),
                 u"xodim.example.uz serveriga ulanmagan"_qs);
    }

    // The icon and the name change together. The name says what the next press will do: with the
    // password visible it offers to hide it, with it hidden it offers to show it.
    void eyeTogglesBetweenOpenAndCrossedOut()
    {
        PasswordReveal *reveal = m_state->passwordReveal();
        QCOMPARE(reveal->icon(), u"visibility"_qs);
        reveal->toggle();
        QVERIFY(!reveal->hidden());
        QCOMPARE(reveal->icon(), u"visibility_off"_qs);
        QCOMPARE(reveal->toggleName(), u"Parolni yashirish"_qs);
        reveal->toggle();
        QVERIFY(reveal->hidden());
        QCOMPARE(reveal->toggleName(), u"Parolni ko'rsatish"_qs);
    }

    // White space around the login, tabs and line ends included, is cut off: "  demo \n" is sent
    // as "demo". The password may contain spaces that count, so it goes out unchanged.
    void sendsLoginTrimmedAndPasswordAsTyped_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("sentLogin");
        QTest::newRow("spaces around both") << u"  demo \n"_qs << u" demo-2026 "_qs << u"demo"_qs;
        QTest::newRow("tab and e-mail") << u"\tism@xodim.uz"_qs << u"p\t"_qs << u"ism@xodim.uz"_qs;
        // There is no local check for empty fields on this screen: the request is sent and the
        // server answers.
        QTest::newRow("empty fields go as they are") << QString() << QString() << QString();
    }
    void sendsLoginTrimmedAndPasswordAsTyped()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, sentLogin);
        script(m_fake, u"login"_qs, Outcome::success);
        m_state->setLogin(login);
        m_state->setPassword(password);
        m_state->signIn();
        QTRY_COMPARE(m_fake.count(u"login"_qs), 1);
        // The list is compared in order, login first and password second.
        QCOMPARE(m_fake.lastArguments(u"login"_qs), (QVariantList{sentLogin, password}));
    }

    // signedIn and mustChange are the numbers of times the two signals must fire. No row expects
    // both, and the failure rows expect neither.
    void passwordSignInOutcomes_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("signedIn");
        QTest::addColumn<int>("mustChange");
        QTest::addColumn<QString>("error");
        QTest::newRow("home") << Outcome::success << 1 << 0 << QString();
        QTest::newRow("forced change") << Outcome::mustChange << 0 << 1 << QString();
        QTest::newRow("general field error first")
            << Outcome::general << 0 << 0 << u"Login yoki parol noto'g'ri."_qs;
        QTest::newRow("message only") << Outcome::messageOnly << 0 << 0 << u"Hisob bloklangan."_qs;
        QTest::newRow("unreachable")
            << Outcome::network << 0 << 0 << u"Internet aloqasi yo'q yoki server javob bermadi."_qs;
        // This row and the next expect the same fixed sentence, so internal texts such as "boom"
        // do not reach the user.
        QTest::newRow("unreadable answer")
            << Outcome::unreadable << 0 << 0 << u"Kirishda xatolik yuz berdi."_qs;
        QTest::newRow("any other failure")
            << Outcome::other << 0 << 0 << u"Kirishda xatolik yuz berdi."_qs;
    }
    void passwordSignInOutcomes()
    {
        QFETCH(Outcome, outcome);
        QFETCH(int, signedIn);
        QFETCH(int, mustChange);
        QFETCH(QString, error);
        script(m_fake, u"login"_qs, outcome, 20ms);
        QSignalSpy home(m_state.get(), &LoginPageState::signedIn);
        QSignalSpy change(m_state.get(), &LoginPageState::passwordChangeRequired);
        m_state->setLogin(u"demo"_qs);
        m_state->setPassword(u"noto'g'ri"_qs);

        m_state->signIn();
        // Busy is set before signIn() returns, and the 20 ms delay keeps it visible to this check.
        QVERIFY(m_state->busy());
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(home.count(), signedIn);
        QCOMPARE(change.count(), mustChange);
        QCOMPARE(m_state->errorText(), error);
        QCOMPARE(m_state->hasError(), !error.isEmpty());
        // The fields keep their contents.
        QCOMPARE(m_state->login(), u"demo"_qs);
        QCOMPARE(m_state->password(), u"noto'g'ri"_qs);
    }

    // The old error has to go when the attempt starts, not when its answer arrives, or the user
    // would read it as the result of the new attempt.
    void aNewAttemptClearsTheErrorWhileWaiting()
    {
        script(m_fake, u"login"_qs, Outcome::general);
        m_state->signIn();
        // The failure has no delay, so the error is already there when signIn() returns.
        QVERIFY(m_state->hasError());

        m_fake.reset();
        script(m_fake, u"login"_qs, Outcome::success, 50ms);
        m_state->signIn();
        QVERIFY(m_state->busy());
        // Checked while the answer is still 50 ms away, so the new attempt itself has cleared the
        // error.
        QVERIFY(!m_state->hasError());
        QTRY_VERIFY(!m_state->busy());
    }

    void aSecondSignInWhileWaitingIsIgnored()
    {
        script(m_fake, u"login"_qs, Outcome::success, 50ms);
        QSignalSpy home(m_state.get(), &LoginPageState::signedIn);
        m_state->signIn();
        m_state->signIn();
        // Runs the event loop until the first answer has led to signedIn. The counts below then
        // show one request and one signal for two calls.
        QVERIFY(home.wait());
        QCOMPARE(m_fake.count(u"login"_qs), 1);
        QCOMPARE(home.count(), 1);
    }

    // The three rows cover a value, an ApiException and another exception, because an answer of
    // each kind must be dropped once the state is gone.
    void aClosedScreenIgnoresTheAnswer_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("success") << Outcome::success;
        QTest::newRow("api failure") << Outcome::general;
        QTest::newRow("other failure") << Outcome::other;
    }
    void aClosedScreenIgnoresTheAnswer()
    {
        QFETCH(Outcome, outcome);
        // All three operations get the same outcome, since the test calls the method for each of
        // them before closing the screen.
        script(m_fake, u"login"_qs, outcome, 20ms);
        script(m_fake, u"loginOneId"_qs, outcome, 20ms);
        script(m_fake, u"forgotPassword"_qs, outcome, 20ms);
        m_state->setLogin(u"demo"_qs);
        m_state->signIn();
        m_state->submitOneIdCode(u"123456"_qs);
        m_state->sendReset(u"ism@xodim.uz"_qs);
        // Destroyed with the 20 ms delays still running. The wait of 80 ms passes them, so an
        // answer that still reached for the deleted state would do so inside this test.
        m_state.reset();
        QTest::qWait(80);
        QCOMPARE(m_fake.count(u"login"_qs), 1);
        QVERIFY(!Messages::instance().isShown());
    }

    // A null QString in the url column means that the configuration has no link, while u""_qs is a
    // link that is present but empty. Both leave the button off, and the two rows keep the cases
    // apart.
    void oneidFollowsTheConfiguration_data()
    {
        QTest::addColumn<bool>("hasConfig");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no configuration") << false << QString() << false;
        QTest::newRow("no link") << true << QString() << false;
        QTest::newRow("empty link") << true << u""_qs << false;
        QTest::newRow("link") << true << u"https://id.example.uz/login"_qs << true;
    }
    void oneidFollowsTheConfiguration()
    {
        QFETCH(bool, hasConfig);
        QFETCH(QString, url);
        QFETCH(bool, enabled);
        // Created after init() has set its own source, so the count covers the one call below.
        QSignalSpy changed(m_state.get(), &LoginPageState::configChanged);
        // Captures by value: the state keeps the function and may call it again later.
        m_state->setConfigSource([=]() -> std::optional<AppConfigData> {
            if (!hasConfig)
                return std::nullopt;
            // Tests isNull() and not isEmpty(), otherwise the empty link would turn into a missing
            // one and its row would repeat the one before.
            return configWith(url.isNull() ? std::nullopt : std::optional<QString>(url));
        });
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_state->oneidEnabled(), enabled);
    }

    // The link reaches the browser only as an http(s) URL; the code dialog
    // opens in every case.
    void oneidOpensOnlyWebLinks_data()
    {
        // An empty opened column means that the opener must not be called at all.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << u"https://id.example.uz/login?x=1"_qs
                               << u"https://id.example.uz/login?x=1"_qs;
        QTest::newRow("http on loopback") << u"http://127.0.0.1:8787/oneid"_qs
                                          << u"http://127.0.0.1:8787/oneid"_qs;
        QTest::newRow("absent") << QString() << QString();
        QTest::newRow("empty") << u""_qs << QString();
        // The space in the host makes this an invalid QUrl, so the http prefix alone is not enough
        // to open it.
        QTest::newRow("not a url") << u"http://exa mple.uz/%zz"_qs << QString();
        QTest::newRow("file") << u"file:///etc/passwd"_qs << QString();
        // Like the file link above and the custom scheme below, this has a scheme other than http
        // or https, which is what rules it out.
        QTest::newRow("script") << u"javascript:alert(1)"_qs << QString();
        QTest::newRow("custom scheme") << u"oneid://login"_qs << QString();
    }
    void oneidOpensOnlyWebLinks()
    {
        QFETCH(QString, url);
        QFETCH(QString, opened);
        QStringList seen;
        // Replaces the real opener, so no browser starts during the test. It records what it was
        // given and reports success.
        m_state->setUrlOpener([&seen](const QUrl &u) {
            seen.append(u.toString());
            return true;
        });
        m_state->setConfigSource([=] {
            return std::optional<AppConfigData>(
                configWith(url.isNull() ? std::nullopt : std::optional<QString>(url)));
        });
        QSignalSpy code(m_state.get(), &LoginPageState::codeRequested);
        m_state->startOneId();
        QCOMPARE(code.count(), 1);
        QCOMPARE(seen, opened.isEmpty() ? QStringList() : QStringList{opened});
        // Opening the link is not a request: the state is not busy, and nothing is sent until a
        // code is entered.
        QVERIFY(!m_state->busy());
        QCOMPARE(m_fake.count(u"loginOneId"_qs), 0);
    }

    // A cancelled dialog gives a null string. It is treated the same as an empty code or one that
    // is blank once trimmed.
    void aBlankOrCancelledCodeSendsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("empty") << u""_qs;
        QTest::newRow("white space") << u"  \t\n "_qs;
    }
    void aBlankOrCancelledCodeSendsNothing()
    {
        QFETCH(QString, code);
        // The answer is ready, so a zero count means that the state held the code back.
        script(m_fake, u"loginOneId"_qs, Outcome::success);
        QSignalSpy busy(m_state.get(), &LoginPageState::busyChanged);
        m_state->submitOneIdCode(code);
        QTest::qWait(10);
        QCOMPARE(m_fake.count(u"loginOneId"_qs), 0);
        // Not even a brief change of busy is allowed, since it would make the form flicker on
        // cancel.
        QCOMPARE(busy.count(), 0);
    }

    // "earlier" as the expected error means that the text from the previous sign-in is left as it
    // was.
    void oneidCodeOutcomes_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("signedIn");
        QTest::addColumn<QString>("error");
        QTest::newRow("home") << Outcome::success << 1 << u"earlier"_qs;
        // The forced change is not consulted on this path.
        QTest::newRow("flag ignored") << Outcome::mustChange << 1 << u"earlier"_qs;
        // An ApiException has text for the user, so it replaces the earlier error.
        QTest::newRow("api failure") << Outcome::general << 0 << u"Login yoki parol noto'g'ri."_qs;
        QTest::newRow("unreachable")
            << Outcome::network << 0 << u"Internet aloqasi yo'q yoki server javob bermadi."_qs;
        // Differs from signing in with a password, where the same failure shows a fixed sentence.
        QTest::newRow("other failure shows nothing") << Outcome::other << 0 << u"earlier"_qs;
    }
    void oneidCodeOutcomes()
    {
        QFETCH(Outcome, outcome);
        QFETCH(int, signedIn);
        QFETCH(QString, error);
        // An earlier failure is left in place while the code is checked.
        m_fake.fail(u"login"_qs, ApiException(ApiErrorKind::validation, u"earlier"_qs, 422));
        m_state->signIn();
        QCOMPARE(m_state->errorText(), u"earlier"_qs);

        script(m_fake, u"loginOneId"_qs, outcome, 20ms);
        QSignalSpy home(m_state.get(), &LoginPageState::signedIn);
        QSignalSpy change(m_state.get(), &LoginPageState::passwordChangeRequired);
        // The code is trimmed before it is sent: the arguments below hold plain "123456".
        m_state->submitOneIdCode(u"  123456\n"_qs);
        QVERIFY(m_state->busy());
        // Unlike signIn(), submitting a code does not clear the error at the start.
        QCOMPARE(m_state->errorText(), u"earlier"_qs);
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(m_fake.lastArguments(u"loginOneId"_qs), QVariantList{u"123456"_qs});
        QCOMPARE(home.count(), signedIn);
        // Zero in every row, including the one whose user has the change flag set.
        QCOMPARE(change.count(), 0);
        QCOMPARE(m_state->errorText(), error);
    }

    // The reset dialog is filled from the login field: nothing while that is empty, and the
    // address without its spaces once one is typed.
    void resetDialogStartsWithTheTrimmedLogin()
    {
        QCOMPARE(m_state->resetSeed(), QString());
        QSignalSpy changed(m_state.get(), &LoginPageState::loginChanged);
        m_state->setLogin(u"  ism@xodim.uz "_qs);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_state->resetSeed(), u"ism@xodim.uz"_qs);
    }

    // Each failure gives the same sentence, even when the exception carries a text of its own, so
    // the server's wording is not shown here.
    void resetRequestShowsOneOfTwoMessages_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("sent") << Outcome::success << u"Tiklash havolasi yuborildi"_qs;
        QTest::newRow("api failure") << Outcome::general << u"Yuborib bo'lmadi. Keyinroq urining."_qs;
        QTest::newRow("unreachable") << Outcome::network << u"Yuborib bo'lmadi. Keyinroq urining."_qs;
        QTest::newRow("other failure") << Outcome::other << u"Yuborib bo'lmadi. Keyinroq urining."_qs;
    }
    void resetRequestShowsOneOfTwoMessages()
    {
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        // Success is scripted by hand because this request returns no value, while script() would
        // answer with an AuthUser.
        if (outcome == Outcome::success)
            m_fake.answer(u"forgotPassword"_qs, 20ms);
        else
            script(m_fake, u"forgotPassword"_qs, outcome, 20ms);
        // Both spies must stay at 0: a reset runs beside the sign-in form and neither locks it nor
        // touches its error.
        QSignalSpy busy(m_state.get(), &LoginPageState::busyChanged);
        QSignalSpy error(m_state.get(), &LoginPageState::errorTextChanged);

        m_state->sendReset(u" ism@xodim.uz \n"_qs);
        // With busy unused on this path, the message appearing is the sign that the request has
        // ended.
        QTRY_VERIFY(Messages::instance().isShown());
        QCOMPARE(Messages::instance().text(), message);
        QCOMPARE(m_fake.lastArguments(u"forgotPassword"_qs), QVariantList{u"ism@xodim.uz"_qs});
        QCOMPARE(busy.count(), 0);
        QCOMPARE(error.count(), 0);
    }

    void aBlankResetAddressSendsNothing()
    {
        // Scripted so that an address sent by mistake would succeed and show its message, which
        // the last check would catch.
        m_fake.answer(u"forgotPassword"_qs);
        m_state->sendReset(QString());
        m_state->sendReset(u"   "_qs);
        QTest::qWait(10);
        QCOMPARE(m_fake.count(u"forgotPassword"_qs), 0);
        QVERIFY(!Messages::instance().isShown());
    }
};

QTEST_MAIN(LoginStateTest)
#include "tst_login_state.moc"
