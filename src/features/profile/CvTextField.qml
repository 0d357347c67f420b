import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// One text field of the profile form, bound to the form's text for `key`:
// it starts with it, writes every change back, and follows changes made
// elsewhere (the AI rewrite). The form's message for the key shows under it.
ColumnLayout {
    id: root

    required property ProfileEditFormState form
    required property string key
    property string label
    property bool required: false
    property string hint
    // More than one line: a text area of that many lines.
    property int lines: 1
    // Whole numbers: digits only.
    property bool digits: false
    property int inputHints: Qt.ImhNone
    readonly property string fieldLabel: label + (required ? " *" : "")
    readonly property string error: form.errors[key] ?? ""
    readonly property string value: form.texts[key] ?? ""
    readonly property Item input: lines > 1 ? area : line

    Layout.fillWidth: true
    spacing: 4

    AppTextField {
        id: line
        objectName: root.key + "Field"
        Layout.fillWidth: true
        visible: root.lines <= 1
        label: root.fieldLabel
        placeholderText: root.hint
        error: root.error !== ""
        inputMethodHints: root.digits ? Qt.ImhDigitsOnly : root.inputHints
        validator: root.digits ? digitsOnly : null
        text: root.value
        Accessible.name: root.fieldLabel
        Accessible.description: root.error
        onTextChanged: if (root.lines <= 1 && text !== root.value) root.form.texts[root.key] = text
    }

    RegularExpressionValidator {
        id: digitsOnly
        regularExpression: /[0-9]*/
    }

    T.TextArea {
        id: area
        objectName: root.key + "Area"
        Layout.fillWidth: true
        visible: root.lines > 1
        implicitHeight: Math.max(topPadding + bottomPadding + root.lines * Math.ceil(AppTheme.fieldFont.pixelSize * 1.45),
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
        text: root.value
        Accessible.name: root.fieldLabel
        Accessible.description: root.error
        EditMenu {
            field: area
        }
        onTextChanged: if (root.lines > 1 && text !== root.value) root.form.texts[root.key] = text
        // Tab leaves the area rather than typing a tab.
        Keys.onTabPressed: event => { event.accepted = true; area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
        Keys.onBacktabPressed: event => { event.accepted = true; area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason) }

        background: Rectangle {
            radius: AppTheme.controlRadius
            antialiasing: true
            color: AppTheme.fieldFill
            border.width: root.error !== "" ? AppTheme.errorBorderWidth : area.activeFocus ? AppTheme.focusBorderWidth : 0
            border.color: root.error !== "" ? AppTheme.fieldError : AppTheme.fieldFocus
        }

        // The label sits level with the first line's top.
        Text {
            x: area.leftPadding
            y: 9
            width: area.width - area.leftPadding - area.rightPadding
            text: root.fieldLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: AppTheme.fontFamily
            font.pixelSize: 12
            color: root.error !== "" ? AppTheme.fieldError : area.activeFocus ? AppTheme.fieldFocus : AppTheme.hint
        }
    }

    AppText {
        objectName: root.key + "Error"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        visible: root.error !== ""
        role: AppTheme.BodySmall
        color: AppTheme.danger
        text: root.error
    }
}
