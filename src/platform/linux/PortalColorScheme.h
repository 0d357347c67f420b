#pragma once

#include "theme/SystemColorScheme.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

// The desktop portal's "org.freedesktop.appearance" "color-scheme" setting:
// 1 prefers dark, 2 prefers light, 0 or no answer means no preference.
class PortalColorScheme : public SystemColorScheme
{
    Q_OBJECT
public:
    static constexpr auto service = "org.freedesktop.portal.Desktop";
    static constexpr auto path = "/org/freedesktop/portal/desktop";
    static constexpr auto interface = "org.freedesktop.portal.Settings";
    static constexpr auto appearanceNamespace = "org.freedesktop.appearance";
    static constexpr auto colorSchemeKey = "color-scheme";

    explicit PortalColorScheme(QDBusConnection connection, QObject *parent = nullptr);

    bool prefersDark() const override { return m_dark; }

    // The portal's value, unwrapped from however many variants carry it.
    static bool isDarkValue(const QVariant &value);

private Q_SLOTS:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void setDark(bool dark);

    QDBusConnection m_connection;
    bool m_dark = false;
};
