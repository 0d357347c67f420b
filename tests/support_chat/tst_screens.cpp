// The support chat in a real window over the fake repository: the empty
// state, bubbles and notes, selecting and copying a message, the keyboard's
// way through the conversation, the composer's keys, and the error view.
#include "ScreenTest.h"

#include "features/support/SupportPageState.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

#include <functional>

using namespace ScreenSearch;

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

// "Xabar 1" … "Xabar N", the staff and the user taking turns.
QList<SupportMessage> conversation(int count)
{
    QList<SupportMessage> messages;
    for (int i = 1; i <= count; ++i)
        messages.append(message(i % 2 ? u"staff"_qs : u"user"_qs, u"Xabar %1"_qs.arg(i)));
    return messages;
}

} // namespace

class SupportScreensTest : public ScreenTest
{
    Q_OBJECT

    SupportPageState *state() { return top()->findChild<SupportPageState *>(); }

    // Under the mouse, a message's selectable copy takes its plain text's place.
    QQuickItem *hoverMessage(const QString &text)
    {
        QQuickItem *plain = textItem(top(), text);
        if (!plain)
            return nullptr;
        QTest::mouseMove(window(), plain->mapToScene(QPointF(4, plain->height() / 2)).toPoint());
        QQuickItem *copy = nullptr;
        const bool swapped = QTest::qWaitFor([&] {
            copy = textItem(top(), text);
            return copy && copy->inherits("QQuickTextEdit");
        });
        return swapped ? copy : nullptr;
    }

    void dragAcross(QQuickItem *copy)
    {
        const QPoint start = copy->mapToScene(QPointF(1, copy->height() / 2)).toPoint();
        const QPoint end = start + QPoint(int(copy->property("contentWidth").toReal()) + 4, 0);
        QTest::mousePress(window(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window(), start + QPoint(20, 0));
        QTest::mouseMove(window(), end);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, end);
    }

    // The message whose selectable copy has the keyboard focus.
    QString focusedMessage()
    {
        QQuickItem *item = focused();
        return item && item->objectName() == u"bubbleText"_qs ? item->property("text").toString() : QString();
    }

private slots:
    void enterSendsAndShiftEnterStartsANewLine()
    {
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{});
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"ab\ncd"_qs));
        show(u"SupportPage"_qs);
        QTRY_VERIFY(textItem(top(), u"Hali xabarlar yo'q"_qs));
        QVERIFY(textItem(top(), u"Savolingizni yozing."_qs));
        QVERIFY(textItem(top(), u"Qo'llab-quvvatlash"_qs));
        QQuickItem *field = find(top(), u"composerField"_qs);
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(accessibleName(field), u"Xabar yozing…"_qs);

        type(u"ab"_qs);
        QTest::keyClick(window(), Qt::Key_Return, Qt::ShiftModifier);
        type(u"cd"_qs);
        QCOMPARE(state()->draft(), u"ab\ncd"_qs);
        QCOMPARE(fake().count(u"sendSupportMessage"_qs), 0);
        QTest::keyClick(window(), Qt::Key_Return);
        QCOMPARE(fake().lastArguments(u"sendSupportMessage"_qs), QVariantList{u"ab\ncd"_qs});
        QTRY_COMPARE(field->property("text").toString(), QString());
        // The empty state gives way to the one message.
        QTRY_VERIFY(shown(find(top(), u"messageList"_qs)));
        QVERIFY(!shown(find(top(), u"emptyState"_qs)));
    }

    // The list is laid out from the newest message up, but a screen reader
    // walks the conversation as it went: from the oldest message down.
    void theChatIsReadOldestFirst()
    {
        fake().answer(u"supportMessages"_qs, conversation(6));
        show(u"SupportPage"_qs);
        QQuickItem *list = find(top(), u"messageList"_qs);
        QTRY_VERIFY(shown(list));
        static const QRegularExpression message(u"^Xabar \\d+$"_qs);
        const auto heard = [this] {
            QStringList names;
            const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
                for (int i = 0; node && i < node->childCount(); ++i) {
                    QAccessibleInterface *child = node->child(i);
                    if (!child)
                        continue;
                    const QString name = child->text(QAccessible::Name);
                    // A message's own text inside it says the same again.
                    if (message.match(name).hasMatch())
                        names.append(name);
                    else
                        walk(child);
                }
            };
            walk(QAccessible::queryAccessibleInterface(window()));
            // A bubble and the text in it both say the message.
            names.removeDuplicates();
            return names;
        };
        const QStringList inOrder{u"Xabar 1"_qs, u"Xabar 2"_qs, u"Xabar 3"_qs,
                                  u"Xabar 4"_qs, u"Xabar 5"_qs, u"Xabar 6"_qs};
        QTRY_VERIFY2(heard() == inOrder, qPrintable(heard().join(u", "_qs)));
    }

    // A message is selected with the mouse, or reached with Shift+Tab and
    // selected with the keyboard, and copied; then the next one the same
    // way, which leaves the first. A message sent meanwhile keeps the
    // selection.
    void aMessageIsSelectedAndCopied_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }
    void aMessageIsSelectedAndCopied()
    {
        QFETCH(bool, byKeyboard);
        fake().answer(u"supportMessages"_qs,
                      QList<SupportMessage>{message(u"staff"_qs, u"Birinchi savol"_qs),
                                            message(u"user"_qs, u"Ikkinchi javob"_qs),
                                            message(u"staff"_qs, u"Uchinchi xabar"_qs)});
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"Yana bir"_qs));
        show(u"SupportPage"_qs);
        QTRY_VERIFY(textItem(top(), u"Uchinchi xabar"_qs));
        QTRY_VERIFY(find(top(), u"composerField"_qs)->hasActiveFocus());
        QGuiApplication::clipboard()->clear();

        QPointer<QQuickItem> first;
        for (const QString &text : {u"Uchinchi xabar"_qs, u"Ikkinchi javob"_qs}) {
            QQuickItem *copy = nullptr;
            if (byKeyboard) {
                key(Qt::Key_Backtab, Qt::ShiftModifier);
                QTRY_COMPARE(focusedMessage(), text);
                copy = focused();
                QVERIFY(copy->property("visualFocus").toBool());
                key(Qt::Key_End, Qt::ShiftModifier);
            } else {
                copy = hoverMessage(text);
                QVERIFY(copy);
                dragAcross(copy);
                QVERIFY(copy->hasActiveFocus());
                QVERIFY(!copy->property("visualFocus").toBool());
            }
            QCOMPARE(copy->property("selectedText").toString(), text);
            key(Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), text);
            if (text == u"Uchinchi xabar"_qs) {
                first = copy;
                state()->setDraft(u"Yana bir"_qs);
                state()->send();
                QTRY_VERIFY(textItem(top(), u"Yana bir"_qs));
                QCOMPARE(copy->property("selectedText").toString(), text);
                QVERIFY(copy->hasActiveFocus());
            }
        }
        // The first copy gave way to its plain text again.
        QTRY_VERIFY(!first);
        QQuickItem *plain = textItem(top(), u"Uchinchi xabar"_qs);
        QVERIFY(plain && plain->inherits("QQuickText"));
    }

    // Tab walks the conversation as it is read, oldest to newest, past the
    // edge of the view: up from the composer with Shift+Tab, and back down.
    void tabWalksTheMessagesInReadingOrder()
    {
        fake().answer(u"supportMessages"_qs, conversation(40));
        show(u"SupportPage"_qs);
        QTRY_VERIFY(textItem(top(), u"Xabar 40"_qs));
        QTRY_VERIFY(find(top(), u"composerField"_qs)->hasActiveFocus());
        // Without a pause, as a held key repeats, while the glide to the
        // newest message is still under way.
        for (int i = 40; i >= 15; --i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focusedMessage(), u"Xabar %1"_qs.arg(i));
        }
        for (int i = 16; i <= 40; ++i) {
            key(Qt::Key_Tab);
            QCOMPARE(focusedMessage(), u"Xabar %1"_qs.arg(i));
        }
        key(Qt::Key_Tab);
        QTRY_VERIFY(find(top(), u"composerField"_qs)->hasActiveFocus());
    }

    void bubblesKeepToThreeQuartersAndNotesAreCentred()
    {
        const QString longText = QString(u"uzun matn "_qs).repeated(80);
        fake().answer(u"supportMessages"_qs,
                      QList<SupportMessage>{message(u"system"_qs, u"Suhbat boshlandi"_qs),
                                            message(u"staff"_qs, longText),
                                            message(u"user"_qs, u"Ha"_qs)});
        show(u"SupportPage"_qs);
        QTRY_VERIFY(shown(find(top(), u"messageList"_qs)));
        QTRY_VERIFY(textItem(top(), u"Suhbat boshlandi"_qs));
        // The note has no sender line; the two bubbles have theirs.
        QCOMPARE(texts(top()).count(u"Operator · 10:15"_qs), 2);
        const QList<QQuickItem *> bubbles = findAll(top(), u"bubble"_qs);
        QList<QQuickItem *> visible;
        for (QQuickItem *b : bubbles) {
            if (shown(b))
                visible.append(b);
        }
        QCOMPARE(visible.size(), 2);
        // The list builds its rows in either order: the long one is the wider.
        if (visible[0]->width() < visible[1]->width())
            std::swap(visible[0], visible[1]);
        const qreal column = visible[0]->parentItem()->width();
        QVERIFY(visible[0]->width() <= 0.75 * column + 0.5);
        QVERIFY(visible[0]->width() > 0.7 * column);
        // A short text gives a narrow bubble, on the right.
        QVERIFY(visible[1]->width() < 100);
        QCOMPARE(visible[1]->x() + visible[1]->width(), column);
        QQuickItem *note = shownByName("systemNote");
        QVERIFY(note);
        QCOMPARE(note->x() + note->width() / 2, note->parentItem()->width() / 2);

        // The selectable copy under the mouse is laid out as the plain text:
        // nothing moves as the mouse comes.
        QQuickItem *plain = textItem(top(), longText);
        QVERIFY(plain);
        const qreal bubbleHeight = visible[0]->height();
        QQuickItem *copy = hoverMessage(longText);
        QVERIFY(copy);
        QCOMPARE(copy->property("lineCount"), plain->property("lineCount"));
        QVERIFY(qAbs(copy->height() - plain->height()) < 1);
        QVERIFY(qAbs(copy->property("contentWidth").toReal() - plain->property("contentWidth").toReal()) < 1);
        QCOMPARE(visible[0]->height(), bubbleHeight);
    }

    // The conversation arrives before the screen is laid out: it still opens
    // in view, not scrolled past its end.
    void aConversationThatArrivesAtOnceOpensInView()
    {
        fake().answer(u"supportMessages"_qs,
                      QList<SupportMessage>{message(u"system"_qs, u"Suhbat boshlandi"_qs),
                                            message(u"staff"_qs, u"Salom"_qs),
                                            message(u"user"_qs, u"Rahmat"_qs)});
        show(u"SupportPage"_qs);
        QQuickItem *list = find(top(), u"messageList"_qs);
        QTRY_VERIFY(shown(list));
        QTest::qWait(400); // the glide to the end takes 250 ms
        for (const QString &text : {u"Suhbat boshlandi"_qs, u"Rahmat"_qs}) {
            QQuickItem *item = textItem(top(), text);
            QVERIFY2(item, qPrintable(text));
            const QRectF inList = item->mapRectToItem(list, item->boundingRect());
            QVERIFY2(inList.top() >= 0 && inList.bottom() <= list->height(), qPrintable(text));
        }
    }

    void aFailedLoadShowsTheErrorWithRetry()
    {
        fake().fail(u"supportMessages"_qs, ApiException::network());
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs)});
        show(u"SupportPage"_qs);
        QTRY_VERIFY(shown(find(top(), u"errorView"_qs)));
        QVERIFY(!shown(find(top(), u"loadingSpinner"_qs)));
        click(textItem(top(), u"Qayta urinish"_qs));
        QTRY_VERIFY(textItem(top(), u"Salom"_qs));
        QVERIFY(textItem(top(), u"Operator · 10:15"_qs));
    }

    void theButtonSpinsWhileSending()
    {
        using namespace std::chrono_literals;
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{});
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"x"_qs), 150ms);
        show(u"SupportPage"_qs);
        QTRY_VERIFY(!state()->loading());
        state()->setDraft(u"x"_qs);
        QQuickItem *button = find(top(), u"sendButton"_qs);
        QCOMPARE(accessibleName(button), u"Yuborish"_qs);
        click(button);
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
        show(u"SupportPage"_qs);
        QVERIFY(state()->loading());
        state()->setDraft(u"Savolim bor"_qs);
        click(find(top(), u"sendButton"_qs));
        QTRY_VERIFY(textItem(top(), u"Savolim bor"_qs));
        QTRY_VERIFY(!state()->loading());
        QTRY_VERIFY(textItem(top(), u"Salom"_qs));
        QVERIFY(textItem(top(), u"Savolim bor"_qs));
    }

    // Sent after the load failed: shown under the failure, not behind it.
    void aMessageSentAfterAFailedLoadShows()
    {
        fake().fail(u"supportMessages"_qs, ApiException::network());
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs)});
        fake().answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"Savolim bor"_qs));
        show(u"SupportPage"_qs);
        QTRY_VERIFY(shown(find(top(), u"errorView"_qs)));
        state()->setDraft(u"Savolim bor"_qs);
        click(find(top(), u"sendButton"_qs));
        QTRY_VERIFY(textItem(top(), u"Savolim bor"_qs));
        QVERIFY(!shown(find(top(), u"errorView"_qs)));
        QQuickItem *banner = find(top(), u"loadErrorBanner"_qs);
        QVERIFY(shown(banner));
        click(find(banner, u"bannerRetry"_qs));
        QTRY_VERIFY(textItem(top(), u"Salom"_qs));
        QVERIFY(textItem(top(), u"Savolim bor"_qs));
        QVERIFY(!shown(banner));
    }
};

QTEST_MAIN(SupportScreensTest)
#include "tst_screens.moc"
