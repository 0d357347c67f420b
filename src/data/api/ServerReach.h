#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Whether the server answered the last request that went to it: any HTTP
// answer counts, an error status included; a connection that failed, broke
// off or timed out does not. Nothing answered yet counts as not reached, so
// a caption never claims a connection that was not seen.
class ServerReach : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reached READ reached NOTIFY reachedChanged)

public:
    // No default constructor: Qt 6.4 would let QML build its own copy
    // instead of asking create() for the one instance.
    explicit ServerReach(QObject *parent) : QObject(parent) {}

    static ServerReach &instance();
    static ServerReach *create(QQmlEngine *, QJSEngine *);

    bool reached() const { return m_reached; }
    void note(bool answered);

Q_SIGNALS:
    void reachedChanged();

private:
    bool m_reached = false;
};
