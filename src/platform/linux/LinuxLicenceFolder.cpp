#include "core/utils/LicenceFolder.h"

#include <QCoreApplication>
#include <QDir>

QString installedLicenceFolder()
{
    // The program lives in <prefix>/lib[/<arch>]/zelvaro, the texts in
    // <prefix>/share/zelvaro/licenses, whatever the prefix.
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 3 && dir.cdUp(); ++up) {
        const QString folder = dir.filePath(QStringLiteral("share/zelvaro/licenses"));
        if (QDir(folder).exists())
            return folder;
    }
    return {};
}
