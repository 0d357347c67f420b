pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Sign-in with a login and a password or with a OneID code, and the request
// for a password-reset link.
FocusScope {
    id: page
    objectName: "loginPage"

    // A field's caption.
    component FieldLabel: AppText {
        Layout.fillWidth: true
        role: AppTheme.TitleSmall
    }

    component ErrorBox: Rectangle {
        id: box

        property string message

        Layout.fillWidth: true
        implicitHeight: boxRow.implicitHeight + 24
        radius: 12
        antialiasing: true
        color: AppTheme.tint(AppTheme.danger, 0.10)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: ServerText.forPlace(message, ServerText.Body)

        RowLayout {
            id: boxRow
            x: 12
            width: box.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            AppIcon {
                Layout.alignment: Qt.AlignTop
                name: "error_outline"
                size: 20
                color: AppTheme.danger
            }
            AppText {
                objectName: "errorText"
                Layout.fillWidth: true
                role: AppTheme.LabelLarge
                color: AppTheme.danger
                wrapMode: Text.Wrap
                text: box.message
            }
        }
    }

    // A dialog that asks for one text: Enter confirms with the field's text,
    // Escape cancels. The field starts with `seed` each time it opens.
    component FieldDialog: AppDialog {
        id: dialog

        property string seed
        // What a screen reader calls the field.
        property string fieldName
        property alias fieldHint: field.placeholderText
        property alias fieldIcon: field.leadingIcon
        property alias fieldInputHints: field.inputMethodHints
        property string confirmLabel

        // The field's text, as typed, when confirmed.
        signal submitted(string value)

        focus: true

        onAboutToShow: field.text = seed
        onOpened: field.forceActiveFocus()
        onAccepted: submitted(field.text)

        AppTextField {
            id: field
            objectName: "dialogField"
            Layout.fillWidth: true
            Accessible.name: dialog.fieldName
            onAccepted: dialog.accept()
        }

        actions: [
            TextButton {
                id: cancelButton
                objectName: "dialogCancel"
                text: qsTr("Bekor qilish")
                Accessible.name: text
                onClicked: dialog.reject()
                Keys.onReturnPressed: cancelButton.clicked()
                Keys.onEnterPressed: cancelButton.clicked()
            },
            TextButton {
                id: confirmButton
                objectName: "dialogConfirm"
                text: dialog.confirmLabel
                Accessible.name: text
                onClicked: dialog.accept()
                Keys.onReturnPressed: confirmButton.clicked()
                Keys.onEnterPressed: confirmButton.clicked()
            }
        ]
    }

    component OrDivider: RowLayout {
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.divider
        }
        AppText {
            role: AppTheme.BodySmall
            text: qsTr("yoki")
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.divider
        }
    }

    // The frame does not hand the focus to a new screen; it starts in the
    // first field.
    T.StackView.onActivated: Navigator.focusFirst(loginField)

    // Takes the focus off the fields, then signs in.
    function signIn() {
        focusSink.forceActiveFocus();
        pageState.signIn();
    }

    LoginPageState {
        id: pageState
        repository: RepositoryScope.repository
        onSignedIn: Navigator.replace("/home")
        onPasswordChangeRequired: Navigator.push(Qt.resolvedUrl("ChangePasswordPage.qml"), { forced: true })
        onCodeRequested: codeDialog.open()
        // The code the e-mail brings is typed on the reset screen.
        onResetRequested: Navigator.open("/reset-password")
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    // Holds the focus while an action runs, so no field keeps it.
    Item {
        id: focusSink
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: (scroller.width - width) / 2
            y: Math.max(32, (scroller.height - implicitHeight) / 2)
            width: Math.min(scroller.width - 48, 440)
            spacing: 0

            ZelvaroMark {
                size: 60
                variant: ZelvaroMark.Brand
            }
            Item { implicitHeight: 24 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppText {
                    id: welcome
                    readonly property string title: qsTr("Xush kelibsiz 👋")
                    Layout.maximumWidth: column.width - wave.width - parent.spacing
                    role: AppTheme.HeadlineMedium
                    wrapMode: Text.Wrap
                    // The emoji is drawn by the picture beside it (see
                    // assets/emoji); a screen reader still reads the title.
                    text: title.replace("👋", "").trim()
                    Accessible.name: title
                }
                Image {
                    id: wave
                    Layout.alignment: Qt.AlignVCenter
                    Layout.preferredHeight: welcome.font.pixelSize * 1.1
                    Layout.preferredWidth: Layout.preferredHeight * 136 / 128
                    source: "qrc:/qt/qml/Zelvaro/assets/emoji/waving-hand.png"
                    sourceSize.height: 128
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    Accessible.ignored: true
                }
                Item { Layout.fillWidth: true }
            }
            Item { implicitHeight: 6 }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodyMedium
                wrapMode: Text.Wrap
                text: qsTr("Davom etish uchun hisobingizga kiring")
            }
            Item { implicitHeight: 32 }

            FieldLabel { text: qsTr("Login yoki email") }
            Item { implicitHeight: 8 }
            AppTextField {
                id: loginField
                focus: true
                objectName: "loginField"
                Layout.fillWidth: true
                leadingIcon: "person_outline"
                placeholderText: pageState.loginHint
                Accessible.name: qsTr("Login yoki email")
                onTextChanged: pageState.login = text
                onAccepted: passwordField.forceActiveFocus()
            }
            Item { implicitHeight: 16 }

            FieldLabel { text: qsTr("Parol") }
            Item { implicitHeight: 8 }
            PasswordField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                placeholderText: qsTr("Parolingiz")
                reveal: pageState.passwordReveal
                Accessible.name: qsTr("Parol")
                onTextChanged: pageState.password = text
                onAccepted: page.signIn()
            }
            Item { implicitHeight: 4 }

            TextButton {
                id: forgotButton
                objectName: "forgotButton"
                Layout.alignment: Qt.AlignRight
                rightPadding: 4
                text: qsTr("Parolni unutdingizmi?")
                Accessible.name: text
                onClicked: resetDialog.open()
                Keys.onReturnPressed: forgotButton.clicked()
                Keys.onEnterPressed: forgotButton.clicked()
            }
            Item { implicitHeight: 8 }

            ErrorBox {
                objectName: "errorBox"
                visible: pageState.hasError
                message: pageState.errorText
            }
            Item {
                visible: pageState.hasError
                implicitHeight: 16
            }

            FilledButton {
                id: signInButton
                objectName: "signInButton"
                text: qsTr("Kirish", "sign in")
                Accessible.name: text
                busy: pageState.busy
                onClicked: page.signIn()
                Keys.onReturnPressed: signInButton.clicked()
                Keys.onEnterPressed: signInButton.clicked()
                // The spinner stays white on the disabled button.
                contentItem: ButtonContent {
                    button: signInButton
                    busy: signInButton.busy
                    color: signInButton.busy ? AppTheme.onFilledButton : signInButton.foreground
                }
            }

            ColumnLayout {
                objectName: "oneIdSection"
                Layout.fillWidth: true
                visible: pageState.oneidEnabled
                spacing: 0

                Item { implicitHeight: 20 }
                OrDivider { Layout.fillWidth: true }
                Item { implicitHeight: 20 }
                OutlinedButton {
                    id: oneIdButton
                    objectName: "oneIdButton"
                    icon.name: "badge"
                    text: qsTr("OneID orqali kirish")
                    Accessible.name: text
                    onClicked: pageState.startOneId()
                    Keys.onReturnPressed: oneIdButton.clicked()
                    Keys.onEnterPressed: oneIdButton.clicked()
                }
            }

            Item { implicitHeight: 28 }
            StatusPill {
                objectName: "connectionPill"
                Layout.alignment: Qt.AlignHCenter
                color: pageState.connected ? AppTheme.success : AppTheme.slate500
                icon: pageState.connected ? "cloud_done" : "cloud_off"
                text: pageState.connectionCaption
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    FieldDialog {
        id: codeDialog
        objectName: "codeDialog"
        title: qsTr("OneID tasdiqlash kodi")
        text: qsTr("OneID oynasida kirgach, qaytgan kodni shu yerga joylang.")
        //: the one-time code the OneID page gives
        fieldName: qsTr("Kod")
        fieldHint: qsTr("Kod")
        confirmLabel: qsTr("Kirish", "sign in")
        onSubmitted: value => pageState.submitOneIdCode(value)
    }

    FieldDialog {
        id: resetDialog
        objectName: "resetDialog"
        title: qsTr("Parolni tiklash")
        text: qsTr("Emailingizni kiriting — tiklash havolasi yuboriladi.")
        seed: pageState.resetSeed
        fieldName: qsTr("Email")
        fieldHint: pageState.emailHint
        fieldIcon: "mail_outline"
        fieldInputHints: Qt.ImhEmailCharactersOnly
        confirmLabel: qsTr("Yuborish")
        onSubmitted: value => pageState.sendReset(value)
    }
}
