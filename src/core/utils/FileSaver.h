#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Writes a downloaded file where the user chose to keep it. The platform's
// save dialog (QML FileDialog) picks the place; this side proposes the folder
// and writes the bytes.
namespace FileSaver {

// The folder the save dialog opens in: Downloads, else Documents, else home.
QUrl proposedFolder();

// Whether the bytes are a PDF file (they start with "%PDF").
bool isPdf(const QByteArray &bytes);

// Writes all bytes to path at once: into a temporary file beside it, then
// renamed over it, so a failed write leaves any earlier file untouched and
// never a half-written one. False when anything failed, and for a name that
// Windows keeps for a device.
bool writeAtomically(const QString &path, const QByteArray &bytes);

} // namespace FileSaver
