import QtQuick
import QtQuick.Layouts
import Zelvaro

// Nothing to show: an icon badge in Primary blue, the title and an optional
// subtitle, centred.
Item {
    id: root

    property string icon
    property string title
    property string subtitle

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, root.width - 64)
        spacing: 0

        StateBadge {
            Layout.alignment: Qt.AlignHCenter
            icon: root.icon
            tone: AppTheme.primaryBlue
        }
        Item { implicitHeight: 16 }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.TitleMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
        }
        Item {
            visible: root.subtitle !== ""
            implicitHeight: 4
        }
        AppText {
            visible: root.subtitle !== ""
            Layout.fillWidth: true
            role: AppTheme.BodyMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.subtitle
        }
    }
}
