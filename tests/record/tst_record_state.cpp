// The personnel record's states over the fake repository: the card's lines,
// the proposal banner for each status, what the page offers, the withdrawal
// with its busy guard, and the proposal form's change map and its errors.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/record/RecordPageState.h"
#include "features/record/RecordProposePageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A record with every line the card knows, plus two extra ones. The extras stand in an order that
// is not alphabetical, so sorting them by key would make the card test fail.
PersonnelRecord fullRecord()
{
    PersonnelRecord r;
    r.full_name = u"Karimova Aziza"_qs;
    r.birth_date = u"1990-04-12"_qs;
    r.current_position = u"Bosh mutaxassis"_qs;
    r.position_since = u"2021-09-01"_qs;
    r.organization = OrgRef{u"Bosh boshqarma"_qs};
    r.residence = u"Toshkent"_qs;
    // This date is no card line: rowsOf() leaves it out, and viewOf() gives it as the "updated"
    // text.
    r.updated_at = u"2026-01-10"_qs;
    r.extra = {{u"party"_qs, u"X"_qs}, {u"millati"_qs, u"o'zbek"_qs}};
    return r;
}

// The reason is optional so that a row can tell no reason (nullopt) from an empty one; the banner
// test passes both.
PendingChange change(const QString &status, const QString &changes = {},
                     std::optional<QString> reason = std::nullopt)
{
    PendingChange c;
    c.status = status;
    c.changes = changes;
    c.rejection_reason = std::move(reason);
    return c;
}

// Takes the label of each row in order, so one list comparison checks which rows there are, how
// many and in what order.
QStringList labels(const QVariantList &rows)
{
    QStringList list;
    for (const QVariant &row : rows)
        list.append(row.toMap().value(u"label"_qs).toString());
    return list;
}

// A validation refusal with two texts: the general message "Xato" and a field error under
// "general". The tests expect the field error on screen, so a state that showed the exception's
// own message would fail.
ApiException refused(const QString &text)
{
    return ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                        FieldErrors{{u"general"_qs, {text}}});
}

} // namespace

// The states under test are locals of the test functions, so they are gone before the fake and the
// handle, which live as long as this object.
class RecordStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    RepositoryHandle m_handle{&m_fake};

private slots:
    // Messages is a singleton and keeps its state from one test to the next. Without hide(), a
    // text left by an earlier test would make the isShown() checks answer for the wrong test.
    void init()
    {
        m_fake.reset();
        Messages::instance().hide();
    }

    void cardLinesInTheirOrder()
    {
        const QVariantList rows = RecordPageState::rowsOf(fullRecord());
        // Known facts get a translated label; the extra ones come last, under the key the server
        // sent.
        QCOMPARE(labels(rows), (QStringList{u"F.I.O."_qs, u"Tug'ilgan sana"_qs, u"Lavozim"_qs,
                                            u"Lavozimda (dan)"_qs, u"Tashkilot"_qs,
                                            u"Yashash joyi"_qs, u"party"_qs, u"millati"_qs}));
        // Rows are counted from 0: row 4 is the organisation, shown by its name, and row 6 is the
        // first extra line.
        QCOMPARE(rows.at(4).toMap().value(u"value"_qs).toString(), u"Bosh boshqarma"_qs);
        QCOMPARE(rows.at(6).toMap().value(u"value"_qs).toString(), u"X"_qs);

        // Only the name is always there, even when empty.
        const QVariantList bare = RecordPageState::rowsOf(PersonnelRecord{});
        // The other facts are left out when empty, rather than shown with a blank value.
        QCOMPARE(labels(bare), QStringList{u"F.I.O."_qs});
        QCOMPARE(bare.at(0).toMap().value(u"value"_qs).toString(), QString());
    }

    void bannerForEachStatus_data()
    {
        QTest::addColumn<PendingChange>("change");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("tone");
        QTest::addColumn<bool>("canWithdraw");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("reason");
        // Pending is the one status here that can be withdrawn.
        QTest::newRow("pending") << change(u"pending"_qs, u"[phone, nationality]"_qs)
                                 << u"Taklif ko'rib chiqilmoqda"_qs << Palette::warning << true
                                 << u"O'zgartirilgan: [phone, nationality]"_qs << QString();
        QTest::newRow("rejected with reason")
            << change(u"rejected"_qs, u"[phone]"_qs, u"Hujjat yetarli emas"_qs)
            << u"Taklif rad etildi"_qs << Palette::danger << false << u"O'zgartirilgan: [phone]"_qs
            << u"Sabab: Hujjat yetarli emas"_qs;
        // An empty reason gives no reason line at all, not a bare "Sabab: "; the empty change list
        // loses its prefix in the same way.
        QTest::newRow("rejected, empty reason") << change(u"rejected"_qs, {}, u""_qs)
                                                << u"Taklif rad etildi"_qs << Palette::danger
                                                << false << QString() << QString();
        // A reason belongs to a rejection. The one left on this approved change must not appear.
        QTest::newRow("approved") << change(u"approved"_qs, u"[phone]"_qs, u"eski"_qs)
                                  << u"Taklif tasdiqlandi"_qs << Palette::success << false
                                  << u"O'zgartirilgan: [phone]"_qs << QString();
        // The status is matched with its case: "Pending" is not "pending". It falls back to the
        // title and tone of a pending change, but without the withdrawal, so an unknown status
        // offers no action.
        QTest::newRow("unknown status") << change(u"Pending"_qs) << u"Taklif ko'rib chiqilmoqda"_qs
                                        << Palette::warning << false << QString() << QString();
    }
    void bannerForEachStatus()
    {
        // This local hides the helper change() for the rest of the function, so the helper cannot
        // be called here.
        QFETCH(PendingChange, change);
        QFETCH(QString, title);
        QFETCH(QColor, tone);
        QFETCH(bool, canWithdraw);
        QFETCH(QString, changes);
        QFETCH(QString, reason);
        const QVariantMap banner = RecordPageState::bannerOf(change);
        QCOMPARE(banner.value(u"title"_qs).toString(), title);
        QCOMPARE(banner.value(u"tone"_qs).value<QColor>(), tone);
        QCOMPARE(banner.value(u"canWithdraw"_qs).toBool(), canWithdraw);
        // A missing key reads as an empty string, and QString compares null and empty as equal.
        // These two checks therefore accept a banner that leaves the key out as well as one that
        // holds an empty text.
        QCOMPARE(banner.value(u"changes"_qs).toString(), changes);
        QCOMPARE(banner.value(u"reason"_qs).toString(), reason);
    }

    // The rows spell out three rules. The page is empty without a record; the banner needs a
    // record and a change; proposing needs a record, no change and at least one editable field.
    void whatThePageOffers_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<bool>("hasPending");
        QTest::addColumn<QStringList>("editable");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("propose");
        const QStringList fields{u"phone"_qs, u"education"_qs};
        // The record decides first: without it, neither the pending change nor the editable fields
        // bring anything onto the page.
        QTest::newRow("no record, even with a change")
            << false << true << fields << true << false << false;
        QTest::newRow("record, editable") << true << false << fields << false << false << true;
        QTest::newRow("record, nothing editable")
            << true << false << QStringList() << false << false << false;
        QTest::newRow("record with a pending change")
            << true << true << fields << false << true << false;
    }
    void whatThePageOffers()
    {
        QFETCH(bool, hasRecord);
        QFETCH(bool, hasPending);
        QFETCH(QStringList, editable);
        QFETCH(bool, empty);
        QFETCH(bool, banner);
        QFETCH(bool, propose);
        RecordData data;
        if (hasRecord)
            data.record = fullRecord();
        if (hasPending)
            data.pending_change = change(u"pending"_qs);
        data.editable_fields = editable;
        const QVariantMap view = RecordPageState::viewOf(data);
        QCOMPARE(view.value(u"empty"_qs).toBool(), empty);
        QCOMPARE(view.value(u"hasBanner"_qs).toBool(), banner);
        QCOMPARE(view.value(u"canPropose"_qs).toBool(), propose);
        // The date and the list of fields are checked for a page with a record; for an empty page
        // this test makes no demand on them.
        if (hasRecord) {
            QCOMPARE(view.value(u"updated"_qs).toString(), u"Yangilangan: 2026-01-10"_qs);
            QCOMPARE(view.value(u"editableFields"_qs).toStringList(), editable);
        }
    }

    // The first load fails and the retry succeeds on the same state object, so a failure must not
    // leave it stuck.
    void loadsWhenGivenTheRepositoryAndOnRetry()
    {
        m_fake.fail(u"record"_qs, ReadError("bad"));
        RecordPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.data()->isFailed());
        QCOMPARE(state.data()->message(), u"Xatolik yuz berdi"_qs);
        m_fake.reset();
        RecordData data;
        data.record = fullRecord();
        m_fake.answer(u"record"_qs, data);
        state.reload();
        // data() is asked again on each try, so the check follows the load that reload() has
        // started.
        QTRY_VERIFY(state.data()->isDone());
        QCOMPARE(RecordPageState::view(state.data()->value()).value(u"empty"_qs).toBool(), false);
        // Counted since the script was reset.
        QCOMPARE(m_fake.count(u"record"_qs), 1);
    }

    void withdrawReloadsAndSendsOnlyOnce()
    {
        RecordData data;
        data.record = fullRecord();
        data.pending_change = change(u"pending"_qs);
        m_fake.answer(u"record"_qs, data);
        // The 40 ms delay leaves time to see withdrawing() true and to make the second call while
        // the first one runs.
        m_fake.answer(u"cancelRecordChange"_qs, 40ms);
        RecordPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.data()->isDone());

        state.withdraw();
        QVERIFY(state.withdrawing());
        state.withdraw();
        // One load from setRepository() and one after the withdrawal make 2. The busy flag must
        // already be down when that second load has been asked for.
        QTRY_COMPARE(m_fake.count(u"record"_qs), 2);
        QVERIFY(!state.withdrawing());
        QCOMPARE(m_fake.count(u"cancelRecordChange"_qs), 1);
        // Success is silent: the reloaded page is the only sign of it.
        QVERIFY(!Messages::instance().isShown());
    }

    void refusedWithdrawalShowsTheErrorAndKeepsThePage_data()
    {
        QTest::addColumn<bool>("api");
        QTest::newRow("refused") << true;
        QTest::newRow("unreadable") << false;
    }
    void refusedWithdrawalShowsTheErrorAndKeepsThePage()
    {
        QFETCH(bool, api);
        // An empty record is enough, since withdraw() sends its request without looking for a
        // pending change first.
        m_fake.answer(u"record"_qs, RecordData{});
        if (api)
            m_fake.fail(u"cancelRecordChange"_qs, refused(u"Taklif allaqachon ko'rib chiqilgan"_qs));
        else
            m_fake.fail(u"cancelRecordChange"_qs, ReadError("bad"));
        RecordPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.data()->isDone());
        // Kept to compare addresses: the same Pending object after the failure means the page was
        // not loaded again.
        Pending *before = state.data();

        state.withdraw();
        QTRY_VERIFY(!state.withdrawing());
        QCOMPARE(state.data(), before);
        QCOMPARE(m_fake.count(u"record"_qs), 1);
        // A refusal from the server shows its text, while an unreadable answer ends the busy state
        // without a message.
        QCOMPARE(Messages::instance().isShown(), api);
        if (api)
            QCOMPARE(Messages::instance().text(), u"Taklif allaqachon ko'rib chiqilgan"_qs);
    }

    void proposalFieldsFollowTheServersList()
    {
        RecordProposePageState form;
        // The list holds one of each special case: "rank" has no field in the form and is dropped,
        // "education" is offered apart from the text fields, and the second "phone" is ignored.
        // What remains keeps the server's order.
        form.setEditableFields({u"languages"_qs, u"rank"_qs, u"graduated"_qs, u"education"_qs,
                                u"phone"_qs, u"phone"_qs});
        QStringList keys;
        // This local hides the helper labels(), so the labels are collected by hand in the loop.
        QStringList labels;
        QList<bool> multiline;
        for (const QVariant &f : form.fields()) {
            keys.append(f.toMap().value(u"key"_qs).toString());
            labels.append(f.toMap().value(u"label"_qs).toString());
            multiline.append(f.toMap().value(u"multiline"_qs).toBool());
        }
        QCOMPARE(keys, (QStringList{u"languages"_qs, u"graduated"_qs, u"phone"_qs}));
        QCOMPARE(labels, (QStringList{u"Tillar"_qs, u"Bitirgan (ta'lim muassasalari)"_qs,
                                      u"Telefon"_qs}));
        // Of these three fields, the schools are the one that takes several lines.
        QCOMPARE(multiline, (QList<bool>{false, true, false}));
        QVERIFY(form.offersEducation());

        // Each call replaces the previous list. Education alone leaves no text fields, and a list
        // without it takes the offer back.
        form.setEditableFields({u"education"_qs});
        QVERIFY(form.fields().isEmpty());
        QVERIFY(form.offersEducation());
        form.setEditableFields({u"phone"_qs});
        QVERIFY(!form.offersEducation());

        // Joined as code=label, so one comparison covers both. The order matters beyond the looks,
        // because setEducationIndex() picks a level by its place in this list.
        QStringList levels;
        for (const QVariant &l : RecordProposePageState::educationLevels())
            levels.append(l.toMap().value(u"code"_qs).toString() + u'=' +
                          l.toMap().value(u"label"_qs).toString());
        QCOMPARE(levels, (QStringList{u"oliy=Oliy"_qs, u"tugallanmagan_oliy=Tugallanmagan oliy"_qs,
                                      u"orta_maxsus=O'rta maxsus"_qs, u"orta=O'rta"_qs}));
    }

    void changeMapTrimsSkipsBlanksAndEndsWithEducation()
    {
        RecordProposePageState form;
        // Education comes first in the server's list, though the map is meant to end with it.
        form.setEditableFields({u"education"_qs, u"nationality"_qs, u"party"_qs, u"phone"_qs});
        form.setValue(u"phone"_qs, u"  +998 90 000 00 00\n"_qs);
        form.setValue(u"party"_qs, u"   "_qs);
        form.setValue(u"nationality"_qs, u"o'zbek"_qs);
        // A value for a field that is not shown is never sent.
        form.setValue(u"specialty"_qs, u"iqtisod"_qs);
        // -1 means that no level has been chosen yet.
        QCOMPARE(form.educationIndex(), -1);
        form.setEducationIndex(2);
        form.setEducationIndex(-1); // cannot be cleared
        QCOMPARE(form.educationIndex(), 2);
        // The phone loses its leading spaces and the line break at its end but keeps the spaces
        // inside. The party is blank and is left out, and index 2 becomes the code of the third
        // level, not its label.
        const RecordChanges expected{{u"nationality"_qs, u"o'zbek"_qs},
                                     {u"phone"_qs, u"+998 90 000 00 00"_qs},
                                     {u"education"_qs, u"orta_maxsus"_qs}};
        QCOMPARE(form.changes(), expected);
    }

    void anEmptyProposalIsRefusedHere()
    {
        RecordProposePageState form;
        // The repository is set, so the count of 0 below means that the form stopped the request,
        // not that it had nowhere to send it.
        form.setRepository(&m_handle);
        form.setEditableFields({u"education"_qs});
        form.submit();
        QCOMPARE(Messages::instance().text(), u"Hech bo'lmasa bitta maydon kiriting"_qs);
        QVERIFY(Messages::instance().isShown());
        QVERIFY(!form.sending());
        QCOMPARE(m_fake.count(u"proposeRecordChange"_qs), 0);
    }

    // "sent" is how many times the signal of that name is expected, and an empty message means
    // that none may be shown.
    void sendingAProposal_data()
    {
        QTest::addColumn<int>("outcome"); // 0 sent, 1 refused, 2 unreadable
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("message");
        QTest::newRow("sent") << 0 << 1 << u"Taklif kadrlar bo'limiga yuborildi"_qs;
        QTest::newRow("refused") << 1 << 0 << u"Sizda kutilayotgan taklif bor"_qs;
        QTest::newRow("unreadable") << 2 << 0 << QString();
    }
    void sendingAProposal()
    {
        QFETCH(int, outcome);
        QFETCH(int, sent);
        QFETCH(QString, message);
        if (outcome == 0)
            m_fake.answer(u"proposeRecordChange"_qs, change(u"pending"_qs), 30ms);
        else if (outcome == 1)
            m_fake.fail(u"proposeRecordChange"_qs, refused(u"Sizda kutilayotgan taklif bor"_qs), 30ms);
        else
            m_fake.fail(u"proposeRecordChange"_qs, ReadError("no pending_change"), 30ms);
        RecordProposePageState form;
        form.setRepository(&m_handle);
        form.setEditableFields({u"phone"_qs});
        form.setValue(u"phone"_qs, u"+998901234567"_qs);
        // The signal is what tells success from failure: both end the busy state, but a refused or
        // unreadable answer must not emit it.
        QSignalSpy done(&form, &RecordProposePageState::sent);

        form.submit();
        QVERIFY(form.sending());
        // Pressed again while the first request runs; the count of 1 below shows that it is
        // ignored.
        form.submit();
        QTRY_VERIFY(!form.sending());
        QCOMPARE(done.count(), sent);
        QCOMPARE(m_fake.count(u"proposeRecordChange"_qs), 1);
        // The first argument of the recorded call is the change map, which shows what really went
        // to the repository.
        QCOMPARE(m_fake.lastArguments(u"proposeRecordChange"_qs).value(0).value<RecordChanges>(),
                 (RecordChanges{{u"phone"_qs, u"+998901234567"_qs}}));
        QCOMPARE(Messages::instance().isShown(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(Messages::instance().text(), message);
        // What was typed stays.
        QCOMPARE(form.value(u"phone"_qs), u"+998901234567"_qs);
    }

    // Leaving asks once something worth keeping is in the form.
    void dirtyOnceSomethingIsEntered_data()
    {
        // Each row fills at most one of the two inputs, so a single change of the flag is the most
        // that can happen.
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("education");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("nothing") << QString() << -1 << false;
        // Blanks would be trimmed away and not sent, so there is nothing to keep.
        QTest::newRow("blanks only") << u"  \n"_qs << -1 << false;
        QTest::newRow("a text") << u"+998"_qs << -1 << true;
        // 0 is the first level and a real choice; the form counts as untouched at -1.
        QTest::newRow("a level") << QString() << 0 << true;
    }
    void dirtyOnceSomethingIsEntered()
    {
        QFETCH(QString, phone);
        QFETCH(int, education);
        QFETCH(bool, dirty);
        RecordProposePageState form;
        form.setEditableFields({u"phone"_qs, u"education"_qs});
        QSignalSpy changed(&form, &RecordProposePageState::dirtyChanged);
        form.setValue(u"phone"_qs, phone);
        form.setEducationIndex(education);
        QCOMPARE(form.dirty(), dirty);
        // The signal marks a change of the flag, not of a value: setting blanks or the index -1
        // stays silent.
        QCOMPARE(changed.count(), dirty ? 1 : 0);
        // Emptied again: nothing to lose.
        form.setValue(u"phone"_qs, QString());
        // Emptying the text clears the flag unless a level is chosen, because a level cannot be
        // taken back.
        QCOMPARE(form.dirty(), education >= 0);
    }
};

// The macro supplies main() and the application object, whose event loop the delayed answers and
// the QTRY checks need.
QTEST_MAIN(RecordStateTest)
#include "tst_record_state.moc"
