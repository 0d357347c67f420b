// The settings state over the fake repository: the push switch with its
// busy state and refusals, the configuration-driven texts, the support link
// (a mailto that hostile configured text cannot turn into more), and the
// account deletion that always ends on the login screen.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "theme/ThemeController.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/settings/SettingsPageState.h"
#include "features/settings/SupportMail.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The exception's own message is "Xato" and the given text sits under the field "general". Tests
// that expect the given text therefore also check that the field error is shown in preference to
// the message.
ApiException refused(const QString &text)
{
    return ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                        FieldErrors{{u"general"_qs, {text}}});
}

// The support address is optional: std::nullopt stands for a configuration without one, which
// differs from having no configuration at all.
std::optional<AppConfigData> config(bool push, std::optional<QString> support)
{
    AppConfigData c;
    c.push_enabled = push;
    c.support_email = std::move(support);
    return c;
}

} // namespace

// Each test gets a new SettingsPageState whose outside contacts are replaced: the repository by
// the fake, the local settings by a file in a temporary directory, the configuration by a lambda,
// and the opening of links by a list. A switch or deletion is started by a direct call, its busy
// flag is checked at once, and the result is awaited in the event loop.
class SettingsStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    RepositoryHandle m_handle{&m_fake};
    std::unique_ptr<SettingsPageState> m_state;
    QList<QUrl> m_opened;
    std::unique_ptr<QTemporaryDir> m_settingsDir;

    // Each call makes a new object over the same file, so a second state can read what an earlier
    // one stored, as a reopened screen would.
    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(m_settingsDir->filePath(u"settings.ini"_qs),
                                           QSettings::IniFormat);
    }

private slots:
    void init()
    {
        m_fake.reset();
        m_opened.clear();
        Messages::instance().hide();
        // Has to come before settings(), which takes its path from here. A new directory for each
        // test also keeps a stored push registration from switching the next test's state on.
        m_settingsDir = std::make_unique<QTemporaryDir>();
        m_state = std::make_unique<SettingsPageState>();
        m_state->setLocalSettings(settings());
        m_state->setRepository(&m_handle);
        m_state->setConfigSource([] { return std::optional<AppConfigData>(); });
        // Always reports success; the tests look only at which links were asked for.
        m_state->setUrlOpener([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
    }

    void startsOffWithoutConfiguration()
    {
        QVERIFY(!m_state->pushOn());
        QVERIFY(!m_state->emailOn());
        QVERIFY(!m_state->pushBusy());
        QCOMPARE(m_state->pushSubtitle(), u"Server tomonidan o'chirilgan"_qs);
        QCOMPARE(m_state->supportEmail(), QString());
        // With no configured address this must do nothing, not open an empty mailto link.
        m_state->openSupport();
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_state->versionCaption(), u"Zelvaro · versiya 1.0.0"_qs);
        // Creating the state and reading its texts sends no request.
        QCOMPARE(m_fake.calls().size(), 0);
    }

    void configurationTexts_data()
    {
        QTest::addColumn<bool>("push");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("push enabled") << true << u"Bu qurilmada yoqish"_qs;
        QTest::newRow("push disabled") << false << u"Server tomonidan o'chirilgan"_qs;
    }
    void configurationTexts()
    {
        QFETCH(bool, push);
        QFETCH(QString, subtitle);
        m_state->setConfigSource([push] { return config(push, u"yordam@xodim.uz"_qs); });
        QCOMPARE(m_state->pushSubtitle(), subtitle);
        QCOMPARE(m_state->supportEmail(), u"yordam@xodim.uz"_qs);
        m_state->openSupport();
        QCOMPARE(m_opened, QList<QUrl>{QUrl(u"mailto:yordam@xodim.uz"_qs)});
    }

    void themeLinesInTheirOrder()
    {
        QStringList lines;
        // Label and mode are joined into one line, such as "label=number", so a single comparison
        // covers the texts, the modes and their order. The order matters to the screen tests,
        // which pick a theme by its place.
        for (const QVariant &o : SettingsPageState::themeOptions()) {
            const QVariantMap m = o.toMap();
            lines.append(m.value(u"label"_qs).toString() + u'=' +
                         QString::number(m.value(u"mode"_qs).toInt()));
        }
        QCOMPARE(lines, (QStringList{
                            u"Tizim bo'yicha="_qs + QString::number(int(ThemeController::Mode::system)),
                            u"Yorug' (light)="_qs + QString::number(int(ThemeController::Mode::light)),
                            u"Qorong'i (dark)="_qs + QString::number(int(ThemeController::Mode::dark))}));
    }

    void pushOnSendsAWebTokenOfTheClock()
    {
        // The time is passed in, so the format can be checked exactly: 1765000000123 becomes
        // "web-1765000000123".
        QCOMPARE(SettingsPageState::deviceTokenAt(1765000000123), u"web-1765000000123"_qs);
        m_fake.answer(u"registerDevice"_qs, 30ms);
        m_state->togglePush(true);
        // Busy is set at once, while pushOn changes only after the server's answer; the switch
        // never shows a registration that has not been confirmed.
        QVERIFY(m_state->pushBusy());
        QVERIFY(!m_state->pushOn());
        // The switch is disabled meanwhile; a second toggle sends nothing.
        m_state->togglePush(true);
        QTRY_VERIFY(!m_state->pushBusy());
        QVERIFY(m_state->pushOn());
        QCOMPARE(m_fake.count(u"registerDevice"_qs), 1);
        const QString token = m_fake.lastArguments(u"registerDevice"_qs).value(0).toString();
        // The real token depends on the clock, so only its form is checked. A count of
        // milliseconds since 1970 has 13 digits from 2001 until 2286.
        QVERIFY2(QRegularExpression(u"^web-\\d{13}$"_qs).match(token).hasMatch(), qPrintable(token));

        m_fake.answer(u"unregisterDevice"_qs);
        m_state->togglePush(false);
        QTRY_VERIFY(!m_state->pushBusy());
        QVERIFY(!m_state->pushOn());
        QCOMPARE(m_fake.count(u"unregisterDevice"_qs), 1);
    }

    // The next settings screen shows what this device last registered, and
    // a refusal leaves that as it was.
    void theSwitchShowsTheLastRegistration()
    {
        m_fake.answer(u"registerDevice"_qs);
        m_state->togglePush(true);
        QTRY_VERIFY(m_state->pushOn());
        // The first state must be finished, and its registration stored, before another state
        // reads the same settings.
        QTRY_VERIFY(!m_state->pushBusy());

        SettingsPageState reopened;
        reopened.setRepository(&m_handle);
        reopened.setLocalSettings(settings());
        QVERIFY(reopened.pushOn());
        // Switching off is refused, so the device is still registered: both the switch and the
        // stored value have to stay on.
        m_fake.fail(u"unregisterDevice"_qs, refused(u"Xato"_qs));
        reopened.togglePush(false);
        QTRY_VERIFY(!reopened.pushBusy());
        QVERIFY(reopened.pushOn());
        QVERIFY(settings()->value(SettingsPageState::pushRegisteredKey).toBool());

        // Clears the scripted failure, so that the same request can now succeed.
        m_fake.reset();
        m_fake.answer(u"unregisterDevice"_qs);
        reopened.togglePush(false);
        QTRY_VERIFY(!reopened.pushBusy());
        QVERIFY(!reopened.pushOn());
        // Has no repository: the position comes from the local settings alone, without asking the
        // server.
        SettingsPageState third;
        third.setLocalSettings(settings());
        QVERIFY(!third.pushOn());
    }

    void aRefusedSwitchKeepsItsPosition_data()
    {
        QTest::addColumn<bool>("api");
        QTest::newRow("refused by the server") << true;
        QTest::newRow("unreadable answer") << false;
    }
    void aRefusedSwitchKeepsItsPosition()
    {
        QFETCH(bool, api);
        if (api)
            m_fake.fail(u"registerDevice"_qs, refused(u"Push o'chirilgan"_qs), 20ms);
        else
            m_fake.fail(u"registerDevice"_qs, ReadError("bad"), 20ms);
        // Counts the signal itself, because the value is false before and after and comparing it
        // would show nothing.
        QSignalSpy position(m_state.get(), &SettingsPageState::pushOnChanged);
        m_state->togglePush(true);
        QTRY_VERIFY(!m_state->pushBusy());
        QVERIFY(!m_state->pushOn());
        // Told again, so a switch that moved under the finger snaps back.
        QVERIFY(position.count() >= 1);
        // Only an ApiException has a text meant for the user. An answer that cannot be read
        // returns the switch to its place without a message.
        QCOMPARE(Messages::instance().isShown(), api);
        if (api)
            QCOMPARE(Messages::instance().text(), u"Push o'chirilgan"_qs);
    }

    void emailSwitchSendsNothing()
    {
        m_state->setEmailOn(true);
        QVERIFY(m_state->emailOn());
        m_state->setEmailOn(false);
        QVERIFY(!m_state->emailOn());
        // The e-mail choice is kept in the state only and sends no request.
        QCOMPARE(m_fake.calls().size(), 0);
    }

    // The configured text lands in the link's path only: no query, no
    // fragment, no line break, and it reads back unchanged.
    void mailtoOfHostileAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << u"yordam@xodim.uz"_qs;
        QTest::newRow("attachment") << u"yordam@xodim.uz?attach=/etc/passwd"_qs;
        QTest::newRow("extra headers") << u"yordam@xodim.uz?cc=a@b.uz&bcc=c@d.uz&subject=x"_qs;
        QTest::newRow("body after &") << u"yordam@xodim.uz&body=salom"_qs;
        QTest::newRow("fragment") << u"yordam@xodim.uz#x?attach=a"_qs;
        // The percent signs belong to the text and have to be encoded themselves: "%3F" must
        // travel as "%253F". Left as it is, it would be decoded to a question mark and the address
        // would not read back unchanged.
        QTest::newRow("encoded question mark") << u"yordam@xodim.uz%3Fattach%3D%2Fetc%2Fpasswd"_qs;
        // In a mail header a line break starts a new header, so it has to be encoded within the
        // address.
        QTest::newRow("header injection") << u"yordam@xodim.uz\r\nBcc: c@d.uz"_qs;
        QTest::newRow("another scheme") << u"javascript:alert(1)"_qs;
        QTest::newRow("nested mailto") << u"mailto:x@y.uz?attach=/etc/passwd"_qs;
        QTest::newRow("file path") << u"/etc/passwd"_qs;
        QTest::newRow("spaces") << u" yordam @xodim.uz "_qs;
        QTest::newRow("unicode") << u"yordam@xodim.uz\u202Eexe.pdf"_qs;
    }
    void mailtoOfHostileAddresses()
    {
        QFETCH(QString, address);
        const std::optional<QUrl> url = SupportMail::mailtoUrl(address);
        QVERIFY(url);
        QVERIFY(url->isValid());
        QCOMPARE(url->scheme(), u"mailto"_qs);
        QVERIFY(!url->hasQuery());
        QVERIFY(!url->hasFragment());
        QVERIFY(url->host().isEmpty());
        // Compares fully decoded text, so the encoding may add nothing, drop nothing and trim
        // nothing, not even the outer spaces of the "spaces" row.
        QCOMPARE(url->path(QUrl::FullyDecoded), address);
        // What the mail program receives: after "mailto:" nothing that it
        // would read as a delimiter or a line break.
        const QByteArray encoded = url->toEncoded();
        QVERIFY(encoded.startsWith("mailto:"));
        // Skips the seven characters of "mailto:" and looks at the encoded bytes, since the
        // decoded path may well contain these characters.
        const QByteArray rest = encoded.mid(7);
        for (const char c : {'?', '#', '\r', '\n', ' '})
            QVERIFY2(!rest.contains(c), encoded.constData());
        // Parsing it back gives the same single address.
        const QUrl back = QUrl::fromEncoded(encoded);
        QCOMPARE(back.scheme(), u"mailto"_qs);
        QVERIFY(!back.hasQuery());
        QCOMPARE(back.path(QUrl::FullyDecoded), address);
    }

    void mailtoOpensNothingForNoAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << u"  \t"_qs;
        // Read as a host, which a mailto link has none of: refused.
        QTest::newRow("authority") << u"//evil.example/x"_qs;
    }
    void mailtoOpensNothingForNoAddress()
    {
        QFETCH(QString, address);
        // Here no link comes back at all, which openSupport below has to treat like having no
        // address, even though a configuration is present.
        QVERIFY(!SupportMail::mailtoUrl(address));
        m_state->setConfigSource([address] { return config(false, address); });
        m_state->openSupport();
        QVERIFY(m_opened.isEmpty());
    }

    void deletionAlwaysEndsOnTheLogin_data()
    {
        QTest::addColumn<int>("outcome"); // 0 deleted, 1 refused, 2 unreadable
        QTest::addColumn<QString>("message");
        QTest::newRow("deleted") << 0 << QString();
        QTest::newRow("refused") << 1 << u"Hisobni o'chirib bo'lmadi"_qs;
        QTest::newRow("unreachable") << 3 << u"Internet aloqasi yo'q yoki server javob bermadi."_qs;
        QTest::newRow("unreadable") << 2 << QString();
    }
    void deletionAlwaysEndsOnTheLogin()
    {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        // Outcome 3 is the network failure; the last branch is outcome 2, an answer that cannot be
        // read.
        if (outcome == 0)
            m_fake.answer(u"deleteAccount"_qs, 30ms);
        else if (outcome == 1)
            m_fake.fail(u"deleteAccount"_qs, refused(u"Hisobni o'chirib bo'lmadi"_qs), 30ms);
        else if (outcome == 3)
            m_fake.fail(u"deleteAccount"_qs, ApiException::network(), 30ms);
        else
            m_fake.fail(u"deleteAccount"_qs, ReadError("bad"), 30ms);
        // Connected before the deletion starts, so no emission can be missed.
        QSignalSpy gone(m_state.get(), &SettingsPageState::accountDeleted);
        m_state->deleteAccount();
        // The flag is set within the call itself, which is how the second press below is
        // recognised.
        QVERIFY(m_state->deleting());
        // A second press while the first runs sends nothing.
        m_state->deleteAccount();
        // wait() sees only signals sent after it starts. The 30 ms delay of each outcome keeps the
        // answer from arriving earlier.
        QVERIFY(gone.wait());
        QCOMPARE(gone.count(), 1);
        QVERIFY(!m_state->deleting());
        QCOMPARE(m_fake.count(u"deleteAccount"_qs), 1);
        // An empty expected text means that no message may show. The unreadable answer is such a
        // case: it ends the deletion like the others, but silently.
        QCOMPARE(Messages::instance().isShown(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(Messages::instance().text(), message);
    }

    void aClosedScreenIgnoresTheAnswers()
    {
        m_fake.answer(u"registerDevice"_qs, 20ms);
        m_fake.fail(u"deleteAccount"_qs, refused(u"x"_qs), 20ms);
        // Both requests are open at the same time when the state is destroyed, so neither answer
        // may reach the deleted object.
        m_state->togglePush(true);
        m_state->deleteAccount();
        m_state.reset();
        // Longer than both 20 ms delays, so the answers have come by then. Had the refusal been
        // handled, its text "x" would now be showing.
        QTest::qWait(60);
        QVERIFY(!Messages::instance().isShown());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in this source
// file, not in a header.
QTEST_MAIN(SettingsStateTest)
#include "tst_settings_state.moc"
