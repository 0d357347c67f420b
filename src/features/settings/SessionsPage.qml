pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The devices the user is signed in on; any but this one can be signed out.
Item {
    id: page
    objectName: "sessionsPage"

    component SessionTile: AppCard {
        id: tile

        required property var modelData

        readonly property color tone: modelData.current ? AppTheme.success : AppTheme.slate500

        padding: 12

        RowLayout {
            width: parent.width
            spacing: 12

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                antialiasing: true
                color: AppTheme.tint(tile.tone, 0.12)

                AppIcon {
                    anchors.centerIn: parent
                    name: tile.modelData.current ? "smartphone" : "devices"
                    size: 20
                    color: tile.tone
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.TitleSmall
                    elide: Text.ElideRight
                    text: tile.modelData.name
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    elide: Text.ElideRight
                    text: tile.modelData.lastUsed
                }
            }
            StatusPill {
                objectName: "currentPill"
                visible: tile.modelData.current
                //: badge of the device this app runs on
                text: qsTr("Joriy")
                color: AppTheme.success
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            T.Button {
                id: revokeButton
                objectName: "revokeButton"
                visible: !tile.modelData.current
                enabled: !pageState.revoking
                implicitWidth: 40
                implicitHeight: 40
                //: %1 is the device's name
                Accessible.name: qsTr("Qurilmadan chiqarish: %1").arg(ServerText.forPlace(tile.modelData.name, ServerText.Title))
                Accessible.onPressAction: revokeButton.clicked()
                onClicked: revokeDialog.ask(tile.modelData)
                Keys.onReturnPressed: revokeButton.clicked()
                Keys.onEnterPressed: revokeButton.clicked()

                FocusRing { control: revokeButton; cornerRadius: revokeButton.width / 2 }
                IconTip { button: revokeButton }

                background: Rectangle {
                    radius: width / 2
                    antialiasing: true
                    color: AppTheme.tint(AppTheme.danger, revokeButton.down ? 0.12 : revokeButton.hovered || revokeButton.visualFocus ? 0.06 : 0)
                }
                contentItem: AppIcon {
                    name: "logout"
                    size: 22
                    color: AppTheme.danger
                }
            }
        }
    }

    SessionsPageState {
        id: pageState
        repository: RepositoryScope.repository
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: qsTr("Kirilgan qurilmalar")
    }

    AsyncView {
        id: view
        objectName: "sessionsView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pending: pageState.sessions
        retry: function() { pageState.reload() }
        content: Component {
            Item {
                id: body

                // Read again for each list (view.value says a new one came):
                // a refresh keeps the view done, so this content is not rebuilt.
                readonly property var tiles: view.value !== undefined && view.done
                                             ? pageState.loadedTiles() : []

                EmptyState {
                    objectName: "sessionsEmpty"
                    anchors.fill: parent
                    visible: body.tiles.length === 0
                    icon: "devices"
                    title: qsTr("Qurilmalar yo'q")
                }

                // Only the tiles in sight exist; the keyboard focus brings
                // the next one into sight.
                AppListView {
                    id: scroller
                    objectName: "sessionList"
                    anchors.fill: parent
                    visible: body.tiles.length > 0
                    topMargin: 16
                    bottomMargin: 16
                    spacing: 8
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    model: body.tiles
                    delegate: Item {
                        id: slot
                        required property var modelData
                        width: scroller.width
                        implicitHeight: tile.implicitHeight

                        SessionTile {
                            id: tile
                            objectName: "sessionTile"
                            width: Math.min(slot.width - 48, 720)
                            x: (slot.width - width) / 2
                            modelData: slot.modelData
                        }
                    }
                }
            }
        }
    }

    // Asks before signing a device out; Escape or a click outside is a no.
    AppDialog {
        id: revokeDialog
        objectName: "revokeDialog"

        property string sessionId

        function ask(session) {
            sessionId = session.id
            text = session.question
            open()
        }

        title: qsTr("Qurilmadan chiqarish")
        onOpened: revokeNo.forceActiveFocus(Qt.TabFocusReason)
        onAccepted: pageState.revoke(sessionId)

        actions: [
            TextButton {
                id: revokeNo
                objectName: "revokeNo"
                //: answers no to signing the device out
                text: qsTr("Yo'q")
                Accessible.name: text
                onClicked: revokeDialog.reject()
                Keys.onReturnPressed: revokeNo.clicked()
                Keys.onEnterPressed: revokeNo.clicked()
            },
            FilledButton {
                id: revokeYes
                objectName: "revokeYes"
                implicitHeight: 44
                color: AppTheme.danger
                //: confirms signing the chosen device out
                text: qsTr("Chiqarish")
                Accessible.name: text
                onClicked: revokeDialog.accept()
                Keys.onReturnPressed: revokeYes.clicked()
                Keys.onEnterPressed: revokeYes.clicked()
            }
        ]
    }
}
