#pragma once

#include <QString>

// The toolkit's own remarks about the machine, not about our screens, by
// exact text: tests that demand no warning let these pass.
inline bool isToolkitNoise(const QString &message)
{
    // Qt's Windows platform reads a registry value that Wine does not have.
    return message == QStringLiteral("queryDarkBorder: Unable to retrieve dark window border setting.")
        // The offscreen platform the screen tests draw with cannot stack windows.
        || message == QStringLiteral("This plugin does not support raise()");
}
