// How screens reach the repository: the nearest RepositoryScope around
// them, found wherever they sit in the tree, told anew only when the
// repository itself changes.
#include "FakeRepository.h"

#include "app/AppStartup.h"
#include "app/RepositoryScope.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Plays a screen state: it counts the loads its repository setter starts.
class ScopeProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository)
    Q_PROPERTY(int loads MEMBER m_loads)

public:
    RepositoryHandle *repository() const { return m_repository; }
    // Counts each call with a repository, even one that repeats the same pointer, so a binding
    // told anew without need shows up in the count. Null is stored but not counted.
    void setRepository(RepositoryHandle *repository)
    {
        m_repository = repository;
        if (repository)
            ++m_loads;
    }

private:
    RepositoryHandle *m_repository = nullptr;
    int m_loads = 0;
};

namespace {

// Places a probe at each kind of spot: nested items, a direct child, a popup's content and a
// screen to be pushed later. That screen's Component is declared outside the scope, so it can find
// the scope only through the place where it ends up.
const char treeQml[] =
    "import QtQuick\n"
    "import QtQuick.Controls\n"
    "import Zelvaro\n"
    "import ZelvaroTest\n"
    "Item {\n"
    "    width: 400; height: 400\n"
    "    property alias scope: scope\n"
    "    property alias stack: stack\n"
    "    property alias popup: popup\n"
    "    property Component screen: Item { ScopeProbe { objectName: \"pushed\"; repository: RepositoryScope.repository } }\n"
    "    RepositoryScope {\n"
    "        id: scope\n"
    "        anchors.fill: parent\n"
    "        Item { Item { ScopeProbe { objectName: \"nested\"; repository: RepositoryScope.repository } } }\n"
    "        ScopeProbe { objectName: \"direct\"; repository: RepositoryScope.repository }\n"
    "        StackView { id: stack; anchors.fill: parent }\n"
    "        Popup {\n"
    "            id: popup\n"
    "            contentItem: Item { ScopeProbe { objectName: \"inPopup\"; repository: RepositoryScope.repository } }\n"
    "        }\n"
    "    }\n"
    "}\n";

// The same binding with no RepositoryScope above it.
const char outsideQml[] =
    "import QtQuick\n"
    "import Zelvaro\n"
    "import ZelvaroTest\n"
    "Item { ScopeProbe { objectName: \"outside\"; repository: RepositoryScope.repository } }\n";

} // namespace

class RepositoryScopeTest : public QObject
{
    Q_OBJECT

    FakeRepository m_first;
    // Two distinct repositories let the tests tell a new handle from a new repository.
    FakeRepository m_second;
    // Shared by the tests; the trees they create are locals, so these are gone before the engine
    // is.
    std::unique_ptr<QQmlEngine> m_engine;

    // Builds an object from inline QML; the caller owns it. On failure it logs the errors and
    // returns null. The URL only names the text and serves as the base for relative paths.
    QObject *create(const char *qml)
    {
        QQmlComponent component(m_engine.get());
        component.setData(qml, QUrl(u"qrc:/test/Tree.qml"_qs));
        QObject *object = component.create();
        if (!object)
            qWarning() << component.errors();
        return object;
    }
    // Searches the QObject children at any depth by objectName, not the visual tree; null when
    // there is no match.
    static ScopeProbe *probe(QObject *root, const char *name)
    {
        return root->findChild<ScopeProbe *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        // Must come before any QML that imports ZelvaroTest is compiled.
        qmlRegisterType<ScopeProbe>("ZelvaroTest", 1, 0, "ScopeProbe");
        m_engine = std::make_unique<QQmlEngine>();
        prepareEngine(*m_engine);
    }

    // The scope gets its handle only after the tree is built. The bindings first deliver null,
    // which counts nothing, and then the handle, so each probe must end at one load.
    void everyPlaceInTheTreeFindsTheScope()
    {
        RepositoryHandle handle(&m_first);
        // Declared before the root so that it is destroyed after it. setParentItem() sets only the
        // visual parent; the unique_ptr stays the owner.
        QQuickWindow window;
        std::unique_ptr<QObject> root(create(treeQml));
        QVERIFY(root);
        auto *item = qobject_cast<QQuickItem *>(root.get());
        item->setParentItem(window.contentItem());
        auto *scope = root->property("scope").value<RepositoryScope *>();
        scope->setRepository(&handle);

        for (const char *name : {"nested", "direct"}) {
            ScopeProbe *p = probe(root.get(), name);
            QVERIFY2(p, name);
            QCOMPARE(p->repository(), &handle);
            QCOMPARE(p->property("loads").toInt(), 1);
        }

        // A screen is created before the stack puts it into the tree.
        auto *stack = root->property("stack").value<QQuickItem *>();
        // push() takes QML-style arguments, so it is fetched as a JavaScript function and called
        // with the view as its "this" object.
        QMetaObject::invokeMethod(root.get(), [&] {
            QJSValue view = m_engine->toScriptValue(static_cast<QObject *>(stack));
            view.property(u"push"_qs).callWithInstance(
                view, {m_engine->toScriptValue(root->property("screen").value<QObject *>())});
        });
        ScopeProbe *pushed = stack->findChild<ScopeProbe *>(u"pushed"_qs);
        QVERIFY(pushed);
        QCOMPARE(pushed->repository(), &handle);
        // One load, even though the screen was created before it had a place in the tree.
        QCOMPARE(pushed->property("loads").toInt(), 1);

        // A popup's content lives in the window's overlay, outside the scope.
        auto *popup = root->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(popup, "open");
        window.show();
        // "opened" turns true only once the popup's enter transition is over, hence the polling.
        QTRY_VERIFY(popup->property("opened").toBool());
        // The lookup from the root still works because it follows object ownership, not the visual
        // parent.
        ScopeProbe *inPopup = root->findChild<ScopeProbe *>(u"inPopup"_qs);
        QVERIFY(inPopup);
        QCOMPARE(inPopup->repository(), &handle);
    }

    // The count goes 1 for the first handle, stays 1 for another handle to the same repository,
    // and becomes 2 for the second repository. The handles are declared before the root, so they
    // outlive the bindings that point at them.
    void onlyAnotherRepositoryReloads()
    {
        RepositoryHandle first(&m_first);
        RepositoryHandle sameAgain(&m_first);
        RepositoryHandle second(&m_second);
        std::unique_ptr<QObject> root(create(treeQml));
        QVERIFY(root);
        auto *scope = root->property("scope").value<RepositoryScope *>();
        scope->setRepository(&first);
        ScopeProbe *p = probe(root.get(), "nested");
        QCOMPARE(p->property("loads").toInt(), 1);

        // The pointer differs but get() gives the same repository, so comparing handle addresses
        // would wrongly reload here.
        scope->setRepository(&sameAgain);
        QCOMPARE(p->property("loads").toInt(), 1);

        scope->setRepository(&second);
        QCOMPARE(p->property("loads").toInt(), 2);
        QCOMPARE(p->repository()->get(), &m_second);
    }

    // Without a scope the attached property yields null, so no load is counted, and the C++ lookup
    // agrees.
    void outsideAnyScopeThereIsNone()
    {
        std::unique_ptr<QObject> root(create(outsideQml));
        QVERIFY(root);
        ScopeProbe *p = probe(root.get(), "outside");
        QCOMPARE(p->repository(), nullptr);
        QCOMPARE(p->property("loads").toInt(), 0);
        QCOMPARE(RepositoryScope::nearest(root.get()), nullptr);
    }
};

QTEST_MAIN(RepositoryScopeTest)
#include "tst_repository_scope.moc"
