pragma ComponentBehavior: Bound
import QtQuick
import Zelvaro

// Shows one Pending: a centred spinner while it waits, ErrorView with its
// message and `retry` when it failed, and an instance of `content` once it is
// done. The content reads the result as this view's `value` (or from its
// screen's state). Replacing `pending` shows the spinner again; the old
// content goes at once. A pending that refreshes in place keeps the content
// with a thin line running along the top; a failed refresh leaves it as it
// was (Pending tells Messages). F5 and Ctrl+R call `retry` while the view is
// visible (ReloadKey: a view inside another one leaves the keys to the outer
// view). While it shows that the server was not reached, the view retries
// once each time NetworkReturn says the server is back.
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
    // Only a view that is seen waits for the network: a hidden tab, a
    // covered screen or a minimised window asks nothing of it.
    readonly property bool awaitsNetwork: typeof retry === "function" && pending !== null
                                          && pending.unreached && !pending.refreshing
                                          && root.visible && Window.visibility !== Window.Minimized
                                          && Window.visibility !== Window.Hidden

    // Where the lists stood when a refresh began.
    property var scrolled: []

    onAwaitsNetworkChanged: awaitsNetwork ? NetworkReturn.claim(root) : NetworkReturn.release(root)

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

    // A refreshed value gives a list a new model, which would scroll it to
    // the top: what was scrolled is put back where it stood.
    function flickablesIn(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.contentY !== undefined && child.returnToBounds !== undefined)
                found.push({ flickable: child, y: child.contentY })
            flickablesIn(child, found)
        }
        return found
    }

    function restoreScroll(kept) {
        for (const entry of kept) {
            if (!entry.flickable)
                continue
            entry.flickable.contentY = entry.y
            entry.flickable.returnToBounds()
        }
    }

    Connections {
        target: root.pending
        // A value comes before the end of its refresh; a failed refresh
        // leaves the lists alone.
        function onRefreshChanged() {
            root.scrolled = root.pending.refreshing && root.contentItem
                    ? root.flickablesIn(root.contentItem, []) : []
        }
        function onValueChanged() {
            const kept = root.scrolled
            if (kept.length > 0)
                Qt.callLater(() => root.restoreScroll(kept))
        }
    }

    Connections {
        target: NetworkReturn
        enabled: root.awaitsNetwork
        function onReturned() { root.retry() }
    }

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

    RefreshLine {
        objectName: "refreshLine"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
        running: root.done && root.pending.refreshing
    }
}
