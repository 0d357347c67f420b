/*
 * Filters text in one pass over its code points and hands text to a Qt Quick item. forPlace()
 * turns QML's number into a limit and calls bounded(), which drops direction controls and surplus
 * marks before it counts length, so dropped characters use up none of the limit.
 */
#include "ServerText.h"

#include <QChar>
#include <QMetaProperty>

namespace {

bool isCombiningMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

const QChar ellipsis(0x2026);

} // namespace

qsizetype ServerText::limitOf(Place place)
{
    switch (place) {
    case Title:
        return titleLimit;
    case Message:
        return messageLimit;
    case Body:
        break;
    }
    // Body lands here, and so does any number outside the enum that QML passes.
    return bodyLimit;
}

bool ServerText::isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString ServerText::bounded(QStringView text, qsizetype limit)
{
    QString out;
    out.reserve(qMin(text.size(), limit));
    int marks = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        char32_t c = text[i++].unicode();
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
        // Skipped before the marks are counted, so a control placed between marks does not start a
        // new run of them.
        if (isDirectionControl(c))
            continue;
        if (isCombiningMark(c)) {
            if (++marks > marksPerBase)
                continue;
        } else {
            marks = 0;
        }
        const qsizetype units = i - start;
        // With limit 5, "abcdef" overflows at f: "abcde" shrinks to "abcd" and the ellipsis makes
        // it five units.
        if (out.size() + units > limit) {
            // Room for the ellipsis, never half of a surrogate pair.
            out.truncate(qMax<qsizetype>(0, limit - 1));
            if (!out.isEmpty() && out.back().isHighSurrogate())
                out.chop(1);
            out.append(ellipsis);
            return out;
        }
        out.append(text.mid(start, units));
    }
    return out;
}

QString ServerText::forPlace(const QString &text, int place)
{
    return bounded(text, limitOf(Place(place)));
}

void ServerText::layOut(QObject *textItem, const QString &text)
{
    if (!textItem)
        return;
    // The Text or TextEdit type's own property, past any QML property of the
    // same name.
    for (const QMetaObject *type = textItem->metaObject(); type; type = type->superClass()) {
        // Matched by name, as these classes are not in Qt's public headers.
        if (qstrcmp(type->className(), "QQuickText") == 0
            || qstrcmp(type->className(), "QQuickTextEdit") == 0) {
            type->property(type->indexOfProperty("text")).write(textItem, text);
            return;
        }
    }
}
