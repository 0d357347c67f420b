import QtQuick
import Zelvaro

// The round badge at the top of ErrorView and EmptyState: the icon at 36 in
// its colour, on the colour at 8 %, with 20 of padding.
Rectangle {
    id: root

    property string icon
    property color tone: AppTheme.primaryBlue

    implicitWidth: 36 + 2 * 20
    implicitHeight: implicitWidth
    radius: width / 2
    antialiasing: true
    color: AppTheme.tint(tone, 0.08)

    AppIcon {
        anchors.centerIn: parent
        name: root.icon
        size: 36
        color: root.tone
    }
}
