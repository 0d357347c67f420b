pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Two options side by side; the one equal to the stored value is marked.
RowLayout {
    id: root

    property var value: null
    signal picked(string value)

    Layout.fillWidth: true
    spacing: 12
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Jinsi")

    Repeater {
        model: [{ value: "male", label: qsTr("Erkak"), icon: "male" },
                { value: "female", label: qsTr("Ayol"), icon: "female" }]
        // A radio button: its own check state is what a screen reader hears
        // (it overrides Accessible.checked), kept following the value.
        delegate: T.RadioButton {
            id: option
            required property var modelData
            readonly property bool selected: root.value === modelData.value
            objectName: "gender_" + modelData.value
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 48
            text: modelData.label
            autoExclusive: false
            checked: selected
            onToggled: option.checked = Qt.binding(() => option.selected)
            Accessible.name: text
            Accessible.onPressAction: option.clicked()
            onClicked: root.picked(option.modelData.value)
            Keys.onReturnPressed: option.clicked()
            Keys.onEnterPressed: option.clicked()
            Keys.onSpacePressed: option.clicked()

            background: Rectangle {
                radius: AppTheme.controlRadius
                antialiasing: true
                color: option.selected ? AppTheme.tint(AppTheme.primaryBlue, 0.10)
                     : AppTheme.tint(AppTheme.text, option.hovered ? 0.04 : 0)
                border.width: option.selected || option.visualFocus ? 1.5 : 1
                border.color: option.selected || option.visualFocus ? AppTheme.primaryBlue : AppTheme.cardBorder
            }
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: option.modelData.icon
                        size: 22
                        color: option.selected ? AppTheme.primaryBlue : AppTheme.textSecondary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.text
                        textFormat: Text.PlainText
                        font: AppTheme.font(AppTheme.TitleSmall)
                        color: option.selected ? AppTheme.primaryBlue : AppTheme.text
                    }
                }
            }
        }
    }
}
