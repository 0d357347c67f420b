#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

// The chosen language. The application's own texts stay Uzbek; the language
// changes the toolkit's texts and the locale that screens see.
class LocaleController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QStringList languages READ languages CONSTANT)

public:
    static constexpr auto settingsKey = "zv_locale";

    explicit LocaleController(std::unique_ptr<QSettings> settings, QObject *parent = nullptr);
    ~LocaleController() override;

    static LocaleController &instance();
    static LocaleController *create(QQmlEngine *, QJSEngine *);

    QString language() const { return m_language; }
    // "uz", "ru", "en", in the order they are offered.
    static QStringList languages();
    Q_INVOKABLE static QString displayName(const QString &code);

    // Reads the stored language; anything unsupported leaves "uz".
    void load();
    // An unsupported code is ignored and nothing is written.
    Q_INVOKABLE void set(const QString &code);

Q_SIGNALS:
    void languageChanged();

private:
    std::unique_ptr<QSettings> m_settings;
    QString m_language = QStringLiteral("uz");
};
