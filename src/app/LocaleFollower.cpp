#include "app/LocaleFollower.h"

#include "app/LocaleController.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QTranslator>

LocaleFollower::LocaleFollower(QObject *parent) : QObject(parent)
{
    connect(&LocaleController::instance(), &LocaleController::languageChanged, this,
            &LocaleFollower::apply);
}

LocaleFollower::~LocaleFollower()
{
    for (QTranslator *translator : std::as_const(m_translators))
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(m_translators);
}

void LocaleFollower::componentComplete()
{
    apply();
}

QStringList LocaleFollower::catalogues(const QString &language)
{
    const QDir dir(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QStringList found;
    for (const char *base : {"qtbase_", "qtdeclarative_"}) {
        const QString file = QString::fromLatin1(base) + language + QStringLiteral(".qm");
        if (dir.exists(file))
            found.append(dir.filePath(file));
    }
    return found;
}

void LocaleFollower::apply()
{
    const QString language = LocaleController::instance().language();
    const QLocale locale(language);
    QLocale::setDefault(locale);
    const bool changed = locale != m_locale;
    if (changed) {
        m_locale = locale;
        Q_EMIT localeChanged();
    }

    for (QTranslator *translator : std::as_const(m_translators))
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(m_translators);
    m_translators.clear();
    for (const QString &file : catalogues(language)) {
        auto *translator = new QTranslator;
        if (translator->load(file) && QCoreApplication::installTranslator(translator))
            m_translators.append(translator);
        else
            delete translator;
    }
    // Open screens pick up the toolkit's texts in the new language.
    if (QQmlEngine *engine = qmlEngine(this); engine && changed)
        engine->retranslate();
}
