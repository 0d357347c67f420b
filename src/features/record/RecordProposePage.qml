pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Proposes new values for the fields of the personnel record that the
// server lists as editable. Closes after a sent proposal; the record page
// then reloads.
Item {
    id: page
    objectName: "recordProposePage"

    property var editableFields: []

    // Emitted once a proposal was sent, just before the screen closes.
    signal proposalSent()

    RecordProposePageState {
        id: pageState
        repository: RepositoryScope.repository
        editableFields: page.editableFields
        onSent: {
            page.proposalSent()
            Navigator.pop()
        }
    }

    // The frame does not hand the focus to a new screen.
    T.StackView.onActivated: {
        if (educationBox.visible)
            educationBox.forceActiveFocus()
        else if (fieldRepeater.count > 0)
            fieldRepeater.itemAt(0).forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: "O'zgartirish taklifi"
    }

    Flickable {
        id: scroller
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        FlickFocusReveal { flickable: scroller }

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2
            y: 16
            width: Math.min(scroller.width - 48, 720)
            spacing: 16

            Rectangle {
                objectName: "infoBox"
                Layout.fillWidth: true
                implicitHeight: infoRow.implicitHeight + 24
                radius: 14
                antialiasing: true
                color: AppTheme.tint(AppTheme.primaryBlue, 0.08)
                Accessible.role: Accessible.StaticText
                Accessible.name: infoText.text

                RowLayout {
                    id: infoRow
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10

                    AppIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "info_outline"
                        size: 20
                        color: AppTheme.primaryBlue
                    }
                    AppText {
                        id: infoText
                        Layout.fillWidth: true
                        role: AppTheme.BodyMedium
                        wrapMode: Text.Wrap
                        text: "Faqat o'zgartirmoqchi bo'lgan maydonlarni to'ldiring. Taklif kadrlar bo'limi tasdig'idan o'tadi."
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: pageState.offersEducation
                spacing: 6

                AppText {
                    role: AppTheme.TitleSmall
                    text: "Ma'lumoti"
                }
                Basic.ComboBox {
                    id: educationBox
                    objectName: "educationBox"
                    Layout.fillWidth: true
                    implicitHeight: 48
                    model: pageState.educationLevels
                    textRole: "label"
                    valueRole: "code"
                    currentIndex: pageState.educationIndex
                    displayText: currentIndex < 0 ? "" : currentText
                    font: AppTheme.fieldFont
                    background: Rectangle {
                        radius: AppTheme.controlRadius
                        antialiasing: true
                        color: AppTheme.fieldFill
                        border.width: educationBox.activeFocus ? AppTheme.focusBorderWidth : 0
                        border.color: AppTheme.fieldFocus
                    }
                    contentItem: Text {
                        leftPadding: AppTheme.fieldPadding
                        verticalAlignment: Text.AlignVCenter
                        text: educationBox.displayText
                        textFormat: Text.PlainText
                        font: AppTheme.fieldFont
                        color: AppTheme.text
                        elide: Text.ElideRight
                    }
                    Accessible.name: "Ma'lumoti"
                    onActivated: index => pageState.educationIndex = index
                }
            }

            Repeater {
                id: fieldRepeater
                model: pageState.fields
                delegate: AppTextField {
                    id: field

                    required property var modelData

                    objectName: "field_" + modelData.key
                    Layout.fillWidth: true
                    label: modelData.label
                    wrapMode: modelData.multiline ? TextInput.Wrap : TextInput.NoWrap
                    implicitHeight: modelData.multiline ? 84 : 56
                    verticalAlignment: modelData.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
                    onTextChanged: pageState.setValue(modelData.key, text)
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: sendButton.implicitHeight + 32
        color: AppTheme.background

        FilledButton {
            id: sendButton
            objectName: "sendButton"
            x: (footer.width - width) / 2
            y: 16
            width: Math.min(footer.width - 48, 720)
            text: "Taklif yuborish"
            busy: pageState.sending
            Accessible.name: text
            onClicked: pageState.submit()
            Keys.onReturnPressed: sendButton.clicked()
            Keys.onEnterPressed: sendButton.clicked()
            // The spinner stays white on the disabled button.
            contentItem: ButtonContent {
                button: sendButton
                busy: sendButton.busy
                color: sendButton.busy ? AppTheme.onFilledButton : sendButton.foreground
            }
        }
    }
}
