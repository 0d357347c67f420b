import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// One entry of the work history. The fields take their text once, when the
// card is built, and write every change into their own row of the list; a
// removed card elsewhere in the list leaves this one as it is.
Rectangle {
    id: card

    required property CvWorkListModel work
    required property int index
    required property string org
    required property string position
    required property string fromYear
    required property string toYear
    required property bool isLeadership

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 24
    radius: 14
    antialiasing: true
    color: AppTheme.dark ? AppTheme.fillDark : AppTheme.fillLighter
    border.width: 1
    border.color: AppTheme.cardBorder
    Accessible.role: Accessible.Grouping
    //: %1 is the number of the work history entry
    Accessible.name: qsTr("Ish joyi %1").arg(index + 1)

    RegularExpressionValidator {
        id: digitsOnly
        regularExpression: /[0-9]*/
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 10

        AppTextField {
            id: orgField
            objectName: "workOrg"
            Layout.fillWidth: true
            label: qsTr("Tashkilot")
            Component.onCompleted: text = card.org
            onTextEdited: card.work.setOrg(card.index, text)
        }
        AppTextField {
            id: positionField
            objectName: "workPosition"
            Layout.fillWidth: true
            label: qsTr("Lavozim")
            Component.onCompleted: text = card.position
            onTextEdited: card.work.setPosition(card.index, text)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            AppTextField {
                objectName: "workFrom"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                //: Year the job started
                label: qsTr("Dan (yil)")
                validator: digitsOnly
                inputMethodHints: Qt.ImhDigitsOnly
                Component.onCompleted: text = card.fromYear
                onTextEdited: card.work.setFromYear(card.index, text)
            }
            AppTextField {
                objectName: "workTo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                //: Year the job ended
                label: qsTr("Gacha")
                validator: digitsOnly
                inputMethodHints: Qt.ImhDigitsOnly
                Component.onCompleted: text = card.toYear
                onTextEdited: card.work.setToYear(card.index, text)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            T.CheckBox {
                id: leadership
                objectName: "workLeadership"
                Layout.fillWidth: true
                checked: card.isLeadership
                text: qsTr("Rahbarlik lavozimi")
                spacing: 10
                padding: 6
                Accessible.name: text
                Accessible.onToggleAction: leadership.toggle()
                Accessible.onPressAction: leadership.toggle()
                onToggled: card.work.setLeadership(card.index, checked)

                indicator: Rectangle {
                    x: leadership.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 5
                    antialiasing: true
                    color: leadership.checked ? AppTheme.primaryBlue : "transparent"
                    border.width: leadership.checked ? 0 : 2
                    border.color: leadership.visualFocus ? AppTheme.fieldFocus : AppTheme.hint

                    AppIcon {
                        anchors.centerIn: parent
                        visible: leadership.checked
                        name: "check"
                        size: 16
                        color: AppTheme.white
                    }
                }
                contentItem: AppText {
                    leftPadding: leadership.indicator.width + leadership.spacing
                    verticalAlignment: Text.AlignVCenter
                    role: AppTheme.BodyLarge
                    text: leadership.text
                }
            }

            T.Button {
                id: removeButton
                objectName: "workRemove"
                implicitWidth: 40
                implicitHeight: 40
                Accessible.name: qsTr("Ish joyini o'chirish")
                Accessible.onPressAction: removeButton.clicked()
                onClicked: card.work.remove(card.index)
                Keys.onReturnPressed: removeButton.clicked()
                Keys.onEnterPressed: removeButton.clicked()

                FocusRing { control: removeButton; cornerRadius: removeButton.width / 2 }
                IconTip { button: removeButton }

                background: Rectangle {
                    radius: width / 2
                    antialiasing: true
                    color: AppTheme.tint(AppTheme.danger, removeButton.down ? 0.16 : removeButton.hovered || removeButton.visualFocus ? 0.08 : 0)
                }
                contentItem: AppIcon {
                    name: "delete_outline"
                    size: 22
                    color: AppTheme.danger
                }
            }
        }
    }
}
