pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zelvaro

// How the month's days split by status: one stacked bar and its legend.
AppCard {
    id: root

    // A MonthStats, or its counts by field name.
    required property var stats
    readonly property alias geometry: geometry

    padding: 16

    MonthDistributionGeometry {
        id: geometry
        stats: root.stats
        barWidth: stack.width
    }

    ColumnLayout {
        width: parent.width
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AppIcon {
                name: "donut_large"
                size: 20
                color: AppTheme.teal
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.TitleMedium
                elide: Text.ElideRight
                text: qsTr("Oylik taqsimot")
            }
            Text {
                objectName: "monthTotal"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: geometry.totalText
                textFormat: Text.PlainText
                font.family: AppTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                color: AppTheme.text
            }
        }

        Item {
            id: stack
            objectName: "monthBar"
            Layout.fillWidth: true
            implicitHeight: 14
            visible: geometry.total >= 1

            Row {
                spacing: 2

                Repeater {
                    model: geometry.count
                    delegate: RoundedFill {
                        required property int index
                        objectName: "segment"
                        width: geometry.widths[index] ?? 0
                        height: 14
                        color: geometry.colors[index]
                        // Only the bar's two ends are rounded.
                        topLeftRadius: index === 0 ? 7 : 0
                        bottomLeftRadius: index === 0 ? 7 : 0
                        topRightRadius: index === geometry.count - 1 ? 7 : 0
                        bottomRightRadius: index === geometry.count - 1 ? 7 : 0
                    }
                }
            }
        }

        Flow {
            objectName: "monthLegend"
            Layout.fillWidth: true
            Layout.bottomMargin: -8
            visible: geometry.count > 0

            Repeater {
                model: geometry.count
                delegate: Item {
                    id: entry

                    required property int index

                    // 16 between items, 8 between lines.
                    implicitWidth: legendRow.implicitWidth + 16
                    implicitHeight: legendRow.implicitHeight + 8

                    Row {
                        id: legendRow
                        spacing: 6

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            radius: 3
                            antialiasing: true
                            color: geometry.colors[entry.index]
                        }
                        Text {
                            objectName: "legendText"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: geometry.legend[entry.index]
                            textFormat: Text.PlainText
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: AppTheme.text
                        }
                    }
                }
            }
        }
    }
}
