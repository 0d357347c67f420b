import QtQuick
import Zelvaro

// The one text component: a role of the typographic scale, and always plain
// text, since most of what it shows comes from the server. What it lays out
// and names passes through ServerText first: `place` sets the length a long
// text is cut to (a title, a body, a chat message).
Text {
    id: root

    property int role: AppTheme.BodyMedium
    // Shadows the Text's own: users bind the whole text here, and only its
    // bounded form reaches the layout.
    property string text
    property int place: role <= AppTheme.TitleSmall ? ServerText.Title : ServerText.Body
    readonly property string shownText: ServerText.forPlace(text, place)

    onShownTextChanged: ServerText.layOut(root, shownText)
    Component.onCompleted: ServerText.layOut(root, shownText)

    textFormat: Text.PlainText
    font: AppTheme.font(role)
    color: AppTheme.isSecondaryRole(role) ? AppTheme.textSecondary : AppTheme.text
    lineHeightMode: AppTheme.lineHeight(role) > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: AppTheme.lineHeight(role) > 0 ? AppTheme.lineHeight(role) : 1
    // A plain Text is not in the accessibility tree; the display, headline
    // and the two larger title roles are headings to a screen reader.
    Accessible.role: role <= AppTheme.TitleMedium ? Accessible.Heading : Accessible.StaticText
    Accessible.name: shownText
}
