/*
 * Supplies the About dialog with its texts and licence files. A single list of shipped parts,
 * built by shipped(), feeds both the component rows and the lookup of licence texts, so a file can
 * be read exactly when it is listed. The list is rebuilt on each use, which lets its translated
 * descriptions follow the current language. The installed licence folder is separate from the
 * compiled-in texts and may be absent.
 */
#include "AboutInfo.h"

#include "config/BuildConfig.h"
#include "config/ServerOrigin.h"
#include "core/utils/DateText.h"
#include "core/utils/LicenceFolder.h"
#include "core/utils/UiLanguage.h"
#include "features/about/ShippedComponent.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QVariantMap>

namespace {

QList<ShippedComponent> shipped()
{
    // qVersion() names the Qt library loaded at run time, which can differ from the one the
    // program was compiled against.
    const QString qt = QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
    const QString qtModules = QStringLiteral("Core, Gui, Network, Qml, Quick, Quick Controls, Svg");
    // Qt appears twice because the LGPL-3.0 is written as additions to the GPL-3.0, so both texts
    // are needed. Roboto appears twice because its weights come under different licences. The
    // platform's own parts are added at the end.
    return QList<ShippedComponent>{
        {qt, qtModules, "LGPL-3.0", "LGPL-3.0.txt"},
        {qt, QCoreApplication::translate("AboutInfo", "LGPL-3.0 shu litsenziya shartlariga qo'shimcha"), "GPL-3.0", "GPL-3.0.txt"},
        {QStringLiteral("QCoro"), QCoreApplication::translate("AboutInfo", "Qt uchun korutinlar"), "MIT", "QCoro-MIT.txt"},
        {QStringLiteral("QtKeychain"), QCoreApplication::translate("AboutInfo", "Tizim kalitlar ombori"), "BSD-2-Clause", "QtKeychain-BSD-2-Clause.txt"},
        {QStringLiteral("Boost.JSON"), QCoreApplication::translate("AboutInfo", "JSON o'qish va yozish"), "BSL-1.0", "Boost-BSL-1.0.txt"},
        {QStringLiteral("Roboto"), QStringLiteral("Regular, Medium, Bold, Black"), "Apache-2.0",
         "LICENSE-Apache-2.0.txt"},
        {QStringLiteral("Roboto"), QStringLiteral("SemiBold, ExtraBold"), "OFL-1.1", "LICENSE-OFL-1.1.txt"},
        {QStringLiteral("Material Icons"), QCoreApplication::translate("AboutInfo", "Ikonkalar shrifti"), "Apache-2.0", "LICENSE-Apache-2.0.txt"},
    } + shippedOnPlatform();
}

} // namespace

AboutInfo::AboutInfo(QObject *parent)
    : QObject(parent),
      m_folder(installedLicenceFolder()),
      m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // A language change announces textsChanged, which makes QML read buildDate and components
    // again.
    UiLanguage::follow(this, &AboutInfo::textsChanged);
}

QString AboutInfo::version()
{
    return QString::fromLatin1(BuildConfig::appVersion);
}

// __DATE__ is the day this source file was compiled, so an incremental build that leaves it alone
// keeps the earlier day. simplified() turns the double space of "Dec  7 2026" into one, to fit the
// pattern "MMM d yyyy". A date that cannot be parsed gives an empty string.
QString AboutInfo::buildDate()
{
    // "Dec 17 2026", or "Dec  7 2026": fixed by the compiler, English in
    // every locale (and SOURCE_DATE_EPOCH's day in a reproducible build).
    const QDate day = QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(),
                                          QStringLiteral("MMM d yyyy"));
    return day.isValid() ? DateText::fullDate(day.year(), day.month(), day.day()) : QString();
}

QString AboutInfo::serverAddress()
{
    return serverOrigin().toString();
}

QVariantList AboutInfo::components()
{
    QVariantList list;
    for (const ShippedComponent &c : shipped()) {
        // These keys are what QML reads from a row; "file" is the value to hand back to
        // licenceText().
        list.append(QVariantMap{{QStringLiteral("name"), c.name},
                                {QStringLiteral("parts"), c.parts},
                                {QStringLiteral("licence"), QString::fromLatin1(c.licence)},
                                {QStringLiteral("file"), QString::fromLatin1(c.file)}});
    }
    return list;
}

QString AboutInfo::licenceText(const QString &file)
{
    // Only the listed names: a name never becomes some other path.
    for (const ShippedComponent &c : shipped()) {
        // Two entries may share a file, as the Apache-2.0 ones do; the first that opens supplies
        // the text. If none opens, the result is empty, the same as for an unknown name.
        if (file == QLatin1String(c.file)) {
            QFile text(QStringLiteral(":/licenses/") + file);
            if (text.open(QIODevice::ReadOnly))
                return QString::fromUtf8(text.readAll());
        }
    }
    return {};
}

bool AboutInfo::openLicenceFolder() const
{
    // With no folder the opener is not called at all and the result is false; otherwise the result
    // is the opener's own.
    return !m_folder.isEmpty() && m_opener(QUrl::fromLocalFile(m_folder));
}
