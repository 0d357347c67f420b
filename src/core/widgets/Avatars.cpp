/*
 * Gives an empty URL for blank text and for a variant that holds anything but a QString.
 */
#include "core/widgets/Avatars.h"

QUrl Avatars::pictureUrl(const QVariant &address)
{
    if (address.metaType() != QMetaType::fromType<QString>())
        return {};
    const QString text = address.toString().trimmed();
    if (text.isEmpty())
        return {};
    return QUrl(text);
}
