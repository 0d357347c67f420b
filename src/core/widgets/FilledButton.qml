import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The filled button: Primary blue in both themes, White text, 54 high and,
// in a layout, the full available width. `icon.name` is a Material icon;
// `busy` shows a spinner in place of icon and label and disables it;
// `color` takes another palette colour (Danger red for destructive actions).
T.Button {
    id: root

    property bool busy: false
    property color color: AppTheme.filledButton
    readonly property color foreground: enabled ? AppTheme.onFilledButton : AppTheme.tint(AppTheme.text, 0.38)

    Layout.fillWidth: true
    enabled: !busy
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(AppTheme.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 24
    rightPadding: 24
    topPadding: 8
    bottomPadding: 8
    icon.width: 20
    icon.height: 20
    // Qt 6.4's buttons ignore a screen reader's press action by themselves.
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled) root.clicked()
    font: AppTheme.filledButtonFont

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
        color: root.enabled ? root.color : AppTheme.tint(AppTheme.text, 0.12)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            antialiasing: true
            color: AppTheme.white
            opacity: root.down ? 0.16 : root.hovered || root.visualFocus ? 0.08 : 0
        }
    }
}
