#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Which picture the brand mark draws.
class BrandAssets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The same order as ZelvaroMark.LogoVariant.
    enum LogoVariant { Brand, Dark };
    Q_ENUM(LogoVariant)

    using QObject::QObject;

    // The reversed picture for the dark variant; the primary one for any
    // other value.
    Q_INVOKABLE static QUrl markSource(int variant);
};
