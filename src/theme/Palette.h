/*
 * Defines fixed colours as inline constants, so the files that include them share one object per
 * colour.
 */
#pragma once

#include <QColor>

// The brand palette: every colour the application draws.
namespace Palette {
// The literals read as 0xAARRGGBB: this one is red 29, green 78, blue 216. QColor ignores the
// alpha byte in this constructor and makes the colour opaque; ColorMix::withAlpha() gives a tint.
inline const QColor primary{0xFF1D4ED8u};
inline const QColor brightBlue{0xFF2563EBu};
inline const QColor softBlue{0xFF3B6BF0u};
inline const QColor teal{0xFF0FB5A6u};
inline const QColor success{0xFF16A34Au};
inline const QColor warning{0xFFF59E0Bu};
inline const QColor danger{0xFFDC2626u};
inline const QColor ink{0xFF0F172Au};
inline const QColor slate600{0xFF475569u};
inline const QColor slate500{0xFF64748Bu};
inline const QColor slate400{0xFF94A3B8u};
inline const QColor slate300{0xFFCBD5E1u};
inline const QColor borderLight{0xFFE2E8F0u};
inline const QColor fillLight{0xFFF1F5F9u};
inline const QColor fillLighter{0xFFF8FAFCu};
inline const QColor mint{0xFFBFF4EEu};
inline const QColor backgroundLight{0xFFF6F8FCu};
inline const QColor white{0xFFFFFFFFu};
inline const QColor borderDark{0xFF334155u};
inline const QColor fillDark{0xFF1C2740u};
inline const QColor surfaceDark{0xFF141C2Eu};
inline const QColor backgroundDark{0xFF0B1220u};
} // namespace Palette
