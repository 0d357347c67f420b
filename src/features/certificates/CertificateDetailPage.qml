pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// One certificate as the list gave it (it is not fetched again): the header
// on the brand gradient, its details, the QR card when it can be verified,
// and the PDF download, which asks where to keep the file with the
// platform's own save dialog.
FocusScope {
    id: page
    objectName: "certificateDetailPage"

    // A Certificate value.
    required property var certificate
    // Beside the certificates list rather than over it: no back arrow.
    property bool embedded: false

    // The frame does not hand the focus to a new screen: start on the
    // download, the one action here.
    T.StackView.onActivated: downloadButton.forceActiveFocus()
    // Beside the list, the same once built: the chosen card brought it.
    Component.onCompleted: if (embedded) downloadButton.forceActiveFocus()

    // The arrow and page keys scroll.
    Keys.onPressed: event => {
        const step = event.key === Qt.Key_Down ? 48 : event.key === Qt.Key_Up ? -48
                   : event.key === Qt.Key_PageDown ? flick.height * 0.9
                   : event.key === Qt.Key_PageUp ? -flick.height * 0.9 : 0
        if (step === 0)
            return
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, flick.contentY + step))
        event.accepted = true
    }

    CertificateDetailState {
        id: pageState
        repository: RepositoryScope.repository
        certificate: page.certificate
        onChooseFile: (fileName, folder) => {
            saveDialog.proposedName = fileName
            saveDialog.currentFolder = folder
            saveDialog.selectedFile = folder + "/" + encodeURIComponent(fileName)
            saveDialog.open()
        }
        onConfirmOverwrite: question => {
            overwriteDialog.text = question
            overwriteDialog.open()
        }
    }

    AppDialog {
        id: overwriteDialog
        objectName: "overwriteDialog"
        title: qsTr("Fayl allaqachon bor")
        // Set by "Almashtirish"; any other way out (Escape, a tap outside)
        // keeps the file.
        property bool replace: false
        onOpened: {
            replace = false
            keepButton.forceActiveFocus()
        }
        onClosed: {
            if (replace)
                pageState.overwrite()
            else
                pageState.cancelSave()
        }

        actions: [
            TextButton {
                id: keepButton
                objectName: "keepFileButton"
                text: qsTr("Bekor qilish")
                onClicked: overwriteDialog.close()
                Keys.onReturnPressed: keepButton.clicked()
                Keys.onEnterPressed: keepButton.clicked()
            },
            TextButton {
                id: replaceButton
                objectName: "replaceFileButton"
                text: qsTr("Almashtirish")
                color: AppTheme.danger
                onClicked: {
                    overwriteDialog.replace = true
                    overwriteDialog.close()
                }
                Keys.onReturnPressed: replaceButton.clicked()
                Keys.onEnterPressed: replaceButton.clicked()
            }
        ]
    }

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        // The file it proposes, named in the title.
        property string proposedName
        title: qsTr("%1 faylini saqlash").arg(proposedName)
        // The toolkit's dialog would say "Open" on a save too.
        acceptLabel: qsTr("Saqlash")
        rejectLabel: qsTr("Bekor qilish")
        fileMode: FileDialog.SaveFile
        nameFilters: ["PDF (*.pdf)"]
        defaultSuffix: "pdf"
        // The screen asks itself, the same on every platform.
        options: FileDialog.DontConfirmOverwrite
        onAccepted: pageState.saveTo(selectedFile)
        onRejected: pageState.cancelSave()
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        width: parent.width
        title: qsTr("Sertifikat")
        backArrow: !page.embedded
    }

    Flickable {
        id: flick
        objectName: "certificateContent"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 8 + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: 8
            width: Math.min(flick.width - 32, 640)
            spacing: 0

            GradientSurface {
                objectName: "certificateHeader"
                Layout.fillWidth: true
                implicitHeight: headerColumn.implicitHeight + 40
                radius: 18
                shadow: true

                ColumnLayout {
                    id: headerColumn
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 0

                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "workspace_premium"
                        size: 48
                        color: AppTheme.white
                    }
                    Item { implicitHeight: 12 }
                    AppText {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.family: AppTheme.fontFamily
                        font.pixelSize: 20
                        font.weight: Font.ExtraBold
                        color: AppTheme.white
                        text: pageState.title
                    }
                    Item { implicitHeight: 4 }
                    AppText {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        role: AppTheme.BodyMedium
                        color: AppTheme.tint(AppTheme.white, 0.9)
                        text: pageState.holder
                    }
                    Item { implicitHeight: 12 }
                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: numberText.implicitWidth + 28
                        implicitHeight: numberText.implicitHeight + 12

                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            antialiasing: true
                            color: AppTheme.tint(AppTheme.white, 0.2)
                        }
                        AppText {
                            id: numberText
                            anchors.centerIn: parent
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: AppTheme.white
                            text: pageState.number
                        }
                    }
                }
            }

            Item { implicitHeight: 16 }

            AppCard {
                objectName: "rowsCard"
                Layout.fillWidth: true
                topPadding: 4
                bottomPadding: 4

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    Repeater {
                        model: pageState.rows
                        delegate: ColumnLayout {
                            id: rowItem
                            required property var modelData
                            required property int index

                            Layout.fillWidth: true
                            spacing: 0

                            Rectangle {
                                visible: rowItem.index > 0
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                implicitHeight: 1
                                color: AppTheme.divider
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                Layout.topMargin: 12
                                Layout.bottomMargin: 12
                                spacing: 16
                                Accessible.role: Accessible.StaticText
                                Accessible.name: ServerText.forPlace(rowItem.modelData.label + ": " + rowItem.modelData.value, ServerText.Body)

                                AppText {
                                    Layout.alignment: Qt.AlignTop
                                    role: AppTheme.BodyMedium
                                    text: rowItem.modelData.label
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignRight
                                    role: AppTheme.TitleSmall
                                    wrapMode: Text.Wrap
                                    text: rowItem.modelData.value
                                }
                            }
                        }
                    }
                }
            }

            Item { implicitHeight: 16 }

            AppCard {
                objectName: "qrCard"
                visible: pageState.verifiable
                Layout.fillWidth: true
                padding: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 140
                        implicitHeight: 140
                        radius: 14
                        antialiasing: true
                        color: AppTheme.fillLight

                        AppIcon {
                            anchors.centerIn: parent
                            name: "qr_code_2"
                            size: 100
                            color: AppTheme.ink
                        }
                    }
                    AppText {
                        Layout.alignment: Qt.AlignHCenter
                        role: AppTheme.BodySmall
                        text: qsTr("QR kod orqali tekshirish")
                    }
                }
            }

            Item {
                visible: pageState.verifiable
                implicitHeight: 16
            }

            FilledButton {
                id: downloadButton
                objectName: "downloadButton"
                enabled: !pageState.busy
                icon.name: "download"
                icon.width: 18
                icon.height: 18
                text: pageState.busy ? qsTr("Yuklanmoqda…") : qsTr("PDF yuklab olish")
                Accessible.name: text
                onClicked: pageState.download()
                Keys.onReturnPressed: downloadButton.clicked()
                Keys.onEnterPressed: downloadButton.clicked()
                // Only a keyboard move scrolls it into view: the focus given on
                // opening leaves the screen at its top.
                onVisualFocusChanged: {
                    if (visualFocus && downloadButton.y + downloadButton.height > flick.contentY + flick.height)
                        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
                }

                // While busy: a white spinner and the label on the same blue.
                contentItem: Item {
                    implicitWidth: busyRow.visible ? busyRow.implicitWidth : idle.implicitWidth
                    implicitHeight: idle.implicitHeight

                    ButtonContent {
                        id: idle
                        anchors.fill: parent
                        visible: !pageState.busy
                        button: downloadButton
                        color: AppTheme.onFilledButton
                    }
                    Row {
                        id: busyRow
                        anchors.centerIn: parent
                        visible: pageState.busy
                        spacing: 8

                        Spinner {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 18
                            lineWidth: 2.2
                            color: AppTheme.white
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: downloadButton.text
                            textFormat: Text.PlainText
                            font: downloadButton.font
                            color: AppTheme.onFilledButton
                        }
                    }
                }
                background: Rectangle {
                    implicitHeight: AppTheme.buttonHeight
                    radius: AppTheme.controlRadius
                    antialiasing: true
                    color: AppTheme.filledButton

                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        antialiasing: true
                        color: AppTheme.white
                        opacity: downloadButton.down ? 0.16
                                 : downloadButton.hovered || downloadButton.visualFocus ? 0.08 : 0
                    }
                }
            }
        }
    }
}
