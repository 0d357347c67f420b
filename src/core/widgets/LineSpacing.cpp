/*
 * Merges one block format over a selection of the whole document, so its paragraphs take the line
 * height and keep their other formatting.
 */
#include "LineSpacing.h"

#include <QQuickTextDocument>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

void LineSpacing::apply(QQuickTextDocument *document, int mode, qreal height)
{
    if (!document || !document->textDocument())
        return;
    // Text.ProportionalHeight is 0 and Text.FixedHeight 1.
    const bool fixed = mode == 1;
    QTextBlockFormat format;
    // A proportional height is a percentage: 1.5 becomes 150.
    format.setLineHeight(fixed ? height : height * 100,
                         fixed ? QTextBlockFormat::FixedHeight : QTextBlockFormat::ProportionalHeight);
    QTextCursor all(document->textDocument());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}
