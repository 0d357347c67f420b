// The results list and a result's detail over the fake repository: what each
// section shows and hides, the thresholds and the rounding, the objection
// (its checks, the busy guard and the kept reason) and the AI analysis.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/results/ResultDetailPageState.h"
#include "features/results/ResultFormat.h"
#include "features/results/ResultsPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Everything but the id stays at its default, so a test sets just the fields it is about.
SessionSummary summary(qint64 id)
{
    SessionSummary s;
    s.id = id;
    return s;
}

// The fractions are chosen to show the rounding in fullDetailShowsEverySection: 87.4 becomes 87%,
// 72.5 becomes 73, 64.4 becomes 64 and a score of 7.4 out of 10 becomes 7/10.
ResultDetail fullDetail()
{
    ResultDetail d;
    d.session.id = 7;
    d.session.percentage = 87.4;
    d.session.grade = Grade::a;
    d.session.grade_label = QStringLiteral("A'lo");
    d.session.finished_at = QStringLiteral("14.12.2026 11:42");
    d.session.answers_count = 10;
    d.session.correct_answers_count = 8;
    d.session.interview_score = 72.5;
    d.session.camera_violations = 2;
    d.benchmark.participants = 12;
    d.benchmark.percentile = 75;
    d.benchmark.average = 64.4;
    // 92 and 70 fall on different sides of the limit at 85, so the two indicators get different
    // tones.
    d.indicatorScores = {{QStringLiteral("Muloqot"), 92}, {QStringLiteral("Tahlil"), 70}};
    OralAnswer oral;
    oral.question_text = QStringLiteral("O'zingiz haqingizda gapiring");
    // The indicator becomes the title of the oral answer, not the question text. Without an
    // indicator a general title is used, as sparseDetailHidesWhatIsAbsent shows.
    oral.indicator = QStringLiteral("Muloqot");
    oral.score = 7.4;
    oral.max_score = 10;
    oral.content_feedback = QStringLiteral("<b>Yaxshi</b> javob");
    d.oralAnswers = {oral};
    return d;
}

// Reads one metric from a group of the detail map. The index must exist: a group that is missing
// gives an empty list, and at() does not check for that.
QVariantMap metric(const QVariantMap &detail, const char *group, int index)
{
    return detail.value(QLatin1String(group)).toList().at(index).toMap();
}

} // namespace

// One fake serves all tests and is reset by init(). Each test queues replies by name, drives a
// state object and then reads back the state, the shown message and the calls the fake has
// counted.
class ResultsStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Holds the address of m_fake, so it is declared after it: members are destroyed in reverse
    // order and the fake outlives the handle.
    RepositoryHandle m_handle{&m_fake};

    // Queue the result before calling this, because the load starts as soon as both the id and the
    // repository are set. The pointer is owned by the test, which lets it destroy the state while
    // a request is still running.
    std::unique_ptr<ResultDetailPageState> detailState(qint64 id = 7)
    {
        auto state = std::make_unique<ResultDetailPageState>();
        state->setSessionId(id);
        state->setRepository(&m_handle);
        return state;
    }

    QVariantMap settledDetail(ResultDetailPageState &state)
    {
        // On failure QTRY_VERIFY runs a plain return, which does not compile in a function that
        // returns a value. The lambda takes that return, so after a timeout the failure is
        // recorded and the line below still runs.
        [&] { QTRY_VERIFY(!state.pending()->isWaiting()); }();
        return state.pending()->value().toMap();
    }

private slots:
    // Qt Test runs this before every test and every data row. Messages is shared by the whole
    // process, so a text left from an earlier row could otherwise satisfy or spoil a later check.
    void init()
    {
        m_fake.reset();
        Messages::instance().hide();
    }

    // An invalid QVariant stands for an absent value, which must show as a dash and not as 0.
    void rounding_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("percent");
        QTest::newRow("87.4 down") << QVariant(87.4) << u"87"_qs << u"87%"_qs;
        // Halves go up. Together with 72.5 shown as 73 in the full detail, this rules out rounding
        // halves to the even number.
        QTest::newRow("87.5 up") << QVariant(87.5) << u"88"_qs << u"88%"_qs;
        QTest::newRow("87.6 up") << QVariant(87.6) << u"88"_qs << u"88%"_qs;
        QTest::newRow("zero") << QVariant(0.0) << u"0"_qs << u"0%"_qs;
        // Rounding -0.4 gives a negative zero in floating point, and that would print with its
        // minus sign.
        QTest::newRow("small negative is 0, not -0") << QVariant(-0.4) << u"0"_qs << u"0%"_qs;
        // The text is not capped at 100, unlike the bar in indicatorTones.
        QTest::newRow("120") << QVariant(120.0) << u"120"_qs << u"120%"_qs;
        QTest::newRow("absent") << QVariant() << u"—"_qs << u"—"_qs;
    }
    void rounding()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, whole);
        QFETCH(QString, percent);
        // The table cannot tell zero from absent by number alone, so validity decides: 0.0 becomes
        // an optional holding 0, an invalid variant becomes nullopt.
        const std::optional<double> v =
            value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
        QCOMPARE(ResultFormat::whole(v), whole);
        QCOMPARE(ResultFormat::percent(v), percent);
    }

    // Both limits belong to the upper band: 85 is green and 84.9 blue, 65 is blue and 64.9 amber.
    // The limits apply to the raw value, since 84.9 rounded first would count as 85 and turn
    // green.
    void indicatorTones_data()
    {
        QTest::addColumn<double>("percentage");
        QTest::addColumn<QColor>("tone");
        QTest::addColumn<double>("fill");
        QTest::newRow("92 green") << 92.0 << Palette::success << 0.92;
        QTest::newRow("85 green") << 85.0 << Palette::success << 0.85;
        QTest::newRow("84.9 blue") << 84.9 << Palette::primary << 0.849;
        QTest::newRow("70 blue") << 70.0 << Palette::primary << 0.70;
        QTest::newRow("65 blue") << 65.0 << Palette::primary << 0.65;
        QTest::newRow("64.9 amber") << 64.9 << Palette::warning << 0.649;
        QTest::newRow("40 amber") << 40.0 << Palette::warning << 0.40;
        // The bar's share is cut to the range 0 to 1, so 120 gives 1.0 rather than 1.2, while the
        // tone is still chosen from the uncut value.
        QTest::newRow("120 fills the bar") << 120.0 << Palette::success << 1.0;
        QTest::newRow("negative is empty") << -5.0 << Palette::warning << 0.0;
    }
    void indicatorTones()
    {
        QFETCH(double, percentage);
        QFETCH(QColor, tone);
        QFETCH(double, fill);
        QCOMPARE(ResultFormat::indicatorTone(percentage), tone);
        // QCOMPARE compares doubles with a relative tolerance, so 84.9 divided by 100 need not
        // match 0.849 to the last bit. Against 0.0 that tolerance is no help, so the negative row
        // needs a true zero.
        QCOMPARE(ResultFormat::barFill(percentage), fill);
    }

    // The letter and the percent have separate colour columns because they differ when there is no
    // grade: the letter is grey and the percent blue. With a grade both take the grade's colour.
    void cards_data()
    {
        QTest::addColumn<SessionSummary>("s");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QColor>("gradeColor");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QColor>("percentColor");

        SessionSummary none = summary(1);
        none.percentage = 55;
        QTest::newRow("no grade: grey dash, blue percent")
            << none << u"—"_qs << Palette::slate400 << u"Natija"_qs << QString() << u"55%"_qs
            << Palette::primary;

        // Date and count are joined by a dot only when both are there; the rows below have just
        // one of them or neither.
        SessionSummary aPlus = summary(2);
        aPlus.grade = Grade::aPlus;
        aPlus.grade_label = QStringLiteral("A'lo");
        aPlus.finished_at = QStringLiteral("14.12.2026");
        aPlus.answers_count = 10;
        aPlus.correct_answers_count = 8;
        aPlus.percentage = 87.4;
        QTest::newRow("A+ green, full line")
            << aPlus << u"A+"_qs << Palette::success << u"A'lo"_qs
            << u"14.12.2026 · 8/10 to'g'ri"_qs << u"87%"_qs << Palette::success;

        // A known number of answers without a correct count reads as 0/10, so the missing part
        // counts as zero and does not hide the line.
        SessionSummary a = summary(3);
        a.grade = Grade::a;
        a.answers_count = 10;
        QTest::newRow("A green, no correct count is 0")
            << a << u"A"_qs << Palette::success << u"Natija"_qs << u"0/10 to'g'ri"_qs << u"—"_qs
            << Palette::success;

        // Without a count the date stands alone, with no separator left hanging.
        SessionSummary b = summary(4);
        b.grade = Grade::b;
        b.finished_at = QStringLiteral("13.12.2026");
        QTest::newRow("B blue, no count")
            << b << u"B"_qs << Palette::primary << u"Natija"_qs << u"13.12.2026"_qs << u"—"_qs
            << Palette::primary;

        SessionSummary c = summary(5);
        c.grade = Grade::c;
        QTest::newRow("C amber") << c << u"C"_qs << Palette::warning << u"Natija"_qs << QString()
                                 << u"—"_qs << Palette::warning;
        SessionSummary d = summary(6);
        d.grade = Grade::d;
        QTest::newRow("D red") << d << u"D"_qs << Palette::danger << u"Natija"_qs << QString()
                               << u"—"_qs << Palette::danger;
    }
    void cards()
    {
        QFETCH(SessionSummary, s);
        QFETCH(QString, letter);
        QFETCH(QColor, gradeColor);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, percent);
        QFETCH(QColor, percentColor);
        // The card is a map read by key, so these key names are part of what is tested. A renamed
        // key would come back as an empty value.
        const QVariantMap card = ResultFormat::card(s);
        QCOMPARE(card.value(u"id"_qs).toLongLong(), s.id);
        QCOMPARE(card.value(u"letter"_qs).toString(), letter);
        QCOMPARE(card.value(u"gradeColor"_qs).value<QColor>(), gradeColor);
        QCOMPARE(card.value(u"title"_qs).toString(), title);
        QCOMPARE(card.value(u"subtitle"_qs).toString(), subtitle);
        QCOMPARE(card.value(u"percent"_qs).toString(), percent);
        QCOMPARE(card.value(u"percentColor"_qs).value<QColor>(), percentColor);
    }

    void listLoadsInTheServersOrderAndReloads()
    {
        // 30 comes before 12, so a list that sorted by ascending id would fail the order checks
        // below.
        SessionSummary first = summary(30);
        first.percentage = 91;
        // The first reply serves the initial load, the second the reload. The 20 ms delays leave
        // time to see the waiting and refreshing states before a reply arrives.
        m_fake.answer(u"results"_qs, QList<SessionSummary>{first, summary(12)}, 20ms);
        m_fake.fail(u"results"_qs, ApiException::network(), 20ms);
        ResultsPageState state;
        state.setRepository(&m_handle);
        QVERIFY(state.pending()->isWaiting());
        QTRY_VERIFY(state.pending()->isDone());
        const QVariantList cards = state.pending()->value().toList();
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards.at(0).toMap().value(u"id"_qs).toLongLong(), 30);
        QCOMPARE(cards.at(0).toMap().value(u"percent"_qs).toString(), u"91%"_qs);
        QCOMPARE(cards.at(1).toMap().value(u"id"_qs).toLongLong(), 12);

        // A failed refresh keeps the cards and says why.
        QSignalSpy changed(&state, &ResultsPageState::pendingChanged);
        state.reload();
        // The reload must work on the same Pending object. Replacing it would emit the signal and
        // lose the cards while the request runs.
        QCOMPARE(changed.size(), 0);
        // Refreshing is a state of its own: the old value stays readable, while isWaiting() covers
        // the first load.
        QVERIFY(state.pending()->isRefreshing());
        QTRY_VERIFY(!state.pending()->isRefreshing());
        QCOMPARE(state.pending()->value().toList().size(), 2);
        // The expected text is built with the same helper from the same error, so the test does
        // not depend on its wording.
        QCOMPARE(Messages::instance().text(),
                 Pending::refreshFailedText(ApiException::network().firstError()));
        QCOMPARE(m_fake.count(u"results"_qs), 2);
    }

    // A reply that cannot be read is no message for the user, so the field name given to ReadError
    // must not appear. An ApiException, by contrast, shows its own text, as detailFailureAndRetry
    // checks.
    void listReadErrorShowsTheGenericText()
    {
        m_fake.fail(u"results"_qs, ReadError("id"));
        ResultsPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.pending()->isFailed());
        QCOMPARE(state.pending()->message(), u"Xatolik yuz berdi"_qs);
    }

    void detailWaitsForBothIdAndRepository()
    {
        m_fake.answer(u"result"_qs, fullDetail());
        ResultDetailPageState state;
        state.setRepository(&m_handle);
        // The repository alone is not enough: without an id there is nothing to ask for.
        QCOMPARE(m_fake.count(u"result"_qs), 0);
        state.setSessionId(7);
        // No waiting here, so the request has to leave within setSessionId() itself. detailState()
        // sets the two in the opposite order, which must work too.
        QCOMPARE(m_fake.count(u"result"_qs), 1);
        QCOMPARE(m_fake.lastArguments(u"result"_qs), QVariantList{7});
    }

    void fullDetailShowsEverySection()
    {
        m_fake.answer(u"result"_qs, fullDetail());
        auto state = detailState();
        const QVariantMap d = settledDetail(*state);
        QCOMPARE(d.value(u"percent"_qs).toString(), u"87%"_qs);
        // Letter and label joined with a dot, as the score pill shows them.
        QCOMPARE(d.value(u"pill"_qs).toString(), u"A · A'lo"_qs);
        QCOMPARE(d.value(u"finishedAt"_qs).toString(), u"14.12.2026 11:42"_qs);
        QVERIFY(d.value(u"hasFinishedAt"_qs).toBool());

        QVERIFY(d.value(u"showBenchmark"_qs).toBool());
        QCOMPARE(metric(d, "benchmark", 0).value(u"value"_qs).toString(), u"75%"_qs);
        QCOMPARE(metric(d, "benchmark", 0).value(u"caption"_qs).toString(), u"Nomzodlardan yuqori"_qs);
        // 64.4 rounded down, and without a percent sign, because the average is a score.
        QCOMPARE(metric(d, "benchmark", 1).value(u"value"_qs).toString(), u"64"_qs);
        QCOMPARE(metric(d, "benchmark", 1).value(u"caption"_qs).toString(), u"O'rtacha ball"_qs);
        QCOMPARE(metric(d, "benchmark", 2).value(u"value"_qs).toString(), u"12"_qs);
        QCOMPARE(metric(d, "benchmark", 2).value(u"caption"_qs).toString(), u"Ishtirokchi"_qs);
        QCOMPARE(metric(d, "benchmark", 2).value(u"color"_qs).value<QColor>(), Palette::teal);

        QCOMPARE(metric(d, "answers", 0).value(u"value"_qs).toString(), u"8/10"_qs);
        QCOMPARE(metric(d, "answers", 0).value(u"caption"_qs).toString(), u"To'g'ri javob"_qs);
        // 72.5 rounded up to 73.
        QCOMPARE(metric(d, "answers", 1).value(u"value"_qs).toString(), u"73"_qs);
        QCOMPARE(metric(d, "answers", 1).value(u"caption"_qs).toString(), u"Suhbat bali"_qs);
        QCOMPARE(metric(d, "answers", 2).value(u"value"_qs).toString(), u"2"_qs);
        QCOMPARE(metric(d, "answers", 2).value(u"caption"_qs).toString(), u"Kamera buzilishi"_qs);
        // Two violations make the number red. With none it is grey, see the sparse detail.
        QCOMPARE(metric(d, "answers", 2).value(u"color"_qs).value<QColor>(), Palette::danger);

        const QVariantList indicators = d.value(u"indicators"_qs).toList();
        QCOMPARE(indicators.size(), 2);
        QCOMPARE(indicators.at(0).toMap().value(u"name"_qs).toString(), u"Muloqot"_qs);
        QCOMPARE(indicators.at(0).toMap().value(u"percent"_qs).toString(), u"92%"_qs);
        // 70 lies between 65 and 85, hence the blue tone.
        QCOMPARE(indicators.at(1).toMap().value(u"tone"_qs).value<QColor>(), Palette::primary);

        const QVariantList orals = d.value(u"orals"_qs).toList();
        QCOMPARE(orals.size(), 1);
        const QVariantMap oral = orals.at(0).toMap();
        QCOMPARE(oral.value(u"title"_qs).toString(), u"Muloqot"_qs);
        // Score and maximum are both needed for this text: 7.4 of 10 gives 7/10.
        QCOMPARE(oral.value(u"score"_qs).toString(), u"7/10"_qs);
        // The tags pass through unchanged; the formatter neither strips nor escapes them, so the
        // page has to show the text as plain.
        QCOMPARE(oral.value(u"feedback"_qs).toString(), u"<b>Yaxshi</b> javob"_qs);
        QVERIFY(oral.value(u"hasFeedback"_qs).toBool());
        QVERIFY(!d.value(u"hasObjection"_qs).toBool());
    }

    void sparseDetailHidesWhatIsAbsent()
    {
        ResultDetail sparse;
        sparse.session.id = 9;
        // Zero participants hide the whole benchmark. One is enough to show it, see
        // benchmarkWithOneParticipant.
        sparse.benchmark.participants = 0;
        OralAnswer oral;
        oral.question_text = QStringLiteral("Savol");
        // A score without its maximum gives an empty score text, not a 5 on its own.
        oral.score = 5;
        // Feedback that is set but empty counts as no feedback.
        oral.content_feedback = QString();
        sparse.oralAnswers = {oral};
        m_fake.answer(u"result"_qs, sparse);
        auto state = detailState(9);
        const QVariantMap d = settledDetail(*state);
        QCOMPARE(d.value(u"percent"_qs).toString(), u"—"_qs);
        QCOMPARE(d.value(u"pill"_qs).toString(), u" · "_qs);
        QVERIFY(!d.value(u"hasFinishedAt"_qs).toBool());
        QVERIFY(!d.value(u"showBenchmark"_qs).toBool());
        QCOMPARE(metric(d, "answers", 0).value(u"value"_qs).toString(), u"—"_qs);
        QCOMPARE(metric(d, "answers", 1).value(u"value"_qs).toString(), u"—"_qs);
        // Missing violations read as 0, while the missing answers and interview score beside them
        // show a dash.
        QCOMPARE(metric(d, "answers", 2).value(u"value"_qs).toString(), u"0"_qs);
        QCOMPARE(metric(d, "answers", 2).value(u"color"_qs).value<QColor>(), Palette::slate500);
        QVERIFY(d.value(u"indicators"_qs).toList().isEmpty());
        const QVariantMap o = d.value(u"orals"_qs).toList().at(0).toMap();
        QCOMPARE(o.value(u"title"_qs).toString(), u"Og'zaki savol"_qs);
        QCOMPARE(o.value(u"score"_qs).toString(), QString());
        QVERIFY(!o.value(u"hasFeedback"_qs).toBool());
    }

    // The number of participants alone decides whether the section appears. Percentile and average
    // may still be absent and then show dashes inside it.
    void benchmarkWithOneParticipant()
    {
        ResultDetail d;
        d.benchmark.participants = 1;
        m_fake.answer(u"result"_qs, d);
        auto state = detailState();
        const QVariantMap v = settledDetail(*state);
        QVERIFY(v.value(u"showBenchmark"_qs).toBool());
        QCOMPARE(metric(v, "benchmark", 0).value(u"value"_qs).toString(), u"—"_qs);
        QCOMPARE(metric(v, "benchmark", 1).value(u"value"_qs).toString(), u"—"_qs);
        QCOMPARE(metric(v, "benchmark", 2).value(u"value"_qs).toString(), u"1"_qs);
    }

    void detailFailureAndRetry()
    {
        // Replies are used in order, so the first load fails and the reload gets the result.
        m_fake.fail(u"result"_qs, ApiException(ApiErrorKind::notFound, u"Topilmadi"_qs, 404));
        m_fake.answer(u"result"_qs, fullDetail());
        auto state = detailState();
        QTRY_VERIFY(state->pending()->isFailed());
        QCOMPARE(state->pending()->message(), u"Topilmadi"_qs);
        // After a failed first load there is no old value to keep, and reload() must still lead
        // from failed to done.
        state->reload();
        QTRY_VERIFY(state->pending()->isDone());
        QCOMPARE(m_fake.count(u"result"_qs), 2);
    }

    // The message column holds the trimmed text, which is either sent or kept as the draft. The
    // nine emoji take 18 UTF-16 units, so a check on QString::size() would accept them; the limit
    // has to count whole characters.
    void objectionReasons_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("message");
        // Eleven characters as typed, 3 + 5 + 3, but five once trimmed. Counting before trimming
        // would let it through.
        QTest::newRow("five letters with spaces") << u"   salom   "_qs << false << u"salom"_qs;
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("nine characters") << u"123456789"_qs << false << u"123456789"_qs;
        // Thirteen characters as typed. The line break is trimmed like the spaces, which leaves
        // exactly ten, and the limit itself is allowed.
        QTest::newRow("exactly ten after trimming") << u"  1234567890\n"_qs << true
                                                    << u"1234567890"_qs;
        // Letters outside the basic plane count once each.
        QTest::newRow("nine emoji") << u"😀😀😀😀😀😀😀😀😀"_qs << false << u"😀😀😀😀😀😀😀😀😀"_qs;
    }
    void objectionReasons()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QFETCH(QString, message);
        m_fake.answer(u"result"_qs, fullDetail());
        m_fake.answer(u"submitObjection"_qs);
        auto state = detailState();
        // The result is settled first, so a load still running cannot mix with what the objection
        // does.
        settledDetail(*state);
        state->submitObjection(typed);
        QTRY_VERIFY(!state->objectionBusy());
        // A refused reason must be stopped before the repository, so the fake counts no call at
        // all.
        QCOMPARE(m_fake.count(u"submitObjection"_qs), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(m_fake.lastArguments(u"submitObjection"_qs), (QVariantList{7, message}));
            QCOMPARE(Messages::instance().text(), u"E'tirozingiz yuborildi"_qs);
            // The draft is cleared only after the objection went through; the next opening of the
            // dialog then starts empty.
            QCOMPARE(state->objectionDraft(), QString());
        } else {
            QCOMPARE(Messages::instance().text(), u"Kamida 10 belgi kiriting"_qs);
            // Offered again as the dialog's starting text.
            QCOMPARE(state->objectionDraft(), message);
        }
    }

    void successfulObjectionReloadsAndShowsTheBadge()
    {
        ResultDetail after = fullDetail();
        // The status is the only difference between the two results, so the badge can come only
        // from the second one.
        after.objectionStatus = QStringLiteral("ko'rib chiqilmoqda");
        m_fake.answer(u"result"_qs, fullDetail());
        m_fake.answer(u"result"_qs, after);
        // The delay keeps the request open long enough for objectionBusy() to be seen as true.
        m_fake.answer(u"submitObjection"_qs, 50ms);
        auto state = detailState();
        settledDetail(*state);
        state->submitObjection(u"Savollar noto'g'ri baholandi"_qs);
        QVERIFY(state->objectionBusy());
        // The second fetch is started by the accepted objection; the test never calls reload().
        QTRY_COMPARE(m_fake.count(u"result"_qs), 2);
        const QVariantMap d = settledDetail(*state);
        QVERIFY(d.value(u"hasObjection"_qs).toBool());
        QCOMPARE(d.value(u"objectionBadge"_qs).toString(),
                 u"E'tiroz yuborilgan — holat: ko'rib chiqilmoqda"_qs);
        QVERIFY(!state->objectionBusy());
    }

    void busyObjectionSendsNothingMore()
    {
        m_fake.answer(u"result"_qs, fullDetail());
        m_fake.answer(u"submitObjection"_qs, 200ms);
        auto state = detailState();
        settledDetail(*state);
        state->submitObjection(u"Birinchi e'tiroz matni"_qs);
        QVERIFY(state->objectionBusy());
        // The reason is long enough to be valid, so only the busy guard can hold it back.
        state->submitObjection(u"Ikkinchi e'tiroz matni"_qs);
        QCOMPARE(m_fake.count(u"submitObjection"_qs), 1);
        // The second text is not lost.
        QCOMPARE(state->objectionDraft(), u"Ikkinchi e'tiroz matni"_qs);
        QTRY_VERIFY(!state->objectionBusy());
        // Checked again after the first request has ended: the second text is kept as the draft
        // and is not queued to be sent later.
        QCOMPARE(m_fake.count(u"submitObjection"_qs), 1);
    }

    // Both failures keep the reason, but only the server's refusal has a text to show.
    void rejectedObjectionKeepsTheText_data()
    {
        QTest::addColumn<bool>("apiError");
        QTest::newRow("server refuses") << true;
        QTest::newRow("other failure") << false;
    }
    void rejectedObjectionKeepsTheText()
    {
        QFETCH(bool, apiError);
        m_fake.answer(u"result"_qs, fullDetail());
        if (apiError) {
            m_fake.fail(u"submitObjection"_qs,
                        ApiException(ApiErrorKind::conflict, u"E'tiroz allaqachon yuborilgan"_qs,
                                     409));
        } else {
            m_fake.fail(u"submitObjection"_qs, ReadError("body"));
        }
        auto state = detailState();
        settledDetail(*state);
        state->submitObjection(u"  Natija noto'g'ri hisoblangan  "_qs);
        QTRY_VERIFY(!state->objectionBusy());
        // For the other failure nothing may be shown, so the flag is compared directly. init() has
        // hidden any earlier message.
        QCOMPARE(Messages::instance().isShown(), apiError);
        if (apiError)
            QCOMPARE(Messages::instance().text(), u"E'tiroz allaqachon yuborilgan"_qs);
        // The draft is stored trimmed, without the spaces typed around it.
        QCOMPARE(state->objectionDraft(), u"Natija noto'g'ri hisoblangan"_qs);
        // The result is not fetched again.
        QCOMPARE(m_fake.count(u"result"_qs), 1);
    }

    void objectionAnsweredAfterTheScreenWentIsDropped()
    {
        m_fake.answer(u"result"_qs, fullDetail());
        m_fake.answer(u"submitObjection"_qs, 50ms);
        auto state = detailState();
        settledDetail(*state);
        state->submitObjection(u"Natija noto'g'ri hisoblangan"_qs);
        // Destroys the state while its request is still open, as leaving the screen would.
        state.reset();
        // Longer than the 50 ms of the reply, so the late answer has arrived before the checks. It
        // must neither show a message nor reload the result through the destroyed state.
        QTest::qWait(120);
        QVERIFY(!Messages::instance().isShown());
        QCOMPARE(m_fake.count(u"result"_qs), 1);
    }

    void analysisSections()
    {
        AiAnalysis a;
        a.strategy = QStringLiteral("<a href='x'>Reja</a>");
        // The first entry is turned round for display, giving the second field, a colon and then
        // the first. The empty entry still yields a bullet with just the colon and a space.
        a.focus_areas = {{QStringLiteral("Kurs o'tish"), QStringLiteral("Muloqot")}, {}};
        a.resources = {QStringLiteral("Kitob")};
        m_fake.answer(u"result"_qs, fullDetail());
        m_fake.answer(u"aiAnalyze"_qs, a);
        auto state = detailState();
        // Called without waiting for the detail: the analysis has its own Pending and does not
        // need the loaded result.
        state->analyze();
        QTRY_VERIFY(state->analysis()->isDone());
        const QVariantMap v = state->analysis()->value().toMap();
        QCOMPARE(v.value(u"strategy"_qs).toString(), a.strategy);
        const QVariantList sections = v.value(u"sections"_qs).toList();
        // Only the lists with entries become sections, so the focus areas come first here although
        // strengths would stand before them.
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(0).toMap().value(u"title"_qs).toString(), u"E'tibor qaratish kerak"_qs);
        QCOMPARE(sections.at(0).toMap().value(u"color"_qs).value<QColor>(), Palette::warning);
        QCOMPARE(sections.at(0).toMap().value(u"bullets"_qs).toStringList(),
                 (QStringList{u"Muloqot: Kurs o'tish"_qs, u": "_qs}));
        QCOMPARE(sections.at(1).toMap().value(u"title"_qs).toString(), u"Manbalar"_qs);
        QCOMPARE(sections.at(1).toMap().value(u"color"_qs).value<QColor>(), Palette::teal);

        // One entry in every list fixes the full order of the sections. The strategy is not among
        // them, because it has a key of its own.
        const QVariantMap all = ResultFormat::analysis(
            AiAnalysis{u"S"_qs, {u"a"_qs}, {{u"b"_qs, u"c"_qs}}, {u"d"_qs}, {u"e"_qs}});
        QStringList titles;
        for (const QVariant &s : all.value(u"sections"_qs).toList())
            titles.append(s.toMap().value(u"title"_qs).toString());
        QCOMPARE(titles, (QStringList{u"Kuchli tomonlar"_qs, u"E'tibor qaratish kerak"_qs,
                                      u"Oylik reja"_qs, u"Manbalar"_qs}));
        QVERIFY(ResultFormat::analysis(AiAnalysis{}).value(u"sections"_qs).toList().isEmpty());
    }

    void everyOpeningAsksAgain()
    {
        m_fake.answer(u"result"_qs, fullDetail());
        m_fake.fail(u"aiAnalyze"_qs, ApiException(ApiErrorKind::serviceUnavailable, u"AI band"_qs, 503));
        m_fake.answer(u"aiAnalyze"_qs, AiAnalysis{u"Reja"_qs, {}, {}, {}, {}});
        auto state = detailState();
        state->analyze();
        // Kept to be compared with the object of the second request. After that request it is no
        // longer read, only its address is used.
        Pending *first = state->analysis();
        QTRY_VERIFY(first->isFailed());
        QCOMPARE(first->message(), u"AI band"_qs);
        state->analyze();
        // Each call makes a new Pending, so the earlier failure cannot show through while the new
        // request runs. reload() on the list does the opposite and keeps its object.
        QVERIFY(state->analysis() != first);
        QTRY_VERIFY(state->analysis()->isDone());
        QCOMPARE(m_fake.count(u"aiAnalyze"_qs), 2);
        QCOMPARE(m_fake.lastArguments(u"aiAnalyze"_qs), QVariantList{7});
        // The detail itself is untouched.
        QCOMPARE(m_fake.count(u"result"_qs), 1);
    }
};

// The moc output is included after the class because the class with Q_OBJECT lives in this source
// file and not in a header.
QTEST_MAIN(ResultsStateTest)
#include "tst_state.moc"
