pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The user's settings: theme, notifications, security, language, and the
// deletion of the account.
Item {
    id: page
    objectName: "settingsPage"

    // A thin line between the lines of one card.
    component Div: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        implicitHeight: 1
        color: AppTheme.divider
    }

    // One whole-line button of a card: icon, label, and what sits at its end.
    component CardLine: T.AbstractButton {
        id: line

        property string iconName
        property color iconColor: AppTheme.primaryBlue
        default property alias trailing: trailingSlot.data

        Layout.fillWidth: true
        implicitHeight: 56
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: line.clicked()
        Keys.onReturnPressed: line.clicked()
        Keys.onEnterPressed: line.clicked()

        background: Rectangle {
            radius: 12
            antialiasing: true
            color: AppTheme.tint(AppTheme.text, line.down ? 0.08 : line.hovered || line.visualFocus ? 0.04 : 0)
            border.width: line.visualFocus ? 1 : 0
            border.color: AppTheme.fieldFocus
        }
        contentItem: RowLayout {
            spacing: 14

            Item { implicitWidth: 2 }
            AppIcon {
                name: line.iconName
                size: 22
                color: line.iconColor
            }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodyLarge
                elide: Text.ElideRight
                text: line.text
            }
            Item {
                id: trailingSlot
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
            Item { implicitWidth: 2 }
        }
    }

    // A choice line (theme or language): filled check circle when selected.
    component ChoiceLine: CardLine {
        id: choice

        property bool selected: false

        iconColor: selected ? AppTheme.primaryBlue : AppTheme.slate400
        // The button's own check state is what it tells a screen reader
        // (it overrides Accessible.checked whenever accessibility comes on);
        // a click would flip it, so it goes back to following the choice.
        checkable: true
        checked: selected
        onToggled: choice.checked = Qt.binding(() => choice.selected)

        AppIcon {
            name: choice.selected ? "check_circle" : "radio_button_unchecked"
            size: 22
            color: choice.selected ? AppTheme.primaryBlue : AppTheme.slate300
        }
    }

    component NavLine: CardLine {
        id: nav

        property string trailingIcon: "chevron_right"

        AppIcon {
            name: nav.trailingIcon
            size: 22
            color: AppTheme.hint
        }
    }

    component SwitchLine: RowLayout {
        id: switchLine

        property string iconName
        property bool busy: false
        property string title
        property string subtitle
        property alias checked: toggle.checked
        property alias switchItem: toggle
        signal toggled(bool on)

        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        spacing: 14

        Item {
            implicitWidth: 22
            implicitHeight: 22

            AppIcon {
                anchors.centerIn: parent
                visible: !switchLine.busy
                name: switchLine.iconName
                size: 22
                color: AppTheme.primaryBlue
            }
            Spinner {
                anchors.centerIn: parent
                visible: switchLine.busy
                size: 18
                lineWidth: 2
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodyLarge
                text: switchLine.title
            }
            AppText {
                Layout.fillWidth: true
                visible: text !== ""
                role: AppTheme.BodySmall
                wrapMode: Text.Wrap
                text: switchLine.subtitle
            }
        }
        AppSwitch {
            id: toggle
            enabled: !switchLine.busy
            Accessible.name: switchLine.title
            Accessible.onToggleAction: toggle.toggle()
            onToggled: switchLine.toggled(toggle.checked)
        }
    }

    SettingsPageState {
        id: pageState
        repository: RepositoryScope.repository
        onAccountDeleted: Navigator.reset("/login")
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        width: parent.width
        title: qsTr("Sozlamalar")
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
            y: 8
            width: Math.min(scroller.width - 48, 720)
            spacing: 0

            SectionHeader { title: qsTr("Ko'rinish") }
            AppCard {
                objectName: "themeCard"
                Layout.fillWidth: true
                padding: 4

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    Repeater {
                        model: pageState.themeOptions
                        delegate: ColumnLayout {
                            id: themeItem

                            required property var modelData
                            required property int index

                            Layout.fillWidth: true
                            spacing: 0

                            Div { visible: themeItem.index > 0 }
                            ChoiceLine {
                                objectName: "theme" + themeItem.index
                                iconName: themeItem.modelData.icon
                                text: themeItem.modelData.label
                                selected: ThemeController.mode === themeItem.modelData.mode
                                onClicked: ThemeController.set(themeItem.modelData.mode)
                            }
                        }
                    }
                }
            }

            Item { implicitHeight: 12 }
            SectionHeader { title: qsTr("Bildirishnomalar") }
            AppCard {
                objectName: "notificationsCard"
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    SwitchLine {
                        id: pushLine
                        objectName: "pushLine"
                        iconName: "notifications_none"
                        title: qsTr("Push bildirishnomalar")
                        subtitle: pageState.pushSubtitle
                        busy: pageState.pushBusy
                        checked: pageState.pushOn
                        onToggled: on => {
                            pageState.togglePush(on)
                            // The switch shows what the server agreed to.
                            pushLine.checked = Qt.binding(() => pageState.pushOn)
                        }
                    }
                    Div {}
                    SwitchLine {
                        objectName: "emailLine"
                        iconName: "mail_outline"
                        title: qsTr("Email xabarnomalar")
                        checked: pageState.emailOn
                        onToggled: on => pageState.emailOn = on
                    }
                }
            }

            Item { implicitHeight: 12 }
            SectionHeader { title: qsTr("Xavfsizlik") }
            AppCard {
                objectName: "securityCard"
                Layout.fillWidth: true
                padding: 4

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    NavLine {
                        objectName: "changePasswordLine"
                        iconName: "password"
                        text: qsTr("Parolni o'zgartirish")
                        onClicked: Navigator.open("/change-password")
                    }
                    Div {}
                    NavLine {
                        objectName: "sessionsLine"
                        iconName: "devices"
                        text: qsTr("Kirilgan qurilmalar")
                        onClicked: Navigator.open("/sessions")
                    }
                    Div { visible: pageState.supportEmail !== "" }
                    NavLine {
                        objectName: "supportLine"
                        visible: pageState.supportEmail !== ""
                        iconName: "support_agent"
                        trailingIcon: "open_in_new"
                        text: pageState.supportEmail
                        onClicked: pageState.openSupport()
                    }
                }
            }

            Item { implicitHeight: 12 }
            SectionHeader { title: qsTr("Til") }
            AppCard {
                objectName: "languageCard"
                Layout.fillWidth: true
                padding: 4

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    Repeater {
                        model: LocaleController.languages
                        delegate: ColumnLayout {
                            id: languageItem

                            required property string modelData
                            required property int index

                            Layout.fillWidth: true
                            spacing: 0

                            Div { visible: languageItem.index > 0 }
                            ChoiceLine {
                                objectName: "language_" + languageItem.modelData
                                iconName: "language"
                                text: LocaleController.displayName(languageItem.modelData)
                                selected: LocaleController.language === languageItem.modelData
                                onClicked: LocaleController.set(languageItem.modelData)
                            }
                        }
                    }
                }
            }

            Item { implicitHeight: 12 }
            AppCard {
                Layout.fillWidth: true
                padding: 4

                ColumnLayout {
                    width: parent.width

                    NavLine {
                        objectName: "aboutLine"
                        iconName: "info"
                        text: qsTr("Dastur haqida")
                        onClicked: aboutDialog.open()
                    }
                }
            }

            Item { implicitHeight: 24 }
            OutlinedButton {
                id: deleteButton
                objectName: "deleteButton"
                icon.name: "delete_outline"
                text: qsTr("Akkauntni o'chirish")
                busy: pageState.deleting
                Accessible.name: text
                onClicked: UnsavedWork.leave(() => deleteDialog.open())
                Keys.onReturnPressed: deleteButton.clicked()
                Keys.onEnterPressed: deleteButton.clicked()
                contentItem: ButtonContent {
                    button: deleteButton
                    busy: deleteButton.busy
                    color: AppTheme.danger
                }
                background: Rectangle {
                    implicitHeight: AppTheme.buttonHeight
                    radius: AppTheme.controlRadius
                    antialiasing: true
                    color: AppTheme.tint(AppTheme.danger, deleteButton.down ? 0.10 : deleteButton.hovered || deleteButton.visualFocus ? 0.05 : 0)
                    border.width: 1
                    border.color: AppTheme.tint(AppTheme.danger, 0.5)
                }
            }

            Item { implicitHeight: 16 }
            AppText {
                objectName: "versionCaption"
                Layout.fillWidth: true
                role: AppTheme.BodySmall
                horizontalAlignment: Text.AlignHCenter
                text: pageState.versionCaption
            }
        }
    }

    // Asks before deleting. "Bekor qilish" has the focus, so Enter alone
    // deletes nothing; Escape and a click outside answer no.
    AboutDialog {
        id: aboutDialog
    }

    AppDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Akkauntni o'chirish")
        text: qsTr("Bu amal qaytarib bo'lmaydi. Barcha ma'lumotlaringiz o'chiriladi. Davom etasizmi?")

        onOpened: deleteCancel.forceActiveFocus(Qt.TabFocusReason)
        onAccepted: pageState.deleteAccount()

        actions: [
            TextButton {
                id: deleteCancel
                objectName: "deleteCancel"
                text: qsTr("Bekor qilish")
                Accessible.name: text
                onClicked: deleteDialog.reject()
                Keys.onReturnPressed: deleteCancel.clicked()
                Keys.onEnterPressed: deleteCancel.clicked()
            },
            FilledButton {
                id: deleteConfirm
                objectName: "deleteConfirm"
                implicitHeight: 44
                color: AppTheme.danger
                text: qsTr("O'chirish")
                Accessible.name: text
                onClicked: deleteDialog.accept()
                Keys.onReturnPressed: deleteConfirm.clicked()
                Keys.onEnterPressed: deleteConfirm.clicked()
            }
        ]
    }
}
