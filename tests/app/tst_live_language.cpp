/*
 * Switches the interface language while page states are alive and checks that their texts change
 * with it. Data rows give the Uzbek, Russian and English text expected; a test builds a state over
 * the fake repository, reads the text, installs another language through LocaleFollower and reads
 * again from the same state. The installed language is shared by the whole process, so it has to
 * be put back after each run. Three kinds of text are covered: properties with a notify signal,
 * cards composed from a loaded list, and failure messages.
 */
#include "FakeRepository.h"

#include "app/LocaleFollower.h"
#include "app/RepositoryScope.h"
#include "core/widgets/Pending.h"
#include "data/api/ApiClient.h"
#include "data/api/ApiException.h"
#include "data/models/CertificateRecords.h"
#include "features/certificates/CertificateDetailState.h"
#include "features/certificates/CertificatesPageState.h"
#include "features/contests/TestRunnerState.h"
#include "features/results/ResultsPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Reading = std::function<QString(QObject *)>;
using Making = std::function<std::unique_ptr<QObject>(FakeRepository &)>;

// The option's id is ten times the question's, so question(1) offers option 10, the one chosen in
// the runner rows.
Question question(qint64 id)
{
    Question q;
    q.id = id;
    q.text = u"Savol %1"_s.arg(id);
    q.options.append(QuestionOption{id * 10, u"Variant"_s});
    return q;
}

// A certificate with a title, for the detail state. The list test uses a default-made one instead,
// because there the missing title is the point.
Certificate certificate()
{
    Certificate c;
    c.id = 41;
    c.contest_title = u"Raqamli savodxonlik"_s;
    c.percentage = 87.6;
    return c;
}

// 8 correct out of 10 is what the card line "8/10 to'g'ri" is made from.
SessionSummary result()
{
    SessionSummary s;
    s.id = 7;
    s.answers_count = 10;
    s.correct_answers_count = 8;
    return s;
}

// Reads one field of the first card through the state's "pending" property, so it works for both
// list pages. With no pending object or no cards it returns a null string, and the test then fails
// on a text mismatch instead of reading from an empty list.
QString firstCard(QObject *state, const QString &key)
{
    const Pending *pending = state->property("pending").value<Pending *>();
    const QVariantList cards = pending ? pending->value().toList() : QVariantList();
    return cards.isEmpty() ? QString() : cards.first().toMap().value(key).toString();
}

QString firstRowLabel(QObject *state)
{
    const QVariantList rows = state->property("rows").toList();
    return rows.isEmpty() ? QString() : rows.first().toMap().value(u"label"_s).toString();
}

} // namespace

// QTest keeps column values by metatype, so the function types must be declared before addColumn
// and QFETCH can use them. The macro specialises a global template and therefore stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Making)
Q_DECLARE_METATYPE(Reading)
using Failing = std::function<ApiException()>;
// The failure rows hold a function, so the exception is built when the row runs and not when the
// table is filled.
Q_DECLARE_METATYPE(Failing)

// A screen's state that is alive when the language changes tells its screen
// to read its texts again, and keeps what the user has done so far.
class LiveLanguageTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;

private slots:
    // Runs after every row, also after a failed check, which leaves the test function early. The
    // failure test ends in English and relies on this to give the next row Uzbek again.
    void cleanup()
    {
        LocaleFollower::install(u"uz"_s);
        m_fake.reset();
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<Making>("make");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<Reading>("read");
        QTest::addColumn<QString>("uzbek");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        // Two questions with the first one showing give "1 / 2". The choice is made before any
        // language change, so that the test can see whether it survives.
        const Making runnerWithAChoice = [](FakeRepository &fake) {
            auto runner = std::make_unique<TestRunnerState>(
                &fake, 31, 0, QList<Question>{question(1), question(2)});
            runner->choose(10);
            return std::unique_ptr<QObject>(std::move(runner));
        };
        // The certificate is handed over directly, so this state needs no repository and ignores
        // the fake.
        const Making certificateDetail = [](FakeRepository &) {
            auto state = std::make_unique<CertificateDetailState>();
            state->setCertificate(QVariant::fromValue(certificate()));
            return std::unique_ptr<QObject>(std::move(state));
        };
        // The lambda keeps just the pointer to the name. That holds because the names passed in
        // are string literals, which live as long as the program.
        const auto plain = [](const char *name) {
            return Reading([name](QObject *state) { return state->property(name).toString(); });
        };

        QTest::newRow("test runner, position")
            << runnerWithAChoice << QByteArray("positionText") << plain("positionText")
            << u"Savol 1 / 2"_s << u"Вопрос 1 из 2"_s << u"Question 1 of 2"_s;
        QTest::newRow("test runner, main button")
            << runnerWithAChoice << QByteArray("mainLabel") << plain("mainLabel")
            << u"Keyingi"_s << u"Далее"_s << u"Next"_s;
        QTest::newRow("certificate, rows")
            << certificateDetail << QByteArray("rows") << Reading(firstRowLabel) << u"Tanlov"_s
            << u"Конкурс"_s << u"Contest"_s;
    }

    // Cards a list composed from what the server sent are made again.
    void loadedListsFollowTheLanguage_data()
    {
        // "screen" selects the state class to build, while "key" is the card field to read.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("uzbek");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("results, card line") << u"results"_s << u"subtitle"_s << u"8/10 to'g'ri"_s
                                            << u"8/10 верно"_s << u"8/10 correct"_s;
        // A default Certificate has no title, so its card shows the translated word in place of
        // one.
        QTest::newRow("certificates, untitled card")
            << u"certificates"_s << u"title"_s << u"Sertifikat"_s << u"Сертификат"_s << u"Certificate"_s;
    }

    void loadedListsFollowTheLanguage()
    {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        // Both lists are scripted whatever the row, so the choice of screen is made in one place
        // below.
        m_fake.answer(u"results"_s, QList<SessionSummary>{result()});
        m_fake.answer(u"certificates"_s, QList<Certificate>{Certificate{}});
        RepositoryHandle handle(&m_fake);
        std::unique_ptr<QObject> state;
        if (screen == u"results")
            state = std::make_unique<ResultsPageState>();
        else
            state = std::make_unique<CertificatesPageState>();
        // The state is held as a plain QObject, so the repository is set by property name instead
        // of through either class.
        state->setProperty("repository", QVariant::fromValue(&handle));
        QTRY_VERIFY(state->property("pending").value<Pending *>()->isDone());
        // The spy is made after loading has finished, so the signals of the load are not counted.
        // The first switch must then give exactly one change.
        QSignalSpy changed(state->property("pending").value<Pending *>(), &Pending::changed);

        QTEST(firstCard(state.get(), key), "uzbek");
        LocaleFollower::install(u"ru"_s);
        QCOMPARE(changed.count(), 1);
        // The new text must be there as soon as install() returns, since no event loop runs in
        // between to fetch the list again.
        QTEST(firstCard(state.get(), key), "russian");
        LocaleFollower::install(u"en"_s);
        QTEST(firstCard(state.get(), key), "english");
        LocaleFollower::install(u"uz"_s);
        QTEST(firstCard(state.get(), key), "uzbek");
    }

    // A failure's text of ours follows too; the server's own text would not.
    void failureTextFollowsTheLanguage_data()
    {
        QTest::addColumn<Failing>("failure");
        QTest::addColumn<QString>("uzbek");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("no connection")
            << Failing(&ApiException::network)
            << u"Internet aloqasi yo'q yoki server javob bermadi."_s
            << u"Нет подключения к интернету или сервер не ответил."_s
            << u"No internet connection, or the server did not respond."_s;
        // With no text from the server, the message is chosen by the status: 404 gives
        // "Topilmadi." and its translations.
        QTest::newRow("status without a message")
            << Failing([] { return ApiException::withoutMessage(404); })
            << u"Topilmadi."_s << u"Не найдено."_s << u"Not found."_s;
        QTest::newRow("our text with a number")
            << Failing([] {
                   // This text carries a number, and the 32 must appear in all three languages.
                   return ApiException::ofOwnText(ApiErrorKind::unknown, ApiClient::fileTooLargeMessage);
               })
            << u"Fayl hajmi 32 MB dan oshmasligi kerak"_s
            << u"Размер файла не должен превышать 32 МБ"_s
            << u"The file must not be larger than 32 MB"_s;
        QTest::newRow("the server's text stays")
            << Failing([] {
                   // A text that came with the exception has no translation, so the three columns
                   // are the same.
                   return ApiException(ApiErrorKind::unknown, u"Serverdan xabar"_s, 500);
               })
            << u"Serverdan xabar"_s << u"Serverdan xabar"_s << u"Serverdan xabar"_s;
    }

    // The list fails once, and the message is then read in three languages from that same failure.
    // It must be worked out from the kind of failure at reading time or renewed on the switch, not
    // kept as the first text.
    void failureTextFollowsTheLanguage()
    {
        QFETCH(Failing, failure);
        m_fake.fail(u"results"_s, failure());
        RepositoryHandle handle(&m_fake);
        ResultsPageState state;
        state.setRepository(&handle);
        QTRY_VERIFY(state.pending()->isFailed());
        QTEST(state.pending()->message(), "uzbek");
        LocaleFollower::install(u"ru"_s);
        QTEST(state.pending()->message(), "russian");
        LocaleFollower::install(u"en"_s);
        QTEST(state.pending()->message(), "english");
    }

    void textsFollowTheLanguage()
    {
        QFETCH(Making, make);
        QFETCH(QByteArray, property);
        QFETCH(Reading, read);
        const std::unique_ptr<QObject> state = make(m_fake);
        // An unknown name gives index -1 and an invalid property, which has no notify signal. A
        // misspelt row therefore stops at the next check.
        const QMetaProperty meta =
            state->metaObject()->property(state->metaObject()->indexOfProperty(property));
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy notified(state.get(), meta.notifySignal());
        // A state without this property gives an invalid value both here and at the end, so the
        // last comparison also holds for the certificate row.
        const QVariant choice = state->property("chosenOption");

        QTEST(read(state.get()), "uzbek");
        LocaleFollower::install(u"ru"_s);
        // At least one signal is asked for, not exactly one: a screen has to be told to read
        // again, and being told twice does no harm.
        QVERIFY(notified.count() >= 1);
        QTEST(read(state.get()), "russian");
        LocaleFollower::install(u"en"_s);
        QTEST(read(state.get()), "english");
        LocaleFollower::install(u"uz"_s);
        QTEST(read(state.get()), "uzbek");
        // What the user chose stays chosen.
        QCOMPARE(state->property("chosenOption"), choice);
    }
};

QTEST_GUILESS_MAIN(LiveLanguageTest)
#include "tst_live_language.moc"
