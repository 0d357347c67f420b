import QtQuick
import QtQuick.Layouts
import Zelvaro

// The profile status panel: the status colour at 10 % with a border at 30 %,
// its icon, then the status label in title small, put into `labelTemplate`
// (at %1) or after `prefix`. Children go below the text; `trailing` items sit
// at the end of the row.
Item {
    id: root

    // A ProfileStatus value.
    property int status: 0
    property string prefix
    // One translatable text with %1 for the label, so a language may place it.
    property string labelTemplate: prefix + "%1"
    property real iconSize: 24
    readonly property var look: Labels.profileStatus(status)
    default property alias below: belowText.data
    property alias trailing: trailingSlot.data

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 18
        antialiasing: true
        color: AppTheme.tint(root.look.color, 0.10)
        border.width: 1
        border.color: AppTheme.tint(root.look.color, 0.30)
    }

    RowLayout {
        id: row
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        AppIcon {
            name: root.look.icon
            size: root.iconSize
            color: root.look.color
        }
        ColumnLayout {
            id: belowText
            Layout.fillWidth: true
            spacing: 4

            AppText {
                Layout.fillWidth: true
                role: AppTheme.TitleSmall
                color: root.look.color
                wrapMode: Text.Wrap
                text: root.labelTemplate.arg(root.look.label)
            }
        }
        Row {
            id: trailingSlot
        }
    }
}
