/*
 * Watches the item that holds a view's rows and restacks its children by y whenever they change.
 * Changes are gathered into one sort on the next pass of the event loop.
 */
#include "core/widgets/ReadingOrder.h"

#include <QTimer>

#include <algorithm>

void ReadingOrder::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    // Rows of the former view would otherwise go on triggering sorts here.
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_view = view;
    // A Flickable's rows are the children of its content item.
    m_rows = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!m_rows)
        m_rows = view;
    if (m_rows)
        connect(m_rows, &QQuickItem::childrenChanged, this, &ReadingOrder::sortSoon);
    sortSoon();
    Q_EMIT viewChanged();
}

void ReadingOrder::sortSoon()
{
    // Once after the view has placed the rows it builds together.
    if (m_due || !m_rows)
        return;
    m_due = true;
    QTimer::singleShot(0, this, [this] {
        m_due = false;
        if (m_rows)
            sort(m_rows);
    });
}

bool ReadingOrder::sort(QQuickItem *parent)
{
    const QList<QQuickItem *> now = parent->childItems();
    QList<QQuickItem *> read = now;
    // Stable, so children with equal y keep their order and a list already in order compares equal
    // below.
    std::stable_sort(read.begin(), read.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); });
    if (read == now)
        return false;
    // Each child goes right after its predecessor: tops at 200, 0, 100 end up as 0, 100, 200.
    for (qsizetype i = 1; i < read.size(); ++i)
        read.at(i)->stackAfter(read.at(i - 1));
    return true;
}
