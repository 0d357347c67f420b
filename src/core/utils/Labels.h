#pragma once

#include "core/utils/ProfileStatusLook.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Shared presentations for QML: the C++ functions behind labels and colours.
class Labels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // status: a ProfileStatus value as QML holds it.
    Q_INVOKABLE static ProfileStatusLook profileStatus(int status);
};
