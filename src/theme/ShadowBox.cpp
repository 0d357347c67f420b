/*
 * Paints the shadows into one image and shows it as a textured scene graph node. The setters and a
 * change of size only request an update; updatePaintNode() then compares what the texture shows
 * with what is wanted, and calls picture() only when they differ. picture() has render() fill,
 * blur and colour a mask for each shadow. The extents follow from the shadows, and shape()
 * subtracts them from the item's size.
 */
#include "theme/ShadowBox.h"

#include "theme/RoundedShape.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of a running-sum box blur over an 8-bit mask, along rows or columns.
void boxBlur(std::vector<float> &data, int w, int h, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    // Copied first, because at(i) overwrites samples that the running sum still has to drop.
    std::vector<float> line(length);
    const float norm = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> float & {
            return horizontal ? data[size_t(l) * w + i] : data[size_t(i) * w + l];
        };
        for (int i = 0; i < length; ++i)
            line[i] = at(i);
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[i] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = sum * norm;
            const int add = i + radius + 1;
            const int drop = i - radius;
            sum += (add < length ? line[add] : 0) - (drop >= 0 ? line[drop] : 0);
        }
    }
}

// Three box blurs whose sizes together approach a Gaussian of this sigma.
std::vector<int> boxRadii(qreal sigma)
{
    constexpr int passes = 3;
    // For sigma 3 the ideal width is about 6.08, so the odd widths around it are 5 and 7; m is
    // 1.5, rounds to 2, and the radii are 2, 2 and 3. Sigma 0 gives radii of 0, which boxBlur()
    // skips.
    const qreal ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = std::round((12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes)
                               / (-4 * lower - 4));
    std::vector<int> radii;
    for (int i = 0; i < passes; ++i)
        radii.push_back(((i < m ? lower : upper) - 1) / 2);
    return radii;
}

} // namespace

ShadowBox::ShadowBox(QQuickItem *parent) : QQuickItem(parent), m_shadows(AppShadows::brand())
{
    setFlag(ItemHasContents);
}

void ShadowBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void ShadowBox::setShadows(const QList<BoxShadow> &shadows)
{
    if (shadows == m_shadows)
        return;
    m_shadows = shadows;
    // This also notifies the four extents, so m_shadows has to be set before it.
    Q_EMIT shadowsChanged();
    update();
}

void ShadowBox::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

// Starting at 0 keeps an extent from going negative when the offset exceeds the reach. A reach of
// 20 with an offsetY of 8 needs 12 at the top and 28 at the bottom.
qreal ShadowBox::extentLeft() const
{
    qreal e = 0;
    for (const auto &s : m_shadows)
        e = std::max(e, s.reach() - s.offsetX);
    return e;
}

qreal ShadowBox::extentTop() const
{
    qreal e = 0;
    for (const auto &s : m_shadows)
        e = std::max(e, s.reach() - s.offsetY);
    return e;
}

qreal ShadowBox::extentRight() const
{
    qreal e = 0;
    for (const auto &s : m_shadows)
        e = std::max(e, s.reach() + s.offsetX);
    return e;
}

qreal ShadowBox::extentBottom() const
{
    qreal e = 0;
    for (const auto &s : m_shadows)
        e = std::max(e, s.reach() + s.offsetY);
    return e;
}

QImage ShadowBox::render(const BoxShadow &shadow, QSizeF shape, qreal radius, qreal scale)
{
    const qreal reach = shadow.reach();
    const int w = int(std::ceil((shape.width() + 2 * reach) * scale));
    const int h = int(std::ceil((shape.height() + 2 * reach) * scale));
    if (w <= 0 || h <= 0)
        return {};

    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        const qreal spread = shadow.spread;
        const QRectF rect(reach - spread, reach - spread, shape.width() + 2 * spread,
                          shape.height() + 2 * spread);
        // A negative spread larger than the radius leaves square corners.
        const qreal r = std::max<qreal>(0, radius + spread);
        p.fillPath(RoundedShape::path(rect, {r, r, r, r}), Qt::black);
    }

    std::vector<float> data(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        // Copied row by row, since QImage pads its scan lines to a multiple of four bytes.
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            data[size_t(y) * w + x] = line[x];
    }
    // The mask is in device pixels, so sigma is scaled as well.
    for (int r : boxRadii(shadow.sigma() * scale)) {
        boxBlur(data, w, h, r, true);
        boxBlur(data, w, h, r, false);
    }

    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const QColor c = shadow.color;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Rounding in the running sum can stray slightly out of range, hence the clamp. Full
            // coverage with a colour alpha of 0.2 gives 51.
            const float a = std::clamp(data[size_t(y) * w + x] / 255.0f, 0.0f, 1.0f) * c.alphaF();
            line[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), int(std::lround(a * 255))));
        }
    }
    return out;
}

// Negative when the item is smaller than its extents; picture() and updatePaintNode() check for
// this.
QSizeF ShadowBox::shape() const
{
    return {width() - extentLeft() - extentRight(), height() - extentTop() - extentBottom()};
}

QImage ShadowBox::picture(qreal scale) const
{
    const QSizeF shape = this->shape();
    if (shape.width() <= 0 || shape.height() <= 0 || m_shadows.isEmpty())
        return {};
    QImage image(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (const auto &s : m_shadows) {
        const QImage one = render(s, shape, m_radius, scale);
        // render() insets the shape by reach, so this puts it at the extents plus the shadow's
        // offset. It is not below 0, as extentLeft() is at least reach minus offsetX.
        const qreal x = extentLeft() + s.offsetX - s.reach();
        const qreal y = extentTop() + s.offsetY - s.reach();
        p.drawImage(QPointF(x * scale, y * scale), one);
    }
    p.end();
    return image;
}

QSGNode *ShadowBox::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QQuickWindow *win = window();
    const QSizeF shape = this->shape();
    if (!win || shape.width() <= 0 || shape.height() <= 0 || m_shadows.isEmpty()) {
        delete old;
        m_drawn.reset();
        return nullptr;
    }
    const qreal scale = win->effectiveDevicePixelRatio();
    const Drawn wanted{shape, m_radius, scale, m_shadows};
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = win->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture, while m_drawn may still match from a node that the scene
        // graph has destroyed.
        m_drawn.reset();
    }
    if (m_drawn != wanted) {
        // The image goes once the texture has it.
        node->setTexture(win->createTextureFromImage(picture(scale)));
        m_drawn = wanted;
    }
    node->setRect(0, 0, width(), height());
    return node;
}
