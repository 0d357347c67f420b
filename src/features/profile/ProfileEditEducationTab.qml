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
        title: "Ta'lim — bakalavr"

        CvTextField { form: tab.form; key: "bUni"; label: "Universitet" }
        CvTextField { form: tab.form; key: "bSpec"; label: "Mutaxassislik" }
        Pair {
            CvTextField { form: tab.form; key: "bYear"; label: "Bitirgan yili"; digits: true; Layout.preferredWidth: (parent.width - 12) / 2 }
            CvTextField { form: tab.form; key: "bDip"; label: "Diplom raqami"; Layout.preferredWidth: (parent.width - 12) / 2 }
        }
    }

    CvSection {
        objectName: "masterSection"
        icon: "school"
        title: "Ta'lim — magistratura"

        CvTextField { form: tab.form; key: "mUni"; label: "Universitet" }
        CvTextField { form: tab.form; key: "mSpec"; label: "Mutaxassislik" }
        Pair {
            CvTextField { form: tab.form; key: "mYear"; label: "Bitirgan yili"; digits: true; Layout.preferredWidth: (parent.width - 12) / 2 }
            CvTextField { form: tab.form; key: "mDip"; label: "Diplom raqami"; Layout.preferredWidth: (parent.width - 12) / 2 }
        }
    }

    CvSection {
        objectName: "phdSection"
        icon: "workspace_premium"
        title: "Ilmiy daraja (PhD)"

        CvTextField { form: tab.form; key: "phdTitle"; label: "Ilmiy unvon / daraja" }
        CvTextField { form: tab.form; key: "phdUni"; label: "Muassasa" }
        CvTextField { form: tab.form; key: "phdSpec"; label: "Yo'nalish" }
        CvTextField { form: tab.form; key: "phdYear"; label: "Yili"; digits: true }
    }

    CvSection {
        objectName: "diplomaSection"
        icon: "description"
        title: "Diplomlar (PDF)"

        Repeater {
            model: [{ type: "bachelor_diploma", label: "Bakalavr diplomi" },
                    { type: "master_diploma", label: "Magistr diplomi" },
                    { type: "phd_diploma", label: "PhD diplomi" }]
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
