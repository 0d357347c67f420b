#include "PasswordReveal.h"

void PasswordReveal::toggle()
{
    m_hidden = !m_hidden;
    Q_EMIT hiddenChanged();
}

QString PasswordReveal::iconFor(bool hidden)
{
    return hidden ? QStringLiteral("visibility") : QStringLiteral("visibility_off");
}

QString PasswordReveal::toggleNameFor(bool hidden)
{
    return hidden ? QStringLiteral("Parolni ko'rsatish") : QStringLiteral("Parolni yashirish");
}
