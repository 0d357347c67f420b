import QtQuick
import Zelvaro

// AppText whose text can be selected with the mouse or, once focused, with
// Shift and the arrows, Home and End or all of it with Ctrl+A, and copied with
// Ctrl+C or its menu: for what people quote elsewhere (messages, an analysis,
// the record's values). Read-only, so it draws no caret and no frames while
// idle.
TextEdit {
    id: root

    property int role: AppTheme.BodyMedium
    // Shadows the TextEdit's own, as AppText's does.
    property string text
    property int place: role <= AppTheme.TitleSmall ? ServerText.Title : ServerText.Body
    property int lineHeightMode: AppTheme.lineHeight(role) > 0 ? Text.FixedHeight : Text.ProportionalHeight
    property real lineHeight: AppTheme.lineHeight(role) > 0 ? AppTheme.lineHeight(role) : 1
    readonly property string shownText: ServerText.forPlace(text, place)

    // The focus came from the keyboard, or the keyboard has been selecting
    // since: the focus ring shows (a click shows none).
    readonly property bool visualFocus: activeFocus && keyboardInUse
    property bool keyboardInUse: false
    // Off where the item around the text draws the ring.
    property bool drawsFocusRing: true
    // A selection, its menu or the focus: what a copy made on demand keeps.
    readonly property bool engaged: activeFocus || selectedText !== "" || editMenu.menuOpen

    // A click that selected nothing. The text takes the press, so a tappable
    // card around it never sees the click: the card listens here.
    signal clicked()

    function layOut() {
        ServerText.layOut(root, shownText)
        LineSpacing.apply(root.textDocument, root.lineHeightMode, root.lineHeight)
    }
    onShownTextChanged: layOut()
    onLineHeightChanged: layOut()
    onLineHeightModeChanged: layOut()
    Component.onCompleted: layOut()
    onActiveFocusChanged: if (!activeFocus) keyboardInUse = false

    function focusFromKeyboard(reason) {
        keyboardInUse = true
        forceActiveFocus(reason)
    }

    // Where Shift with the key moves the selection's free end; -1 for a key
    // that does not select. Up, Down, Home and End go by the laid-out line;
    // the line above or below is found through the character beside this
    // one's ends, as the spacing between lines is not the caret's height.
    function selectionTarget(key, wholeText) {
        const caret = positionToRectangle(cursorPosition)
        const middleOf = rect => rect.y + rect.height / 2
        const lineStart = positionAt(0, middleOf(caret))
        const lineEnd = positionAt(width, middleOf(caret))
        switch (key) {
        case Qt.Key_Left: return Math.max(cursorPosition - 1, 0)
        case Qt.Key_Right: return Math.min(cursorPosition + 1, length)
        case Qt.Key_Up: return lineStart <= 0 ? 0 : positionAt(caret.x, middleOf(positionToRectangle(lineStart - 1)))
        case Qt.Key_Down: return lineEnd >= length ? length : positionAt(caret.x, middleOf(positionToRectangle(lineEnd + 1)))
        case Qt.Key_Home: return wholeText ? 0 : lineStart
        case Qt.Key_End: return wholeText ? length : lineEnd
        }
        return -1
    }

    readOnly: true
    selectByMouse: true
    // Qt's own keyboard selection would blink an unseen caret, a frame twice
    // a second in an idle window: the keys below select without it.
    selectByKeyboard: false
    textFormat: TextEdit.PlainText
    font: AppTheme.font(role)
    color: AppTheme.isSecondaryRole(role) ? AppTheme.textSecondary : AppTheme.text
    selectionColor: AppTheme.tint(AppTheme.primaryBlue, 0.35)
    selectedTextColor: color
    Accessible.role: role <= AppTheme.TitleMedium ? Accessible.Heading : Accessible.StaticText
    Accessible.name: shownText

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers & Qt.ShiftModifier)) {
            editMenu.openFromKeyboard()
            event.accepted = true
            return
        }
        const modifiers = event.modifiers & ~Qt.KeypadModifier
        if (!(modifiers & Qt.ShiftModifier) || (modifiers & ~(Qt.ShiftModifier | Qt.ControlModifier)))
            return
        const to = selectionTarget(event.key, modifiers & Qt.ControlModifier)
        if (to < 0)
            return
        keyboardInUse = true
        moveCursorSelection(to, TextEdit.SelectCharacters)
        event.accepted = true
    }

    TapHandler {
        onPressedChanged: if (pressed) root.keyboardInUse = false
        onTapped: if (root.selectedText === "") root.clicked()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 4
        antialiasing: true
        color: "transparent"
        border.width: 2
        border.color: AppTheme.focusRing
        visible: root.drawsFocusRing && root.visualFocus
    }

    EditMenu {
        id: editMenu
        field: root
    }
}
