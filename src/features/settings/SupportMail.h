#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The support address as a "mailto" link. The configured text becomes the
// link's path and nothing else: "?", "&" and "#" in it are encoded, so it
// can add no header, body or attachment. Nothing for an empty text.
namespace SupportMail {

std::optional<QUrl> mailtoUrl(const QString &address);

} // namespace SupportMail
