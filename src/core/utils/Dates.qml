pragma Singleton
import QtQml
import Zelvaro

// Dates in the chosen language for bindings. Each function reads
// DateForms.language, which makes it a dependency of the calling binding:
// the shown date follows a language change.
QtObject {
    function fullDate(year: int, month: int, day: int): string {
        void DateForms.language
        return DateForms.fullDate(year, month, day)
    }
}
