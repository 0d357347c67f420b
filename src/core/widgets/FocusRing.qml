import QtQuick
import QtQuick.Templates as T
import Zelvaro

// The keyboard's mark on a control: a 2-pixel ring in the theme's focus
// colour, 2 pixels outside the control's edge, while the focus came from the
// keyboard (a click shows none). Put it inside the control:
//   FocusRing { control: root; cornerRadius: AppTheme.controlRadius }
Rectangle {
    required property T.Control control
    property real cornerRadius: 0

    anchors.fill: parent
    anchors.margins: -4
    z: 10
    radius: cornerRadius + 4
    antialiasing: true
    color: "transparent"
    border.width: 2
    border.color: AppTheme.focusRing
    visible: control.visualFocus
}
