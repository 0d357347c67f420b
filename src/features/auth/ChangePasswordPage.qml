pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Replaces the password. Forced (after a sign-in whose temporary password
// must go) it has no way back: no arrow, and the back action is refused.
FocusScope {
    id: page
    objectName: "changePasswordPage"

    property bool forced: false

    Navigator.refusesBack: forced

    // One password field with its own eye button.
    component PwField: PasswordField {
        Layout.fillWidth: true
    }

    // The frame does not hand the focus to a new screen; it starts in the
    // first field.
    T.StackView.onActivated: Navigator.focusFirst(currentField)

    // Takes the focus off the fields, then saves.
    function save() {
        focusSink.forceActiveFocus();
        pageState.save();
    }

    // Typed passwords are not kept anywhere: closing only asks.
    UnsavedEdits {
        active: (pageState.currentPassword + pageState.newPassword + pageState.confirmation) !== ""
    }

    ChangePasswordPageState {
        id: pageState
        repository: RepositoryScope.repository
        forced: page.forced
        onOpenHome: Navigator.reset("/home")
        onCloseScreen: Navigator.pop()
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    // Holds the focus while an action runs, so no field keeps it.
    Item {
        id: focusSink
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: qsTr("Parolni o'zgartirish")
        backArrow: !page.forced
    }

    Flickable {
        id: scroller
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2
            y: 16
            width: Math.min(scroller.width - 48, 440)
            spacing: 0

            Rectangle {
                objectName: "forcedNotice"
                Layout.fillWidth: true
                visible: page.forced
                implicitHeight: noticeRow.implicitHeight + 24
                radius: 12
                antialiasing: true
                color: AppTheme.tint(AppTheme.warning, 0.10)
                Accessible.role: Accessible.StaticText
                Accessible.name: noticeText.text

                RowLayout {
                    id: noticeRow
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10

                    AppIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "info_outline"
                        size: 20
                        color: AppTheme.warning
                    }
                    AppText {
                        id: noticeText
                        Layout.fillWidth: true
                        role: AppTheme.BodyMedium
                        color: AppTheme.text
                        wrapMode: Text.Wrap
                        text: qsTr("Davom etishdan oldin vaqtinchalik parolni yangisiga almashtiring.")
                    }
                }
            }
            Item {
                visible: page.forced
                implicitHeight: 20
            }

            PwField {
                id: currentField
                focus: true
                objectName: "currentField"
                label: qsTr("Joriy parol")
                onTextChanged: pageState.currentPassword = text
                onAccepted: newField.forceActiveFocus()
            }
            Item { implicitHeight: 16 }
            PwField {
                id: newField
                objectName: "newField"
                label: qsTr("Yangi parol")
                onTextChanged: pageState.newPassword = text
                onAccepted: confirmField.forceActiveFocus()
            }
            Item { implicitHeight: 16 }
            PwField {
                id: confirmField
                objectName: "confirmField"
                label: qsTr("Yangi parolni tasdiqlang")
                onTextChanged: pageState.confirmation = text
                onAccepted: page.save()
            }
            Item { implicitHeight: 16 }

            AppText {
                objectName: "errorText"
                Layout.fillWidth: true
                visible: pageState.hasError
                role: AppTheme.LabelLarge
                color: AppTheme.danger
                wrapMode: Text.Wrap
                text: pageState.errorText
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Item {
                visible: pageState.hasError
                implicitHeight: 16
            }

            FilledButton {
                id: saveButton
                objectName: "saveButton"
                text: qsTr("Saqlash")
                Accessible.name: text
                busy: pageState.busy
                onClicked: page.save()
                Keys.onReturnPressed: saveButton.clicked()
                Keys.onEnterPressed: saveButton.clicked()
                // The spinner stays white on the disabled button.
                contentItem: ButtonContent {
                    button: saveButton
                    busy: saveButton.busy
                    color: saveButton.busy ? AppTheme.onFilledButton : saveButton.foreground
                }
            }
        }
    }
}
