import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// A question in a dialog: the title, an optional text, any further content
// (a field), and the answers at the end of the last row (`actions`). A tap
// outside or Escape closes it as rejected.
T.Dialog {
    id: root

    property string text
    // The title names the dialog to a screen reader; a dialog that says it
    // in its own content hides the heading.
    property bool titleShown: true
    default property alias content: body.data
    property alias actions: actionRow.data

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 420)
    modal: true
    dim: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 24
    topPadding: 24
    bottomPadding: 16

    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: 28
        antialiasing: true
        color: AppTheme.card
        // In the dark a card barely stands out from the dimmed screen
        // behind it: its edge is drawn.
        border.width: AppTheme.dark ? 1 : 0
        border.color: AppTheme.borderDark
    }

    // A screen reader names the dialog by its title (the frame around the
    // content is what it meets).
    Binding {
        target: root.contentItem ? root.contentItem.parent : null
        property: "Accessible.name"
        value: root.title
    }

    T.Overlay.modal: Rectangle {
        color: AppTheme.tint(AppTheme.ink, 0.5)
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    contentItem: ColumnLayout {
        spacing: 0

        AppText {
            Layout.fillWidth: true
            role: AppTheme.HeadlineSmall
            wrapMode: Text.Wrap
            text: root.title
            visible: root.titleShown && root.title !== ""
        }
        Item {
            visible: root.titleShown && root.title !== ""
            implicitHeight: 16
        }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.BodyMedium
            wrapMode: Text.Wrap
            text: root.text
            visible: root.text !== ""
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.topMargin: children.length > 0 ? 16 : 0
            spacing: 12
        }
        Row {
            id: actionRow
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 20
            spacing: 8
        }
    }
}
