import QtQuick
import QtQuick.Templates as T
import Zelvaro

// A chip: the field fill, fully rounded, a label of 13/600 in the main text
// colour. `icon.name` goes in front; `removable` adds a close mark that
// emits removeRequested.
T.AbstractButton {
    id: root

    property bool removable: false

    signal removeRequested()

    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(32, row.implicitHeight + topPadding + bottomPadding)
    leftPadding: AppTheme.chipPaddingX
    rightPadding: removable ? 6 : AppTheme.chipPaddingX
    topPadding: AppTheme.chipPaddingY
    bottomPadding: AppTheme.chipPaddingY
    font: AppTheme.chipFont
    // Qt 6.4's buttons ignore a screen reader's press action by themselves.
    Accessible.name: ServerText.forPlace(text, ServerText.Title)
    Accessible.onPressAction: if (root.enabled) root.clicked()
    icon.width: 16
    icon.height: 16

    FocusRing { control: root; cornerRadius: root.height / 2 }

    background: Rectangle {
        radius: height / 2
        antialiasing: true
        color: AppTheme.chipFill
        border.width: root.visualFocus ? 1 : 0
        border.color: AppTheme.fieldFocus
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            AppIcon {
                visible: root.icon.name !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon.name
                size: root.icon.width
                color: AppTheme.chipLabel
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ServerText.forPlace(root.text, ServerText.Title)
                textFormat: Text.PlainText
                font: root.font
                color: AppTheme.chipLabel
            }
            AppIcon {
                visible: root.removable
                anchors.verticalCenter: parent.verticalCenter
                name: "close"
                size: 18
                color: AppTheme.hint

                TapHandler {
                    onTapped: root.removeRequested()
                }
            }
        }
    }
}
