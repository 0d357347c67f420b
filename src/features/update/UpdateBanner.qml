pragma ComponentBehavior: Bound
import QtQuick
import Zelvaro

// Placed by the dashboard: while a newer version is offered, a note with a
// button to fetch it; otherwise it takes no space at all.
Item {
    id: banner

    visible: UpdateGate.offered
    implicitWidth: visible ? row.implicitWidth + 2 * padding : 0
    implicitHeight: visible ? Math.max(row.implicitHeight, 40) + 2 * padding : 0

    readonly property real padding: 14

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: AppTheme.tint(AppTheme.warning, 0.12)
        border.width: 1
        border.color: AppTheme.tint(AppTheme.warning, 0.30)
    }

    Row {
        id: row
        anchors.fill: parent
        anchors.margins: banner.padding
        spacing: 12

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "system_update"
            size: 24
            color: AppTheme.warning
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 24 - updateButton.width - 2 * row.spacing
            spacing: 2

            AppText {
                width: parent.width
                role: AppTheme.TitleSmall
                color: AppTheme.warning
                elide: Text.ElideRight
                text: qsTr("Yangi versiya mavjud")
            }
            AppText {
                width: parent.width
                role: AppTheme.BodySmall
                elide: Text.ElideRight
                text: UpdateGate.offeredVersions
            }
        }

        TextButton {
            id: updateButton
            objectName: "updateButton"
            anchors.verticalCenter: parent.verticalCenter
            //: Install the newer version of the app
            text: qsTr("Yangilash", "update the app")
            onClicked: UpdateGate.openDownload()
        }
    }
}
