pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zelvaro

// A password field: a lock in front, the characters shown as "•" while
// hidden, and an eye button at its end that toggles them. Each field keeps
// its own PasswordReveal unless it is given one.
AppTextField {
    id: root

    property PasswordReveal reveal: PasswordReveal {}

    leadingIcon: "lock_outline"
    rightPadding: 48
    echoMode: reveal.hidden ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    // Assistive technology reads this field through SecretFieldAccessible:
    // its name, the password role while hidden, the bullets and never the
    // characters. Qt 6.4 drops the name of a field flagged as a password
    // edit, and its text field sets the flag itself; the role follows the
    // echo mode there, not the flag.
    readonly property bool holdsSecret: true
    Accessible.onPasswordEditChanged: if (Accessible.passwordEdit) Accessible.passwordEdit = false

    T.Button {
        id: eye
        objectName: "eyeButton"
        x: root.width - 44
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        // Reached with Tab; a click leaves the focus in the field.
        focusPolicy: Qt.TabFocus
        Accessible.name: root.reveal.toggleName
        Accessible.onPressAction: eye.clicked()
        onClicked: root.reveal.toggle()
        Keys.onReturnPressed: eye.clicked()
        Keys.onEnterPressed: eye.clicked()

        IconTip { button: eye }

        background: Rectangle {
            radius: width / 2
            antialiasing: true
            color: AppTheme.tint(AppTheme.text, eye.down ? 0.12 : eye.hovered || eye.visualFocus ? 0.06 : 0)
            border.width: eye.visualFocus ? 1 : 0
            border.color: AppTheme.fieldFocus
        }
        contentItem: AppIcon {
            name: root.reveal.icon
            size: 22
            color: AppTheme.hint
        }
    }
}
