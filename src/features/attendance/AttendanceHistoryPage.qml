pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zelvaro

// Every day of the attendance history the server sends, newest first.
FocusScope {
    id: page
    objectName: "attendanceHistoryPage"

    AttendanceHistoryPageState {
        id: pageState
        repository: RepositoryScope.repository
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
            title: qsTr("Davomat tarixi")
        }

        AsyncView {
            objectName: "historyView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pending: pageState.pending
            retry: pageState.reload

            content: Component {
                Item {
                    EmptyState {
                        objectName: "historyEmpty"
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 480)
                        visible: pageState.days.length === 0
                        icon: "event_busy"
                        title: qsTr("Tarix bo'sh")
                    }

                    AppListView {
                        id: list
                        objectName: "historyList"
                        anchors.fill: parent
                        visible: pageState.days.length > 0
                        model: pageState.days
                        spacing: 8
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        topMargin: 24
                        bottomMargin: 24

                        delegate: AttendanceRow {
                            required property var modelData
                            required property int index
                            objectName: "historyRow"
                            x: (list.width - width) / 2
                            width: Math.min(list.width - 48, 760)
                            day: modelData
                            Accessible.description: ListPosition.of(index, list.count)
                        }
                    }
                }
            }
        }
    }
}
