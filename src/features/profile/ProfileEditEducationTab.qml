import QtQuick
import QtQuick.Layouts
import Zelvaro

// The "Ta'lim" tab: the three degrees and the diploma uploads.
ColumnLayout {
    id: tab

    required property ProfileEditFormState form
    // A diploma row asks the page to pick its file.
    signal uploadRequested(string type)

    spacing: 16

    component Pair: RowLayout {
        Layout.fillWidth: true
        spacing: 12
    }

    CvSection {
        objectName: "bachelorSection"
        icon: "school"
        title: qsTr("Ta'lim — bakalavr")

        CvTextField { form: tab.form; key: "bUni"; label: qsTr("Universitet") }
        CvTextField { form: tab.form; key: "bSpec"; label: qsTr("Mutaxassislik") }
        Pair {
            CvTextField { form: tab.form; key: "bYear"; label: qsTr("Bitirgan yili"); digits: true; Layout.preferredWidth: (parent.width - 12) / 2 }
            CvTextField { form: tab.form; key: "bDip"; label: qsTr("Diplom raqami"); Layout.preferredWidth: (parent.width - 12) / 2 }
        }
    }

    CvSection {
        objectName: "masterSection"
        icon: "school"
        title: qsTr("Ta'lim — magistratura")

        CvTextField { form: tab.form; key: "mUni"; label: qsTr("Universitet") }
        CvTextField { form: tab.form; key: "mSpec"; label: qsTr("Mutaxassislik") }
        Pair {
            CvTextField { form: tab.form; key: "mYear"; label: qsTr("Bitirgan yili"); digits: true; Layout.preferredWidth: (parent.width - 12) / 2 }
            CvTextField { form: tab.form; key: "mDip"; label: qsTr("Diplom raqami"); Layout.preferredWidth: (parent.width - 12) / 2 }
        }
    }

    CvSection {
        objectName: "phdSection"
        icon: "workspace_premium"
        title: qsTr("Ilmiy daraja (PhD)")

        CvTextField { form: tab.form; key: "phdTitle"; label: qsTr("Ilmiy unvon / daraja") }
        CvTextField { form: tab.form; key: "phdUni"; label: qsTr("Muassasa") }
        CvTextField { form: tab.form; key: "phdSpec"; label: qsTr("Yo'nalish") }
        CvTextField { form: tab.form; key: "phdYear"; label: /*: Year the PhD was awarded */ qsTr("Yili"); digits: true }
    }

    CvSection {
        objectName: "diplomaSection"
        icon: "description"
        title: qsTr("Diplomlar (PDF)")

        Repeater {
            model: [{ type: "bachelor_diploma", label: qsTr("Bakalavr diplomi") },
                    { type: "master_diploma", label: qsTr("Magistr diplomi") },
                    { type: "phd_diploma", label: qsTr("PhD diplomi") }]
            delegate: CvDocRow {
                required property var modelData
                objectName: "doc_" + modelData.type
                label: modelData.label
                busy: tab.form.uploading.indexOf(modelData.type) >= 0
                onUpload: tab.uploadRequested(modelData.type)
            }
        }
    }
}
