/*
 * Keeps one dark flag in step with the desktop portal's setting. The constructor subscribes to the
 * change signal, then reads the current value with a blocking call; later signals update the flag.
 * Both paths decode through isDarkValue, but only the signal path goes through setDark and so
 * emits changed().
 */
#include "platform/linux/PortalColorScheme.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace {

// Long enough for the portal to be started on demand, short enough not to
// hold up start-up when it hangs.
constexpr int readTimeoutMs = 1000;

} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection connection, QObject *parent)
    : SystemColorScheme(parent), m_connection(std::move(connection))
{
    // Without a session bus the flag stays false, which reads as no preference for dark.
    if (!m_connection.isConnected())
        return;

    // Subscribed before the read, so a change made between the two still arrives as a signal.
    m_connection.connect(QString::fromLatin1(service), QString::fromLatin1(path),
                         QString::fromLatin1(interface), QStringLiteral("SettingChanged"), this,
                         SLOT(onSettingChanged(QString, QString, QDBusVariant)));

    auto call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                               QString::fromLatin1(interface), QStringLiteral("Read"));
    call << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, readTimeoutMs);
    // A timeout or a D-Bus error comes back as another message type and leaves m_dark false.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        m_dark = isDarkValue(reply.arguments().constFirst());
}

bool PortalColorScheme::isDarkValue(const QVariant &value)
{
    QVariant v = value;
    // Read answers a variant inside a variant; the signal carries one.
    for (int depth = 0; depth < 4 && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        v = v.value<QDBusVariant>().variant();
    // A value Qt has not unpacked yet arrives as a QDBusArgument; a variant inside it is taken out
    // and decoded by recursion.
    if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto arg = v.value<QDBusArgument>();
        if (arg.currentType() == QDBusArgument::VariantType)
            return isDarkValue(QVariant::fromValue(qdbus_cast<QDBusVariant>(arg)));
        return false;
    }
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    // Only 1 means dark: 0, 2 and anything that does not convert to a number give false.
    return ok && scheme == 1;
}

void PortalColorScheme::onSettingChanged(const QString &nameSpace, const QString &key,
                                         const QDBusVariant &value)
{
    if (nameSpace == QLatin1String(appearanceNamespace) && key == QLatin1String(colorSchemeKey))
        setDark(isDarkValue(value.variant()));
}

void PortalColorScheme::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}
