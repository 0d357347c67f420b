#include "SupportMail.h"

namespace SupportMail {

std::optional<QUrl> mailtoUrl(const QString &address)
{
    if (address.trimmed().isEmpty())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded: every character is taken literally and encoded where the
    // link needs it ("%" included), never read as a delimiter.
    url.setPath(address, QUrl::DecodedMode);
    if (!url.isValid() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return url;
}

} // namespace SupportMail
