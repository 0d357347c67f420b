pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// A started test, one question at a time with its countdown. The only way
// out before the end is the exit confirmation (close button, Escape, the
// back action, or closing the window); the end replaces this screen with the
// result. Once the questions are there nothing reloads them (F5 included).
FocusScope {
    id: page
    objectName: "testSessionPage"

    // The started session, as the contests list got it. A double keeps ids
    // past 32 bits whole.
    required property double sessionId
    property int secondsPerQuestion: 60
    // Where a finished test goes.
    property url resultPage: Qt.resolvedUrl("ResultDetailPage.qml")

    // The screen has left the history (exit or result).
    signal ended()

    readonly property TestRunnerState runner: pageState.runner
    property bool exited: false
    property bool closeWindowOnExit: false

    function confirmExit() {
        if (!page.exited && !exitDialog.visible)
            exitDialog.open();
    }

    function leave() {
        page.exited = true;
        pageState.leave();
        // Closing the window goes on once this screen let go.
        if (page.closeWindowOnExit)
            runningTest.agreed();
        else
            page.Navigator.pop();
    }

    Navigator.refusesBack: true
    Navigator.onBackRefused: page.confirmExit()
    T.StackView.onActivated: page.forceActiveFocus()
    T.StackView.onRemoved: page.ended()
    Component.onDestruction: pageState.leave()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            page.confirmExit();
            event.accepted = true;
            return;
        }
        const runner = page.runner;
        if (!runner || runner.finishing)
            return;
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9 && event.modifiers === Qt.NoModifier) {
            runner.chooseAt(event.key - Qt.Key_1);
            event.accepted = true;
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (runner.mainEnabled)
                runner.next();
            event.accepted = true;
        }
    }

    // Closing the window (or anything else that would close every screen)
    // while the test runs asks with the exit confirmation.
    UnsavedEdits {
        id: runningTest
        active: !page.exited
        asksItself: true
        onLeaveRequested: {
            page.closeWindowOnExit = true;
            page.confirmExit();
        }
    }

    Connections {
        target: page.runner
        function onFinished(sessionId) {
            page.exited = true;
            page.Navigator.replaceTop(page.resultPage, {"sessionId": sessionId});
        }
        function onAnswerRefused(message) {
            Messages.show(message);
        }
    }

    TestSessionPageState {
        id: pageState
        objectName: "testSessionState"
        repository: RepositoryScope.repository
        sessionId: page.sessionId
        secondsPerQuestion: page.secondsPerQuestion
    }

    // The round close button of the header and of the states without one.
    component CloseButton: T.Button {
        id: close

        implicitWidth: 48
        implicitHeight: 48
        Accessible.name: qsTr("Testdan chiqish")
        Accessible.onPressAction: close.clicked()
        Keys.onReturnPressed: close.clicked()
        Keys.onEnterPressed: close.clicked()

        FocusRing { control: close; cornerRadius: close.width / 2 }
        IconTip { button: close }

        background: Rectangle {
            radius: width / 2
            antialiasing: true
            color: AppTheme.tint(AppTheme.text, close.down ? 0.12 : close.hovered || close.visualFocus ? 0.06 : 0)
        }
        contentItem: AppIcon {
            name: "close"
            size: 24
            color: AppTheme.text
        }
    }

    // The remaining time: blue, red from 10 seconds down.
    component TimerChip: Rectangle {
        id: chip

        required property string label
        required property bool urgent
        readonly property color tone: urgent ? AppTheme.danger : AppTheme.primaryBlue

        implicitWidth: chipRow.implicitWidth + 24
        implicitHeight: 36
        radius: height / 2
        antialiasing: true
        color: AppTheme.tint(tone, 0.12)
        Accessible.role: Accessible.Clock
        //: %1 is the remaining time, e.g. 04:59
        Accessible.name: qsTr("Qolgan vaqt %1").arg(label)

        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 6

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "timer"
                size: 18
                color: chip.tone
            }
            Text {
                objectName: "timerText"
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                textFormat: Text.PlainText
                font.family: AppTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: chip.tone
            }
        }
    }

    // The camera notice's dot, fading in and out while shown.
    component BlinkDot: Rectangle {
        id: dot

        implicitWidth: 8
        implicitHeight: 8
        radius: 4
        antialiasing: true
        color: AppTheme.danger

        SequentialAnimation on opacity {
            running: dot.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 800 }
            NumberAnimation { from: 1; to: 0; duration: 800 }
        }
    }

    // A radio button, whose own check state is what a screen reader hears
    // (it overrides Accessible.checked); a click would set it, so it goes
    // back to following the runner's choice.
    component OptionCard: T.RadioButton {
        id: option

        required property string label
        required property bool chosen
        required property int index

        implicitHeight: Math.max(56, optionRow.implicitHeight + 32)
        padding: 16
        autoExclusive: false
        checked: chosen
        onToggled: option.checked = Qt.binding(() => option.chosen)
        Accessible.name: ServerText.forPlace(label, ServerText.Body)
        Accessible.onPressAction: option.clicked()
        Keys.onSpacePressed: option.clicked()

        background: Rectangle {
            radius: 18
            antialiasing: true
            color: option.chosen ? AppTheme.tint(AppTheme.primaryBlue, 0.06)
                                 : option.hovered || option.visualFocus ? AppTheme.tint(AppTheme.text, 0.03)
                                                                        : AppTheme.card
            border.width: option.chosen ? 1.8 : 1
            border.color: option.chosen ? AppTheme.primaryBlue : AppTheme.cardBorder

            Behavior on color { ColorAnimation { duration: 150 } }
            Behavior on border.color { ColorAnimation { duration: 150 } }
            Behavior on border.width { NumberAnimation { duration: 150 } }
        }

        contentItem: RowLayout {
            id: optionRow
            spacing: 12

            AppIcon {
                Layout.alignment: Qt.AlignVCenter
                name: option.chosen ? "radio_button_checked" : "radio_button_unchecked"
                size: 22
                color: option.chosen ? AppTheme.primaryBlue : AppTheme.slate400
                Behavior on color { ColorAnimation { duration: 150 } }
            }
            Text {
                Layout.fillWidth: true
                text: ServerText.forPlace(option.label, ServerText.Body)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: AppTheme.fontFamily
                font.pixelSize: 15
                font.weight: option.chosen ? Font.DemiBold : Font.Normal
                color: AppTheme.text
            }
        }
    }

    component OralPlaceholder: AppCard {
        id: oral

        padding: 20

        ColumnLayout {
            width: oral.availableWidth
            spacing: 0

            StateBadge {
                Layout.alignment: Qt.AlignHCenter
                icon: "videocam"
                tone: AppTheme.primaryBlue
            }
            Item { implicitHeight: 12 }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.TitleMedium
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Og'zaki javob")
            }
            Item { implicitHeight: 6 }
            AppText {
                Layout.fillWidth: true
                role: AppTheme.BodyMedium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Video yozib javob bering. (Kamera integratsiyasi backend ulangach qo'shiladi)")
            }
            Item { implicitHeight: 16 }
            OutlinedButton {
                id: recordButton
                objectName: "recordButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                text: qsTr("Yozishni boshlash")
                Accessible.name: text
                Keys.onReturnPressed: recordButton.clicked()
                Keys.onEnterPressed: recordButton.clicked()
                onClicked: Messages.show(qsTr("Video yozish — demo"))
                contentItem: Row {
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: AppTheme.danger
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: recordButton.text
                        textFormat: Text.PlainText
                        font: recordButton.font
                        color: recordButton.foreground
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    AsyncView {
        id: body
        objectName: "testBody"
        anchors.fill: parent
        pending: pageState.pending
        retry: pageState.reload
        // A running or finishing test is never loaded again.
        reloadKey: page.runner === null
        content: Component {
            Item {
                EmptyState {
                    objectName: "testEmpty"
                    anchors.fill: parent
                    visible: page.runner === null
                    icon: "quiz"
                    title: qsTr("Savollar yo'q")
                }

                // One runner view while there is a runner; it keeps the
                // runner it was made with until it goes.
                Repeater {
                    model: page.runner !== null ? [page.runner] : []
                    delegate: Item {
                        id: view

                        required property TestRunnerState modelData
                        readonly property TestRunnerState runner: modelData
                        readonly property real columnWidth: Math.min(width - 48, 760)

                        width: parent ? parent.width : 0
                        height: parent ? parent.height : 0

                        Component.onCompleted: view.runner.begin()

                        // Finishing: the answers still on their way, then only the
                        // spinner; or what went wrong with a way on.
                        ColumnLayout {
                            objectName: "finishingView"
                            anchors.centerIn: parent
                            width: view.columnWidth
                            visible: view.runner.finishing
                            spacing: 0

                            Spinner {
                                Layout.alignment: Qt.AlignHCenter
                                visible: !view.runner.finishFailed
                            }
                            StateBadge {
                                Layout.alignment: Qt.AlignHCenter
                                visible: view.runner.finishFailed
                                icon: "cloud_off"
                                tone: AppTheme.danger
                            }
                            Item { implicitHeight: 16 }
                            AppText {
                                objectName: "finishingText"
                                Layout.fillWidth: true
                                role: view.runner.finishFailed ? AppTheme.BodyMedium : AppTheme.TitleSmall
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: view.runner.finishingText
                            }
                            Item {
                                visible: view.runner.awaitingAnswers
                                implicitHeight: 8
                            }
                            AppText {
                                objectName: "waitingText"
                                Layout.fillWidth: true
                                visible: view.runner.awaitingAnswers
                                role: AppTheme.BodyMedium
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: view.runner.waitingText
                            }
                            Item {
                                visible: view.runner.finishFailed
                                implicitHeight: 16
                            }
                            OutlinedButton {
                                id: finishRetry
                                objectName: "finishRetryButton"
                                visible: view.runner.finishFailed
                                Layout.alignment: Qt.AlignHCenter
                                Layout.fillWidth: false
                                icon.name: "refresh"
                                text: qsTr("Qayta urinish")
                                Accessible.name: text
                                Keys.onReturnPressed: finishRetry.clicked()
                                Keys.onEnterPressed: finishRetry.clicked()
                                onClicked: view.runner.finish()
                            }
                            Item {
                                visible: view.runner.finishFailed
                                implicitHeight: 8
                            }
                            Item {
                                visible: view.runner.awaitingAnswers
                                implicitHeight: 16
                            }
                            TextButton {
                                id: finishLeave
                                objectName: "finishLeaveButton"
                                visible: view.runner.finishFailed || view.runner.awaitingAnswers
                                Layout.alignment: Qt.AlignHCenter
                                text: qsTr("Chiqish", "leave the running test")
                                Accessible.name: text
                                Keys.onReturnPressed: finishLeave.clicked()
                                Keys.onEnterPressed: finishLeave.clicked()
                                onClicked: page.confirmExit()
                            }
                        }

                        ColumnLayout {
                            objectName: "runnerColumn"
                            x: (view.width - width) / 2
                            width: view.columnWidth
                            height: view.height
                            visible: !view.runner.finishing
                            spacing: 0

                            Item { implicitHeight: 16 }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12

                                CloseButton {
                                    objectName: "closeButton"
                                    onClicked: page.confirmExit()
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 8

                                    AppText {
                                        objectName: "positionText"
                                        role: AppTheme.TitleSmall
                                        text: view.runner.positionText
                                    }
                                    Rectangle {
                                        objectName: "progressTrack"
                                        Layout.fillWidth: true
                                        implicitHeight: 6
                                        radius: 3
                                        color: AppTheme.dark ? AppTheme.borderDark : AppTheme.borderLight
                                        Accessible.role: Accessible.ProgressBar
                                        Accessible.name: view.runner.positionText

                                        Rectangle {
                                            width: parent.width * view.runner.progress
                                            height: parent.height
                                            radius: 3
                                            color: AppTheme.primaryBlue
                                            Behavior on width { NumberAnimation { duration: 200 } }
                                        }
                                    }
                                }
                                TimerChip {
                                    objectName: "timerChip"
                                    visible: view.runner.timed
                                    label: view.runner.remainingText
                                    urgent: view.runner.urgent
                                }
                            }
                            Item { implicitHeight: 16 }
                            Rectangle {
                                objectName: "cameraNotice"
                                Layout.fillWidth: true
                                implicitHeight: 40
                                radius: 12
                                antialiasing: true
                                color: AppTheme.tint(AppTheme.danger, 0.08)

                                Row {
                                    x: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 10

                                    BlinkDot {
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        role: AppTheme.LabelLarge
                                        color: AppTheme.danger
                                        text: qsTr("Kamera nazorati faol")
                                    }
                                }
                            }
                            Item { implicitHeight: 16 }

                            Flickable {
                                id: questionScroll
                                objectName: "questionScroll"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                contentWidth: width
                                contentHeight: questionColumn.implicitHeight + 16
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true

                                ColumnLayout {
                                    id: questionColumn
                                    width: questionScroll.width
                                    spacing: 0

                                    readonly property var question: view.runner.question
                                    readonly property bool hasIndicator: question.indicator !== undefined && question.indicator !== null

                                    StatusPill {
                                        visible: questionColumn.hasIndicator
                                        text: questionColumn.hasIndicator ? questionColumn.question.indicator : ""
                                        color: AppTheme.primaryBlue
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }
                                    Item {
                                        visible: questionColumn.hasIndicator
                                        implicitHeight: 12
                                    }
                                    AppText {
                                        objectName: "questionText"
                                        Layout.fillWidth: true
                                        role: AppTheme.TitleLarge
                                        wrapMode: Text.Wrap
                                        text: questionColumn.question.text
                                        Accessible.role: Accessible.Heading
                                        Accessible.name: text
                                    }
                                    Item { implicitHeight: 20 }

                                    OralPlaceholder {
                                        objectName: "oralPlaceholder"
                                        Layout.fillWidth: true
                                        visible: view.runner.oral
                                    }

                                    ColumnLayout {
                                        objectName: "options"
                                        Layout.fillWidth: true
                                        visible: !view.runner.oral
                                        spacing: 12

                                        Repeater {
                                            model: view.runner.oral ? [] : questionColumn.question.options
                                            delegate: OptionCard {
                                                required property var modelData
                                                objectName: "option" + index
                                                Layout.fillWidth: true
                                                label: modelData.text
                                                chosen: view.runner.chosenOption === modelData.id
                                                onClicked: view.runner.choose(modelData.id)
                                            }
                                        }
                                    }
                                }
                            }

                            Item { implicitHeight: 12 }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12

                                OutlinedButton {
                                    id: backButton
                                    objectName: "previousButton"
                                    visible: !view.runner.first
                                    Layout.preferredWidth: 1
                                    Layout.fillWidth: true
                                    text: qsTr("Orqaga")
                                    Accessible.name: text
                                    Keys.onReturnPressed: backButton.clicked()
                                    Keys.onEnterPressed: backButton.clicked()
                                    onClicked: view.runner.back()
                                }
                                FilledButton {
                                    id: mainButton
                                    objectName: "mainButton"
                                    Layout.preferredWidth: 2
                                    Layout.fillWidth: true
                                    enabled: view.runner.mainEnabled
                                    text: view.runner.mainLabel
                                    Accessible.name: text
                                    Keys.onReturnPressed: mainButton.clicked()
                                    Keys.onEnterPressed: mainButton.clicked()
                                    onClicked: view.runner.next()
                                }
                            }
                            Item { implicitHeight: 16 }
                        }
                    }
                }
            }
        }
    }

    // Loading, a failed load and no questions have no header of their own.
    CloseButton {
        objectName: "stateCloseButton"
        x: 12
        y: 12
        visible: page.runner === null
        onClicked: page.confirmExit()
    }

    AppDialog {
        id: exitDialog
        objectName: "exitDialog"
        title: qsTr("Testdan chiqasizmi?")
        text: page.runner ? page.runner.exitText : qsTr("Chiqsangiz javoblaringiz saqlanmasligi mumkin.")
        onRejected: {
            if (page.closeWindowOnExit)
                runningTest.refused();
            page.closeWindowOnExit = false;
        }
        onOpened: stayButton.forceActiveFocus(Qt.TabFocusReason)

        actions: [
            TextButton {
                id: stayButton
                objectName: "stayButton"
                text: qsTr("Davom etish")
                Accessible.name: text
                Keys.onReturnPressed: stayButton.clicked()
                Keys.onEnterPressed: stayButton.clicked()
                onClicked: exitDialog.reject()
            },
            FilledButton {
                id: leaveButton
                objectName: "leaveButton"
                Layout.fillWidth: false
                implicitHeight: 44
                color: AppTheme.danger
                text: qsTr("Chiqish", "leave the running test")
                Accessible.name: text
                Keys.onReturnPressed: leaveButton.clicked()
                Keys.onEnterPressed: leaveButton.clicked()
                onClicked: {
                    exitDialog.close();
                    page.leave();
                }
            }
        ]
    }
}
