pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The profile editor's form: the status strip, four clickable tabs
// (Ctrl+Tab and Ctrl+Shift+Tab move between them), the tab pages, and the
// bottom bar with the two saves. All of it edits one working copy.
FocusScope {
    id: root
    objectName: "profileEditForm"

    // The loaded CvProfile.
    property var profile
    readonly property ProfileEditFormState form: formState
    readonly property bool dirty: formState.dirty
    readonly property real columnWidth: Math.min(width - 48, 760)
    readonly property var tabTitles: [qsTr("Shaxsiy", "personal data tab"), qsTr("Ta'lim"), qsTr("Tajriba"), qsTr("Qo'shimcha", "extra information tab")]
    // Saved: the page closes.
    signal closeRequested()

    // The view may hand the profile over just after building the form.
    Component.onCompleted: formState.start(root.profile)
    onProfileChanged: formState.start(root.profile)

    ProfileEditFormState {
        id: formState
        repository: RepositoryScope.repository
        onCloseRequested: root.closeRequested()
        // The focus goes with the tab, never staying in a hidden one.
        onCurrentTabChanged: tabButtons.itemAt(formState.currentTab).forceActiveFocus()
    }

    // Where the keyboard starts: the first field.
    function focusFirst() {
        const tab = tabButtons.itemAt(formState.currentTab)
        const first = tab ? tab.nextItemInFocusChain(true) : null
        if (first)
            Navigator.focusFirst(first, Qt.TabFocusReason)
    }

    function showTab(index) {
        formState.currentTab = (index + ProfileEditFormState.TabCount) % ProfileEditFormState.TabCount
    }

    Shortcut {
        sequences: ["Ctrl+Tab"]
        onActivated: root.showTab(formState.currentTab + 1)
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Tab", "Ctrl+Shift+Backtab"]
        onActivated: root.showTab(formState.currentTab - 1)
    }
    Shortcut {
        sequences: ["Ctrl+S"]
        enabled: !formState.saving
        onActivated: formState.save(false)
    }

    // The platform's own file dialog, made when first needed.
    property QtObject fileDialog: null
    property string uploadType
    Component {
        id: fileDialogComponent
        FileDialog {
            title: qsTr("Diplom faylini tanlang (PDF)")
            fileMode: FileDialog.OpenFile
            nameFilters: ["PDF (*.pdf)"]
            onAccepted: formState.uploadFile(root.uploadType, selectedFile)
        }
    }
    function chooseFile(type) {
        if (!fileDialog)
            fileDialog = fileDialogComponent.createObject(root)
        uploadType = type
        fileDialog.open()
    }

    component TabButton: T.TabButton {
        id: tabButton
        required property int index
        required property string modelData
        readonly property bool current: formState.currentTab === index
        objectName: "tab" + index
        width: tabRow.width / 4
        implicitHeight: 48
        text: modelData
        // What a screen reader hears besides `selected`; a click sets it, so
        // it goes back to following the form's tab.
        checked: current
        autoExclusive: false
        onToggled: tabButton.checked = Qt.binding(() => tabButton.current)
        // Only the selected tab is on the Tab key's way; arrows move along.
        focusPolicy: current ? Qt.StrongFocus : Qt.ClickFocus
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        Accessible.selected: current
        Accessible.onPressAction: tabButton.clicked()
        onClicked: root.showTab(index)
        Keys.onReturnPressed: tabButton.clicked()
        Keys.onEnterPressed: tabButton.clicked()
        Keys.onLeftPressed: root.showTab(index - 1)
        Keys.onRightPressed: root.showTab(index + 1)

        background: Rectangle {
            color: AppTheme.tint(AppTheme.text, tabButton.down ? 0.08 : tabButton.hovered ? 0.04 : 0)
            border.width: tabButton.visualFocus ? 1 : 0
            border.color: AppTheme.fieldFocus
            radius: 8

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 16
                height: 3
                radius: 1.5
                visible: tabButton.current
                color: AppTheme.primaryBlue
            }
        }
        contentItem: Text {
            text: tabButton.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font: AppTheme.font(AppTheme.TitleSmall)
            color: tabButton.current ? AppTheme.primaryBlue : AppTheme.dark ? AppTheme.slate400 : AppTheme.slate500
        }
    }

    // One tab's page: a scrolling list in the centred column.
    component TabPage: Flickable {
        id: flick
        default property alias page: holder.data
        contentWidth: width
        contentHeight: holder.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: holder
            x: (flick.width - width) / 2
            y: 16
            width: root.columnWidth
            implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ProfileStatusPanel {
            objectName: "statusChip"
            Layout.fillWidth: false
            Layout.preferredWidth: root.columnWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            status: formState.status
            //: %1 is the review state of the profile, e.g. "Draft"
            labelTemplate: qsTr("Holat: %1")
            iconSize: 20
            Accessible.role: Accessible.StaticText
            Accessible.name: labelTemplate.arg(look.label)
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 48 + 9

            Row {
                id: tabRow
                objectName: "tabBar"
                y: 8
                x: (parent.width - width) / 2
                width: root.columnWidth
                Accessible.role: Accessible.PageTabList

                Repeater {
                    id: tabButtons
                    model: root.tabTitles
                    delegate: TabButton {}
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: tabRow.x
                width: tabRow.width
                height: 1
                color: AppTheme.divider
            }
        }

        StackLayout {
            id: pages
            objectName: "tabPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: formState.currentTab

            TabPage {
                objectName: "personalPage"
                ProfileEditPersonalTab { width: parent.width; form: formState }
            }
            TabPage {
                objectName: "educationPage"
                ProfileEditEducationTab {
                    width: parent.width
                    form: formState
                    onUploadRequested: type => root.chooseFile(type)
                }
            }
            TabPage {
                objectName: "experiencePage"
                ProfileEditExperienceTab { width: parent.width; form: formState }
            }
            TabPage {
                objectName: "extraPage"
                ProfileEditExtraTab { width: parent.width; form: formState }
            }
        }

        // The bottom bar: the two saves, or a spinner while saving.
        Rectangle {
            objectName: "bottomBar"
            Layout.fillWidth: true
            implicitHeight: AppTheme.buttonHeight + 24
            color: AppTheme.background

            Rectangle {
                width: parent.width
                height: 1
                color: AppTheme.divider
            }
            Spinner {
                objectName: "savingSpinner"
                anchors.centerIn: parent
                visible: formState.saving
                size: 30
            }
            RowLayout {
                x: (parent.width - width) / 2
                y: 12
                width: root.columnWidth
                visible: !formState.saving
                spacing: 12

                OutlinedButton {
                    id: saveButton
                    objectName: "saveButton"
                    Layout.preferredWidth: (root.columnWidth - 12) / 3
                    text: qsTr("Saqlash")
                    Accessible.name: text
                    onClicked: formState.save(false)
                    Keys.onReturnPressed: saveButton.clicked()
                    Keys.onEnterPressed: saveButton.clicked()
                }
                FilledButton {
                    id: submitButton
                    objectName: "submitButton"
                    Layout.preferredWidth: (root.columnWidth - 12) * 2 / 3
                    text: qsTr("Tasdiqlashga yuborish")
                    Accessible.name: text
                    onClicked: formState.save(true)
                    Keys.onReturnPressed: submitButton.clicked()
                    Keys.onEnterPressed: submitButton.clicked()
                }
            }
        }
    }
}
