#pragma once

#include "FakeRepository.h"

#include "app/RepositoryScope.h"

#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

#include "app/Navigator.h"

// One screen in a window of its own, the way the application shows it: a
// RepositoryScope over a fake repository at the top, then the frame with a
// navigator. For the screen loading test and the screenshot tool.
class ScreenHost
{
public:
    ScreenHost();
    ~ScreenHost();

    // Every screen of the module: files named *Page, *Screen or *Shell.
    static QStringList screens();

    FakeRepository &repository() { return m_repository; }
    // Screens loaded after this read another repository (a real one over a
    // loopback server) instead of the fake.
    void serveFrom(ZelvaroRepository &repository)
    {
        m_handle = std::make_unique<RepositoryHandle>(&repository);
    }
    QQmlEngine &engine() { return *m_engine; }
    QQuickWindow *window() const { return m_window.get(); }
    Navigator *navigator() const { return m_navigator; }

    // Builds the frame; false with errors() when it did not load.
    bool load(const QString &screen, const QVariantMap &properties = {});
    // The same with a screen given as QML text.
    bool loadSource(const QString &qml);
    QQuickItem *screen() const { return m_screen; }
    QStringList errors() const { return m_errors; }

private:
    bool buildFrame();
    bool push(QQmlComponent &component, const QVariantMap &properties);

    FakeRepository m_repository;
    std::unique_ptr<RepositoryHandle> m_handle = std::make_unique<RepositoryHandle>(&m_repository);
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QPointer<QQuickItem> m_root;
    QPointer<Navigator> m_navigator;
    QPointer<QQuickItem> m_screen;
    QStringList m_errors;
};
