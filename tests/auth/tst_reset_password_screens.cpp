// The reset screen in a real window over the fake repository: opened on top
// of the login screen once a reset link went out, the keyboard through its
// fields, the local checks, and the way back to the login after a reset.
#include "../settings/ScreenDriver.h"

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenDriver;

class ResetPasswordScreensTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Driver> m_d;

    // From the login screen: the reset dialog, then the reset screen.
    void openFromLogin()
    {
        m_d->fake().answer(u"forgotPassword"_qs);
        QVERIFY(m_d->show(u"LoginPage"_qs));
        // As the application has it: the login opened by its route, so the
        // way back names it.
        QVERIFY(m_d->nav()->reset(u"/login"_qs));
        QTRY_VERIFY(m_d->settled(1));
        QCOMPARE(m_d->top()->objectName(), u"loginPage"_qs);
        QObject *dialog = m_d->find<QObject>("resetDialog");
        m_d->click(m_d->find("forgotButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(m_d->find("dialogField", dialog)->hasActiveFocus());
        m_d->type(u"ism@xodim.uz"_qs);
        m_d->key(Qt::Key_Return);
        QTRY_COMPARE(m_d->nav()->currentRoute(), u"/reset-password"_qs);
        QTRY_VERIFY(m_d->settled(2));
        // The login's message still shows above it.
        QVERIFY(Messages::instance().isShown());
        QCOMPARE(Messages::instance().text(), u"Tiklash havolasi yuborildi"_qs);
    }

private slots:
    void initTestCase()
    {
        qInstallMessageHandler(collect);
        QAccessible::setActive(true);
    }
    void init()
    {
        warnings().clear();
        Messages::instance().hide();
        m_d = std::make_unique<Driver>();
    }
    void cleanup()
    {
        m_d.reset();
        ThemeController::instance().set(ThemeController::Mode::light);
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    void aFailedRequestOpensNothing()
    {
        m_d->fake().fail(u"forgotPassword"_qs, ApiException::network());
        QVERIFY(m_d->show(u"LoginPage"_qs));
        QObject *dialog = m_d->find<QObject>("resetDialog");
        m_d->click(m_d->find("forgotButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(m_d->find("dialogField", dialog)->hasActiveFocus());
        m_d->type(u"ism@xodim.uz"_qs);
        m_d->key(Qt::Key_Return);
        QTRY_COMPARE(Messages::instance().text(), u"Yuborib bo'lmadi. Keyinroq urining."_qs);
        QTest::qWait(50);
        QCOMPARE(m_d->nav()->depth(), 1);
    }

    void typedThroughWithTheKeyboardAndBackToTheLogin()
    {
        openFromLogin();
        FakeRepository &fake = m_d->fake();
        fake.answer(u"resetPassword"_qs, 100ms);
        QQuickItem *page = m_d->top();
        QCOMPARE(page->objectName(), u"resetPasswordPage"_qs);
        QTRY_VERIFY(m_d->find("emailField", page)->hasActiveFocus());
        QCOMPARE(m_d->find("passwordField", page)->property("echoMode").toInt(), 2);
        QCOMPARE(m_d->find("confirmField", page)->property("passwordCharacter").toString(), u"•"_qs);
        QStringList names;
        for (const char *name : {"emailField", "codeField", "passwordField", "confirmField"})
            names.append(accessibleName(m_d->find(name, page)));
        QCOMPARE(names, (QStringList{u"Email"_qs, u"Tiklash kodi (token)"_qs, u"Yangi parol"_qs,
                                     u"Parolni tasdiqlang"_qs}));

        m_d->type(u" ism@xodim.uz"_qs);
        m_d->key(Qt::Key_Return);
        m_d->type(u"ab12cd "_qs);
        m_d->key(Qt::Key_Return);
        m_d->type(u"qisqa"_qs);
        m_d->key(Qt::Key_Return);
        m_d->type(u"qisqa"_qs);
        m_d->key(Qt::Key_Return);
        QCOMPARE(m_d->find("errorText", page)->property("text").toString(),
                 u"Parol kamida 8 belgi bo'lsin"_qs);
        QVERIFY(m_d->find("errorText", page)->isVisible());
        QCOMPARE(fake.count(u"resetPassword"_qs), 0);

        m_d->find("passwordField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        m_d->find("confirmField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        m_d->click(m_d->find("resetButton", page));
        QVERIFY(m_d->find("resetButton", page)->property("busy").toBool());
        QTRY_VERIFY(m_d->settled(1));
        QCOMPARE(m_d->nav()->currentRoute(), u"/login"_qs);
        QCOMPARE(Messages::instance().text(), u"Parol tiklandi. Endi kiring."_qs);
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
    void backReturnsToTheLogin()
    {
        QFETCH(bool, arrow);
        openFromLogin();
        if (arrow)
            m_d->click(m_d->find("backButton", m_d->find("topBar")));
        else
            m_d->key(Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(m_d->settled(1));
        QCOMPARE(m_d->nav()->currentRoute(), u"/login"_qs);
        QCOMPARE(m_d->top()->objectName(), u"loginPage"_qs);
        QCOMPARE(m_d->fake().count(u"resetPassword"_qs), 0);
    }

    void theServersErrorShows()
    {
        m_d->fake().fail(u"resetPassword"_qs,
                         ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                                      FieldErrors{{u"token"_qs, {u"Kod noto'g'ri."_qs}}}));
        QVERIFY(m_d->show(u"ResetPasswordPage"_qs));
        QQuickItem *page = m_d->top();
        m_d->find("passwordField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        m_d->find("confirmField", page)->setProperty("text", u"yangi-parol-2026"_qs);
        m_d->click(m_d->find("resetButton", page));
        QTRY_COMPARE(m_d->find("errorText", page)->property("text").toString(), u"Kod noto'g'ri."_qs);
        QVERIFY(m_d->find("resetButton", page)->isEnabled());
        QCOMPARE(m_d->nav()->depth(), 1);
    }

    void looks_data()
    {
        QTest::addColumn<QString>("shot");
        QTest::addColumn<bool>("dark");
        for (const char *shot : {"reset", "reset-error"}) {
            for (const bool dark : {false, true})
                QTest::addRow("%s %s", shot, dark ? "dark" : "light") << QString::fromLatin1(shot) << dark;
        }
    }
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        openFromLogin();
        Messages::instance().hide();
        if (shot == u"reset-error") {
            m_d->type(u"ism@xodim.uz"_qs);
            m_d->key(Qt::Key_Return);
            m_d->type(u"AB12CD"_qs);
            m_d->key(Qt::Key_Return);
            m_d->type(u"yangi-parol"_qs);
            m_d->key(Qt::Key_Return);
            m_d->type(u"boshqa-parol"_qs);
            m_d->key(Qt::Key_Return);
        }
        QTest::qWait(400);
        m_d->shoot(shot, dark);
    }
};

QTEST_MAIN(ResetPasswordScreensTest)
#include "tst_reset_password_screens.moc"
