import QtQuick
import QtQuick.Templates as T
import Zelvaro

// The common card: the theme's card colour, a 1-pixel border and corners of
// 18 around its content. With `tapAction` (a function) the whole card is
// tappable; without one it ignores touch.
T.Pane {
    id: root

    property var tapAction: null
    property color backgroundColor: AppTheme.card
    readonly property bool tappable: typeof tapAction === "function"

    padding: 0
    // A tappable card is a button to the keyboard and to a screen reader;
    // its Accessible.name is what the card says, set where it is used.
    activeFocusOnTab: tappable
    Accessible.role: tappable ? Accessible.Button : Accessible.Pane
    Accessible.onPressAction: if (root.tappable && root.enabled) root.tapAction()
    Keys.onReturnPressed: if (root.tappable) root.tapAction()
    Keys.onEnterPressed: if (root.tappable) root.tapAction()
    Keys.onSpacePressed: if (root.tappable) root.tapAction()
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    background: Rectangle {
        radius: AppTheme.cardRadius
        color: root.backgroundColor
        border.width: root.visualFocus ? AppTheme.focusBorderWidth : 1
        border.color: root.visualFocus ? AppTheme.fieldFocus : AppTheme.cardBorder
        antialiasing: true

        // In the background: a pane puts its children inside its padding.
        FocusRing { control: root; cornerRadius: AppTheme.cardRadius }

        // Touch feedback, inside the same rounded corners.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            antialiasing: true
            color: AppTheme.text
            opacity: tap.pressed ? 0.10 : hover.hovered ? 0.04 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }

    TapHandler {
        id: tap
        enabled: root.tappable
        onTapped: root.tapAction()
    }
    HoverHandler {
        id: hover
        enabled: root.tappable
        cursorShape: Qt.PointingHandCursor
    }
}
