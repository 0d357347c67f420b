#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Tab and Shift+Tab through a ListView whose rows are built only while in
// sight: the focus chain holds only the rows that exist, in the order they
// were built, so a delegate hands the key here instead. A row's first item
// that takes Tab focus is its stop.
//   Keys.onTabPressed: event => event.accepted = ListFocus.step(list, index, 1)
class ListFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Moves the focus to the nearest row after (by 1) or before (by -1) row
    // `from` that has a stop, bringing that row into sight. False when there
    // is none: the window's focus chain then goes on past the list.
    Q_INVOKABLE static bool step(QQuickItem *list, int from, int by);
};
