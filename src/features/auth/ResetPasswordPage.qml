pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Sets a new password with the reset code that the e-mail brought. Opened on
// top of the login screen once a reset link was requested.
FocusScope {
    id: page
    objectName: "resetPasswordPage"

    // A password field whose characters stay hidden.
    component SecretField: AppTextField {
        Layout.fillWidth: true
        leadingIcon: "lock_outline"
        echoMode: TextInput.Password
        passwordCharacter: "•"
        // Read by assistive technology as a password field that shows its
        // bullets, never its characters (SecretFieldAccessible); Qt 6.4
        // would drop the name of a field flagged as a password edit.
        readonly property bool holdsSecret: true
        Accessible.onPasswordEditChanged: if (Accessible.passwordEdit) Accessible.passwordEdit = false
    }

    // The frame does not hand the focus to a new screen; it starts in the
    // first field.
    T.StackView.onActivated: Navigator.focusFirst(emailField)

    // Takes the focus off the fields, then resets.
    function reset() {
        focusSink.forceActiveFocus();
        pageState.reset();
    }

    // A new password typed and not set yet: closing only asks.
    UnsavedEdits {
        active: (pageState.password + pageState.confirmation) !== ""
    }

    ResetPasswordPageState {
        id: pageState
        repository: RepositoryScope.repository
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
        title: qsTr("Parolni tiklash")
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
            spacing: 16

            AppText {
                objectName: "intro"
                Layout.fillWidth: true
                role: AppTheme.BodyMedium
                wrapMode: Text.Wrap
                text: qsTr("Emailga kelgan tiklash kodini (token) va yangi parolni kiriting.")
            }
            AppTextField {
                id: emailField
                focus: true
                objectName: "emailField"
                Layout.fillWidth: true
                label: qsTr("Email")
                leadingIcon: "mail_outline"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                onTextChanged: pageState.email = text
                onAccepted: codeField.forceActiveFocus()
            }
            AppTextField {
                id: codeField
                objectName: "codeField"
                Layout.fillWidth: true
                label: qsTr("Tiklash kodi (token)")
                leadingIcon: "vpn_key"
                onTextChanged: pageState.code = text
                onAccepted: passwordField.forceActiveFocus()
            }
            SecretField {
                id: passwordField
                objectName: "passwordField"
                label: qsTr("Yangi parol")
                onTextChanged: pageState.password = text
                onAccepted: confirmField.forceActiveFocus()
            }
            SecretField {
                id: confirmField
                objectName: "confirmField"
                label: qsTr("Parolni tasdiqlang")
                onTextChanged: pageState.confirmation = text
                onAccepted: page.reset()
            }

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

            FilledButton {
                id: resetButton
                objectName: "resetButton"
                //: button that sets the new password
                text: qsTr("Tiklash")
                Accessible.name: text
                busy: pageState.busy
                onClicked: page.reset()
                Keys.onReturnPressed: resetButton.clicked()
                Keys.onEnterPressed: resetButton.clicked()
                // The spinner stays white on the disabled button.
                contentItem: ButtonContent {
                    button: resetButton
                    busy: resetButton.busy
                    color: resetButton.busy ? AppTheme.onFilledButton : resetButton.foreground
                }
            }
        }
    }
}
