// The bell's poll left running for a long time against the real demo server:
// whatever one poll holds (the reply, the answer, the coroutine) must be given
// back, so resident memory stays flat however long the home shell is open.
#include "Await.h"
#include "DemoServer.h"
#include "MemoryCredentialStore.h"

#include "app/RepositoryScope.h"
#include "data/api/ApiClient.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ApiRepository.h"
#include "features/dashboard/DashboardPageState.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <numeric>

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

using TestAwait::await;

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Least-squares slope of ys over xs.
double slope(const QList<double> &xs, const QList<double> &ys)
{
    const double mx = std::accumulate(xs.begin(), xs.end(), 0.0) / double(xs.size());
    const double my = std::accumulate(ys.begin(), ys.end(), 0.0) / double(ys.size());
    double num = 0, den = 0;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        num += (xs[i] - mx) * (ys[i] - my);
        den += (xs[i] - mx) * (xs[i] - mx);
    }
    return num / den;
}

// Waits for the poll's answer, looking every millisecond: qWaitFor's own
// pauses would make the run mostly sleep.
bool pollEnded(const DashboardPageState &state)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (!state.polling())
            loop.quit();
    });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    look.start();
    return loop.exec() == 0;
}

} // namespace

class UnreadPollSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void residentMemoryStaysFlatOverManyPolls()
    {
#ifdef UNDER_ADDRESS_SANITIZER
        // AddressSanitizer keeps freed blocks in quarantine, so resident
        // memory grows by design; LeakSanitizer covers this build instead.
        QSKIP("resident memory says nothing under AddressSanitizer");
#endif
        constexpr int polls = 1200;
        constexpr int warmUp = 200;
        constexpr int sampleEvery = 20;
        // A retained reply or answer per poll would be several KiB each.
        constexpr double limitKiBPer100 = 64;

        DemoServer server(QStringLiteral(ZELVARO_DEMO_SERVER));
        QTemporaryDir dir;
        TokenStore tokens(std::make_unique<MemoryCredentialStore>(),
                          std::make_unique<QSettings>(dir.filePath(u"s.ini"_qs), QSettings::IniFormat));
        QNetworkAccessManager network;
        ApiClient client(&network, server.origin(), [&tokens] { return tokens.token(); });
        ApiRepository repository(client, tokens);
        await(repository.login(u"demo"_qs, u"demo-2026"_qs));

        RepositoryHandle handle(&repository);
        DashboardPageState state;
        state.setRepository(&handle);
        // The test ticks the poll itself, one after the other, as fast as
        // the server answers.
        state.pollTimer()->stop();
        QTRY_VERIFY(state.pending() && state.pending()->isDone());

        QList<double> xs, ys;
        for (int poll = 1; poll <= polls; ++poll) {
            state.pollNow();
            QVERIFY(pollEnded(state));
            QVERIFY(state.unreadCount().has_value());
            if (poll > warmUp && poll % sampleEvery == 0) {
                xs.append(poll);
                ys.append(double(residentKiB()));
            }
        }
        const double perHundred = slope(xs, ys) * 100;
        qInfo("%d polls, resident %.0f KiB -> %.0f KiB, slope %.1f KiB per 100 polls", polls,
              ys.first(), ys.last(), perHundred);
        QVERIFY2(perHundred <= limitKiBPer100, qPrintable(u"%1 KiB per 100 polls"_qs.arg(perHundred)));
    }
};

QTEST_GUILESS_MAIN(UnreadPollSoakTest)
#include "tst_unread_poll_soak.moc"
