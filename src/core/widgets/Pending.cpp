#include "core/widgets/Pending.h"

Pending::Pending(QObject *parent) : QObject(parent) {}

void Pending::complete(QVariant value)
{
    if (m_state != Waiting)
        return;
    m_state = Done;
    m_value = std::move(value);
    Q_EMIT changed();
}

void Pending::fail(const QString &message)
{
    if (m_state != Waiting)
        return;
    m_state = Failed;
    m_message = message;
    Q_EMIT changed();
}

void Pending::fail(std::exception_ptr error)
{
    fail(ErrorText::of(std::move(error)));
}
