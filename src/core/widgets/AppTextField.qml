import QtQuick
import QtQuick.Templates as T
import Zelvaro

// A filled one-line field: the field fill, corners of 14, no line while idle,
// a 1.6 Primary blue border with the focus and a 1.2 Danger red one when
// `error` is set. `label` floats to the top edge while the field has the
// focus or a value; `leadingIcon` is a Material icon in the hint colour.
T.TextField {
    id: root

    property string label
    property string leadingIcon
    property bool error: false
    readonly property bool labelFloats: activeFocus || length > 0 || preeditText !== ""

    implicitWidth: 280
    implicitHeight: Math.max(56, contentHeight + topPadding + bottomPadding)
    leftPadding: leadingIcon !== "" ? 48 : AppTheme.fieldPadding
    rightPadding: AppTheme.fieldPadding
    topPadding: label !== "" ? 26 : AppTheme.fieldPadding
    bottomPadding: label !== "" ? 8 : AppTheme.fieldPadding
    verticalAlignment: TextInput.AlignVCenter
    font: AppTheme.fieldFont
    color: AppTheme.text
    placeholderTextColor: AppTheme.hint
    selectionColor: AppTheme.tint(AppTheme.primaryBlue, 0.35)
    selectedTextColor: AppTheme.text
    selectByMouse: true
    Accessible.name: label !== "" ? label : placeholderText

    background: Rectangle {
        implicitHeight: 56
        radius: AppTheme.controlRadius
        antialiasing: true
        color: AppTheme.fieldFill
        border.width: root.error ? AppTheme.errorBorderWidth : root.activeFocus ? AppTheme.focusBorderWidth : 0
        border.color: root.error ? AppTheme.fieldError : AppTheme.fieldFocus
    }

    EditMenu {
        field: root
    }

    AppIcon {
        visible: root.leadingIcon !== ""
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        name: root.leadingIcon
        size: 22
        color: AppTheme.hint
    }

    // The hint, while empty (under a floated label only).
    Text {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        verticalAlignment: Text.AlignVCenter
        visible: root.length === 0 && root.preeditText === "" && (root.label === "" || root.labelFloats)
        text: root.placeholderText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: AppTheme.hintFont
        color: root.placeholderTextColor
    }

    // The label: in the middle while idle and empty, small at the top edge otherwise.
    Text {
        visible: root.label !== ""
        x: root.leftPadding
        y: root.labelFloats ? 8 : (root.height - height) / 2
        width: root.width - root.leftPadding - root.rightPadding
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: AppTheme.fontFamily
        font.pixelSize: root.labelFloats ? 12 : 15
        color: root.error ? AppTheme.fieldError : root.activeFocus ? AppTheme.fieldFocus : AppTheme.hint

        Behavior on y { NumberAnimation { duration: 120 } }
    }
}
