pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zelvaro

// Every finished test, newest as the server orders them; a card opens the
// result's detail, beside the list in a wide window. F5 reloads.
FocusScope {
    id: page
    objectName: "resultsPage"

    // From here on the detail goes beside the list rather than over it.
    readonly property bool split: width >= 900
    readonly property real listWidth: split ? Math.min(440, width * 0.4) : width
    property var chosen: null

    function open(result) {
        if (split)
            chosen = { "sessionId": result.id }
        else
            Navigator.push(Qt.resolvedUrl("ResultDetailPage.qml"), { "sessionId": result.id })
    }

    component ResultCard: AppCard {
        id: card

        required property var modelData
        required property int index
        property int count: 0
        // The one whose detail shows beside the list.
        readonly property bool shown: page.split && page.chosen !== null && page.chosen.sessionId === modelData.id

        objectName: "resultCard" + index
        padding: 14
        activeFocusOnTab: true
        tapAction: () => page.open(card.modelData)
        Accessible.role: Accessible.Button
        Accessible.selected: shown
        Accessible.name: ServerText.forPlace(modelData.accessibleName, ServerText.Body)
        Accessible.description: ListPosition.of(index, count)

        // The keyboard focus ring.
        Rectangle {
            parent: card.background
            anchors.fill: parent
            radius: AppTheme.cardRadius
            antialiasing: true
            color: "transparent"
            border.width: AppTheme.focusBorderWidth
            border.color: card.activeFocus ? AppTheme.fieldFocus : AppTheme.primaryBlue
            visible: card.activeFocus || card.shown
        }

        // Two children (the ring lives in the background): the size comes
        // from the row.
        contentWidth: cardRow.implicitWidth
        contentHeight: cardRow.implicitHeight

        RowLayout {
            id: cardRow
            width: card.availableWidth
            spacing: 14

            Rectangle {
                implicitWidth: 54
                implicitHeight: 54
                radius: 16
                antialiasing: true
                color: AppTheme.tint(card.modelData.gradeColor, 0.12)

                AppText {
                    anchors.centerIn: parent
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.ExtraBold
                    color: card.modelData.gradeColor
                    text: card.modelData.letter
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.TitleMedium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.modelData.title
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    elide: Text.ElideRight
                    text: card.modelData.subtitle
                }
            }
            ColumnLayout {
                spacing: 0

                AppText {
                    Layout.alignment: Qt.AlignRight
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 18
                    font.weight: Font.ExtraBold
                    color: card.modelData.percentColor
                    text: card.modelData.percent
                }
                AppIcon {
                    Layout.alignment: Qt.AlignRight
                    name: "chevron_right"
                    size: 20
                    color: AppTheme.slate400
                }
            }
        }
    }

    ResultsPageState {
        id: pageState
        repository: RepositoryScope.repository
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        width: page.listWidth
        title: qsTr("Natijalar")
    }

    SplitDetail {
        objectName: "resultSplit"
        visible: page.split
        x: page.listWidth
        width: parent.width - x
        height: parent.height
        source: Qt.resolvedUrl("ResultDetailPage.qml")
        // Kept while a narrower window hides it: an objection being written
        // there stays.
        chosen: page.chosen
        icon: "assessment"
        hint: qsTr("Natijani tanlang")
        hasRows: pageState.pending !== null && pageState.pending.done && pageState.pending.value.length > 0
    }

    AsyncView {
        id: view
        objectName: "resultsView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: page.listWidth
        pending: pageState.pending
        retry: () => pageState.reload()

        content: Component {
            Item {
                id: body

                readonly property var cards: view.pending && view.pending.done ? view.pending.value : []

                EmptyState {
                    objectName: "resultsEmpty"
                    visible: body.cards.length === 0
                    y: 8 + 120 + 8
                    x: (body.width - width) / 2
                    width: Math.min(body.width - 32, 760)
                    icon: "assessment"
                    title: qsTr("Natijalar yo'q")
                    subtitle: qsTr("Test topshirganingizdan so'ng natijalar paydo bo'ladi.")
                }

                // Only the cards in sight exist; the keyboard focus brings
                // the next one into sight.
                AppListView {
                    id: list
                    objectName: "resultList"
                    anchors.fill: parent
                    visible: body.cards.length > 0
                    topMargin: 8
                    bottomMargin: 24
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: body.cards
                    delegate: Item {
                        id: slot
                        required property var modelData
                        required property int index
                        width: list.width
                        implicitHeight: card.implicitHeight

                        ResultCard {
                            id: card
                            width: Math.min(slot.width - 32, 760)
                            x: (slot.width - width) / 2
                            modelData: slot.modelData
                            index: slot.index
                            count: list.count
                        }
                    }
                }
            }
        }
    }
}
