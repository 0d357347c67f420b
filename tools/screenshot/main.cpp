// zelvaro-screenshot: one screen (or component) in one state and theme, as a
// PNG. Run under Xvfb so that everything the scene graph draws is there:
//   xvfb-run -a -s "-screen 0 1280x800x24" zelvaro-screenshot
//       --screen SplashPage --state loading --theme dark --out splash-dark.png
// --language ru (or en) shows it translated; nothing is stored.
#include "ScreenHost.h"
#include "ScreenStates.h"

#include "app/AppConfigStore.h"
#include "app/LocaleController.h"
#include "app/LocaleFollower.h"
#include "theme/ThemeController.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Prints the reason and the help text, and returns 2 so that main can end with "return
// usage(...)". Failed clicks and unwritable images come through here too, which leaves exit code 1
// for a screen that did not load.
int usage(const QCommandLineParser &parser, const QString &why)
{
    std::fprintf(stderr, "zelvaro-screenshot: %s\n\n%s", qPrintable(why),
                 qPrintable(parser.helpText()));
    return 2;
}

// Runs a nested event loop instead of sleeping, so that timers, animations, repository answers and
// rendering go on during the pause. It needs the application object to exist.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A component that is not a screen is shown on the page background, at the
// width of a screen's content.
QString wrapperFor(const QString &component)
{
    // The offset of 16 and the width less 32 leave equal margins left and right: in a parent 1280
    // wide the component gets 1248. No height is set, so the component keeps its own. The name
    // goes into the QML as it is, and an unknown type shows up as a load error.
    return QStringLiteral("import QtQuick\nimport Zelvaro\nItem {\n    ") + component +
           QStringLiteral(" { x: 16; y: 16; width: parent.width - 32 }\n}\n");
}

// A left click in the middle of the visible item with that objectName.
bool click(QQuickWindow *window, const QString &name)
{
    // Items that repeaters made are not QObject children: walk the items.
    QQuickItem *target = nullptr;
    // The walk is breadth-first from the window's content item, so of several visible items with
    // the same name the one nearest the top of the tree is clicked.
    QList<QQuickItem *> queue{window->contentItem()};
    while (!queue.isEmpty() && !target) {
        QQuickItem *item = queue.takeFirst();
        // isVisible is the effective visibility, which is false when an ancestor is hidden, so an
        // item on a hidden page is passed over.
        if (item->objectName() == name && item->isVisible())
            target = item;
        queue += item->childItems();
    }
    if (!target)
        return false;
    // The event needs the point in window coordinates as well as on the screen. An item of 120 by
    // 40 placed at 300,200 in the scene, unscaled, is clicked at 360,220.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    const QPointF global = window->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: left held for the press, none for the
        // release.
        QMouseEvent event(type, centre, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // sendEvent delivers at once, so both events have been handled when click returns, and the
        // event may live on the stack.
        QCoreApplication::sendEvent(window, &event);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelvaro-screenshot"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a Zelvaro screen in a given state and theme to a PNG."));
    parser.addHelpOption();
    const QCommandLineOption screenOption(QStringLiteral("screen"),
        QStringLiteral("Screen or component type, e.g. SplashPage, UpdateBanner."),
        QStringLiteral("name"));
    const QCommandLineOption stateOption(QStringLiteral("state"),
        QStringLiteral("loading, error, empty or data (default data)."), QStringLiteral("state"),
        QStringLiteral("data"));
    const QCommandLineOption themeOption(QStringLiteral("theme"),
        QStringLiteral("light or dark (default light)."), QStringLiteral("theme"),
        QStringLiteral("light"));
    const QCommandLineOption languageOption(
        QStringList{QStringLiteral("language"), QStringLiteral("lang")},
        QStringLiteral("uz, ru or en (default uz)."), QStringLiteral("code"), QStringLiteral("uz"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption updateOption(QStringLiteral("update"),
        QStringLiteral("Remote configuration: none (no configuration), current, offered or "
                       "required (default current)."),
        QStringLiteral("gate"), QStringLiteral("current"));
    const QCommandLineOption samplesOption(QStringLiteral("samples"),
        QStringLiteral("Folder of <operation>.json samples for the data state."),
        QStringLiteral("dir"));
    const QCommandLineOption waitOption(QStringLiteral("wait"),
        QStringLiteral("Milliseconds between showing and the shot (default 1200)."),
        QStringLiteral("ms"), QStringLiteral("1200"));
    const QCommandLineOption clickOption(QStringLiteral("click"),
        QStringLiteral("After showing, clicks the item with this objectName (repeatable, in "
                       "order; each followed by the wait), e.g. to open a dialog."),
        QStringLiteral("objectName"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
        QStringLiteral("Window size in logical pixels, WIDTHxHEIGHT (default 1280x720)."),
        QStringLiteral("size"), QStringLiteral("1280x720"));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("Lists the screens and exits."));
    parser.addOptions({screenOption, stateOption, themeOption, languageOption, outOption,
                       updateOption, samplesOption, waitOption, clickOption, sizeOption,
                       listOption});
    // process ends the program by itself for --help and for options it does not know, so the code
    // below sees just known ones.
    parser.process(app);

    // Listing comes before the checks, so it works without --screen and --out.
    if (parser.isSet(listOption)) {
        for (const QString &name : ScreenHost::screens())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    const QString screen = parser.value(screenOption);
    const std::optional<ScreenStates::State> state = ScreenStates::parse(parser.value(stateOption));
    const QString theme = parser.value(themeOption);
    const QString language = parser.value(languageOption);
    const QString out = parser.value(outOption);
    const QString gate = parser.value(updateOption);
    if (screen.isEmpty() || out.isEmpty())
        return usage(parser, QStringLiteral("--screen and --out are needed"));
    if (!state)
        return usage(parser, QStringLiteral("unknown state"));
    if (theme != u"light" && theme != u"dark")
        return usage(parser, QStringLiteral("unknown theme"));
    if (!LocaleController::languages().contains(language))
        return usage(parser, QStringLiteral("unknown language"));
    // "800x600" gives 800 and 600. "800" alone has no second part, so its height becomes 0 and is
    // refused below; "800x600x2" fails on the number of parts. Text that is not a number also
    // turns into 0.
    const QStringList size = parser.value(sizeOption).split(u'x');
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    if (size.size() != 2 || width < 200 || height < 200)
        return usage(parser, QStringLiteral("--size is WIDTHxHEIGHT, each at least 200"));

    // Goes straight into the config store, apart from the appConfig answer that the state scripts.
    // "offered" fills in latest alone, "required" fills in min as well, "current" stores the
    // config as constructed, and "none" leaves the store untouched.
    AppConfigData config;
    if (gate == u"offered") {
        config.latest = QStringLiteral("1.2.0");
    } else if (gate == u"required") {
        config.min = QStringLiteral("1.1.0");
        config.latest = QStringLiteral("1.2.0");
    } else if (gate != u"current" && gate != u"none") {
        return usage(parser, QStringLiteral("unknown --update"));
    }
    if (gate != u"none")
        AppConfigStore::instance().set(config);
    // Config, theme and language are all set before the host loads anything, so the screen is
    // created with them instead of changing while it is shown.
    ThemeController::instance().set(theme == u"dark" ? ThemeController::Mode::dark
                                                      : ThemeController::Mode::light);

    LocaleFollower::install(language);

    // Declared after app, so the window and the engine are destroyed before the application
    // object.
    ScreenHost host;
    // The answers must be in place before loading, since a screen may ask the repository as soon
    // as it is created.
    ScreenStates::script(host.repository(), *state, parser.value(samplesOption));
    // SplashPage is in the list and is loaded from its own file; a name such as UpdateBanner is
    // not, and gets the wrapper.
    const bool isScreen = ScreenHost::screens().contains(screen);
    const bool loaded = isScreen ? host.load(screen) : host.loadSource(wrapperFor(screen));
    if (!loaded) {
        for (const QString &error : host.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The host built the frame at its own 1280 by 720; the frame is anchored to the window's
    // content, so it follows this new size.
    host.window()->resize(width, height);
    host.window()->show();
    wait(parser.value(waitOption).toInt());
    // Each click gets the full wait afterwards, so a dialog opened by one click can be there for
    // the next, and the last one has settled before the shot.
    for (const QString &name : parser.values(clickOption)) {
        if (!click(host.window(), name))
            return usage(parser, QStringLiteral("no visible item named ") + name);
        wait(parser.value(waitOption).toInt());
    }
    // The image is in device pixels: at a device pixel ratio of 2, a window of 1280 by 720 gives
    // 2560 by 1440.
    const QImage image = host.window()->grabWindow();
    // A null image means that the window could not be rendered. save picks the format from the
    // file name's ending, so --out should end in .png to get a PNG.
    if (image.isNull() || !image.save(out))
        return usage(parser, QStringLiteral("could not write ") + out);
    std::printf("%s\n", qPrintable(out));
    return 0;
}
