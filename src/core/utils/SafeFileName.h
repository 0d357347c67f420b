#pragma once

#include <QString>

// A file name proposed from outside text (a certificate's number) made safe
// for every desktop file system: no path, no characters Windows refuses, no
// control or direction marks, no device name, never empty, and short enough
// in UTF-16 units and in UTF-8 bytes alike.
namespace SafeFileName {

// stem + suffix, with the stem cleaned; `fallback` whole when nothing usable
// is left of the stem or it names a device (CON, LPT1 …).
QString make(const QString &stem, const QString &suffix, const QString &fallback);

// True for the names Windows keeps for devices, in any letter case and with
// any extension ("con", "LPT1.pdf", "nul.tar.gz").
bool isReservedName(const QString &name);

} // namespace SafeFileName
