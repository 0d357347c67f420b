/*
 * Keeps the process-wide language code, stored before changed() fires so that listeners read the
 * new one.
 */
#include "core/utils/UiLanguage.h"

UiLanguage &UiLanguage::instance()
{
    static auto *language = new UiLanguage(nullptr);
    return *language;
}

void UiLanguage::announce(const QString &code)
{
    m_code = code;
    Q_EMIT changed();
}
