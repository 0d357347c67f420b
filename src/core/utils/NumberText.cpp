#include "core/utils/NumberText.h"

#include "core/utils/UiLanguage.h"

#include <QLocale>

#include <cmath>

namespace {

QLocale numberLocale()
{
    const QString code = UiLanguage::instance().code();
    if (code == u"uz")
        return QLocale::c();
    return QLocale(code);
}

} // namespace

namespace NumberText {

QString decimal(double value, int places)
{
    // A value that rounds to zero is written without a minus sign ("-0.0").
    if (std::round(std::abs(value) * std::pow(10.0, places)) == 0)
        value = 0;
    return numberLocale().toString(value, 'f', places);
}

QString whole(qint64 value)
{
    return numberLocale().toString(value);
}

QString digits(qint64 value)
{
    return QString::number(value);
}

} // namespace NumberText
