import QtQuick
import QtQuick.Controls
import Zelvaro

// The application root: the repository scope at the very top, then the
// frame that follows the language and the theme and opens screens by route
// name. AppTheme itself follows the theme mode and blends the change.
Item {
    id: root

    required property Repository repository
    readonly property string title: "Zelvaro"
    readonly property alias navigator: navigator

    RepositoryScope {
        anchors.fill: parent
        repository: root.repository

        LocaleFollower {
            id: language
        }

        Control {
            id: frame
            anchors.fill: parent
            locale: language.locale
            background: Rectangle {
                color: AppTheme.background
            }
            contentItem: Navigator {
                id: navigator
                initialRoute: "/"
                stack: stack

                StackView {
                    id: stack
                    anchors.fill: parent
                }
            }
        }

        MessageHost {
            anchors.fill: parent
        }

        UnsavedWorkGuard {
            anchors.fill: parent
        }

        SessionEnd {
            navigator: navigator
        }
    }
}
