#include "SafeFileName.h"

#include <QStringList>

#include <algorithm>

namespace SafeFileName {

namespace {

// Long enough for any certificate number, short of every path limit.
constexpr int maxStemLength = 120;
// File systems count a name's bytes (255 at most, in UTF-8 on Linux), and
// the write goes through a temporary name a few bytes longer.
constexpr qsizetype maxNameBytes = 200;

// The longest start of s, in whole characters, whose UTF-8 fits in bytes.
QString fitUtf8(const QString &s, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    for (qsizetype i = 0; i < s.size();) {
        const bool pair = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1)) : s.at(i).unicode();
        used += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (used > bytes)
            break;
        i += pair ? 2 : 1;
        end = i;
    }
    return s.left(end);
}

bool isForbidden(char32_t c)
{
    switch (c) {
    case U'/':
    case U'\\':
    case U':':
    case U'*':
    case U'?':
    case U'"':
    case U'<':
    case U'>':
    case U'|':
        return true;
    default:
        return false;
    }
}

// Control characters, and the invisible format marks (direction overrides
// among them) that could make a name read differently from what it is.
bool isInvisible(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

QString trimEnds(QString s)
{
    // Windows drops trailing dots and spaces; a leading dot hides the file.
    auto edge = [](QChar c) { return c.isSpace() || c == u'.'; };
    while (!s.isEmpty() && edge(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && edge(s.back()))
        s.chop(1);
    return s;
}

} // namespace

bool isReservedName(const QString &name)
{
    static const QStringList devices{
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("CONIN$"), QStringLiteral("CONOUT$"),
        QStringLiteral("CLOCK$")};
    const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (devices.contains(base))
        return true;
    // COM0-9 and LPT0-9, also with the superscript digits Windows accepts.
    if (base.size() == 4 && (base.startsWith(u"COM") || base.startsWith(u"LPT"))) {
        const QChar d = base.at(3);
        return (d >= u'0' && d <= u'9') || d == u'\u00B9' || d == u'\u00B2' || d == u'\u00B3';
    }
    return false;
}

QString make(const QString &stem, const QString &suffix, const QString &fallback)
{
    QString clean;
    for (const char32_t c : stem.toUcs4()) {
        if (isInvisible(c))
            continue;
        if (isForbidden(c))
            clean += QLatin1Char('_');
        else
            clean += QString::fromUcs4(&c, 1);
    }
    clean = trimEnds(clean);
    if (clean.size() > maxStemLength) {
        clean.truncate(maxStemLength);
        // Never cut a letter outside the basic plane in half.
        if (!clean.isEmpty() && clean.back().isHighSurrogate())
            clean.chop(1);
        clean = trimEnds(clean);
    }
    const qsizetype stemBytes = maxNameBytes - suffix.toUtf8().size();
    if (clean.toUtf8().size() > stemBytes)
        clean = trimEnds(fitUtf8(clean, stemBytes));
    // Nothing but replaced characters carries no name.
    const bool onlyReplaced =
        std::all_of(clean.cbegin(), clean.cend(), [](QChar c) { return c == u'_'; });
    if (clean.isEmpty() || onlyReplaced || isReservedName(clean))
        return fallback;
    return clean + suffix;
}

} // namespace SafeFileName
