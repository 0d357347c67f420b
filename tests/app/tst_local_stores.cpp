/*
 * Checks what the application keeps between two starts: the sign-in token, the language, the theme
 * mode and the server configuration. A restart is played by destroying one object and building
 * another over the same settings file. The token itself goes to the credential store, while its
 * expiry and a signed-out marker go to the settings, so the token tests carry both across: the
 * file stays, and the secret is copied into a new memory store. A newly built token store or
 * language controller knows nothing of the stored values until load() has run.
 */
#include "Await.h"
#include "MemoryCredentialStore.h"

#include "app/AppConfigStore.h"
#include "app/LocaleController.h"
#include "theme/ThemeController.h"
#include "data/api/TokenStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestAwait::await;

namespace {

// A settings file that outlives its readers, so that a second one can play
// the next start of the application.
struct SettingsFile
{
    // Must stay before settingsPath, whose initialiser uses it. The folder and the file in it are
    // removed with this object.
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("settings.ini"));

    // Each call opens a new QSettings on the same file, and the caller owns it. Destroying one
    // writes its changes out, so the next reader finds them.
    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat);
    }
};

// With a credential store over memory, which each test hands to a token store.
struct Stores : SettingsFile
{
    // A raw pointer, because the token store it is given to becomes the owner. The test may look
    // into it as long as that token store lives; a Stores whose pointer is not handed over would
    // leak it.
    MemoryCredentialStore *credentials = new MemoryCredentialStore;
};

} // namespace

class LocalStoresTest : public QObject
{
    Q_OBJECT

private slots:
    void tokenSurvivesARestartThroughTheCredentialStore()
    {
        Stores s;
        auto *shared = s.credentials;
        {
            TokenStore tokens(std::unique_ptr<CredentialStore>(shared), s.settings());
            await(tokens.save(u"secret-token"_qs, u"2027-01-01T00:00:00Z"_qs));
            QCOMPARE(tokens.token(), u"secret-token"_qs);
            // Released with the store; copy what it kept for the next start.
            s.credentials = new MemoryCredentialStore;
            // The copy has to be made inside this block: the first credential store is deleted
            // together with the token store at its end.
            s.credentials->secret = shared->secret;
        }
        QSettings raw(s.settingsPath, QSettings::IniFormat);
        QVERIFY(!raw.contains("zv_token"));
        QCOMPARE(raw.value("zv_token_expires_at").toString(), u"2027-01-01T00:00:00Z"_qs);
        // The file is also searched as plain bytes, which would find the token under any key, not
        // just the one checked above.
        QFile file(s.settingsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("secret-token"));

        TokenStore next(std::unique_ptr<CredentialStore>(s.credentials), s.settings());
        QVERIFY(!next.hasToken());
        await(next.load());
        QCOMPARE(next.token(), u"secret-token"_qs);
    }

    void clearRemovesBothKeys()
    {
        Stores s;
        TokenStore tokens(std::unique_ptr<CredentialStore>(s.credentials), s.settings());
        await(tokens.save(u"t"_qs, u"exp"_qs));
        // Made after the save, so the one signal counted below comes from clear().
        QSignalSpy changed(&tokens, &TokenStore::tokenChanged);
        await(tokens.clear());
        QVERIFY(!tokens.hasToken());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!s.credentials->secret);
        QVERIFY(!QSettings(s.settingsPath, QSettings::IniFormat).contains("zv_token_expires_at"));
    }

    void unavailableStoreKeepsTheTokenForTheRunOnly()
    {
        Stores s;
        s.credentials->available = false;
        TokenStore tokens(std::unique_ptr<CredentialStore>(s.credentials), s.settings());
        // ignoreMessage() also demands the message: the test fails if load() does not report the
        // missing store.
        QTest::ignoreMessage(QtDebugMsg,
                             "No credential store answered; the sign-in is kept for this run only.");
        await(tokens.load());
        QVERIFY(!tokens.hasToken());
        await(tokens.save(u"t"_qs, std::nullopt));
        // The token is held in memory although the credential store took nothing.
        QCOMPARE(tokens.token(), u"t"_qs);
        QVERIFY(!s.credentials->secret);
        await(tokens.clear()); // reported once only
    }

    // A locked or failing store at sign-out keeps the item; the next start
    // must not sign in with it, and removes it once the store lets it.
    void signedOutTokenLeftInTheStoreIsNeverUsed()
    {
        Stores s;
        auto *first = s.credentials;
        {
            TokenStore tokens(std::unique_ptr<CredentialStore>(first), s.settings());
            await(tokens.save(u"t"_qs, std::nullopt));
            // Set after the save, so that the secret gets in but cannot be taken out again.
            first->removeFails = true;
            QTest::ignoreMessage(QtDebugMsg,
                                 "No credential store answered; the sign-in is kept for this run only.");
            await(tokens.clear());
            QVERIFY(!tokens.hasToken());
            QCOMPARE(first->secret, std::optional<QString>(u"t"_qs));
            s.credentials = new MemoryCredentialStore;
            s.credentials->secret = first->secret;
        }
        // The failed removal leaves a marker in the settings. It is what tells the next start that
        // the secret still in the store was signed out.
        QVERIFY(QSettings(s.settingsPath, QSettings::IniFormat).value("zv_signed_out").toBool());

        s.credentials->removeFails = true; // still locked at the next start
        auto *second = s.credentials;
        {
            TokenStore next(std::unique_ptr<CredentialStore>(second), s.settings());
            // The second start finds secret "t" and the marker, and the removal fails again. It
            // must offer no token and keep the marker for another try.
            await(next.load());
            QVERIFY(!next.hasToken());
            s.credentials = new MemoryCredentialStore;
            s.credentials->secret = second->secret;
        }

        TokenStore unlocked(std::unique_ptr<CredentialStore>(s.credentials), s.settings());
        // The third start can remove at last. The secret and the marker both go, as a marker left
        // behind would have nothing more to guard.
        await(unlocked.load());
        QVERIFY(!unlocked.hasToken());
        QVERIFY(!s.credentials->secret);
        QVERIFY(!QSettings(s.settingsPath, QSettings::IniFormat).contains("zv_signed_out"));
    }

    void newSignInEndsTheSignedOutMarker()
    {
        Stores s;
        auto *first = s.credentials;
        {
            TokenStore tokens(std::unique_ptr<CredentialStore>(first), s.settings());
            await(tokens.save(u"old"_qs, std::nullopt));
            first->removeFails = true;
            QTest::ignoreMessage(QtDebugMsg,
                                 "No credential store answered; the sign-in is kept for this run only.");
            await(tokens.clear());
            // Removal still fails here, but saving works. The save must also lift the marker set
            // by clear(), or the next load() would throw "new" away as signed out.
            await(tokens.save(u"new"_qs, std::nullopt));
            s.credentials = new MemoryCredentialStore;
            s.credentials->secret = first->secret;
        }
        TokenStore next(std::unique_ptr<CredentialStore>(s.credentials), s.settings());
        await(next.load());
        QCOMPARE(next.token(), u"new"_qs);
    }

    void signInDuringLoadWins()
    {
        Stores s;
        s.credentials->secret = u"old"_qs;
        TokenStore tokens(std::unique_ptr<CredentialStore>(s.credentials), s.settings());
        // The load is begun but not awaited, and the save is run to its end first. When the load
        // then finishes, the "old" it may have read must not replace "new".
        auto loading = tokens.load();
        await(tokens.save(u"new"_qs, std::nullopt));
        await(std::move(loading));
        QCOMPARE(tokens.token(), u"new"_qs);
    }

    void locale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << u"ru"_qs << u"ru"_qs;
        QTest::newRow("en") << u"en"_qs << u"en"_qs;
        QTest::newRow("unsupported") << u"de"_qs << u"uz"_qs;
        // Codes are matched whole: "ru_RU" is not shortened to "ru" but falls back to Uzbek.
        QTest::newRow("with country") << u"ru_RU"_qs << u"uz"_qs;
        // A null string means that the key is not written at all, as on a first start.
        QTest::newRow("nothing") << QString() << u"uz"_qs;
    }
    void locale()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        SettingsFile s;
        // The temporary QSettings dies at the end of this statement, so the value is in the file
        // before the controller opens it.
        if (!stored.isNull())
            s.settings()->setValue("zv_locale", stored);
        LocaleController locale(s.settings());
        QCOMPARE(locale.language(), u"uz"_qs);
        locale.load();
        QCOMPARE(locale.language(), expected);
    }

    void localeSetIgnoresUnsupportedCodes()
    {
        SettingsFile s;
        LocaleController locale(s.settings());
        QSignalSpy changed(&locale, &LocaleController::languageChanged);
        locale.set(u"fr"_qs);
        // A refused code neither signals nor reaches the file, so an earlier choice would not be
        // overwritten by it.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!s.settings()->contains("zv_locale"));
        locale.set(u"en"_qs);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s.settings()->value("zv_locale").toString(), u"en"_qs);
        QCOMPARE(LocaleController::displayName(u"uz"_qs), u"O'zbekcha"_qs);
        QCOMPARE(LocaleController::displayName(u"ru"_qs), u"Русский"_qs);
    }

    void themeModeIsNotRemembered()
    {
        ThemeController first;
        QCOMPARE(first.set(ThemeController::Mode::dark), ThemeController::Mode::dark);
        // The second controller stands for the next start and is back at the system mode, although
        // the first one was set to dark.
        ThemeController next;
        QCOMPARE(next.mode(), ThemeController::Mode::system);
    }

    void configStoreKeepsTheFirstConfiguration()
    {
        AppConfigStore store(nullptr);
        QVERIFY(!store.oneidEnabled());
        AppConfigData first;
        first.oneid_url = u"https://id.example"_qs;
        store.set(first);
        AppConfigData second;
        // The second configuration has no oneid_url. Had it been taken, oneidEnabled() would be
        // false again, as it was before the first set().
        store.set(second);
        QVERIFY(store.oneidEnabled());
        QCOMPARE(store.config()->oneid_url, first.oneid_url);
    }
};

QTEST_GUILESS_MAIN(LocalStoresTest)
#include "tst_local_stores.moc"
