#include "app/AppStartup.h"

#include "app/AppConfigStore.h"
#include "app/LocaleController.h"
#include "app/LocaleFollower.h"
#include "app/RepositoryScope.h"
#include "app/RouteTable.h"
#include "app/SessionEnd.h"
#include "core/widgets/SecretFieldAccessible.h"
#include "data/api/ApiClient.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ApiRepository.h"
#include "host/StartupProfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>

#include <cstdio>
#include <memory>
#include <utility>

// Generated with the QML module; taking its address keeps the module's type
// registration (and the static registrar beside it) linked into every
// program that loads our QML, although nothing calls it by name.
void qml_register_types_Zelvaro();

void prepareEngine(QQmlEngine &engine)
{
    [[maybe_unused]] void (*volatile keepTypes)() = &qml_register_types_Zelvaro;
    // The controls are drawn by our own styles over the plain one; the style
    // can be chosen only once per process, before any control loads.
    [[maybe_unused]] static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    installSecretFieldAccessibility();
    // The module's QML-file types live under this resource prefix.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

StoredTokenRead &StoredTokenRead::instance()
{
    static auto *read = new StoredTokenRead(nullptr);
    return *read;
}

void StoredTokenRead::begin()
{
    m_done = false;
}

void StoredTokenRead::finish()
{
    if (m_done)
        return;
    m_done = true;
    Q_EMIT done();
}

namespace {

QCoro::Task<> readStoredToken()
{
    co_await TokenStore::instance().load();
    StartupProfile::mark("token-read");
    StoredTokenRead::instance().finish();
}

QCoro::Task<> fetchConfiguration(ApiRepository *repository)
{
    try {
        AppConfigStore::instance().set(co_await repository->appConfig());
        StartupProfile::mark("config-arrived");
    } catch (...) {
        StartupProfile::mark("config-failed");
        // No configuration: OneID hidden, no update demanded.
    }
}

} // namespace

QCoro::Task<bool> startApplication(QQuickView *target)
{
    QPointer<QQuickView> view(target);
    // The settings store's file is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvaro"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelvaro"));
    prepareEngine(*view->engine());
    view->setResizeMode(QQuickView::SizeRootObjectToView);

    LocaleController::instance().load();
    // The first frame is already in the stored language.
    LocaleFollower::install(LocaleController::instance().language());
    ApiClient::instance().setLanguageSource([] { return LocaleController::instance().language(); });
    ApiClient::instance().setRejectedTokenHandler([](const QString &token) {
        if (TokenStore::instance().dropRejected(token))
            SessionEnd::toLogin(SessionEnd::rejectedMessage());
    });

    // Both live until the process ends.
    static auto *repository = new ApiRepository(ApiClient::instance());
    static auto *handle = new RepositoryHandle(repository);

    // Neither the credential store nor the server holds up the window: a
    // server that accepts and never answers would otherwise keep it away for
    // the whole request time-out. Both start once the first frame is out (or
    // after a second without one), so the credential store's exchanges are
    // not kept waiting behind the first frame; each finishes on its own.
    StartupProfile::mark("engine-prepared");
    StoredTokenRead::instance().begin();
    auto started = std::make_shared<bool>(false);
    const auto startRequests = [started] {
        if (std::exchange(*started, true))
            return;
        readStoredToken();
        fetchConfiguration(repository);
        StartupProfile::mark("requests-started");
    };
    QObject::connect(view.data(), &QQuickWindow::frameSwapped, view.data(), startRequests,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection |
                                                     Qt::SingleShotConnection));
    QTimer::singleShot(1000, view.data(), startRequests);

    if (!view)
        co_return false;
    view->setInitialProperties({{QStringLiteral("repository"), QVariant::fromValue(handle)}});
    view->setSource(RouteTable::moduleFileUrl(QStringLiteral("ZelvaroApp")));
    StartupProfile::mark("root-created");
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        co_return false;
    }
    co_return true;
}
