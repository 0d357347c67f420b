#include "app/AppStartup.h"

#include "app/AppConfigStore.h"
#include "app/LocaleController.h"
#include "app/RepositoryScope.h"
#include "app/RouteTable.h"
#include "data/api/ApiClient.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ApiRepository.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>

#include <cstdio>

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
    // The module's QML-file types live under this resource prefix.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

QCoro::Task<bool> startApplication(QQuickView *target)
{
    QPointer<QQuickView> view(target);
    // The settings store's file is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvaro"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelvaro"));
    prepareEngine(*view->engine());
    view->setResizeMode(QQuickView::SizeRootObjectToView);

    co_await TokenStore::instance().load();
    LocaleController::instance().load();

    // Both live until the process ends.
    static auto *repository = new ApiRepository(ApiClient::instance());
    static auto *handle = new RepositoryHandle(repository);

    try {
        const AppConfigData config = co_await repository->appConfig();
        AppConfigStore::instance().set(config);
    } catch (...) {
        // No configuration: OneID hidden, no update demanded.
    }

    if (!view)
        co_return false;
    view->setInitialProperties({{QStringLiteral("repository"), QVariant::fromValue(handle)}});
    view->setSource(RouteTable::moduleFileUrl(QStringLiteral("ZelvaroApp")));
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &error : view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        co_return false;
    }
    co_return true;
}
