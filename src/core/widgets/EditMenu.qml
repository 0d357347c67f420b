pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zelvaro

// The edit menu of a text field or a selectable text, on a right click, the
// Menu key or Shift+F10: Cut, Copy, Paste, Select all, greyed where they
// cannot act. A read-only text offers only Copy and Select all; a field that
// holds a secret (`holdsSecret`, a password) neither Cut nor Copy.
Item {
    id: root

    required property Item field
    readonly property bool editable: !field.readOnly
    readonly property bool secret: field.holdsSecret === true
    // The menu takes the focus, and a field drops its selection with it:
    // what was selected is kept here and selected again for the action.
    property int selectionStart: 0
    property int selectionEnd: 0
    readonly property bool hasSelection: selectionEnd > selectionStart
    property bool acted: false
    // Built on first use: a chat shows its texts by the thousand and opens
    // few menus.
    property T.Menu menu: null
    readonly property bool menuOpen: menu !== null && menu.visible

    anchors.fill: parent

    function openAt(x, y) {
        selectionStart = field.selectionStart
        selectionEnd = field.selectionEnd
        acted = false
        if (!menu)
            menu = menuComponent.createObject(root)
        menu.popup(root.field, x, y)
    }

    function restoreSelection() {
        root.field.forceActiveFocus(Qt.PopupFocusReason)
        root.field.select(root.selectionStart, root.selectionEnd)
    }

    function act(action) {
        restoreSelection()
        action()
        acted = true
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => {
            root.field.forceActiveFocus(Qt.MouseFocusReason)
            root.openAt(eventPoint.position.x, eventPoint.position.y)
        }
    }

    // Under the caret.
    function openFromKeyboard() {
        const cursor = root.field.cursorRectangle
        root.openAt(cursor.x, cursor.y + cursor.height)
    }

    // A read-only TextEdit takes every key before shortcuts; it calls
    // openFromKeyboard itself.
    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        enabled: root.field.activeFocus && !root.menuOpen
        onActivated: root.openFromKeyboard()
    }

    component Entry: T.MenuItem {
        id: entry

        property string keys

        implicitWidth: 220
        implicitHeight: visible ? 36 : 0
        leftPadding: 14
        rightPadding: 14
        Accessible.name: text

        contentItem: Item {
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                textFormat: Text.PlainText
                font: AppTheme.font(AppTheme.BodyMedium)
                color: entry.enabled ? AppTheme.text : AppTheme.hint
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: entry.keys
                textFormat: Text.PlainText
                font: AppTheme.font(AppTheme.BodySmall)
                color: AppTheme.hint
            }
        }
        background: Rectangle {
            radius: 8
            color: entry.highlighted && entry.enabled ? AppTheme.tint(AppTheme.primaryBlue, 0.12) : "transparent"
        }
    }

    Component {
        id: menuComponent

        T.Menu {
            id: menu
            objectName: "editMenu"

            padding: 6
            // A template menu takes no size of its own.
            implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
            implicitHeight: contentHeight + topPadding + bottomPadding
            // Closed without an action: back as it was, selection and all.
            onClosed: if (!root.acted) root.restoreSelection()

            background: Rectangle {
                implicitWidth: 232
                radius: 12
                color: AppTheme.card
                border.width: 1
                border.color: AppTheme.dark ? AppTheme.borderDark : AppTheme.borderLight
            }
            contentItem: ListView {
                implicitHeight: contentHeight
                model: menu.contentModel
                interactive: false
                clip: true
                currentIndex: menu.currentIndex
            }

            Entry {
                objectName: "cutEntry"
                visible: root.editable && !root.secret
                text: qsTr("Kesib olish")
                keys: "Ctrl+X"
                enabled: root.hasSelection
                onTriggered: root.act(() => root.field.cut())
            }
            Entry {
                objectName: "copyEntry"
                visible: !root.secret
                text: qsTr("Nusxa olish")
                keys: "Ctrl+C"
                enabled: root.hasSelection
                onTriggered: root.act(() => root.field.copy())
            }
            Entry {
                objectName: "pasteEntry"
                visible: root.editable
                text: qsTr("Qo'yish")
                keys: "Ctrl+V"
                enabled: root.field.canPaste
                onTriggered: root.act(() => root.field.paste())
            }
            Entry {
                objectName: "selectAllEntry"
                text: qsTr("Hammasini belgilash")
                keys: "Ctrl+A"
                enabled: root.field.length > 0 && root.selectionEnd - root.selectionStart < root.field.length
                onTriggered: root.act(() => root.field.selectAll())
            }
        }
    }
}
