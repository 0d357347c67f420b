// The profile editor's form over the fake repository: the working copy and
// what a save sends, the required check across tabs, both saves, the AI
// rewrite, the reference pickers and their cascade, the sub-forms, the
// uploads and the dates.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "features/profile/CvDates.h"
#include "features/profile/CvRefListModel.h"
#include "features/profile/ProfileEditFormState.h"
#include "features/profile/ProfileEditPageState.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Drives the profile edit form against a scripted repository and checks what reaches the server
// calls, what the user is told and when the editor asks to close. A test queues answers on the
// fake, starts the form with a profile, edits it through the texts map and then reads back the
// arguments the fake recorded. Answers may arrive with a delay, so results are polled with QTRY
// macros before they are compared. Answers are served in the order they were queued, so a test
// must script them in the order the form will ask. Message text sits in one shared Messages
// instance, which is hidden before each test.
NamedRef ref(qint64 id, const QString &name)
{
    NamedRef r;
    r.id = id;
    r.name = name;
    return r;
}

// Years left out stay empty optionals, not zero. That is how an open-ended job (2012 with no end)
// and a job with no years at all are written below.
WorkExperience job(const QString &org, const QString &position, std::optional<qint64> from = {},
                   std::optional<qint64> to = {})
{
    WorkExperience w;
    w.org = org;
    w.position = position;
    w.from_year = from;
    w.to_year = to;
    return w;
}

// The baseline most tests start from and compare against. It is returned by value, so a test can
// change one field of its own copy without touching the others. Courses and the bachelor specialty
// are left unset on purpose of the tests that type into them.
CvProfile fullProfile()
{
    CvProfile p;
    p.name = u"Aliyev Vali"_qs;
    p.email = u"vali@zelvaro.uz"_qs;
    p.phone = u"+998901234567"_qs;
    p.position = u"Bosh mutaxassis"_qs;
    p.birth_date = u"1990-03-05"_qs;
    p.gender = u"male"_qs;
    p.birth_place = u"Toshkent"_qs;
    p.height = 175;
    p.weight = 70;
    p.passport_series = u"AA"_qs;
    // The leading zeros here and in jshshir show that these are texts: a trip through a number
    // would lose them.
    p.passport_number = u"0012345"_qs;
    // Stored as a date-time while birth_date is a plain date. The form shows it as 01.06.2015 but
    // must send this exact text back as long as nobody edits it.
    p.passport_issue_date = u"2015-06-01T00:00:00Z"_qs;
    p.jshshir = u"01234567890123"_qs;
    // Region 1, district 11 and quarter 111 form one chain, and with organization 7 they match the
    // ids in scriptLists(). Changing one here without the lists leaves a picker holding an id it
    // cannot name.
    p.residence_region_id = 1;
    p.residence_district_id = 11;
    p.residence_quarter_id = 111;
    p.organization_id = 7;
    p.edu_bachelor_university = u"TDTU"_qs;
    p.edu_bachelor_graduation_year = 2012;
    p.edu_master_specialty = u"Iqtisod"_qs;
    p.achievements = u"Yutuq"_qs;
    p.languages = {u"O'zbek tili"_qs, u"Rus tili"_qs};
    // Three shapes of job: both years, a start only, and no years. A save of the untouched form
    // has to return each of them unchanged.
    p.work_experiences = {job(u"A"_qs, u"Birinchi"_qs, 2010, 2012),
                          job(u"B"_qs, u"Ikkinchi"_qs, 2012),
                          job(u"C"_qs, u"Uchinchi"_qs)};
    p.profile_status = ProfileStatus::rejected;
    return p;
}

// The text sits under the "general" field error and the title is only "Xato". Tests compare the
// shown message with the text passed here, so the form has to show the field error, not the title.
ApiException refused(const QString &text)
{
    return ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                        FieldErrors{{u"general"_qs, {text}}});
}

// A form over the fake, with the lists the stored ids need.
struct Fixture
{
    // Declaration order matters: members are destroyed in reverse, so the form goes first, while
    // the handle and the fake it points to still exist.
    FakeRepository fake;
    RepositoryHandle handle{&fake};
    std::unique_ptr<ProfileEditFormState> form = std::make_unique<ProfileEditFormState>();

    // Pass false when the test queues its own lists. Lists queued here come first, so an answer
    // added later would only be served from the second request on.
    explicit Fixture(bool withLists = true)
    {
        if (withLists)
            scriptLists();
    }
    // Answers queue per operation (the last repeats): a test that needs
    // later answers scripts these first.
    void scriptLists()
    {
        {
            // One answer per operation, and the last one repeats, so the same two districts come
            // back whichever region is asked for. Tests that need lists to differ by region queue
            // a second answer.
            fake.answer(u"regions"_qs, QList<NamedRef>{ref(1, u"Toshkent shahri"_qs), ref(2, u"Samarqand"_qs)});
            fake.answer(u"organizations"_qs, QList<NamedRef>{ref(7, u"Vazirlik"_qs)});
            fake.answer(u"districts"_qs, QList<NamedRef>{ref(11, u"Yunusobod"_qs), ref(12, u"Chilonzor"_qs)});
            fake.answer(u"quarters"_qs, QList<NamedRef>{ref(111, u"Bodomzor"_qs)});
        }
    }
    // The lists have to be queued before this call, because the form asks for them as soon as it
    // is started.
    void start(const CvProfile &p = fullProfile())
    {
        form->setRepository(&handle);
        form->start(p);
    }
    void edit(const QString &key, const QString &text)
    {
        // As a field writes it: through the map, which reports the change.
        form->texts()->insert(key, text);
        // Raised after the insert, so whatever listens to the signal and reads the map already
        // finds the new text.
        Q_EMIT form->texts()->valueChanged(key, text);
    }
    // Reads the first argument of the latest save. On an empty argument list value(0) is an
    // invalid QVariant, which turns into a default-constructed profile instead of an error, so a
    // test should wait for the call count before it trusts this.
    CvProfile sent() const
    {
        return fake.lastArguments(u"saveProfile"_qs).value(0).value<CvProfile>();
    }
};

} // namespace

// Qt Test runs the private slots in order, and a slot named with _data supplies the rows for the
// slot of the same name. Each test builds its own fake and form, so the only state that passes
// from one to the next is the Messages instance.
class ProfileEditStateTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function and every data row. Without the reset a text
    // left by the row before could satisfy a message check, and otherFailureEndsSavingSilently()
    // could find a message it did not cause.
    void init() { Messages::instance().hide(); }

    void pageLoadsAndRetries()
    {
        FakeRepository fake;
        RepositoryHandle handle(&fake);
        // The failure is queued first and the profile second, so the first load fails and reload()
        // gets the data. Nothing but setRepository() is needed to start the first load.
        fake.fail(u"profile"_qs, ApiException::network());
        fake.answer(u"profile"_qs, fullProfile());
        ProfileEditPageState page;
        page.setRepository(&handle);
        QTRY_VERIFY(page.profile()->isFailed());
        page.reload();
        QTRY_VERIFY(page.profile()->isDone());
        QCOMPARE(page.profile()->value().value<CvProfile>(), fullProfile());
        // Exactly two requests: one from setting the repository and one from reload(). A third
        // would mean the page loads on its own somewhere else.
        QCOMPARE(fake.count(u"profile"_qs), 2);
    }

    // Nothing touched: the save sends the loaded profile, every tab's values
    // included, whether its tab was ever shown or not.
    void untouchedFormSendsTheLoadedValues()
    {
        Fixture f;
        f.fake.answer(u"saveProfile"_qs, CvProfile{});
        f.start();
        QVERIFY(!f.form->dirty());
        f.form->setCurrentTab(ProfileEditFormState::Extra);
        f.form->save(false);
        QTRY_COMPARE(f.fake.count(u"saveProfile"_qs), 1);
        CvProfile expected = fullProfile();
        // Compares the whole profile rather than single fields, so a field the form forgets to
        // carry through shows up here.
        QCOMPARE(f.sent(), expected);
        // Stored ids are selectable once their lists are there.
        QCOMPARE(f.form->regions()->nameOf(1), u"Toshkent shahri"_qs);
        QCOMPARE(f.form->districts()->nameOf(11), u"Yunusobod"_qs);
        QCOMPARE(f.form->quarters()->nameOf(111), u"Bodomzor"_qs);
        QCOMPARE(f.form->organizations()->nameOf(7), u"Vazirlik"_qs);
        // The cascade asks with the stored ids: districts by region 1, then quarters by district
        // 11.
        QCOMPARE(f.fake.lastArguments(u"districts"_qs), QVariantList{qint64(1)});
        QCOMPARE(f.fake.lastArguments(u"quarters"_qs), QVariantList{qint64(11)});
        QVERIFY(f.form->districtEnabled());
        QVERIFY(f.form->quarterEnabled());
    }

    // Each row types one text under a form key and names the profile property that must change
    // with it; the two names often differ, as in pSeries and passport_series. An empty QVariant as
    // the expected value means the property is left unset.
    void collect_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("name trimmed") << u"name"_qs << u"  Vali  "_qs << u"name"_qs << QVariant(u"Vali"_qs);
        QTest::newRow("phone emptied") << u"phone"_qs << u"  "_qs << u"phone"_qs << QVariant();
        QTest::newRow("series upper") << u"pSeries"_qs << u" ab "_qs << u"passport_series"_qs << QVariant(u"AB"_qs);
        QTest::newRow("number keeps zeros") << u"pNumber"_qs << u"0001"_qs << u"passport_number"_qs << QVariant(u"0001"_qs);
        // Text that is not a number leaves the height unset; it neither becomes 0 nor falls back
        // to the stored 175.
        QTest::newRow("height letters") << u"height"_qs << u"abc"_qs << u"height"_qs << QVariant();
        QTest::newRow("height digits") << u"height"_qs << u"182"_qs << u"height"_qs << QVariant(qint64(182));
        QTest::newRow("year emptied") << u"bYear"_qs << u""_qs << u"edu_bachelor_graduation_year"_qs << QVariant();
        QTest::newRow("phd year") << u"phdYear"_qs << u"2020"_qs << u"edu_phd_graduation_year"_qs << QVariant(qint64(2020));
        QTest::newRow("courses") << u"courses"_qs << u" Kurs \n"_qs << u"courses"_qs << QVariant(u"Kurs"_qs);
        QTest::newRow("typed date") << u"birthDate"_qs << u"5.3.1991"_qs << u"birth_date"_qs << QVariant(u"1991-03-05"_qs);
        QTest::newRow("date emptied") << u"pIssue"_qs << u""_qs << u"passport_issue_date"_qs << QVariant();
        // 31 February cannot be parsed, so collect() keeps the stored date instead of clearing it.
        // Stopping the save on such a text is a separate check, covered by
        // badTypedDateBlocksTheSave().
        QTest::newRow("bad date kept") << u"birthDate"_qs << u"31.02.1991"_qs << u"birth_date"_qs << QVariant(u"1990-03-05"_qs);
    }
    void collect()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        Fixture f;
        f.start();
        f.edit(key, typed);
        QVERIFY(f.form->dirty());
        const CvProfile collected = f.form->collect();
        const QMetaObject &meta = CvProfile::staticMetaObject;
        // The property is looked up by name so one test body serves every row. The field column
        // must match the gadget's property names exactly: an unknown name gives index -1 and no
        // valid property.
        const QVariant value = meta.property(meta.indexOfProperty(field.toUtf8())).readOnGadget(&collected);
        // Numbers are compared as qint64, whatever type the property's QVariant wraps; texts and
        // unset values are compared as they are.
        if (expected.typeId() == QMetaType::LongLong)
            QCOMPARE(value.toLongLong(), expected.toLongLong());
        else
            QCOMPARE(value, expected);
    }

    void editingAndUndoingLeavesTheFormClean()
    {
        Fixture f;
        f.start();
        // The spy is attached after start(), so signals raised while the form loads are not
        // counted.
        QSignalSpy dirty(f.form.get(), &ProfileEditFormState::dirtyChanged);
        f.edit(u"phone"_qs, u"+998"_qs);
        QVERIFY(f.form->dirty());
        // Typing the loaded phone number again makes the form clean, so dirty means different from
        // the loaded values, not touched since loading.
        f.edit(u"phone"_qs, u"+998901234567"_qs);
        QVERIFY(!f.form->dirty());
        f.form->setGender(u"female"_qs);
        QVERIFY(f.form->dirty());
        // Dirty goes true, false, true. A signal per edit without a change of state would also
        // give three here, but the checks in between pin each state.
        QCOMPARE(dirty.count(), 3);
    }

    // The check reads the texts of every tab; saving from the last tab with
    // an empty name goes back to the first with "Majburiy".
    void requiredCheckCoversEveryTab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("blank name") << u"   "_qs << u"a@b.uz"_qs << QStringList{u"name"_qs};
        QTest::newRow("empty email") << u"Vali"_qs << u""_qs << QStringList{u"email"_qs};
        // The name is edited first, yet email comes first in the expected list, because the error
        // map returns its keys sorted.
        QTest::newRow("both") << u""_qs << u" "_qs << QStringList{u"email"_qs, u"name"_qs};
    }
    void requiredCheckCoversEveryTab()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QStringList, errors);
        Fixture f;
        f.start();
        f.edit(u"name"_qs, name);
        f.edit(u"email"_qs, email);
        // Both required texts belong to the Personal tab, so starting the save from another tab
        // proves that the check does not depend on which tab is showing and that the form switches
        // back.
        f.form->setCurrentTab(ProfileEditFormState::Experience);
        f.form->save(true);
        QCOMPARE(f.form->errors().keys(), errors);
        for (const QString &key : errors)
            QCOMPARE(f.form->errors().value(key).toString(), u"Majburiy"_qs);
        QCOMPARE(f.form->currentTab(), int(ProfileEditFormState::Personal));
        // Read without waiting: the check runs inside save() itself, so a form with errors does
        // not even enter the saving state.
        QCOMPARE(f.fake.count(u"saveProfile"_qs), 0);
        QVERIFY(!f.form->saving());
        // Fixed, the next attempt clears the messages and saves.
        f.fake.answer(u"saveProfile"_qs, CvProfile{});
        f.fake.answer(u"submitProfile"_qs);
        f.edit(u"name"_qs, u" Vali "_qs);
        f.edit(u"email"_qs, u"v@z.uz"_qs);
        f.form->save(true);
        // Also read without waiting: old errors are cleared when the new attempt starts, not when
        // the server answers.
        QVERIFY(f.form->errors().isEmpty());
        QTRY_COMPARE(f.fake.count(u"submitProfile"_qs), 1);
        QCOMPARE(f.sent().name, u"Vali"_qs);
    }

    // A submit is two calls, the save and then submitProfile. When the second is refused the edits
    // are already stored, so the form is clean but stays open; when the first is refused nothing
    // is stored and the form stays dirty.
    void saves_data()
    {
        QTest::addColumn<bool>("submit");
        QTest::addColumn<int>("failAt"); // 0 none, 1 save, 2 submit
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("dirtyAfter");
        QTest::newRow("draft") << false << 0 << u"Saqlandi (qoralama)"_qs << true << false;
        QTest::newRow("submit") << true << 0 << u"Profil tasdiqlashga yuborildi"_qs << true << false;
        QTest::newRow("save refused") << true << 1 << u"Telefon noto'g'ri"_qs << false << true;
        QTest::newRow("submit refused") << true << 2 << u"Profil to'liq emas"_qs << false << false;
    }
    void saves()
    {
        QFETCH(bool, submit);
        QFETCH(int, failAt);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        QFETCH(bool, dirtyAfter);
        Fixture f;
        if (failAt == 1)
            f.fake.fail(u"saveProfile"_qs, refused(message), 50ms);
        else
            f.fake.answer(u"saveProfile"_qs, CvProfile{}, 50ms);
        // Scripted for the draft row as well, although that row must not call it; the count
        // further down checks this.
        if (failAt == 2)
            f.fake.fail(u"submitProfile"_qs, refused(message));
        else
            f.fake.answer(u"submitProfile"_qs);
        f.start();
        f.edit(u"position"_qs, u"Yangi lavozim"_qs);
        QSignalSpy closed(f.form.get(), &ProfileEditFormState::closeRequested);
        f.form->save(submit);
        QVERIFY(f.form->saving());
        QTRY_VERIFY(!f.form->saving());
        QCOMPARE(Messages::instance().text(), message);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        // Reads as (submit && failAt != 1) ? 1 : 0. The submit call goes out only when it was
        // asked for and the save before it succeeded.
        QCOMPARE(f.fake.count(u"submitProfile"_qs), submit && failAt != 1 ? 1 : 0);
        QCOMPARE(f.form->dirty(), dirtyAfter);
        // What was typed stays.
        QCOMPARE(f.form->texts()->value(u"position"_qs).toString(), u"Yangi lavozim"_qs);
    }

    void otherFailureEndsSavingSilently()
    {
        Fixture f;
        // An exception that is not an ApiException carries no text meant for the user, so none is
        // shown. The saving flag must still be cleared, or the form would stay busy for good.
        f.fake.fail(u"saveProfile"_qs, std::runtime_error("boom"));
        f.start();
        f.form->save(false);
        QTRY_VERIFY(!f.form->saving());
        QVERIFY(!Messages::instance().isShown());
    }

    // A blank answer for a field counts as no answer, even if it holds spaces, and the text in the
    // form stays. One useful field is enough for the success message; the "nothing new" text
    // appears only when both are blank.
    void enhance_data()
    {
        QTest::addColumn<QString>("achievements");
        QTest::addColumn<QString>("courses");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("expectAchievements");
        QTest::addColumn<QString>("expectCourses");
        QTest::addColumn<QString>("message");
        QTest::newRow("both") << u"Yangi yutuq"_qs << u"Yangi kurs"_qs << false << u"Yangi yutuq"_qs
                              << u"Yangi kurs"_qs << u"AI matnni yangiladi"_qs;
        QTest::newRow("courses missing") << u"Yangi yutuq"_qs << u""_qs << false << u"Yangi yutuq"_qs
                                         << u"Mening kursim"_qs << u"AI matnni yangiladi"_qs;
        QTest::newRow("nothing back") << u""_qs << u"  "_qs << false << u"Yutuq"_qs
                                      << u"Mening kursim"_qs << u"AI yangi matn qaytarmadi"_qs;
        QTest::newRow("refused") << u""_qs << u""_qs << true << u"Yutuq"_qs << u"Mening kursim"_qs
                                 << u"AI xizmati band"_qs;
    }
    void enhance()
    {
        QFETCH(QString, achievements);
        QFETCH(QString, courses);
        QFETCH(bool, fails);
        QFETCH(QString, expectAchievements);
        QFETCH(QString, expectCourses);
        QFETCH(QString, message);
        Fixture f;
        if (fails) {
            f.fake.fail(u"enhanceCv"_qs, refused(message), 30ms);
        } else {
            CvEnhancement answer;
            answer.achievements = achievements;
            answer.courses = courses;
            f.fake.answer(u"enhanceCv"_qs, answer, 30ms);
        }
        CvProfile p = fullProfile();
        // A job whose organization is blank. It must be missing from the request, which lists
        // three jobs below, not four.
        p.work_experiences.append(job(u"  "_qs, u"Tashkilotsiz"_qs));
        f.start(p);
        f.edit(u"courses"_qs, u"Mening kursim"_qs);
        // Spaces only, typed into a field the profile leaves unset: the request has to carry no
        // value at all rather than a blank text.
        f.edit(u"bSpec"_qs, u"  "_qs);
        f.form->enhance();
        QVERIFY(f.form->enhancing());
        QTRY_VERIFY(!f.form->enhancing());
        QCOMPARE(f.form->texts()->value(u"achievements"_qs).toString(), expectAchievements);
        QCOMPARE(f.form->texts()->value(u"courses"_qs).toString(), expectCourses);
        QCOMPARE(Messages::instance().text(), message);
        // The request is built from the texts now in the form, not from the loaded profile:
        // courses holds what was typed above. Each job is sent as one line, position first and
        // then organization, as in "Birinchi, A".
        const auto request = f.fake.lastArguments(u"enhanceCv"_qs).value(0).value<CvEnhanceRequest>();
        QCOMPARE(request.achievements, std::optional<QString>(u"Yutuq"_qs));
        QCOMPARE(request.courses, std::optional<QString>(u"Mening kursim"_qs));
        QCOMPARE(request.edu_bachelor_university, std::optional<QString>(u"TDTU"_qs));
        QVERIFY(!request.edu_bachelor_specialty);
        QCOMPARE(request.edu_master_specialty, std::optional<QString>(u"Iqtisod"_qs));
        QCOMPARE(request.work_experiences,
                 (QStringList{u"Birinchi, A"_qs, u"Ikkinchi, B"_qs, u"Uchinchi, C"_qs}));
        // A rewrite is not a save.
        QCOMPARE(f.fake.count(u"saveProfile"_qs), 0);
    }

    // Lists that did not load leave the pickers empty and the ids as stored.
    void listFailuresKeepTheStoredIds()
    {
        Fixture f(false);
        f.fake.fail(u"regions"_qs, ApiException::network());
        f.fake.answer(u"organizations"_qs, QList<NamedRef>{ref(7, u"Vazirlik"_qs)});
        f.fake.answer(u"saveProfile"_qs, CvProfile{});
        f.start();
        QTRY_COMPARE(f.fake.count(u"regions"_qs), 1);
        // An answer for organizations is queued but not fetched: the form waits for the regions
        // first, and when they fail it asks for neither organizations nor districts.
        QCOMPARE(f.fake.count(u"organizations"_qs), 0);
        QCOMPARE(f.form->organizations()->total(), 0);
        QCOMPARE(f.fake.count(u"districts"_qs), 0);
        f.form->save(false);
        QTRY_COMPARE(f.fake.count(u"saveProfile"_qs), 1);
        // Ids without a list to name them still go out as stored. Clearing them because a picker
        // is empty would erase data the user never touched.
        QCOMPARE(f.sent().residence_district_id, std::optional<qint64>(11));
        QCOMPARE(f.sent().organization_id, std::optional<qint64>(7));
    }

    void unknownStoredDistrictIsKept()
    {
        Fixture f;
        f.fake.answer(u"saveProfile"_qs, CvProfile{});
        CvProfile p = fullProfile();
        // Id 99 is in neither scripted district. The picker cannot name it, but the save must
        // neither drop it nor report the district as missing.
        p.residence_district_id = 99;
        f.start(p);
        QTRY_COMPARE(f.form->districts()->total(), 2);
        QVERIFY(!f.form->districts()->contains(f.form->districtId()));
        f.form->save(false);
        QTRY_COMPARE(f.fake.count(u"saveProfile"_qs), 1);
        QCOMPARE(f.sent().residence_district_id, std::optional<qint64>(99));
    }

    // A new region clears the levels below; they must be chosen again before
    // a save, so the server never keeps a district of another region.
    void regionChangeResetsTheCascade()
    {
        Fixture f(false);
        f.scriptLists();
        // The second answer for districts and for quarters. The first ones, from scriptLists(),
        // serve the stored region, and these serve region 2 and district 21.
        f.fake.answer(u"districts"_qs, QList<NamedRef>{ref(21, u"Urgut"_qs)});
        f.fake.answer(u"quarters"_qs, QList<NamedRef>{ref(211, u"Markaz"_qs)});
        f.fake.answer(u"saveProfile"_qs, CvProfile{});
        f.start();
        // Quarters are the last link of the first load. Choosing a region before they arrive could
        // hand the queued answers to the wrong requests.
        QTRY_COMPARE(f.form->quarters()->total(), 1);
        f.form->chooseRegion(2);
        QCOMPARE(f.form->regionId(), QVariant(qint64(2)));
        QVERIFY(f.form->districtId().isNull());
        QVERIFY(f.form->quarterId().isNull());
        // The level right below the new region opens at once, while the quarter stays closed until
        // a district is chosen. The old quarters are emptied straight away, not when the new
        // districts come.
        QVERIFY(f.form->districtEnabled());
        QVERIFY(!f.form->quarterEnabled());
        QCOMPARE(f.form->quarters()->total(), 0);
        QTRY_COMPARE(f.form->districts()->nameOf(21), u"Urgut"_qs);

        // The new districts are there and none is chosen, so the save stops at that level. Once
        // district 21 is chosen and its quarters have arrived, the same rule applies one level
        // down.
        f.form->save(false);
        QCOMPARE(f.form->errors().value(u"district"_qs).toString(), u"Majburiy"_qs);
        QCOMPARE(f.fake.count(u"saveProfile"_qs), 0);
        f.form->chooseDistrict(21);
        QTRY_COMPARE(f.form->quarters()->total(), 1);
        f.form->save(false);
        QCOMPARE(f.form->errors().value(u"quarter"_qs).toString(), u"Majburiy"_qs);
        f.form->chooseQuarter(211);
        f.form->save(false);
        QTRY_COMPARE(f.fake.count(u"saveProfile"_qs), 1);
        QCOMPARE(f.sent().residence_region_id, std::optional<qint64>(2));
        QCOMPARE(f.sent().residence_district_id, std::optional<qint64>(21));
        QCOMPARE(f.sent().residence_quarter_id, std::optional<qint64>(211));
    }

    // A region with no districts at all does not block the save.
    void emptyLowerListDoesNotBlock()
    {
        Fixture f(false);
        f.scriptLists();
        // Served to the second request, the one for region 2. The stored region still gets its two
        // districts from scriptLists().
        f.fake.answer(u"districts"_qs, QList<NamedRef>{});
        f.fake.answer(u"saveProfile"_qs, CvProfile{});
        f.start();
        QTRY_COMPARE(f.form->quarters()->total(), 1);
        f.form->chooseRegion(2);
        // A level is required only when its list has something to choose from, so this save
        // passes. The old district 11 belonged to region 1 and must not go out with region 2,
        // hence the unset value below.
        QTRY_COMPARE(f.fake.count(u"districts"_qs), 2);
        f.form->save(false);
        QVERIFY(f.form->errors().isEmpty());
        QTRY_COMPARE(f.fake.count(u"saveProfile"_qs), 1);
        QVERIFY(!f.sent().residence_district_id);
    }

    // The districts of a region chosen earlier arrive after those of the
    // region chosen later: they are dropped.
    void lateAnswerIsDropped()
    {
        Fixture f(false);
        f.fake.answer(u"regions"_qs, QList<NamedRef>{ref(1, u"A"_qs), ref(2, u"B"_qs)});
        f.fake.answer(u"organizations"_qs, QList<NamedRef>{});
        // The first request is slow and the second fast, so the answers arrive in the reverse
        // order of the choices: region 2 after about 10 ms, region 1 after about 300 ms.
        f.fake.answer(u"districts"_qs, QList<NamedRef>{ref(11, u"Region 1 district"_qs)}, 300ms);
        f.fake.answer(u"districts"_qs, QList<NamedRef>{ref(21, u"Region 2 district"_qs)}, 10ms);
        // No stored region, so start() asks for no districts and the two answers above go to the
        // two chooseRegion() calls in order.
        CvProfile p;
        p.name = u"X"_qs;
        p.email = u"x@y.uz"_qs;
        f.start(p);
        QTRY_COMPARE(f.form->regions()->total(), 2);
        f.form->chooseRegion(1);
        f.form->chooseRegion(2);
        QTRY_COMPARE(f.form->districts()->total(), 1);
        // That something does not happen cannot be polled for, so the test waits longer than the
        // 300 ms answer takes and then checks that the list is still that of region 2.
        QTest::qWait(400);
        QCOMPARE(f.form->districts()->nameOf(21), u"Region 2 district"_qs);
        QVERIFY(!f.form->districts()->contains(11));
    }

    // The stored region's districts still loading when the user picks
    // another region: the stored ones never replace the new list.
    void initialLoadYieldsToTheUsersChoice()
    {
        Fixture f(false);
        f.fake.answer(u"regions"_qs, QList<NamedRef>{ref(1, u"A"_qs), ref(2, u"B"_qs)});
        f.fake.answer(u"organizations"_qs, QList<NamedRef>{});
        f.fake.answer(u"districts"_qs, QList<NamedRef>{ref(11, u"Old"_qs)}, 300ms);
        f.fake.answer(u"districts"_qs, QList<NamedRef>{ref(21, u"New"_qs)});
        f.fake.answer(u"quarters"_qs, QList<NamedRef>{ref(111, u"Old quarter"_qs)});
        f.start();
        // Makes sure the request for the stored region is out and takes the slow answer before the
        // user's choice takes the quick one.
        QTRY_COMPARE(f.fake.count(u"districts"_qs), 1);
        f.form->chooseRegion(2);
        QTRY_COMPARE(f.form->districts()->nameOf(21), u"New"_qs);
        QTest::qWait(400);
        QCOMPARE(f.form->districts()->nameOf(21), u"New"_qs);
        // The stored district's quarters are not asked for once the user has moved to another
        // region, even though the late answer for the old districts has arrived by now.
        QCOMPARE(f.fake.count(u"quarters"_qs), 0);
    }

    void languages()
    {
        Fixture f;
        f.start();
        // Duplicates are matched exactly, after trimming: "Rus tili" is refused, while " rus tili
        // " is accepted because its first letter differs in case. A blank text is refused too.
        QVERIFY(!f.form->addLanguage(u"Rus tili"_qs));
        QVERIFY(!f.form->addLanguage(u"   "_qs));
        QVERIFY(f.form->addLanguage(u" rus tili "_qs));
        QVERIFY(f.form->addLanguage(u"Ingliz tili"_qs));
        QCOMPARE(f.form->languages(),
                 (QStringList{u"O'zbek tili"_qs, u"Rus tili"_qs, u"rus tili"_qs, u"Ingliz tili"_qs}));
        // Removal goes by position, so index 1 takes out "Rus tili" and leaves the lower-case
        // entry that followed it.
        f.form->removeLanguage(1);
        QCOMPARE(f.form->languages(), (QStringList{u"O'zbek tili"_qs, u"rus tili"_qs, u"Ingliz tili"_qs}));
        QCOMPARE(f.form->collect().languages, f.form->languages());
    }

    void workCards()
    {
        Fixture f;
        f.start();
        CvWorkListModel *work = f.form->work();
        QCOMPARE(work->rowCount(), 3);
        // Rows are addressed by their current position. After remove(1) the third job moves to row
        // 1 and addWork() appends at row 2, so setLeadership(2, true) lands on the new card, not
        // on the job edited at row 2 before.
        work->setFromYear(2, u"2019"_qs);
        work->setToYear(0, u"x"_qs);
        work->setOrg(2, u" C MChJ "_qs);
        work->remove(1);
        f.form->addWork();
        work->setLeadership(2, true);
        const QList<WorkExperience> sent = f.form->collect().work_experiences;
        QCOMPARE(sent.size(), 3);
        // The "x" typed as the end year clears it instead of keeping 2012.
        QCOMPARE(sent[0], job(u"A"_qs, u"Birinchi"_qs, 2010, std::nullopt));
        // The organization keeps its outer spaces, unlike the name field, which is trimmed when
        // collected.
        QCOMPARE(sent[1], job(u" C MChJ "_qs, u"Uchinchi"_qs, 2019));
        QVERIFY(sent[2].org.isEmpty() && sent[2].is_leadership && !sent[2].from_year);
        QVERIFY(f.form->dirty());
    }

    void uploads()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The name contains a space, so the path has to survive the trip through a file URL and
        // back; the recorded arguments are compared with this exact path.
        const QString path = dir.filePath(u"diplom bakalavr.pdf"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 test");
        file.close();

        Fixture f;
        // The first upload succeeds after 200 ms and the second fails after 50 ms, so the failure
        // arrives while the first is still running.
        f.fake.answer(u"uploadDocument"_qs, 200ms);
        f.fake.fail(u"uploadDocument"_qs, refused(u"Faqat PDF fayl qabul qilinadi."_qs), 50ms);
        f.start();
        f.form->uploadFile(u"bachelor_diploma"_qs, QUrl::fromLocalFile(path));
        f.form->uploadFile(u"master_diploma"_qs, QUrl::fromLocalFile(path));
        // Each type has its own busy flag.
        QCOMPARE(f.form->uploading().size(), 2);
        // Only the failed type leaves the list, and the other upload goes on to finish with its
        // own message.
        QTRY_COMPARE(f.form->uploading(), QStringList{u"bachelor_diploma"_qs});
        QCOMPARE(Messages::instance().text(), u"Faqat PDF fayl qabul qilinadi."_qs);
        QTRY_VERIFY(f.form->uploading().isEmpty());
        QCOMPARE(Messages::instance().text(), u"Diplom yuklandi"_qs);
        const QList<FakeRepository::Call> calls = f.fake.calls(u"uploadDocument"_qs);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].arguments, (QVariantList{u"bachelor_diploma"_qs, path}));
        QCOMPARE(calls[1].arguments.value(0).toString(), u"master_diploma"_qs);
    }

    void unreadableFileSendsNothing_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("missing") << QUrl::fromLocalFile(u"/nonexistent/diplom.pdf"_qs);
        // A folder exists on disk but cannot be read as a file, so checking for existence alone
        // would not be enough.
        QTest::newRow("folder") << QUrl::fromLocalFile(QDir::tempPath());
        QTest::newRow("not a file url") << QUrl(u"http://127.0.0.1/diplom.pdf"_qs);
        QTest::newRow("empty") << QUrl();
    }
    void unreadableFileSendsNothing()
    {
        QFETCH(QUrl, url);
        Fixture f;
        f.fake.answer(u"uploadDocument"_qs);
        f.start();
        f.form->uploadFile(u"phd_diploma"_qs, url);
        // Read without waiting: the file is checked inside uploadFile(), before a request is made
        // or the type is marked busy.
        QCOMPARE(Messages::instance().text(), u"Faylni o'qib bo'lmadi"_qs);
        QCOMPARE(f.fake.count(u"uploadDocument"_qs), 0);
        QVERIFY(f.form->uploading().isEmpty());
    }

    void storedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("date") << u"1990-03-05"_qs << QDate(1990, 3, 5);
        QTest::newRow("utc late evening") << u"1990-03-05T23:30:00Z"_qs << QDate(1990, 3, 5);
        // The calendar day is taken as written, with no time zone shift. In UTC this moment is
        // 03:00 on 6 March and the next row is 19:00 on 4 March, yet both must give 5 March.
        QTest::newRow("west offset") << u"1990-03-05T22:00:00-05:00"_qs << QDate(1990, 3, 5);
        QTest::newRow("east offset midnight") << u"1990-03-05T00:00:00+05:00"_qs << QDate(1990, 3, 5);
        QTest::newRow("fraction") << u"1990-03-05T10:00:00.000Z"_qs << QDate(1990, 3, 5);
        QTest::newRow("space") << u"1990-03-05 10:00:00"_qs << QDate(1990, 3, 5);
        QTest::newRow("no such day") << u"1990-02-30"_qs << QDate();
        // Stored and typed forms are kept apart: parseStored() refuses 05.03.1990 and parseTyped()
        // refuses 1990-03-05.
        QTest::newRow("typed form") << u"05.03.1990"_qs << QDate();
        QTest::newRow("garbage") << u"kecha"_qs << QDate();
    }
    void storedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // A text that cannot be read gives an empty optional, which becomes an invalid QDate and
        // so equals the QDate() of the failing rows.
        QCOMPARE(CvDates::parseStored(text).value_or(QDate()), date);
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("full") << u"05.03.1990"_qs << QDate(1990, 3, 5);
        QTest::newRow("short") << u"5.3.1990"_qs << QDate(1990, 3, 5);
        QTest::newRow("slashes") << u"5/3/1990"_qs << QDate(1990, 3, 5);
        QTest::newRow("leap day") << u"29.02.2000"_qs << QDate(2000, 2, 29);
        // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 in the row
        // above does.
        QTest::newRow("not leap") << u"29.02.1900"_qs << QDate();
        QTest::newRow("month 13") << u"01.13.1990"_qs << QDate();
        // A two-digit year is refused rather than placed in a century by guesswork.
        QTest::newRow("two-digit year") << u"05.03.90"_qs << QDate();
        QTest::newRow("iso") << u"1990-03-05"_qs << QDate();
    }
    void typedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(CvDates::parseTyped(text).value_or(QDate()), date);
    }

    // Where the calendar opens: the field's date, clamped into 1950–2040,
    // else 1 January 2000.
    void calendarStart_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no date stored
        QTest::addColumn<QString>("typed");  // "-" leaves the field as loaded
        QTest::addColumn<QDate>("start");
        QTest::newRow("empty") << u""_qs << u"-"_qs << QDate(2000, 1, 1);
        QTest::newRow("stored") << u"1990-03-05"_qs << u"-"_qs << QDate(1990, 3, 5);
        QTest::newRow("stored utc") << u"1990-03-05T23:30:00Z"_qs << u"-"_qs << QDate(1990, 3, 5);
        QTest::newRow("too early") << u"1931-07-10"_qs << u"-"_qs << QDate(1950, 1, 1);
        // The upper end is 1 January 2040, so a later date lands on that day and does not keep its
        // own month and day.
        QTest::newRow("too late") << u"2051-07-10"_qs << u"-"_qs << QDate(2040, 1, 1);
        QTest::newRow("unreadable") << u"kecha"_qs << u"-"_qs << QDate(2000, 1, 1);
        QTest::newRow("typed") << u""_qs << u"7.8.2001"_qs << QDate(2001, 8, 7);
        QTest::newRow("typed too early") << u""_qs << u"7.8.1901"_qs << QDate(1950, 1, 1);
        // The text in the field decides, not the stored value: a half-typed date opens the
        // calendar at the default instead of going back to 1990.
        QTest::newRow("typed half") << u"1990-03-05"_qs << u"7.8."_qs << QDate(2000, 1, 1);
    }
    void calendarStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QDate, start);
        Fixture f;
        CvProfile p = fullProfile();
        // An empty column means no date at all, so it becomes an empty optional and not an empty
        // text.
        p.birth_date = stored.isEmpty() ? std::nullopt : std::optional<QString>(stored);
        f.start(p);
        if (typed != u"-")
            f.edit(u"birthDate"_qs, typed);
        const QVariantMap at = f.form->calendarStart(u"birthDate"_qs);
        QCOMPARE(QDate(at[u"year"_qs].toInt(), at[u"month"_qs].toInt(), at[u"day"_qs].toInt()), start);
    }

    void pickedDateIsStoredAsItsCalendarDay()
    {
        Fixture f;
        CvProfile p = fullProfile();
        p.birth_date.reset();
        f.start(p);
        f.form->pickDate(u"birthDate"_qs, 1990, 3, 5);
        // A picked date goes into the same text a user would type, padded to two digits, and
        // collect() turns it into the stored form with the year first.
        QCOMPARE(f.form->texts()->value(u"birthDate"_qs).toString(), u"05.03.1990"_qs);
        QCOMPARE(f.form->collect().birth_date, std::optional<QString>(u"1990-03-05"_qs));
        // Outside the range nothing is picked.
        f.form->pickDate(u"birthDate"_qs, 1949, 12, 31);
        QCOMPARE(f.form->texts()->value(u"birthDate"_qs).toString(), u"05.03.1990"_qs);
        // An unchanged stored date-time goes back exactly as it came.
        QCOMPARE(f.form->collect().passport_issue_date, std::optional<QString>(u"2015-06-01T00:00:00Z"_qs));
        QCOMPARE(f.form->texts()->value(u"pIssue"_qs).toString(), u"01.06.2015"_qs);
    }

    void badTypedDateBlocksTheSave()
    {
        Fixture f;
        f.start();
        // April has 30 days. Name and email are filled, so the date is the only error, and the
        // save returns to the tab that holds it.
        f.edit(u"pExpire"_qs, u"31.04.2030"_qs);
        f.form->setCurrentTab(ProfileEditFormState::Education);
        f.form->save(false);
        QCOMPARE(f.form->errors().keys(), QStringList{u"pExpire"_qs});
        QCOMPARE(f.form->currentTab(), int(ProfileEditFormState::Personal));
        QCOMPARE(f.fake.count(u"saveProfile"_qs), 0);
    }

    void moveDateStaysInRange()
    {
        // One month back from 15 January 1950 would be 15 December 1949, so the result is clamped
        // to the first day of the range and the day becomes 1.
        const QVariantMap back = ProfileEditFormState::moveDate(1950, 1, 15, 0, -1);
        QCOMPARE(back[u"year"_qs].toInt(), 1950);
        QCOMPARE(back[u"month"_qs].toInt(), 1);
        QCOMPARE(back[u"day"_qs].toInt(), 1);
        // Twelve months on from 29 February 2000 is February 2001, which has 28 days, so the day
        // is cut to fit instead of spilling into March.
        const QVariantMap leap = ProfileEditFormState::moveDate(2000, 2, 29, 0, 12);
        QCOMPARE(leap[u"month"_qs].toInt(), 2);
        QCOMPARE(leap[u"day"_qs].toInt(), 28);
        QCOMPARE(ProfileEditFormState::monthTitle(1990, 3), u"Mart 1990"_qs);
    }

    // A list the server did not deliver says why, can be asked for again,
    // and never makes its level required.
    void failedListSaysSoAndNeverBlocksTheSave_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("regions at start") << u"regions"_qs;
        QTest::newRow("districts of a new region") << u"districts"_qs;
        QTest::newRow("quarters of a new district") << u"quarters"_qs;
    }
    void failedListSaysSoAndNeverBlocksTheSave()
    {
        QFETCH(QString, list);
        const QString error = u"Ro'yxat vaqtincha yo'q"_qs;
        Fixture f(false);
        // Where the failure stands in its queue decides which request meets it. For regions it
        // comes first; for districts and quarters it follows the answer that serves the stored
        // ids. A good list comes after it each time, for the retry.
        if (list == u"regions")
            f.fake.fail(u"regions"_qs, refused(error));
        f.fake.answer(u"regions"_qs, QList<NamedRef>{ref(1, u"Toshkent shahri"_qs), ref(2, u"Samarqand"_qs)});
        f.fake.answer(u"organizations"_qs, QList<NamedRef>{ref(7, u"Vazirlik"_qs)});
        f.fake.answer(u"districts"_qs, QList<NamedRef>{ref(11, u"Yunusobod"_qs), ref(12, u"Chilonzor"_qs)});
        if (list == u"districts")
            f.fake.fail(u"districts"_qs, refused(error));
        f.fake.answer(u"districts"_qs, QList<NamedRef>{ref(21, u"Urgut"_qs)});
        f.fake.answer(u"quarters"_qs, QList<NamedRef>{ref(111, u"Bodomzor"_qs)});
        if (list == u"quarters")
            f.fake.fail(u"quarters"_qs, refused(error));
        f.fake.answer(u"quarters"_qs, QList<NamedRef>{ref(121, u"Qatortol"_qs)});
        f.fake.answer(u"saveProfile"_qs, CvProfile{});
        f.start();

        CvRefListModel *model = f.form->regions();
        if (list != u"regions") {
            // The first load must be complete, or the queued failure could go to it instead of to
            // the choice made next.
            QTRY_COMPARE(f.form->quarters()->total(), 1);
            if (list == u"districts") {
                f.form->chooseRegion(2);
                model = f.form->districts();
            } else {
                f.form->chooseDistrict(12);
                model = f.form->quarters();
            }
        }
        QTRY_COMPARE(model->error(), error);
        QVERIFY(!model->loading());
        QCOMPARE(model->total(), 0);
        // Organizations are not asked for after the regions fail, so their picker shows the same
        // reason instead of looking merely empty.
        if (list == u"regions")
            QCOMPARE(f.form->organizations()->error(), error);

        // In the other two rows the choice above has cleared a level whose list then failed. With
        // nothing to choose from, that level must not be reported as required.
        f.form->save(false);
        QVERIFY(f.form->errors().isEmpty());
        QTRY_COMPARE(f.fake.count(u"saveProfile"_qs), 1);

        f.form->retryList(model);
        QTRY_VERIFY(model->total() > 0);
        QVERIFY(model->error().isEmpty());
        if (list == u"regions") {
            // Retrying the regions resumes the whole first load, organizations included, not just
            // the one list.
            QCOMPARE(f.form->organizations()->total(), 1);
            // The stored region's districts and district's quarters follow.
            QTRY_COMPARE(f.form->quarters()->total(), 1);
        }
    }

    // What is typed while a save runs was not sent: the editor stays open
    // with it, still unsaved, and says so.
    void editsDuringTheSaveKeepTheEditorOpen_data()
    {
        QTest::addColumn<bool>("submit");
        QTest::addColumn<QString>("edit");
        QTest::newRow("text, draft") << false << u"position"_qs;
        QTest::newRow("text, submit") << true << u"position"_qs;
        QTest::newRow("typed date") << false << u"birthDate"_qs;
        QTest::newRow("language") << false << u"language"_qs;
    }
    void editsDuringTheSaveKeepTheEditorOpen()
    {
        QFETCH(bool, submit);
        QFETCH(QString, edit);
        Fixture f;
        f.fake.answer(u"saveProfile"_qs, CvProfile{}, 100ms);
        f.fake.answer(u"submitProfile"_qs);
        f.start();
        // This edit is made before the save and is the value that goes out; the edits below come
        // while the answer is still on its way.
        f.edit(u"position"_qs, u"Birinchi"_qs);
        QSignalSpy closed(f.form.get(), &ProfileEditFormState::closeRequested);
        f.form->save(submit);
        QVERIFY(f.form->saving());
        // Languages are a list beside the texts map, so an edit there has to be noticed during a
        // save just like a typed text.
        if (edit == u"language")
            QVERIFY(f.form->addLanguage(u"Nemis tili"_qs));
        else
            f.edit(edit, edit == u"position" ? u"Ikkinchi"_qs : u"01.01.1991"_qs);
        QTRY_VERIFY(!f.form->saving());

        QCOMPARE(closed.count(), 0);
        QVERIFY(f.form->dirty());
        // The message reports the result that was reached and adds that the later edits are still
        // unsaved.
        QCOMPARE(Messages::instance().text(),
                 (submit ? u"Profil tasdiqlashga yuborildi"_qs : u"Saqlandi (qoralama)"_qs) +
                     u". Saqlash paytidagi o'zgarishlar hali saqlanmadi"_qs);
        // The save sends a snapshot taken when it starts, so the later text is not in it. A submit
        // still goes through with that snapshot.
        QCOMPARE(f.sent().position, std::optional<QString>(u"Birinchi"_qs));
        QCOMPARE(f.fake.count(u"submitProfile"_qs), submit ? 1 : 0);

        // The next save sends them and closes.
        f.form->save(false);
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!f.form->dirty());
        if (edit == u"position")
            QCOMPARE(f.sent().position, std::optional<QString>(u"Ikkinchi"_qs));
        else if (edit == u"language")
            QVERIFY(f.sent().languages.contains(u"Nemis tili"_qs));
        else
            QCOMPARE(f.sent().birth_date, std::optional<QString>(u"1991-01-01"_qs));
    }

    // The rewrite lands only in a field that still holds what was sent.
    void enhanceKeepsWhatWasTypedMeanwhile_data()
    {
        QTest::addColumn<bool>("typeAchievements");
        QTest::addColumn<bool>("typeCourses");
        QTest::newRow("achievements typed") << true << false;
        QTest::newRow("both typed") << true << true;
    }
    void enhanceKeepsWhatWasTypedMeanwhile()
    {
        QFETCH(bool, typeAchievements);
        QFETCH(bool, typeCourses);
        Fixture f;
        CvEnhancement answer;
        answer.achievements = u"AI yutuq"_qs;
        answer.courses = u"AI kurs"_qs;
        f.fake.answer(u"enhanceCv"_qs, answer, 50ms);
        f.start();
        // Typed before the rewrite is asked for, so it is part of what was sent and does not count
        // as a change made meanwhile.
        f.edit(u"courses"_qs, u"Kurs"_qs);
        f.form->enhance();
        if (typeAchievements)
            f.edit(u"achievements"_qs, u"Yutuq, yana bittasi"_qs);
        if (typeCourses)
            f.edit(u"courses"_qs, u"Kurs, yana bittasi"_qs);
        QTRY_VERIFY(!f.form->enhancing());
        QCOMPARE(f.form->texts()->value(u"achievements"_qs).toString(),
                 typeAchievements ? u"Yutuq, yana bittasi"_qs : u"AI yutuq"_qs);
        QCOMPARE(f.form->texts()->value(u"courses"_qs).toString(),
                 typeCourses ? u"Kurs, yana bittasi"_qs : u"AI kurs"_qs);
        // The same text appears when one field was kept and when both were, even though in the
        // first row the courses did take the new text.
        QCOMPARE(Messages::instance().text(),
                 u"Siz o'zgartirgan matn saqlab qolindi, AI matni qo'yilmadi"_qs);
    }
};

// The main() made here supplies the event loop that delayed answers need. The .moc file is
// included after it because a Q_OBJECT class declared in a .cpp file needs its generated code in
// the same source.
QTEST_MAIN(ProfileEditStateTest)
#include "tst_profile_edit_state.moc"
