// The personnel record and the proposal screen in a real window over the
// fake repository: the empty state, the card, the banner and its busy
// withdrawal, and a proposal sent from the form that reloads the record.
#include "../settings/ScreenDriver.h"

#include <QTextOption>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenDriver;

namespace {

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
    r.extra = {{u"party"_qs, u"Partiyasiz"_qs}, {u"<b>millati</b>"_qs, u"o'zbek"_qs}};
    d.record = r;
    d.editable_fields = std::move(editable);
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

class RecordScreensTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Driver> m_d;

    void showRecord(const RecordData &d)
    {
        m_d->fake().answer(u"record"_qs, d);
        QVERIFY(m_d->show(u"RecordPage"_qs));
        QTRY_VERIFY(m_d->find<QObject>("recordView")->property("done").toBool());
    }
    bool shown(const char *name) const
    {
        QQuickItem *item = m_d->find(name);
        return item && item->isVisible();
    }

private slots:
    void initTestCase()
    {
        qInstallMessageHandler(collect);
        QAccessible::setActive(true);
    }
    void init()
    {
        warnings().clear();
        Messages::instance().hide();
        m_d = std::make_unique<Driver>();
    }
    void cleanup()
    {
        m_d.reset();
        ThemeController::instance().set(ThemeController::Mode::light);
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    void withoutARecordOnlyTheEmptyState()
    {
        RecordData d = data(u"pending"_qs);
        d.record.reset();
        showRecord(d);
        QVERIFY(shown("recordEmpty"));
        QVERIFY(!shown("pendingBanner"));
        QVERIFY(!shown("proposeButton"));
        QVERIFY(!shown("recordCard"));
        QVERIFY(findByText(m_d->top(), u"Ma'lumotnoma topilmadi"_qs));
        QVERIFY(findByText(m_d->top(), u"Kadrlar bazasida yozuvingiz hali yo'q."_qs));
    }

    void cardAndWhatItOffers_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("withdraw");
        QTest::addColumn<bool>("propose");
        QTest::newRow("no proposal") << QString() << false << false << true;
        QTest::newRow("pending") << u"pending"_qs << true << true << false;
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
        QCOMPARE(m_d->find("updatedAt")->property("text").toString(), u"Yangilangan: 10.01.2026"_qs);
        // Server texts, labels of extra lines included, stay plain text.
        QQuickItem *label = findByText(m_d->top(), u"<b>millati</b>"_qs);
        QVERIFY(label);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    }

    void withdrawingIsBusyThenReloads()
    {
        m_d->fake().answer(u"record"_qs, data(u"pending"_qs));
        m_d->fake().answer(u"record"_qs, data());
        m_d->fake().answer(u"cancelRecordChange"_qs, 150ms);
        QVERIFY(m_d->show(u"RecordPage"_qs));
        QTRY_VERIFY(shown("withdrawButton"));
        QQuickItem *button = m_d->find("withdrawButton");
        m_d->click(button);
        QVERIFY(button->property("busy").toBool());
        m_d->click(button);
        QTRY_VERIFY(shown("proposeButton"));
        QVERIFY(!shown("pendingBanner"));
        QCOMPARE(m_d->fake().count(u"cancelRecordChange"_qs), 1);
        QCOMPARE(m_d->fake().count(u"record"_qs), 2);
    }

    void aProposalFromTheFormReloadsTheRecord()
    {
        m_d->fake().answer(u"record"_qs, data());
        m_d->fake().answer(u"record"_qs, data(u"pending"_qs));
        PendingChange sent;
        m_d->fake().answer(u"proposeRecordChange"_qs, sent, 50ms);
        QVERIFY(m_d->show(u"RecordPage"_qs));
        QTRY_VERIFY(shown("proposeButton"));
        m_d->click(m_d->find("proposeButton"));
        QTRY_VERIFY(m_d->settled(2));
        QQuickItem *form = m_d->top();
        QCOMPARE(form->objectName(), u"recordProposePage"_qs);
        QVERIFY(m_d->find("educationBox", form)->isVisible());
        QVERIFY(m_d->find("field_phone", form));
        QVERIFY(m_d->find("field_nationality", form));
        QCOMPARE(m_d->find("field_graduated", form)->property("wrapMode").toInt(), int(QTextOption::WrapAtWordBoundaryOrAnywhere));

        // Nothing typed: refused here.
        m_d->click(m_d->find("sendButton", form));
        QCOMPARE(Messages::instance().text(), u"Hech bo'lmasa bitta maydon kiriting"_qs);
        QCOMPARE(m_d->fake().count(u"proposeRecordChange"_qs), 0);

        m_d->find("field_nationality", form)->setProperty("text", u" o'zbek "_qs);
        m_d->find("field_phone", form)->setProperty("text", u"+998901234567"_qs);
        QQuickItem *box = m_d->find("educationBox", form);
        box->forceActiveFocus();
        m_d->key(Qt::Key_Down);
        QTRY_COMPARE(box->property("currentIndex").toInt(), 0);
        m_d->click(m_d->find("sendButton", form));
        QVERIFY(m_d->find("sendButton", form)->property("busy").toBool());
        QTRY_VERIFY(m_d->settled(1));
        QCOMPARE(Messages::instance().text(), u"Taklif kadrlar bo'limiga yuborildi"_qs);
        const RecordChanges expected{{u"phone"_qs, u"+998901234567"_qs},
                                     {u"nationality"_qs, u"o'zbek"_qs},
                                     {u"education"_qs, u"oliy"_qs}};
        QCOMPARE(m_d->fake().lastArguments(u"proposeRecordChange"_qs).value(0).value<RecordChanges>(),
                 expected);
        QTRY_VERIFY(shown("pendingBanner"));
        QCOMPARE(m_d->fake().count(u"record"_qs), 2);
    }

    void goingBackFromTheFormKeepsTheRecord()
    {
        showRecord(data());
        m_d->click(m_d->find("proposeButton"));
        QTRY_VERIFY(m_d->settled(2));
        m_d->find("field_phone", m_d->top())->setProperty("text", u"123"_qs);
        m_d->key(Qt::Key_Left, Qt::AltModifier);
        QObject *dialog = m_d->find<QObject>("leaveDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        m_d->click(m_d->find("leaveButton", dialog));
        QTRY_VERIFY(m_d->settled(1));
        QCOMPARE(m_d->fake().count(u"record"_qs), 1);
        QCOMPARE(m_d->fake().count(u"proposeRecordChange"_qs), 0);
        // A new form starts empty.
        m_d->click(m_d->find("proposeButton"));
        QTRY_VERIFY(m_d->settled(2));
        QCOMPARE(m_d->find("field_phone", m_d->top())->property("text").toString(), QString());
    }

    void looks_data()
    {
        QTest::addColumn<QString>("shot");
        QTest::addColumn<bool>("dark");
        for (const char *shot : {"record-data", "record-pending", "record-rejected",
                                 "record-empty", "record-error", "record-propose"}) {
            for (const bool dark : {false, true})
                QTest::addRow("%s %s", shot, dark ? "dark" : "light") << QString::fromLatin1(shot) << dark;
        }
    }
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        if (shot == u"record-error") {
            m_d->fake().fail(u"record"_qs, ApiException::network());
            QVERIFY(m_d->show(u"RecordPage"_qs));
        } else if (shot == u"record-empty") {
            showRecord(RecordData{});
        } else if (shot == u"record-propose") {
            showRecord(data());
            m_d->click(m_d->find("proposeButton"));
            QTRY_VERIFY(m_d->settled(2));
        } else {
            showRecord(data(shot.mid(7) == u"data"_qs ? QString() : shot.mid(7)));
        }
        QTest::qWait(400);
        m_d->shoot(shot, dark);
    }

    // Back with something typed asks as the profile editor does; staying
    // keeps the text, leaving drops it; an untouched form leaves at once.
    void leavingTheProposalAsksFirst_data()
    {
        QTest::addColumn<QString>("answer"); // how the question is answered
        QTest::addColumn<bool>("dark");
        QTest::newRow("stay") << u"stayButton"_qs << false;
        QTest::newRow("escape") << u"escape"_qs << true;
        QTest::newRow("leave") << u"leaveButton"_qs << false;
    }
    void leavingTheProposalAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark : ThemeController::Mode::light);
        showRecord(data());
        m_d->click(m_d->find("proposeButton"));
        QTRY_VERIFY(m_d->settled(2));
        QQuickItem *form = m_d->top();
        m_d->find("field_graduated", form)->setProperty("text", u"TDTU, 2012"_qs);
        m_d->click(m_d->find("backButton", form));
        QObject *dialog = m_d->find<QObject>("leaveDialog", form);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("text").toString(), u"O'zgarishlar saqlanmadi. Chiqasizmi?"_qs);
        QCOMPARE(m_d->find("stayButton", dialog)->property("text").toString(), u"Qolish"_qs);
        QCOMPARE(m_d->find("leaveButton", dialog)->property("text").toString(), u"Chiqish"_qs);
        QTest::qWait(300);
        m_d->shoot(u"record-propose-leave"_qs, dark);
        if (answer == u"escape")
            m_d->key(Qt::Key_Escape);
        else
            m_d->click(m_d->find(answer.toLatin1().constData(), dialog));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        if (answer == u"leaveButton") {
            QTRY_VERIFY(m_d->settled(1));
            QCOMPARE(m_d->fake().count(u"proposeRecordChange"_qs), 0);
        } else {
            QCOMPARE(m_d->nav()->depth(), 2);
            QCOMPARE(m_d->find("field_graduated", form)->property("text").toString(), u"TDTU, 2012"_qs);
        }
    }

    // The schools field takes several lines: Enter starts a new one.
    void graduatedTakesSeveralLines()
    {
        m_d->fake().answer(u"proposeRecordChange"_qs, PendingChange{});
        showRecord(data());
        m_d->click(m_d->find("proposeButton"));
        QTRY_VERIFY(m_d->settled(2));
        QQuickItem *form = m_d->top();
        QQuickItem *field = m_d->find("field_graduated", form);
        m_d->click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        m_d->type(u"TDTU"_qs);
        m_d->key(Qt::Key_Return);
        m_d->type(u"TATU"_qs);
        QCOMPARE(field->property("text").toString(), u"TDTU\nTATU"_qs);
        QCOMPARE(m_d->nav()->depth(), 2);
        QVERIFY(field->height() > 56);
        m_d->click(m_d->find("sendButton", form));
        QTRY_COMPARE(m_d->fake().count(u"proposeRecordChange"_qs), 1);
        const RecordChanges expected{{u"graduated"_qs, u"TDTU\nTATU"_qs}};
        QCOMPARE(m_d->fake().lastArguments(u"proposeRecordChange"_qs).value(0).value<RecordChanges>(),
                 expected);
    }
};

QTEST_MAIN(RecordScreensTest)
#include "tst_screens.moc"
