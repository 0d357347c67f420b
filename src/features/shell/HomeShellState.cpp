#include "HomeShellState.h"

#include "app/RouteTable.h"

#include <QFile>

QUrl NavItem::source() const
{
    const QUrl url = RouteTable::moduleFileUrl(screen);
    return QFile::exists(QLatin1Char(':') + url.path()) ? url : QUrl();
}

const QList<NavItem> &HomeShellState::items()
{
    static const QList<NavItem> list{
        {QStringLiteral("Asosiy"), QStringLiteral("grid_view"), QStringLiteral("DashboardPage")},
        {QStringLiteral("Davomat"), QStringLiteral("fingerprint"), QStringLiteral("AttendancePage")},
        {QStringLiteral("Tanlovlar"), QStringLiteral("emoji_events"), QStringLiteral("ContestsPage")},
        {QStringLiteral("Sertifikat"), QStringLiteral("workspace_premium"),
         QStringLiteral("CertificatesPage")},
        {QStringLiteral("Profil"), QStringLiteral("person"), QStringLiteral("ProfilePage")},
    };
    return list;
}

QVariantList HomeShellState::itemValues() const
{
    QVariantList values;
    for (const NavItem &item : items())
        values.append(QVariant::fromValue(item));
    return values;
}

void HomeShellState::select(int index)
{
    if (index < 0 || index >= items().size() || index == m_currentIndex)
        return;
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
}
