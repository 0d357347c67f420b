pragma ComponentBehavior: Bound
import QtQuick
import Zelvaro

// Shown by the home shell in place of its content while an update is
// required. There is no way past it within the run.
Rectangle {
    id: screen
    objectName: "updateScreen"

    color: AppTheme.background

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 0

        ZelvaroMark {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            variant: ZelvaroMark.Brand
        }

        Item { width: 1; height: 24 }

        AppText {
            width: parent.width
            role: AppTheme.HeadlineSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Yangilanish talab qilinadi")
        }

        Item { width: 1; height: 10 }

        AppText {
            width: parent.width
            role: AppTheme.BodyMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: UpdateGate.requiredMessage
        }

        Item { width: 1; height: 28 }

        FilledButton {
            objectName: "updateButton"
            width: parent.width
            icon.name: "system_update"
            text: qsTr("Yangilash", "update the app")
            onClicked: UpdateGate.openDownload()
        }

        Item { width: 1; height: 16 }

        AppText {
            width: parent.width
            role: AppTheme.BodySmall
            horizontalAlignment: Text.AlignHCenter
            text: UpdateGate.currentVersionNote
        }
    }
}
