#include "core/utils/LicenceFolder.h"

#include <QCoreApplication>
#include <QDir>

QString installedLicenceFolder()
{
    // The installer lays them beside zelvaro.exe.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/licenses");
    return QDir(folder).exists() ? folder : QString();
}
