#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The placeholder rule of UserAvatar.
class Avatars : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The picture to load: the address when it is a non-empty text, else
    // none (the placeholder shows).
    Q_INVOKABLE static QUrl pictureUrl(const QVariant &address);
};
