import QtQuick
import Zelvaro

// One chat bubble of the support chat and the assistant: the user's on the
// right in the soft gradient with White text, the other side's on the left
// in the card colour with a border. The bottom corner on the bubble's own
// side is the sharp one. An optional caption goes below it. The text is a
// plain one, cheap in a chat of thousands; under the mouse or with the focus
// a selectable copy takes its place, laid out the same.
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
    // What is measured, laid out and read aloud: the message held to its
    // place's length.
    readonly property string shownText: ServerText.forPlace(text, ServerText.Message)

    implicitHeight: shape.height + (caption !== "" ? 3 + captionText.implicitHeight : 0)

    Accessible.role: Accessible.StaticText
    Accessible.name: shownText

    // A Tab stop; the copy takes the focus over, and while it holds it the
    // bubble is none, so Shift+Tab leaves the bubble rather than landing here.
    activeFocusOnTab: !(selectable.item && selectable.item.activeFocus)
    onActiveFocusChanged: {
        if (!activeFocus)
            return
        selectable.active = true
        selectable.item.focusFromKeyboard(Qt.TabFocusReason)
    }

    // Let go a moment later: the focus moving into the copy's menu, or from
    // the bubble into the copy, passes through a state that wants neither.
    readonly property bool selecting: hover.hovered || activeFocus || (selectable.item !== null && selectable.item.engaged)
    onSelectingChanged: {
        if (selecting)
            selectable.active = true
        else
            Qt.callLater(root.releaseCopy)
    }
    function releaseCopy() {
        if (!root.selecting)
            selectable.active = false
    }

    RoundedFill {
        id: shape
        objectName: "bubble"
        // As wide as the longest laid-out line. The text is laid out at the
        // widest the bubble may be, never at the bubble's own width: that
        // one trails a new text, and a long word laid out a few pixels wide
        // holds the window.
        width: Math.min(root.maxWidth, Math.max(body.contentWidth + 2, 8) + 24)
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
            width: Math.max(root.maxWidth - 24, 0)
            horizontalAlignment: Text.AlignLeft
            role: AppTheme.BodyMedium
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: root.lineHeight
            color: root.mine ? AppTheme.white : AppTheme.text
            place: ServerText.Message
            text: root.shownText
            visible: !selectable.item
        }

        HoverHandler {
            id: hover
        }

        Loader {
            id: selectable
            active: false
            x: body.x
            y: body.y
            width: body.width
            sourceComponent: SelectableText {
                objectName: "bubbleText"
                role: AppTheme.BodyMedium
                wrapMode: Text.Wrap
                lineHeightMode: Text.ProportionalHeight
                lineHeight: root.lineHeight
                color: body.color
                selectionColor: AppTheme.tint(root.mine ? AppTheme.white : AppTheme.primaryBlue, 0.35)
                place: ServerText.Message
                text: root.shownText
                drawsFocusRing: false
                // Tab goes on from here, not from the first Tab stop around it.
                activeFocusOnTab: true
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 22
            antialiasing: true
            color: "transparent"
            border.width: 2
            border.color: AppTheme.focusRing
            visible: selectable.item !== null && selectable.item.visualFocus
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
