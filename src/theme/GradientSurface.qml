import QtQuick
import Zelvaro

// A rounded shape filled with a brand gradient, from the top-left corner to
// the bottom-right one. Hero cards set `shadow` for the brand shadow.
// Children are drawn on top of the fill.
Item {
    id: root

    enum Kind { Brand, Soft }

    property int kind: GradientSurface.Brand
    property real radius: 0
    property real topLeftRadius: -1
    property real topRightRadius: -1
    property real bottomRightRadius: -1
    property real bottomLeftRadius: -1
    property bool shadow: false

    // Made only where asked for: even hidden, a shadow the size of the
    // surface would be blurred and uploaded (the splash is the whole window).
    Loader {
        active: root.shadow
        sourceComponent: ShadowBox {
            radius: root.radius
            x: -extentLeft
            y: -extentTop
            width: root.width + extentLeft + extentRight
            height: root.height + extentTop + extentBottom
        }
    }

    RoundedFill {
        anchors.fill: parent
        fill: root.kind === GradientSurface.Soft ? RoundedFill.Soft : RoundedFill.Brand
        radius: root.radius
        topLeftRadius: root.topLeftRadius
        topRightRadius: root.topRightRadius
        bottomRightRadius: root.bottomRightRadius
        bottomLeftRadius: root.bottomLeftRadius
    }
}
