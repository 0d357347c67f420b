pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// About the program: its version, build date and server, and the licence of
// every part it ships with, each text readable and selectable here and its
// installed folder one click away. Escape or "Yopish" closes it.
AppDialog {
    id: root
    objectName: "aboutDialog"

    // The part whose licence text shows.
    property int chosen: 0
    readonly property var chosenComponent: info.components[chosen]

    title: qsTr("Dastur haqida")
    // Wide enough for the texts' 80 columns beside the list.
    width: parent ? Math.min(parent.width - 48, 880) : 880

    onOpened: summary.forceActiveFocus()
    onClosed: chosen = 0

    AboutInfo {
        id: info
    }

    // Read-only, but the user may select and copy (a version for a support
    // request, the server's address).
    component ReadOnlyText: TextEdit {
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        activeFocusOnTab: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: AppTheme.text
        selectionColor: AppTheme.primaryBlue
        selectedTextColor: "white"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.readOnly: true
    }

    component LicenceChoice: T.AbstractButton {
        id: choice

        required property var modelData
        required property int index

        Layout.fillWidth: true
        implicitHeight: Math.max(48, column.implicitHeight + topPadding + bottomPadding)
        leftPadding: 12
        rightPadding: 12
        topPadding: 8
        bottomPadding: 8
        checkable: true
        checked: root.chosen === index
        focusPolicy: Qt.StrongFocus
        text: modelData.name + " · " + modelData.licence
        // A checkable button is a check box to a screen reader, as the
        // settings screen's choices.
        Accessible.name: text
        Accessible.description: modelData.parts
        Accessible.onPressAction: choice.clicked()
        onClicked: {
            root.chosen = index
            checked = Qt.binding(() => root.chosen === index)
        }
        Keys.onReturnPressed: choice.clicked()
        Keys.onEnterPressed: choice.clicked()

        FocusRing { control: choice; cornerRadius: 12 }

        background: Rectangle {
            radius: 12
            antialiasing: true
            color: choice.checked ? AppTheme.tint(AppTheme.primaryBlue, 0.12)
                                  : AppTheme.tint(AppTheme.text, choice.down ? 0.08 : choice.hovered ? 0.04 : 0)
        }
        contentItem: ColumnLayout {
            id: column
            spacing: 2

            AppText {
                Layout.fillWidth: true
                role: AppTheme.TitleSmall
                elide: Text.ElideRight
                text: choice.text
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodySmall
                wrapMode: Text.Wrap
                text: choice.modelData.parts
            }
        }
    }

    ReadOnlyText {
        id: summary
        objectName: "aboutSummary"
        Layout.fillWidth: true
        font: AppTheme.font(AppTheme.BodyMedium)
        text: qsTr("Versiya: %1").arg(info.version) + "\n"
              + qsTr("Yig'ilgan sana: %1").arg(info.buildDate) + "\n"
              + qsTr("Server: %1").arg(info.serverAddress)
    }

    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        role: AppTheme.TitleMedium
        text: qsTr("Foydalanilgan dasturlar va litsenziyalar")
    }

    RowLayout {
        Layout.fillWidth: true
        // What the window leaves after the rest of the dialog.
        Layout.preferredHeight: Math.max(160, (root.parent ? root.parent.height : 720) - 380)
        spacing: 12

        Flickable {
            id: choices
            Layout.preferredWidth: 220
            Layout.fillHeight: true
            clip: true
            contentHeight: choiceColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: choiceColumn
                width: choices.width
                spacing: 2

                Repeater {
                    model: info.components
                    delegate: LicenceChoice {
                        objectName: "licence_" + index
                        // A choice reached by Tab below the fold comes into sight.
                        onActiveFocusChanged: if (activeFocus) {
                            choices.contentY = Math.max(0, Math.min(y, choices.contentHeight - choices.height))
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 12
            color: AppTheme.background
            border.width: licenceText.activeFocus ? 2 : 1
            border.color: licenceText.activeFocus ? AppTheme.focusRing : AppTheme.divider

            Flickable {
                id: licenceView
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                contentWidth: width
                contentHeight: licenceText.implicitHeight
                boundsBehavior: Flickable.StopAtBounds

                function scrollBy(step) {
                    contentY = Math.max(0, Math.min(contentY + step, contentHeight - height))
                }

                ReadOnlyText {
                    id: licenceText
                    objectName: "licenceText"
                    width: licenceView.width
                    font.family: "monospace"
                    font.pixelSize: 12
                    text: root.chosenComponent ? info.licenceText(root.chosenComponent.file) : ""
                    onTextChanged: licenceView.contentY = 0
                    Keys.onPressed: event => {
                        const page = licenceView.height - 24
                        if (event.key === Qt.Key_PageDown) licenceView.scrollBy(page)
                        else if (event.key === Qt.Key_PageUp) licenceView.scrollBy(-page)
                        else if (event.key === Qt.Key_Down) licenceView.scrollBy(40)
                        else if (event.key === Qt.Key_Up) licenceView.scrollBy(-40)
                        else return
                        event.accepted = true
                    }
                }
            }
        }
    }

    TextButton {
        id: folderLink
        objectName: "licenceFolderLink"
        visible: info.licenceFolderInstalled
        icon.name: "folder_open"
        text: qsTr("Litsenziyalar papkasini ochish")
        onClicked: info.openLicenceFolder()
        Keys.onReturnPressed: folderLink.clicked()
        Keys.onEnterPressed: folderLink.clicked()
    }

    actions: [
        FilledButton {
            id: closeButton
            objectName: "aboutClose"
            implicitHeight: 44
            text: qsTr("Yopish")
            Accessible.name: text
            onClicked: root.close()
            Keys.onReturnPressed: closeButton.clicked()
            Keys.onEnterPressed: closeButton.clicked()
        }
    ]
}
