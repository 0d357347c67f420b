pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The CV-style profile editor. Leaving it (or reloading it) with unsaved
// changes asks first.
FocusScope {
    id: page
    objectName: "profileEditPage"

    // Set once the user agreed to leave, or after a save.
    property bool leaving: false
    readonly property var formItem: view.contentItem
    readonly property bool dirty: formItem !== null && formItem.dirty === true

    Navigator.refusesBack: dirty && !leaving
    Navigator.onBackRefused: confirm.ask(false)

    // The frame does not hand the focus to a new screen.
    T.StackView.onActivated: if (formItem) formItem.focusFirst()

    function close() {
        page.leaving = true
        Navigator.pop()
    }
    function reload() {
        if (page.dirty)
            confirm.ask(true)
        else
            pageState.reload()
    }

    // Closing the window or the session with unsaved changes offers to
    // save them (as a draft, not sent for approval).
    UnsavedEdits {
        active: page.dirty && !page.leaving
        canSave: true
        saving: page.formItem !== null && page.formItem.form.saving
        onSaveRequested: page.formItem.form.save(false)
    }

    ProfileEditPageState {
        id: pageState
        repository: RepositoryScope.repository
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: qsTr("CV — profilni tahrirlash")
    }

    AsyncView {
        id: view
        objectName: "profileView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pending: pageState.profile
        retry: () => page.reload()
        content: Component {
            ProfileEditForm {
                profile: view.value
                focus: true
                onCloseRequested: page.close()
                Component.onCompleted: Qt.callLater(focusFirst)
            }
        }
    }

    AppDialog {
        id: confirm
        objectName: "leaveDialog"

        // Asked before a reload rather than before leaving.
        property bool forReload: false

        function ask(reload) {
            forReload = reload
            open()
        }

        text: forReload ? qsTr("O'zgarishlar saqlanmadi. Qayta yuklaysizmi?")
                        : qsTr("O'zgarishlar saqlanmadi. Chiqasizmi?")
        onOpened: stayButton.forceActiveFocus()

        actions: [
            TextButton {
                id: stayButton
                objectName: "stayButton"
                text: qsTr("Qolish")
                Accessible.name: text
                onClicked: confirm.close()
                Keys.onReturnPressed: stayButton.clicked()
                Keys.onEnterPressed: stayButton.clicked()
            },
            TextButton {
                id: leaveButton
                objectName: "leaveButton"
                text: confirm.forReload ? qsTr("Qayta yuklash") : qsTr("Chiqish", "leave the screen without saving")
                color: AppTheme.danger
                Accessible.name: text
                onClicked: {
                    confirm.close()
                    if (confirm.forReload)
                        pageState.reload()
                    else
                        page.close()
                }
                Keys.onReturnPressed: leaveButton.clicked()
                Keys.onEnterPressed: leaveButton.clicked()
            }
        ]
    }
}
