#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where a row stands in its list, for a screen reader: Qt 6.4 gives AT-SPI
// no position or set size, and a ListView holds only the rows in sight, so
// the rows say it in their accessible description ("3 of 120").
class ListPosition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // index from 0; empty for an index outside 0..count-1.
    Q_INVOKABLE static QString of(int index, int count);
    // `text` (a row's own description) followed by its position.
    Q_INVOKABLE static QString after(const QString &text, int index, int count);
};
