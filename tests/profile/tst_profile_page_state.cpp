// The profile tab's state over the fake repository: what it shows of each
// user (every status and every fallback), the load with its retry, and the
// sign-out, which leaves for the login also when the server fails.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "data/models/ReadError.h"
#include "features/profile/ProfilePageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Builds a user with all the facts the summary shows, so that a test varies the status alone. The
// load test uses it twice, as the scripted answer and as the expected value, so both sides of its
// comparison come from the same place.
AuthUser fullUser(ProfileStatus status)
{
    AuthUser u;
    u.name = u"Aziza Karimova"_qs;
    u.email = u"aziza@xodim.uz"_qs;
    u.phone = u"+998 90 123 45 67"_qs;
    u.position = u"Bosh mutaxassis"_qs;
    u.organization = OrgRef{u"Bosh boshqarma"_qs};
    u.profile_status = status;
    u.face_id.registered = true;
    u.avatar_url = u"http://127.0.0.1:9/a.png"_qs;
    return u;
}

} // namespace

// Each test drives a new state against one shared fake. The members' order matters: they are
// destroyed in reverse, so the state goes before the handle and the fake it was given.
class ProfileStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    RepositoryHandle m_handle{&m_fake};
    std::unique_ptr<ProfilePageState> m_state;

private slots:
    // Qt Test runs this before each test function and before each data row. Resetting the fake
    // also clears its call counts, which is why the tests can compare them with exact numbers such
    // as 1.
    void init()
    {
        m_fake.reset();
        m_state = std::make_unique<ProfilePageState>();
    }

    // Approved is the one status whose button offers to view; the other three, pending included,
    // offer to fill in.
    void statusLineAndButtonFollowTheStatus_data()
    {
        QTest::addColumn<ProfileStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("action");
        QTest::newRow("draft") << ProfileStatus::draft << u"Profil: Qoralama"_qs << u"To'ldirish"_qs;
        QTest::newRow("pending") << ProfileStatus::pending << u"Profil: Tekshiruvda"_qs
                                 << u"To'ldirish"_qs;
        QTest::newRow("approved") << ProfileStatus::approved << u"Profil: Tasdiqlangan"_qs
                                  << u"Ko'rish"_qs;
        QTest::newRow("rejected") << ProfileStatus::rejected << u"Profil: Rad etilgan"_qs
                                  << u"To'ldirish"_qs;
    }
    void statusLineAndButtonFollowTheStatus()
    {
        QFETCH(ProfileStatus, status);
        QFETCH(QString, text);
        QFETCH(QString, action);
        const QVariantMap s = ProfilePageState::summaryOf(fullUser(status));
        // The status travels in the map as a number, so it is compared with the enum's integer
        // value.
        QCOMPARE(s.value(u"status"_qs).toInt(), int(status));
        QCOMPARE(s.value(u"statusText"_qs).toString(), text);
        QCOMPARE(s.value(u"statusAction"_qs).toString(), action);
    }

    void factsAndTheirFallbacks()
    {
        const QVariantMap full = ProfilePageState::summaryOf(fullUser(ProfileStatus::approved));
        QCOMPARE(full.value(u"name"_qs).toString(), u"Aziza Karimova"_qs);
        QCOMPARE(full.value(u"position"_qs).toString(), u"Bosh mutaxassis"_qs);
        QCOMPARE(full.value(u"email"_qs).toString(), u"aziza@xodim.uz"_qs);
        QCOMPARE(full.value(u"phone"_qs).toString(), u"+998 90 123 45 67"_qs);
        QCOMPARE(full.value(u"organization"_qs).toString(), u"Bosh boshqarma"_qs);
        QCOMPARE(full.value(u"faceId"_qs).toString(), u"Ro'yxatdan o'tgan"_qs);
        QCOMPARE(full.value(u"avatar"_qs).toString(), u"http://127.0.0.1:9/a.png"_qs);

        // A user without position, phone, organisation, face or picture.
        AuthUser bare;
        // Just the email is set; what the rest shows comes from the defaults of AuthUser.
        bare.email = u"x@xodim.uz"_qs;
        const QVariantMap s = ProfilePageState::summaryOf(bare);
        QCOMPARE(s.value(u"position"_qs).toString(), u"—"_qs);
        QCOMPARE(s.value(u"phone"_qs).toString(), u"—"_qs);
        QCOMPARE(s.value(u"organization"_qs).toString(), u"—"_qs);
        QCOMPARE(s.value(u"faceId"_qs).toString(), u"Yo'q"_qs);
        // A missing picture gets no dash, unlike the texts above: the value has to be a null
        // variant.
        QVERIFY(s.value(u"avatar"_qs).isNull());
        // A default-constructed user reads as a draft.
        QCOMPARE(s.value(u"statusText"_qs).toString(), u"Profil: Qoralama"_qs);

        // An organisation without a name is still an organisation.
        bare.organization = OrgRef{};
        // The dash stands for an absent organisation. One that is present gives its name as it is,
        // here an empty string.
        QCOMPARE(ProfilePageState::summaryOf(bare).value(u"organization"_qs).toString(), QString());
    }

    void loadsOnceWhenGivenTheRepositoryAndAgainOnRetry()
    {
        // The failure is scripted first because setRepository() starts the load by itself; no
        // reload() is called for it.
        m_fake.fail(u"me"_qs, ApiException::network());
        m_state->setRepository(&m_handle);
        // Giving the same handle again must not start a second load; the count of 1 below proves
        // it.
        m_state->setRepository(&m_handle);
        QVERIFY(m_state->user());
        QTRY_VERIFY(m_state->user()->isFailed());
        QCOMPARE(m_state->user()->message(), u"Internet aloqasi yo'q yoki server javob bermadi."_qs);
        QCOMPARE(m_fake.count(u"me"_qs), 1);

        // Drops the scripted failure and the count. The 20 ms delay on the new answer keeps the
        // load waiting long enough for isWaiting() to be seen.
        m_fake.reset();
        m_fake.answer(u"me"_qs, fullUser(ProfileStatus::pending), 20ms);
        // Attached after the first load, so it counts the retry alone. No event loop runs before
        // the count is read, so reload() has to emit the signal itself, once.
        QSignalSpy changed(m_state.get(), &ProfilePageState::userChanged);
        m_state->reload();
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_state->user()->isWaiting());
        QTRY_VERIFY(m_state->user()->isDone());
        QCOMPARE(m_state->user()->value().value<AuthUser>(), fullUser(ProfileStatus::pending));
        // summary() takes the loaded QVariant as it is, while summaryOf() takes an AuthUser; both
        // give the same map.
        QCOMPARE(ProfilePageState::summary(m_state->user()->value()).value(u"statusText"_qs),
                 QVariant(u"Profil: Tekshiruvda"_qs));
    }

    void anUnreadableUserShowsTheGenericText()
    {
        // A ReadError carries a technical text, which must not reach the screen. The network
        // failure in the test above shows a message of its own instead.
        m_fake.fail(u"me"_qs, ReadError("user is not an object"));
        m_state->setRepository(&m_handle);
        QTRY_VERIFY(m_state->user()->isFailed());
        QCOMPARE(m_state->user()->message(), u"Xatolik yuz berdi"_qs);
    }

    void signOutLeavesForTheLoginWhateverTheServerSays_data()
    {
        QTest::addColumn<int>("outcome"); // 0 success, 1 refused, 2 unreachable, 3 unreadable
        QTest::newRow("signed out") << 0;
        QTest::newRow("refused") << 1;
        QTest::newRow("unreachable") << 2;
        QTest::newRow("other failure") << 3;
    }
    void signOutLeavesForTheLoginWhateverTheServerSays()
    {
        QFETCH(int, outcome);
        // setRepository() loads the user here too, so that call needs its answer even though the
        // test is about the sign-out.
        m_fake.answer(u"me"_qs, fullUser(ProfileStatus::approved));
        // Each outcome comes 30 ms late, so signingOut() can be seen true and the second press
        // falls inside the running request. The last one throws a plain std::runtime_error, which
        // shows that leaving does not depend on the exception being an ApiException.
        if (outcome == 0)
            m_fake.answer(u"logout"_qs, 30ms);
        else if (outcome == 1)
            m_fake.fail(u"logout"_qs, ApiException(ApiErrorKind::unknown, u"Xato"_qs, 500), 30ms);
        else if (outcome == 2)
            m_fake.fail(u"logout"_qs, ApiException::network(), 30ms);
        else
            m_fake.fail(u"logout"_qs, std::runtime_error("boom"), 30ms);
        m_state->setRepository(&m_handle);
        QSignalSpy out(m_state.get(), &ProfilePageState::signedOut);

        m_state->signOut();
        QVERIFY(m_state->signingOut());
        // A second press while the first runs sends nothing.
        m_state->signOut();
        // Runs the event loop until the signal comes or the wait times out. The flag must be down
        // again afterwards, with one request sent for two presses.
        QVERIFY(out.wait());
        QCOMPARE(out.count(), 1);
        QVERIFY(!m_state->signingOut());
        QCOMPARE(m_fake.count(u"logout"_qs), 1);
    }

    void aClosedScreenIgnoresTheSignOutAnswer()
    {
        m_fake.answer(u"me"_qs, fullUser(ProfileStatus::approved));
        m_fake.answer(u"logout"_qs, 20ms);
        m_state->setRepository(&m_handle);
        m_state->signOut();
        // The request is out but its answer is due in 20 ms, so the state dies in between. Waiting
        // 60 ms lets the answer arrive; a callback still using the state would then touch a
        // destroyed object.
        m_state.reset();
        QTest::qWait(60);
        QCOMPARE(m_fake.count(u"logout"_qs), 1);
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included below.
QTEST_MAIN(ProfileStateTest)
#include "tst_profile_page_state.moc"
