/*
 * Holds the app's current language in one instance shared by C++ and QML, and persists it through
 * QSettings. load() adopts the stored code at start-up, set() switches and saves; both ignore
 * codes outside languages().
 */
#include "app/LocaleController.h"

#include <QQmlEngine>

LocaleController::LocaleController(std::unique_ptr<QSettings> settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{
}

LocaleController::~LocaleController() = default;

LocaleController &LocaleController::instance()
{
    // A default QSettings takes its location from the organization and application names, so
    // startApplication sets those before its first call here.
    static auto *controller = new LocaleController(std::make_unique<QSettings>());
    return *controller;
}

LocaleController *LocaleController::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QStringList LocaleController::languages()
{
    return {QStringLiteral("uz"), QStringLiteral("ru"), QStringLiteral("en")};
}

QString LocaleController::displayName(const QString &code)
{
    if (code == u"uz")
        return QStringLiteral("O'zbekcha");
    if (code == u"ru")
        return QStringLiteral("Русский");
    if (code == u"en")
        return QStringLiteral("English");
    return {};
}

void LocaleController::load()
{
    const QString stored = m_settings->value(QString::fromLatin1(settingsKey)).toString();
    if (languages().contains(stored) && stored != m_language) {
        m_language = stored;
        Q_EMIT languageChanged();
    }
}

void LocaleController::set(const QString &code)
{
    if (!languages().contains(code))
        return;
    if (code != m_language) {
        m_language = code;
        Q_EMIT languageChanged();
    }
    // Written even when the language is unchanged, so choosing the one already in use still stores
    // it.
    m_settings->setValue(QString::fromLatin1(settingsKey), code);
    m_settings->sync();
}
