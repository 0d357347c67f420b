#pragma once

#include "CvRefListModel.h"
#include "CvWorkListModel.h"

#include "data/models/ProfileRecords.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// The profile editor's form: the working copy of the loaded profile, the
// texts of its fields (kept for every field from the start, so every tab
// counts whether it was opened or not), the reference lists of the pickers,
// the work history and languages, and the actions: save, save and submit,
// the AI rewrite and the diploma uploads. The fields, the save and the
// unsaved-work count are here; the sub-forms' parts are in
// ProfileEditFormPlaces.cpp, ProfileEditFormDates.cpp and
// ProfileEditFormExtra.cpp.
class ProfileEditFormState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // Field key -> its text, as typed. Written by the fields.
    Q_PROPERTY(QQmlPropertyMap *texts READ texts CONSTANT)
    Q_PROPERTY(int status READ status NOTIFY startedChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QVariant gender READ gender NOTIFY workingCopyChanged)
    Q_PROPERTY(QVariant organizationId READ organizationId NOTIFY workingCopyChanged)
    Q_PROPERTY(QVariant regionId READ regionId NOTIFY workingCopyChanged)
    Q_PROPERTY(QVariant districtId READ districtId NOTIFY workingCopyChanged)
    Q_PROPERTY(QVariant quarterId READ quarterId NOTIFY workingCopyChanged)
    Q_PROPERTY(bool districtEnabled READ districtEnabled NOTIFY workingCopyChanged)
    Q_PROPERTY(bool quarterEnabled READ quarterEnabled NOTIFY workingCopyChanged)
    Q_PROPERTY(CvRefListModel *organizations READ organizations CONSTANT)
    Q_PROPERTY(CvRefListModel *regions READ regions CONSTANT)
    Q_PROPERTY(CvRefListModel *districts READ districts CONSTANT)
    Q_PROPERTY(CvRefListModel *quarters READ quarters CONSTANT)
    Q_PROPERTY(CvWorkListModel *work READ work CONSTANT)
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool enhancing READ enhancing NOTIFY enhancingChanged)
    // Document types whose upload is running.
    Q_PROPERTY(QStringList uploading READ uploading NOTIFY uploadingChanged)
    // Field key -> the message under it, from the last save attempt.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    // The form holds something that was not saved.
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)

public:
    enum Tab { Personal, Education, Experience, Extra, TabCount };
    Q_ENUM(Tab)

    explicit ProfileEditFormState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QQmlPropertyMap *texts() { return &m_texts; }
    int status() const { return int(m_loaded.profile_status); }
    bool started() const { return m_started; }
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    QVariant gender() const { return Json::toVariant(m_working.gender); }
    QVariant organizationId() const { return Json::toVariant(m_working.organization_id); }
    QVariant regionId() const { return Json::toVariant(m_working.residence_region_id); }
    QVariant districtId() const { return Json::toVariant(m_working.residence_district_id); }
    QVariant quarterId() const { return Json::toVariant(m_working.residence_quarter_id); }
    bool districtEnabled() const { return m_working.residence_region_id.has_value(); }
    bool quarterEnabled() const { return m_working.residence_district_id.has_value(); }
    CvRefListModel *organizations() { return &m_organizations; }
    CvRefListModel *regions() { return &m_regions; }
    CvRefListModel *districts() { return &m_districts; }
    CvRefListModel *quarters() { return &m_quarters; }
    CvWorkListModel *work() { return &m_work; }
    QStringList languages() const { return m_working.languages; }
    bool saving() const { return m_saving; }
    bool enhancing() const { return m_enhancing; }
    QStringList uploading() const { return m_uploading.values(); }
    QVariantMap errors() const { return m_errors; }
    bool dirty() const { return m_dirty; }

    // The loaded profile; only the first call counts.
    void start(const CvProfile &profile);
    Q_INVOKABLE void start(const QVariant &profile);

    // The working copy with the fields' texts gathered into it: what a save
    // sends.
    CvProfile collect() const;
    // The keys of the text fields; tab of each.
    static const QStringList &textKeys();
    static int tabOf(const QString &key);

    Q_INVOKABLE void setGender(const QString &gender);
    Q_INVOKABLE void chooseOrganization(qint64 id);
    Q_INVOKABLE void chooseRegion(qint64 id);
    Q_INVOKABLE void chooseDistrict(qint64 id);
    Q_INVOKABLE void chooseQuarter(qint64 id);

    // True when the language was added; the input is cleared either way.
    Q_INVOKABLE bool addLanguage(const QString &language);
    Q_INVOKABLE void removeLanguage(int index);
    Q_INVOKABLE void addWork() { m_work.append(); }
    Q_INVOKABLE void removeWork(int row) { m_work.remove(row); }

    // The calendar: where it opens for a date field ({year, month, day},
    // month 1-12), clamped into its range; and what a picked day writes.
    Q_INVOKABLE QVariantMap calendarStart(const QString &key) const;
    Q_INVOKABLE void pickDate(const QString &key, int year, int month, int day);
    Q_INVOKABLE static bool selectable(int year, int month, int day);
    Q_INVOKABLE static QString monthTitle(int year, int month);
    // The six weeks the calendar shows for a month, Monday first: each day
    // as {year, month, day, inMonth, pickable}.
    Q_INVOKABLE static QVariantList monthCells(int year, int month);
    // Short names of the days, Monday first.
    Q_INVOKABLE static QStringList weekDayNames();
    // The day that many days and months away, clamped into the range.
    Q_INVOKABLE static QVariantMap moveDate(int year, int month, int day, int days, int months);

    // Checks the whole form, then saves (and submits); closeRequested on
    // success, unless the form was edited while the save ran.
    Q_INVOKABLE void save(bool submit);
    // The AI rewrite of the two free texts.
    Q_INVOKABLE void enhance();
    // Loads a reference list again after it failed.
    Q_INVOKABLE void retryList(CvRefListModel *list);
    // Sends the chosen file as a diploma of this type.
    Q_INVOKABLE void uploadFile(const QString &type, const QUrl &file);

    static QString required() { return QCoreApplication::translate("ProfileEditFormState", "Majburiy"); }
    static QString badDate() { return QCoreApplication::translate("ProfileEditFormState", "Sanani kun.oy.yil ko'rinishida kiriting (1950–2040)"); }
    static QString savedDraft() { return QCoreApplication::translate("ProfileEditFormState", "Saqlandi (qoralama)"); }
    static QString submitted() { return QCoreApplication::translate("ProfileEditFormState", "Profil tasdiqlashga yuborildi"); }
    static QString enhanced() { return QCoreApplication::translate("ProfileEditFormState", "AI matnni yangiladi"); }
    static QString notEnhanced() { return QCoreApplication::translate("ProfileEditFormState", "AI yangi matn qaytarmadi"); }
    // A field edited while the rewrite ran keeps the user's text.
    static QString typedKept() { return QCoreApplication::translate("ProfileEditFormState", "Siz o'zgartirgan matn saqlab qolindi, AI matni qo'yilmadi"); }
    // Added to the save's message when edits came in while it ran.
    static QString laterEditsKept() { return QCoreApplication::translate("ProfileEditFormState", "Saqlash paytidagi o'zgarishlar hali saqlanmadi"); }
    static QString uploaded() { return QCoreApplication::translate("ProfileEditFormState", "Diplom yuklandi"); }
    static QString unreadable() { return QCoreApplication::translate("ProfileEditFormState", "Faylni o'qib bo'lmadi"); }

Q_SIGNALS:
    void repositoryChanged();
    void startedChanged();
    void currentTabChanged();
    void workingCopyChanged();
    void languagesChanged();
    void savingChanged();
    void enhancingChanged();
    void uploadingChanged();
    void errorsChanged();
    void dirtyChanged();
    // Saved: the editor closes.
    void closeRequested();

private:
    void setSaving(bool saving);
    void setEnhancing(bool enhancing);
    void setText(const QString &key, const QString &text);
    QString text(const QString &key) const;
    void updateDirty();
    // The messages of the whole form; empty when it may be saved.
    QVariantMap check() const;
    void loadRefsOnce();

    QCoro::Task<> loadRefs();
    // retried: the districts are asked for again after they failed.
    QCoro::Task<> loadStoredLevels(bool retried);
    QCoro::Task<> loadDistricts(qint64 regionId);
    QCoro::Task<> loadQuarters(qint64 districtId);
    // texts: the fields as they were when the save started.
    QCoro::Task<> runSave(bool submit, CvProfile profile, QVariantMap texts);
    QCoro::Task<> runEnhance(CvEnhanceRequest request, QString sentAchievements,
                             QString sentCourses);
    QCoro::Task<> runUpload(QString type, QString path);

    QPointer<RepositoryHandle> m_repository;
    QQmlPropertyMap m_texts;
    bool m_started = false;
    bool m_refsStarted = false;
    CvProfile m_loaded;
    CvProfile m_working;
    // What the form held when it started or was last saved.
    CvProfile m_baseline;
    QVariantMap m_baselineTexts;
    bool m_baselineReady = false;
    QVariantMap m_loadedDateTexts;
    int m_currentTab = Personal;
    CvRefListModel m_organizations;
    CvRefListModel m_regions;
    CvRefListModel m_districts;
    CvRefListModel m_quarters;
    CvWorkListModel m_work;
    // A newer choice outdates the answer for an older one.
    int m_districtGeneration = 0;
    int m_quarterGeneration = 0;
    // The user chose a region (or a district) in this form: the levels below
    // must be chosen again.
    bool m_regionChosen = false;
    bool m_districtChosen = false;
    bool m_saving = false;
    bool m_enhancing = false;
    QSet<QString> m_uploading;
    QVariantMap m_errors;
    bool m_dirty = false;
};
