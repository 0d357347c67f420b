pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The user's notifications: each kind with its icon and colour, unread ones
// tinted and dotted. Opening an unread one marks it read; the top bar's
// button marks all of them read. Each successful mark reloads the list.
FocusScope {
    id: page
    objectName: "notificationsPage"

    component Tile: AppCard {
        id: tile

        required property var modelData
        readonly property bool unread: !modelData.isRead
        required property var look
        property int index: 0
        property int count: 0

        signal activated()

        padding: 12
        backgroundColor: unread ? AppTheme.tint(AppTheme.primaryBlue, 0.05) : AppTheme.card
        tapAction: () => tile.activated()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: ServerText.forPlace(modelData.title, ServerText.Title)
        Accessible.description: ListPosition.after(ServerText.forPlace(modelData.body, ServerText.Body), index, count)

        // Content, not a replaced contentItem: the card's tap and hover
        // handlers live in its own content item.
        RowLayout {
            width: parent.width
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                antialiasing: true
                color: AppTheme.tint(tile.look.color, 0.12)
                border.width: tile.activeFocus ? 2 : 0
                border.color: AppTheme.fieldFocus

                AppIcon {
                    objectName: "kindIcon"
                    anchors.centerIn: parent
                    name: tile.look.icon
                    size: 20
                    color: tile.look.color
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    AppText {
                        Layout.fillWidth: true
                        role: AppTheme.TitleSmall
                        wrapMode: Text.Wrap
                        text: tile.modelData.title
                    }
                    Rectangle {
                        objectName: "unreadDot"
                        visible: tile.unread
                        implicitWidth: 9
                        implicitHeight: 9
                        radius: 4.5
                        antialiasing: true
                        color: AppTheme.primaryBlue
                    }
                }
                Item { implicitHeight: 3 }
                SelectableText {
                    objectName: "notificationBody"
                    onClicked: tile.activated()
                    Layout.fillWidth: true
                    role: AppTheme.BodyMedium
                    wrapMode: Text.Wrap
                    text: tile.modelData.body
                }
                Item {
                    visible: tile.modelData.created_at !== undefined
                    implicitHeight: 6
                }
                AppText {
                    objectName: "createdAt"
                    visible: tile.modelData.created_at !== undefined
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    color: AppTheme.slate400
                    text: tile.modelData.created_at ?? ""
                }
            }
        }
    }

    NotificationsPageState {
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
        title: qsTr("Bildirishnomalar")

        TextButton {
            id: markAll
            objectName: "markAllButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            //: action: mark every notification as read
            text: qsTr("Hammasini o'qilgan")
            Accessible.name: text
            onClicked: pageState.markAll()
        }
    }

    AsyncView {
        id: view
        objectName: "notificationsView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pending: pageState.pending
        retry: () => pageState.reload()
        content: Component {
            Item {
                id: body
                readonly property var items: view.value ? view.value.data : []

                EmptyState {
                    objectName: "emptyState"
                    anchors.fill: parent
                    visible: body.items.length === 0
                    icon: "notifications_off"
                    title: qsTr("Bildirishnomalar yo'q")
                }

                AppListView {
                    id: list
                    objectName: "notificationList"
                    visible: body.items.length > 0
                    anchors.fill: parent
                    topMargin: 16
                    bottomMargin: 24
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: body.items
                    delegate: Item {
                        id: slot
                        required property var modelData
                        required property int index
                        width: list.width
                        implicitHeight: tileItem.implicitHeight

                        Tile {
                            id: tileItem
                            objectName: "notificationTile"
                            // A readable column, centred in a wide window.
                            width: Math.min(slot.width - 32, 760)
                            x: (slot.width - width) / 2
                            modelData: slot.modelData
                            index: slot.index
                            count: list.count
                            look: pageState.lookOf(slot.modelData.type)
                            onActivated: pageState.open(slot.modelData)
                        }
                    }
                }
            }
        }
    }
}
