/*
 * Runs the credential store and the token store against a real keychain, waiting for each
 * asynchronous call with await(). A token must survive from one TokenStore to the next and be gone
 * after clear(). The last test takes the session bus away to see that reading still ends without a
 * secret.
 */
#include "Await.h"

#include "data/api/CredentialStore.h"
#include "data/api/TokenStore.h"

#include <QTemporaryDir>
#include <QTest>

using TestAwait::await;

// Runs inside a private D-Bus session with an unlocked keyring.
class TokenStoreKeyringTest : public QObject
{
    Q_OBJECT

private slots:
    void keychainRoundTrip()
    {
        KeychainCredentialStore store(u"ZelvaroTest"_qs, u"zv_token"_qs);
        QVERIFY(await(store.write(u"kc-secret"_qs)));
        const auto read = await(store.read());
        QVERIFY(read.available);
        QCOMPARE(read.secret, std::optional<QString>(u"kc-secret"_qs));
        QVERIFY(await(store.remove()));
        // A removed secret and an unreachable store are different answers: the store is still
        // available, it just holds nothing.
        const auto gone = await(store.read());
        QVERIFY(gone.available);
        QVERIFY(!gone.secret);
        QVERIFY(await(store.remove())); // removing nothing is fine
    }

    void tokenStoreOverTheKeychain()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"s.ini"_qs);
        {
            // The inner block destroys this store before the next one is made, so the token can
            // only come back from the keychain or the settings file, not from memory.
            TokenStore tokens(std::make_unique<KeychainCredentialStore>(u"ZelvaroTest"_qs, u"zv_token"_qs),
                              std::make_unique<QSettings>(ini, QSettings::IniFormat));
            await(tokens.save(u"persisted"_qs, std::nullopt));
        }
        TokenStore next(std::make_unique<KeychainCredentialStore>(u"ZelvaroTest"_qs, u"zv_token"_qs),
                        std::make_unique<QSettings>(ini, QSettings::IniFormat));
        await(next.load());
        QCOMPARE(next.token(), u"persisted"_qs);
        await(next.clear());
        // A third store over the same places shows that clear() reached what is stored, not only
        // the second store's own copy.
        TokenStore third(std::make_unique<KeychainCredentialStore>(u"ZelvaroTest"_qs, u"zv_token"_qs),
                         std::make_unique<QSettings>(ini, QSettings::IniFormat));
        await(third.load());
        QVERIFY(!third.hasToken());
    }

    void noSecretServiceMeansNoTokenQuickly()
    {
        // Point the session bus nowhere: the store must answer "unavailable", not hang.
        const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvaro-bus");
        KeychainCredentialStore store(u"ZelvaroTestNoBus"_qs, u"zv_token"_qs,
                                      std::chrono::seconds(3));
        const auto read = await(store.read());
        // Restored before the check, because a failing QVERIFY returns at once and would leave
        // later code with the broken address.
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
        QVERIFY(!read.secret);
    }
};

QTEST_GUILESS_MAIN(TokenStoreKeyringTest)
#include "tst_token_store_keyring.moc"
