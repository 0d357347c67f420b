/*
 * Derives both the icon and the spoken name from one flag, so a single hiddenChanged is enough to
 * refresh all three properties.
 */
#include "PasswordReveal.h"

#include <QCoreApplication>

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
    return hidden ? QCoreApplication::translate("PasswordReveal", "Parolni ko'rsatish") : QCoreApplication::translate("PasswordReveal", "Parolni yashirish");
}
