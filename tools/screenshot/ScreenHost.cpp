/*
 * Hosts one QML screen in its own window, with a repository scope and a navigator around it.
 * Loading starts in buildFrame, which clears the errors, drops the old root and builds a new frame
 * from the embedded QML; the screen's component is then made as a child of that root and pushed
 * through the frame's navigator. Both ways of loading share this path and differ just in where the
 * component's source comes from. Load failures come back as false, with the QML errors kept as
 * text in m_errors.
 */
#include "ScreenHost.h"

#include "app/AppStartup.h"
#include "app/Navigator.h"
#include "app/RouteTable.h"

#include <QDirIterator>
#include <QQmlComponent>

namespace {

// Written without a raw string: moc in Qt 6.4 trips over some of them.
const char frameQml[] =
    "import QtQuick\n"
    "import QtQuick.Controls\n"
    "import Zelvaro\n"
    "RepositoryScope {\n"
    "    id: scope\n"
    "    anchors.fill: parent\n"
    "    property alias navigator: navigator\n"
    "    Rectangle { anchors.fill: parent; color: AppTheme.background }\n"
    "    Navigator {\n"
    "        id: navigator\n"
    "        anchors.fill: parent\n"
    "        stack: stack\n"
    "        StackView { id: stack; anchors.fill: parent }\n"
    "    }\n"
    "    MessageHost { anchors.fill: parent }\n"
    "    UnsavedWorkGuard { anchors.fill: parent }\n"
    "    SessionEnd { navigator: navigator }\n"
    "}\n";

} // namespace

ScreenHost::ScreenHost() : m_engine(std::make_unique<QQmlEngine>())
{
    prepareEngine(*m_engine);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(1280, 720);
}

// The root goes first, since its items and the screen component parented to it still need the
// engine, which goes last. QPointer does not own what it points to, so the explicit delete is what
// frees the root.
ScreenHost::~ScreenHost()
{
    delete m_root;
    m_window.reset();
    m_engine.reset();
}

QStringList ScreenHost::screens()
{
    QStringList names;
    // No subdirectory flag is given, so just the files directly in the module's folder count.
    // SplashPage.qml is listed as SplashPage; UpdateBanner.qml matches none of the three endings
    // and is left out.
    QDirIterator it(QStringLiteral(":/qt/qml/Zelvaro"), {QStringLiteral("*.qml")}, QDir::Files);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().completeBaseName();
        if (name.endsWith(u"Page") || name.endsWith(u"Screen") || name.endsWith(u"Shell"))
            names.append(name);
    }
    names.sort();
    return names;
}

bool ScreenHost::buildFrame()
{
    m_errors.clear();
    // This also frees the previous screen's component, a child of the root. The QPointer then
    // turns null by itself, and on a first load deleting null does nothing.
    delete m_root;
    QQmlComponent frame(m_engine.get());
    frame.setData(frameQml, QUrl(QStringLiteral("qrc:/zelvaro-screen-host/Frame.qml")));
    if (frame.isError()) {
        for (const QQmlError &error : frame.errors())
            m_errors.append(error.toString());
        return false;
    }
    // The repository is handed over at creation, so bindings in the frame can already read it when
    // they first run.
    QObject *created = frame.createWithInitialProperties(
        {{QStringLiteral("repository"), QVariant::fromValue(m_handle.get())}});
    m_root = qobject_cast<QQuickItem *>(created);
    if (!m_root) {
        for (const QQmlError &error : frame.errors())
            m_errors.append(error.toString());
        delete created;
        return false;
    }
    m_root->setParentItem(m_window->contentItem());
    m_root->setSize(m_window->size());
    m_navigator = m_root->property("navigator").value<Navigator *>();
    return m_navigator != nullptr;
}

bool ScreenHost::push(QQmlComponent &component, const QVariantMap &properties)
{
    if (component.isError()) {
        for (const QQmlError &error : component.errors())
            m_errors.append(error.toString());
        return false;
    }
    m_screen = m_navigator->push(QVariant::fromValue(&component), properties);
    if (!m_screen) {
        m_errors.append(QStringLiteral("%1 could not be created").arg(component.url().toString()));
        return false;
    }
    return true;
}

bool ScreenHost::load(const QString &screen, const QVariantMap &properties)
{
    if (!buildFrame())
        return false;
    // StackView keeps the component it built the screen from.
    auto *component = new QQmlComponent(m_engine.get(), RouteTable::moduleFileUrl(screen), m_root);
    return push(*component, properties);
}

bool ScreenHost::loadSource(const QString &qml)
{
    if (!buildFrame())
        return false;
    auto *component = new QQmlComponent(m_engine.get(), m_root);
    component->setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/zelvaro-screen-host/Screen.qml")));
    return push(*component, {});
}
