import QtQuick
import QtQuick.Templates as T
import Zelvaro

// The input strip of the two chats (support and assistant): a field that
// grows from one to four lines, and the 48 × 48 send button. Enter sends,
// Shift+Enter starts a new line. `text` follows the screen state's draft both
// ways.
Rectangle {
    id: strip

    property string text
    property string placeholder
    // Disables the button; with `spinner` it also shows a spinner in it.
    property bool busy: false
    property bool spinner: false
    readonly property alias field: input
    // The row keeps to a readable width, centred in a wide window.
    property real maxRowWidth: 840
    readonly property real rowWidth: Math.min(width - 24, maxRowWidth)
    readonly property real rowX: (width - rowWidth) / 2

    signal textEdited(string text)
    signal send()

    implicitHeight: Math.max(scroller.height, 48) + 8 + 8 + 1
    color: AppTheme.card

    onTextChanged: if (input.text !== strip.text) input.text = strip.text

    Rectangle {
        width: parent.width
        height: 1
        color: AppTheme.divider
    }

    Flickable {
        id: scroller
        x: strip.rowX
        y: 1 + 8 + Math.max(0, (48 - height) / 2)
        width: strip.rowWidth - 8 - 48
        // One line at first, up to four; longer texts scroll.
        height: Math.min(input.implicitHeight, metrics.lineSpacing * 4 + input.topPadding + input.bottomPadding)
        contentWidth: width
        contentHeight: input.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: input
            objectName: "composerField"
            implicitWidth: 200
            implicitHeight: contentHeight + topPadding + bottomPadding
            leftPadding: 16
            rightPadding: 16
            topPadding: 12
            bottomPadding: 12
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font: AppTheme.fieldFont
            color: AppTheme.text
            selectionColor: AppTheme.tint(AppTheme.primaryBlue, 0.35)
            selectedTextColor: AppTheme.text
            selectByMouse: true
            placeholderText: strip.placeholder
            placeholderTextColor: AppTheme.hint
            Accessible.role: Accessible.EditableText
            Accessible.name: strip.placeholder

            EditMenu {
                field: input
            }
            onTextChanged: if (text !== strip.text) strip.textEdited(text)

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                    return
                event.accepted = true
                if (event.modifiers & Qt.ShiftModifier)
                    input.insert(input.cursorPosition, "\n")
                else
                    strip.send()
            }

            background: Rectangle {
                radius: AppTheme.controlRadius
                antialiasing: true
                color: AppTheme.fieldFill
                border.width: input.activeFocus ? AppTheme.focusBorderWidth : 0
                border.color: AppTheme.fieldFocus
            }

            // The hint, while empty.
            Text {
                x: input.leftPadding
                y: input.topPadding
                width: input.width - input.leftPadding - input.rightPadding
                visible: input.length === 0 && input.preeditText === ""
                text: input.placeholderText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: AppTheme.hintFont
                color: input.placeholderTextColor
            }
        }
    }

    FontMetrics {
        id: metrics
        font: input.font
    }

    T.Button {
        id: sendButton
        objectName: "sendButton"
        x: strip.rowX + strip.rowWidth - width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: 48
        height: 48
        enabled: !strip.busy
        text: qsTr("Yuborish")
        Accessible.name: text
        Accessible.onPressAction: sendButton.clicked()
        Keys.onReturnPressed: sendButton.clicked()
        Keys.onEnterPressed: sendButton.clicked()
        onClicked: strip.send()

        FocusRing { control: sendButton; cornerRadius: 14 }
        IconTip { button: sendButton }

        background: Rectangle {
            radius: 14
            antialiasing: true
            color: AppTheme.primaryBlue
            border.width: sendButton.visualFocus ? 2 : 0
            border.color: AppTheme.fieldFocus

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                antialiasing: true
                color: AppTheme.white
                opacity: sendButton.down ? 0.16 : sendButton.hovered ? 0.08 : 0
            }
        }
        contentItem: Item {
            AppIcon {
                anchors.centerIn: parent
                visible: !(strip.busy && strip.spinner)
                name: "send"
                size: 22
                color: AppTheme.white
                opacity: sendButton.enabled ? 1 : 0.6
            }
            Spinner {
                objectName: "sendSpinner"
                anchors.centerIn: parent
                visible: strip.busy && strip.spinner
                size: 48 - 2 * 14
                lineWidth: 2.2
                color: AppTheme.white
            }
        }
    }
}
