pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The attendance tab: today's card with the one button that starts and ends
// the working day, the weekly and monthly charts and the recent days.
FocusScope {
    id: page
    objectName: "attendancePage"

    // A value above the caption, centred; white on the hero card.
    component TimeBlock: ColumnLayout {
        id: block

        property string caption
        property string value

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2

        Text {
            objectName: "timeValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: block.value
            textFormat: Text.PlainText
            font.family: AppTheme.fontFamily
            font.pixelSize: 20
            font.weight: Font.Bold
            color: AppTheme.white
            Accessible.name: block.caption + ": " + block.value
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: block.caption
            textFormat: Text.PlainText
            font.family: AppTheme.fontFamily
            font.pixelSize: 12
            color: AppTheme.tint(AppTheme.white, 0.8)
        }
    }

    // The Face ID line of the card; it opens the setup only while no face is
    // registered.
    component FacePill: T.AbstractButton {
        id: pill

        required property bool registered

        objectName: "facePill"
        text: registered ? qsTr("Face ID faol") : qsTr("Face ID sozlanmagan")
        enabled: !registered
        focusPolicy: registered ? Qt.NoFocus : Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: if (pill.enabled) pill.clicked()
        Keys.onReturnPressed: pill.clicked()
        Keys.onEnterPressed: pill.clicked()
        leftPadding: 10
        rightPadding: 10
        topPadding: 5
        bottomPadding: 5
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding

        background: Rectangle {
            radius: height / 2
            antialiasing: true
            color: AppTheme.tint(AppTheme.white, pill.down ? 0.32 : pill.hovered ? 0.26 : 0.2)
            border.width: pill.visualFocus ? 1 : 0
            border.color: AppTheme.white
        }
        contentItem: Row {
            spacing: 5

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: pill.registered ? "face" : "no_accounts"
                size: 14
                color: AppTheme.white
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                textFormat: Text.PlainText
                font.family: AppTheme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Bold
                color: AppTheme.white
            }
        }
    }

    // White on the hero card: the card's one action.
    component CardButton: T.Button {
        id: button

        property bool busy: false
        property string iconName

        Layout.fillWidth: true
        implicitHeight: 50
        Accessible.name: text
        Accessible.onPressAction: if (button.enabled) button.clicked()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()

        background: Rectangle {
            radius: AppTheme.controlRadius
            antialiasing: true
            color: AppTheme.tint(AppTheme.white, button.enabled || button.busy ? 1 : 0.7)
            border.width: button.visualFocus ? 2 : 0
            border.color: AppTheme.brightBlue

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                antialiasing: true
                color: AppTheme.primaryBlue
                opacity: button.down ? 0.14 : button.hovered ? 0.06 : 0
            }
        }
        contentItem: Item {
            implicitHeight: 24

            Row {
                anchors.centerIn: parent
                spacing: 8
                visible: !button.busy

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: button.iconName
                    size: 22
                    color: AppTheme.primaryBlue
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    textFormat: Text.PlainText
                    font: AppTheme.filledButtonFont
                    color: AppTheme.primaryBlue
                }
            }
            Spinner {
                anchors.centerIn: parent
                visible: button.busy
                size: 22
                lineWidth: 2.5
                color: AppTheme.primaryBlue
            }
        }
    }

    component TodayCard: GradientSurface {
        id: card

        required property AttendancePageState pageState

        implicitHeight: cardColumn.implicitHeight + 40
        radius: 24
        shadow: true

        ColumnLayout {
            id: cardColumn
            x: 20
            y: 20
            width: card.width - 40
            spacing: 18

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "todayTitle"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: card.pageState.todayTitle
                    textFormat: Text.PlainText
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    color: AppTheme.white
                    Accessible.name: text
                }
                FacePill {
                    visible: card.pageState.showFacePill
                    registered: card.pageState.faceRegistered
                    onClicked: card.pageState.pressFacePill()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                TimeBlock {
                    caption: qsTr("Kirish", "time of the check-in")
                    value: card.pageState.checkInText
                }
                Rectangle {
                    implicitWidth: 1
                    Layout.fillHeight: true
                    color: AppTheme.tint(AppTheme.white, 0.3)
                }
                TimeBlock {
                    caption: qsTr("Chiqish", "time of the check-out")
                    value: card.pageState.checkOutText
                }
                TimeBlock {
                    caption: qsTr("Holat", "today's attendance status")
                    value: card.pageState.statusText
                }
            }

            CardButton {
                objectName: "attendanceButton"
                text: card.pageState.buttonLabel
                iconName: card.pageState.buttonIcon
                busy: card.pageState.busy
                enabled: card.pageState.buttonEnabled
                onClicked: card.pageState.press()
            }
        }
    }

    function openFaceSetup() {
        const setup = Navigator.push(Qt.resolvedUrl("FaceIdSetupPage.qml"))
        if (setup)
            setup.closed.connect(value => attendanceState.faceSetupClosed(value))
    }

    AttendancePageState {
        id: attendanceState
        repository: RepositoryScope.repository
        onFaceSetupRequested: page.openFaceSetup()
    }

    // A window left open overnight reloads when the tab comes back.
    onVisibleChanged: if (visible) attendanceState.shown()

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            Layout.fillWidth: true
            title: qsTr("Davomat")
            backArrow: false

            T.Button {
                id: historyButton
                objectName: "historyButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                Accessible.name: qsTr("Davomat tarixi")
                onClicked: Navigator.open("/attendance-history")
                Accessible.onPressAction: historyButton.clicked()
                Keys.onReturnPressed: historyButton.clicked()
                Keys.onEnterPressed: historyButton.clicked()

                FocusRing { control: historyButton; cornerRadius: historyButton.width / 2 }
                IconTip { button: historyButton }

                background: Rectangle {
                    radius: width / 2
                    antialiasing: true
                    color: AppTheme.tint(AppTheme.topBarForeground,
                                         historyButton.down ? 0.12 : historyButton.hovered || historyButton.visualFocus ? 0.06 : 0)
                }
                contentItem: AppIcon {
                    name: "history"
                    size: 24
                    color: AppTheme.topBarForeground
                }
            }
        }

        AsyncView {
            id: view
            objectName: "attendanceView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pending: attendanceState.pending
            retry: attendanceState.reload

            content: Component {
                Flickable {
                    id: scroller
                    objectName: "attendanceContent"
                    contentWidth: width
                    contentHeight: column.implicitHeight + 48
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    ColumnLayout {
                        id: column
                        x: (scroller.width - width) / 2
                        y: 24
                        width: Math.min(scroller.width - 48, 760)
                        spacing: 16

                        TodayCard {
                            objectName: "todayCard"
                            Layout.fillWidth: true
                            pageState: attendanceState
                        }
                        WeeklyHoursChart {
                            objectName: "weeklyChart"
                            Layout.fillWidth: true
                            days: attendanceState.history
                        }
                        MonthDistributionChart {
                            objectName: "monthChart"
                            Layout.fillWidth: true
                            stats: attendanceState.monthCounts
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 8

                            SectionHeader {
                                Layout.bottomMargin: -8
                                title: qsTr("So'nggi kunlar")
                            }
                            Repeater {
                                objectName: "recentDays"
                                model: attendanceState.recentDays
                                delegate: AttendanceRow {
                                    required property var modelData
                                    objectName: "recentDay"
                                    Layout.fillWidth: true
                                    day: modelData
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
