import QtQuick
import Zelvaro

// The background of the form's floating cards: the card colour, its border
// and a soft shadow, in either theme.
Item {
    id: root

    property real radius: 16

    CvPopupShadow {
        dark: AppTheme.dark
        radius: root.radius
        x: -extentLeft
        y: -extentTop
        width: root.width + extentLeft + extentRight
        height: root.height + extentTop + extentBottom
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        antialiasing: true
        color: AppTheme.card
        border.width: 1
        border.color: AppTheme.cardBorder
    }
}
