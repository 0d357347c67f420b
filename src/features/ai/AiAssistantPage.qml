pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// A chat with the server's assistant. It starts with a greeting each time
// the screen opens; only the current question is sent; nothing is kept.
FocusScope {
    id: page
    objectName: "aiAssistantPage"

    readonly property real columnWidth: Math.min(width - 32, 840)

    T.StackView.onActivated: Navigator.focusFirst(composer.field)

    // Set when the end was asked for before the list had its size.
    property bool endPending: false

    // After the next frame, and only while the list is shown: glide to the end.
    // Before the screen is laid out the list has no height yet, and an end
    // worked out then lies past the real one (an empty-looking list): wait
    // for the height instead.
    function toBottom() {
        Qt.callLater(() => {
            if (!list.visible)
                return
            if (list.height <= 0) {
                page.endPending = true
                return
            }
            page.endPending = false
            const from = list.contentY
            list.positionViewAtEnd()
            const to = list.contentY
            list.contentY = from
            glide.from = from
            glide.to = to
            glide.restart()
        })
    }

    AiAssistantPageState {
        id: pageState
        repository: RepositoryScope.repository
        onScrollToEnd: page.toBottom()
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width

        // The title: the mark, then the name over the status line.
        Row {
            x: 52
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            ZelvaroMark {
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                variant: ZelvaroMark.Brand
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                Text {
                    text: qsTr("AI yordamchi")
                    textFormat: Text.PlainText
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 16
                    font.weight: 700
                    color: AppTheme.topBarForeground
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "statusLine"
                    text: pageState.statusText
                    textFormat: Text.PlainText
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 11
                    color: AppTheme.success
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "messageList"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: typing.top
        topMargin: 16
        bottomMargin: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onHeightChanged: if (page.endPending && height > 0) page.toBottom()
        model: pageState.rows
        // No current row: the view hands the focus to a new current row, away
        // from a message being selected.
        currentIndex: -1

        NumberAnimation {
            id: glide
            target: list
            property: "contentY"
            duration: 250
            easing.type: Easing.OutCubic
        }

        delegate: Item {
            id: row
            required property var entry
            width: list.width
            implicitHeight: bubble.implicitHeight + 12

            SupportChatBubble {
                id: bubble
                objectName: "aiBubble"
                width: page.columnWidth
                x: (row.width - width) / 2
                maxWidth: 0.78 * width
                lineHeight: 1.4
                mine: row.entry.mine
                text: row.entry.text
            }
        }
    }

    // The typing indicator while busy, under the last message: three grey
    // dots in a bordered bubble.
    Item {
        id: typing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: suggestions.visible ? suggestions.top : composer.top
        height: pageState.busy ? dots.height + 12 : 0
        visible: pageState.busy

        Rectangle {
            id: dots
            objectName: "typingIndicator"
            x: (parent.width - page.columnWidth) / 2
            width: 36 + 24
            height: 7 + 24
            radius: 18
            antialiasing: true
            color: AppTheme.card
            border.width: 1
            border.color: AppTheme.borderLight
            Accessible.role: Accessible.StaticText
            //: the assistant is typing an answer
            Accessible.name: qsTr("yozmoqda…")

            Repeater {
                model: 3
                delegate: Rectangle {
                    required property int index
                    x: 12 + index * (36 - 7) / 2
                    y: 12
                    width: 7
                    height: 7
                    radius: 3.5
                    antialiasing: true
                    color: AppTheme.slate400
                }
            }
        }
    }

    // The suggested questions, before the first question only.
    Flickable {
        id: suggestions
        objectName: "suggestions"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composer.top
        height: 44
        visible: pageState.showSuggestions
        contentWidth: chips.width + 24
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: chips
            x: Math.max(12, (suggestions.width - width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Repeater {
                model: pageState.suggestions
                delegate: AppChip {
                    id: chip
                    required property string modelData
                    objectName: "suggestionChip"
                    text: modelData
                    Accessible.name: ServerText.forPlace(modelData, ServerText.Title)
                    Accessible.onPressAction: chip.clicked()
                    Keys.onReturnPressed: chip.clicked()
                    Keys.onEnterPressed: chip.clicked()
                    onClicked: pageState.ask(modelData)
                }
            }
        }
    }

    // A question typed and not sent.
    UnsavedEdits {
        active: pageState.draft.trim() !== ""
    }

    SupportChatComposer {
        id: composer
        objectName: "composer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        placeholder: qsTr("Savolingizni yozing…")
        text: pageState.draft
        busy: pageState.busy
        onTextEdited: text => pageState.draft = text
        onSend: pageState.send()
    }
}
