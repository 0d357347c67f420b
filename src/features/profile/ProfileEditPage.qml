pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The CV-style profile editor. Leaving it with unsaved changes asks first
// (UnsavedWork, as closing the window does); so does reloading it.
FocusScope {
    id: page
    objectName: "profileEditPage"

    // Set once a save or a submit closes the editor.
    property bool leaving: false
    readonly property var formItem: view.contentItem
    readonly property bool dirty: formItem !== null && formItem.dirty === true

    // The frame does not hand the focus to a new screen.
    T.StackView.onActivated: if (formItem) formItem.focusFirst()

    // A save asked for by the back question has already closed the editor.
    function close() {
        if (T.StackView.view !== null && T.StackView.view.currentItem !== page)
            return
        page.leaving = true
        Navigator.pop()
    }
    function reload() {
        if (page.dirty)
            confirm.open()
        else
            pageState.reload()
    }

    // Going back, closing the window or the session with unsaved changes
    // offers to save them (as a draft, not sent for approval).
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
        objectName: "reloadDialog"

        text: qsTr("O'zgarishlar saqlanmadi. Qayta yuklaysizmi?")
        onOpened: stayButton.forceActiveFocus(Qt.TabFocusReason)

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
                id: reloadButton
                objectName: "reloadButton"
                text: qsTr("Qayta yuklash")
                color: AppTheme.danger
                Accessible.name: text
                onClicked: {
                    confirm.close()
                    pageState.reload()
                }
                Keys.onReturnPressed: reloadButton.clicked()
                Keys.onEnterPressed: reloadButton.clicked()
            }
        ]
    }
}
