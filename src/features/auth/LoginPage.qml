import QtQuick
import Zelvaro

// Temporary stand-in so that the "/login" route exists; the login screen
// replaces this file.
Rectangle {
    objectName: "loginPage"
    color: AppTheme.background
}
