#pragma once

// Registers the fonts compiled into the resources (Roboto and the Material
// icon font), so text and icons look the same where the system lacks them.
// Safe to call more than once; AppTheme calls it before anything is drawn.
namespace AppFonts {

// The number of font files registered by this call (0 after the first).
int load();

} // namespace AppFonts
