#include "core/widgets/Pending.h"

#include "core/utils/UiLanguage.h"

Pending::Pending(QObject *parent) : QObject(parent)
{
    connect(&UiLanguage::instance(), &UiLanguage::changed, this, &Pending::retranslate);
}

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
    if (m_state != Waiting)
        return;
    m_error = error;
    fail(ErrorText::of(std::move(error)));
}

void Pending::completeWith(std::function<QVariant()> compose)
{
    if (m_state != Waiting)
        return;
    m_compose = std::move(compose);
    complete(m_compose());
}

void Pending::retranslate()
{
    if (m_state == Done && m_compose)
        m_value = m_compose();
    else if (m_state == Failed && m_error)
        m_message = ErrorText::of(m_error);
    else
        return;
    Q_EMIT changed();
}
