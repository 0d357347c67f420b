import QtQuick
import QtQuick.Templates as T
import Zelvaro

// The text button: Primary blue label, weight 600, no border.
T.Button {
    id: root

    property bool busy: false
    property color color: AppTheme.textButton
    readonly property color foreground: enabled ? color : AppTheme.tint(AppTheme.text, 0.38)

    enabled: !busy
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    icon.width: 18
    icon.height: 18
    // Qt 6.4's buttons ignore a screen reader's press action by themselves.
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled) root.clicked()
    font: AppTheme.textButtonFont

    FocusRing { control: root; cornerRadius: 20 }

    contentItem: ButtonContent {
        button: root
        busy: root.busy
        color: root.foreground
    }

    background: Rectangle {
        radius: 20
        antialiasing: true
        color: AppTheme.tint(root.color, root.down ? 0.12 : root.hovered || root.visualFocus ? 0.06 : 0)
    }
}
