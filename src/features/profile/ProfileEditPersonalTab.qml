import QtQuick
import QtQuick.Layouts
import Zelvaro

// The "Shaxsiy" tab: personal data, the passport, the residence address.
ColumnLayout {
    id: tab

    required property ProfileEditFormState form

    spacing: 16

    // Two fields on one row; each says its share of the width.
    component Pair: RowLayout {
        Layout.fillWidth: true
        spacing: 12
    }

    CvSection {
        objectName: "personalSection"
        icon: "person"
        title: qsTr("Shaxsiy ma'lumotlar")

        CvTextField { form: tab.form; key: "name"; label: /*: Full name: surname, first name, patronymic */ qsTr("F.I.O."); required: true }
        CvTextField { form: tab.form; key: "email"; label: qsTr("Email"); required: true; inputHints: Qt.ImhEmailCharactersOnly }
        CvTextField { form: tab.form; key: "phone"; label: qsTr("Telefon"); inputHints: Qt.ImhDialableCharactersOnly }
        CvTextField { form: tab.form; key: "position"; label: qsTr("Lavozim") }
        CvRefPicker {
            objectName: "organizationPicker"
            model: tab.form.organizations
            label: qsTr("Tashkilot")
            chosenId: tab.form.organizationId
            onChosen: refId => tab.form.chooseOrganization(refId)
            onRetryRequested: tab.form.retryList(tab.form.organizations)
        }
        CvDateField { form: tab.form; key: "birthDate"; label: qsTr("Tug'ilgan sana") }
        CvGenderSelector {
            objectName: "genderSelector"
            value: tab.form.gender
            onPicked: value => tab.form.setGender(value)
        }
        CvTextField { form: tab.form; key: "birthPlace"; label: qsTr("Tug'ilgan joy") }
        Pair {
            CvTextField { form: tab.form; key: "nationality"; label: qsTr("Millati"); Layout.preferredWidth: (parent.width - 12) / 2 }
            CvTextField { form: tab.form; key: "citizenship"; label: qsTr("Fuqaroligi"); Layout.preferredWidth: (parent.width - 12) / 2 }
        }
        Pair {
            CvTextField { form: tab.form; key: "height"; label: qsTr("Bo'y (sm)"); digits: true; Layout.preferredWidth: (parent.width - 12) / 2 }
            CvTextField { form: tab.form; key: "weight"; label: qsTr("Vazn (kg)"); digits: true; Layout.preferredWidth: (parent.width - 12) / 2 }
        }
    }

    CvSection {
        objectName: "passportSection"
        icon: "badge"
        //: The identity document (passport) section
        title: qsTr("Hujjat")

        Pair {
            // Letters; the save turns them to capitals.
            CvTextField { form: tab.form; key: "pSeries"; label: /*: Passport series */ qsTr("Seriya"); hint: "AA"; Layout.preferredWidth: (parent.width - 12) * 2 / 5 }
            // Text, so leading zeros stay.
            CvTextField { form: tab.form; key: "pNumber"; label: /*: Passport number */ qsTr("Raqam"); hint: "1234567"; inputHints: Qt.ImhDigitsOnly; Layout.preferredWidth: (parent.width - 12) * 3 / 5 }
        }
        CvTextField { form: tab.form; key: "jshshir"; label: /*: Personal identification number (14 digits) */ qsTr("JSHSHIR"); hint: /*: Hint: the personal identification number has 14 digits */ qsTr("14 raqam"); inputHints: Qt.ImhDigitsOnly }
        CvDateField { form: tab.form; key: "pIssue"; label: /*: Date the passport was issued */ qsTr("Berilgan sana") }
        CvDateField { form: tab.form; key: "pExpire"; label: /*: Date the passport expires */ qsTr("Amal qilish muddati") }
    }

    CvSection {
        objectName: "residenceSection"
        icon: "location_on"
        title: qsTr("Yashash manzili")

        CvRefPicker {
            objectName: "regionPicker"
            model: tab.form.regions
            label: qsTr("Viloyat")
            chosenId: tab.form.regionId
            onChosen: refId => tab.form.chooseRegion(refId)
            onRetryRequested: tab.form.retryList(tab.form.regions)
        }
        CvRefPicker {
            objectName: "districtPicker"
            model: tab.form.districts
            label: qsTr("Tuman")
            chosenId: tab.form.districtId
            pickerEnabled: tab.form.districtEnabled
            error: tab.form.errors["district"] ?? ""
            onChosen: refId => tab.form.chooseDistrict(refId)
            onRetryRequested: tab.form.retryList(tab.form.districts)
        }
        CvRefPicker {
            objectName: "quarterPicker"
            model: tab.form.quarters
            label: qsTr("Mahalla")
            chosenId: tab.form.quarterId
            pickerEnabled: tab.form.quarterEnabled
            error: tab.form.errors["quarter"] ?? ""
            onChosen: refId => tab.form.chooseQuarter(refId)
            onRetryRequested: tab.form.retryList(tab.form.quarters)
        }
        CvTextField { form: tab.form; key: "address"; label: qsTr("To'liq manzil"); lines: 2 }
    }
}
