import QtQuick
import QtQuick.Templates as T
import Zelvaro

// Icon and label of our buttons, or a spinner while the button is busy.
Item {
    id: root

    required property T.Button button
    property bool busy: false
    property color color

    readonly property bool hasIcon: button.icon.name !== ""

    implicitWidth: busy ? spinner.implicitWidth : row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, spinner.implicitHeight)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        visible: !root.busy

        AppIcon {
            visible: root.hasIcon
            anchors.verticalCenter: parent.verticalCenter
            name: root.button.icon.name
            size: root.button.icon.width
            color: root.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.button.text
            textFormat: Text.PlainText
            font: root.button.font
            color: root.color
            elide: Text.ElideRight
        }
    }

    Spinner {
        id: spinner
        anchors.centerIn: parent
        visible: root.busy
        size: 22
        lineWidth: 2.5
        color: root.color
    }
}
