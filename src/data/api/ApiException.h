#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

enum class ApiErrorKind {
    network,
    unauthorized,
    forbidden,
    notFound,
    conflict,
    validation,
    passwordChangeRequired,
    tooManyRequests,
    serviceUnavailable,
    unknown,
};

QString apiErrorKindName(ApiErrorKind kind);
ApiErrorKind apiErrorKindForStatus(int status);
// The Uzbek text for a status whose answer carried no message of its own.
QString defaultMessageForStatus(int status);
QString networkErrorMessage();

// Validation messages per field, in the order the server sent them.
using FieldErrors = QList<std::pair<QString, QStringList>>;

// The only error that leaves the server layer.
class ApiException : public std::exception
{
public:
    ApiException(ApiErrorKind kind, QString message, std::optional<int> statusCode = std::nullopt,
                 FieldErrors fieldErrors = {});

    static ApiException network();
    // A status whose answer carried no message: the text is ours.
    static ApiException withoutMessage(int status, FieldErrors fieldErrors = {});
    // A text of ours, made again by text() whenever it is read, so it
    // follows the language chosen since.
    static ApiException ofOwnText(ApiErrorKind kind, std::function<QString()> text,
                                  std::optional<int> statusCode = std::nullopt,
                                  FieldErrors fieldErrors = {});

    ApiErrorKind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    std::optional<int> statusCode() const { return m_statusCode; }
    const FieldErrors &fieldErrors() const { return m_fieldErrors; }

    // What screens show: the first "general" message, else the first message
    // of the first field, else the message; a text of ours in the language
    // chosen when it is read.
    QString firstError() const;
    // "ApiException(ApiErrorKind.<kind>, <status|null>): <message>"
    QString toString() const;
    const char *what() const noexcept override;

private:
    ApiErrorKind m_kind;
    QString m_message;
    std::optional<int> m_statusCode;
    FieldErrors m_fieldErrors;
    QByteArray m_what;
    std::function<QString()> m_ownText;
};
