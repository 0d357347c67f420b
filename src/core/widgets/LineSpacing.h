#pragma once

#include <QObject>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

// The line height a Text takes through lineHeight and lineHeightMode, for a
// TextEdit, which has neither: set on every paragraph of its document.
class LineSpacing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // mode is Text.ProportionalHeight (height a factor, 1 the font's own) or
    // Text.FixedHeight (height in pixels). Applied again after each new
    // text, which starts from plain paragraphs.
    Q_INVOKABLE static void apply(QQuickTextDocument *document, int mode, qreal height);
};
