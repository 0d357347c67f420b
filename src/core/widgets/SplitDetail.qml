import QtQuick
import Zelvaro

// The right-hand side of a list in a wide window: the detail screen of the
// chosen row, built with `embedded` set (no back arrow), or, until a row is
// chosen, a line asking for one while the list has rows to choose from. A new
// choice builds the screen anew.
Item {
    id: root

    // The detail screen's file and the properties of the chosen row; null
    // while none is chosen.
    property url source
    property var chosen: null
    property string icon
    property string hint
    // Nothing to choose (an empty or failed list): no line asking for a choice.
    property bool hasRows: true

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    Rectangle {
        width: 1
        height: parent.height
        color: AppTheme.divider
    }

    EmptyState {
        objectName: "splitHint"
        anchors.fill: parent
        visible: root.chosen === null && root.hasRows
        icon: root.icon
        title: root.hint
    }

    Loader {
        id: screen
        objectName: "splitScreen"
        x: 1
        width: parent.width - 1
        height: parent.height
    }

    onChosenChanged: {
        if (chosen === null)
            screen.source = ""
        else
            screen.setSource(root.source, Object.assign({ "embedded": true }, chosen))
    }
}
