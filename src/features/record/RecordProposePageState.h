#pragma once

#include "data/models/RecordRecords.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// The change proposal for the personnel record: one field per proposable
// text the server lists, and the education level.
class RecordProposePageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(QStringList editableFields READ editableFields WRITE setEditableFields NOTIFY
                   editableFieldsChanged)
    // {key, label, multiline} for each text field shown, in the server's order.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY editableFieldsChanged)
    Q_PROPERTY(bool offersEducation READ offersEducation NOTIFY editableFieldsChanged)
    // {code, label} of the education levels, in their order.
    Q_PROPERTY(QVariantList educationLevels READ educationLevels CONSTANT)
    // The chosen level's index, or -1 while none is chosen.
    Q_PROPERTY(int educationIndex READ educationIndex WRITE setEducationIndex NOTIFY
                   educationIndexChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    // Something was typed or chosen: leaving asks first.
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)

public:
    explicit RecordProposePageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QStringList editableFields() const { return m_editable; }
    void setEditableFields(const QStringList &fields);
    QVariantList fields() const;
    bool offersEducation() const { return m_editable.contains(QStringLiteral("education")); }
    static QVariantList educationLevels();
    int educationIndex() const { return m_educationIndex; }
    // A choice can be changed but not cleared.
    void setEducationIndex(int index);
    bool sending() const { return m_sending; }
    bool dirty() const { return m_dirty; }

    Q_INVOKABLE void setValue(const QString &key, const QString &text);
    Q_INVOKABLE QString value(const QString &key) const { return m_values.value(key); }

    // The fields shown, trimmed, the empty ones left out; then the level.
    RecordChanges changes() const;

    static QString emptyMessage();
    static QString sentMessage();

    // Sends the proposal; an empty one is refused here. Ignored while one
    // is being sent.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void repositoryChanged();
    void editableFieldsChanged();
    void educationIndexChanged();
    void sendingChanged();
    void dirtyChanged();
    // Close the screen: the record page reloads.
    void sent();

private:
    void setSending(bool value);
    void updateDirty();
    QCoro::Task<> runSubmit(RecordChanges changes);

    QPointer<RepositoryHandle> m_repository;
    QStringList m_editable;
    QHash<QString, QString> m_values;
    int m_educationIndex = -1;
    bool m_sending = false;
    bool m_dirty = false;
};
