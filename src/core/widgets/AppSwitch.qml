import QtQuick
import QtQuick.Templates as T
import Zelvaro

// An on/off switch in the scheme's primary colour.
T.Switch {
    id: root

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding, implicitIndicatorWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight)
    padding: 0
    // Qt 6.4's switch ignores a screen reader's toggle and press actions by
    // itself; acting on them is a user's change, so toggled() follows.
    Accessible.onToggleAction: root.userToggle()
    Accessible.onPressAction: root.userToggle()

    function userToggle() {
        if (!root.enabled)
            return;
        root.toggle();
        root.toggled();
    }

    FocusRing { control: root; cornerRadius: root.height / 2 }

    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 32
        x: root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        radius: height / 2
        antialiasing: true
        opacity: root.enabled ? 1 : 0.38
        color: root.checked ? AppTheme.primary : AppTheme.scheme.surfaceContainerHighest
        border.width: root.checked ? 0 : 2
        border.color: AppTheme.scheme.outline

        Rectangle {
            width: root.checked || root.pressed ? 24 : 16
            height: width
            radius: width / 2
            antialiasing: true
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - 4 - width : (parent.height - width) / 2
            color: root.checked ? AppTheme.scheme.onPrimary : AppTheme.scheme.outline

            Behavior on width { NumberAnimation { duration: 120 } }
        }
    }

    contentItem: Item {}
}
