pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Registering the user's face. This computer has no face scanner, so the
// button ends in the explanation dialog; `closed` reports true only after a
// registration.
FocusScope {
    id: page
    objectName: "faceIdSetupPage"

    // What the screen closes with: true after a registration, else undefined.
    property var result: undefined
    signal closed(var value)

    T.StackView.onRemoved: page.closed(page.result)

    component Tip: RowLayout {
        id: tip

        property string icon
        property string text

        Layout.fillWidth: true
        spacing: 12

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            antialiasing: true
            color: AppTheme.tint(AppTheme.primaryBlue, 0.10)

            AppIcon {
                anchors.centerIn: parent
                name: tip.icon
                size: 20
                color: AppTheme.primaryBlue
            }
        }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.BodyLarge
            color: AppTheme.text
            wrapMode: Text.Wrap
            text: tip.text
        }
    }

    // Shows the explanation for a refused registration.
    function explain(message) {
        scannerDialog.text = message
        scannerDialog.open()
    }

    FaceIdSetupPageState {
        id: pageState
        repository: RepositoryScope.repository
        onRegistered: {
            page.result = true
            Navigator.pop()
        }
        onRefused: message => page.explain(message)
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            Layout.fillWidth: true
            title: qsTr("Face ID sozlash")
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight + 64
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                x: (scroller.width - width) / 2
                y: 32
                width: Math.min(scroller.width - 48, 520)
                spacing: 0

                GradientSurface {
                    objectName: "faceCircle"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 200
                    implicitHeight: 200
                    radius: 100
                    shadow: true

                    AppIcon {
                        anchors.centerIn: parent
                        name: "face"
                        size: 110
                        color: AppTheme.white
                    }
                }
                Item { implicitHeight: 28 }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.HeadlineSmall
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Yuzingizni ro'yxatdan o'tkazing")
                }
                Item { implicitHeight: 10 }
                AppText {
                    Layout.fillWidth: true
                    role: AppTheme.BodyMedium
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Davomat uchun yuz tasdiqlash yoqilgan. Kameraga qarab, ko'rsatmalarga amal qiling. Yuzingiz faqat shu qurilmada tasdiqlash uchun ishlatiladi.")
                }
                Item { implicitHeight: 24 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Tip {
                        icon: "light_mode"
                        text: qsTr("Yorug' joyda turing")
                    }
                    Tip {
                        icon: "center_focus_strong"
                        text: qsTr("Yuzni doira markaziga joylang")
                    }
                    Tip {
                        icon: "visibility"
                        text: qsTr("To'g'ridan-to'g'ri kameraga qarang")
                    }
                }
                Item { implicitHeight: 28 }
                // While scanning it stays blue, with a white spinner beside
                // the label, and takes no press.
                FilledButton {
                    id: registerButton
                    objectName: "registerButton"
                    text: pageState.buttonLabel
                    Accessible.name: text
                    enabled: !pageState.busy
                    onClicked: pageState.registerFace()
                    Keys.onReturnPressed: registerButton.clicked()
                    Keys.onEnterPressed: registerButton.clicked()

                    background: Rectangle {
                        implicitHeight: AppTheme.buttonHeight
                        radius: AppTheme.controlRadius
                        antialiasing: true
                        color: AppTheme.filledButton

                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            antialiasing: true
                            color: AppTheme.white
                            opacity: registerButton.down ? 0.16 : registerButton.enabled && (registerButton.hovered || registerButton.visualFocus) ? 0.08 : 0
                        }
                    }
                    contentItem: Item {
                        implicitWidth: buttonRow.implicitWidth
                        implicitHeight: buttonRow.implicitHeight

                        Row {
                            id: buttonRow
                            anchors.centerIn: parent
                            spacing: 10

                            Spinner {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: pageState.busy
                                size: 18
                                lineWidth: 2
                                color: AppTheme.onFilledButton
                            }
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !pageState.busy
                                name: "photo_camera"
                                size: 20
                                color: AppTheme.onFilledButton
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: registerButton.text
                                textFormat: Text.PlainText
                                font: registerButton.font
                                color: AppTheme.onFilledButton
                            }
                        }
                    }
                }
            }
        }
    }

    AppDialog {
        id: scannerDialog
        objectName: "scannerDialog"
        title: qsTr("Kamera skaneri kerak")

        actions: [
            TextButton {
                id: understoodButton
                objectName: "understoodButton"
                text: qsTr("Tushunarli")
                Accessible.name: text
                onClicked: scannerDialog.close()
                Keys.onReturnPressed: understoodButton.clicked()
                Keys.onEnterPressed: understoodButton.clicked()
            }
        ]
        onOpened: understoodButton.forceActiveFocus(Qt.TabFocusReason)
    }
}
