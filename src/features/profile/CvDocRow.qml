import QtQuick
import QtQuick.Layouts
import Zelvaro

// One diploma line: the PDF mark, its label, and the upload button, or a
// small spinner while its own upload runs.
RowLayout {
    id: row

    property string label
    property bool busy: false
    signal upload()

    Layout.fillWidth: true
    spacing: 12

    AppIcon {
        name: "picture_as_pdf"
        size: 24
        color: AppTheme.danger
    }
    AppText {
        Layout.fillWidth: true
        role: AppTheme.BodyLarge
        elide: Text.ElideRight
        text: row.label
    }
    Item {
        implicitWidth: uploadButton.implicitWidth
        implicitHeight: 40

        Spinner {
            objectName: "docSpinner"
            anchors.centerIn: parent
            visible: row.busy
            size: 22
            lineWidth: 2.5
        }
        OutlinedButton {
            id: uploadButton
            objectName: "docUpload"
            anchors.fill: parent
            visible: !row.busy
            implicitHeight: 40
            leftPadding: 14
            rightPadding: 16
            icon.name: "upload"
            //: Upload a file
            text: qsTr("Yuklash")
            //: %1 is the diploma, e.g. "Bachelor's diploma"
            Accessible.name: qsTr("%1 — yuklash").arg(row.label)
            onClicked: row.upload()
            Keys.onReturnPressed: uploadButton.clicked()
            Keys.onEnterPressed: uploadButton.clicked()
        }
    }
}
