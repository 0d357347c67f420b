import QtQuick
import Zelvaro

// A Material icon by its ligature name ("cloud_off", "refresh" …).
Text {
    property string name
    property real size: 24

    text: name
    textFormat: Text.PlainText
    font.family: AppTheme.iconFontFamily
    font.pixelSize: Math.round(size)
    color: AppTheme.text
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
