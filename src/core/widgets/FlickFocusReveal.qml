import QtQuick

// Scrolls a Flickable so that the item taking the keyboard focus inside its
// content shows (Tab, or a screen reader moving the focus). Put it anywhere
// in the Flickable:  FlickFocusReveal { flickable: scroller }
Item {
    id: root

    required property Flickable flickable
    property real margin: 16

    function reveal(item) {
        const flick = root.flickable;
        if (!item || !flick || !flick.visible)
            return;
        let inside = false;
        for (let p = item.parent; p; p = p.parent) {
            if (p === flick.contentItem) {
                inside = true;
                break;
            }
        }
        if (!inside)
            return;
        const top = item.mapToItem(flick.contentItem, 0, 0).y;
        const bottom = top + item.height;
        const last = Math.max(0, flick.contentHeight - flick.height);
        if (top - margin < flick.contentY)
            flick.contentY = Math.max(0, top - margin);
        else if (bottom + margin > flick.contentY + flick.height)
            flick.contentY = Math.min(last, bottom + margin - flick.height);
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.reveal(root.Window.window.activeFocusItem) }
    }
}
