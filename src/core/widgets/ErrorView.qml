import QtQuick
import QtQuick.Layouts
import Zelvaro

// A failed load: the heading, the error's text (Pending.message, which C++
// chose) and, when `retry` is a function, an outlined "Qayta urinish" button.
Item {
    id: root

    property string message
    property var retry: null
    readonly property bool canRetry: typeof retry === "function"

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, root.width - 64)
        spacing: 0

        StateBadge {
            Layout.alignment: Qt.AlignHCenter
            icon: "cloud_off"
            tone: AppTheme.danger
        }
        Item { implicitHeight: 16 }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.TitleMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Ma'lumotni yuklab bo'lmadi")
        }
        Item { implicitHeight: 4 }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.BodyMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
        }
        Item {
            visible: root.canRetry
            implicitHeight: 16
        }
        OutlinedButton {
            visible: root.canRetry
            icon.name: "refresh"
            text: qsTr("Qayta urinish")
            onClicked: root.retry()
        }
    }
}
