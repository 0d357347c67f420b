import QtQuick
import QtQuick.Templates as T
import Zelvaro

// The tooltip of a button that shows only an icon: its accessible name, so
// what a mouse user reads is what a screen reader says. Put it inside the
// button:  IconTip { button: back }
T.ToolTip {
    id: tip

    required property T.AbstractButton button

    parent: button
    text: button.Accessible.name
    delay: AppTheme.toolTipDelay
    timeout: 10000
    visible: button.hovered && !button.pressed && text !== ""
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    x: Math.round((button.width - width) / 2)
    y: button.height + 4
    margins: 8
    padding: 8
    leftPadding: 10
    rightPadding: 10
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font.family: AppTheme.fontFamily
        font.pixelSize: 12
        color: AppTheme.onMessage
    }
    background: Rectangle {
        radius: 6
        antialiasing: true
        color: AppTheme.message
    }
}
