// The triangles a rounded fill is drawn with: they cover the shape, keep
// every gradient stop exact, fade the edge and blend premultiplied.
#include "theme/FillGeometry.h"
#include "theme/Gradients.h"
#include "theme/RoundedFill.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

using FillGeometry::Vertex;

qreal triangleArea(const Vertex &a, const Vertex &b, const Vertex &c)
{
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Where a point lies along the diagonal of box, from 0 to 1.
qreal along(const QRectF &box, const Vertex &v)
{
    const QPointF d = box.bottomRight() - box.topLeft();
    return QPointF::dotProduct(QPointF(v.x, v.y) - box.topLeft(), d) / QPointF::dotProduct(d, d);
}

} // namespace

class FillGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void outlinesPairUpPointByPoint()
    {
        const QRectF box(0, 0, 100, 50);
        const auto round = FillGeometry::outline(box, {10, 10, 0, 60}, 4);
        QCOMPARE(round.size(), 4 * 5);
        // The top-left arc runs from the left side to the top one.
        QCOMPARE(round.first(), QPointF(0, 10));
        QCOMPARE(round[4], QPointF(10, 0));
        // A corner without a radius is its point, repeated.
        for (int i = 10; i < 15; ++i)
            QCOMPARE(round[i], QPointF(100, 50));
        // A radius beyond half the shorter side is clamped to it.
        QCOMPARE(round[15], QPointF(25, 50));
        QCOMPARE(round[19], QPointF(0, 25));
        for (const QPointF &p : round)
            QVERIFY(box.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(p));
    }

    void cornersAreRoundAtEverySize_data()
    {
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<int>("segments");
        QTest::newRow("none") << 0.0 << 1;
        QTest::newRow("card corner") << 18.0 << 5;
        QTest::newRow("pill of a full window") << 360.0 << 22;
    }
    void cornersAreRoundAtEverySize()
    {
        QFETCH(qreal, radius);
        QFETCH(int, segments);
        QCOMPARE(FillGeometry::segmentsFor(radius), segments);
    }

    void theFillCoversTheShapeAndKeepsEveryStop_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("window, square corners") << QRectF(0, 0, 1280, 720) << 0.0;
        QTest::newRow("hero card") << QRectF(0, 0, 760, 194) << 24.0;
        QTest::newRow("round chip") << QRectF(0, 0, 40, 40) << 20.0;
    }
    void theFillCoversTheShapeAndKeepsEveryStop()
    {
        QFETCH(QRectF, box);
        QFETCH(qreal, radius);
        const QGradientStops stops = Gradients::stops(Gradients::Kind::brand);
        QList<Vertex> out;
        const auto shape = FillGeometry::outline(box, {radius, radius, radius, radius}, 32);
        FillGeometry::fill(out, shape, FillGeometry::diagonal(box, stops), stops, box, 0);
        QCOMPARE(out.size() % 3, 0);

        qreal area = 0;
        for (qsizetype i = 0; i < out.size(); i += 3) {
            area += triangleArea(out[i], out[i + 1], out[i + 2]);
            // No triangle spans a stop, so its colours interpolate exactly.
            for (const QGradientStop &gradientStop : stops) {
                const qreal stop = gradientStop.first;
                const qreal t[3] = {along(box, out[i]), along(box, out[i + 1]), along(box, out[i + 2])};
                const bool below = std::max({t[0], t[1], t[2]}) <= stop + 1e-4;
                const bool above = std::min({t[0], t[1], t[2]}) >= stop - 1e-4;
                QVERIFY2(below || above, qPrintable(QStringLiteral("a triangle spans the stop at %1").arg(stop)));
            }
        }
        const qreal expected = box.width() * box.height() - (4 - std::numbers::pi) * radius * radius;
        QVERIFY2(std::abs(area - expected) < expected * 0.002,
                 qPrintable(QStringLiteral("%1 against %2").arg(area).arg(expected)));

        // The corners take the first and the last colour.
        const auto first = stops.first().second;
        const auto last = stops.last().second;
        const auto at = [&out](QPointF p) {
            for (const Vertex &v : out) {
                if (QLineF(QPointF(v.x, v.y), p).length() < 1e-3)
                    return QColor(v.r, v.g, v.b, v.a);
            }
            return QColor();
        };
        if (radius == 0) {
            QCOMPARE(at(box.topLeft()), first);
            QCOMPARE(at(box.bottomRight()), last);
        }
    }

    void theEdgeFadesOutsideAndColoursArePremultiplied()
    {
        const QRectF box(0, 0, 50, 30);
        QList<Vertex> out;
        FillGeometry::fill(out, FillGeometry::outline(box, {}, 1), FillGeometry::solid(QColor(255, 0, 0, 128)),
                           {}, box, 0.5);
        bool outsideFaded = true;
        bool insideKept = false;
        for (const Vertex &v : out) {
            const bool outside = v.x < 0 || v.y < 0 || v.x > 50 || v.y > 30;
            if (outside)
                outsideFaded = outsideFaded && v.a == 0 && v.r == 0;
            else
                insideKept = insideKept || (v.a == 128 && v.r == 128 && v.g == 0);
            // Half a pixel each side, no further.
            QVERIFY(v.x >= -0.5 - 1e-4 && v.x <= 50.5 + 1e-4);
        }
        QVERIFY(outsideFaded);
        QVERIFY(insideKept);
    }

    // The item: a border lies inside the shape, and nothing is drawn for a
    // transparent fill without a border or for an empty item.
    void theItemDrawsItsBorderInside()
    {
        RoundedFill fill;
        QVERIFY(fill.triangles(1).isEmpty());
        fill.setSize(QSizeF(120, 40));
        QVERIFY(fill.triangles(1).isEmpty());
        fill.setRadius(12);
        fill.setBorderColor(Qt::black);
        fill.setBorderWidth(2);
        const QList<Vertex> border = fill.triangles(1);
        QVERIFY(!border.isEmpty());
        for (const Vertex &v : border) {
            QVERIFY(v.x >= -0.5 - 1e-4 && v.x <= 120.5 + 1e-4);
            QVERIFY(v.y >= -0.5 - 1e-4 && v.y <= 40.5 + 1e-4);
        }
        fill.setColor(Qt::white);
        QVERIFY(fill.triangles(1).size() > border.size());
    }
};

QTEST_MAIN(FillGeometryTest)
#include "tst_fill_geometry.moc"
