/*
 * Tests the plain C++ rules behind the widgets without loading any QML. Most slots are tables that
 * map an input to a text, address, colour or file, with rows for absent and out-of-range input.
 * The Pending tests feed it directly or through two small coroutines that answer or fail after 10
 * ms, and check that it leaves the waiting state once and then stays put. Messages is tested on
 * local objects, one of them with a shortened display time.
 */
#include "core/utils/ErrorText.h"
#include "core/utils/Labels.h"
#include "core/utils/ProfileStatusLook.h"
#include "core/widgets/Avatars.h"
#include "core/widgets/BrandAssets.h"
#include "core/widgets/Messages.h"
#include "core/widgets/Pending.h"
#include "data/api/ApiException.h"
#include "data/models/ReadError.h"

#include "Await.h"

#include <QSignalSpy>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <stdexcept>

// Lets an exception_ptr travel in a test data column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// The timer makes the task suspend before it answers, so a caller sees the waiting state first.
// The timer lives in the coroutine frame and survives the suspension.
QCoro::Task<int> answerLater(int value)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10);
    co_await timer;
    co_return value;
}

// The error is taken by value, which keeps the exception alive while the task sleeps. Rethrowing
// inside the coroutine stores it in the task, where whoever awaits the result meets it.
QCoro::Task<int> failLater(std::exception_ptr error)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10);
    co_await timer;
    std::rethrow_exception(error);
}

} // namespace

// The decisions behind the shared components: which text, which picture,
// which colour, and how a pending result moves.
class RulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorText_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("shown");
        const FieldErrors general{{QStringLiteral("email"), {QStringLiteral("Email noto'g'ri")}},
                                  {QStringLiteral("general"), {QStringLiteral("Umumiy xato")}}};
        // The email entry stands before the general one, yet the general text wins over both it
        // and the exception's own message.
        QTest::newRow("general field message wins")
            << std::make_exception_ptr(ApiException(ApiErrorKind::validation, QStringLiteral("Tekshiruv xatosi"), 422, general))
            << "Umumiy xato";
        // Without a general entry, a field's message still goes before the exception's own.
        QTest::newRow("first field message")
            << std::make_exception_ptr(ApiException(ApiErrorKind::validation, QStringLiteral("Tekshiruv xatosi"), 422,
                                                    {{QStringLiteral("email"), {QStringLiteral("Email noto'g'ri")}}}))
            << "Email noto'g'ri";
        QTest::newRow("message without fields")
            << std::make_exception_ptr(ApiException(ApiErrorKind::notFound, QStringLiteral("Topilmadi"), 404))
            << "Topilmadi";
        QTest::newRow("network") << std::make_exception_ptr(ApiException::network()) << ApiException::network().firstError();
        // The technical text "bad type" is not shown; errors other than ApiException all give the
        // same sentence.
        QTest::newRow("reading error") << std::make_exception_ptr(ReadError("bad type")) << "Xatolik yuz berdi";
        QTest::newRow("anything else") << std::make_exception_ptr(std::runtime_error("boom")) << "Xatolik yuz berdi";
        // A thrown int does not derive from std::exception, so handling that type alone would not
        // cover this row.
        QTest::newRow("not an exception") << std::make_exception_ptr(42) << "Xatolik yuz berdi";
        // Rethrowing a null exception_ptr is undefined, so this case has to be settled before any
        // rethrow.
        QTest::newRow("no error") << std::exception_ptr() << "Xatolik yuz berdi";
    }

    void errorText()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, shown);
        QCOMPARE(ErrorText::of(error), shown);
    }

    void avatarPicture_data()
    {
        QTest::addColumn<QVariant>("address");
        QTest::addColumn<QUrl>("picture");
        QTest::newRow("absent") << QVariant() << QUrl();
        // A variant holding nullptr is valid, unlike the absent one above, so testing isValid()
        // alone would not catch it.
        QTest::newRow("null") << QVariant::fromValue(nullptr) << QUrl();
        QTest::newRow("empty") << QVariant(QString()) << QUrl();
        QTest::newRow("blank") << QVariant(QStringLiteral("  ")) << QUrl();
        // QVariant could convert 12 to the text "12"; the empty result shows that a convertible
        // value is not enough.
        QTest::newRow("not a text") << QVariant(12) << QUrl();
        QTest::newRow("address") << QVariant(QStringLiteral("http://127.0.0.1:8787/a.png"))
                                 << QUrl(QStringLiteral("http://127.0.0.1:8787/a.png"));
    }

    void avatarPicture()
    {
        QFETCH(QVariant, address);
        QFETCH(QUrl, picture);
        QCOMPARE(Avatars::pictureUrl(address), picture);
    }

    void profileStatusLook_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("icon");
        // Colours are written as 0xAARRGGBB, so 0xFF64748B is red 100, green 116, blue 139.
        QTest::newRow("draft") << int(ProfileStatus::draft) << "Qoralama" << QColor(0xFF64748Bu) << "edit_note";
        QTest::newRow("pending") << int(ProfileStatus::pending) << "Tekshiruvda" << QColor(0xFFF59E0Bu) << "hourglass_top";
        QTest::newRow("approved") << int(ProfileStatus::approved) << "Tasdiqlangan" << QColor(0xFF16A34Au) << "verified";
        QTest::newRow("rejected") << int(ProfileStatus::rejected) << "Rad etilgan" << QColor(0xFFDC2626u) << "error_outline";
    }

    void profileStatusLook()
    {
        QFETCH(int, status);
        QFETCH(QString, label);
        QFETCH(QColor, color);
        QFETCH(QString, icon);
        const auto look = ProfileStatusLook::of(ProfileStatus(status));
        QCOMPARE(look.label, label);
        QCOMPARE(look.color, color);
        QCOMPARE(look.icon, icon);
        // The lookup by plain int must give the same look as the one by enum.
        QCOMPARE(Labels::profileStatus(status), look);
    }

    void markSource_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("file");
        QTest::newRow("brand") << int(BrandAssets::Brand) << "zv-icon-primary.svg";
        QTest::newRow("dark") << int(BrandAssets::Dark) << "zv-icon-reversed.svg";
        // Numbers outside the enum, too high or negative, fall back on the brand mark instead of
        // an empty address.
        QTest::newRow("unknown") << 5 << "zv-icon-primary.svg";
        QTest::newRow("negative") << -1 << "zv-icon-primary.svg";
    }

    void markSource()
    {
        QFETCH(int, variant);
        QFETCH(QString, file);
        const QUrl url = BrandAssets::markSource(variant);
        QCOMPARE(url.toString(), QStringLiteral("qrc:/qt/qml/Zelvaro/assets/brand/") + file);
        // QFile does not open qrc: URLs, so the path is turned into a resource path: /qt/qml/...
        // becomes :/qt/qml/... This catches a file missing from the resources, which comparing the
        // address would not.
        QVERIFY(QFile::exists(QLatin1Char(':') + url.path()));
    }

    void pendingSettlesOnce()
    {
        Pending pending;
        QSignalSpy changed(&pending, &Pending::changed);
        QVERIFY(pending.isWaiting());
        QCOMPARE(pending.state(), Pending::Waiting);

        pending.complete(42);
        QVERIFY(pending.isDone());
        QCOMPARE(pending.value().toInt(), 42);
        // The first outcome stands: a later failure or value changes neither state, value nor
        // message, and sends no second signal.
        pending.fail(QStringLiteral("kech"));
        pending.complete(7);
        QVERIFY(pending.isDone());
        QCOMPARE(pending.value().toInt(), 42);
        QVERIFY(pending.message().isEmpty());
        QCOMPARE(changed.count(), 1);

        Pending failed;
        failed.fail(std::make_exception_ptr(ApiException(ApiErrorKind::conflict, QStringLiteral("Band"), 409)));
        // The same rule the other way round: a value arriving after a failure is dropped, so
        // value() stays invalid.
        failed.complete(1);
        QVERIFY(failed.isFailed());
        QCOMPARE(failed.message(), QStringLiteral("Band"));
        QVERIFY(!failed.value().isValid());
    }

    void pendingTracksATask()
    {
        QObject owner;
        Pending *ok = Pending::track(answerLater(5), &owner);
        QCOMPARE(ok->parent(), &owner);
        // Holds because the task is still asleep on its timer when track() returns.
        QVERIFY(ok->isWaiting());
        QTRY_VERIFY(ok->isDone());
        QCOMPARE(ok->value().toInt(), 5);

        // The failure text follows the same rule as ErrorText: a reading error gives the general
        // sentence, and a network error below gives its own.
        Pending *read = Pending::track(failLater(std::make_exception_ptr(ReadError("x"))), &owner);
        QTRY_VERIFY(read->isFailed());
        QCOMPARE(read->message(), QStringLiteral("Xatolik yuz berdi"));

        Pending *api = Pending::track(failLater(std::make_exception_ptr(ApiException::network())), &owner);
        QTRY_VERIFY(api->isFailed());
        QCOMPARE(api->message(), ApiException::network().firstError());
    }

    void pendingGoneBeforeTheAnswer()
    {
        // Tracked without a parent, so the test owns the object and may delete it while the task
        // is still running.
        auto *pending = Pending::track(answerLater(1));
        delete pending;
        // The task still finishes and finds nobody to tell.
        TestAwait::await(answerLater(0));
        // Extra time in the event loop, so that a late touch of the deleted object would happen
        // inside this test.
        QTest::qWait(30);
    }

    void messagesReplaceAndHide()
    {
        Messages messages;
        QSignalSpy changed(&messages, &Messages::changed);
        QVERIFY(!messages.isShown());
        messages.show(QStringLiteral("Birinchi"));
        QVERIFY(messages.isShown());
        QCOMPARE(messages.text(), QStringLiteral("Birinchi"));
        const int first = messages.serial();
        messages.show(QStringLiteral("Birinchi"));
        // Showing the same text again still raises the serial, which is how a repeat can be told
        // from no change.
        QCOMPARE(messages.serial(), first + 1);
        messages.hide();
        QVERIFY(!messages.isShown());
        // Two shows and one hide make three signals; the repeated text is not skipped.
        QCOMPARE(changed.count(), 3);
    }

    void messageGoesAfterItsTime()
    {
        QCOMPARE(Messages::durationMs, 4000);
        // A 30 ms display time replaces the usual 4000 ms, keeping the wait short.
        Messages messages(nullptr, 30);
        messages.show(QStringLiteral("Saqlandi"));
        QTRY_VERIFY(!messages.isShown());
        // Hiding clears only the shown flag; the last text stays readable.
        QCOMPARE(messages.text(), QStringLiteral("Saqlandi"));
    }
};

QTEST_MAIN(RulesTest)
#include "tst_rules.moc"
