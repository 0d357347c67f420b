pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Zelvaro

// Shown by the home shell in place of its content while an update is
// required. There is no way past it within the run.
Rectangle {
    id: screen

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
            text: "Yangilanish talab qilinadi"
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

        Button {
            id: updateButton
            objectName: "updateButton"
            width: parent.width
            height: AppTheme.buttonHeight
            onClicked: UpdateGate.openDownload()

            background: Rectangle {
                radius: AppTheme.controlRadius
                color: updateButton.down ? Qt.darker(AppTheme.filledButton, 1.1)
                                         : AppTheme.filledButton
            }
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "system_update"
                        size: 20
                        color: AppTheme.onFilledButton
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Yangilash"
                        textFormat: Text.PlainText
                        font: AppTheme.filledButtonFont
                        color: AppTheme.onFilledButton
                    }
                }
            }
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
