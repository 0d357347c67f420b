#pragma once

#include <QList>
#include <QString>

// A part of what the program ships, with its licence's name and the file
// (under :/licenses) that holds the text.
struct ShippedComponent
{
    QString name;
    QString parts;
    const char *licence;
    const char *file;
};

// What only this platform's program brings along (its runtime, libraries
// built into its Qt).
QList<ShippedComponent> shippedOnPlatform();
