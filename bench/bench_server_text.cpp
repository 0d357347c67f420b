// The worst server texts the client may be sent (one answer's limit, 8 MiB,
// with no break point, all line breaks, or scripts mixed letter by letter)
// given to the shared text component in each of its places, as a screen
// shows them: bounded and laid out (serverTextLayout), and on to a frame read
// back from the window (serverTextToFrame). CPU is the GUI thread's time.
//
//     with-display.sh build/dev/bench/zelvaro-bench-server-text
#include "app/AppStartup.h"
#include "data/api/ApiClient.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// UTF-16 units that fill the answer limit when sent as UTF-8.
QString fill(const QString &piece)
{
    const qsizetype bytes = piece.toUtf8().size();
    return piece.repeated(ApiLimits::jsonBytes / bytes);
}

const QString &worstText(int kind)
{
    static const QString noBreak = fill(u"W"_qs);
    static const QString lineBreaks = fill(u"\n"_qs);
    static const QString mixed = fill(u"aب字ж\u0301"_qs);
    switch (kind) {
    case 0:
        return noBreak;
    case 1:
        return lineBreaks;
    default:
        return mixed;
    }
}

struct Stage
{
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> text;

    explicit Stage(const QByteArray &appText)
    {
        prepareEngine(engine);
        window.resize(1280, 720);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Zelvaro\n" + appText, QUrl(u"qrc:/bench/Text.qml"_qs));
        text.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!text)
            qFatal("%s", qPrintable(component.errorString()));
        text->setParentItem(window.contentItem());
        window.show();
    }

    void frame() { benchmark::DoNotOptimize(window.grabWindow()); }

    // What the layout alone costs, before anything is drawn.
    void layOut()
    {
        text->ensurePolished();
        for (QQuickItem *item : text->childItems())
            item->ensurePolished();
        benchmark::DoNotOptimize(text->implicitHeight());
    }
};

const QByteArray places[] = {
    // A card's title: one or two lines, elided.
    "AppText { role: AppTheme.TitleMedium; width: 360; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }",
    // A notification's or record's body, wrapped in a card.
    "AppText { width: 560; wrapMode: Text.Wrap }",
    // A message in the support chat or from the assistant, in its bubble.
    "SupportChatBubble { width: 560; maxWidth: 440 }",
};

void label(benchmark::State &state, Stage &stage, const QString &text)
{
    state.SetLabel(QStringLiteral("%1 UTF-16 units in, %2 laid out, %3 high")
                       .arg(text.size())
                       .arg(stage.text->property("shownText").toString().size())
                       .arg(stage.text->implicitHeight())
                       .toStdString());
}

void serverTextToFrame(benchmark::State &state)
{
    Stage stage(places[state.range(0)]);
    const QString &text = worstText(int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        stage.text->setProperty("text", QString());
        stage.frame();
        state.ResumeTiming();
        stage.text->setProperty("text", text);
        stage.frame();
    }
    label(state, stage, text);
}

void serverTextLayout(benchmark::State &state)
{
    Stage stage(places[state.range(0)]);
    const QString &text = worstText(int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        stage.text->setProperty("text", QString());
        stage.layOut();
        state.ResumeTiming();
        stage.text->setProperty("text", text);
        stage.layOut();
    }
    label(state, stage, text);
}

} // namespace

BENCHMARK(serverTextLayout)
    ->ArgNames({"place", "text"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(serverTextToFrame)
    ->ArgNames({"place", "text"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
