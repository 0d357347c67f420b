/*
 * Hands date and language requests on to DateText and UiLanguage, keeping no state, and relays
 * UiLanguage's change signal as its own.
 */
#include "core/utils/DateForms.h"

#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"

DateForms::DateForms(QObject *parent) : QObject(parent)
{
    connect(&UiLanguage::instance(), &UiLanguage::changed, this, &DateForms::languageChanged);
}

QString DateForms::language()
{
    return UiLanguage::instance().code();
}

QString DateForms::fullDate(int year, int month, int day)
{
    return DateText::fullDate(year, month, day);
}
