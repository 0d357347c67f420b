/*
 * Defines the value that carries one support message from the JSON reader to QML.
 */
#pragma once

#include "data/models/JsonRead.h"

#include <QObject>
#include <QString>

// One message of the support conversation.
struct SupportMessage
{
    Q_GADGET
    Q_PROPERTY(QString sender_type MEMBER sender_type)
    Q_PROPERTY(QString sender_name MEMBER sender_name)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString created_at MEMBER created_at)
    Q_PROPERTY(bool isMine READ isMine)
public:
    // A message without a sender type counts as "system", so isMine is false for it.
    QString sender_type = QStringLiteral("system");
    QString sender_name;
    QString body;
    QString created_at;

    static SupportMessage fromJson(const Json::Object &o);

    // The user's own message; exact, case-sensitive.
    bool isMine() const { return sender_type == QLatin1String("user"); }
    // There is no id to compare: two messages with equal sender, text and time are equal.
    bool operator==(const SupportMessage &) const = default;
};
