import QtQuick
import Zelvaro

// Where the short messages appear, floating above the bottom edge. The root
// places exactly one over the whole window (anchors.fill), above the screens;
// it takes no input.
Item {
    id: root

    readonly property real margin: 16

    implicitHeight: bubble.height + 2 * margin
    z: 1000

    RoundedFill {
        id: bubble

        width: Math.min(root.width - 2 * root.margin, 600)
        height: label.implicitHeight + 28
        anchors.horizontalCenter: parent.horizontalCenter
        y: Messages.shown ? root.height - root.margin - height : root.height
        opacity: Messages.shown ? 1 : 0
        visible: opacity > 0
        radius: AppTheme.messageRadius
        color: AppTheme.message
        Accessible.role: Accessible.AlertMessage
        Accessible.name: ServerText.forPlace(Messages.text, ServerText.Body)

        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            text: Messages.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: AppTheme.messageFont
            color: AppTheme.onMessage
        }
    }
}
