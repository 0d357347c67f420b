#pragma once

// Mouse clicks and Ctrl+digit through the X server's test extension, for the
// results and certificates end-to-end test. Kept apart from Qt's headers:
// Xlib's macros clash with Qt's names.
namespace ResultsPointer {

// False when the display or the extension is not there.
bool open();
void close();
// A left click at a point of the display.
void click(int x, int y);
// Ctrl and a digit 1-9 (the home shell's tab keys).
void ctrlDigit(int digit);

} // namespace ResultsPointer
