#include "FakeRepository.h"

#include "app/LocaleFollower.h"
#include "app/RepositoryScope.h"
#include "data/models/CertificateRecords.h"
#include "features/certificates/CertificateDetailState.h"
#include "features/contests/TestRunnerState.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Reading = std::function<QString(QObject *)>;
using Making = std::function<std::unique_ptr<QObject>(FakeRepository &)>;

Question question(qint64 id)
{
    Question q;
    q.id = id;
    q.text = u"Savol %1"_s.arg(id);
    q.options.append(QuestionOption{id * 10, u"Variant"_s});
    return q;
}

Certificate certificate()
{
    Certificate c;
    c.id = 41;
    c.contest_title = u"Raqamli savodxonlik"_s;
    c.percentage = 87.6;
    return c;
}

QString firstRowLabel(QObject *state)
{
    const QVariantList rows = state->property("rows").toList();
    return rows.isEmpty() ? QString() : rows.first().toMap().value(u"label"_s).toString();
}

} // namespace

Q_DECLARE_METATYPE(Making)
Q_DECLARE_METATYPE(Reading)

// A screen's state that is alive when the language changes tells its screen
// to read its texts again, and keeps what the user has done so far.
class LiveLanguageTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;

private slots:
    void cleanup() { LocaleFollower::install(u"uz"_s); }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<Making>("make");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<Reading>("read");
        QTest::addColumn<QString>("uzbek");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        const Making runnerWithAChoice = [](FakeRepository &fake) {
            auto runner = std::make_unique<TestRunnerState>(
                &fake, 31, 0, QList<Question>{question(1), question(2)});
            runner->choose(10);
            return std::unique_ptr<QObject>(std::move(runner));
        };
        const Making certificateDetail = [](FakeRepository &) {
            auto state = std::make_unique<CertificateDetailState>();
            state->setCertificate(QVariant::fromValue(certificate()));
            return std::unique_ptr<QObject>(std::move(state));
        };
        const auto plain = [](const char *name) {
            return Reading([name](QObject *state) { return state->property(name).toString(); });
        };

        QTest::newRow("test runner, position")
            << runnerWithAChoice << QByteArray("positionText") << plain("positionText")
            << u"Savol 1 / 2"_s << u"Вопрос 1 / 2"_s << u"Question 1 / 2"_s;
        QTest::newRow("test runner, main button")
            << runnerWithAChoice << QByteArray("mainLabel") << plain("mainLabel")
            << u"Keyingi"_s << u"Далее"_s << u"Next"_s;
        QTest::newRow("certificate, rows")
            << certificateDetail << QByteArray("rows") << Reading(firstRowLabel) << u"Tanlov"_s
            << u"Конкурс"_s << u"Contest"_s;
    }

    void textsFollowTheLanguage()
    {
        QFETCH(Making, make);
        QFETCH(QByteArray, property);
        QFETCH(Reading, read);
        const std::unique_ptr<QObject> state = make(m_fake);
        const QMetaProperty meta =
            state->metaObject()->property(state->metaObject()->indexOfProperty(property));
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy notified(state.get(), meta.notifySignal());
        const QVariant choice = state->property("chosenOption");

        QTEST(read(state.get()), "uzbek");
        LocaleFollower::install(u"ru"_s);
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
