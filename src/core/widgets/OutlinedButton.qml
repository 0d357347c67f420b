import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The outlined button: main text colour, a 1-pixel Slate border (600 in dark,
// 300 in light), 54 high and, in a layout, the full available width.
T.Button {
    id: root

    property bool busy: false
    readonly property color foreground: enabled ? AppTheme.outlinedButtonText : AppTheme.tint(AppTheme.text, 0.38)

    Layout.fillWidth: true
    enabled: !busy
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(AppTheme.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 24
    rightPadding: 24
    topPadding: 8
    bottomPadding: 8
    icon.width: 18
    icon.height: 18
    // Qt 6.4's buttons ignore a screen reader's press action by themselves.
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled) root.clicked()
    font: AppTheme.outlinedButtonFont

    FocusRing { control: root; cornerRadius: AppTheme.controlRadius }

    contentItem: ButtonContent {
        button: root
        busy: root.busy
        color: root.foreground
    }

    background: Rectangle {
        implicitHeight: AppTheme.buttonHeight
        radius: AppTheme.controlRadius
        antialiasing: true
        color: AppTheme.tint(AppTheme.text, root.down ? 0.10 : root.hovered || root.visualFocus ? 0.05 : 0)
        border.width: 1
        border.color: root.enabled ? AppTheme.outlinedButtonBorder : AppTheme.tint(AppTheme.text, 0.12)
    }
}
