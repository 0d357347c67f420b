/*
 * Turns the controller's chosen language into a process-wide state: default locale, installed
 * translators and retranslated QML. A language change runs apply(), which installs the catalogues,
 * then updates this object's own locale and has its engine evaluate the texts again. The installed
 * set is shared by all followers and by direct callers of install(), so the catalogues load once
 * per change however many ask.
 */
#include "app/LocaleFollower.h"

#include "app/LocaleController.h"
#include "core/utils/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QTranslator>

namespace {

struct Installed
{
    QString language;
    QList<QTranslator *> translators;
};

// One state for the whole process, as the translators hang on the application rather than on a
// follower. Its language starts empty, so the first install("uz") still does its work.
Installed &installed()
{
    static Installed state;
    return state;
}

} // namespace

LocaleFollower::LocaleFollower(QObject *parent) : QObject(parent)
{
    connect(&LocaleController::instance(), &LocaleController::languageChanged, this,
            &LocaleFollower::apply);
}

LocaleFollower::~LocaleFollower() = default;

void LocaleFollower::componentComplete()
{
    apply();
}

QStringList LocaleFollower::catalogueFolders()
{
    // A deployed Windows folder carries Qt's catalogues beside the program;
    // with no qt.conf there, Qt's own path need not lead into it.
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QStringList LocaleFollower::catalogues(const QString &language, const QStringList &folders)
{
    QStringList found;
    // Each base name is searched on its own, so for "ru" qtbase_ru.qm may come from the first
    // folder and qtdeclarative_ru.qm from the second. A name found nowhere is left out.
    for (const char *base : {"qtbase_", "qtdeclarative_"}) {
        const QString file = QString::fromLatin1(base) + language + QStringLiteral(".qm");
        for (const QString &folder : folders) {
            const QDir dir(folder);
            if (dir.exists(file)) {
                found.append(dir.filePath(file));
                break;
            }
        }
    }
    return found;
}

QStringList LocaleFollower::ownCatalogues(const QString &language)
{
    QStringList found;
    for (const char *base : {":/i18n/toolkit_", ":/i18n/zelvaro_"}) {
        const QString file = QString::fromLatin1(base) + language + QStringLiteral(".qm");
        if (QFile::exists(file))
            found.append(file);
    }
    return found;
}

bool LocaleFollower::install(const QString &language)
{
    Installed &state = installed();
    if (state.language == language)
        return false;
    // Recorded before loading: a language without any catalogue still counts as in effect and is
    // not tried again on the next call.
    state.language = language;
    QLocale::setDefault(QLocale(language));

    for (QTranslator *translator : std::as_const(state.translators))
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(state.translators);
    state.translators.clear();
    // The last installed is asked first: ours go after Qt's so that they
    // fill in where Qt's are silent.
    for (const QString &file : catalogues(language) + ownCatalogues(language)) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file) && QCoreApplication::installTranslator(translator))
            state.translators.append(translator);
        else
            delete translator;
    }
    UiLanguage::instance().announce(language);
    return true;
}

void LocaleFollower::apply()
{
    const QString language = LocaleController::instance().language();
    // The result is not used: the language may have been installed already by an earlier call
    // while this object's m_locale still holds the previous one.
    install(language);
    const QLocale locale(language);
    if (locale == m_locale)
        return;
    m_locale = locale;
    Q_EMIT localeChanged();
    // Every qsTr of the open screens is evaluated again.
    if (QQmlEngine *engine = qmlEngine(this))
        engine->retranslate();
}
