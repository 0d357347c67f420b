pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zelvaro

// The title bar of a pushed screen, flush with the page: the title on the
// left and, unless the screen turns it off, the back arrow. The arrow is the
// same back action as Alt+Left and the mouse's back button, so a screen that
// refuses going back stays either way.
Rectangle {
    id: bar

    property string title
    property bool backArrow: true

    implicitHeight: 56
    color: AppTheme.topBar

    T.Button {
        id: back
        objectName: "backButton"
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        visible: bar.backArrow
        Accessible.name: qsTr("Orqaga")
        Accessible.onPressAction: back.clicked()
        onClicked: Navigator.back()
        Keys.onReturnPressed: back.clicked()
        Keys.onEnterPressed: back.clicked()

        FocusRing { control: back; cornerRadius: back.width / 2 }
        IconTip { button: back }

        background: Rectangle {
            radius: width / 2
            antialiasing: true
            color: AppTheme.tint(AppTheme.topBarForeground,
                                 back.down ? 0.12 : back.hovered || back.visualFocus ? 0.06 : 0)
        }
        contentItem: AppIcon {
            name: "arrow_back"
            size: 24
            color: AppTheme.topBarForeground
        }
    }

    Text {
        x: bar.backArrow ? 72 : 16
        width: bar.width - x - 16
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: AppTheme.topBarTitleFont
        color: AppTheme.topBarForeground
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
