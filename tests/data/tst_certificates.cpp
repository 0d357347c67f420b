/*
 * Checks the reading of certificates and support messages, and the repository calls for
 * certificates, PDF download, support chat and AI chat. Literal JSON goes through the readers
 * first, to settle which keys are required, which are strict and which tolerate odd values. The
 * remaining tests put the same kinds of answer behind a loopback server and follow them through
 * the repository to a result, a ReadError for an unreadable body, or an ApiException for an error
 * status. Where a call sends data, the recorded request is checked as well.
 */
#include "ApiFixture.h"

#include "data/models/CertificateRecords.h"
#include "data/models/SupportRecords.h"

#include <QTest>

#include <boost/json/parse.hpp>

namespace {

// For object literals only. A top-level list throws here, so the bare list case is tested through
// the server instead, in certificates_data.
Json::Object parseObject(const QByteArray &text)
{
    return boost::json::parse(std::string_view(text.constData(), size_t(text.size()))).as_object();
}

// Returns false when the reader accepts the JSON, so a rule that is loosened shows up as a failed
// row. Exceptions other than ReadError pass through and are not counted as a refusal.
template <typename T>
bool readFails(const QByteArray &json)
{
    try {
        (void)T::fromJson(parseObject(json));
    } catch (const ReadError &) {
        return true;
    }
    return false;
}

// The percentage is deliberately text while total_score is a number, so the full read also covers
// conversion. The total_score and qr values are not compared by fullCertificate.
const QByteArray kCertificate = R"({"id": 7, "certificate_number": "ZLV-2025-0007", "issued_at": "12.03.2025",
    "user_name": "Aziza Karimova", "position": "Bosh mutaxassis", "organization": "Markaziy apparat",
    "grade": "A+", "grade_label": "Namunali", "total_score": 94, "percentage": "93.5",
    "contest_title": "Kadrlar zaxirasi", "verify_url": "https://127.0.0.1/v/7", "qr": "data:image/png"})";

} // namespace

class CertificatesTest : public QObject
{
    Q_OBJECT

private slots:
    void fullCertificate()
    {
        const auto c = Certificate::fromJson(parseObject(kCertificate));
        QCOMPARE(c.id, qint64(7));
        QCOMPARE(c.certificate_number, QStringLiteral("ZLV-2025-0007"));
        QCOMPARE(c.issued_at, QStringLiteral("12.03.2025"));
        QCOMPARE(c.user_name, std::optional<QString>(QStringLiteral("Aziza Karimova")));
        QCOMPARE(c.position, std::optional<QString>(QStringLiteral("Bosh mutaxassis")));
        QCOMPARE(c.organization, std::optional<QString>(QStringLiteral("Markaziy apparat")));
        // The grade is matched by its wire text, "A+", and kept as an enum value; the readable
        // form travels separately in grade_label.
        QCOMPARE(c.grade, std::optional<Grade>(Grade::aPlus));
        QCOMPARE(c.grade_label, std::optional<QString>(QStringLiteral("Namunali")));
        // The text "93.5" must give the number 93.5. Other numeric keys are not this forgiving: an
        // id sent as text is rejected below.
        QCOMPARE(c.percentage, std::optional<double>(93.5));
        QCOMPARE(c.contest_title, std::optional<QString>(QStringLiteral("Kadrlar zaxirasi")));
        QCOMPARE(c.verify_url, std::optional<QString>(QStringLiteral("https://127.0.0.1/v/7")));
    }

    // Shows what is tolerated. The id 3.8 is cut to 3, the lower-case grade "a" matches no grade,
    // and the percentage "abc" is not a number, so the last two stay unset and the record equals a
    // default one with id 3.
    void minimalCertificate()
    {
        Certificate expected;
        expected.id = 3;
        QCOMPARE(Certificate::fromJson(parseObject(R"({"id": 3.8, "grade": "a", "percentage": "abc"})")), expected);
    }

    // The id is the one key a certificate can't do without; the other rows fail for a wrong type,
    // not for absence.
    void certificateRejected_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no id") << QByteArray(R"({"certificate_number": "C-1"})");
        QTest::newRow("null id") << QByteArray(R"({"id": null})");
        QTest::newRow("text id") << QByteArray(R"({"id": "7"})");
        // Organisation must be plain text. An object holding a name is refused and the name is not
        // picked out of it.
        QTest::newRow("organisation object") << QByteArray(R"({"id": 7, "organization": {"id": 1, "name": "X"}})");
        QTest::newRow("number as number") << QByteArray(R"({"id": 7, "certificate_number": 7})");
        // Compare the grade "a" in minimalCertificate: unknown text gives no grade, whereas a
        // value that is not text fails the read.
        QTest::newRow("grade as number") << QByteArray(R"({"id": 7, "grade": 5})");
        QTest::newRow("verify_url as flag") << QByteArray(R"({"id": 7, "verify_url": true})");
        // The key is type-checked even though no test here reads a qr value back.
        QTest::newRow("qr as object") << QByteArray(R"({"id": 7, "qr": {}})");
    }
    void certificateRejected()
    {
        QFETCH(QByteArray, json);
        QVERIFY(readFails<Certificate>(json));
    }

    void supportMessage_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("mine");
        QTest::newRow("user") << QByteArray(R"({"id": 1, "sender_type": "user"})") << QStringLiteral("user") << true;
        // Ownership depends on the exact text "user". "User" is kept as sent but does not count as
        // the reader's own message.
        QTest::newRow("capitalised user") << QByteArray(R"({"id": 1, "sender_type": "User"})") << QStringLiteral("User") << false;
        QTest::newRow("staff") << QByteArray(R"({"id": 1, "sender_type": "admin"})") << QStringLiteral("admin") << false;
        // Without a sender the message is attributed to "system", so it is never shown as the
        // user's own.
        QTest::newRow("missing is system") << QByteArray(R"({"id": 1})") << QStringLiteral("system") << false;
        QTest::newRow("null is system") << QByteArray(R"({"id": 1, "sender_type": null})") << QStringLiteral("system") << false;
    }
    void supportMessage()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, senderType);
        QFETCH(bool, mine);
        const auto m = SupportMessage::fromJson(parseObject(json));
        QCOMPARE(m.sender_type, senderType);
        QCOMPARE(m.isMine(), mine);
    }

    // Leaving out sender_type is fine, as the rows above show, but a number in its place is not.
    // The id is required, as for certificates.
    void supportMessageRejected_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no id") << QByteArray(R"({"body": "Salom"})");
        QTest::newRow("text id") << QByteArray(R"({"id": "1"})");
        QTest::newRow("sender_type as number") << QByteArray(R"({"id": 1, "sender_type": 1})");
        QTest::newRow("body as list") << QByteArray(R"({"id": 1, "body": ["a"]})");
        // Times are kept as the server's text and are not parsed, so a numeric timestamp is
        // refused instead of converted.
        QTest::newRow("created_at as number") << QByteArray(R"({"id": 1, "created_at": 1700000000})");
    }
    void supportMessageRejected()
    {
        QFETCH(QByteArray, json);
        QVERIFY(readFails<SupportMessage>(json));
    }

    // ---- operations over loopback ----

    void certificates_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        // The server's order is kept; ids 2 and 1 are not sorted.
        QTest::newRow("list") << QByteArray(R"({"data": [{"id": 2}, {"id": 1}]})") << QList<qint64>{2, 1};
        QTest::newRow("number skipped") << QByteArray(R"({"data": [1, {"id": 5}]})") << QList<qint64>{5};
        // The list may come bare or under "data". An answer with neither, as in the last two rows,
        // gives an empty list and no error, so an empty result does not prove that the server had
        // no certificates.
        QTest::newRow("bare list") << QByteArray(R"([{"id": 9}])") << QList<qint64>{9};
        QTest::newRow("data as object") << QByteArray(R"({"data": {"id": 1}})") << QList<qint64>{};
        QTest::newRow("no data") << QByteArray(R"({"certificates": [{"id": 1}]})") << QList<qint64>{};
    }
    void certificates()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        ApiFixture f;
        f.server.on("GET", "/api/v1/certificates", TestServer::json(answer));
        QList<qint64> read;
        for (const auto &c : TestAwait::await(f.repository.certificates()))
            read.append(c.id);
        QCOMPARE(read, ids);
        QCOMPARE(f.server.last().method, QByteArray("GET"));
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/certificates"));
    }

    // The first entry is readable, but the second has no id, so the call fails as a whole instead
    // of returning a shortened list. Only elements that are not objects are skipped, like the 1 in
    // the "number skipped" row.
    void certificateWithoutIdFailsTheList()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/certificates", TestServer::json(R"({"data": [{"id": 1}, {"issued_at": "x"}]})"));
        (void)TestAwait::failure<ReadError>(f.repository.certificates());
    }

    void certificatePdf_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Holds a zero byte and a byte above 127 to show that the content is treated as raw data.
        // The length must be given: sizeof is 25 with the terminator, so 24 bytes are copied,
        // while building the array from the pointer alone would stop at the zero byte after 9.
        static const char pdf[] = "%PDF-1.4\n\x00\xff binary\n%%EOF";
        QTest::newRow("pdf") << QByteArray(pdf, sizeof pdf - 1);
        // An empty body with status 200 is handed over as an empty array, not as an error, so a
        // caller that opens the file has to handle that.
        QTest::newRow("empty") << QByteArray();
    }
    void certificatePdf()
    {
        QFETCH(QByteArray, body);
        ApiFixture f;
        f.server.on("GET", "/api/v1/certificates/7/download", TestServer::Reply{200, body, "application/pdf"});
        QCOMPARE(TestAwait::await(f.repository.certificatePdf(7)), body);
        QCOMPARE(f.server.last().method, QByteArray("GET"));
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/certificates/7/download"));
    }

    // On an error status the body is read as a JSON error and not returned as if it were the PDF:
    // 404 gives kind notFound together with the server's own message.
    void certificatePdfServerErrorPassesThrough()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/certificates/8/download", TestServer::json(404, R"({"message": "Topilmadi"})"));
        const auto error = TestAwait::failure<ApiException>(f.repository.certificatePdf(8));
        QCOMPARE(error.kind(), ApiErrorKind::notFound);
        QCOMPARE(error.message(), QStringLiteral("Topilmadi"));
    }

    void supportMessages_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("bodies");
        // The "x" between the two messages is skipped without failing the conversation or
        // disturbing its order.
        QTest::newRow("conversation")
            << QByteArray(R"({"messages": [{"id": 1, "body": "Salom", "sender_type": "user"}, "x",
                                           {"id": 2, "body": "Assalomu alaykum", "sender_type": "support"}]})")
            << QStringList{QStringLiteral("Salom"), QStringLiteral("Assalomu alaykum")};
        QTest::newRow("messages as object") << QByteArray(R"({"messages": {"id": 1}})") << QStringList();
        // Only the "messages" key is looked at. A list under "data", which the certificate call
        // would accept, gives an empty conversation here.
        QTest::newRow("no messages") << QByteArray(R"({"data": [{"id": 1}]})") << QStringList();
    }
    void supportMessages()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, bodies);
        ApiFixture f;
        f.server.on("GET", "/api/v1/support/conversation", TestServer::json(answer));
        QStringList read;
        for (const auto &m : TestAwait::await(f.repository.supportMessages()))
            read.append(m.body);
        QCOMPARE(read, bodies);
        QCOMPARE(f.server.last().method, QByteArray("GET"));
    }

    void sendSupportMessage()
    {
        ApiFixture f;
        // The stored message comes back under "message", and its fields, not the text that was
        // sent, fill the returned record. The status 201 is taken as success just like 200.
        f.server.on("POST", "/api/v1/support/messages",
                    TestServer::json(201, R"({"message": {"id": 40, "sender_type": "user", "sender_name": "Aziza",
                                                          "body": "Parolni tiklay olmayapman", "created_at": "10:02"}})"));
        const auto m = TestAwait::await(f.repository.sendSupportMessage(QStringLiteral("Parolni tiklay olmayapman")));
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        // The complete key list is compared, so an extra key in the request fails the test just as
        // a missing one would.
        QCOMPARE(f.lastKeys(), QStringList{QStringLiteral("body")});
        QCOMPARE(f.lastJson().at("body").as_string(), "Parolni tiklay olmayapman");
        QVERIFY(m.isMine());
        QCOMPARE(m.sender_name, QStringLiteral("Aziza"));
        QCOMPARE(m.created_at, QStringLiteral("10:02"));
    }

    // The server may have stored the message; without it in the answer the send still fails.
    void sendWithoutMessageFails_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("missing") << QByteArray(R"({"ok": true})");
        QTest::newRow("null") << QByteArray(R"({"message": null})");
        // Here "message" is a status text, not the stored message object, and must not be taken
        // for one.
        QTest::newRow("text") << QByteArray(R"({"message": "Yuborildi"})");
        // The object is there, but the message reader requires an id, so its own rule makes the
        // send fail.
        QTest::newRow("without id") << QByteArray(R"({"message": {"body": "x"}})");
    }
    void sendWithoutMessageFails()
    {
        QFETCH(QByteArray, answer);
        ApiFixture f;
        f.server.on("POST", "/api/v1/support/messages", TestServer::json(answer));
        (void)TestAwait::failure<ReadError>(f.repository.sendSupportMessage(QStringLiteral("x")));
    }

    // The reply is used when it is there, otherwise the error text takes its place as the answer.
    // The "Limit tugadi" row therefore completes normally, and the caller can't tell from the
    // result that it was an error.
    void aiChat_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reply") << QByteArray(R"({"reply": "Arizani onlayn yuboring."})") << QStringLiteral("Arizani onlayn yuboring.");
        QTest::newRow("reply wins over error") << QByteArray(R"({"reply": "Ha", "error": "Limit"})") << QStringLiteral("Ha");
        QTest::newRow("error only") << QByteArray(R"({"error": "Limit tugadi"})") << QStringLiteral("Limit tugadi");
        QTest::newRow("null reply, error") << QByteArray(R"({"reply": null, "error": "Xizmat band"})") << QStringLiteral("Xizmat band");
        // With neither key the result is an empty text. QCOMPARE treats a null and an empty
        // QString as equal, so this does not fix which of the two is returned.
        QTest::newRow("empty answer") << QByteArray(R"({})") << QString();
        QTest::newRow("both null") << QByteArray(R"({"reply": null, "error": null})") << QString();
    }
    void aiChat()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        ApiFixture f;
        f.server.on("POST", "/api/v1/ai/chat", TestServer::json(answer));
        QCOMPARE(TestAwait::await(f.repository.aiChat(QStringLiteral("Ta'tilni qanday olaman?"))), expected);
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        QCOMPARE(f.lastKeys(), QStringList{QStringLiteral("message")});
        QCOMPARE(f.lastJson().at("message").as_string(), "Ta'tilni qanday olaman?");
    }

    // Null counts as absent, but a reply or error of another type is neither converted to text nor
    // passed over; it fails the read.
    void aiChatRejected_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("reply as number") << QByteArray(R"({"reply": 42})");
        QTest::newRow("error as object") << QByteArray(R"({"error": {"code": 1}})");
    }
    void aiChatRejected()
    {
        QFETCH(QByteArray, answer);
        ApiFixture f;
        f.server.on("POST", "/api/v1/ai/chat", TestServer::json(answer));
        (void)TestAwait::failure<ReadError>(f.repository.aiChat(QStringLiteral("?")));
    }
};

// Supplies main(), so each test source is built as its own executable.
QTEST_MAIN(CertificatesTest)
#include "tst_certificates.moc"
