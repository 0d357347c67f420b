/*
 * Builds QML snippets for tests and collects the warnings logged while a harness exists. The
 * constructor empties the shared warning list and puts its own message handler in front of the
 * previous one; the destructor puts that one back. The list and the saved handler are static, so
 * harnesses must follow one another and never overlap.
 */
#pragma once

#include "ToolkitNoise.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>

#include <memory>

extern void qml_register_types_Zelvaro();

// Creates QML snippets that import Zelvaro inside a window, and records every
// warning the engine or Qt reports meanwhile, so a test can demand none.
class QmlHarness
{
public:
    QmlHarness()
    {
        // Type registration is per process, while a harness may be made for every test.
        static bool registered = false;
        if (!registered) {
            qml_register_types_Zelvaro();
            registered = true;
        }
        warnings().clear();
        s_previous = qInstallMessageHandler(&QmlHarness::record);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_window.resize(400, 700);
    }

    ~QmlHarness()
    {
        // The items go first, while the handler still records what their teardown reports and the
        // window and engine still exist.
        m_items.clear();
        qInstallMessageHandler(s_previous);
    }

    QQmlEngine &engine() { return m_engine; }
    QQuickWindow &window() { return m_window; }

    // The root item of the snippet, parented to the window's content item,
    // or nullptr (with the errors among the warnings).
    QQuickItem *create(const QByteArray &body, const QVariantMap &initial = {},
                       const QByteArray &pragmas = {})
    {
        QQmlComponent component(&m_engine);
        component.setData(pragmas + "import QtQuick\nimport QtQuick.Layouts\nimport Zelvaro\n" + body,
                          QUrl(QStringLiteral("qrc:/harness/Snippet.qml")));
        if (component.isError()) {
            for (const auto &e : component.errors())
                warnings().append(e.toString());
            return nullptr;
        }
        QObject *object = component.createWithInitialProperties(initial);
        if (!object) {
            for (const auto &e : component.errors())
                warnings().append(e.toString());
            return nullptr;
        }
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            // A root that is not an Item has no owner yet, so it is deleted here.
            delete object;
            return nullptr;
        }
        item->setParentItem(m_window.contentItem());
        // The parent item only places it in the scene; ownership is here, so callers must not
        // delete it.
        m_items.emplace_back(item);
        return item;
    }

    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
            && !isToolkitNoise(text)) {
            // Qt calls the handler on whichever thread logs, so appends are serialised.
            static QMutex mutex;
            QMutexLocker lock(&mutex);
            warnings().append(text);
        }
        // Everything is passed on, noise included, so the usual test output stays complete.
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::vector<std::unique_ptr<QQuickItem>> m_items;
};
