pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// A reference picker of the profile form: a combo box over one reference
// list. It shows the chosen id's entry only when its list holds it (the id
// itself is kept either way). Opening it, or typing a letter on it, shows the
// list with a search line that narrows it as one types; Up/Down, Enter and
// Escape work the list. Disabled or empty, it does not open. While its list
// loads it spins; a list that failed says so under the box, with a retry.
ColumnLayout {
    id: root

    required property CvRefListModel model
    property string label
    property var chosenId: null
    property bool pickerEnabled: true
    property string error
    // The id of the entry the user chose.
    signal chosen(var refId)
    // The list failed and the user asks for it again.
    signal retryRequested()

    // Re-read whenever the list is replaced.
    readonly property string chosenName: model.total >= 0 ? model.nameOf(chosenId) : ""
    readonly property bool openable: pickerEnabled && model.total > 0
    property alias popupOpen: popup.opened

    Layout.fillWidth: true
    spacing: 4

    function openWith(seed) {
        if (!openable)
            return
        popup.seed = seed
        popup.open()
    }

    T.AbstractButton {
        id: box
        objectName: "pickerBox"
        Layout.fillWidth: true
        implicitHeight: 56
        enabled: root.pickerEnabled
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.label
        Accessible.description: root.error
        Accessible.onPressAction: root.openWith("")
        onClicked: root.openWith("")

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
                    || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))
                    || event.key === Qt.Key_F4) {
                root.openWith("")
                event.accepted = true
            } else if (event.text.length === 1 && event.text.trim() !== ""
                       && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                // Type-ahead: the typed letter starts the search.
                root.openWith(event.text)
                event.accepted = true
            }
        }

        background: Rectangle {
            radius: AppTheme.controlRadius
            antialiasing: true
            color: AppTheme.fieldFill
            opacity: box.enabled ? 1 : 0.6
            border.width: root.error !== "" ? AppTheme.errorBorderWidth
                        : box.activeFocus || popup.opened ? AppTheme.focusBorderWidth : 0
            border.color: root.error !== "" ? AppTheme.fieldError : AppTheme.fieldFocus
        }

        contentItem: Item {
            Text {
                x: AppTheme.fieldPadding
                y: 8
                width: parent.width - 2 * AppTheme.fieldPadding - 28
                text: root.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: AppTheme.fontFamily
                font.pixelSize: 12
                color: root.error !== "" ? AppTheme.fieldError : box.activeFocus ? AppTheme.fieldFocus : AppTheme.hint
            }
            Text {
                objectName: "pickerValue"
                x: AppTheme.fieldPadding
                y: 26
                width: parent.width - 2 * AppTheme.fieldPadding - 28
                text: root.chosenName !== "" ? root.chosenName
                    : root.pickerEnabled ? qsTr("Tanlang") : qsTr("Avval yuqorisini tanlang")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: root.chosenName !== "" ? AppTheme.fieldFont : AppTheme.hintFont
                color: root.chosenName !== "" ? AppTheme.text : AppTheme.hint
            }
            Spinner {
                objectName: "pickerLoading"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.loading
                size: 18
            }
            AppIcon {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.model.loading
                name: "arrow_drop_down"
                size: 26
                color: root.openable ? AppTheme.text : AppTheme.hint
            }
        }
    }

    AppText {
        objectName: "pickerError"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        visible: root.error !== ""
        role: AppTheme.BodySmall
        color: AppTheme.danger
        text: root.error
    }

    // The list did not come: what went wrong, and the way to ask again.
    RowLayout {
        objectName: "pickerLoadError"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        visible: root.model.error !== ""
        spacing: 4

        AppIcon {
            name: "error_outline"
            size: 16
            color: AppTheme.danger
        }
        AppText {
            Layout.fillWidth: true
            role: AppTheme.BodySmall
            color: AppTheme.danger
            wrapMode: Text.Wrap
            text: root.model.error
        }
        TextButton {
            id: retryButton
            objectName: "pickerRetry"
            text: qsTr("Qayta urinish")
            //: %1 is the list's label, e.g. "Region"
            Accessible.name: qsTr("%1 — qayta urinish").arg(root.label)
            Accessible.description: root.model.error
            onClicked: root.retryRequested()
            Keys.onReturnPressed: retryButton.clicked()
            Keys.onEnterPressed: retryButton.clicked()
        }
    }

    T.Popup {
        id: popup
        objectName: "pickerPopup"

        property string seed

        // Opens above the box when the window has more room there; the
        // list then grows and shrinks upwards, staying on the box.
        property bool above: false
        readonly property real gap: 4
        function place() {
            const win = box.Window.window
            if (!win)
                return
            const top = box.mapToItem(null, 0, 0).y
            const below = win.height - margins - (top + box.height + gap)
            const room = top - gap - margins
            above = below < implicitHeight && room > below
        }

        parent: box
        y: above ? -implicitHeight - gap : box.height + gap
        width: box.width
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 8
        margins: 8
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        onAboutToShow: {
            search.text = seed
            root.model.filter = seed
            list.currentIndex = Math.max(0, root.model.rowOf(root.chosenId))
            list.positionViewAtIndex(list.currentIndex, ListView.Center)
            place()
        }
        onOpened: {
            search.forceActiveFocus()
            search.cursorPosition = search.length
        }
        onClosed: {
            root.model.filter = ""
            box.forceActiveFocus()
        }

        function pick(row) {
            if (row < 0 || row >= root.model.count)
                return
            const picked = root.model.idAt(row)
            popup.close()
            root.chosen(picked)
        }

        background: CvPopupCard {
            radius: 16
        }

        contentItem: ColumnLayout {
            spacing: 6

            AppTextField {
                id: search
                objectName: "pickerSearch"
                Layout.fillWidth: true
                implicitHeight: 44
                leadingIcon: "search"
                placeholderText: qsTr("Qidirish")
                //: %1 is the list's label, e.g. "Region"
                Accessible.name: qsTr("%1 — qidirish").arg(root.label)
                onTextChanged: {
                    root.model.filter = text
                    list.currentIndex = 0
                }
                Keys.onDownPressed: list.incrementCurrentIndex()
                Keys.onUpPressed: list.decrementCurrentIndex()
                Keys.onReturnPressed: popup.pick(list.currentIndex)
                Keys.onEnterPressed: popup.pick(list.currentIndex)
            }

            ListView {
                id: list
                objectName: "pickerList"
                Layout.fillWidth: true
                implicitHeight: Math.min(contentHeight, 280)
                clip: true
                model: root.model
                boundsBehavior: Flickable.StopAtBounds
                highlightMoveDuration: 0
                Accessible.role: Accessible.List
                Accessible.name: root.label

                delegate: T.ItemDelegate {
                    id: item
                    required property int index
                    required property string name
                    required property var refId
                    width: ListView.view.width
                    implicitHeight: 40
                    leftPadding: 12
                    rightPadding: 12
                    focusPolicy: Qt.NoFocus
                    text: name
                    highlighted: ListView.isCurrentItem
                    Accessible.role: Accessible.ListItem
                    Accessible.name: name
                    Accessible.selected: refId === root.chosenId
                    Accessible.onPressAction: popup.pick(index)
                    onClicked: popup.pick(index)

                    background: Rectangle {
                        radius: 10
                        color: item.highlighted ? AppTheme.tint(AppTheme.primaryBlue, 0.12)
                             : AppTheme.tint(AppTheme.text, item.hovered ? 0.05 : 0)
                    }
                    contentItem: Text {
                        text: item.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        font: AppTheme.fieldFont
                        color: item.refId === root.chosenId ? AppTheme.primaryBlue : AppTheme.text
                    }
                }
            }

            AppText {
                visible: root.model.count === 0
                Layout.fillWidth: true
                Layout.margins: 8
                role: AppTheme.BodySmall
                text: qsTr("Hech narsa topilmadi")
            }
        }
    }
}
