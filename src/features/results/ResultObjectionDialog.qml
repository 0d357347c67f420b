pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The objection's question: a reason of four lines. "Yuborish" hands the
// text on (the state trims and checks it); any other way out hands nothing,
// but what was typed is kept for the next opening.
AppDialog {
    id: dialog

    // What the field starts with each time the dialog opens.
    property string draft
    signal submitted(string reason)
    signal kept(string text)

    property bool sending: false
    // What the field holds now.
    readonly property alias typed: field.text

    title: qsTr("Natijaga e'tiroz")

    onAboutToShow: {
        sending = false
        field.text = draft
        field.cursorPosition = field.length
    }
    onOpened: field.forceActiveFocus()
    onClosed: {
        if (sending)
            submitted(field.text)
        else
            kept(field.text)
    }

    function send() {
        sending = true
        close()
    }

    T.TextArea {
        id: field
        objectName: "objectionField"
        Layout.fillWidth: true
        // Four lines of the field font.
        Layout.preferredHeight: Math.max(implicitHeight, 4 * metrics.lineSpacing + topPadding + bottomPadding)
        padding: AppTheme.fieldPadding
        wrapMode: TextEdit.Wrap
        font: AppTheme.fieldFont
        color: AppTheme.text
        placeholderText: qsTr("E'tirozingiz sababini yozing (kamida 10 belgi)…")
        placeholderTextColor: AppTheme.hint
        selectionColor: AppTheme.tint(AppTheme.primaryBlue, 0.35)
        selectedTextColor: AppTheme.text
        selectByMouse: true
        Accessible.name: placeholderText
        EditMenu {
            field: field
        }
        // Tab leaves the field rather than typing a tab.
        KeyNavigation.priority: KeyNavigation.BeforeItem
        KeyNavigation.tab: cancelButton

        FontMetrics {
            id: metrics
            font: field.font
        }

        // The templates draw no hint of their own: shown while empty.
        Text {
            objectName: "objectionHint"
            x: field.leftPadding
            y: field.topPadding
            width: field.width - field.leftPadding - field.rightPadding
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: AppTheme.hintFont
            color: field.placeholderTextColor
        }

        background: Rectangle {
            radius: AppTheme.controlRadius
            antialiasing: true
            color: AppTheme.fieldFill
            border.width: field.activeFocus ? AppTheme.focusBorderWidth : 0
            border.color: AppTheme.fieldFocus
        }
    }

    actions: [
        TextButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("Bekor qilish")
            Accessible.name: text
            onClicked: dialog.close()
            Keys.onReturnPressed: cancelButton.clicked()
            Keys.onEnterPressed: cancelButton.clicked()
        },
        FilledButton {
            id: sendButton
            objectName: "sendButton"
            text: qsTr("Yuborish")
            Accessible.name: text
            implicitHeight: 44
            onClicked: dialog.send()
            Keys.onReturnPressed: sendButton.clicked()
            Keys.onEnterPressed: sendButton.clicked()
        }
    ]
}
