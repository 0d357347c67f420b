pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// One result by its session id: the score header, the comparison with the
// other candidates, the answers, the competences, the oral answers, and the
// AI analysis and the objection at the end. Anyone opens it with
//     Navigator.push(Qt.resolvedUrl("ResultDetailPage.qml"), {"sessionId": id})
FocusScope {
    id: page
    objectName: "resultDetailPage"

    required property double sessionId
    // Beside the results list rather than over it: no back arrow.
    property bool embedded: false

    // The frame does not hand the focus to a new screen; Tab starts here.
    T.StackView.onActivated: page.forceActiveFocus()
    // Beside the list, the same once built: the chosen card brought it.
    Component.onCompleted: if (embedded) page.forceActiveFocus()

    // The arrow and page keys scroll.
    Keys.onPressed: event => {
        const flick = view.contentItem
        const step = event.key === Qt.Key_Down ? 48 : event.key === Qt.Key_Up ? -48
                   : event.key === Qt.Key_PageDown ? view.height * 0.9
                   : event.key === Qt.Key_PageUp ? -view.height * 0.9 : 0
        if (step === 0 || !flick)
            return
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, flick.contentY + step))
        event.accepted = true
    }

    // Three metrics side by side, split by thin vertical lines.
    component MetricsCard: AppCard {
        id: metricsCard

        required property var metrics

        Layout.fillWidth: true
        padding: 16

        RowLayout {
            width: metricsCard.availableWidth
            spacing: 0

            Repeater {
                model: metricsCard.metrics
                delegate: RowLayout {
                    id: metricCell
                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 0

                    Rectangle {
                        visible: metricCell.index > 0
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        color: AppTheme.divider
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Accessible.role: Accessible.StaticText
                        Accessible.name: ServerText.forPlace(metricCell.modelData.value + " " + metricCell.modelData.caption, ServerText.Title)

                        AppText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 22
                            font.weight: Font.ExtraBold
                            color: metricCell.modelData.color
                            elide: Text.ElideRight
                            text: metricCell.modelData.value
                        }
                        AppText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            role: AppTheme.BodySmall
                            wrapMode: Text.Wrap
                            text: metricCell.modelData.caption
                        }
                    }
                }
            }
        }
    }

    component IndicatorBar: Item {
        id: bar

        required property var modelData

        Layout.fillWidth: true
        implicitHeight: nameText.implicitHeight + 8 + 8

        AppText {
            id: nameText
            width: parent.width - percentText.implicitWidth - 12
            role: AppTheme.TitleSmall
            wrapMode: Text.Wrap
            text: bar.modelData.name
        }
        AppText {
            id: percentText
            anchors.right: parent.right
            role: AppTheme.TitleSmall
            color: bar.modelData.tone
            text: bar.modelData.percent
        }
        Rectangle {
            y: nameText.implicitHeight + 8
            width: parent.width
            height: 8
            radius: 4
            antialiasing: true
            color: AppTheme.borderLight

            Rectangle {
                width: parent.width * bar.modelData.fill
                height: parent.height
                radius: 4
                antialiasing: true
                color: bar.modelData.tone
            }
        }
    }

    component OralCard: AppCard {
        id: oral

        required property var modelData

        Layout.fillWidth: true
        padding: 16

        ColumnLayout {
            width: oral.availableWidth
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                // Top-aligned: the row can keep a stale height from the
                // title's first wrap, and centred items then fall below it.
                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    name: "mic"
                    size: 20
                    color: AppTheme.teal
                }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.TitleSmall
                    wrapMode: Text.Wrap
                    text: oral.modelData.title
                }
                AppText {
                    Layout.alignment: Qt.AlignTop
                    visible: oral.modelData.score !== ""
                    role: AppTheme.TitleSmall
                    color: AppTheme.teal
                    text: oral.modelData.score
                }
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodyMedium
                wrapMode: Text.Wrap
                text: oral.modelData.question
            }
            Rectangle {
                visible: oral.modelData.hasFeedback
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: feedbackRow.implicitHeight + 24
                radius: 12
                antialiasing: true
                color: AppTheme.tint(AppTheme.teal, 0.08)

                RowLayout {
                    id: feedbackRow
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8

                    AppIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "auto_awesome"
                        size: 16
                        color: AppTheme.teal
                    }
                    AppText {
                        Layout.fillWidth: true
                        role: AppTheme.BodySmall
                        color: AppTheme.text
                        wrapMode: Text.Wrap
                        text: oral.modelData.feedback
                    }
                }
            }
        }
    }

    // Keeps a control reached by Tab in sight.
    function reveal(item) {
        const flick = view.contentItem
        if (!flick || !item)
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - 16)
        else if (top + item.height > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, top + item.height - flick.height + 16)
    }

    ResultDetailPageState {
        id: pageState
        repository: RepositoryScope.repository
        sessionId: page.sessionId
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        width: parent.width
        title: qsTr("Natija")
        backArrow: !page.embedded
    }

    AsyncView {
        id: view
        objectName: "resultView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pending: pageState.pending
        retry: () => pageState.reload()

        content: Component {
            Flickable {
                id: flick

                readonly property var detail: view.pending && view.pending.done ? view.pending.value : pageState.blankDetail

                contentWidth: width
                contentHeight: column.implicitHeight + 32
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: column
                    x: (flick.width - width) / 2
                    y: 8
                    width: Math.min(flick.width - 32, 760)
                    spacing: 16

                    // The score header on the brand gradient.
                    GradientSurface {
                        objectName: "scoreHeader"
                        Layout.fillWidth: true
                        implicitHeight: headerColumn.implicitHeight + 48
                        radius: AppTheme.cardRadius
                        shadow: true

                        ColumnLayout {
                            id: headerColumn
                            anchors.centerIn: parent
                            width: parent.width - 40
                            spacing: 10

                            AppText {
                                objectName: "scorePercent"
                                Layout.alignment: Qt.AlignHCenter
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 48
                                font.weight: Font.ExtraBold
                                color: AppTheme.white
                                text: flick.detail.percent
                            }
                            Item {
                                Layout.alignment: Qt.AlignHCenter
                                implicitWidth: pillText.implicitWidth + 28
                                implicitHeight: pillText.implicitHeight + 12

                                Rectangle {
                                    anchors.fill: parent
                                    radius: height / 2
                                    antialiasing: true
                                    color: AppTheme.tint(AppTheme.white, 0.2)
                                }
                                AppText {
                                    id: pillText
                                    objectName: "scorePill"
                                    anchors.centerIn: parent
                                    font.family: AppTheme.fontFamily
                                    font.pixelSize: 14
                                    font.weight: Font.Bold
                                    color: AppTheme.white
                                    text: flick.detail.pill
                                }
                            }
                            AppText {
                                visible: flick.detail.hasFinishedAt
                                Layout.alignment: Qt.AlignHCenter
                                role: AppTheme.BodySmall
                                color: AppTheme.tint(AppTheme.white, 0.9)
                                text: flick.detail.finishedAt
                            }
                        }
                    }

                    MetricsCard {
                        objectName: "benchmarkCard"
                        visible: flick.detail.showBenchmark
                        metrics: flick.detail.benchmark
                    }

                    MetricsCard {
                        objectName: "answersCard"
                        metrics: flick.detail.answers
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        SectionHeader {
                            Layout.bottomMargin: -12
                            title: qsTr("Kompetensiyalar bo'yicha")
                        }
                        Repeater {
                            model: flick.detail.indicators
                            delegate: IndicatorBar {}
                        }
                    }

                    ColumnLayout {
                        objectName: "oralSection"
                        visible: flick.detail.orals.length > 0
                        Layout.fillWidth: true
                        spacing: 12

                        SectionHeader {
                            Layout.bottomMargin: -12
                            title: qsTr("Og'zaki javoblar")
                        }
                        Repeater {
                            model: flick.detail.orals
                            delegate: OralCard {}
                        }
                    }

                    FilledButton {
                        id: aiButton
                        objectName: "aiButton"
                        Layout.topMargin: 8
                        icon.name: "auto_awesome"
                        text: qsTr("AI tahlili va rivojlanish rejasi")
                        Accessible.name: text
                        onClicked: page.openAnalysis()
                        Keys.onReturnPressed: aiButton.clicked()
                        Keys.onEnterPressed: aiButton.clicked()
                        onActiveFocusChanged: if (activeFocus) page.reveal(aiButton)
                    }

                    OutlinedButton {
                        id: objectionButton
                        objectName: "objectionButton"
                        visible: !flick.detail.hasObjection
                        icon.name: "gavel"
                        text: qsTr("Natijaga e'tiroz bildirish")
                        Accessible.name: text
                        busy: pageState.objectionBusy
                        onClicked: objectionDialog.open()
                        Keys.onReturnPressed: objectionButton.clicked()
                        Keys.onEnterPressed: objectionButton.clicked()
                        onActiveFocusChanged: if (activeFocus) page.reveal(objectionButton)
                    }

                    Rectangle {
                        objectName: "objectionBadge"
                        visible: flick.detail.hasObjection
                        Layout.fillWidth: true
                        implicitHeight: badgeRow.implicitHeight + 28
                        radius: 14
                        antialiasing: true
                        color: AppTheme.tint(AppTheme.warning, 0.10)
                        border.width: 1
                        border.color: AppTheme.tint(AppTheme.warning, 0.30)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: badgeText.text

                        RowLayout {
                            id: badgeRow
                            x: 14
                            width: parent.width - 28
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10

                            AppIcon {
                                name: "gavel"
                                size: 20
                                color: AppTheme.warning
                            }
                            AppText {
                                id: badgeText
                                Layout.fillWidth: true
                                role: AppTheme.TitleSmall
                                color: AppTheme.warning
                                wrapMode: Text.Wrap
                                text: flick.detail.objectionBadge
                            }
                        }
                    }
                }
            }
        }
    }

    function openAnalysis() {
        pageState.analyze()
        analysisPanel.open()
    }

    // The objection's reason, typed and not sent yet.
    UnsavedEdits {
        active: (objectionDialog.opened ? objectionDialog.typed : pageState.objectionDraft).trim() !== ""
    }

    ResultObjectionDialog {
        id: objectionDialog
        objectName: "objectionDialog"
        draft: pageState.objectionDraft
        onSubmitted: reason => pageState.submitObjection(reason)
        onKept: text => pageState.objectionDraft = text
    }

    ResultAnalysisPanel {
        id: analysisPanel
        objectName: "analysisPanel"
        analysis: pageState.analysis
        blank: pageState.blankAnalysis
    }
}
