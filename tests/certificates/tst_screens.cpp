// The certificates screens in a real window over the fake repository: the
// list opens a certificate's detail, the detail shows the QR card only when
// the certificate can be verified, and the download goes through the save
// dialog (or its preset answer) to the file.
#include "ScreenTest.h"

#include "app/Navigator.h"
#include "features/certificates/CertificateDetailState.h"
#include "core/widgets/Messages.h"

#include <QFile>
#include <QAccessible>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch::Deep;

namespace {

// Both variants carry the same id, number, grade and percentage and differ only in verify_url, so
// a QR card that shows for one and not for the other can only come from the link.
Certificate certificate(bool verifiable)
{
    Certificate c;
    c.id = 41;
    c.certificate_number = QStringLiteral("ZV-2026-0041");
    c.issued_at = QStringLiteral("14.12.2026");
    c.grade = Grade::c;
    // The screens show this rounded to the nearest whole number, 88%, where plain truncation would
    // give 87%.
    c.percentage = 87.6;
    if (verifiable)
        c.verify_url = QStringLiteral("http://127.0.0.1/verify/ZV-2026-0041");
    return c;
}

// A tiny body that still starts with the PDF mark. The detail turns down a body without it before
// any save dialog, so the download tests need this opening.
const QByteArray pdf = "%PDF-1.4\n%%EOF\n";

} // namespace

class CertificatesScreensTest : public ScreenTest
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name before each test function and each data row. It hides the
    // one in ScreenTest, so the base setup has to be called by its qualified name.
    void init()
    {
        ScreenTest::init();
    }

    void listOpensTheDetail()
    {
        // The fake gets its answer before the page is shown and asks for it. Cards are named by
        // their place in the list: certCard0 is the verifiable certificate, certCard1 the one
        // without a link.
        fake().answer(u"certificates"_qs, QList<Certificate>{certificate(true), certificate(false)});
        show(u"CertificatesPage"_qs);
        // Narrow: the detail opens over the list.
        window()->resize(800, 720);
        // The resize reaches the QML items through the event loop, so the width is awaited. A
        // click before that could still meet the wide layout, which opens no second page.
        QTRY_COMPARE(top()->width(), 800.0);
        QTRY_VERIFY(find(top(), "certCard1"));
        const QStringList shown = texts(top());
        QVERIFY(shown.contains(u"Sertifikatlar"_qs));
        QVERIFY(shown.contains(u"ZV-2026-0041"_qs));
        QVERIFY(shown.contains(u"88%"_qs));
        QVERIFY(shown.contains(u"C"_qs));
        // A tab screen: no way back from it.
        QVERIFY(!find(top(), "backButton")->isVisible());

        click(find(top(), "certCard1"));
        QTRY_COMPARE(nav()->depth(), 2);
        // The stack is busy while the page transition runs. Waiting for it to end lets the checks
        // below read the detail at rest and lets back() start from a settled stack.
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        // The QR card exists in the page even without a link and is only hidden, so the lookup
        // gives an item here and visibility is what gets checked.
        QVERIFY(!find(top(), "qrCard")->isVisible());
        const QStringList detail = texts(top());
        QVERIFY(detail.contains(u"Sertifikat"_qs));
        QVERIFY(detail.contains(u"Berilgan sana"_qs));
        QVERIFY(detail.contains(u"PDF yuklab olish"_qs));
        // Still one request after the detail has opened: the detail works from the certificate the
        // list hands over and does not load the list again.
        QCOMPARE(fake().count(u"certificates"_qs), 1);

        nav()->back();
        QTRY_COMPARE(nav()->depth(), 1);
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        // The same step by keyboard, now on the verifiable certificate: a focused card opens on
        // Return just as it does on a click.
        find(top(), "certCard0")->forceActiveFocus();
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE(nav()->depth(), 2);
        // QTRY_VERIFY evaluates the whole expression again on each try. The null test comes first
        // because the new page may not be there yet on the early ones.
        QTRY_VERIFY(find(top(), "qrCard") && find(top(), "qrCard")->isVisible());
        QVERIFY(texts(top()).contains(u"QR kod orqali tekshirish"_qs));
    }

    // Wide: the pressed card's detail beside the list, the card selected; a
    // narrower window hides the detail and the list takes the width.
    void aWideWindowShowsTheDetailBesideTheList()
    {
        // Its own id and number, so the text of the pane and the selected state show which of the
        // two cards is open.
        Certificate second = certificate(false);
        second.id = 42;
        second.certificate_number = QStringLiteral("ZV-2026-0042");
        fake().answer(u"certificates"_qs, QList<Certificate>{certificate(true), second});
        // No resize before this point: the first half relies on the window size that ScreenTest
        // gives being wide enough for the split.
        show(u"CertificatesPage"_qs);
        QTRY_VERIFY(find(top(), "certCard1"));
        QVERIFY(texts(top()).contains(u"Sertifikatni tanlang"_qs));

        click(find(top(), "certCard1"));
        QQuickItem *detail = nullptr;
        // The assignment is part of the retried expression, so each try looks the pane up afresh
        // and the variable ends up holding the one that was found.
        QTRY_VERIFY((detail = find(top(), "certificateDetailPage")));
        // Depth stays 1 because the detail is a pane of the same page, not a page pushed on the
        // stack. That is also why its back button is hidden.
        QCOMPARE(nav()->depth(), 1);
        QVERIFY(!find(detail, "backButton")->isVisible());
        // Only the texts inside the pane are searched, since the list beside it shows the same
        // number.
        QVERIFY(texts(detail).contains(u"ZV-2026-0042"_qs));
        // Selection is read from the accessibility interface, so this checks what a screen reader
        // is told and not just a colour.
        QVERIFY(QAccessible::queryAccessibleInterface(find(top(), "certCard1"))->state().selected);
        QVERIFY(!QAccessible::queryAccessibleInterface(find(top(), "certCard0"))->state().selected);

        find(top(), "certCard0")->forceActiveFocus();
        key(Qt::Key_Return);
        QTRY_VERIFY(find(top(), "qrCard") && find(top(), "qrCard")->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(find(top(), "certCard0"))->state().selected);
        QCOMPARE(nav()->depth(), 1);

        window()->resize(800, 720);
        QTRY_VERIFY(!find(top(), "certificateSplit")->isVisible());
        QCOMPARE(find(top(), "certificatesView")->width(), top()->width());
    }

    void emptyList()
    {
        // An empty list is a successful answer, so the page shows its explanation of when
        // certificates are given.
        fake().answer(u"certificates"_qs, QList<Certificate>{});
        show(u"CertificatesPage"_qs);
        QTRY_VERIFY(find(top(), "certificatesEmpty"));
        const QStringList shown = texts(top());
        QVERIFY(shown.contains(u"Sertifikatlar yo'q"_qs));
        QVERIFY(shown.contains(u"Testdan muvaffaqiyatli o'tganingizdan so'ng beriladi."_qs));
    }

    void downloadAsksWhereThenCancelled()
    {
        // The 50 ms delay keeps the download in flight long enough for the busy label and the
        // disabled button to be seen.
        fake().answer(u"certificatePdf"_qs, pdf, 50ms);
        show(u"CertificateDetailPage"_qs, {{u"certificate"_qs, QVariant::fromValue(certificate(true))}});
        QQuickItem *button = find(top(), "downloadButton");
        // The screen opens at its top with the focus on the download, which
        // Enter presses.
        QTRY_VERIFY(button->hasActiveFocus());
        QCOMPARE(find(top(), "certificateContent")->property("contentY").toReal(), 0.0);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY(texts(top()).contains(u"Yuklanmoqda…"_qs));
        QVERIFY(!button->isEnabled());
        // Looked up as a plain QObject, because a file dialog is not a QQuickItem. It becomes
        // visible only once the PDF has arrived.
        auto *dialog = find<QObject>(top(), "saveDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(dialog->property("selectedFile").toUrl().toString().endsWith(u"/ZV-2026-0041.pdf"_qs));
        // A save dialog says so: its title names the file, its button saves.
        QCOMPARE(dialog->property("title").toString(), u"ZV-2026-0041.pdf faylini saqlash"_qs);
        // The labels of the dialog are outside the page, so the search starts from the content
        // item of the window.
        QTRY_VERIFY(texts(window()->contentItem()).contains(u"Saqlash"_qs));
        QVERIFY(!texts(window()->contentItem()).contains(u"Ochish"_qs));
        // Called by name, as the dialog is known here only as a QObject. Cancelling is no error:
        // the button comes back and no message appears.
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(!Messages::instance().isShown());
        QVERIFY(texts(top()).contains(u"PDF yuklab olish"_qs));
    }

    void downloadWritesThePresetPath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sertifikat.pdf"_qs);
        fake().answer(u"certificatePdf"_qs, pdf);
        show(u"CertificateDetailPage"_qs, {{u"certificate"_qs, QVariant::fromValue(certificate(false))}});
        auto *state = top()->findChild<CertificateDetailState *>();
        QVERIFY(state);
        // Has to be set before the click: with a path already given, the download writes there and
        // opens no dialog.
        state->setPresetSavePath(path);
        // Tab away and back: a keyboard move scrolls the button into view.
        QQuickItem *button = find(top(), "downloadButton");
        QTRY_VERIFY(button->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Tab);
        QTRY_VERIFY(!button->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Backtab);
        QTRY_VERIFY(button->hasActiveFocus());
        // The lower edge of the button in scene coordinates has to lie within the window, or the
        // click below could land outside it.
        QTRY_VERIFY(button->mapToScene(QPointF(0, button->height())).y() <= window()->height());
        click(button);
        // The message is awaited before the file is read, since the download finishes through the
        // event loop.
        QTRY_COMPARE(Messages::instance().text(), u"Sertifikat yuklab olindi"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pdf);
    }

    // Saving over a file that is there asks first; only "Almashtirish"
    // replaces it.
    void savingOverAFileAsksFirst_data()
    {
        // The column holds the object name of the button to click. An empty value stands for
        // pressing Escape.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("replace") << QByteArray("replaceFileButton");
        QTest::newRow("keep") << QByteArray("keepFileButton");
        QTest::newRow("escape") << QByteArray();
    }
    void savingOverAFileAsksFirst()
    {
        QFETCH(QByteArray, answer);
        // The save dialog opens in the home folder here (no Downloads or
        // Documents in it), proposing a name that is already taken.
        QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        const QByteArray realConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // On Linux Qt reads the user's folder names from the config folder. With this variable
        // left set, the real Downloads folder could be found instead of the temporary home.
        qunsetenv("XDG_CONFIG_HOME");
        // A failed QVERIFY or QCOMPARE returns from the function at once, so a guard puts the
        // environment back on that path too and later rows start from the real one.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", realHome);
            if (!realConfig.isEmpty())
                qputenv("XDG_CONFIG_HOME", realConfig);
        });
        const QString path = home.filePath(u"ZV-2026-0041.pdf"_qs);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("eski") == 4);
        // Closing flushes the four bytes to disk, so the comparison at the end reads real old
        // content.
        old.close();
        fake().answer(u"certificatePdf"_qs, pdf);
        show(u"CertificateDetailPage"_qs, {{u"certificate"_qs, QVariant::fromValue(certificate(false))}});
        QQuickItem *button = find(top(), "downloadButton");
        QTRY_VERIFY(button->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Return);
        auto *saveDialog = find<QObject>(top(), "saveDialog");
        QTRY_VERIFY(saveDialog->property("visible").toBool());
        // The proposed file is the one already written above, so accepting the dialog unchanged
        // leads straight to the overwrite question.
        QCOMPARE(saveDialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(path));
        QMetaObject::invokeMethod(saveDialog, "accept");

        auto *question = find<QObject>(top(), "overwriteDialog");
        // A popup reports opened only after its enter transition, so the key or click below meets
        // a dialog that is ready for it.
        QTRY_VERIFY(question->property("opened").toBool());
        QCOMPARE(question->property("text").toString(),
                 u"\"ZV-2026-0041.pdf\" fayli allaqachon bor. Uning o'rniga yozilsinmi?"_qs);
        QVERIFY(!button->isEnabled());
        // The content of a popup is shown in the overlay of the window and not under the page, so
        // its buttons are searched from its own content item.
        QQuickItem *content = question->property("contentItem").value<QQuickItem *>();
        if (answer.isEmpty())
            QTest::keyClick(window(), Qt::Key_Escape);
        else
            click(find(content, answer.constData()));
        QTRY_VERIFY(!question->property("visible").toBool());
        QTRY_VERIFY(button->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Escape counts as keeping: for both "keep" and "escape" the file still reads "eski" and
        // no success message is shown.
        const bool replaced = answer == "replaceFileButton";
        QCOMPARE(file.readAll(), replaced ? pdf : QByteArray("eski"));
        QCOMPARE(Messages::instance().isShown(), replaced);
    }
};

QTEST_MAIN(CertificatesScreensTest)
#include "tst_screens.moc"
