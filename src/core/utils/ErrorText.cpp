/*
 * Turns a captured exception into screen text or a yes/no answer by rethrowing it and letting the
 * catch clauses sort it by type; a null pointer is answered first, since rethrowing one is
 * undefined.
 */
#include "core/utils/ErrorText.h"

#include "data/api/ApiException.h"

#include <QCoreApplication>

QString ErrorText::generic()
{
    return QCoreApplication::translate("ErrorText", "Xatolik yuz berdi");
}

QString ErrorText::of(std::exception_ptr error)
{
    if (!error)
        return generic();
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &e) {
        return e.firstError();
    } catch (...) {
        return generic();
    }
}

bool ErrorText::isUnreached(std::exception_ptr error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &e) {
        return e.kind() == ApiErrorKind::network;
    } catch (...) {
        return false;
    }
}
