// A sign-out or account deletion cut short: the server takes the request and
// never answers, and the process is killed while it waits. The token must be
// gone from the real credential store all the same. The signed-in process is
// this test's own program, started again as a child.
#include "Await.h"
#include "RawTcpServer.h"

#include "data/api/ApiClient.h"
#include "data/api/CredentialStore.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ApiRepository.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using TestAwait::await;

namespace {

const auto kService = "ZelvaroCutSignOut";
const auto kKey = "zv_token";
const auto kToken = "cut-token";

std::unique_ptr<CredentialStore> keychain()
{
    return std::make_unique<KeychainCredentialStore>(QString::fromLatin1(kService),
                                                     QString::fromLatin1(kKey));
}

// The child: signs in (keeps a token), says so, waits for "go" on its input,
// then signs out or deletes the account and waits for an answer that never
// comes, until it is killed.
int signedInChild(const QString &origin, const QString &ini, const QString &operation)
{
    TokenStore tokens(keychain(), std::make_unique<QSettings>(ini, QSettings::IniFormat));
    QNetworkAccessManager network;
    ApiClient client(&network, QUrl(origin), [&] { return tokens.token(); });
    ApiRepository repository(client, tokens);
    await(tokens.save(QString::fromLatin1(kToken), std::nullopt));
    std::puts("saved");
    std::fflush(stdout);
    char line[16] = {};
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    auto ending = operation == u"delete" ? repository.deleteAccount() : repository.logout();
    return QCoreApplication::exec();
}

} // namespace

class SignOutKeyringTest : public QObject
{
    Q_OBJECT

private slots:
    void cutShortLeavesNoToken_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("sign-out") << u"logout"_qs << QByteArray("POST /api/v1/auth/logout");
        QTest::newRow("account deletion") << u"delete"_qs << QByteArray("DELETE /api/v1/auth/account");
    }
    void cutShortLeavesNoToken()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, request);
        RawTcpServer silent(RawTcpServer::Mode::Silent);
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"settings.ini"_qs);

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--signed-in-child"_qs, silent.origin().toString(), ini, operation});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine(), 15000);
        QCOMPARE(child.readLine().trimmed(), QByteArray("saved"));
        const auto before = await(keychain()->read());
        QCOMPARE(before.secret, std::optional<QString>(QString::fromLatin1(kToken)));

        child.write("go\n");
        QTRY_VERIFY_WITH_TIMEOUT(silent.received().contains(request), 15000);
        QVERIFY(silent.received().contains(QByteArray("Authorization: Bearer ") + kToken));
        child.kill();
        QVERIFY(child.waitForFinished(5000));

        const auto after = await(keychain()->read());
        QVERIFY(after.available);
        QVERIFY(!after.secret);
        TokenStore next(keychain(), std::make_unique<QSettings>(ini, QSettings::IniFormat));
        await(next.load());
        QVERIFY(!next.hasToken());
    }
};

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--signed-in-child") == 0) {
        QCoreApplication app(argc, argv);
        return signedInChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                             QString::fromLocal8Bit(argv[4]));
    }
    QCoreApplication app(argc, argv);
    SignOutKeyringTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sign_out_keyring.moc"
