pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The languages of the profile: one chip per language (its close mark, or
// Delete on the focused chip, removes it) and a line to add one.
ColumnLayout {
    id: root

    required property ProfileEditFormState form

    Layout.fillWidth: true
    spacing: 12

    function add() {
        root.form.addLanguage(input.text)
        input.text = ""
    }

    Flow {
        objectName: "languageChips"
        Layout.fillWidth: true
        visible: root.form.languages.length > 0
        spacing: 8

        Repeater {
            model: root.form.languages
            delegate: AppChip {
                id: chip
                required property string modelData
                required property int index
                text: modelData
                removable: true
                focusPolicy: Qt.StrongFocus
                Accessible.name: modelData
                //: How to remove the language chip: the Delete key
                Accessible.description: qsTr("Delete — o'chirish")
                onRemoveRequested: root.form.removeLanguage(chip.index)
                Keys.onDeletePressed: root.form.removeLanguage(chip.index)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppTextField {
            id: input
            objectName: "languageInput"
            Layout.fillWidth: true
            placeholderText: qsTr("Til qo'shing (masalan, Ingliz tili)")
            Accessible.name: qsTr("Til qo'shish")
            onAccepted: root.add()
        }
        T.Button {
            id: addButton
            objectName: "languageAdd"
            implicitWidth: 52
            implicitHeight: 52
            Accessible.name: qsTr("Tilni qo'shish")
            Accessible.onPressAction: addButton.clicked()
            onClicked: root.add()
            Keys.onReturnPressed: addButton.clicked()
            Keys.onEnterPressed: addButton.clicked()

            FocusRing { control: addButton; cornerRadius: AppTheme.controlRadius }
            IconTip { button: addButton }

            background: Rectangle {
                radius: AppTheme.controlRadius
                antialiasing: true
                color: AppTheme.tint(AppTheme.primaryBlue, addButton.down ? 0.24 : addButton.hovered || addButton.visualFocus ? 0.18 : 0.12)
            }
            contentItem: AppIcon {
                name: "add"
                size: 24
                color: AppTheme.primaryBlue
            }
        }
    }
}
