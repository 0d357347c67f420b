pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zelvaro

// The certificates tab: one card per certificate earned in a contest; a card
// opens its detail, beside the list in a wide window. F5 reloads.
FocusScope {
    id: page
    objectName: "certificatesPage"

    // From here on the detail goes beside the list rather than over it.
    readonly property bool split: width >= 900
    readonly property real listWidth: split ? Math.min(440, width * 0.4) : width
    property var chosen: null

    function open(certificate) {
        if (split)
            chosen = { "certificate": certificate }
        else
            Navigator.push(Qt.resolvedUrl("CertificateDetailPage.qml"), { "certificate": certificate })
    }

    component CertCard: AppCard {
        id: card

        required property var modelData
        required property int index
        property int count: 0
        // The one whose detail shows beside the list.
        readonly property bool shown: page.split && page.chosen !== null && page.chosen.certificate.id === modelData.certificate.id

        objectName: "certCard" + index
        padding: 16
        activeFocusOnTab: true
        tapAction: () => page.open(card.modelData.certificate)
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
        // from the column.
        contentWidth: cardColumn.implicitWidth
        contentHeight: cardColumn.implicitHeight

        ColumnLayout {
            id: cardColumn
            width: card.availableWidth
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                GradientSurface {
                    implicitWidth: 48
                    implicitHeight: 48
                    radius: 14

                    AppIcon {
                        anchors.centerIn: parent
                        name: "workspace_premium"
                        size: 24
                        color: AppTheme.white
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    AppText {
                        Layout.fillWidth: true
                        role: AppTheme.TitleSmall
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: card.modelData.title
                    }
                    AppText {
                        Layout.fillWidth: true
                        role: AppTheme.BodySmall
                        elide: Text.ElideRight
                        text: card.modelData.number
                    }
                }
                StatusPill {
                    visible: card.modelData.hasGrade
                    text: card.modelData.letter
                    color: card.modelData.gradeColor
                }
            }
            Item { implicitHeight: 12 }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: AppTheme.divider
            }
            Item { implicitHeight: 8 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                AppIcon {
                    name: "calendar_today"
                    size: 14
                    color: AppTheme.slate400
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodySmall
                    elide: Text.ElideRight
                    text: card.modelData.issuedAt
                }
                AppText {
                    visible: card.modelData.percent !== ""
                    role: AppTheme.TitleSmall
                    color: card.modelData.percentColor
                    text: card.modelData.percent
                }
            }
        }
    }

    CertificatesPageState {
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
        title: qsTr("Sertifikatlar")
        backArrow: false
    }

    SplitDetail {
        objectName: "certificateSplit"
        visible: page.split
        x: page.listWidth
        width: parent.width - x
        height: parent.height
        source: Qt.resolvedUrl("CertificateDetailPage.qml")
        chosen: page.chosen
        icon: "workspace_premium"
        hint: qsTr("Sertifikatni tanlang")
        hasRows: pageState.pending !== null && pageState.pending.done && pageState.pending.value.length > 0
    }

    AsyncView {
        id: view
        objectName: "certificatesView"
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
                    objectName: "certificatesEmpty"
                    visible: body.cards.length === 0
                    y: 8 + 120 + 12
                    x: (body.width - width) / 2
                    width: Math.min(body.width - 32, 760)
                    icon: "workspace_premium"
                    title: qsTr("Sertifikatlar yo'q")
                    subtitle: qsTr("Testdan muvaffaqiyatli o'tganingizdan so'ng beriladi.")
                }

                // Only the cards in sight exist; the keyboard focus brings
                // the next one into sight.
                AppListView {
                    id: list
                    objectName: "certificateList"
                    anchors.fill: parent
                    visible: body.cards.length > 0
                    topMargin: 8
                    bottomMargin: 24
                    spacing: 12
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: body.cards
                    delegate: Item {
                        id: slot
                        required property var modelData
                        required property int index
                        width: list.width
                        implicitHeight: card.implicitHeight

                        CertCard {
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
