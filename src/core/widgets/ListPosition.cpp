/*
 * Turns a zero-based row index into a position text, alone or appended to a description.
 */
#include "ListPosition.h"

#include "core/utils/NumberText.h"

#include <QCoreApplication>

QString ListPosition::of(int index, int count)
{
    if (index < 0 || index >= count)
        return {};
    //: a list row's place for a screen reader: row %1 of %2 rows
    return QCoreApplication::translate("ListPosition", "%1 / %2")
        .arg(NumberText::whole(index + 1), NumberText::whole(count));
}

QString ListPosition::after(const QString &text, int index, int count)
{
    const QString position = of(index, count);
    // A missing part drops out together with the separator: empty text leaves the position, an
    // invalid index leaves the text.
    if (text.isEmpty() || position.isEmpty())
        return text.isEmpty() ? position : text;
    return text + QStringLiteral(". ") + position;
}
