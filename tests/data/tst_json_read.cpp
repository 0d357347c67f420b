#include "data/models/JsonRead.h"

#include <QTest>

#include <boost/json/parse.hpp>

namespace {

Json::Object parseObject(const char *text)
{
    return boost::json::parse(text).as_object();
}

// {"v": <json>} and the value under "v".
Json::Value wrapped(const QByteArray &json)
{
    // at() gives a reference into the temporary document; returning by value copies the member out
    // before that document dies.
    return boost::json::parse(("{\"v\":" + json + "}").toStdString()).as_object().at("v");
}

} // namespace

class JsonReadTest : public QObject
{
    Q_OBJECT

private slots:
    void toInt_data()
    {
        // Column names and types must match the QFETCH lines of the test, as they are looked up at
        // run time. The zero in rows without a value is a filler that the test never compares.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("int") << QByteArray("42") << true << qint64(42);
        QTest::newRow("text") << QByteArray("\"42\"") << true << qint64(42);
        QTest::newRow("text with spaces") << QByteArray("\" 42 \"") << true << qint64(42);
        QTest::newRow("signed text") << QByteArray("\"-7\"") << true << qint64(-7);
        // 0x1F is 1 * 16 + 15 = 31, and a sign may stand before the prefix, so -0x10 gives -16.
        QTest::newRow("hex text") << QByteArray("\"0x1F\"") << true << qint64(31);
        QTest::newRow("negative hex") << QByteArray("\"-0x10\"") << true << qint64(-16);
        QTest::newRow("decimal text") << QByteArray("\"4.2\"") << false << qint64(0);
        QTest::newRow("word") << QByteArray("\"abc\"") << false << qint64(0);
        QTest::newRow("empty text") << QByteArray("\"\"") << false << qint64(0);
        QTest::newRow("sign only") << QByteArray("\"-\"") << false << qint64(0);
        // About 1e20, past the qint64 maximum of 9223372036854775807: the result is empty, not
        // clamped or wrapped.
        QTest::newRow("overflowing text") << QByteArray("\"99999999999999999999\"") << false << qint64(0);
        // A JSON number is cut toward zero, so 4.9 gives 4 and -4.9 gives -4, where rounding down
        // would give -5. Text is treated differently: "4.2" above gives nothing.
        QTest::newRow("decimal") << QByteArray("4.9") << true << qint64(4);
        QTest::newRow("negative decimal") << QByteArray("-4.9") << true << qint64(-4);
        QTest::newRow("huge decimal") << QByteArray("1e300") << false << qint64(0);
        QTest::newRow("flag") << QByteArray("true") << false << qint64(0);
        QTest::newRow("null") << QByteArray("null") << false << qint64(0);
        QTest::newRow("list") << QByteArray("[1]") << false << qint64(0);
    }
    void toInt()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, present);
        QFETCH(qint64, expected);
        const auto value = wrapped(json);
        const auto result = Json::toInt(&value);
        // QCOMPARE returns from the test on a mismatch, so the dereference below never meets an
        // empty result.
        QCOMPARE(result.has_value(), present);
        if (present)
            QCOMPARE(*result, expected);
    }

    void toDouble_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("expected");
        QTest::newRow("int") << QByteArray("3") << true << 3.0;
        QTest::newRow("decimal") << QByteArray("2.5") << true << 2.5;
        QTest::newRow("text") << QByteArray("\"3\"") << true << 3.0;
        QTest::newRow("text with spaces") << QByteArray("\" 2.75 \"") << true << 2.75;
        QTest::newRow("plus sign") << QByteArray("\"+1.5\"") << true << 1.5;
        QTest::newRow("exponent") << QByteArray("\"1e3\"") << true << 1000.0;
        QTest::newRow("word") << QByteArray("\"abc\"") << false << 0.0;
        QTest::newRow("empty") << QByteArray("\"\"") << false << 0.0;
        QTest::newRow("not finite") << QByteArray("\"inf\"") << false << 0.0;
        QTest::newRow("list") << QByteArray("[]") << false << 0.0;
        QTest::newRow("null") << QByteArray("null") << false << 0.0;
    }
    void toDouble()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, present);
        QFETCH(double, expected);
        const auto value = wrapped(json);
        const auto result = Json::toDouble(&value);
        QCOMPARE(result.has_value(), present);
        if (present)
            QCOMPARE(*result, expected);
    }

    void toBool_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        // The texts TRUE and 1 count as true while yes does not. Numbers are true when they are
        // not zero, so 2 is true and 0.0 is false.
        QTest::newRow("TRUE text") << QByteArray("\"TRUE\"") << true;
        QTest::newRow("1 text") << QByteArray("\"1\"") << true;
        QTest::newRow("yes text") << QByteArray("\"yes\"") << false;
        QTest::newRow("zero decimal") << QByteArray("0.0") << false;
        QTest::newRow("two") << QByteArray("2") << true;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("object") << QByteArray("{}") << false;
    }
    void toBool()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, expected);
        const auto value = wrapped(json);
        QCOMPARE(Json::toBool(&value), expected);
        QCOMPARE(Json::toBool(nullptr), false);
    }

    void listSkipsWhatIsNotAnObject()
    {
        // Of the four elements in a, the number and the text are skipped, leaving x and y in
        // order. A member that is no list, such as b, or that is missing gives an empty list, not
        // an error.
        const auto o = parseObject(R"({"a":[1,{"n":"x"},"t",{"n":"y"}],"b":{"n":"z"}})");
        const auto read = [](const Json::Object &e) { return Json::text(e, "n", {}); };
        QCOMPARE(Json::list(o, "a", read), QStringList({"x", "y"}));
        QVERIFY(Json::list(o, "b", read).isEmpty());
        QVERIFY(Json::list(o, "missing", read).isEmpty());
    }

    void strictReadersAcceptAbsentNullOrTheirType()
    {
        // Strict refers to the JSON type, not to the exact form: integer takes 4.9 and cuts it to
        // 4, and number takes the integer 8 as 8.0.
        const auto o = parseObject(
            R"({"t":"x","n":null,"i":4.9,"neg":-4.9,"d":8,"f":true,"o":{},"a":[1,"b",2.0]})");
        QCOMPARE(Json::text(o, "t"), std::optional<QString>(u"x"_qs));
        QVERIFY(!Json::text(o, "n"));
        QVERIFY(!Json::text(o, "missing"));
        QCOMPARE(Json::integer(o, "i"), std::optional<qint64>(4));
        QCOMPARE(Json::integer(o, "neg"), std::optional<qint64>(-4));
        QCOMPARE(Json::number(o, "d"), std::optional<double>(8.0));
        QCOMPARE(Json::flag(o, "f"), std::optional<bool>(true));
        QVERIFY(Json::object(o, "o") != nullptr);
        QVERIFY(Json::object(o, "n") == nullptr);
        QCOMPARE(Json::textList(o, "a"), QStringList({"1", "b", "2.0"}));
    }

    void strictReadersRejectOtherTypes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("reader");
        // The switch in the test repeats these positions as plain numbers, from 0 for Text to 5
        // for List, and its default stands for Required. Inserting a reader in the middle shifts
        // the rest, so both places must change together.
        enum { Text, Integer, Number, Flag, Object, List, Required };
        QTest::newRow("number as text") << QByteArray("5") << int(Text);
        QTest::newRow("text as integer") << QByteArray("\"8\"") << int(Integer);
        QTest::newRow("text as number") << QByteArray("\"8\"") << int(Number);
        QTest::newRow("1 as flag") << QByteArray("1") << int(Flag);
        QTest::newRow("list as object") << QByteArray("[]") << int(Object);
        QTest::newRow("object as list") << QByteArray("{}") << int(List);
        // The text and object readers take null as no value, but requiredInteger has to deliver a
        // number and throws.
        QTest::newRow("null as required") << QByteArray("null") << int(Required);
        QTest::newRow("text as required") << QByteArray("\"1\"") << int(Required);
    }
    void strictReadersRejectOtherTypes()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, reader);
        const auto o = boost::json::parse(("{\"v\":" + json + "}").toStdString()).as_object();
        const auto read = [&] {
            switch (reader) {
            case 0: (void)Json::text(o, "v"); break;
            case 1: (void)Json::integer(o, "v"); break;
            case 2: (void)Json::number(o, "v"); break;
            case 3: (void)Json::flag(o, "v"); break;
            case 4: (void)Json::object(o, "v"); break;
            case 5: (void)Json::array(o, "v"); break;
            default: (void)Json::requiredInteger(o, "v"); break;
            }
        };
        QVERIFY_THROWS_EXCEPTION(ReadError, read());
    }

    void textForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QByteArray("\"phone\"") << u"phone"_qs;
        QTest::newRow("integer") << QByteArray("5") << u"5"_qs;
        QTest::newRow("decimal keeps point") << QByteArray("2.0") << u"2.0"_qs;
        QTest::newRow("decimal") << QByteArray("2.5") << u"2.5"_qs;
        QTest::newRow("flag") << QByteArray("false") << u"false"_qs;
        QTest::newRow("null") << QByteArray("null") << u"null"_qs;
        QTest::newRow("list") << QByteArray(R"(["phone","nationality"])") << u"[phone, nationality]"_qs;
        // Members and elements are joined by a comma and a space at each depth, without quotes
        // round keys or text; an inner null is written as the word.
        QTest::newRow("nested")
            << QByteArray(R"({"a":[1,null],"b":{"c":true}})") << u"{a: [1, null], b: {c: true}}"_qs;
        QTest::newRow("unicode") << QByteArray("\"Ma'lumot — o‘zgardi\"") << u"Ma'lumot — o‘zgardi"_qs;
    }
    void textForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(Json::textForm(wrapped(json)), expected);
    }
};

QTEST_GUILESS_MAIN(JsonReadTest)
#include "tst_json_read.moc"
