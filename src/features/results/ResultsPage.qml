pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zelvaro

// Every finished test, newest as the server orders them; a card opens the
// result's detail. F5 reloads.
FocusScope {
    id: page
    objectName: "resultsPage"

    component ResultCard: AppCard {
        id: card

        required property var modelData
        required property int index

        objectName: "resultCard" + index
        Layout.fillWidth: true
        padding: 14
        activeFocusOnTab: true
        tapAction: () => Navigator.push(Qt.resolvedUrl("ResultDetailPage.qml"),
                                        {"sessionId": card.modelData.id})
        Accessible.role: Accessible.Button
        Accessible.name: ServerText.forPlace(modelData.accessibleName, ServerText.Body)

        // The keyboard focus ring.
        Rectangle {
            parent: card.background
            anchors.fill: parent
            radius: AppTheme.cardRadius
            antialiasing: true
            color: "transparent"
            border.width: AppTheme.focusBorderWidth
            border.color: AppTheme.fieldFocus
            visible: card.activeFocus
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
        width: parent.width
        title: qsTr("Natijalar")
    }

    AsyncView {
        id: view
        objectName: "resultsView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pending: pageState.pending
        retry: () => pageState.reload()

        content: Component {
            Flickable {
                id: flick

                readonly property var cards: view.pending && view.pending.done ? view.pending.value : []

                contentWidth: width
                contentHeight: column.implicitHeight + 32
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: column
                    x: (flick.width - width) / 2
                    y: 8
                    width: Math.min(flick.width - 32, 760)
                    spacing: 8

                    Item {
                        visible: flick.cards.length === 0
                        implicitHeight: 120
                    }
                    EmptyState {
                        objectName: "resultsEmpty"
                        visible: flick.cards.length === 0
                        Layout.fillWidth: true
                        icon: "assessment"
                        title: qsTr("Natijalar yo'q")
                        subtitle: qsTr("Test topshirganingizdan so'ng natijalar paydo bo'ladi.")
                    }
                    Repeater {
                        model: flick.cards
                        delegate: ResultCard {}
                    }
                }
            }
        }
    }
}
