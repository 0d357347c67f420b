#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Keeps the rows of a list among their parent's children in the order they
// are read, top to bottom: that order is the one a screen reader meets them
// in, and a view builds its rows in any order (a chat laid out from the
// bottom up builds its newest message first).
//   ReadingOrder { view: list }
class ReadingOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    using QObject::QObject;

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

    // Restacks the children of `parent` by their top edge; true when it
    // moved any.
    static bool sort(QQuickItem *parent);

Q_SIGNALS:
    void viewChanged();

private:
    void sortSoon();

    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_rows;
    bool m_due = false;
};
