import QtQuick
import QtQuick.Layouts
import Zelvaro

// A titled card of the profile form: the icon in a small tinted square, the
// title and an optional action on the first row, then the section's controls.
AppCard {
    id: root

    property string icon
    property string title
    default property alias content: body.data
    // Items placed at the right end of the title row.
    property alias action: actionSlot.data

    Layout.fillWidth: true
    padding: 16
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    ColumnLayout {
        width: parent.width
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                implicitWidth: 34
                implicitHeight: 34
                radius: 10
                antialiasing: true
                color: AppTheme.tint(AppTheme.primaryBlue, 0.10)

                AppIcon {
                    anchors.centerIn: parent
                    name: root.icon
                    size: 20
                    color: AppTheme.primaryBlue
                }
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.TitleMedium
                elide: Text.ElideRight
                text: root.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Row {
                id: actionSlot
                Layout.alignment: Qt.AlignVCenter
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 12
        }
    }
}
