/*
 * Loads a picture over the network and paints it clipped to a rounded box. A new source, or the
 * end of the item's QML creation, leads to load(), which takes the picture from a cache shared by
 * all items or starts a request on the QML engine's network manager. finish() then decodes the
 * reply, fills the cache and asks for a repaint. m_reply marks the one request whose answer still
 * counts, and paint() draws nothing while m_image is null.
 */
#include "core/widgets/RoundedPicture.h"

#include "theme/RoundedShape.h"

#include <QCache>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>

namespace {

QCache<QUrl, QImage> &cache()
{
    // Avatars are small; a few dozen cover every screen of a run.
    static QCache<QUrl, QImage> pictures(48);
    return pictures;
}

} // namespace

RoundedPicture::RoundedPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

RoundedPicture::~RoundedPicture()
{
    if (m_reply)
        m_reply->abort();
}

void RoundedPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    // While QML is still setting properties, the load is left to componentComplete().
    if (isComponentComplete())
        load();
}

void RoundedPicture::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void RoundedPicture::clearCache()
{
    cache().clear();
}

void RoundedPicture::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void RoundedPicture::load()
{
    if (m_reply) {
        // Disconnecting comes first: abort() emits finished at once, and finish() would then
        // report Error for a source already replaced.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_image = QImage();
    update();
    if (m_source.isEmpty() || !m_source.isValid()) {
        setStatus(Null);
        return;
    }
    if (const QImage *cached = cache().object(m_source)) {
        // A QImage copy shares its pixels, so this one stays valid when the cache drops its entry.
        m_image = *cached;
        setStatus(Ready);
        return;
    }
    QQmlEngine *engine = qmlEngine(this);
    QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
    if (!manager) {
        setStatus(Error);
        return;
    }
    QNetworkRequest request(m_source);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = manager->get(request);
    setStatus(Loading);
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] { finish(reply); });
}

void RoundedPicture::finish(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    QImage image;
    if (reply->error() == QNetworkReply::NoError) {
        QImageReader reader(reply);
        // Applies the orientation stored in the file, so that photos taken sideways stand upright.
        reader.setAutoTransform(true);
        image = reader.read();
    }
    // A failed transfer and a body that does not decode both arrive here as a null image.
    if (image.isNull()) {
        setStatus(Error);
        return;
    }
    m_image = image;
    // A cost of 1 each makes the cache's limit a count of pictures, not of bytes.
    cache().insert(m_source, new QImage(image), 1);
    update();
    setStatus(Ready);
}

void RoundedPicture::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void RoundedPicture::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(0, 0, width(), height());
    painter->setClipPath(RoundedShape::path(box, {m_radius, m_radius, m_radius, m_radius}));
    // Cover the box, cutting what sticks out, centred.
    const QSizeF source = m_image.size();
    // The larger ratio wins, so that no side is left bare. A 400x200 picture in a 100x100 box:
    // max(0.25, 0.5) = 0.5, so 200x200 source pixels are shown, starting at x = 100, y = 0.
    const qreal scale = std::max(box.width() / source.width(), box.height() / source.height());
    const QSizeF shown(box.width() / scale, box.height() / scale);
    const QRectF from((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2,
                      shown.width(), shown.height());
    painter->drawImage(box, m_image, from);
}
