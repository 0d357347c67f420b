import QtQuick
import Zelvaro

// One chat bubble of the support chat and the assistant: the user's on the
// right in the soft gradient with White text, the other side's on the left
// in the card colour with a border. The bottom corner on the bubble's own
// side is the sharp one. An optional caption goes below it.
Item {
    id: root

    property string text
    property bool mine: false
    property string caption
    // The widest the bubble may be.
    property real maxWidth: width
    property real lineHeight: 1.35
    property font captionFont
    readonly property alias bubble: shape

    implicitHeight: shape.height + (caption !== "" ? 3 + captionText.implicitHeight : 0)

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // The text's natural width decides how wide the bubble is.
    TextMetrics {
        id: natural
        font: body.font
        place: ServerText.Message
        text: root.text
    }

    RoundedFill {
        id: shape
        objectName: "bubble"
        width: Math.min(root.maxWidth, Math.max(natural.advanceWidth + 2, 8) + 24)
        height: body.implicitHeight + 24
        x: root.mine ? root.width - width : 0
        fill: root.mine ? RoundedFill.Soft : RoundedFill.Solid
        color: AppTheme.card
        borderColor: AppTheme.dark ? AppTheme.borderDark : AppTheme.borderLight
        borderWidth: root.mine ? 0 : 1
        radius: 18
        bottomRightRadius: root.mine ? 4 : 18
        bottomLeftRadius: root.mine ? 18 : 4

        AppText {
            id: body
            x: 12
            y: 12
            width: shape.width - 24
            role: AppTheme.BodyMedium
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: root.lineHeight
            color: root.mine ? AppTheme.white : AppTheme.text
            place: ServerText.Message
            text: root.text
        }
    }

    AppText {
        id: captionText
        visible: root.caption !== ""
        anchors.top: shape.bottom
        anchors.topMargin: 3
        x: root.mine ? root.width - width : 0
        width: Math.min(implicitWidth, root.width)
        role: AppTheme.BodySmall
        font: root.captionFont
        color: AppTheme.slate400
        elide: Text.ElideRight
        text: root.caption
    }
}
