// The support chat in a real window over the fake repository: the empty
// state, bubbles and notes, the composer's keys, and the error view.
#include "../dashboard/ScreenTestKit.h"

#include "features/support/SupportPageState.h"

#include <QTest>

#include <memory>

using namespace ScreenTestKit;

namespace {

SupportMessage message(const QString &senderType, const QString &body)
{
    SupportMessage m;
    m.sender_type = senderType;
    m.sender_name = u"Operator"_qs;
    m.body = body;
    m.created_at = u"10:15"_qs;
    return m;
}

} // namespace

class SupportScreensTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenHost> m_host;

    QQuickWindow *window() const { return m_host->window(); }
    Navigator *nav() const { return m_host->navigator(); }
    FakeRepository &fake() { return m_host->repository(); }
    SupportPageState *state() { return top(nav())->findChild<SupportPageState *>(); }

    void show()
    {
        QVERIFY2(m_host->load(u"SupportPage"_qs), qPrintable(m_host->errors().join('\n')));
        window()->show();
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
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
        m_host = std::make_unique<ScreenHost>();
    }
    void cleanup()
    {
        m_host.reset();
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    void enterSendsAndShiftEnterStartsANewLine()
    {
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{});
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"ab\ncd"_qs));
        show();
        QTRY_VERIFY(textItem(top(nav()), u"Hali xabarlar yo'q"_qs));
        QVERIFY(textItem(top(nav()), u"Savolingizni yozing."_qs));
        QVERIFY(textItem(top(nav()), u"Qo'llab-quvvatlash"_qs));
        QQuickItem *field = find(top(nav()), u"composerField"_qs);
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(accessibleName(field), u"Xabar yozing…"_qs);

        type(window(), u"ab"_qs);
        QTest::keyClick(window(), Qt::Key_Return, Qt::ShiftModifier);
        type(window(), u"cd"_qs);
        QCOMPARE(state()->draft(), u"ab\ncd"_qs);
        QCOMPARE(fake().count(u"sendSupportMessage"_qs), 0);
        QTest::keyClick(window(), Qt::Key_Return);
        QCOMPARE(fake().lastArguments(u"sendSupportMessage"_qs), QVariantList{u"ab\ncd"_qs});
        QTRY_COMPARE(field->property("text").toString(), QString());
        // The empty state gives way to the one message.
        QTRY_VERIFY(shown(find(top(nav()), u"messageList"_qs)));
        QVERIFY(!shown(find(top(nav()), u"emptyState"_qs)));
    }

    void bubblesKeepToThreeQuartersAndNotesAreCentred()
    {
        const QString longText = QString(u"uzun matn "_qs).repeated(80);
        fake().answer(u"supportMessages"_qs,
                      QList<SupportMessage>{message(u"system"_qs, u"Suhbat boshlandi"_qs),
                                            message(u"staff"_qs, longText),
                                            message(u"user"_qs, u"Ha"_qs)});
        show();
        QTRY_VERIFY(shown(find(top(nav()), u"messageList"_qs)));
        QTRY_VERIFY(textItem(top(nav()), u"Suhbat boshlandi"_qs));
        // The note has no sender line; the two bubbles have theirs.
        QCOMPARE(texts(top(nav())).count(u"Operator · 10:15"_qs), 2);
        const QList<QQuickItem *> bubbles = findAll(top(nav()), u"bubble"_qs);
        QList<QQuickItem *> visible;
        for (QQuickItem *b : bubbles) {
            if (shown(b))
                visible.append(b);
        }
        QCOMPARE(visible.size(), 2);
        const qreal column = visible[0]->parentItem()->width();
        QVERIFY(visible[0]->width() <= 0.75 * column + 0.5);
        QVERIFY(visible[0]->width() > 0.7 * column);
        // A short text gives a narrow bubble, on the right.
        QVERIFY(visible[1]->width() < 100);
        QCOMPARE(visible[1]->x() + visible[1]->width(), column);
        QQuickItem *note = find(top(nav()), u"systemNote"_qs);
        QVERIFY(shown(note));
        QCOMPARE(note->x() + note->width() / 2, note->parentItem()->width() / 2);
    }

    // The conversation arrives before the screen is laid out: it still opens
    // in view, not scrolled past its end.
    void aConversationThatArrivesAtOnceOpensInView()
    {
        fake().answer(u"supportMessages"_qs,
                      QList<SupportMessage>{message(u"system"_qs, u"Suhbat boshlandi"_qs),
                                            message(u"staff"_qs, u"Salom"_qs),
                                            message(u"user"_qs, u"Rahmat"_qs)});
        show();
        QQuickItem *list = find(top(nav()), u"messageList"_qs);
        QTRY_VERIFY(shown(list));
        QTest::qWait(400); // the glide to the end takes 250 ms
        for (const QString &text : {u"Suhbat boshlandi"_qs, u"Rahmat"_qs}) {
            QQuickItem *item = textItem(top(nav()), text);
            QVERIFY2(item, qPrintable(text));
            const QRectF inList = item->mapRectToItem(list, item->boundingRect());
            QVERIFY2(inList.top() >= 0 && inList.bottom() <= list->height(), qPrintable(text));
        }
    }

    void aFailedLoadShowsTheErrorWithRetry()
    {
        fake().fail(u"supportMessages"_qs, ApiException::network());
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs)});
        show();
        QTRY_VERIFY(shown(find(top(nav()), u"errorView"_qs)));
        QVERIFY(!shown(find(top(nav()), u"loadingSpinner"_qs)));
        click(window(), textItem(top(nav()), u"Qayta urinish"_qs));
        QTRY_VERIFY(textItem(top(nav()), u"Salom"_qs));
        QVERIFY(textItem(top(nav()), u"Operator · 10:15"_qs));
    }

    void theButtonSpinsWhileSending()
    {
        using namespace std::chrono_literals;
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{});
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"x"_qs), 150ms);
        show();
        QTRY_VERIFY(!state()->loading());
        state()->setDraft(u"x"_qs);
        QQuickItem *button = find(top(nav()), u"sendButton"_qs);
        QCOMPARE(accessibleName(button), u"Yuborish"_qs);
        click(window(), button);
        QVERIFY(!button->isEnabled());
        QVERIFY(shown(find(button, u"sendSpinner"_qs)));
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(!shown(find(button, u"sendSpinner"_qs)));
        QCOMPARE(fake().count(u"sendSupportMessage"_qs), 1);
    }

    // Sent while the conversation loads: still shown once it has loaded.
    void aMessageSentWhileLoadingStaysShown()
    {
        using namespace std::chrono_literals;
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs)}, 200ms);
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"Savolim bor"_qs));
        show();
        QVERIFY(state()->loading());
        state()->setDraft(u"Savolim bor"_qs);
        click(window(), find(top(nav()), u"sendButton"_qs));
        QTRY_VERIFY(textItem(top(nav()), u"Savolim bor"_qs));
        QTRY_VERIFY(!state()->loading());
        QTRY_VERIFY(textItem(top(nav()), u"Salom"_qs));
        QVERIFY(textItem(top(nav()), u"Savolim bor"_qs));
    }

    // Sent after the load failed: shown under the failure, not behind it.
    void aMessageSentAfterAFailedLoadShows()
    {
        fake().fail(u"supportMessages"_qs, ApiException::network());
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs)});
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"Savolim bor"_qs));
        show();
        QTRY_VERIFY(shown(find(top(nav()), u"errorView"_qs)));
        state()->setDraft(u"Savolim bor"_qs);
        click(window(), find(top(nav()), u"sendButton"_qs));
        QTRY_VERIFY(textItem(top(nav()), u"Savolim bor"_qs));
        QVERIFY(!shown(find(top(nav()), u"errorView"_qs)));
        QQuickItem *banner = find(top(nav()), u"loadErrorBanner"_qs);
        QVERIFY(shown(banner));
        click(window(), find(banner, u"bannerRetry"_qs));
        QTRY_VERIFY(textItem(top(nav()), u"Salom"_qs));
        QVERIFY(textItem(top(nav()), u"Savolim bor"_qs));
        QVERIFY(!shown(banner));
    }
};

QTEST_MAIN(SupportScreensTest)
#include "tst_screens.moc"
