#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QTranslator;

// Puts the current language of LocaleController into effect: the default
// locale, the locale the frame hands to its controls, the translation
// catalogues (the toolkit's own, ours for the toolkit texts Qt leaves out,
// and the application's), and a retranslation of every open screen.
// Uzbek is the source language of our texts: it needs no catalogue of ours
// for them, only the toolkit's texts translated.
class LocaleFollower : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QLocale locale READ locale NOTIFY localeChanged)

public:
    explicit LocaleFollower(QObject *parent = nullptr);
    ~LocaleFollower() override;

    QLocale locale() const { return m_locale; }

    void classBegin() override {}
    void componentComplete() override;

    // Where Qt's translation catalogues are looked for, first match wins:
    // translations/ beside the program, then Qt's own folder.
    static QStringList catalogueFolders();
    // The toolkit translation catalogues for a language found in the
    // folders, in load order.
    static QStringList catalogues(const QString &language,
                                  const QStringList &folders = catalogueFolders());
    // Our own catalogues for a language, in load order (resource paths).
    static QStringList ownCatalogues(const QString &language);
    // Sets the default locale and installs the catalogues of a language,
    // once per change; false when it was in effect already. Start-up calls
    // it before the first screen is made, so the first frame is translated.
    static bool install(const QString &language);

Q_SIGNALS:
    void localeChanged();

private:
    void apply();

    QLocale m_locale{QLocale::Uzbek};
};
