pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zelvaro

// Where a signed-in user lives: five tab screens, created together and kept
// alive, and the bar to switch between them: along the bottom in a narrow
// window, a rail on the left from `railWidth` on. While an update is required
// it shows only the update screen.
Item {
    id: shell
    objectName: "homeShell"

    // From here on the window is wide enough that the tabs take the side.
    readonly property real railWidth: 1000
    readonly property bool wide: width >= railWidth
    readonly property bool shortcutsEnabled: onTop && !UpdateGate.required

    // Ctrl+1 to Ctrl+5 work while the shell is the screen on top.
    readonly property bool onTop: T.StackView.view === null || T.StackView.status === T.StackView.Active

    // A tab button, so a screen reader meets page tabs (a plain button's own
    // role would win over Accessible.role); the shell, not the button, keeps
    // which one is selected.
    component NavButton: T.TabButton {
        id: navButton

        required property var item
        required property int index
        required property bool selected
        property bool shortcutEnabled: true
        readonly property color tone: NavLook.color(selected, AppTheme.dark)

        text: item.label
        checkable: false
        Accessible.name: item.label
        Accessible.selected: selected
        Accessible.onPressAction: navButton.clicked()
        implicitHeight: 66
        Keys.onReturnPressed: navButton.clicked()
        Keys.onEnterPressed: navButton.clicked()

        Shortcut {
            sequence: "Ctrl+" + (navButton.index + 1)
            enabled: navButton.shortcutEnabled
            onActivated: navButton.clicked()
        }

        FocusRing { control: navButton; cornerRadius: 16 }

        // The touch feedback, clipped to corners of 16.
        background: Rectangle {
            radius: 16
            antialiasing: true
            color: AppTheme.tint(AppTheme.text, navButton.down ? 0.10 : navButton.hovered ? 0.04 : 0)
            border.width: navButton.visualFocus ? 1 : 0
            border.color: AppTheme.fieldFocus
        }

        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 3

                Rectangle {
                    objectName: "navPill"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: icon.width + 28
                    height: icon.height + 10
                    radius: 14
                    antialiasing: true
                    color: NavLook.pillColor(navButton.selected)

                    Behavior on color {
                        ColorAnimation {
                            duration: NavLook.pillAnimationDuration
                            // ease-out
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
                        }
                    }

                    AppIcon {
                        id: icon
                        anchors.centerIn: parent
                        name: navButton.item.icon
                        size: 23
                        color: navButton.tone
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: navButton.item.label
                    textFormat: Text.PlainText
                    font: NavLook.labelFont(navButton.selected)
                    color: navButton.tone
                }
            }
        }
    }

    component BottomNav: Rectangle {
        id: nav

        required property int selectedIndex
        required property var items
        property bool shortcutsEnabled: true
        signal selected(int index)

        implicitHeight: 66 + 1
        color: AppTheme.card
        Accessible.role: Accessible.PageTabList

        Rectangle {
            width: parent.width
            height: 1
            color: AppTheme.divider
        }

        Row {
            y: 1
            width: parent.width
            height: 66

            Repeater {
                model: nav.items
                delegate: NavButton {
                    required property var modelData
                    objectName: "navButton" + index
                    item: modelData
                    selected: index === nav.selectedIndex
                    width: nav.width / nav.items.length
                    height: 66
                    shortcutEnabled: nav.shortcutsEnabled
                    onClicked: nav.selected(index)
                }
            }
        }
    }

    // The same buttons stacked down the left edge of a wide window.
    component NavRail: Rectangle {
        id: rail

        required property int selectedIndex
        required property var items
        property bool shortcutsEnabled: true
        signal selected(int index)

        implicitWidth: 88 + 1
        color: AppTheme.card
        Accessible.role: Accessible.PageTabList

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: AppTheme.divider
        }

        Column {
            x: 4
            y: 12
            width: 80
            spacing: 4

            Repeater {
                model: rail.items
                delegate: NavButton {
                    required property var modelData
                    objectName: "railButton" + index
                    item: modelData
                    selected: index === rail.selectedIndex
                    width: 80
                    height: 66
                    shortcutEnabled: rail.shortcutsEnabled
                    onClicked: rail.selected(index)
                }
            }
        }
    }

    HomeShellState {
        id: pageState
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background
    }

    // Built only while it is shown: a hidden screen still lays out its texts.
    Loader {
        anchors.fill: parent
        active: UpdateGate.required
        source: Qt.resolvedUrl("UpdateRequiredScreen.qml")
    }

    RowLayout {
        objectName: "shellBody"
        anchors.fill: parent
        visible: !UpdateGate.required
        spacing: 0

        // First, so Tab meets the tabs before the screen as the eye does.
        NavRail {
            objectName: "navRail"
            visible: shell.wide
            Layout.fillHeight: true
            selectedIndex: pageState.currentIndex
            items: pageState.navItems
            shortcutsEnabled: shell.shortcutsEnabled && shell.wide
            onSelected: index => pageState.select(index)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Item {
                objectName: "tabSlots"
                Layout.fillWidth: true
                Layout.fillHeight: true

                // No tab is created, and none loads, while an update is required.
                Repeater {
                    model: UpdateGate.required ? [] : pageState.items
                    delegate: Loader {
                        required property var modelData
                        required property int index
                        objectName: "tabSlot" + index
                        anchors.fill: parent
                        visible: index === pageState.currentIndex
                        source: modelData.source
                    }
                }
            }

            BottomNav {
                objectName: "bottomNav"
                visible: !shell.wide
                Layout.fillWidth: true
                selectedIndex: pageState.currentIndex
                items: pageState.navItems
                shortcutsEnabled: shell.shortcutsEnabled && !shell.wide
                onSelected: index => pageState.select(index)
            }
        }
    }
}
