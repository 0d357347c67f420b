pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zelvaro

// Hours worked per day, one bar per day of the history (oldest on the left),
// growing in once when the chart is first shown.
AppCard {
    id: root

    // AttendanceDay values, newest first.
    required property var days
    property real fullHours: 10
    readonly property alias geometry: geometry

    padding: 16

    WeeklyHoursGeometry {
        id: geometry
        days: root.days
        fullHours: root.fullHours
    }

    NumberAnimation {
        id: growIn
        target: geometry
        property: "progress"
        from: 0
        to: 1
        duration: 750
    }

    // Built anew after every load; plays when it is first on screen.
    property bool played: false
    function playOnce() {
        if (played || !visible)
            return
        played = true
        growIn.start()
    }
    Component.onCompleted: playOnce()
    onVisibleChanged: playOnce()

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AppIcon {
                name: "bar_chart"
                size: 20
                color: AppTheme.primaryBlue
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.TitleMedium
                elide: Text.ElideRight
                text: qsTr("Ishlangan soat")
            }
            Text {
                objectName: "weeklyAverage"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: geometry.averageText
                textFormat: Text.PlainText
                font.family: AppTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                color: AppTheme.primaryBlue
            }
        }

        Item {
            id: area
            objectName: "weeklyBars"
            Layout.fillWidth: true
            implicitHeight: 150

            Row {
                anchors.bottom: parent.bottom
                width: parent.width

                Repeater {
                    model: geometry
                    // Each bar binds to its own row only.
                    delegate: Item {
                        id: cell

                        required property string label
                        required property color tone
                        required property bool worked
                        required property real barHeight
                        required property string value

                        width: area.width / geometry.count
                        height: area.height

                        Text {
                            objectName: "barValue"
                            x: 4
                            width: cell.width - 8
                            anchors.bottom: bar.top
                            anchors.bottomMargin: 4
                            horizontalAlignment: Text.AlignHCenter
                            text: cell.value
                            textFormat: Text.PlainText
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.Bold
                            color: cell.worked ? cell.tone : AppTheme.slate400
                        }
                        Rectangle {
                            id: bar
                            objectName: "bar"
                            x: 4
                            width: cell.width - 8
                            anchors.bottom: dayLabel.top
                            anchors.bottomMargin: 6
                            height: cell.barHeight
                            radius: 6
                            antialiasing: true
                            color: AppTheme.borderLight
                            gradient: cell.worked ? fill : null

                            Gradient {
                                id: fill
                                GradientStop { position: 0; color: cell.tone }
                                GradientStop { position: 1; color: AppTheme.tint(cell.tone, 0.65) }
                            }
                        }
                        Text {
                            id: dayLabel
                            x: 4
                            width: cell.width - 8
                            anchors.bottom: parent.bottom
                            horizontalAlignment: Text.AlignHCenter
                            text: cell.label
                            textFormat: Text.PlainText
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 11
                            color: AppTheme.textSecondary
                        }
                    }
                }
            }
        }
    }
}
