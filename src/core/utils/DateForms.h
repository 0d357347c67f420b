#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// DateText for the screens. `language` changes once the new language is in
// effect; Dates.qml reads it so that a binding showing a date made here is
// evaluated again when the language changes.
class DateForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    explicit DateForms(QObject *parent = nullptr);

    static QString language();
    Q_INVOKABLE static QString fullDate(int year, int month, int day);

Q_SIGNALS:
    void languageChanged();
};
