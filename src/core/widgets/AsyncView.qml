pragma ComponentBehavior: Bound
import QtQuick
import Zelvaro

// Shows one Pending: a centred spinner while it waits, ErrorView with its
// message and `retry` when it failed, and `content` once it is done. The
// content reads the result as `value` of this view (or from its own state).
// Replacing `pending` shows the spinner again; the old content goes.
Item {
    id: root

    property Pending pending
    property Component content
    property var retry: null
    readonly property var value: pending ? pending.value : undefined

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: !root.pending || root.pending.waiting ? waitingView
                       : root.pending.failed ? failedView : root.content
    }

    Component {
        id: waitingView
        Item {
            implicitWidth: spinner.implicitWidth + 96
            implicitHeight: spinner.implicitHeight + 96
            Spinner {
                id: spinner
                anchors.centerIn: parent
            }
        }
    }

    Component {
        id: failedView
        ErrorView {
            message: root.pending ? root.pending.message : ""
            retry: root.retry
        }
    }
}
