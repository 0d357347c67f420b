import QtQuick
import QtQuick.Layouts
import Zelvaro

// A section's title in title large, with an optional text button at the end.
// 8 of space above the row and 12 below.
Item {
    id: root

    property string title
    property string actionLabel
    // A function; the button shows when actionLabel is given.
    property var action: null

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 8 + 12

    RowLayout {
        id: row
        y: 8
        width: root.width
        spacing: 8

        AppText {
            Layout.fillWidth: true
            role: AppTheme.TitleLarge
            text: root.title
            elide: Text.ElideRight
        }
        TextButton {
            visible: root.actionLabel !== ""
            text: root.actionLabel
            onClicked: if (typeof root.action === "function") root.action()
        }
    }
}
