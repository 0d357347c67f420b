/*
 * Turns HTTP statuses and transport failures into one exception type that carries a kind, a
 * message, an optional status and field errors. A status is mapped twice: to a kind for code to
 * branch on and to a default text for people. Texts made here are kept as a function beside the
 * finished string, so firstError() follows a language change while message(), toString() and
 * what() keep the wording from construction.
 */
#include "data/api/ApiException.h"

#include <QCoreApplication>

QString apiErrorKindName(ApiErrorKind kind)
{
    switch (kind) {
    case ApiErrorKind::network: return QStringLiteral("network");
    case ApiErrorKind::unauthorized: return QStringLiteral("unauthorized");
    case ApiErrorKind::forbidden: return QStringLiteral("forbidden");
    case ApiErrorKind::notFound: return QStringLiteral("notFound");
    case ApiErrorKind::conflict: return QStringLiteral("conflict");
    case ApiErrorKind::validation: return QStringLiteral("validation");
    case ApiErrorKind::passwordChangeRequired: return QStringLiteral("passwordChangeRequired");
    case ApiErrorKind::tooManyRequests: return QStringLiteral("tooManyRequests");
    case ApiErrorKind::serviceUnavailable: return QStringLiteral("serviceUnavailable");
    case ApiErrorKind::unknown: return QStringLiteral("unknown");
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so
    // compilers can warn when a new kind is left out.
    return QStringLiteral("unknown");
}

ApiErrorKind apiErrorKindForStatus(int status)
{
    switch (status) {
    case 401: return ApiErrorKind::unauthorized;
    case 403: return ApiErrorKind::forbidden;
    case 404: return ApiErrorKind::notFound;
    case 409: return ApiErrorKind::conflict;
    case 422: return ApiErrorKind::validation;
    case 423: return ApiErrorKind::passwordChangeRequired;
    case 429: return ApiErrorKind::tooManyRequests;
    case 503: return ApiErrorKind::serviceUnavailable;
    default: return ApiErrorKind::unknown;
    }
}

// Covers a slightly different set than the kinds: 413 has its own text here but maps to the kind
// unknown.
QString defaultMessageForStatus(int status)
{
    switch (status) {
    case 401: return QCoreApplication::translate("ApiException", "Avtorizatsiya talab qilinadi.");
    case 403: return QCoreApplication::translate("ApiException", "Ruxsat yo'q.");
    case 404: return QCoreApplication::translate("ApiException", "Topilmadi.");
    case 409: return QCoreApplication::translate("ApiException", "Takroriy amal.");
    case 413: return QCoreApplication::translate("ApiException", "So'rov hajmi juda katta.");
    case 422: return QCoreApplication::translate("ApiException", "Ma'lumotlar noto'g'ri.");
    case 429: return QCoreApplication::translate("ApiException", "So'rovlar juda ko'p. Birozdan so'ng urining.");
    case 503: return QCoreApplication::translate("ApiException", "Xizmat vaqtincha ishlamayapti.");
    default: return QCoreApplication::translate("ApiException", "Xatolik yuz berdi.");
    }
}

QString networkErrorMessage()
{
    return QCoreApplication::translate("ApiException", "Internet aloqasi yo'q yoki server javob bermadi.");
}

// m_what is built by toString(), which reads the kind, message and status, so those members must
// stay declared before m_what in the class.
ApiException::ApiException(ApiErrorKind kind, QString message, std::optional<int> statusCode,
                           FieldErrors fieldErrors)
    : m_kind(kind), m_message(std::move(message)), m_statusCode(statusCode),
      m_fieldErrors(std::move(fieldErrors)), m_what(toString().toUtf8())
{
}

ApiException ApiException::network()
{
    return ofOwnText(ApiErrorKind::network, networkErrorMessage);
}

// text() runs once now to fill the message and again on each firstError(), so it must not be empty
// and whatever it captures must outlive the exception and its copies.
ApiException ApiException::ofOwnText(ApiErrorKind kind, std::function<QString()> text,
                                     std::optional<int> statusCode, FieldErrors fieldErrors)
{
    ApiException e(kind, text(), statusCode, std::move(fieldErrors));
    e.m_ownText = std::move(text);
    return e;
}

ApiException ApiException::withoutMessage(int status, FieldErrors fieldErrors)
{
    return ofOwnText(apiErrorKindForStatus(status), [status] { return defaultMessageForStatus(status); },
                     status, std::move(fieldErrors));
}

// With the fields email: "a" and general: "b" this gives "b", whatever their order. An empty
// "general" list is passed over, and after that only the first field is looked at.
QString ApiException::firstError() const
{
    for (const auto &[field, messages] : m_fieldErrors) {
        if (field == u"general" && !messages.isEmpty())
            return messages.first();
    }
    if (!m_fieldErrors.isEmpty() && !m_fieldErrors.first().second.isEmpty())
        return m_fieldErrors.first().second.first();
    return m_ownText ? m_ownText() : m_message;
}

// A 404 without a message, untranslated, reads "ApiException(ApiErrorKind.notFound, 404):
// Topilmadi."
QString ApiException::toString() const
{
    const QString status = m_statusCode ? QString::number(*m_statusCode) : QStringLiteral("null");
    return QStringLiteral("ApiException(ApiErrorKind.") + apiErrorKindName(m_kind)
           + QStringLiteral(", ") + status + QStringLiteral("): ") + m_message;
}

// The bytes were encoded in the constructor, so nothing is allocated here; the pointer lives as
// long as this exception.
const char *ApiException::what() const noexcept
{
    return m_what.constData();
}
