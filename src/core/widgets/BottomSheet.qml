import QtQuick
import QtQuick.Templates as T
import Zelvaro

// A modal sheet rising from the bottom edge: the card colour, top corners of
// 24, square bottom corners, at most 640 wide. Children form its content.
T.Popup {
    id: root

    parent: T.Overlay.overlay
    width: Math.min(parent ? parent.width : 640, 640)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    modal: true
    dim: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 24
    // Room for the handle above the content.
    topPadding: 28
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: RoundedFill {
        color: AppTheme.sheet
        topLeftRadius: AppTheme.sheetRadius
        topRightRadius: AppTheme.sheetRadius
        bottomLeftRadius: 0
        bottomRightRadius: 0

        // The drag handle.
        Rectangle {
            width: 32
            height: 4
            radius: 2
            y: 12
            anchors.horizontalCenter: parent.horizontalCenter
            color: AppTheme.tint(AppTheme.hint, 0.5)
        }
    }

    T.Overlay.modal: Rectangle {
        color: AppTheme.tint(AppTheme.ink, 0.5)
    }

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: root.parent ? root.parent.height : 0
            to: root.parent ? root.parent.height - root.height : 0
            duration: 220
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "y"
            to: root.parent ? root.parent.height : 0
            duration: 180
            easing.type: Easing.InCubic
        }
    }
}
