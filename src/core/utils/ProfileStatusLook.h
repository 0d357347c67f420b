#pragma once

#include "data/models/AccountRecords.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How a profile's review state is shown: label, colour and icon name.
class ProfileStatusLook
{
    Q_GADGET
    QML_VALUE_TYPE(profileStatusLook)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
public:
    QString label;
    QColor color;
    QString icon;

    static ProfileStatusLook of(ProfileStatus status);
    bool operator==(const ProfileStatusLook &) const = default;
};
