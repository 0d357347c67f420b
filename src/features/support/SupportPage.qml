pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The user's one conversation with the support staff, fetched once when the
// screen opens; the user's own messages appear as the server returns them,
// also while the conversation loads or after it failed.
FocusScope {
    id: page
    objectName: "supportPage"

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
            list.positionViewAtBeginning()
            const to = list.contentY
            list.contentY = from
            glide.from = from
            glide.to = to
            glide.restart()
        })
    }

    SupportPageState {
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
        title: qsTr("Qo'llab-quvvatlash")
    }

    Item {
        id: area
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composer.top

        Spinner {
            objectName: "loadingSpinner"
            anchors.centerIn: parent
            visible: pageState.loading && pageState.count === 0
        }

        ErrorView {
            objectName: "errorView"
            anchors.fill: parent
            visible: pageState.loadFailed && pageState.count === 0
            message: pageState.loadError
            retry: () => pageState.reload()
        }

        EmptyState {
            objectName: "emptyState"
            anchors.fill: parent
            visible: !pageState.loading && !pageState.loadFailed && pageState.count === 0
            icon: "forum"
            title: qsTr("Hali xabarlar yo'q")
            //: hint under an empty support chat
            subtitle: qsTr("Savolingizni yozing.")
        }

        // The conversation did not load, but what the user sent shows below.
        Rectangle {
            id: loadBanner
            objectName: "loadErrorBanner"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            visible: pageState.errorAboveList
            height: visible ? bannerRow.implicitHeight + 16 : 0
            color: AppTheme.tint(AppTheme.danger, 0.08)

            RowLayout {
                id: bannerRow
                x: (parent.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: page.columnWidth
                spacing: 8

                AppIcon {
                    name: "error_outline"
                    size: 18
                    color: AppTheme.danger
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    color: AppTheme.danger
                    wrapMode: Text.Wrap
                    text: pageState.loadError
                }
                TextButton {
                    id: bannerRetry
                    objectName: "bannerRetry"
                    text: qsTr("Qayta urinish")
                    Accessible.description: pageState.loadError
                    onClicked: pageState.reload()
                    Keys.onReturnPressed: bannerRetry.clicked()
                    Keys.onEnterPressed: bannerRetry.clicked()
                }
            }
        }

        // Laid out from the newest message up: it opens at the newest without
        // working out where the end of thousands of messages of unknown
        // heights lies, which kept a long chat redrawing.
        ListView {
            id: list
            objectName: "messageList"
            anchors.top: loadBanner.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: pageState.count > 0
            verticalLayoutDirection: ListView.BottomToTop
            topMargin: 16
            bottomMargin: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            onHeightChanged: if (page.endPending && height > 0) page.toBottom()
            // The user's own move wins over a glide to the end still under
            // way: a drag, or the keyboard stepping into the messages.
            onMovementStarted: glide.stop()
            onActiveFocusChanged: if (activeFocus) glide.stop()
            model: pageState.rows
            // No current row: the view hands the focus to a new current row, away
            // from a message being selected.
            currentIndex: -1

            // Read from the oldest message down, as the conversation went.
            ReadingOrder { view: list }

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
                implicitHeight: row.entry.note ? note.height + 16 : bubble.implicitHeight + 12

                // A note of the system: a centred pill, no sender line.
                Rectangle {
                    id: note
                    objectName: "systemNote"
                    visible: row.entry.note
                    y: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(noteText.implicitWidth + 28, page.columnWidth)
                    height: noteText.implicitHeight + 16
                    radius: height / 2
                    antialiasing: true
                    color: AppTheme.dark ? AppTheme.fillDark : AppTheme.fillLight

                    AppText {
                        id: noteText
                        x: 14
                        y: 8
                        width: parent.width - 28
                        role: AppTheme.BodySmall
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: row.entry.body
                    }
                }

                SupportChatBubble {
                    id: bubble
                    visible: !row.entry.note
                    width: page.columnWidth
                    x: (row.width - width) / 2
                    maxWidth: 0.75 * width
                    lineHeight: 1.35
                    mine: row.entry.mine
                    text: row.entry.body
                    caption: row.entry.caption
                    captionFont: pageState.captionFont
                }
            }
        }
    }

    // A message typed and not sent.
    UnsavedEdits {
        active: pageState.draft.trim() !== ""
    }

    SupportChatComposer {
        id: composer
        objectName: "composer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        placeholder: qsTr("Xabar yozing…")
        text: pageState.draft
        busy: pageState.sending
        spinner: true
        onTextEdited: text => pageState.draft = text
        onSend: pageState.send()
    }
}
