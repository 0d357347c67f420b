/*
 * Rebuilds a two-layer shadow whenever the dark flag changes, using black with higher alpha on
 * dark pages.
 */
#include "features/profile/CvPopupShadow.h"

#include "theme/ColorMix.h"
#include "theme/Palette.h"

namespace {

QList<BoxShadow> shadowsFor(bool dark)
{
    const QColor ink = dark ? QColor(Qt::black) : Palette::ink;
    return {
        BoxShadow{ColorMix::withAlpha(ink, dark ? 0.55 : 0.16), 0, 10, 28, 0},
        BoxShadow{ColorMix::withAlpha(ink, dark ? 0.35 : 0.08), 0, 2, 6, 0},
    };
}

} // namespace

CvPopupShadow::CvPopupShadow(QQuickItem *parent) : ShadowBox(parent)
{
    // Needed here because setDark(false) on a new item returns early and would set no shadows.
    setShadows(shadowsFor(m_dark));
}

void CvPopupShadow::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    setShadows(shadowsFor(dark));
    Q_EMIT darkChanged();
}
