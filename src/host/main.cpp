// The host program: prepares the process, opens the hidden window with its
// engine view, loads the application library from the data folder and runs
// its entry routine, shows the window once the application is in it, and
// runs the event loop until the window closes.
#include "AppEntry.h"
#include "SingleInstance.h"
#include "StartupProfile.h"
#include "WindowPlace.h"

#include "win32/HostDecisions.h"
#if defined(_WIN32)
#include "win32/Win32Host.h"
#include <QAbstractNativeEventFilter>
#endif

#include <QDir>
#if !defined(_WIN32)
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif
#include <QGuiApplication>
#include <QLibrary>
#include <QQuickView>
#include <QSettings>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

#if defined(_WIN32)
class ColorizationFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "windows_generic_MSG")
            Win32Host::onWindowMessage(*static_cast<const MSG *>(message));
        return false;
    }
};
#endif

std::vector<std::string> hostArguments(int argc, char **argv)
{
#if defined(_WIN32)
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return Win32Host::commandLineArguments();
#else
    return {argv + std::min(argc, 1), argv + argc};
#endif
}

#if !defined(_WIN32)
// A termination request (logout, kill) closes the window as the user would,
// so the process ends the normal way, with 0.
int g_signalSocket[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalSocket[1], &byte, 1);
}

std::unique_ptr<QSocketNotifier> closeOnTerminate(QWindow *window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(g_signalSocket[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, window, [window] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(g_signalSocket[0], &byte, 1);
        window->close();
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return notifier;
}
#endif

#if !defined(_WIN32)
// For the benchmarks (ZELVARO_BENCH_FRAMES): the monotonic time at which the
// first frame was swapped, on standard output; with the value "all", every
// frame's (the scale benchmark reads frame times from them).
void reportFrames(QQuickWindow *window)
{
    const bool every = qgetenv("ZELVARO_BENCH_FRAMES") == "all";
    const auto print = [first = true]() mutable {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("bench %s %lld\n", first ? "first frame" : "frame",
                    static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        first = false;
        std::fflush(stdout);
    };
    const auto type = every ? Qt::DirectConnection
                            : static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, print, type);
}
#endif

int fail(const QString &why)
{
#if defined(_WIN32)
    Win32Host::reportStartFailure(why.toStdString());
#else
    std::fprintf(stderr, "zelvaro: %s\n", qPrintable(why));
#endif
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(_WIN32)
    Win32Host::prepareConsole();
    Win32Host::ComApartment com;
#endif
    StartupProfile::mark("main");
    const std::vector<std::string> arguments = hostArguments(argc, argv);
    // Answered without a display: packaging checks and scripts call these.
    const auto request = HostDecisions::answerCommandLine(arguments, ZELVARO_VERSION);
    if (request.kind != HostDecisions::CommandLineAnswer::Kind::Start) {
        std::fputs(request.text.c_str(), stdout);
        return 0;
    }

    QGuiApplication application(argc, argv);
    // The application's settings store, where its language is kept too.
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvaro"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelvaro"));
    StartupProfile::mark("application");

    QStringList argumentList;
    std::vector<const char *> argumentPointers;
    for (const std::string &argument : arguments) {
        argumentList.append(QString::fromStdString(argument));
        argumentPointers.push_back(argument.c_str());
    }

    const QString instanceName = SingleInstance::serverName();
#if defined(_WIN32)
    Win32Host::letRunningInstanceComeForward();
#endif
    if (SingleInstance::handOver(instanceName, argumentList))
        return 0;

    QSettings settings;
    const std::optional<QRect> restored = WindowPlace::restored(settings);
    const bool maximized = restored && WindowPlace::restoredMaximized(settings);
    const HostDecisions::Rect first = WindowPlace::first();
    auto view = std::make_unique<QQuickView>();
    view->setTitle(QStringLiteral("zelvaro"));
    view->setMinimumSize(QSize(HostDecisions::minimumWidth, HostDecisions::minimumHeight));
    if (restored) {
        view->setGeometry(*restored);
    } else {
        view->setPosition(first.x, first.y);
        view->resize(first.width, first.height);
    }
    view->create();
    if (!view->handle())
        return fail(QStringLiteral("the window could not be created"));
    StartupProfile::mark("window");
#if defined(_WIN32)
    const auto window = reinterpret_cast<HWND>(view->winId());
    // A kept place is Qt's own (client area, logical); the first one is
    // scaled for the monitor it opens on.
    if (!restored)
        Win32Host::placeWindow(window, first);
    Win32Host::applyTitleBarTheme(window);
    ColorizationFilter colorization;
    application.installNativeEventFilter(&colorization);
#endif

#if !defined(_WIN32)
    const auto terminateWatch = closeOnTerminate(view.get());
    if (qEnvironmentVariableIsSet("ZELVARO_BENCH_FRAMES") || StartupProfile::enabled())
        reportFrames(view.get());
#endif

    // Shown once the application's root is in the view: the exposure renders
    // its first frame before the window appears.
    QObject::connect(view.get(), &QQuickView::statusChanged, view.get(),
                     [&view, maximized](QQuickView::Status status) {
                         if (status != QQuickView::Ready || view->isVisible())
                             return;
                         if (maximized)
                             view->showMaximized();
                         else
                             view->showNormal();
                     });
    WindowPlace place(view.get());

    // A later start brings this window to the front; its arguments, like
    // ours, are the application's to ignore.
    SingleInstance instance;
    QObject::connect(&instance, &SingleInstance::activated, view.get(), [&view] {
        if (view->windowStates().testFlag(Qt::WindowMinimized))
            view->setWindowStates(view->windowStates() & ~Qt::WindowMinimized);
        if (view->status() == QQuickView::Ready)
            view->show();
        view->raise();
        view->requestActivate();
    });
    if (!instance.listen(instanceName))
        std::fprintf(stderr, "zelvaro: later starts cannot reach this one: %s\n",
                     qPrintable(instanceName));

    // Relative to the program, not to the working folder.
    const QDir data(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    QLibrary library(data.filePath(QStringLiteral("app.so")));
    if (!library.load())
        return fail(library.errorString());
    const auto entry =
        reinterpret_cast<ZelvaroAppEntry>(library.resolve(zelvaroAppEntryName));
    if (!entry)
        return fail(library.errorString());
    StartupProfile::mark("library");

    const ZelvaroAppStart start{int(sizeof(ZelvaroAppStart)), view.get(),
                                int(argumentPointers.size()), argumentPointers.data()};
    if (entry(&start) != 0)
        return fail(QStringLiteral("the application could not be started"));
    StartupProfile::mark("entry");

    // Only a root that could not be built ends the loop with another code.
    if (QGuiApplication::exec() != 0)
        return fail(QStringLiteral("the interface could not be loaded (reinstalling the program may help)"));
    place.keep(settings);
    // The engine goes before the application object; the library stays
    // loaded until the process ends.
    view.reset();
    return 0;
}
