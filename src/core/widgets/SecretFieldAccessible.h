#pragma once

// What assistive technology sees of a field that holds a secret (a QML text
// field declaring `readonly property bool holdsSecret: true`): its name, the
// password role while the characters are hidden, and as its text only what
// the screen shows (the bullets), never the typed characters. Qt Quick's own
// view of a text field hands out its `text` property whatever the echo mode.
//
// Installed once per process, before the first window is shown.
void installSecretFieldAccessibility();
