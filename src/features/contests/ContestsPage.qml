pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The contests open to the user, each with its phase, facts, the state of
// the user's application and the one action that state allows. A tab of the
// home shell and the route "/contests".
FocusScope {
    id: page
    objectName: "contestsPage"

    component ContestCard: AppCard {
        id: card

        required property var contest
        required property bool busy
        required property ContestsPageState pageState
        readonly property int action: pageState.action(contest, busy)
        // The whole description is shown, not its first lines.
        property bool expanded: false

        // An optional field of the record: undefined when absent.
        function has(value) { return value !== undefined && value !== null }

        padding: 16

        ColumnLayout {
            width: card.availableWidth
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                StatusPill {
                    objectName: "phasePill"
                    text: card.contest.status_label
                    color: card.pageState.phaseColorOf(card.contest.status)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item { Layout.fillWidth: true }
                AppText {
                    objectName: "questionCount"
                    visible: text !== ""
                    role: AppTheme.BodySmall
                    text: {
                        void DateForms.language // "N savol" in the chosen language
                        return card.pageState.countText(card.contest.question_count)
                    }
                }
            }
            Item { implicitHeight: 12 }
            AppText {
                objectName: "contestTitle"
                Layout.fillWidth: true
                role: AppTheme.TitleMedium
                wrapMode: Text.Wrap
                text: card.contest.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                visible: description.visible
                implicitHeight: 6
            }
            AppText {
                id: description
                objectName: "contestDescription"
                Layout.fillWidth: true
                visible: card.has(card.contest.description)
                role: AppTheme.BodyMedium
                wrapMode: Text.Wrap
                maximumLineCount: card.expanded ? 2147483647 : 6
                elide: Text.ElideRight
                text: card.contest.description ?? ""
            }
            // A description longer than its first lines opens in place.
            TextButton {
                id: moreButton
                objectName: "descriptionToggle"
                Layout.leftMargin: -leftPadding
                visible: description.visible && (description.truncated || card.expanded)
                text: card.expanded ? qsTr("Yig'ish", "collapse the description") : qsTr("Batafsil", "expand the description")
                Accessible.description: card.contest.title
                onClicked: card.expanded = !card.expanded
                Keys.onReturnPressed: moreButton.clicked()
                Keys.onEnterPressed: moreButton.clicked()
            }
            Item {
                visible: startRow.visible
                implicitHeight: 10
            }
            RowLayout {
                id: startRow
                Layout.fillWidth: true
                visible: card.has(card.contest.start_at)
                spacing: 6

                AppIcon {
                    name: "schedule"
                    size: 16
                    color: AppTheme.textSecondary
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    wrapMode: Text.Wrap
                    //: %1 is the contest's start as the server sends it
                    text: qsTr("Boshlanishi: %1").arg(card.contest.start_at)
                }
            }
            Item { implicitHeight: 14 }
            RowLayout {
                Layout.fillWidth: true
                Layout.minimumHeight: 42
                spacing: 8

                StatusPill {
                    objectName: "applicationPill"
                    text: card.contest.applicationLabel
                    color: card.contest.applicationColor
                    icon: card.has(card.contest.application_status) ? "check_circle" : ""
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item { Layout.fillWidth: true }

                Spinner {
                    objectName: "cardSpinner"
                    visible: card.action === ContestsPageState.Busy
                    size: 22
                    lineWidth: 2.5
                    Accessible.role: Accessible.Animation
                    //: spoken name of the spinner while the contest's request runs
                    Accessible.name: qsTr("Kutilmoqda")
                }
                // The tonal button of a finished contest: Primary blue on its tint.
                T.Button {
                    id: resultButton
                    objectName: "resultButton"
                    visible: card.action === ContestsPageState.Result
                    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
                    implicitHeight: 42
                    leftPadding: 20
                    rightPadding: 20
                    font: AppTheme.filledButtonFont
                    text: qsTr("Natija")
                    Accessible.name: text
                    Accessible.onPressAction: resultButton.clicked()
                    Keys.onReturnPressed: resultButton.clicked()
                    Keys.onEnterPressed: resultButton.clicked()
                    onClicked: card.Navigator.push(Qt.resolvedUrl("ResultDetailPage.qml"),
                                                   {"sessionId": card.contest.completed_session_id})

                    contentItem: ButtonContent {
                        button: resultButton
                        color: AppTheme.primaryBlue
                    }
                    background: Rectangle {
                        radius: AppTheme.controlRadius
                        antialiasing: true
                        color: AppTheme.tint(AppTheme.primaryBlue, resultButton.down ? 0.22
                                             : resultButton.hovered || resultButton.visualFocus ? 0.17 : 0.12)
                    }
                }
                FilledButton {
                    id: startButton
                    objectName: "startButton"
                    visible: card.action === ContestsPageState.Start
                    Layout.fillWidth: false
                    Layout.preferredHeight: 42
                    Layout.minimumWidth: 120
                    text: qsTr("Boshlash")
                    icon.name: "play_arrow"
                    Accessible.name: text
                    Keys.onReturnPressed: startButton.clicked()
                    Keys.onEnterPressed: startButton.clicked()
                    onClicked: card.pageState.start(card.contest.id)
                }
                OutlinedButton {
                    id: applyButton
                    objectName: "applyButton"
                    visible: card.action === ContestsPageState.Apply
                    Layout.fillWidth: false
                    Layout.preferredHeight: 42
                    Layout.minimumWidth: 120
                    text: qsTr("Ariza berish")
                    Accessible.name: text
                    Keys.onReturnPressed: applyButton.clicked()
                    Keys.onEnterPressed: applyButton.clicked()
                    onClicked: card.pageState.apply(card.contest.id)
                }
            }
        }
    }

    ContestsPageState {
        id: pageState
        objectName: "contestsState"
        repository: RepositoryScope.repository
        onTestStarted: (sessionId, secondsPerQuestion) => {
            const test = page.Navigator.push(Qt.resolvedUrl("TestSessionPage.qml"),
                                             {"sessionId": sessionId,
                                              "secondsPerQuestion": secondsPerQuestion});
            // A finished contest must not offer its test again.
            if (test)
                test.ended.connect(pageState.reload);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            Layout.fillWidth: true
            title: qsTr("Tanlovlar va testlar")
            // A tab has nowhere to go back to; the route does.
            backArrow: page.T.StackView.view !== null
        }

        AsyncView {
            id: body
            objectName: "contestsBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pending: pageState.pending
            retry: pageState.reload
            content: Component {
                Item {
                    AppListView {
                        id: list
                        objectName: "contestList"
                        readonly property real columnWidth: Math.min(width - 32, 760)

                        anchors.fill: parent
                        clip: true
                        spacing: 12
                        boundsBehavior: Flickable.StopAtBounds
                        model: pageState.contests
                        topMargin: 16
                        bottomMargin: 16
                        keyNavigationEnabled: false
                        activeFocusOnTab: false

                        delegate: Item {
                            id: slot
                            required property var modelData
                            width: list.width
                            implicitHeight: contestCard.implicitHeight

                            ContestCard {
                                id: contestCard
                                objectName: "contestCard" + slot.modelData.id
                                x: (slot.width - width) / 2
                                width: list.columnWidth
                                contest: slot.modelData
                                pageState: pageState
                                busy: pageState.busyIds.indexOf(slot.modelData.id) >= 0
                            }
                        }
                    }

                    EmptyState {
                        objectName: "contestsEmpty"
                        y: 120
                        width: list.columnWidth
                        x: (parent.width - width) / 2
                        visible: list.count === 0
                        icon: "emoji_events"
                        title: qsTr("Tanlovlar yo'q")
                        subtitle: qsTr("Profilingiz tasdiqlangach tanlovlar ko'rinadi.")
                    }
                }
            }
        }
    }
}
