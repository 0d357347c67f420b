import QtQuick
import QtQuick.Layouts
import Zelvaro

// One day of the attendance history: the weekday in a square of its status
// colour, the times and the date, and the server's status in a pill.
AppCard {
    id: root

    // An AttendanceDay.
    required property var day

    padding: 12
    // Nothing to open, but read day by day with the keyboard as well.
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: ServerText.forPlace(root.day.day_name + ", " + AttendanceLook.dateLine(root.day)
                                         + ", " + root.day.status_label, ServerText.Title)

    RowLayout {
        width: parent.width
        spacing: 12

        Rectangle {
            implicitWidth: 46
            implicitHeight: 46
            radius: 12
            antialiasing: true
            color: AppTheme.tint(root.day.statusColor, 0.12)

            Text {
                anchors.centerIn: parent
                text: AttendanceLook.dayShort(root.day)
                textFormat: Text.PlainText
                font.family: AppTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                color: root.day.statusColor
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            RowLayout {
                spacing: 4

                AppIcon {
                    name: "login"
                    size: 16
                    color: AppTheme.success
                }
                AppText {
                    role: AppTheme.TitleSmall
                    text: AttendanceLook.time(root.day.check_in_at)
                }
                Item { implicitWidth: 12 }
                AppIcon {
                    name: "logout"
                    size: 16
                    color: AppTheme.danger
                }
                AppText {
                    role: AppTheme.TitleSmall
                    text: AttendanceLook.time(root.day.check_out_at)
                }
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodySmall
                elide: Text.ElideRight
                text: AttendanceLook.dateLine(root.day)
            }
        }

        StatusPill {
            text: root.day.status_label
            color: root.day.statusColor
        }
    }
}
