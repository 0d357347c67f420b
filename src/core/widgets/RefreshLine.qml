import QtQuick
import Zelvaro

// A thin line along the top edge with a segment running across it: what a
// view shows while it refreshes content that stays on screen.
Item {
    id: root

    property bool running: false

    height: 3
    clip: true
    visible: running
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Yangilanmoqda")
    Accessible.ignored: !running

    Rectangle {
        anchors.fill: parent
        color: AppTheme.primary
        opacity: 0.2
    }

    Rectangle {
        id: segment
        width: root.width / 3
        height: root.height
        color: AppTheme.primary

        NumberAnimation on x {
            from: -segment.width
            to: root.width
            duration: 1100
            loops: Animation.Infinite
            running: root.running
        }
    }
}
