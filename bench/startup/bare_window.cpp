// The yardstick of the start-up benchmark: the smallest Qt Quick program that
// shows what a user would call a window, a Window of 1280x720 with one
// Rectangle and one Text, with the same style and platform as the host. With
// ZELVARO_BENCH_FRAMES set it prints the monotonic time of its first frame,
// as the host does.
#include <QByteArray>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

namespace {

const char *const windowQml = R"(
import QtQuick
Window {
    width: 1280
    height: 720
    visible: true
    title: "bare"
    Rectangle {
        anchors.fill: parent
        color: "#1d4ed8"
        Text {
            anchors.centerIn: parent
            text: "Xodimlar uchun yagona markaz"
            color: "white"
            font.pixelSize: 32
        }
    }
}
)";

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    const bool report = qEnvironmentVariableIsSet("ZELVARO_BENCH_FRAMES");
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &application,
                     [report](QObject *object, const QUrl &) {
                         auto *window = qobject_cast<QQuickWindow *>(object);
                         if (!window)
                             QCoreApplication::exit(1);
                         else if (report)
                             QObject::connect(
                                 window, &QQuickWindow::frameSwapped, window,
                                 [] {
                                     std::printf("bench first frame %lld\n", monotonicNs());
                                     std::fflush(stdout);
                                 },
                                 // Timed where the frame was swapped (the
                                 // render thread), not when the GUI thread
                                 // gets round to it.
                                 static_cast<Qt::ConnectionType>(Qt::DirectConnection |
                                                                 Qt::SingleShotConnection));
                     });
    engine.loadData(QByteArray(windowQml));
    return application.exec();
}
