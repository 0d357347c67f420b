#pragma once

#include <QKeyEvent>
#include <QQuickItem>

// The keyboard's place on every screen at once, so no screen needs code of
// its own: the window's navigator hands over every change of the focused
// item and the keys below.
namespace KeyboardScroll {

// Scrolls every Flickable around the item, innermost first, so that the item
// shows whole, with a margin. An item taller than the view stays as it is
// while part of it shows; so does the view when the focus came from a click,
// the window's activation or a closing popup.
void reveal(QQuickItem *item, qreal margin = 16);

// PgUp, PgDn, Home and End that the focused control did not take scroll the
// view that holds the focus, else the first one that can scroll inside
// `screen`. True when the key was used.
bool scrollByKey(QQuickItem *focus, QQuickItem *screen, const QKeyEvent *event);

// Tab and Shift+Tab leaving a row of a ListView move to the nearest row
// below or above it that can take the focus, building it if it is out of
// sight: the window's focus chain holds only the rows that exist, in the
// order they were built. False when the key is no such step; the focus
// chain then goes on as usual.
bool stepThroughList(QQuickItem *focus, const QKeyEvent *event);

} // namespace KeyboardScroll
