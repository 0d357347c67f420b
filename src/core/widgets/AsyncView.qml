pragma ComponentBehavior: Bound
import QtQuick
import Zelvaro

// Shows one Pending: a centred spinner while it waits, ErrorView with its
// message and `retry` when it failed, and an instance of `content` once it is
// done. The content reads the result as this view's `value` (or from its
// screen's state). Replacing `pending` shows the spinner again; the old
// content goes at once. F5 and Ctrl+R call `retry` while the view is visible
// (ReloadKey: a view inside another one leaves the keys to the outer view).
Item {
    id: root

    property Pending pending
    property Component content
    property var retry: null
    // False leaves F5 and Ctrl+R to the rest of the screen.
    property bool reloadKey: true
    readonly property var value: pending ? pending.value : undefined
    readonly property bool done: pending !== null && pending.done
    readonly property bool failed: pending !== null && pending.failed
    // The built content while done, else null.
    property Item contentItem: null

    implicitWidth: done ? (contentItem ? contentItem.implicitWidth : 0)
                        : failed ? failedView.implicitWidth : waitingView.implicitWidth
    implicitHeight: done ? (contentItem ? contentItem.implicitHeight : 0)
                         : failed ? failedView.implicitHeight : waitingView.implicitHeight

    // Built here rather than by a Loader: the screens' components are bound
    // to their own context, and Qt 6.4's Loader refuses to build those.
    function rebuild() {
        if (contentItem) {
            contentItem.visible = false
            contentItem.destroy()
            contentItem = null
        }
        if (done && content)
            contentItem = content.createObject(root)
        if (contentItem)
            contentItem.anchors.fill = root
    }

    onDoneChanged: rebuild()
    onContentChanged: rebuild()

    ReloadKey {
        view: root
        enabled: root.reloadKey && typeof root.retry === "function"
        onActivated: root.retry()
    }

    Item {
        id: waitingView
        anchors.fill: parent
        visible: !root.done && !root.failed
        implicitWidth: spinner.implicitWidth + 96
        implicitHeight: spinner.implicitHeight + 96

        Spinner {
            id: spinner
            anchors.centerIn: parent
        }
    }

    ErrorView {
        id: failedView
        anchors.fill: parent
        visible: root.failed
        message: root.failed ? root.pending.message : ""
        retry: root.retry
    }
}
