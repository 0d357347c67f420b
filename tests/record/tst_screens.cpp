// The personnel record and the proposal screen in a real window over the
// fake repository: the empty state, the card, the banner and its busy
// withdrawal, and a proposal sent from the form that reloads the record.
#include "ScreenTest.h"

#include "core/widgets/Messages.h"
#include "theme/ThemeController.h"

#include <QTest>
#include <QTextOption>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch;

namespace {

// Called without arguments it gives the record with no proposal and four editable fields, which is
// the case where the propose button shows.
RecordData data(const QString &status = {}, QStringList editable = {u"phone"_qs,
                                                                   u"nationality"_qs,
                                                                   u"graduated"_qs,
                                                                   u"education"_qs})
{
    RecordData d;
    PersonnelRecord r;
    r.full_name = u"Karimova Aziza Bahodirovna"_qs;
    r.birth_date = u"12.04.1990"_qs;
    r.current_position = u"Bosh mutaxassis"_qs;
    r.position_since = u"01.09.2021"_qs;
    r.organization = OrgRef{u"Bosh boshqarma"_qs};
    r.residence = u"Toshkent sh., Chilonzor t."_qs;
    r.updated_at = u"10.01.2026"_qs;
    // The second label holds markup on purpose: cardAndWhatItOffers() looks for it letter by
    // letter, to prove that the page does not render it.
    r.extra = {{u"party"_qs, u"Partiyasiz"_qs}, {u"<b>millati</b>"_qs, u"o'zbek"_qs}};
    d.record = r;
    d.editable_fields = std::move(editable);
    // An empty status means no proposal at all. The reason is added for "rejected" alone, so the
    // reason line can be expected exactly there.
    if (!status.isEmpty()) {
        PendingChange c;
        c.status = status;
        c.changes = u"[phone, nationality]"_qs;
        if (status == u"rejected")
            c.rejection_reason = u"Hujjat ilova qilinmagan"_qs;
        d.pending_change = c;
    }
    return d;
}

} // namespace

// Tests of whole screens on top of ScreenTest. The fake has to be scripted before show(), because
// the page loads its record as it opens. After that the tests find items by object name, click or
// type as a user would, and compare what is visible with the calls the fake has counted.
class RecordScreensTest : public ScreenTest
{
    Q_OBJECT

    void showRecord(const RecordData &d)
    {
        // The answer has to be in place first; the wait below then ends when the view reports its
        // load as done.
        fake().answer(u"record"_qs, d);
        show(u"RecordPage"_qs);
        QTRY_VERIFY(byName<QObject>("recordView")->property("done").toBool());
    }
    // The window's question about typed work, in the root.
    QObject *question() const { return byName<QObject>("unsavedWorkDialog", window()->contentItem()); }
    // False for an item that does not exist as well as for a hidden one, so the tests do not care
    // which way the page removes something. isVisible() also counts hidden parents.
    bool shown(const char *name) const
    {
        QQuickItem *item = byName(name);
        return item && item->isVisible();
    }

private slots:
    void withoutARecordOnlyTheEmptyState()
    {
        // The pending change stays in while the record is removed, so the missing banner is due to
        // the missing record.
        RecordData d = data(u"pending"_qs);
        d.record.reset();
        showRecord(d);
        QVERIFY(shown("recordEmpty"));
        QVERIFY(!shown("pendingBanner"));
        QVERIFY(!shown("proposeButton"));
        QVERIFY(!shown("recordCard"));
        QVERIFY(findByText(top(), u"Ma'lumotnoma topilmadi"_qs));
        QVERIFY(findByText(top(), u"Kadrlar bazasida yozuvingiz hali yo'q."_qs));
    }

    void cardAndWhatItOffers_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("withdraw");
        QTest::addColumn<bool>("propose");
        QTest::newRow("no proposal") << QString() << false << false << true;
        QTest::newRow("pending") << u"pending"_qs << true << true << false;
        // An answered proposal cannot be withdrawn, yet it still blocks a new one as long as the
        // server reports it.
        QTest::newRow("rejected") << u"rejected"_qs << true << false << false;
        QTest::newRow("approved") << u"approved"_qs << true << false << false;
    }
    void cardAndWhatItOffers()
    {
        QFETCH(QString, status);
        QFETCH(bool, banner);
        QFETCH(bool, withdraw);
        QFETCH(bool, propose);
        showRecord(data(status));
        QVERIFY(shown("recordCard"));
        QCOMPARE(shown("pendingBanner"), banner);
        QCOMPARE(shown("withdrawButton"), withdraw);
        QCOMPARE(shown("proposeButton"), propose);
        QCOMPARE(shown("bannerReason"), status == u"rejected");
        QCOMPARE(byName("updatedAt")->property("text").toString(), u"Yangilangan: 10.01.2026"_qs);
        // Server texts, labels of extra lines included, stay plain text.
        QQuickItem *label = findByText(top(), u"<b>millati</b>"_qs);
        QVERIFY(label);
        // The enum property is read as a number and compared with Qt::PlainText.
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    }

    void withdrawingIsBusyThenReloads()
    {
        // Answers to the same call are served in the order given: the first load gets the pending
        // change, the reload after the withdrawal gets a record without one.
        fake().answer(u"record"_qs, data(u"pending"_qs));
        fake().answer(u"record"_qs, data());
        // Long enough for both clicks and the busy check to happen before the answer.
        fake().answer(u"cancelRecordChange"_qs, 150ms);
        show(u"RecordPage"_qs);
        QTRY_VERIFY(shown("withdrawButton"));
        QQuickItem *button = byName("withdrawButton");
        click(button);
        QVERIFY(button->property("busy").toBool());
        click(button);
        // The button returns with the second record, so waiting for it also waits for the reload.
        QTRY_VERIFY(shown("proposeButton"));
        QVERIFY(!shown("pendingBanner"));
        QCOMPARE(fake().count(u"cancelRecordChange"_qs), 1);
        QCOMPARE(fake().count(u"record"_qs), 2);
    }

    void aProposalFromTheFormReloadsTheRecord()
    {
        fake().answer(u"record"_qs, data());
        // For the reload after sending: the banner expected at the end can come from this second
        // answer, as the first record has no proposal.
        fake().answer(u"record"_qs, data(u"pending"_qs));
        PendingChange sent;
        fake().answer(u"proposeRecordChange"_qs, sent, 50ms);
        show(u"RecordPage"_qs);
        QTRY_VERIFY(shown("proposeButton"));
        click(byName("proposeButton"));
        // settled(2) waits for the form to lie on the record page; settled(1) further down waits
        // for the return to it.
        QTRY_VERIFY(settled(2));
        // The searches below start from the form, as the record page is still open beneath it.
        QQuickItem *form = top();
        QCOMPARE(form->objectName(), u"recordProposePage"_qs);
        QVERIFY(byName("educationBox", form)->isVisible());
        QVERIFY(byName("field_phone", form));
        QVERIFY(byName("field_nationality", form));
        // Wrapping anywhere marks the schools field as the one for longer text.
        QCOMPARE(byName("field_graduated", form)->property("wrapMode").toInt(), int(QTextOption::WrapAtWordBoundaryOrAnywhere));

        // Nothing typed: refused here.
        click(byName("sendButton", form));
        // The refusal comes from the form itself, so the message is there right after the click
        // and no call is made.
        QCOMPARE(Messages::instance().text(), u"Hech bo'lmasa bitta maydon kiriting"_qs);
        QCOMPARE(fake().count(u"proposeRecordChange"_qs), 0);

        // The spaces around the value are there to be trimmed; the expected map has it without
        // them.
        byName("field_nationality", form)->setProperty("text", u" o'zbek "_qs);
        byName("field_phone", form)->setProperty("text", u"+998901234567"_qs);
        QQuickItem *box = byName("educationBox", form);
        // The key goes to the item with the focus. One press of Down moves the box from no choice
        // to index 0, which is sent as the code "oliy".
        box->forceActiveFocus();
        key(Qt::Key_Down);
        QTRY_COMPARE(box->property("currentIndex").toInt(), 0);
        click(byName("sendButton", form));
        QVERIFY(byName("sendButton", form)->property("busy").toBool());
        // The form closes by itself once the proposal is accepted; nothing here clicks back.
        QTRY_VERIFY(settled(1));
        QCOMPARE(Messages::instance().text(), u"Taklif kadrlar bo'limiga yuborildi"_qs);
        const RecordChanges expected{{u"phone"_qs, u"+998901234567"_qs},
                                     {u"nationality"_qs, u"o'zbek"_qs},
                                     {u"education"_qs, u"oliy"_qs}};
        QCOMPARE(fake().lastArguments(u"proposeRecordChange"_qs).value(0).value<RecordChanges>(),
                 expected);
        QTRY_VERIFY(shown("pendingBanner"));
        QCOMPARE(fake().count(u"record"_qs), 2);
    }

    void goingBackFromTheFormKeepsTheRecord()
    {
        showRecord(data());
        click(byName("proposeButton"));
        QTRY_VERIFY(settled(2));
        byName("field_phone", top())->setProperty("text", u"123"_qs);
        // The keyboard's way back. With a number typed it must raise the same question as the back
        // button does.
        key(Qt::Key_Left, Qt::AltModifier);
        QObject *dialog = question();
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(byName("unsavedDiscardButton", dialog));
        QTRY_VERIFY(settled(1));
        // Returning without having sent anything must not load the record again, so the count
        // stays at the first load.
        QCOMPARE(fake().count(u"record"_qs), 1);
        QCOMPARE(fake().count(u"proposeRecordChange"_qs), 0);
        // A new form starts empty.
        click(byName("proposeButton"));
        QTRY_VERIFY(settled(2));
        QCOMPARE(byName("field_phone", top())->property("text").toString(), QString());
    }

    void looks_data()
    {
        addLookRows({"record-data", "record-pending", "record-rejected", "record-empty",
                     "record-error", "record-propose"});
    }
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        // Set before the page is shown, so it is built in the right colours from the start.
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        // showRecord() would not do here: it waits for a finished load, and this one fails.
        if (shot == u"record-error") {
            fake().fail(u"record"_qs, ApiException::network());
            show(u"RecordPage"_qs);
        } else if (shot == u"record-empty") {
            showRecord(RecordData{});
        } else if (shot == u"record-propose") {
            showRecord(data());
            click(byName("proposeButton"));
            QTRY_VERIFY(settled(2));
        } else {
            // mid(7) cuts off "record-": "record-pending" gives the status "pending", while "data"
            // is turned into an empty status, meaning no proposal.
            showRecord(data(shot.mid(7) == u"data"_qs ? QString() : shot.mid(7)));
        }
        QTest::qWait(400);
        shoot(shot, dark);
    }

    // Back with something typed asks what closing the window asks; staying
    // keeps the text, leaving drops it; an untouched form leaves at once.
    void leavingTheProposalAsksFirst_data()
    {
        // Either the object name of the button to click or the word "escape" for the key.
        QTest::addColumn<QString>("answer"); // how the question is answered
        QTest::addColumn<bool>("dark");
        QTest::newRow("stay") << u"unsavedStayButton"_qs << false;
        QTest::newRow("escape") << u"escape"_qs << true;
        QTest::newRow("leave") << u"unsavedDiscardButton"_qs << false;
    }
    void leavingTheProposalAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark : ThemeController::Mode::light);
        showRecord(data());
        click(byName("proposeButton"));
        QTRY_VERIFY(settled(2));
        // Kept for the check after staying. The branch for leaving does not use it, since that
        // page is no longer on the stack.
        QQuickItem *form = top();
        byName("field_graduated", form)->setProperty("text", u"TDTU, 2012"_qs);
        click(byName("backButton", form));
        QObject *dialog = question();
        // "opened" turns true when the dialog has finished opening, so its buttons can be used
        // from here on.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("text").toString(),
                 u"Kiritgan ma'lumotlaringiz saqlanmagan. Chiqsangiz, ular yo'qoladi."_qs);
        QCOMPARE(byName("unsavedStayButton", dialog)->property("text").toString(), u"Qolish"_qs);
        QCOMPARE(byName("unsavedDiscardButton", dialog)->property("text").toString(), u"Chiqish"_qs);
        QTest::qWait(300);
        shoot(u"record-propose-leave"_qs, dark);
        if (answer == u"escape")
            key(Qt::Key_Escape);
        else
            click(byName(answer.toLatin1().constData(), dialog));
        // "visible" stays true while the dialog is closing, so this waits until it is really gone.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (answer == u"unsavedDiscardButton") {
            QTRY_VERIFY(settled(1));
            QCOMPARE(fake().count(u"proposeRecordChange"_qs), 0);
        } else {
            // Staying, by button or by Escape, leaves both pages on the stack and the typed text
            // in its field.
            QCOMPARE(nav()->depth(), 2);
            QCOMPARE(byName("field_graduated", form)->property("text").toString(), u"TDTU, 2012"_qs);
        }
    }

    // The schools field takes several lines: Enter starts a new one.
    void graduatedTakesSeveralLines()
    {
        // The content of this answer is not checked; it just lets the sending succeed.
        fake().answer(u"proposeRecordChange"_qs, PendingChange{});
        showRecord(data());
        click(byName("proposeButton"));
        QTRY_VERIFY(settled(2));
        QQuickItem *form = top();
        QQuickItem *field = byName("field_graduated", form);
        click(field);
        // The keys typed next go to the focused item, so the click must have taken effect first.
        QTRY_VERIFY(field->hasActiveFocus());
        type(u"TDTU"_qs);
        key(Qt::Key_Return);
        type(u"TATU"_qs);
        // Return has to add a line break in the field, and must neither send the form nor leave
        // the page: the depth is still 2.
        QCOMPARE(field->property("text").toString(), u"TDTU\nTATU"_qs);
        QCOMPARE(nav()->depth(), 2);
        QVERIFY(field->height() > 56);
        click(byName("sendButton", form));
        QTRY_COMPARE(fake().count(u"proposeRecordChange"_qs), 1);
        // Trimming works on the ends of the text, so the line break between the two schools has to
        // reach the server.
        const RecordChanges expected{{u"graduated"_qs, u"TDTU\nTATU"_qs}};
        QCOMPARE(fake().lastArguments(u"proposeRecordChange"_qs).value(0).value<RecordChanges>(),
                 expected);
    }
};

QTEST_MAIN(RecordScreensTest)
#include "tst_screens.moc"
