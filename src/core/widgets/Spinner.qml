import QtQuick
import Zelvaro

// The loading spinner: a turning arc in Primary blue unless told otherwise.
Item {
    id: root

    property real size: 36
    property color color: AppTheme.primaryBlue
    property real lineWidth: Math.max(2, size / 9)
    property bool running: visible

    implicitWidth: size
    implicitHeight: size

    ArcItem {
        id: arc
        anchors.centerIn: parent
        width: root.size
        height: root.size
        color: root.color
        lineWidth: root.lineWidth
        span: 270

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.running
        }
    }
}
