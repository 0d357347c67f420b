pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// A date of the profile form: typed as day.month.year, or picked in a
// calendar that opens on the field's date (clamped into 1950–2040, or on
// 1 January 2000 when there is none) and moves by day, month and year.
ColumnLayout {
    id: root

    required property ProfileEditFormState form
    required property string key
    property string label
    readonly property string error: form.errors[key] ?? ""
    readonly property string value: form.texts[key] ?? ""
    property alias calendarOpen: calendar.opened

    Layout.fillWidth: true
    spacing: 4

    function openCalendar() {
        const start = root.form.calendarStart(root.key)
        calendar.year = start.year
        calendar.month = start.month
        calendar.day = start.day
        calendar.place()
        calendar.open()
    }

    AppTextField {
        id: field
        objectName: root.key + "Field"
        Layout.fillWidth: true
        label: root.label
        //: Date format hint: day.month.year
        placeholderText: qsTr("kk.oo.yyyy")
        rightPadding: 52
        error: root.error !== ""
        inputMethodHints: Qt.ImhDate
        validator: RegularExpressionValidator { regularExpression: /[0-9./-]*/ }
        text: root.value
        Accessible.name: root.label
        Accessible.description: root.error !== "" ? root.error : qsTr("kun.oy.yil")
        onTextChanged: if (text !== root.value) root.form.texts[root.key] = text
        // Alt+Down opens the calendar, as in a desktop date box.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)) {
                root.openCalendar()
                event.accepted = true
            }
        }

        T.Button {
            id: calendarButton
            objectName: root.key + "CalendarButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            //: %1 is the date field's label
            Accessible.name: qsTr("%1 — taqvim").arg(root.label)
            Accessible.onPressAction: calendarButton.clicked()
            onClicked: root.openCalendar()
            Keys.onReturnPressed: calendarButton.clicked()
            Keys.onEnterPressed: calendarButton.clicked()

            FocusRing { control: calendarButton; cornerRadius: calendarButton.width / 2 }
            IconTip { button: calendarButton }

            background: Rectangle {
                radius: width / 2
                antialiasing: true
                color: AppTheme.tint(AppTheme.primaryBlue, calendarButton.down ? 0.16 : calendarButton.hovered || calendarButton.visualFocus ? 0.08 : 0)
            }
            contentItem: AppIcon {
                name: "calendar_today"
                size: 20
                color: AppTheme.primaryBlue
            }
        }
    }

    AppText {
        objectName: root.key + "Error"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        visible: root.error !== ""
        role: AppTheme.BodySmall
        color: AppTheme.danger
        wrapMode: Text.Wrap
        text: root.error
    }

    // A heading button of the calendar.
    component StepButton: T.Button {
        id: step
        property string iconName
        implicitWidth: 36
        implicitHeight: 36
        // Reached by Tab; a click leaves the keyboard on the days.
        focusPolicy: Qt.TabFocus
        Accessible.name: text
        Accessible.onPressAction: step.clicked()
        Keys.onReturnPressed: step.clicked()
        Keys.onEnterPressed: step.clicked()

        FocusRing { control: step; cornerRadius: step.width / 2 }
        IconTip { button: step }

        background: Rectangle {
            radius: width / 2
            antialiasing: true
            color: AppTheme.tint(AppTheme.text, step.down ? 0.12 : step.hovered || step.visualFocus ? 0.06 : 0)
        }
        contentItem: AppIcon {
            name: step.iconName
            size: 22
            color: step.enabled ? AppTheme.text : AppTheme.hint
        }
    }

    T.Popup {
        id: calendar
        objectName: root.key + "Calendar"

        // The focused day; month is 1-12.
        property int year: 2000
        property int month: 1
        property int day: 1

        function move(days, months) {
            const to = root.form.moveDate(year, month, day, days, months)
            year = to.year
            month = to.month
            day = to.day
        }
        function pick(y, m, d) {
            if (!root.form.selectable(y, m, d))
                return
            root.form.pickDate(root.key, y, m, d)
            calendar.close()
        }

        // Below the field when it fits inside the window, else on the side
        // with more room; the margins keep it inside the window either way.
        function place() {
            const win = field.Window.window
            if (!win)
                return
            const top = field.mapToItem(null, 0, 0).y
            const below = win.height - margins - (top + field.height + gap)
            const room = top - gap - margins
            above = below < implicitHeight && room > below
        }

        property bool above: false
        readonly property real gap: 4

        parent: field
        y: above ? -implicitHeight - gap : field.height + gap
        // At the field's end, under the calendar button.
        x: field.width - width
        width: 320
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 12
        margins: 8
        // Modal without a dim: the keyboard stays in the calendar until it
        // closes; a click outside closes it.
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onOpened: calendarKeys.forceActiveFocus()
        onClosed: field.forceActiveFocus()

        background: CvPopupCard {
            radius: 18
        }

        contentItem: FocusScope {
            id: calendarKeys
            implicitWidth: calendarColumn.implicitWidth
            implicitHeight: calendarColumn.implicitHeight
            focus: true
            Accessible.role: Accessible.Dialog
            Accessible.name: root.label

            Keys.onPressed: event => {
                const shift = event.modifiers & Qt.ShiftModifier
                switch (event.key) {
                case Qt.Key_Left: calendar.move(-1, 0); break
                case Qt.Key_Right: calendar.move(1, 0); break
                case Qt.Key_Up: calendar.move(-7, 0); break
                case Qt.Key_Down: calendar.move(7, 0); break
                case Qt.Key_PageUp: calendar.move(0, shift ? -12 : -1); break
                case Qt.Key_PageDown: calendar.move(0, shift ? 12 : 1); break
                case Qt.Key_Return:
                case Qt.Key_Enter: calendar.pick(calendar.year, calendar.month, calendar.day); break
                default: return
                }
                event.accepted = true
            }

            ColumnLayout {
                id: calendarColumn
                width: parent.width
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    StepButton {
                        objectName: "yearBack"
                        iconName: "keyboard_double_arrow_left"
                        text: qsTr("Oldingi yil")
                        enabled: calendar.year > 1950
                        onClicked: calendar.move(0, -12)
                    }
                    StepButton {
                        objectName: "monthBack"
                        iconName: "chevron_left"
                        text: qsTr("Oldingi oy")
                        enabled: calendar.year > 1950 || calendar.month > 1
                        onClicked: calendar.move(0, -1)
                    }
                    AppText {
                        objectName: "monthTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        role: AppTheme.TitleSmall
                        text: root.form.monthTitle(calendar.year, calendar.month)
                    }
                    StepButton {
                        objectName: "monthForward"
                        iconName: "chevron_right"
                        text: qsTr("Keyingi oy")
                        enabled: calendar.year < 2040
                        onClicked: calendar.move(0, 1)
                    }
                    StepButton {
                        objectName: "yearForward"
                        iconName: "keyboard_double_arrow_right"
                        text: qsTr("Keyingi yil")
                        enabled: calendar.year < 2040
                        onClicked: calendar.move(0, 12)
                    }
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    Repeater {
                        model: root.form.weekDayNames()
                        delegate: Text {
                            required property string modelData
                            width: 40
                            text: modelData
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            font.family: AppTheme.fontFamily
                            font.pixelSize: 12
                            color: AppTheme.hint
                        }
                    }
                }

                Grid {
                    objectName: "monthGrid"
                    Layout.alignment: Qt.AlignHCenter
                    columns: 7

                    Repeater {
                        model: root.form.monthCells(calendar.year, calendar.month)
                        delegate: T.AbstractButton {
                            id: dayButton
                            required property var modelData
                            readonly property bool focusedDay: modelData.inMonth && modelData.day === calendar.day
                            implicitWidth: 40
                            implicitHeight: 36
                            enabled: modelData.pickable
                            focusPolicy: Qt.NoFocus
                            text: modelData.day
                            Accessible.name: Dates.fullDate(modelData.year, modelData.month, modelData.day)
                            Accessible.onPressAction: dayButton.clicked()
                            onClicked: calendar.pick(modelData.year, modelData.month, modelData.day)

                            background: Rectangle {
                                anchors.centerIn: parent
                                width: 34
                                height: 34
                                radius: 17
                                antialiasing: true
                                color: dayButton.focusedDay ? AppTheme.primaryBlue
                                     : AppTheme.tint(AppTheme.text, dayButton.hovered ? 0.06 : 0)
                            }
                            contentItem: Text {
                                text: dayButton.text
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.family: AppTheme.fontFamily
                                font.pixelSize: 14
                                font.weight: dayButton.focusedDay ? Font.Bold : Font.Normal
                                color: dayButton.focusedDay ? AppTheme.white
                                     : !dayButton.modelData.pickable ? AppTheme.tint(AppTheme.text, 0.3)
                                     : AppTheme.text
                            }
                        }
                    }
                }
            }
        }
    }
}
