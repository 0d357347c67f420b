import QtQuick
import QtQuick.Layouts
import Zelvaro

// The "Tajriba" tab: the work history cards and the languages.
ColumnLayout {
    id: tab

    required property ProfileEditFormState form

    spacing: 16

    CvSection {
        objectName: "workSection"
        icon: "work"
        title: qsTr("Ish tajribasi")
        action: TextButton {
            id: addWork
            objectName: "addWork"
            icon.name: "add"
            text: qsTr("Qo'shish")
            Accessible.name: qsTr("Ish joyi qo'shish")
            Accessible.onPressAction: addWork.clicked()
            onClicked: tab.form.addWork()
            Keys.onReturnPressed: addWork.clicked()
            Keys.onEnterPressed: addWork.clicked()
        }

        AppText {
            objectName: "noWork"
            Layout.fillWidth: true
            visible: tab.form.work.count === 0
            role: AppTheme.BodyMedium
            text: qsTr("Ish joyi qo'shilmagan")
        }
        Repeater {
            objectName: "workCards"
            model: tab.form.work
            delegate: CvWorkCard {
                work: tab.form.work
            }
        }
    }

    CvSection {
        objectName: "languagesSection"
        icon: "translate"
        title: qsTr("Tillar")

        CvLanguagesField {
            form: tab.form
        }
    }
}
