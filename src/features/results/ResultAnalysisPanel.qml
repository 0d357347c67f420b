pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// The AI analysis of a result in a centred modal panel, 85 % of the window's
// height, with a close button; Escape closes it too. It shows one pending
// analysis: a spinner with its caption, the error without a retry (the user
// closes and asks again), or the analysis as plain text.
T.Popup {
    id: panel

    property Pending analysis
    // The analysis' shape with nothing in it, while no value is there.
    property var blank: ({"strategy": "", "sections": []})

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 720, 720)
    height: parent ? Math.round(parent.height * 0.85) : 600
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 20

    background: Rectangle {
        radius: AppTheme.sheetRadius
        antialiasing: true
        color: AppTheme.sheet
    }

    T.Overlay.modal: Rectangle {
        color: AppTheme.tint(AppTheme.ink, 0.5)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    onOpened: closeButton.forceActiveFocus(Qt.TabFocusReason)

    component Heading: RowLayout {
        id: heading

        required property string title
        required property string icon
        required property color tone

        spacing: 8

        AppIcon {
            name: heading.icon
            size: 18
            color: heading.tone
        }
        // One line: a wrapping text in a row is measured before its width
        // is known and leaves the row too tall.
        AppText {
            Layout.fillWidth: true
            role: AppTheme.TitleMedium
            elide: Text.ElideRight
            text: heading.title
        }
    }

    // A dot at the first line's height, the text wrapping under itself.
    component Bullet: Item {
        id: bullet

        required property string modelData

        objectName: "analysisBullet"
        Layout.fillWidth: true
        implicitHeight: bulletText.implicitHeight

        Rectangle {
            readonly property real firstLine: bulletText.lineCount > 0
                                              ? bulletText.contentHeight / bulletText.lineCount
                                              : bulletText.font.pixelSize
            y: Math.round((firstLine - height) / 2)
            width: 6
            height: 6
            radius: 3
            antialiasing: true
            color: AppTheme.slate400
        }
        SelectableText {
            id: bulletText
            x: 16
            width: bullet.width - 16
            role: AppTheme.BodyMedium
            color: AppTheme.text
            wrapMode: Text.Wrap
            text: bullet.modelData
        }
    }

    contentItem: Item {
        T.Button {
            id: closeButton
            objectName: "closeAnalysis"
            anchors.right: parent.right
            anchors.top: parent.top
            z: 1
            width: 40
            height: 40
            Accessible.name: qsTr("Yopish")
            Accessible.onPressAction: closeButton.clicked()
            onClicked: panel.close()
            Keys.onReturnPressed: closeButton.clicked()
            Keys.onEnterPressed: closeButton.clicked()

            FocusRing { control: closeButton; cornerRadius: closeButton.width / 2 }
            IconTip { button: closeButton }

            background: Rectangle {
                radius: width / 2
                antialiasing: true
                color: AppTheme.tint(AppTheme.text, closeButton.down ? 0.12
                                                   : closeButton.hovered || closeButton.visualFocus ? 0.06 : 0)
            }
            contentItem: AppIcon {
                name: "close"
                size: 22
                color: AppTheme.text
            }
        }

        ColumnLayout {
            objectName: "analysisWaiting"
            anchors.centerIn: parent
            visible: panel.analysis !== null && panel.analysis.waiting
            spacing: 16

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 24
                role: AppTheme.BodyMedium
                text: qsTr("AI tahlil qilmoqda…")
            }
        }

        AsyncView {
            id: view
            anchors.fill: parent
            visible: panel.analysis !== null && !panel.analysis.waiting
            pending: panel.analysis

            content: Component {
                Flickable {
                    id: flick

                    readonly property var result: view.pending && view.pending.done ? view.pending.value : panel.blank

                    contentWidth: width
                    contentHeight: column.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    ColumnLayout {
                        id: column
                        width: flick.width
                        spacing: 12

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.rightMargin: 48
                            spacing: 8

                            AppIcon {
                                name: "auto_awesome"
                                size: 22
                                color: AppTheme.primaryBlue
                            }
                            AppText {
                                Layout.fillWidth: true
                                role: AppTheme.TitleLarge
                                text: qsTr("AI tahlili")
                            }
                        }
                        SelectableText {
                            objectName: "strategy"
                            Layout.fillWidth: true
                            role: AppTheme.BodyMedium
                            color: AppTheme.text
                            wrapMode: Text.Wrap
                            text: flick.result.strategy
                        }
                        Repeater {
                            model: flick.result.sections
                            delegate: ColumnLayout {
                                id: sectionColumn
                                required property var modelData

                                Layout.fillWidth: true
                                Layout.topMargin: 8
                                spacing: 8

                                Heading {
                                    Layout.fillWidth: true
                                    title: sectionColumn.modelData.title
                                    icon: sectionColumn.modelData.icon
                                    tone: sectionColumn.modelData.color
                                }
                                Repeater {
                                    model: sectionColumn.modelData.bullets
                                    delegate: Bullet {}
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
