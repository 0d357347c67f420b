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
    // A cell's least width: the bar, its value and its day label stay legible.
    readonly property real narrowestBar: 36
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

        // Every day is a bar. The bars share the width down to a readable
        // width each; a longer history scrolls sideways, opening at the
        // newest day, and only the bars in view exist.
        ListView {
            id: area
            objectName: "weeklyBars"
            Layout.fillWidth: true
            // Room for a full bar's value above it: the view clips.
            implicitHeight: 160
            orientation: ListView.Horizontal
            clip: true
            model: geometry
            boundsBehavior: Flickable.StopAtBounds
            // Whole cells fill the view, so the view's edge never cuts a bar
            // in two where the history opens. Never narrower than a bar:
            // before the view has its width, cells of none would have it
            // build every day of the history at once.
            readonly property int cellsInView: Math.max(1, Math.floor(width / root.narrowestBar))
            readonly property real cellWidth: Math.max(root.narrowestBar,
                                                       width / Math.max(1, Math.min(geometry.count, cellsInView)))
            readonly property bool scrolls: geometry.count > cellsInView
            interactive: scrolls
            // The keyboard reaches older days with the arrows, Home and End.
            activeFocusOnTab: scrolls
            keyNavigationEnabled: true
            // No highlight: it would move with a smoothed animation that
            // keeps the window drawing while nothing visible changes.
            highlightFollowsCurrentItem: false
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Ishlangan soat")
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Home)
                    currentIndex = 0
                else if (event.key === Qt.Key_End)
                    currentIndex = count - 1
                else
                    return
                event.accepted = true
            }

            function showNewest() {
                currentIndex = count - 1
                positionViewAtEnd()
            }
            onCountChanged: showNewest()
            onWidthChanged: showNewest()

            // The keyboard focus ring, over the view rather than its content.
            Rectangle {
                parent: area
                anchors.fill: parent
                z: 1
                radius: 6
                color: "transparent"
                border.width: AppTheme.focusBorderWidth
                border.color: AppTheme.fieldFocus
                visible: area.activeFocus
            }

            // Each bar binds to its own row only.
            delegate: Item {
                id: cell
                objectName: "barCell"

                required property string label
                required property color tone
                required property bool worked
                required property real barHeight
                required property string value

                width: area.cellWidth
                height: area.height
                // A screen reader hears a day and its hours together.
                Accessible.role: Accessible.StaticText
                Accessible.name: cell.label + " " + cell.value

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
                    objectName: "dayLabel"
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
