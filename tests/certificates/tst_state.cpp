// The certificates list and detail over the fake repository, the PDF
// download in each of its outcomes, the safe file name and the atomic write.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "core/utils/FileSaver.h"
#include "core/utils/SafeFileName.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/certificates/CertificateDetailState.h"
#include "features/certificates/CertificatesPageState.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Kept whole in the comparisons below, so a cut or altered write would show.
const QByteArray pdf = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\ntrailer\n%%EOF\n";

// Fills in the fields that the title, the holder, the rows and the QR link are made from. Tests of
// missing values build their own bare certificate instead.
Certificate certificate()
{
    Certificate c;
    c.id = 41;
    c.certificate_number = QStringLiteral("ZV-2026-0041");
    c.issued_at = QStringLiteral("14.12.2026");
    c.user_name = QStringLiteral("Dilnoza Karimova");
    c.position = QStringLiteral("Bosh mutaxassis");
    c.organization = QStringLiteral("Raqamli xizmatlar markazi");
    c.grade = Grade::a;
    c.grade_label = QStringLiteral("A'lo");
    c.percentage = 87.6;
    c.contest_title = QStringLiteral("Raqamli savodxonlik");
    c.verify_url = QStringLiteral("http://127.0.0.1/verify/ZV-2026-0041");
    return c;
}

// Gives the value of the first row with this label. A label that is not there gives "<missing>"
// and not an empty string, because detailRows expects one row to be present with an empty value.
QString rowValue(const QVariantList &rows, const QString &label)
{
    for (const QVariant &r : rows) {
        if (r.toMap().value(u"label"_qs).toString() == label)
            return r.toMap().value(u"value"_qs).toString();
    }
    return u"<missing>"_qs;
}

} // namespace

// The tests drive the two state classes directly, without a window. Anything that waits for the
// fake repository goes through the event loop, hence the QTRY macros, while calls such as saveTo()
// and cancelSave() are checked right after they return.
class CertificatesStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Declared after the fake because it takes its address. The states get a pointer to this
    // handle, so it has to outlive them, which it does as a member of the test object.
    RepositoryHandle m_handle{&m_fake};

    // Builds a detail state ready to download. The caller owns it, which lets a test destroy it in
    // the middle of a download.
    std::unique_ptr<CertificateDetailState> detail(const Certificate &c = certificate())
    {
        auto state = std::make_unique<CertificateDetailState>();
        state->setRepository(&m_handle);
        state->setCertificate(QVariant::fromValue(c));
        return state;
    }

private slots:
    void init()
    {
        // The fake and the message singleton both live on from test to test. Without this, old
        // request counts and a message left showing would spoil checks such as one request only or
        // no message shown.
        m_fake.reset();
        Messages::instance().hide();
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("name");
        const QString fallback = u"sertifikat.pdf"_qs;
        QTest::newRow("plain number") << u"ZV-2026-0041"_qs << u"ZV-2026-0041.pdf"_qs;
        QTest::newRow("Uzbek letters stay") << u"Sertifikat №12 oʻzbek"_qs
                                            << u"Sertifikat №12 oʻzbek.pdf"_qs;
        QTest::newRow("slashes become _") << u"ZV/2026/41"_qs << u"ZV_2026_41.pdf"_qs;
        // Slashes turn into underscores first, giving ".._.._etc_passwd". Then the leading dots
        // go, which leaves "_.._etc_passwd": one plain name with no folder in it.
        QTest::newRow("parent path") << u"../../etc/passwd"_qs << u"_.._etc_passwd.pdf"_qs;
        // The colon and the backslash after it each become an underscore, hence two in a row after
        // the drive letter.
        QTest::newRow("backslash and drive") << u"C:\\Windows\\x"_qs << u"C__Windows_x.pdf"_qs;
        QTest::newRow("reserved punctuation") << u"a*b?c\"d<e>f|g:h"_qs << u"a_b_c_d_e_f_g_h.pdf"_qs;
        QTest::newRow("control characters dropped") << u"ZV\n12\t3\u0007"_qs << u"ZV123.pdf"_qs;
        // U+202E makes the text after it display from right to left, so the name would look like
        // "ZVexe.pdf". Dropping it shows the characters in their true order.
        QTest::newRow("direction override dropped") << u"ZV\u202Efdp.exe"_qs << u"ZVfdp.exe.pdf"_qs;
        // Dots and spaces are trimmed from both ends in any mix, while the space inside the name
        // stays.
        QTest::newRow("leading and trailing dots and spaces") << u" ..ZV 1.. "_qs << u"ZV 1.pdf"_qs;
        QTest::newRow("empty") << QString() << fallback;
        QTest::newRow("only spaces") << u"   "_qs << fallback;
        QTest::newRow("only dots") << u".."_qs << fallback;
        // Replacing alone would leave "___". A name made of nothing but replaced characters says
        // nothing, so it gives way to the fallback.
        QTest::newRow("only separators") << u"///"_qs << fallback;
        QTest::newRow("only controls") << u"\u0001\u0002"_qs << fallback;
        // Windows reserves these device names in any letter case, so none of them may become a
        // file name.
        QTest::newRow("CON") << u"CON"_qs << fallback;
        QTest::newRow("con lower case") << u"con"_qs << fallback;
        QTest::newRow("LPT1") << u"LPT1"_qs << fallback;
        // The part before the first dot decides: on Windows a device name stays reserved with an
        // extension after it.
        QTest::newRow("com9 with extension") << u"com9.txt"_qs << fallback;
        QTest::newRow("NUL with spaces") << u" nul "_qs << fallback;
        // Windows treats the superscript digits ¹, ² and ³ like ordinary ones in COM and LPT
        // names.
        QTest::newRow("COM¹") << u"COM¹"_qs << fallback;
        // Only the exact device names are refused. A longer word that starts with one, or a port
        // number of two digits, is an ordinary name.
        QTest::newRow("CONSOLE is a name") << u"CONSOLE"_qs << u"CONSOLE.pdf"_qs;
        QTest::newRow("LPT10 is a name") << u"LPT10"_qs << u"LPT10.pdf"_qs;
        QTest::newRow("very long is cut") << QString(300, u'x') << QString(120, u'x') + u".pdf"_qs;
        // File systems count bytes: 200 at most for the whole name.
        QTest::newRow("CJK cut by UTF-8 bytes") << QString(200, u'\u8bc1') << QString(65, u'\u8bc1') + u".pdf"_qs;
        // The CJK character above takes 3 bytes in UTF-8: 65 of them and ".pdf" make 199 bytes,
        // and one more would make 202. This emoji takes 4 bytes, so 49 of them and ".pdf" make
        // exactly 200.
        const QString emoji = QString::fromUcs4(U"\U0001F393");
        // Sixty emoji are 120 UTF-16 units, just within the length limit of 120, so here the byte
        // limit does the cutting. It has to fall between whole emoji, since half of a surrogate
        // pair is not valid text.
        QTest::newRow("emoji cut whole") << emoji.repeated(60) << emoji.repeated(49) + u".pdf"_qs;
    }
    void safeNames()
    {
        QFETCH(QString, stem);
        QFETCH(QString, name);
        // The suffix is added to the cleaned stem, but the fallback is passed as a complete name
        // and comes back as it is.
        QCOMPARE(SafeFileName::make(stem, u".pdf"_qs, u"sertifikat.pdf"_qs), name);
    }

    void atomicWrite()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"ZV.pdf"_qs);
        QVERIFY(FileSaver::writeAtomically(path, pdf));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pdf);
        // Closed before the next write, because Windows does not let a file be replaced while it
        // is held open like this.
        file.close();
        // A second write replaces the file whole.
        QVERIFY(FileSaver::writeAtomically(path, "%PDF-2"));
        // The second content is shorter than the first, so a write over the old bytes without
        // truncation would leave a tail and fail the comparison.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("%PDF-2"));
        // Nothing but the file is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"ZV.pdf"_qs});

        // Missing folders are not created, and an empty path is refused. Both come back as false,
        // which the detail state turns into its failure message.
        QVERIFY(!FileSaver::writeAtomically(dir.filePath(u"no/such/folder/x.pdf"_qs), pdf));
        QVERIFY(!FileSaver::writeAtomically(QString(), pdf));
        QVERIFY(FileSaver::isPdf(pdf));
        // The mark has to stand at the very start: an HTML page that merely contains it is no PDF,
        // and neither is a body too short to hold it.
        QVERIFY(!FileSaver::isPdf("<html>%PDF"));
        QVERIFY(!FileSaver::isPdf("%PD"));
    }

    void cards_data()
    {
        QTest::addColumn<Certificate>("c");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasGrade");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QColor>("percentColor");
        QTest::newRow("full") << certificate() << u"Raqamli savodxonlik"_qs << true << u"88%"_qs
                              << Palette::success;
        // With no percentage set, the card has an empty text and not "0%", and with no contest
        // title it falls back to the general word.
        Certificate bare;
        bare.id = 2;
        bare.certificate_number = QStringLiteral("N-2");
        QTest::newRow("bare") << bare << u"Sertifikat"_qs << false << QString() << Palette::primary;
        // 70.2 rounds down to 70% where 87.6 above rounds up to 88%. The percentage is shown
        // without a grade too, but in the primary colour.
        Certificate noGrade = bare;
        noGrade.percentage = 70.2;
        QTest::newRow("no grade: blue percent") << noGrade << u"Sertifikat"_qs << false << u"70%"_qs
                                                << Palette::primary;
    }
    void cards()
    {
        QFETCH(Certificate, c);
        QFETCH(QString, title);
        QFETCH(bool, hasGrade);
        QFETCH(QString, percent);
        QFETCH(QColor, percentColor);
        // A static function, so the mapping is tested without a repository or an event loop.
        const QVariantMap card = CertificatesPageState::card(c);
        QCOMPARE(card.value(u"title"_qs).toString(), title);
        QCOMPARE(card.value(u"number"_qs).toString(), c.certificate_number);
        QCOMPARE(card.value(u"hasGrade"_qs).toBool(), hasGrade);
        QCOMPARE(card.value(u"percent"_qs).toString(), percent);
        QCOMPARE(card.value(u"percentColor"_qs).value<QColor>(), percentColor);
        // The card carries the whole certificate along with its display texts, in the same
        // QVariant form that setCertificate() takes.
        QCOMPARE(card.value(u"certificate"_qs).value<Certificate>(), c);
    }

    void listLoadsFailsAndReloads()
    {
        m_fake.answer(u"certificates"_qs, QList<Certificate>{certificate()});
        // The fake uses its answers in the order they were given: the first load gets the list,
        // the reload gets this network error.
        m_fake.fail(u"certificates"_qs, ApiException::network(), 20ms);
        CertificatesPageState state;
        // Setting the repository is enough to start the first load; no reload() is called for it.
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.pending()->isDone());
        QCOMPARE(state.pending()->value().toList().size(), 1);
        // A failed refresh keeps the cards shown.
        state.reload();
        // The 20 ms delay on the failure leaves the refresh still running when this is checked.
        QVERIFY(state.pending()->isRefreshing());
        QTRY_VERIFY(!state.pending()->isRefreshing());
        // Both hold at once after the failed refresh: the state stays done, with its old value,
        // and is also marked as unreached.
        QVERIFY(state.pending()->isDone());
        QVERIFY(state.pending()->isUnreached());
        QCOMPARE(state.pending()->value().toList().size(), 1);
        // The first load and the one reload: a failure is not retried by itself.
        QCOMPARE(m_fake.count(u"certificates"_qs), 2);
    }

    void detailRows()
    {
        auto state = detail();
        QCOMPARE(state->title(), u"A'lo"_qs);
        QCOMPARE(state->holder(), u"Dilnoza Karimova"_qs);
        QVERIFY(state->verifiable());
        const QVariantList rows = state->rows();
        QStringList labels;
        for (const QVariant &r : rows)
            labels.append(r.toMap().value(u"label"_qs).toString());
        // The order of the rows is part of the check. The extra parentheses are needed because the
        // preprocessor would take the commas inside the braces as separators of macro arguments.
        QCOMPARE(labels, (QStringList{u"Tanlov"_qs, u"Tashkilot"_qs, u"Lavozim"_qs, u"Ball"_qs,
                                      u"Berilgan sana"_qs}));
        QCOMPARE(rowValue(rows, u"Ball"_qs), u"88%"_qs);

        Certificate bare;
        bare.certificate_number = QStringLiteral("N-2");
        // Missing texts and a missing score show a dash, but a missing date gives an empty value.
        // The title falls back from the grade label to the general word.
        auto empty = detail(bare);
        QCOMPARE(empty->title(), u"Sertifikat"_qs);
        QCOMPARE(empty->holder(), QString());
        QVERIFY(!empty->verifiable());
        QCOMPARE(rowValue(empty->rows(), u"Tanlov"_qs), u"—"_qs);
        QCOMPARE(rowValue(empty->rows(), u"Tashkilot"_qs), u"—"_qs);
        QCOMPARE(rowValue(empty->rows(), u"Lavozim"_qs), u"—"_qs);
        QCOMPARE(rowValue(empty->rows(), u"Ball"_qs), u"—"_qs);
        QCOMPARE(rowValue(empty->rows(), u"Berilgan sana"_qs), QString());
    }

    void savedWhereTheUserChose()
    {
        QTemporaryDir dir;
        m_fake.answer(u"certificatePdf"_qs, pdf, 30ms);
        auto state = detail();
        // The spy is attached before the download starts, so it cannot miss the signal.
        QSignalSpy choose(state.get(), &CertificateDetailState::chooseFile);
        state->download();
        // The state turns busy inside download() itself, before any answer, which is what makes
        // the second call below do nothing.
        QVERIFY(state->busy());
        // A second press while busy does nothing.
        state->download();
        QTRY_COMPARE(choose.size(), 1);
        QCOMPARE(m_fake.count(u"certificatePdf"_qs), 1);
        // The PDF is asked for by the id of the certificate, not by its number.
        QCOMPARE(m_fake.lastArguments(u"certificatePdf"_qs), QVariantList{41});
        QCOMPARE(choose.at(0).at(0).toString(), u"ZV-2026-0041.pdf"_qs);
        // The second argument of the signal is the proposed place, given as a local file URL. The
        // first is only the file name.
        QVERIFY(choose.at(0).at(1).toUrl().isLocalFile());
        // Busy until the dialog answers.
        QVERIFY(state->busy());

        // A folder named outside ASCII: Windows hands such paths over as UTF-16.
        const QString folder = dir.filePath(u"Hujjatlar — Документы 📄"_qs);
        // The folder has to be made here, since saving does not create missing ones.
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/sertifikat №41.pdf"_qs;
        // Saving runs to its end inside this call, so the result, the message and the busy flag
        // can be checked without waiting.
        state->saveTo(QUrl::fromLocalFile(path));
        QVERIFY(!state->busy());
        QCOMPARE(Messages::instance().text(), u"Sertifikat yuklab olindi"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pdf);
    }

    void cancelledDialogShowsNothing()
    {
        m_fake.answer(u"certificatePdf"_qs, pdf);
        auto state = detail();
        QSignalSpy choose(state.get(), &CertificateDetailState::chooseFile);
        state->download();
        QTRY_COMPARE(choose.size(), 1);
        // Cancelling ends the download and leaves nothing to save, so the saveTo() below finds no
        // work even with a good path.
        state->cancelSave();
        QVERIFY(!state->busy());
        QVERIFY(!Messages::instance().isShown());
        // A late answer of the dialog writes nothing.
        QTemporaryDir dir;
        state->saveTo(QUrl::fromLocalFile(dir.filePath(u"late.pdf"_qs)));
        QVERIFY(!QFileInfo::exists(dir.filePath(u"late.pdf"_qs)));
        QVERIFY(!Messages::instance().isShown());
    }

    void writeFailure_data()
    {
        QTest::addColumn<QUrl>("target");
        QTest::newRow("missing folder")
            << QUrl::fromLocalFile(QDir::tempPath() + u"/zelvaro-no-such-folder/x/y.pdf"_qs);
        QTest::newRow("not a local file") << QUrl(u"http://127.0.0.1/x.pdf"_qs);
        // The temporary folder exists, yet it gives the failure message at once and not the
        // overwrite question, which would keep the state busy.
        QTest::newRow("a folder") << QUrl::fromLocalFile(QDir::tempPath());
        // Outside Windows this would be an ordinary name in a writable folder, so the refusal has
        // to come from a check of the name and not from the file system. The row with the suffix
        // rests on the same check.
        QTest::newRow("a device name") << QUrl::fromLocalFile(QDir::tempPath() + u"/CON"_qs);
        QTest::newRow("a device name with a suffix")
            << QUrl::fromLocalFile(QDir::tempPath() + u"/con.pdf"_qs);
    }
    void writeFailure()
    {
        QFETCH(QUrl, target);
        m_fake.answer(u"certificatePdf"_qs, pdf);
        auto state = detail();
        QSignalSpy choose(state.get(), &CertificateDetailState::chooseFile);
        state->download();
        QTRY_COMPARE(choose.size(), 1);
        state->saveTo(target);
        // A failed write ends the download as well, so the button is usable again.
        QVERIFY(!state->busy());
        QCOMPARE(Messages::instance().text(), u"Faylni saqlab bo'lmadi"_qs);
    }

    void nothingToSave_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // An empty body means there is no PDF to give yet and has its own message. A body that is
        // not a PDF gets the general failure message.
        QTest::newRow("empty body") << QByteArray() << u"PDF hozircha mavjud emas"_qs;
        QTest::newRow("not a PDF") << QByteArray("<html>Xato</html>") << u"Faylni saqlab bo'lmadi"_qs;
    }
    void nothingToSave()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_fake.answer(u"certificatePdf"_qs, body);
        auto state = detail();
        QSignalSpy choose(state.get(), &CertificateDetailState::chooseFile);
        state->download();
        // No signal is expected in this case, so the end of the download is seen by the busy flag
        // clearing. The body is judged before the user would be asked for a place.
        QTRY_VERIFY(!state->busy());
        QCOMPARE(choose.size(), 0);
        QCOMPARE(Messages::instance().text(), message);
    }

    void failedDownload_data()
    {
        QTest::addColumn<bool>("apiError");
        // The text of an ApiException is shown to the user as it came. Any other exception ends
        // the download without a message.
        QTest::newRow("server error") << true;
        QTest::newRow("other failure") << false;
    }
    void failedDownload()
    {
        QFETCH(bool, apiError);
        if (apiError)
            m_fake.fail(u"certificatePdf"_qs, ApiException(ApiErrorKind::notFound, u"Topilmadi"_qs, 404));
        else
            m_fake.fail(u"certificatePdf"_qs, std::runtime_error("bug"));
        auto state = detail();
        QSignalSpy choose(state.get(), &CertificateDetailState::chooseFile);
        state->download();
        QTRY_VERIFY(!state->busy());
        QCOMPARE(choose.size(), 0);
        QCOMPARE(Messages::instance().isShown(), apiError);
        if (apiError)
            QCOMPARE(Messages::instance().text(), u"Topilmadi"_qs);
        // Usable again.
        m_fake.answer(u"certificatePdf"_qs, QByteArray());
        // A second request proves that the failure cleared the busy flag, since a call while busy
        // would be ignored and the count would stay at 1.
        state->download();
        QTRY_COMPARE(m_fake.count(u"certificatePdf"_qs), 2);
    }

    void presetPathSkipsTheDialog()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"e2e.pdf"_qs);
        m_fake.answer(u"certificatePdf"_qs, pdf);
        auto state = detail();
        // Set before download(), as the path decides whether chooseFile is sent when the PDF
        // arrives.
        state->setPresetSavePath(path);
        QSignalSpy choose(state.get(), &CertificateDetailState::chooseFile);
        state->download();
        QTRY_VERIFY(!state->busy());
        QCOMPARE(choose.size(), 0);
        QCOMPARE(Messages::instance().text(), u"Sertifikat yuklab olindi"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pdf);
    }

    void leavingWhileDownloadingDropsTheAnswer()
    {
        m_fake.answer(u"certificatePdf"_qs, pdf, 50ms);
        auto state = detail();
        state->download();
        // The state goes away while its request is still open. The wait of 120 ms runs well past
        // the 50 ms answer, so a late reply that still acted on it would have time to show.
        state.reset();
        QTest::qWait(120);
        QVERIFY(!Messages::instance().isShown());
    }

    // A file that is already there is replaced only when the user says so.
    void existingFileAsksFirst_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("keep") << false;
    }
    void existingFileAsksFirst()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sertifikat.pdf"_qs);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("eski") == 4);
        old.close();
        m_fake.answer(u"certificatePdf"_qs, pdf);
        auto state = detail();
        QSignalSpy choose(state.get(), &CertificateDetailState::chooseFile);
        QSignalSpy ask(state.get(), &CertificateDetailState::confirmOverwrite);
        state->download();
        QTRY_COMPARE(choose.size(), 1);
        state->saveTo(QUrl::fromLocalFile(path));
        // The question is sent from within saveTo(), before anything is written. Until it is
        // answered the state stays busy and keeps the PDF.
        QCOMPARE(ask.size(), 1);
        QCOMPARE(ask.at(0).at(0).toString(),
                 u"\"sertifikat.pdf\" fayli allaqachon bor. Uning o'rniga yozilsinmi?"_qs);
        QVERIFY(state->busy());
        QVERIFY(!Messages::instance().isShown());
        // overwrite() takes no path: the state remembers the one that saveTo() was given.
        // Declining goes through the same cancelSave() as closing the save dialog.
        if (replace)
            state->overwrite();
        else
            state->cancelSave();
        QVERIFY(!state->busy());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes and the message have to agree: the new PDF with a message, or the old "eski"
        // with none.
        QCOMPARE(file.readAll(), replace ? pdf : QByteArray("eski"));
        QCOMPARE(Messages::instance().isShown(), replace);
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so its moc output is
// included after it.
QTEST_MAIN(CertificatesStateTest)
#include "tst_state.moc"
