import QtQuick
import QtQuick.Layouts
import Zelvaro

// The "Qo'shimcha" tab: the two free texts and their AI rewrite.
ColumnLayout {
    id: tab

    required property ProfileEditFormState form

    spacing: 16

    CvSection {
        objectName: "extraSection"
        icon: "star"
        title: qsTr("Qo'shimcha", "extra information tab")
        action: Item {
            implicitWidth: enhanceButton.implicitWidth
            implicitHeight: enhanceButton.implicitHeight

            Spinner {
                objectName: "enhanceSpinner"
                anchors.centerIn: parent
                visible: tab.form.enhancing
                size: 22
                lineWidth: 2.5
            }
            TextButton {
                id: enhanceButton
                objectName: "enhanceButton"
                anchors.fill: parent
                visible: !tab.form.enhancing
                icon.name: "auto_awesome"
                //: Let the AI rewrite the texts below
                text: qsTr("AI yaxshilash")
                Accessible.name: text
                onClicked: tab.form.enhance()
                Keys.onReturnPressed: enhanceButton.clicked()
                Keys.onEnterPressed: enhanceButton.clicked()
            }
        }

        CvTextField { form: tab.form; key: "achievements"; label: qsTr("Yutuqlar"); lines: 3 }
        CvTextField { form: tab.form; key: "courses"; label: qsTr("Kurslar / sertifikatlar"); lines: 3 }
    }
}
