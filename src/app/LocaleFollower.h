#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QTranslator;

// Puts the current language of LocaleController into effect for the
// toolkit: the default locale, the locale the frame hands to its controls,
// and the toolkit's own translated texts where Qt ships them (it has none
// for Uzbek, so those stay in the toolkit's English and our screens write
// their own captions). Our own texts stay Uzbek in every language.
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

    // The toolkit translation catalogues for a language that exist on this
    // machine, in load order.
    static QStringList catalogues(const QString &language);

Q_SIGNALS:
    void localeChanged();

private:
    void apply();

    QLocale m_locale{QLocale::Uzbek};
    QList<QTranslator *> m_translators;
};
