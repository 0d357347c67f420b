#include "FileSaver.h"

#include "SafeFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace FileSaver {

QUrl proposedFolder()
{
    for (const auto location : {QStandardPaths::DownloadLocation, QStandardPaths::DocumentsLocation}) {
        const QString path = QStandardPaths::writableLocation(location);
        if (!path.isEmpty() && QFileInfo(path).isDir())
            return QUrl::fromLocalFile(path);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

bool isPdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF");
}

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    // A device name (CON, NUL.pdf …) would reach the device on Windows, not
    // a file; refused everywhere, so a saved file means the same on each.
    if (path.isEmpty() || SafeFileName::isReservedName(QFileInfo(path).fileName()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace FileSaver
