import QtQuick
import Zelvaro

// Temporary stand-in so that the "/home" route exists; the home shell
// replaces this file.
Rectangle {
    objectName: "homeShell"
    color: AppTheme.background
}
