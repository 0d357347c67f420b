pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The first tab: greeting, profile state, statistics, the week's activity,
// upcoming contests and latest results, with the bell (and its unread badge)
// and the way to the assistant.
FocusScope {
    id: page
    objectName: "dashboardPage"

    // A 44 × 44 card-coloured box with an icon; a badge at its top right
    // corner while `badge` is not empty.
    component IconButton: T.AbstractButton {
        id: iconButton

        property string iconName
        property string badge

        implicitWidth: 44
        implicitHeight: 44
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.description: badge
        Accessible.onPressAction: iconButton.clicked()
        Keys.onReturnPressed: iconButton.clicked()
        Keys.onEnterPressed: iconButton.clicked()

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        FocusRing { control: iconButton; cornerRadius: 14 }
        IconTip { button: iconButton }

        background: Rectangle {
            radius: 14
            antialiasing: true
            color: AppTheme.card
            border.width: iconButton.visualFocus ? 2 : 1
            border.color: iconButton.visualFocus ? AppTheme.fieldFocus
                                                 : AppTheme.dark ? AppTheme.borderDark : AppTheme.borderLight
        }
        contentItem: Item {
            AppIcon {
                anchors.centerIn: parent
                name: iconButton.iconName
                size: 22
                color: AppTheme.primaryBlue
            }
        }

        Rectangle {
            objectName: "badge"
            visible: iconButton.badge !== ""
            // Overlaps the corner by 3 up and 3 to the right.
            x: iconButton.width + 3 - width
            y: -3
            width: Math.max(18, badgeText.implicitWidth + 8)
            height: Math.max(18, badgeText.implicitHeight + 8)
            radius: height / 2
            antialiasing: true
            color: AppTheme.danger

            Text {
                id: badgeText
                anchors.centerIn: parent
                text: iconButton.badge
                textFormat: Text.PlainText
                font.family: AppTheme.fontFamily
                font.pixelSize: 10
                font.weight: 700
                color: AppTheme.white
            }
        }
    }

    component StatCard: AppCard {
        id: stat

        property string iconName
        property color tone
        property string value
        property string label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        padding: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value

        contentItem: ColumnLayout {
            spacing: 0

            Rectangle {
                implicitWidth: 18 + 16
                implicitHeight: 18 + 16
                radius: 10
                antialiasing: true
                color: AppTheme.tint(stat.tone, 0.12)

                AppIcon {
                    anchors.centerIn: parent
                    name: stat.iconName
                    size: 18
                    color: stat.tone
                }
            }
            Item { implicitHeight: 12 }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.TitleLarge
                elide: Text.ElideRight
                text: stat.value
            }
            Item { implicitHeight: 2 }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodySmall
                elide: Text.ElideRight
                text: stat.label
            }
        }
    }

    component ActivityChart: AppCard {
        id: chart

        property var bars: []

        Layout.fillWidth: true
        padding: 16

        contentItem: ColumnLayout {
            spacing: 0

            RowLayout {
                spacing: 8
                AppIcon {
                    name: "show_chart"
                    size: 20
                    color: AppTheme.primaryBlue
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.TitleMedium
                    text: qsTr("So'nggi 7 kun faolligi")
                }
            }
            Item { implicitHeight: 16 }
            RowLayout {
                objectName: "activityBars"
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: chart.bars
                    delegate: ColumnLayout {
                        id: column
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 6

                        Item {
                            Layout.fillWidth: true
                            implicitHeight: 90

                            RoundedFill {
                                objectName: "activityBar"
                                anchors.bottom: parent.bottom
                                x: 4
                                width: parent.width - 8
                                height: column.modelData.height
                                radius: 6
                                fill: column.modelData.active ? RoundedFill.Soft : RoundedFill.Solid
                                color: AppTheme.borderLight
                            }
                        }
                        AppText {
                            Layout.fillWidth: true
                            role: AppTheme.BodySmall
                            // A font sub-property replaces the role's font:
                            // without the family the platform's default draws it.
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 10
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: column.modelData.date
                        }
                    }
                }
            }
        }
    }

    component ContestTile: AppCard {
        id: contest

        required property var modelData

        padding: 12
        // Nothing to open, but read one by one with the keyboard as well.
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: ServerText.forPlace(modelData.title, ServerText.Title)

        contentItem: RowLayout {
            spacing: 12

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                antialiasing: true
                color: AppTheme.tint(AppTheme.primaryBlue, 0.12)

                AppIcon {
                    anchors.centerIn: parent
                    name: "emoji_events"
                    size: 20
                    color: AppTheme.primaryBlue
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.TitleSmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: contest.modelData.title
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    elide: Text.ElideRight
                    text: contest.modelData.subtitle
                }
            }
            StatusPill {
                text: contest.modelData.pillLabel
                color: contest.modelData.pillColor
            }
        }
    }

    component ResultTile: AppCard {
        id: result

        required property var modelData

        padding: 12
        activeFocusOnTab: true
        tapAction: () => Navigator.push(Qt.resolvedUrl("ResultDetailPage.qml"),
                                        {"sessionId": result.modelData.id})
        Accessible.role: Accessible.Button
        Accessible.name: ServerText.forPlace(modelData.title, ServerText.Title) + " " + modelData.percentText

        // Content, not a replaced contentItem: the card's tap and hover
        // handlers live in its own content item.
        RowLayout {
            width: parent.width
            spacing: 12

            Rectangle {
                implicitWidth: 46
                implicitHeight: 46
                radius: 12
                antialiasing: true
                color: AppTheme.tint(result.modelData.color, 0.12)
                border.width: result.activeFocus ? 2 : 0
                border.color: AppTheme.fieldFocus

                Text {
                    anchors.centerIn: parent
                    text: result.modelData.letter
                    textFormat: Text.PlainText
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 16
                    font.weight: 800
                    color: result.modelData.color
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.TitleSmall
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: result.modelData.title
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    elide: Text.ElideRight
                    text: result.modelData.subtitle
                }
            }
            AppText {
                role: AppTheme.TitleMedium
                color: result.modelData.percentColor
                text: result.modelData.percentText
            }
        }
    }

    DashboardPageState {
        id: pageState
        repository: RepositoryScope.repository
    }

    UnreadAlerts {
        objectName: "unreadAlerts"
        repository: RepositoryScope.repository
        count: pageState.unreadCount
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    AsyncView {
        id: view
        objectName: "dashboardView"
        anchors.fill: parent
        pending: pageState.pending
        retry: () => pageState.reload()
        content: Component {
            // The head, then the contests and results, as rows of one list:
            // only the rows in sight are built.
            AppListView {
                id: scroller
                objectName: "dashboardScroller"
                readonly property var dash: pageState.view
                topMargin: 8
                bottomMargin: 24
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: scroller.dash.rows

                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    width: scroller.width
                    implicitHeight: shown.implicitHeight + row.modelData.gapAfter

                    // Builds only the one part its kind asks for, in a readable
                    // column centred in a wide window.
                    Column {
                        id: shown
                        width: Math.min(row.width - 32, 840)
                        x: (row.width - width) / 2

                        Repeater {
                            model: row.modelData.kind === "head" ? 1 : 0
                            delegate: ColumnLayout {
                                width: shown.width
                                spacing: 0

                                // Header: avatar, greeting and name, bell, assistant.
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 0

                                    UserAvatar {
                                        address: scroller.dash.avatarUrl
                                        size: 48
                                    }
                                    Item { implicitWidth: 12 }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 0
                                        AppText {
                                            Layout.fillWidth: true
                                            role: AppTheme.BodyMedium
                                            //: greeting; the user's name follows on the next line
                                            text: qsTr("Assalomu alaykum,")
                                        }
                                        AppText {
                                            objectName: "userName"
                                            Layout.fillWidth: true
                                            role: AppTheme.TitleLarge
                                            elide: Text.ElideRight
                                            text: scroller.dash.name
                                        }
                                    }
                                    IconButton {
                                        objectName: "bellButton"
                                        text: qsTr("Bildirishnomalar")
                                        iconName: "notifications_none"
                                        badge: pageState.badgeText
                                        onClicked: Navigator.open("/notifications")
                                    }
                                    Item { implicitWidth: 8 }
                                    IconButton {
                                        objectName: "assistantButton"
                                        text: qsTr("AI yordamchi")
                                        iconName: "smart_toy"
                                        onClicked: Navigator.open("/ai")
                                    }
                                }
                                Item { implicitHeight: 16 }
                                UpdateBanner {
                                    Layout.fillWidth: true
                                }
                                Item {
                                    visible: UpdateGate.offered
                                    implicitHeight: 12
                                }
                                ProfileStatusPanel {
                                    objectName: "profileStatus"
                                    Layout.fillWidth: true
                                    status: scroller.dash.profileStatus
                                    //: followed by the profile's status, e.g. "Tasdiqlangan"; keep the trailing space
                                    prefix: qsTr("Profil holati: ")
                                    AppText {
                                        objectName: "rejectionReason"
                                        Layout.fillWidth: true
                                        visible: text !== ""
                                        role: AppTheme.BodySmall
                                        wrapMode: Text.Wrap
                                        text: scroller.dash.rejectionReason
                                    }
                                }
                                Item { implicitHeight: 16 }
                                RowLayout {
                                    objectName: "stats"
                                    Layout.fillWidth: true
                                    spacing: 12

                                    StatCard {
                                        iconName: "quiz"
                                        tone: AppTheme.primaryBlue
                                        value: scroller.dash.testsText
                                        label: qsTr("Testlar")
                                    }
                                    StatCard {
                                        iconName: "trending_up"
                                        tone: AppTheme.teal
                                        value: scroller.dash.avgScoreText
                                        label: qsTr("O'rtacha ball")
                                    }
                                    StatCard {
                                        iconName: "military_tech"
                                        tone: AppTheme.warning
                                        value: scroller.dash.rankText
                                        label: qsTr("Reyting")
                                    }
                                }
                                Item { implicitHeight: 16 }
                                ActivityChart {
                                    objectName: "activityChart"
                                    visible: scroller.dash.bars.length > 0
                                    bars: scroller.dash.bars
                                }
                                Item { implicitHeight: 8 }
                            }
                        }
                        Repeater {
                            model: row.modelData.kind === "contestsHeader" ? 1 : 0
                            delegate: SectionHeader {
                                width: shown.width
                                title: qsTr("Yaqin tanlovlar")
                                //: opens the full list of the section
                                actionLabel: qsTr("Barchasi")
                                action: () => Navigator.open("/contests")
                            }
                        }
                        Repeater {
                            model: row.modelData.kind === "contest" ? 1 : 0
                            delegate: ContestTile {
                                objectName: "contestTile"
                                width: shown.width
                                modelData: row.modelData.tile
                            }
                        }
                        Repeater {
                            model: row.modelData.kind === "resultsHeader" ? 1 : 0
                            delegate: SectionHeader {
                                width: shown.width
                                title: qsTr("So'nggi natijalar")
                                //: opens the full list of the section
                                actionLabel: qsTr("Barchasi")
                                action: () => Navigator.open("/results")
                            }
                        }
                        Repeater {
                            model: row.modelData.kind === "result" ? 1 : 0
                            delegate: ResultTile {
                                objectName: "resultTile"
                                width: shown.width
                                modelData: row.modelData.tile
                            }
                        }
                    }
                }
            }
        }
    }
}
