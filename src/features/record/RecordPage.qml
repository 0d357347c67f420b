pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The personnel record as the department keeps it, read only; the pending
// proposal's banner and the way to propose a change.
Item {
    id: page
    objectName: "recordPage"

    component PendingBanner: Rectangle {
        id: banner

        required property var look

        Layout.fillWidth: true
        implicitHeight: bannerColumn.implicitHeight + 24
        radius: 16
        antialiasing: true
        color: AppTheme.tint(look.tone, 0.10)
        border.width: 1
        border.color: AppTheme.tint(look.tone, 0.30)

        ColumnLayout {
            id: bannerColumn
            x: 14
            y: 12
            width: banner.width - 28
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                AppIcon {
                    name: "hourglass_top"
                    size: 22
                    color: banner.look.tone
                }
                AppText {
                    objectName: "bannerTitle"
                    Layout.fillWidth: true
                    role: AppTheme.TitleSmall
                    color: banner.look.tone
                    wrapMode: Text.Wrap
                    text: banner.look.title
                }
                TextButton {
                    id: withdrawButton
                    objectName: "withdrawButton"
                    visible: banner.look.canWithdraw
                    //: Withdraw the pending change proposal
                    text: qsTr("Bekor qilish", "withdraw the proposal")
                    busy: pageState.withdrawing
                    Accessible.name: text
                    onClicked: pageState.withdraw()
                    Keys.onReturnPressed: withdrawButton.clicked()
                    Keys.onEnterPressed: withdrawButton.clicked()
                }
            }
            AppText {
                objectName: "bannerChanges"
                Layout.fillWidth: true
                Layout.leftMargin: 32
                visible: text !== ""
                role: AppTheme.BodySmall
                wrapMode: Text.Wrap
                text: banner.look.changes
            }
            AppText {
                objectName: "bannerReason"
                Layout.fillWidth: true
                Layout.leftMargin: 32
                visible: text !== ""
                role: AppTheme.BodySmall
                color: banner.look.tone
                wrapMode: Text.Wrap
                text: banner.look.reason
            }
        }
    }

    RecordPageState {
        id: pageState
        repository: RepositoryScope.repository
    }

    // The sent proposal's banner stands at the top: the record shows it
    // there rather than where it was scrolled to.
    signal proposalShown()

    function propose(fields) {
        const proposal = Navigator.push(Qt.resolvedUrl("RecordProposePage.qml"), { editableFields: fields })
        if (proposal)
            proposal.proposalSent.connect(page.showProposal)
    }

    function showProposal() {
        pageState.reload()
        view.scrolled = []
        page.proposalShown()
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: qsTr("Ma'lumotnoma")
    }

    AsyncView {
        id: view
        objectName: "recordView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pending: pageState.data
        retry: function() { pageState.reload() }
        content: Component {
            Item {
                id: body

                // Made again in a new language: its labels and dates are ours.
                readonly property var model: {
                    void DateForms.language
                    return pageState.view(view.value)
                }

                EmptyState {
                    objectName: "recordEmpty"
                    anchors.fill: parent
                    visible: body.model.empty
                    icon: "folder_off"
                    title: qsTr("Ma'lumotnoma topilmadi")
                    subtitle: qsTr("Kadrlar bazasida yozuvingiz hali yo'q.")
                }

                Flickable {
                    id: scroller
                    objectName: "recordContent"
                    anchors.fill: parent
                    visible: !body.model.empty
                    contentWidth: width
                    contentHeight: column.implicitHeight + 48
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Connections {
                        target: page
                        function onProposalShown() { scroller.contentY = scroller.originY }
                    }

                    ColumnLayout {
                        id: column
                        x: (scroller.width - width) / 2
                        y: 16
                        width: Math.min(scroller.width - 48, 720)
                        spacing: 16

                        PendingBanner {
                            objectName: "pendingBanner"
                            visible: body.model.hasBanner === true
                            look: body.model.hasBanner ? body.model.banner
                                                       : { title: "", tone: AppTheme.warning, canWithdraw: false, changes: "", reason: "" }
                        }

                        AppCard {
                            objectName: "recordCard"
                            Layout.fillWidth: true
                            visible: !body.model.empty

                            ColumnLayout {
                                width: parent.width
                                spacing: 0

                                Repeater {
                                    model: body.model.rows || []
                                    delegate: ColumnLayout {
                                        id: line

                                        required property var modelData
                                        required property int index

                                        Layout.fillWidth: true
                                        spacing: 0

                                        Rectangle {
                                            visible: line.index > 0
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 16
                                            Layout.rightMargin: 16
                                            implicitHeight: 1
                                            color: AppTheme.divider
                                        }
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Layout.margins: 16
                                            Layout.topMargin: 12
                                            Layout.bottomMargin: 12
                                            spacing: 12

                                            AppText {
                                                Layout.fillWidth: true
                                                Layout.preferredWidth: 2
                                                Layout.alignment: Qt.AlignTop
                                                role: AppTheme.BodyMedium
                                                color: AppTheme.textSecondary
                                                wrapMode: Text.Wrap
                                                text: line.modelData.label
                                            }
                                            SelectableText {
                                                objectName: "recordValue"
                                                Layout.fillWidth: true
                                                Layout.preferredWidth: 3
                                                Layout.alignment: Qt.AlignTop
                                                role: AppTheme.TitleSmall
                                                horizontalAlignment: Text.AlignRight
                                                wrapMode: Text.Wrap
                                                text: line.modelData.value
                                            }
                                        }
                                    }
                                }
                                AppText {
                                    objectName: "updatedAt"
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 16
                                    Layout.rightMargin: 16
                                    Layout.bottomMargin: 12
                                    visible: text !== ""
                                    role: AppTheme.BodySmall
                                    text: body.model.updated || ""
                                }
                            }
                        }

                        FilledButton {
                            id: proposeButton
                            objectName: "proposeButton"
                            visible: body.model.canPropose === true
                            icon.name: "edit"
                            text: qsTr("O'zgartirish taklif qilish")
                            Accessible.name: text
                            onClicked: page.propose(body.model.editableFields)
                            Keys.onReturnPressed: proposeButton.clicked()
                            Keys.onEnterPressed: proposeButton.clicked()
                        }
                    }
                }
            }
        }
    }
}
