import QtQuick
import QtQuick.Layouts
import Zelvaro

// Closing the window with typed work asks first (UnsavedWork); the root
// places one. Its dialog also answers sign-out's and account deletion's
// question. Cancel keeps the window and the edits.
Item {
    id: guard

    // Set once every edit was saved or let go: the next close goes through.
    property bool closing: false

    Connections {
        target: guard.Window.window
        enabled: !guard.closing
        function onClosing(close) {
            if (!UnsavedWork.any)
                return;
            close.accepted = false;
            const window = guard.Window.window;
            UnsavedWork.leave(() => {
                guard.closing = true;
                window.close();
            });
        }
    }

    Connections {
        target: UnsavedWork
        function onAskRequested() {
            dialog.open();
        }
        // The window is in front by now: the question shows beside the
        // system's note that this program holds the sign-out back.
        function onSessionEndRefused() {
            guard.Window.window.close();
        }
        // The question ended elsewhere (the session ended meanwhile).
        function onAskingChanged() {
            if (UnsavedWork.asking === null && dialog.visible) {
                dialog.answered = true;
                dialog.close();
            }
        }
    }

    AppDialog {
        id: dialog
        objectName: "unsavedWorkDialog"

        readonly property bool canSave: UnsavedWork.asking !== null && UnsavedWork.asking.canSave
        // Answered by a button: the dialog's own closing is then no answer.
        property bool answered: false

        title: qsTr("Saqlanmagan o'zgarishlar")
        text: dialog.canSave ? qsTr("Kiritgan o'zgarishlaringiz saqlanmagan. Saqlaysizmi?")
                             : qsTr("Kiritgan ma'lumotlaringiz saqlanmagan. Chiqsangiz, ular yo'qoladi.")
        onAboutToShow: answered = false
        // As the keyboard's focus: the ring shows where Enter goes.
        onOpened: stayButton.forceActiveFocus(Qt.TabFocusReason)
        // Escape, a click outside: stay.
        onClosed: if (!answered) UnsavedWork.stay()

        function answer(how) {
            dialog.answered = true;
            dialog.close();
            how();
        }

        actions: [
            TextButton {
                id: stayButton
                objectName: "unsavedStayButton"
                text: dialog.canSave ? qsTr("Bekor qilish") : qsTr("Qolish")
                Accessible.name: text
                onClicked: dialog.answer(() => UnsavedWork.stay())
                Keys.onReturnPressed: stayButton.clicked()
                Keys.onEnterPressed: stayButton.clicked()
            },
            TextButton {
                id: discardButton
                objectName: "unsavedDiscardButton"
                text: dialog.canSave ? qsTr("Saqlamaslik") : qsTr("Chiqish", "leave the screen without saving")
                color: AppTheme.danger
                Accessible.name: text
                onClicked: dialog.answer(() => UnsavedWork.discard())
                Keys.onReturnPressed: discardButton.clicked()
                Keys.onEnterPressed: discardButton.clicked()
            },
            FilledButton {
                id: saveButton
                objectName: "unsavedSaveButton"
                visible: dialog.canSave
                Layout.fillWidth: false
                implicitHeight: 44
                text: qsTr("Saqlash")
                Accessible.name: text
                onClicked: dialog.answer(() => UnsavedWork.save())
                Keys.onReturnPressed: saveButton.clicked()
                Keys.onEnterPressed: saveButton.clicked()
            }
        ]
    }
}
