// The application root as the entry routine builds it: the scope at the
// top, the splash screen on route "/", the language followed live.
#include "FakeRepository.h"
#include "ToolkitNoise.h"

#include "app/AppStartup.h"
#include "app/LocaleController.h"
#include "app/LocaleFollower.h"
#include "app/Navigator.h"
#include "app/RepositoryScope.h"
#include "app/RouteTable.h"
#include "app/SessionEnd.h"
#include "core/widgets/Messages.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList g_messages;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !isToolkitNoise(message))
        g_messages.append(message);
}

} // namespace

class RootTest : public QObject
{
    Q_OBJECT

    FakeRepository m_repository;
    RepositoryHandle m_handle{&m_repository};
    std::unique_ptr<QQuickView> m_view;

    Navigator *navigator() const
    {
        return m_view->rootObject()->property("navigator").value<Navigator *>();
    }

private slots:
    void initTestCase()
    {
        // LocaleController writes its choice to the settings store.
        QStandardPaths::setTestModeEnabled(true);
        qInstallMessageHandler(collect);
        m_view = std::make_unique<QQuickView>();
        prepareEngine(*m_view->engine());
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 720);
        m_view->setInitialProperties({{u"repository"_qs, QVariant::fromValue(&m_handle)}});
        m_view->setSource(RouteTable::moduleFileUrl(u"ZelvaroApp"_qs));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->show();
    }

    void cleanupTestCase()
    {
        LocaleController::instance().set(u"uz"_qs);
        m_view.reset();
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
    }

    void splashIsTheFirstScreenInsideTheScope()
    {
        Navigator *nav = navigator();
        QVERIFY(nav);
        QCOMPARE(nav->currentRoute(), u"/"_qs);
        QCOMPARE(nav->depth(), 1);
        auto *splash = nav->stack()->property("currentItem").value<QQuickItem *>();
        QVERIFY(splash);
        RepositoryScope *scope = RepositoryScope::nearest(splash);
        QVERIFY(scope);
        QCOMPARE(scope->repository(), &m_handle);
        // Nothing above the scope but the root itself.
        QCOMPARE(scope->parentItem(), m_view->rootObject());
        QVERIFY(QByteArray(splash->metaObject()->className()).startsWith("SplashPage"));
    }

    void theLanguageReachesTheToolkit_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale::Language>("language");
        QTest::newRow("ru") << u"ru"_qs << QLocale::Russian;
        QTest::newRow("en") << u"en"_qs << QLocale::English;
        QTest::newRow("unsupported is ignored") << u"de"_qs << QLocale::English;
        QTest::newRow("uz") << u"uz"_qs << QLocale::Uzbek;
    }
    void theLanguageReachesTheToolkit()
    {
        QFETCH(QString, code);
        QFETCH(QLocale::Language, language);
        LocaleController::instance().set(code);
        auto *follower = m_view->rootObject()->findChild<LocaleFollower *>();
        QVERIFY(follower);
        QCOMPARE(follower->locale().language(), language);
        QCOMPARE(QLocale().language(), language);
        // The screen on top stays open.
        QCOMPARE(navigator()->depth(), 1);
    }

    void toolkitTextsWhereQtShipsThem()
    {
        QVERIFY(LocaleFollower::catalogues(u"uz"_qs).isEmpty());
        if (LocaleFollower::catalogues(u"ru"_qs).isEmpty())
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        QCOMPARE(LocaleFollower::catalogues(u"ru"_qs).size(), 2);
        LocaleController::instance().set(u"ru"_qs);
        // Qt's own texts now come in Russian.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_qs);
        LocaleController::instance().set(u"uz"_qs);
        // Qt has none for Uzbek: ours names the buttons the screens show.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Bekor qilish"_qs);
    }

    // A deployed program carries Qt's catalogues in translations/ beside
    // it; those win, and Qt's own folder fills in what it lacks.
    void toolkitCataloguesBesideTheProgramFirst()
    {
        const QDir qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (!qtFolder.exists(u"qtbase_ru.qm"_qs) || !qtFolder.exists(u"qtdeclarative_ru.qm"_qs))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        QTemporaryDir beside;
        QVERIFY(QFile::copy(qtFolder.filePath(u"qtbase_ru.qm"_qs), beside.filePath(u"qtbase_ru.qm"_qs)));

        QCOMPARE(LocaleFollower::catalogues(u"ru"_qs, {beside.path(), qtFolder.path()}),
                 QStringList({beside.filePath(u"qtbase_ru.qm"_qs),
                              qtFolder.filePath(u"qtdeclarative_ru.qm"_qs)}));
        QCOMPARE(LocaleFollower::catalogues(u"ru"_qs, {beside.path()}),
                 QStringList{beside.filePath(u"qtbase_ru.qm"_qs)});
        QCOMPARE(LocaleFollower::catalogueFolders().first(),
                 QCoreApplication::applicationDirPath() + u"/translations"_qs);
    }

    // A session that ended with no screen to lead the way (the server
    // refused the token): the whole history goes, the login opens, and the
    // reason shows.
    void anEndedSessionOpensTheLogin()
    {
        Navigator *nav = navigator();
        QTRY_COMPARE_WITH_TIMEOUT(nav->currentRoute(), u"/login"_qs, 5000);
        QVERIFY(nav->open(u"/settings"_qs));
        QVERIFY(nav->open(u"/sessions"_qs));
        QCOMPARE(nav->depth(), 3);
        Messages::instance().show(u"Avtorizatsiya talab qilinadi."_qs);
        SessionEnd::toLogin(SessionEnd::rejectedMessage());
        QTRY_COMPARE(nav->depth(), 1);
        QCOMPARE(nav->currentRoute(), u"/login"_qs);
        QCOMPARE(Messages::instance().text(), SessionEnd::rejectedMessage());
    }
};

QTEST_MAIN(RootTest)
#include "tst_root.moc"
