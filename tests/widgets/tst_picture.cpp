/*
 * Serves small answers from a local TestServer and watches how RoundedPicture's status follows
 * them, both inside UserAvatar and on its own. Loading is asynchronous, so a first load is awaited
 * with QTRY_COMPARE, while results that must be there at once are compared directly. The server's
 * request count shows whether a picture came over the network or from the cache, which is shared
 * between items and therefore emptied before each test.
 */
#include "QmlHarness.h"

#include "core/widgets/RoundedPicture.h"

#include "TestServer.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

// Encodes an 8 by 8 single-colour image in memory. The format is named because a buffer has no
// file suffix to take it from.
QByteArray png(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// UserAvatar's picture from a loopback server: shown when it arrives, the
// placeholder otherwise.
class PictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { RoundedPicture::clearCache(); }

    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("expected");
        QTest::newRow("picture") << 200 << png(Qt::red) << QByteArray("image/png") << int(RoundedPicture::Ready);
        QTest::newRow("not found") << 404 << QByteArray("{}") << QByteArray("application/json") << int(RoundedPicture::Error);
        QTest::newRow("not a picture") << 200 << QByteArray("<html>") << QByteArray("text/html") << int(RoundedPicture::Error);
        // A 200 status and an image content type are not enough: without bytes to decode the
        // result is still an error.
        QTest::newRow("empty answer") << 200 << QByteArray() << QByteArray("image/png") << int(RoundedPicture::Error);
    }

    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(int, expected);
        // Declared before the harness and so destroyed after it: the items never outlive the
        // server they load from.
        TestServer server;
        server.on("GET", "/avatar.png", TestServer::Reply(status, body, contentType));
        QmlHarness qml;
        const QString url = server.origin().toString() + QStringLiteral("/avatar.png");
        QQuickItem *avatar = qml.create("UserAvatar { size: 48 }", {{QStringLiteral("address"), url}});
        QVERIFY(avatar);
        // Children are found by position, placeholder first and picture second, so reordering them
        // in UserAvatar breaks this test.
        QQuickItem *placeholder = avatar->childItems().at(0);
        auto *picture = qobject_cast<RoundedPicture *>(avatar->childItems().at(1));
        QVERIFY(picture);
        // The placeholder is checked only after this wait, because its visibility depends on the
        // final status.
        QTRY_COMPARE(int(picture->status()), expected);
        QCOMPARE(placeholder->isVisible(), expected != int(RoundedPicture::Ready));
        QCOMPARE(server.count(), 1);
        QVERIFY(QmlHarness::warnings().isEmpty());
    }

    void aLoadedPictureIsKept()
    {
        TestServer server;
        server.on("GET", "/a.png", TestServer::Reply(200, png(Qt::blue), "image/png"));
        QmlHarness qml;
        const QString url = server.origin().toString() + QStringLiteral("/a.png");
        auto *first = qobject_cast<RoundedPicture *>(
            qml.create("RoundedPicture { width: 40; height: 40 }", {{QStringLiteral("source"), url}}));
        QTRY_COMPARE(first->status(), RoundedPicture::Ready);
        auto *second = qobject_cast<RoundedPicture *>(
            qml.create("RoundedPicture { width: 40; height: 40 }", {{QStringLiteral("source"), url}}));
        // No waiting here: a cached picture must be ready as soon as the item exists, with the
        // request count still at 1.
        QCOMPARE(second->status(), RoundedPicture::Ready);
        QCOMPARE(server.count(), 1);
    }

    void changingTheAddressDropsTheOldPicture()
    {
        TestServer server;
        server.on("GET", "/a.png", TestServer::Reply(200, png(Qt::blue), "image/png"));
        QmlHarness qml;
        auto *picture = qobject_cast<RoundedPicture *>(qml.create("RoundedPicture { width: 40; height: 40 }"));
        QCOMPARE(picture->status(), RoundedPicture::Null);
        picture->setSource(QUrl(server.origin().toString() + QStringLiteral("/a.png")));
        QTRY_COMPARE(picture->status(), RoundedPicture::Ready);
        // An empty address takes effect at once, so the status is back to Null without a turn of
        // the event loop.
        picture->setSource(QUrl());
        QCOMPARE(picture->status(), RoundedPicture::Null);
    }
};

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
