// The profile editor in a real window over the fake repository: the tabs and
// their keys, the cards, the pickers, the calendar, the saves and the
// question before leaving with unsaved changes. With ZELVARO_SHOT_DIR set
// (and run under Xvfb) `looks` also saves each state there as a PNG.
#include "ScreenTest.h"

#include "app/UnsavedWork.h"
#include "core/widgets/Messages.h"
#include "features/profile/ProfileEditFormState.h"
#include "theme/ThemeController.h"

#include <QQuickItem>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// An item by object name in the visual tree under root (delegates and
// popups' contents included).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // A null root is accepted so that lookups can be nested: an outer one that finds nothing gives
    // null instead of a crash.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Goes depth first through the visual children and returns the first match, whether visible or
    // not. Checks on hidden pages depend on that.
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *hit = findItem(child, name))
            return hit;
    }
    return nullptr;
}

// Unlike findItem(), this keeps visible items only and goes on below a match. Results follow the
// order of the visual children, and the work card tests use that order as card numbers.
QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName() == name && root->isVisible())
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out.append(findAll(child, name));
    return out;
}

// The whole text has to match, and hidden items count too. An item without a text property reads
// as an empty string, so searching for an empty text would match at the root.
bool hasText(QQuickItem *root, const QString &text)
{
    if (!root)
        return false;
    if (root->property("text").toString() == text)
        return true;
    for (QQuickItem *child : root->childItems()) {
        if (hasText(child, text))
            return true;
    }
    return false;
}

NamedRef ref(qint64 id, const QString &name)
{
    NamedRef r;
    r.id = id;
    r.name = name;
    return r;
}

// Without a year the optional stays unset, which is not the same as the year 0.
WorkExperience job(const QString &org, const QString &position, std::optional<qint64> from = {})
{
    WorkExperience w;
    w.org = org;
    w.position = position;
    w.from_year = from;
    return w;
}

// A filled profile that fits the lists in script(): region 1, district 11, quarter 111 and
// organization 7 are all in them. Change an id here and the picker has no name to show for it.
CvProfile sample()
{
    CvProfile p;
    p.name = u"Aliyev Vali Akramovich"_qs;
    p.email = u"vali.aliyev@zelvaro.uz"_qs;
    p.phone = u"+998 90 123 45 67"_qs;
    p.position = u"Bosh mutaxassis"_qs;
    // Dates are stored year first, while the fields show them as day.month.year: this one is
    // 05.03.1990. calendarJumpsAndPicks() counts its months and days from it.
    p.birth_date = u"1990-03-05"_qs;
    p.gender = u"male"_qs;
    p.birth_place = u"Toshkent shahri"_qs;
    p.nationality = u"o'zbek"_qs;
    p.citizenship = u"O'zbekiston"_qs;
    p.height = 176;
    p.weight = 72;
    p.passport_series = u"AA"_qs;
    p.passport_number = u"0123456"_qs;
    p.passport_issue_date = u"2016-06-01"_qs;
    p.passport_expire_date = u"2026-05-31"_qs;
    p.jshshir = u"30503901234567"_qs;
    p.residence_address = u"Amir Temur ko'chasi, 12-uy"_qs;
    p.residence_region_id = 1;
    p.residence_district_id = 11;
    p.residence_quarter_id = 111;
    p.organization_id = 7;
    p.edu_bachelor_university = u"Toshkent davlat texnika universiteti"_qs;
    p.edu_bachelor_specialty = u"Axborot tizimlari"_qs;
    p.edu_bachelor_graduation_year = 2012;
    p.edu_bachelor_diploma_number = u"B-123456"_qs;
    p.edu_master_university = u"TATU"_qs;
    p.edu_master_specialty = u"Dasturiy injiniring"_qs;
    p.edu_master_graduation_year = 2014;
    p.achievements = u"2022-yilda «Yil xodimi» nominatsiyasi g'olibi."_qs;
    p.courses = u"Loyiha boshqaruvi (2021)"_qs;
    // "Rus tili" is used again in languagesAddOnEnterAndRemove() to try a duplicate, and the
    // list's length of 3 is checked there.
    p.languages = {u"O'zbek tili"_qs, u"Rus tili"_qs, u"Ingliz tili"_qs};
    // Three jobs, so that one can be removed from the middle with a neighbour left on either side.
    p.work_experiences = {job(u"Axborot texnologiyalari markazi"_qs, u"Dasturchi"_qs, 2012),
                          job(u"Raqamli iqtisodiyot vazirligi"_qs, u"Yetakchi mutaxassis"_qs, 2016),
                          job(u"Zelvaro"_qs, u"Bosh mutaxassis"_qs, 2020)};
    p.profile_status = ProfileStatus::rejected;
    return p;
}

} // namespace

class ProfileEditScreensTest : public ScreenTest
{
    Q_OBJECT

    QQuickItem *item(const char *name) const { return findItem(top(), QString::fromLatin1(name)); }
    ProfileEditFormState *form() const
    {
        // Null until the page has built its form, so callers can wait on it.
        QQuickItem *f = item("profileEditForm");
        return f ? f->property("form").value<ProfileEditFormState *>() : nullptr;
    }
    // A Qt Quick popup is not an item in the page's visual tree, so it is looked up among the
    // owner's object children.
    QObject *popupOf(QQuickItem *owner, const char *name) const
    {
        return owner ? owner->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
    }
    QQuickItem *inPopup(QObject *popup, const char *name) const
    {
        // The popup's contents hang under its contentItem, which is where the search starts.
        return findItem(popup->property("contentItem").value<QQuickItem *>(), QString::fromLatin1(name));
    }

    // Queues the profile and the four lists. Answers a test has queued earlier are served first,
    // which failedListShowsInThePicker() depends on.
    void script(const CvProfile &profile)
    {
        FakeRepository &fake = host().repository();
        fake.answer(u"profile"_qs, profile);
        fake.answer(u"regions"_qs, QList<NamedRef>{ref(1, u"Toshkent shahri"_qs), ref(2, u"Samarqand viloyati"_qs),
                                                   ref(3, u"Surxondaryo viloyati"_qs)});
        fake.answer(u"organizations"_qs, QList<NamedRef>{ref(7, u"Raqamli texnologiyalar vazirligi"_qs)});
        fake.answer(u"districts"_qs, QList<NamedRef>{ref(11, u"Yunusobod tumani"_qs), ref(12, u"Chilonzor tumani"_qs)});
        fake.answer(u"quarters"_qs, QList<NamedRef>{ref(111, u"Bodomzor mahallasi"_qs)});
    }

    // The editor alone, or pushed over a plain screen so it can be left.
    void show(const CvProfile &profile = sample(), bool overAnother = false)
    {
        script(profile);
        if (overAnother) {
            // A bare item at the bottom and the editor opened over it through the navigator give
            // depth 2. Loaded alone, the editor would have nothing beneath it to go back to.
            QVERIFY(host().loadSource(u"import QtQuick\nItem { objectName: \"below\" }\n"_qs));
            QVERIFY(nav()->open(u"/profile-edit"_qs));
            showWindow();
        } else {
            ScreenTest::show(u"ProfileEditPage"_qs);
        }
        // Until the stack has finished moving the screen in, clicks could land on an item still on
        // its way.
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        QTRY_VERIFY(form() != nullptr);
        // The form can exist before its lists have come. The 3 is the number of regions in
        // script().
        QTRY_COMPARE(form()->regions()->total(), 3);
    }

    QString textOf(QQuickItem *target) const { return target ? target->property("text").toString() : QString(); }

    // The window's question, in the root (not the screen).
    QObject *unsavedQuestion() const
    {
        return ScreenSearch::findObject(window()->contentItem(), u"unsavedWorkDialog"_qs);
    }

private slots:
    void tabsAreClickableAndFollowCtrlTab()
    {
        show();
        QVERIFY(hasText(item("statusChip"), u"Holat: Rad etilgan"_qs));
        QList<QString> titles;
        for (int i = 0; i < 4; ++i)
            titles.append(textOf(item(QByteArray("tab" + QByteArray::number(i)).constData())));
        QCOMPARE(titles, (QList<QString>{u"Shaxsiy"_qs, u"Ta'lim"_qs, u"Tajriba"_qs, u"Qo'shimcha"_qs}));
        QVERIFY(item("personalPage")->isVisible());
        click(item("tab1"));
        QCOMPARE(form()->currentTab(), 1);
        QVERIFY(item("educationPage")->isVisible());
        // The focus starts in a text field, so the shortcut has to work from there and not just
        // from the tab bar.
        item("bUniField")->forceActiveFocus();
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form()->currentTab(), 2);
        // From tab 2 the first press goes to 3 and the second wraps round to 0.
        key(Qt::Key_Tab, Qt::ControlModifier);
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form()->currentTab(), 0);
        // Shift with Tab reaches the application as Backtab. From tab 0 it wraps to the last tab,
        // 3.
        key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form()->currentTab(), 3);
        // The focus went with the tab, not into a hidden page.
        QVERIFY(window()->activeFocusItem());
        QCOMPARE(window()->activeFocusItem()->objectName(), u"tab3"_qs);
    }

    void typedTextSurvivesSwitchingTabs()
    {
        show();
        QQuickItem *phone = item("phoneField");
        phone->forceActiveFocus();
        // Emptied first, so the field ends up holding exactly what is typed next.
        phone->setProperty("text", QString());
        type(u"+998 71 000"_qs);
        click(item("tab3"));
        click(item("tab0"));
        QCOMPARE(textOf(item("phoneField")), u"+998 71 000"_qs);
        // The form's own copy is checked beside the field, because that copy is what has to
        // outlive the hidden page.
        QCOMPARE(form()->texts()->value(u"phone"_qs).toString(), u"+998 71 000"_qs);
        // Number fields take digits only.
        QQuickItem *height = item("heightField");
        height->forceActiveFocus();
        height->setProperty("text", QString());
        // Refused characters are dropped one by one and the digits around them stay, so "1a8-2"
        // becomes 182.
        type(u"1a8-2"_qs);
        QCOMPARE(textOf(height), u"182"_qs);
    }

    void requiredMessagesShowUnderTheFields()
    {
        show();
        // Blanks alone count as missing. The failed save leaves them as typed instead of trimming
        // them, which is checked below.
        item("nameField")->setProperty("text", u"   "_qs);
        // Saving from another tab has to bring back the tab with the faulty field; otherwise the
        // message would stay out of sight.
        click(item("tab2"));
        click(item("saveButton"));
        QCOMPARE(form()->currentTab(), 0);
        QQuickItem *error = item("nameError");
        QVERIFY(error->isVisible());
        QCOMPARE(textOf(error), u"Majburiy"_qs);
        QVERIFY(!item("emailError")->isVisible());
        QCOMPARE(textOf(item("nameField")), u"   "_qs);
        QCOMPARE(host().repository().count(u"saveProfile"_qs), 0);
    }

    void removingTheMiddleCardKeepsTheOthers()
    {
        show();
        click(item("tab2"));
        QList<QQuickItem *> orgs = findAll(top(), u"workOrg"_qs);
        QCOMPARE(orgs.size(), 3);
        // An edit not yet seen by anything but the card itself.
        orgs[2]->forceActiveFocus();
        type(u" MChJ"_qs);
        QList<QQuickItem *> removes = findAll(top(), u"workRemove"_qs);
        // The middle one of three: the last card moves from position 2 to 1 and has to take its
        // unsaved typing along.
        click(removes[1]);
        QTRY_COMPARE(findAll(top(), u"workOrg"_qs).size(), 2);
        // Looked up again, as the earlier pointers may belong to cards that no longer exist.
        orgs = findAll(top(), u"workOrg"_qs);
        QCOMPARE(textOf(orgs[0]), u"Axborot texnologiyalari markazi"_qs);
        QCOMPARE(textOf(orgs[1]), u"Zelvaro MChJ"_qs);
        // Typing once more after the removal shows that the moved card now writes to entry 1 and
        // not to its old position.
        orgs[1]->forceActiveFocus();
        type(u"!"_qs);
        const QList<WorkExperience> entries = form()->work()->entries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[1].org, u"Zelvaro MChJ!"_qs);
        QCOMPARE(entries[0].org, u"Axborot texnologiyalari markazi"_qs);
        // The position moved together with its organization; the two fields of a card must not
        // drift apart.
        QCOMPARE(findAll(top(), u"workPosition"_qs).at(1)->property("text").toString(), u"Bosh mutaxassis"_qs);
        // Adding brings a blank card; with none left the hint shows.
        QMetaObject::invokeMethod(item("addWork"), "clicked");
        QTRY_COMPARE(findAll(top(), u"workOrg"_qs).size(), 3);
        QCOMPARE(textOf(findAll(top(), u"workOrg"_qs).at(2)), QString());
    }

    void languagesAddOnEnterAndRemove()
    {
        show();
        click(item("tab2"));
        QQuickItem *input = item("languageInput");
        input->forceActiveFocus();
        // Already among the three languages: the input is cleared but the list stays at 3.
        type(u"Rus tili"_qs);
        key(Qt::Key_Return);
        QCOMPARE(textOf(input), QString());
        QCOMPARE(form()->languages().size(), 3);
        // A new one, added with the button this time, goes to the end of the list.
        type(u"Nemis tili"_qs);
        click(item("languageAdd"));
        QCOMPARE(form()->languages().last(), u"Nemis tili"_qs);
    }

    void pickerTypeAheadAndCascade()
    {
        show();
        // The region, district and quarter have all loaded once the quarter has its name, so the
        // change below does not cut into a running load.
        QTRY_COMPARE(textOf(findItem(item("quarterPicker"), u"pickerValue"_qs)), u"Bodomzor mahallasi"_qs);
        QQuickItem *region = item("regionPicker");
        QCOMPARE(textOf(findItem(region, u"pickerValue"_qs)), u"Toshkent shahri"_qs);
        findItem(region, u"pickerBox"_qs)->forceActiveFocus();
        // Queued before the region is chosen, because the choice itself sends the request for
        // districts.
        host().repository().answer(u"districts"_qs, QList<NamedRef>{ref(21, u"Urgut tumani"_qs)});
        // Typing on the closed picker opens it and the letters land in its search box. "sur"
        // leaves one of the three regions, Surxondaryo viloyati.
        type(u"sur"_qs);
        QObject *popup = popupOf(region, "pickerPopup");
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(textOf(inPopup(popup, "pickerSearch")), u"sur"_qs);
        QCOMPARE(form()->regions()->rowCount(), 1);
        // Return takes the one row left, id 3, and closing clears the filter, so all three rows
        // are back.
        key(Qt::Key_Return);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QCOMPARE(form()->regionId(), QVariant(qint64(3)));
        QCOMPARE(form()->regions()->rowCount(), 3);
        QCOMPARE(textOf(findItem(region, u"pickerValue"_qs)), u"Surxondaryo viloyati"_qs);
        // A new region makes the old district and quarter invalid. The district can be chosen
        // again, while the quarter stays locked until there is a district.
        QCOMPARE(textOf(findItem(item("districtPicker"), u"pickerValue"_qs)), u"Tanlang"_qs);
        QCOMPARE(textOf(findItem(item("quarterPicker"), u"pickerValue"_qs)), u"Avval yuqorisini tanlang"_qs);
        QCOMPARE(host().repository().lastArguments(u"districts"_qs), QVariantList{qint64(3)});
        // The quarter picker does not open while disabled.
        findItem(item("quarterPicker"), u"pickerBox"_qs)->forceActiveFocus();
        key(Qt::Key_Return);
        QVERIFY(!popupOf(item("quarterPicker"), "pickerPopup")->property("visible").toBool());
    }

    void calendarJumpsAndPicks()
    {
        show();
        click(item("birthDateCalendarButton"));
        QObject *calendar = popupOf(item("profileEditForm"), "birthDateCalendar");
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->property("opened").toBool());
        // It opens on the month of the stored date. The steps that follow are one month back, one
        // year on, one year back and one month on, which ends at Mart 1990 again.
        QCOMPARE(textOf(inPopup(calendar, "monthTitle")), u"Mart 1990"_qs);
        key(Qt::Key_PageUp);
        QCOMPARE(textOf(inPopup(calendar, "monthTitle")), u"Fevral 1990"_qs);
        key(Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(textOf(inPopup(calendar, "monthTitle")), u"Fevral 1991"_qs);
        click(inPopup(calendar, "yearBack"));
        click(inPopup(calendar, "monthForward"));
        QCOMPARE(textOf(inPopup(calendar, "monthTitle")), u"Mart 1990"_qs);
        // The marked day has survived the jumps: one step right from the 5th is the 6th, and
        // Return takes it.
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTRY_VERIFY(!calendar->property("visible").toBool());
        QCOMPARE(textOf(item("birthDateField")), u"06.03.1990"_qs);
        // The field shows 06.03.1990, but what would be saved is in the stored form, year first.
        QCOMPARE(form()->collect().birth_date, std::optional<QString>(u"1990-03-06"_qs));
    }

    // The calendar is a card inside the window: below its field when there
    // is room, above it when not; it takes the keyboard and Escape gives it
    // back to the field.
    void calendarOpensInsideTheWindow_data()
    {
        QTest::addColumn<bool>("nearTheBottom");
        QTest::newRow("room below") << false;
        QTest::newRow("near the bottom edge") << true;
    }
    void calendarOpensInsideTheWindow()
    {
        QFETCH(bool, nearTheBottom);
        show();
        QQuickItem *flick = item("personalPage");
        QQuickItem *field = item("pIssueField");
        // Until the contents are taller than the view there is nothing to scroll, and the position
        // set below would mean nothing.
        QTRY_VERIFY(flick->property("contentHeight").toReal() > flick->height());
        // The field at the top of the page, or just above the bottom bar.
        const qreal fieldTop = field->mapToItem(flick->property("contentItem").value<QQuickItem *>(), {0, 0}).y();
        // The field's intended distance from the top of the view. With a view of 600 and a field
        // of 40 it is 552 near the bottom, which leaves 8 below the field, and 8 in the other row.
        const qreal wanted = nearTheBottom ? flick->height() - field->height() - 8 : 8;
        // Scrolling by the field's place in the contents less the wanted distance puts it there: a
        // field at 900 with 552 wanted gives a scroll position of 348.
        flick->setProperty("contentY", fieldTop - wanted);
        QTest::qWait(50);

        click(item("pIssueCalendarButton"));
        QObject *popup = popupOf(item("profileEditForm"), "pIssueCalendar");
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        // A card the size of its days, not a bare grid over the page.
        auto *background = popup->property("background").value<QQuickItem *>();
        QVERIFY(background);
        // The background's parent is the item that holds the whole popup, contents included, so
        // the focus check below can ask it for its descendants.
        QQuickItem *calendar = background->parentItem();
        // Both rectangles are in scene coordinates; otherwise the card, the field and the window
        // could not be compared.
        const QRectF box(background->mapToScene({0, 0}), QSizeF(background->width(), background->height()));
        const QRectF at(field->mapToScene({0, 0}), QSizeF(field->width(), field->height()));
        QVERIFY(box.height() > 300);
        QCOMPARE(box.height(), popup->property("height").toReal());
        // The entire card has to lie inside the window. On failure its position and size are
        // printed.
        QVERIFY2(QRectF(0, 0, window()->width(), window()->height()).contains(box),
                 qPrintable(u"%1,%2 %3x%4"_qs.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        if (nearTheBottom)
            QVERIFY(box.bottom() <= at.top());
        else
            QVERIFY(box.top() >= at.bottom());

        // The keyboard is in the calendar: the arrows move the day.
        QVERIFY(window()->activeFocusItem());
        QVERIFY(calendar->isAncestorOf(window()->activeFocusItem()));
        // A month that changes on Page Down proves that the keys reach the calendar and not the
        // page behind it.
        const QString title = textOf(inPopup(popup, "monthTitle"));
        key(Qt::Key_PageDown);
        QVERIFY(textOf(inPopup(popup, "monthTitle")) != title);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        // Escape cancels: although another month was on show, the field has the focus again and
        // keeps its date.
        QCOMPARE(window()->activeFocusItem(), field);
        QCOMPARE(textOf(field), u"01.06.2016"_qs);
    }

    // The first field takes the focus without scrolling the page; a field
    // reached later by Tab is scrolled into view.
    void opensAtTheTop()
    {
        show();
        QQuickItem *flick = item("personalPage");
        QTRY_COMPARE(window()->activeFocusItem(), item("nameField"));
        // Leaves time for a late scroll to happen, since a position of 0 right after opening would
        // prove little.
        QTest::qWait(300);
        QCOMPARE(flick->property("contentY").toReal(), 0.0);
        // This field lies below the visible part, so showing it takes a scroll.
        item("jshshirField")->forceActiveFocus();
        QTRY_VERIFY(flick->property("contentY").toReal() > 0);
    }

    // Back with changes asks what closing the window asks: Cancel keeps the
    // editor and the text, Don't save leaves without saving.
    void leavingWithChangesAsksFirst()
    {
        show(sample(), true);
        QCOMPARE(nav()->depth(), 2);
        // Unchanged: back leaves at once.
        key(Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(nav()->depth(), 1);

        // The second visit starts from a new form with the stored values, so the edit below is its
        // only change.
        QVERIFY(nav()->open(u"/profile-edit"_qs));
        QTRY_VERIFY(form() != nullptr);
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        item("positionField")->setProperty("text", u"Direktor"_qs);
        QVERIFY(form()->dirty());
        key(Qt::Key_Left, Qt::AltModifier);
        // The question belongs to the window and outlives one use, so the same pointer serves for
        // both rounds below.
        QObject *dialog = unsavedQuestion();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("text").toString(), u"Kiritgan o'zgarishlaringiz saqlanmagan. Saqlaysizmi?"_qs);
        QQuickItem *stay = inPopup(dialog, "unsavedStayButton");
        QCOMPARE(textOf(stay), u"Bekor qilish"_qs);
        // Cancelling must leave the depth and the typed text untouched, and the edit is then still
        // there to ask about again.
        click(stay);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(nav()->depth(), 2);
        QCOMPARE(textOf(item("positionField")), u"Direktor"_qs);

        // The second round uses the button on the screen instead of the keyboard; both ways back
        // have to ask.
        click(item("backButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *leave = inPopup(dialog, "unsavedDiscardButton");
        QCOMPARE(textOf(leave), u"Saqlamaslik"_qs);
        click(leave);
        QTRY_COMPARE(nav()->depth(), 1);
        QCOMPARE(host().repository().count(u"saveProfile"_qs), 0);
    }

    // Save in the back question stores a draft and closes the editor, and
    // only the editor: its own close after the save must not close the
    // screen below as well.
    void savingFromTheBackQuestionClosesOnlyTheEditor()
    {
        show(sample(), true);
        // This is an editor as well, opened by show(). A second one goes over it, so the depth is
        // 3 before the save and has to be exactly 2 after it; a double close would take it to 1.
        QQuickItem *first = top();
        QVERIFY(nav()->open(u"/profile-edit"_qs));
        QTRY_VERIFY(form() != nullptr);
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        // The delay keeps the save running for a while after the button is clicked, so the close
        // has to wait for its answer.
        host().repository().answer(u"saveProfile"_qs, CvProfile{}, 100ms);
        item("positionField")->setProperty("text", u"Direktor"_qs);
        key(Qt::Key_Left, Qt::AltModifier);
        QObject *dialog = unsavedQuestion();
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(inPopup(dialog, "unsavedSaveButton"));
        QTRY_COMPARE(host().repository().count(u"saveProfile"_qs), 1);
        QTRY_COMPARE(nav()->depth(), 2);
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        // Time for a second, unwanted close to happen before the depth is checked again.
        QTest::qWait(200);
        QCOMPARE(nav()->depth(), 2);
        // The same object as before, not merely a screen at the same depth.
        QCOMPARE(top(), first);
        QCOMPARE(Messages::instance().text(), u"Saqlandi (qoralama)"_qs);
    }

    void savedDraftClosesTheEditor()
    {
        show(sample(), true);
        host().repository().answer(u"saveProfile"_qs, CvProfile{});
        item("positionField")->setProperty("text", u"Direktor"_qs);
        click(item("saveButton"));
        QTRY_COMPARE(nav()->depth(), 1);
        QCOMPARE(Messages::instance().text(), u"Saqlandi (qoralama)"_qs);
        // The profile is the call's first argument; this shows that the edit was in what was sent
        // and not just on the screen.
        QCOMPARE(host().repository().lastArguments(u"saveProfile"_qs).value(0).value<CvProfile>().position,
                 std::optional<QString>(u"Direktor"_qs));
    }

    void looks_data()
    {
        // These names are the ones looks() branches on. A name without a branch there, such as
        // "personal-filled", gives a picture of the editor as it opens.
        addLookRows({"loading", "error", "personal-empty", "personal-filled", "personal-errors",
                     "personal-residence", "education", "experience", "experience-empty", "extra",
                     "extra-enhancing", "picker-open", "calendar-open", "leave-dialog", "saving",
                     "narrow", "smallest-window", "close-dialog"});
    }
    void looks()
    {
        QFETCH(QString, shot);
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark : ThemeController::Mode::light);
        FakeRepository &fake = host().repository();
        // These two do not go through show(), which scripts a good profile and waits for the form
        // and its regions.
        if (shot == u"loading" || shot == u"error") {
            // An answer due in 24 hours stays out for the whole test, which holds the page in its
            // loading state. The saving and enhancing pictures use the same means.
            if (shot == u"loading")
                fake.answer(u"profile"_qs, sample(), 24h);
            else
                fake.fail(u"profile"_qs, ApiException::network());
            QVERIFY(host().load(u"ProfileEditPage"_qs));
            window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(window()));
        } else if (shot == u"personal-empty" || shot == u"experience-empty") {
            // Just a name and an e-mail, with everything else unset.
            CvProfile empty;
            empty.name = u"Yangi Foydalanuvchi"_qs;
            empty.email = u"yangi@zelvaro.uz"_qs;
            show(empty, shot == u"leave-dialog");
        } else {
            // The leave question needs a screen beneath the editor; the other pictures take it
            // alone.
            show(sample(), shot == u"leave-dialog");
        }
        if (shot == u"narrow")
            window()->resize(800, 720);
        if (shot == u"smallest-window")
            window()->resize(360, 560);
        if (shot == u"personal-errors") {
            // Makes several mistakes at once: no name, a 31st of February, and a new region that
            // leaves the district unchosen.
            item("nameField")->setProperty("text", QString());
            item("birthDateField")->setProperty("text", u"31.02.1990"_qs);
            fake.answer(u"districts"_qs, QList<NamedRef>{ref(21, u"Urgut tumani"_qs)});
            form()->chooseRegion(2);
            click(item("submitButton"));
        } else if (shot == u"personal-residence") {
            QQuickItem *flick = item("personalPage");
            QTRY_VERIFY(flick->property("contentHeight").toReal() > flick->height());
            // The contents' height less the view's is the furthest the page can scroll.
            flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        } else if (shot == u"education") {
            click(item("tab1"));
        } else if (shot.startsWith(u"experience"_qs)) {
            // Covers both the filled and the empty experience picture; they differ in the profile
            // loaded above.
            click(item("tab2"));
        } else if (shot == u"extra" || shot == u"extra-enhancing") {
            click(item("tab3"));
            if (shot == u"extra-enhancing") {
                fake.answer(u"enhanceCv"_qs, CvEnhancement{}, 24h);
                click(item("enhanceButton"));
            }
        } else if (shot == u"picker-open") {
            QQuickItem *region = item("regionPicker");
            findItem(region, u"pickerBox"_qs)->forceActiveFocus();
            type(u"s"_qs);
        } else if (shot == u"calendar-open") {
            click(item("birthDateCalendarButton"));
        } else if (shot == u"leave-dialog") {
            item("positionField")->setProperty("text", u"Direktor"_qs);
            click(item("backButton"));
        } else if (shot == u"saving") {
            fake.answer(u"saveProfile"_qs, CvProfile{}, 24h);
            click(item("saveButton"));
        } else if (shot == u"close-dialog") {
            item("positionField")->setProperty("text", u"Direktor"_qs);
            // With unsaved changes the window refuses to close and asks instead, so it has to be
            // visible still.
            window()->close();
            QVERIFY(window()->isVisible());
        }
        // Lets openings and transitions finish, so the picture does not catch them halfway.
        QTest::qWait(600);
        shoot(u"profile-edit-"_qs + shot, dark);
        // The question ends with the screen, not by closing the window.
        UnsavedWork::instance().stay();
        // The theme is shared by the whole process, so a dark run must not leave it dark for the
        // next test.
        ThemeController::instance().set(ThemeController::Mode::light);
    }

    // A district list that did not come says so in its picker, offers a
    // retry, and the form still saves.
    void failedListShowsInThePicker_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void failedListShowsInThePicker()
    {
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark : ThemeController::Mode::light);
        FakeRepository &repository = fake();
        // The stored region's districts, then a failure for the new region
        // and another for the retry (show() scripts the rest).
        repository.answer(u"districts"_qs, QList<NamedRef>{ref(11, u"Yunusobod tumani"_qs)});
        repository.fail(u"districts"_qs, ApiException::network());
        repository.fail(u"districts"_qs, ApiException(ApiErrorKind::serviceUnavailable, u"Ro'yxat vaqtincha yo'q"_qs, 503));
        repository.answer(u"saveProfile"_qs, CvProfile{});
        show(sample(), true);
        // Once the stored district's quarters are in, the first districts answer has been used up,
        // and the new region gets the failure queued after it.
        QTRY_COMPARE(form()->quarters()->total(), 1);
        form()->chooseRegion(2);
        QQuickItem *district = item("districtPicker");
        QQuickItem *errorLine = findItem(district, u"pickerLoadError"_qs);
        QTRY_VERIFY(errorLine->isVisible());
        QVERIFY(hasText(errorLine, u"Internet aloqasi yo'q yoki server javob bermadi."_qs));
        QQuickItem *retry = findItem(district, u"pickerRetry"_qs);
        QCOMPARE(textOf(retry), u"Qayta urinish"_qs);
        // Failing to load and a wrong choice have separate lines; the second one must stay hidden
        // here.
        QVERIFY(!findItem(district, u"pickerError"_qs)->isVisible());

        QQuickItem *flick = item("personalPage");
        // Scrolls to the end of the page, so that the picker is in view for the picture and for
        // the click on its retry.
        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        QTest::qWait(400);
        const QString dir = qEnvironmentVariable("ZELVARO_SHOT_DIR");
        // Without the variable no picture is taken, and the rest of the test runs the same.
        if (!dir.isEmpty()) {
            QVERIFY(window()->grabWindow().save(QDir(dir).filePath(
                u"profile-edit-picker-error"_qs + (dark ? u"-dark.png"_qs : u"-light.png"_qs))));
        }

        // The retry asks again and shows what this answer said.
        click(retry);
        // The text is the second failure's own message, so it cannot be left over from the first.
        QTRY_VERIFY(hasText(errorLine, u"Ro'yxat vaqtincha yo'q"_qs));
        // One request for the stored region, one for the new one and one for the retry.
        QCOMPARE(repository.count(u"districts"_qs), 3);
        // Nothing to choose from: the save goes out all the same.
        click(item("saveButton"));
        QTRY_COMPARE(repository.count(u"saveProfile"_qs), 1);
        QTRY_COMPARE(nav()->depth(), 1);
        ThemeController::instance().set(ThemeController::Mode::light);
    }

    // Typed while the save ran: the editor stays open with it.
    void typingDuringTheSaveKeepsTheEditorOpen()
    {
        show(sample(), true);
        fake().answer(u"saveProfile"_qs, CvProfile{}, 200ms);
        item("positionField")->setProperty("text", u"Direktor"_qs);
        click(item("saveButton"));
        // The spinner shows that the save is under way, so the next edit comes after the profile
        // was sent.
        QTRY_VERIFY(item("savingSpinner")->isVisible());
        item("positionField")->setProperty("text", u"Bosh direktor"_qs);
        // The save button coming back marks the end of the save. The editor must not have closed,
        // because the later text is not in what was stored.
        QTRY_VERIFY(item("saveButton")->isVisible());
        QCOMPARE(nav()->depth(), 2);
        QCOMPARE(textOf(item("positionField")), u"Bosh direktor"_qs);
        // The message says both things: the draft was saved, and the changes made meanwhile were
        // not.
        QCOMPARE(Messages::instance().text(),
                 u"Saqlandi (qoralama). Saqlash paytidagi o'zgarishlar hali saqlanmadi"_qs);
        // Still unsaved: leaving asks.
        click(item("backButton"));
        QTRY_VERIFY(unsavedQuestion()->property("opened").toBool());
    }

    // Typed while the AI rewrite ran: the user's text stays.
    void typingDuringTheRewriteKeepsTheText()
    {
        show();
        CvEnhancement answer;
        // Of the rewritten texts this is the one set, and it is the one the user edits meanwhile,
        // so both want the same field.
        answer.achievements = u"AI yozgan yutuqlar"_qs;
        fake().answer(u"enhanceCv"_qs, answer, 200ms);
        click(item("tab3"));
        QTRY_VERIFY(item("enhanceButton") && item("enhanceButton")->isVisible());
        click(item("enhanceButton"));
        // The rewrite has to be running before the edit, or the edit would count as text it
        // started from.
        QTRY_VERIFY(form()->enhancing());
        item("achievementsArea")->setProperty("text", u"O'zim yozgan yutuq"_qs);
        QTRY_VERIFY(!form()->enhancing());
        QCOMPARE(textOf(item("achievementsArea")), u"O'zim yozgan yutuq"_qs);
        // The user is told that their own text was kept and the generated one was not put in.
        QCOMPARE(Messages::instance().text(), u"Siz o'zgartirgan matn saqlab qolindi, AI matni qo'yilmadi"_qs);
    }
};

QTEST_MAIN(ProfileEditScreensTest)
#include "tst_profile_edit_screens.moc"
