import QtQuick

// The screens' lists. None draws a highlight: Qt's invisible stand-in would
// follow the current row's size with a smoothed animation, which kept the
// window drawing for seconds after a list opened.
ListView {
    highlightFollowsCurrentItem: false
}
