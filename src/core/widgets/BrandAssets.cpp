/*
 * Compares QML's number with the enum and builds the URL of a picture in the program's resources.
 */
#include "core/widgets/BrandAssets.h"

QUrl BrandAssets::markSource(int variant)
{
    return variant == Dark ? QUrl(QStringLiteral("qrc:/qt/qml/Zelvaro/assets/brand/zv-icon-reversed.svg"))
                           : QUrl(QStringLiteral("qrc:/qt/qml/Zelvaro/assets/brand/zv-icon-primary.svg"));
}
