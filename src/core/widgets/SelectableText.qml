import QtQuick
import Zelvaro

// AppText whose text can be selected with the mouse or, once clicked, all
// of it with Ctrl+A, and copied with Ctrl+C or its menu: for what people quote
// elsewhere (messages, an analysis, the record's values). Read-only, so it
// draws no caret and no frames while idle.
TextEdit {
    id: root

    property int role: AppTheme.BodyMedium
    // Shadows the TextEdit's own, as AppText's does.
    property string text
    property int place: role <= AppTheme.TitleSmall ? ServerText.Title : ServerText.Body
    property int lineHeightMode: AppTheme.lineHeight(role) > 0 ? Text.FixedHeight : Text.ProportionalHeight
    property real lineHeight: AppTheme.lineHeight(role) > 0 ? AppTheme.lineHeight(role) : 1
    readonly property string shownText: ServerText.forPlace(text, place)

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

    readOnly: true
    selectByMouse: true
    // Selecting by keyboard would blink an unseen caret, a frame twice a
    // second in an idle window; Ctrl+A, Ctrl+C and the menu work without it.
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
        }
    }

    TapHandler {
        onTapped: if (root.selectedText === "") root.clicked()
    }

    EditMenu {
        id: editMenu
        field: root
    }
}
