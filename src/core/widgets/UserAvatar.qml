import QtQuick
import Zelvaro

// The user's picture in a rounded square (radius 0.34 × size), or the person
// placeholder while it loads, when it fails and when there is no address.
// `reversed` is the on-dark look, for the brand gradient (a property named
// onDark would read as a signal handler).
Item {
    id: root

    // Text, or undefined/null for none.
    property var address
    property real size: 48
    property bool reversed: false
    readonly property real radius: 0.34 * size

    implicitWidth: size
    implicitHeight: size

    RoundedFill {
        anchors.fill: parent
        visible: picture.status !== RoundedPicture.Ready
        radius: root.radius
        color: root.reversed ? AppTheme.tint(AppTheme.white, 0.2) : AppTheme.tint(AppTheme.primaryBlue, 0.12)

        AppIcon {
            anchors.centerIn: parent
            name: "person"
            size: 0.6 * root.size
            color: root.reversed ? AppTheme.white : AppTheme.primaryBlue
        }
    }

    RoundedPicture {
        id: picture
        anchors.fill: parent
        radius: root.radius
        source: Avatars.pictureUrl(root.address)
    }
}
