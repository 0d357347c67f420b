pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Proposes new values for the fields of the personnel record that the
// server lists as editable. Closes after a sent proposal; the record page
// then reloads. Leaving with something typed asks first (UnsavedWork).
Item {
    id: page
    objectName: "recordProposePage"

    property var editableFields: []

    // Emitted once a proposal was sent, just before the screen closes.
    signal proposalSent()

    // A proposal is sent, never saved aside: leaving only asks.
    UnsavedEdits {
        active: pageState.dirty
    }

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
            Navigator.focusFirst(educationBox)
        else if (fieldRepeater.count > 0)
            Navigator.focusFirst(fieldRepeater.itemAt(0).input)
    }

    // A text of several lines: Enter starts a new line, Tab moves on.
    component ProposeArea: T.TextArea {
        id: area
        property string label
        implicitHeight: Math.max(topPadding + bottomPadding + 3 * Math.ceil(AppTheme.fieldFont.pixelSize * 1.45),
                                 contentHeight + topPadding + bottomPadding)
        leftPadding: AppTheme.fieldPadding
        rightPadding: AppTheme.fieldPadding
        topPadding: 28
        bottomPadding: 12
        wrapMode: TextEdit.Wrap
        font: AppTheme.fieldFont
        color: AppTheme.text
        selectionColor: AppTheme.tint(AppTheme.primaryBlue, 0.35)
        selectedTextColor: AppTheme.text
        selectByMouse: true
        Accessible.name: label
        EditMenu {
            field: area
        }
        Keys.onTabPressed: event => { event.accepted = true; area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
        Keys.onBacktabPressed: event => { event.accepted = true; area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason) }

        background: Rectangle {
            radius: AppTheme.controlRadius
            antialiasing: true
            color: AppTheme.fieldFill
            border.width: area.activeFocus ? AppTheme.focusBorderWidth : 0
            border.color: AppTheme.fieldFocus
        }

        Text {
            x: area.leftPadding
            y: 9
            width: area.width - area.leftPadding - area.rightPadding
            text: area.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: AppTheme.fontFamily
            font.pixelSize: 12
            color: area.activeFocus ? AppTheme.fieldFocus : AppTheme.hint
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: qsTr("O'zgartirish taklifi")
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
                        text: qsTr("Faqat o'zgartirmoqchi bo'lgan maydonlarni to'ldiring. Taklif kadrlar bo'limi tasdig'idan o'tadi.")
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: pageState.offersEducation
                spacing: 6

                AppText {
                    role: AppTheme.TitleSmall
                    //: Level of education
                    text: qsTr("Ma'lumoti")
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
                    Accessible.name: qsTr("Ma'lumoti")
                    onActivated: index => pageState.educationIndex = index
                }
            }

            Repeater {
                id: fieldRepeater
                model: pageState.fields
                delegate: ColumnLayout {
                    id: entry

                    required property var modelData
                    readonly property bool multiline: modelData.multiline
                    readonly property Item input: multiline ? area : line

                    Layout.fillWidth: true
                    spacing: 0

                    AppTextField {
                        id: line
                        objectName: entry.multiline ? "" : "field_" + entry.modelData.key
                        Layout.fillWidth: true
                        visible: !entry.multiline
                        label: entry.modelData.label
                        onTextChanged: if (!entry.multiline) pageState.setValue(entry.modelData.key, text)
                    }
                    ProposeArea {
                        id: area
                        objectName: entry.multiline ? "field_" + entry.modelData.key : ""
                        Layout.fillWidth: true
                        visible: entry.multiline
                        label: entry.modelData.label
                        onTextChanged: if (entry.multiline) pageState.setValue(entry.modelData.key, text)
                    }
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
            text: qsTr("Taklif yuborish")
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
