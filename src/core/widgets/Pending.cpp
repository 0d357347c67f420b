/*
 * Settles an awaited result and announces each change, first through the signal of its group and
 * then through changed(). A result is accepted while the state is Waiting or a refresh runs, and
 * that one settles it. A language change rebuilds the composed value or the error text from what
 * was kept.
 */
#include "core/widgets/Pending.h"

#include "core/utils/UiLanguage.h"
#include "core/widgets/Messages.h"

#include <QCoreApplication>

namespace {

// Longer reasons would crowd the one-line message; the heading alone says enough.
constexpr qsizetype longestReason = 80;

} // namespace

Pending::Pending(QObject *parent) : QObject(parent)
{
    connect(&UiLanguage::instance(), &UiLanguage::changed, this, &Pending::retranslate);
}

QString Pending::refreshFailedText(const QString &reason)
{
    const QString heading = QCoreApplication::translate("Pending", "Yangilab bo'lmadi");
    // A reason of 80 characters is still shown, one of 81 is not.
    if (reason.isEmpty() || reason.size() > longestReason)
        return heading;
    return QCoreApplication::translate("Pending", "Yangilab bo'lmadi: %1").arg(reason);
}

bool Pending::beginRefresh()
{
    if (m_state != Done)
        return false;
    // A new number makes older tries stale: if reload starts try 2 while try 1 is pending,
    // Try::current() gives null for the answer to 1.
    ++m_try;
    m_refreshing = true;
    notify(&Pending::refreshChanged);
    return true;
}

void Pending::notify(void (Pending::*signal)())
{
    Q_EMIT(this->*signal)();
    Q_EMIT changed();
}

void Pending::setValue(QVariant value)
{
    const bool first = m_state == Waiting;
    const bool wasRefreshing = m_refreshing || m_unreached;
    m_value = std::move(value);
    m_state = Done;
    m_refreshing = false;
    m_unreached = false;
    // The fields are all set before the first signal, so a handler never reads a new value with an
    // old state.
    Q_EMIT valueChanged();
    if (first)
        Q_EMIT stateChanged();
    if (wasRefreshing)
        Q_EMIT refreshChanged();
    Q_EMIT changed();
}

void Pending::complete(QVariant value)
{
    if (!settling())
        return;
    // A compose function left from an earlier value would overwrite this one at the next language
    // change.
    m_compose = nullptr;
    setValue(std::move(value));
}

void Pending::fail(const QString &message)
{
    failWith(message, false);
}

void Pending::failWith(const QString &message, bool unreached)
{
    if (!settling())
        return;
    m_unreached = unreached;
    // A failed refresh leaves m_state at Done and m_message untouched; the reason goes to Messages
    // instead.
    if (m_refreshing) {
        m_refreshing = false;
        notify(&Pending::refreshChanged);
        Messages::instance().show(refreshFailedText(message));
        return;
    }
    m_state = Failed;
    m_message = message;
    Q_EMIT stateChanged();
    if (unreached)
        Q_EMIT refreshChanged();
    Q_EMIT changed();
}

void Pending::fail(std::exception_ptr error)
{
    // Checked here as well as in failWith, so that a late error can't replace the stored m_error.
    if (!settling())
        return;
    if (m_state == Waiting)
        m_error = error;
    failWith(ErrorText::of(error), ErrorText::isUnreached(error));
}

void Pending::completeWith(std::function<QVariant()> compose)
{
    if (!settling())
        return;
    m_compose = std::move(compose);
    setValue(m_compose());
}

void Pending::retranslate()
{
    if (m_state == Done && m_compose) {
        m_value = m_compose();
        notify(&Pending::valueChanged);
    } else if (m_state == Failed && m_error) {
        m_message = ErrorText::of(m_error);
        notify(&Pending::stateChanged);
    }
}
