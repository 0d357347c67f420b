import QtQuick
import Zelvaro

// The one text component: a role of the typographic scale, and always plain
// text, since most of what it shows comes from the server.
Text {
    property int role: AppTheme.BodyMedium

    textFormat: Text.PlainText
    font: AppTheme.font(role)
    color: AppTheme.isSecondaryRole(role) ? AppTheme.textSecondary : AppTheme.text
    lineHeightMode: AppTheme.lineHeight(role) > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: AppTheme.lineHeight(role) > 0 ? AppTheme.lineHeight(role) : 1
    // A plain Text is not in the accessibility tree; the display, headline
    // and the two larger title roles are headings to a screen reader.
    Accessible.role: role <= AppTheme.TitleMedium ? Accessible.Heading : Accessible.StaticText
    Accessible.name: text
}
