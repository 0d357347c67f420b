/*
 * Serves the tab table to QML and keeps the index of the selected tab. The table is one static
 * list shared by all shells, and a label or screen file is resolved only when QML reads it from an
 * entry. A language change therefore touches no data here: it is passed on as navItemsChanged, so
 * that the labels are read again.
 */
#include "HomeShellState.h"

#include "app/RouteTable.h"
#include "core/utils/UiLanguage.h"

#include <QCoreApplication>
#include <QFile>

QUrl NavItem::source() const
{
    const QUrl url = RouteTable::moduleFileUrl(screen);
    // QFile finds compiled-in resources by a path such as ":/dir/Page.qml", not by a URL, so the
    // colon is put before the URL's path.
    return QFile::exists(QLatin1Char(':') + url.path()) ? url : QUrl();
}

QString NavItem::shownLabel() const
{
    return QCoreApplication::translate("HomeShellState", label.toUtf8().constData());
}

HomeShellState::HomeShellState(QObject *parent) : QObject(parent)
{
    connect(&UiLanguage::instance(), &UiLanguage::changed, this,
            &HomeShellState::navItemsChanged);
}

const QList<NavItem> &HomeShellState::items()
{
    // The labels are only marked for translation. Translating them here would freeze the language
    // of the first call.
    static const QList<NavItem> list{
        {QString::fromUtf8(QT_TRANSLATE_NOOP("HomeShellState", "Asosiy")), QStringLiteral("grid_view"), QStringLiteral("DashboardPage")},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("HomeShellState", "Davomat")), QStringLiteral("fingerprint"), QStringLiteral("AttendancePage")},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("HomeShellState", "Tanlovlar")), QStringLiteral("emoji_events"), QStringLiteral("ContestsPage")},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("HomeShellState", "Sertifikat")), QStringLiteral("workspace_premium"),
         QStringLiteral("CertificatesPage")},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("HomeShellState", "Profil")), QStringLiteral("person"), QStringLiteral("ProfilePage")},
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
