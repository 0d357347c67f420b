pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The profile tab: who is signed in, the review state of the profile, a few
// facts, the way to the other personal screens and the sign-out.
Item {
    id: page
    objectName: "profilePage"

    // A thin line between the rows of one card, inset 16 on both sides.
    component Div: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        implicitHeight: 1
        color: AppTheme.divider
    }

    component InfoRow: RowLayout {
        id: info

        property string icon
        property string label
        property string value

        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 14
        Layout.bottomMargin: 14
        spacing: 12

        AppIcon {
            name: info.icon
            size: 20
            color: AppTheme.textSecondary
        }
        AppText {
            role: AppTheme.BodyMedium
            color: AppTheme.textSecondary
            text: info.label
        }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.TitleSmall
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: info.value
        }
    }

    component MenuRow: T.AbstractButton {
        id: row

        property string iconName
        property string route

        Layout.fillWidth: true
        implicitHeight: 56
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: row.clicked()
        Keys.onReturnPressed: row.clicked()
        Keys.onEnterPressed: row.clicked()
        onClicked: Navigator.open(route)

        background: Rectangle {
            radius: 12
            antialiasing: true
            color: AppTheme.tint(AppTheme.text, row.down ? 0.08 : row.hovered || row.visualFocus ? 0.04 : 0)
            border.width: row.visualFocus ? 1 : 0
            border.color: AppTheme.fieldFocus
        }
        contentItem: RowLayout {
            spacing: 14

            Item { implicitWidth: 2 }
            AppIcon {
                name: row.iconName
                size: 22
                color: AppTheme.primaryBlue
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodyLarge
                elide: Text.ElideRight
                text: row.text
            }
            AppIcon {
                name: "chevron_right"
                size: 22
                color: AppTheme.hint
            }
            Item { implicitWidth: 2 }
        }
    }

    ProfilePageState {
        id: pageState
        repository: RepositoryScope.repository
        onSignedOut: Navigator.reset("/login")
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: qsTr("Profil")
        backArrow: false

        T.Button {
            id: settingsButton
            objectName: "settingsButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Accessible.name: qsTr("Sozlamalar")
            Accessible.onPressAction: settingsButton.clicked()
            onClicked: Navigator.open("/settings")
            Keys.onReturnPressed: settingsButton.clicked()
            Keys.onEnterPressed: settingsButton.clicked()

            FocusRing { control: settingsButton; cornerRadius: settingsButton.width / 2 }
            IconTip { button: settingsButton }

            background: Rectangle {
                radius: width / 2
                antialiasing: true
                color: AppTheme.tint(AppTheme.topBarForeground,
                                     settingsButton.down ? 0.12 : settingsButton.hovered || settingsButton.visualFocus ? 0.06 : 0)
            }
            contentItem: AppIcon {
                name: "settings"
                size: 24
                color: AppTheme.topBarForeground
            }
        }
    }

    AsyncView {
        id: view
        objectName: "userView"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pending: pageState.user
        retry: function() { pageState.reload() }
        content: Component {
            Flickable {
                id: scroller
                objectName: "profileContent"

                // Made again in a new language.
                readonly property var summary: {
                    void DateForms.language
                    return pageState.summary(view.value)
                }

                contentWidth: width
                contentHeight: column.implicitHeight + 48
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: column
                    x: (scroller.width - width) / 2
                    y: 16
                    width: Math.min(scroller.width - 48, 720)
                    spacing: 16

                    // The header on the brand gradient.
                    Item {
                        objectName: "header"
                        Layout.fillWidth: true
                        implicitHeight: headerRow.implicitHeight + 40

                        GradientSurface {
                            anchors.fill: parent
                            radius: 24
                            shadow: true
                        }
                        RowLayout {
                            id: headerRow
                            x: 20
                            width: parent.width - 40
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 16

                            UserAvatar {
                                address: scroller.summary.avatar
                                size: 64
                                reversed: true
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 4

                                Text {
                                    objectName: "userName"
                                    Layout.fillWidth: true
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    text: scroller.summary.name
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    font.family: AppTheme.fontFamily
                                    font.pixelSize: 20
                                    font.weight: Font.Bold
                                    color: AppTheme.white
                                }
                                Text {
                                    objectName: "userPosition"
                                    Layout.fillWidth: true
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    text: scroller.summary.position
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.family: AppTheme.fontFamily
                                    font.pixelSize: 14
                                    color: AppTheme.tint(AppTheme.white, 0.85)
                                }
                            }
                        }
                    }

                    ProfileStatusPanel {
                        objectName: "statusPanel"
                        status: scroller.summary.status
                        //: %1 is the review state of the profile, e.g. "Approved"
                        labelTemplate: qsTr("Profil: %1")
                        trailing: [
                            TextButton {
                                id: statusButton
                                objectName: "statusButton"
                                text: scroller.summary.statusAction
                                Accessible.name: text
                                onClicked: Navigator.open("/profile-edit")
                                Keys.onReturnPressed: statusButton.clicked()
                                Keys.onEnterPressed: statusButton.clicked()
                            }
                        ]
                    }

                    AppCard {
                        objectName: "factsCard"
                        Layout.fillWidth: true

                        ColumnLayout {
                            width: parent.width
                            spacing: 0

                            InfoRow {
                                objectName: "emailRow"
                                icon: "mail_outline"
                                label: qsTr("Email")
                                value: scroller.summary.email
                            }
                            Div {}
                            InfoRow {
                                objectName: "phoneRow"
                                icon: "phone"
                                label: qsTr("Telefon")
                                value: scroller.summary.phone
                            }
                            Div {}
                            InfoRow {
                                objectName: "organizationRow"
                                icon: "business"
                                label: qsTr("Tashkilot")
                                value: scroller.summary.organization
                            }
                            Div {}
                            InfoRow {
                                objectName: "faceIdRow"
                                icon: "face"
                                label: "Face ID"
                                value: scroller.summary.faceId
                            }
                        }
                    }

                    AppCard {
                        objectName: "menuCard"
                        Layout.fillWidth: true
                        padding: 4

                        ColumnLayout {
                            width: parent.width
                            spacing: 0

                            MenuRow {
                                objectName: "menuProfileEdit"
                                iconName: "description"
                                text: qsTr("CV — profilni tahrirlash")
                                route: "/profile-edit"
                            }
                            Div {}
                            MenuRow {
                                objectName: "menuRecord"
                                iconName: "folder_shared"
                                //: The personnel record kept by the HR department
                                text: qsTr("Ma'lumotnoma (obyektivka)")
                                route: "/record"
                            }
                            Div {}
                            MenuRow {
                                objectName: "menuResults"
                                iconName: "assessment"
                                text: qsTr("Natijalarim")
                                route: "/results"
                            }
                            Div {}
                            MenuRow {
                                objectName: "menuSupport"
                                iconName: "support_agent"
                                text: qsTr("Qo'llab-quvvatlash")
                                route: "/support"
                            }
                            Div {}
                            MenuRow {
                                objectName: "menuAi"
                                iconName: "smart_toy"
                                text: qsTr("AI yordamchi")
                                route: "/ai"
                            }
                            Div {}
                            MenuRow {
                                objectName: "menuSettings"
                                iconName: "settings"
                                text: qsTr("Sozlamalar")
                                route: "/settings"
                            }
                        }
                    }

                    OutlinedButton {
                        id: signOutButton
                        objectName: "signOutButton"
                        icon.name: "logout"
                        text: qsTr("Chiqish", "sign out of the account")
                        busy: pageState.signingOut
                        Accessible.name: text
                        onClicked: UnsavedWork.leave(() => signOutDialog.open())
                        Keys.onReturnPressed: signOutButton.clicked()
                        Keys.onEnterPressed: signOutButton.clicked()
                        contentItem: ButtonContent {
                            button: signOutButton
                            busy: signOutButton.busy
                            color: AppTheme.danger
                        }
                        background: Rectangle {
                            implicitHeight: AppTheme.buttonHeight
                            radius: AppTheme.controlRadius
                            antialiasing: true
                            color: AppTheme.tint(AppTheme.danger, signOutButton.down ? 0.10 : signOutButton.hovered || signOutButton.visualFocus ? 0.05 : 0)
                            border.width: 1
                            border.color: AppTheme.danger
                        }
                    }

                    AppText {
                        objectName: "versionCaption"
                        Layout.fillWidth: true
                        role: AppTheme.BodySmall
                        horizontalAlignment: Text.AlignHCenter
                        text: pageState.versionCaption
                    }
                }
            }
        }
    }

    // The sign-out question: Enter (on "Chiqish", which has the focus) signs
    // out, Escape or a click outside only closes it.
    AppDialog {
        id: signOutDialog
        objectName: "signOutDialog"
        title: qsTr("Hisobdan chiqasizmi?")
        titleShown: false
        width: Math.min(parent ? parent.width - 48 : 400, 400)

        onOpened: confirmButton.forceActiveFocus(Qt.TabFocusReason)
        onAccepted: pageState.signOut()

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "logout"
            size: 48
            color: AppTheme.danger
        }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.TitleMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: signOutDialog.title
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12

            OutlinedButton {
                id: cancelButton
                objectName: "signOutCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Bekor qilish")
                Accessible.name: text
                onClicked: signOutDialog.reject()
                Keys.onReturnPressed: cancelButton.clicked()
                Keys.onEnterPressed: cancelButton.clicked()
            }
            FilledButton {
                id: confirmButton
                objectName: "signOutConfirm"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                color: AppTheme.danger
                text: qsTr("Chiqish", "sign out of the account")
                Accessible.name: text
                onClicked: signOutDialog.accept()
                Keys.onReturnPressed: confirmButton.clicked()
                Keys.onEnterPressed: confirmButton.clicked()
            }
        }
    }
}
