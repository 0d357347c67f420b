#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The eye button of a password field: hidden at start, toggled by the
// button; an open eye while the characters are hidden, a crossed-out eye
// while they are shown.
class PasswordReveal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY hiddenChanged)
    Q_PROPERTY(QString toggleName READ toggleName NOTIFY hiddenChanged)

public:
    using QObject::QObject;

    bool hidden() const { return m_hidden; }
    QString icon() const { return iconFor(m_hidden); }
    QString toggleName() const { return toggleNameFor(m_hidden); }

    Q_INVOKABLE void toggle();

    static QString iconFor(bool hidden);
    // What a screen reader says for the eye button.
    static QString toggleNameFor(bool hidden);

Q_SIGNALS:
    void hiddenChanged();

private:
    bool m_hidden = true;
};
