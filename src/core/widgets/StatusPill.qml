import QtQuick
import Zelvaro

// A pill-shaped label in a status colour on the same colour at 12 %, as
// narrow as its content. An empty label still draws the padding.
Item {
    id: root

    property string text
    property color color: AppTheme.slate500
    // A Material icon name; none when empty.
    property string icon

    implicitWidth: row.implicitWidth + 20
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    // An empty label still keeps one line of height.
    implicitHeight: Math.max(row.implicitHeight, metrics.height) + 10

    FontMetrics {
        id: metrics
        font: label.font
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        antialiasing: true
        color: AppTheme.tint(root.color, 0.12)
    }

    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter

        AppIcon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 13
            color: root.color
        }
        // The gap stays even when the label is empty.
        Item {
            visible: root.icon !== ""
            width: 5
            height: 1
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            text: root.text
            textFormat: Text.PlainText
            font.family: AppTheme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            color: root.color
        }
    }
}
