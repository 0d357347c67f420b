#pragma once

#include "core/utils/ValueListModel.h"
#include "data/models/SupportRecords.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// One message of the support chat as its bubble shows it.
struct SupportBubble
{
    Q_GADGET
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    // A note of the system: centred, without a sender line.
    Q_PROPERTY(bool note MEMBER note CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
public:
    QString body;
    bool note = false;
    bool mine = false;
    QString caption;

    static SupportBubble of(const SupportMessage &message);
};

// The support chat: the conversation, fetched once when the screen opens,
// and the user's messages, appended as the server returns them. A message
// sent here stays shown whatever a load answers later: a list that does not
// hold it yet gets it at its end.
class SupportPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(QVariantList bubbles READ bubbles NOTIFY messagesChanged)
    // The bubbles newest first, for the list laid out from the bottom up: a
    // delegate reads its own row, never the whole list.
    Q_PROPERTY(ValueListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY messagesChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadChanged)
    // The load failed but there are messages to show (the user's own): the
    // list stays, with the failure above it.
    Q_PROPERTY(bool errorAboveList READ errorAboveList NOTIFY loadChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    // Body small at 10.5, for the sender line under a bubble.
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)

public:
    using QObject::QObject;

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QList<SupportMessage> messages() const { return m_messages; }
    QVariantList bubbles() const;
    ValueListModel *rows() { return &m_rows; }
    int count() const { return int(m_messages.size()); }
    bool loading() const { return m_loading; }
    bool loadFailed() const { return !m_loading && !m_loadError.isEmpty(); }
    bool errorAboveList() const { return loadFailed() && !m_messages.isEmpty(); }
    QString loadError() const { return m_loadError; }
    bool sending() const { return m_sending; }
    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    static QFont captionFont();

    // Fetches the conversation again (the error view's retry).
    Q_INVOKABLE void reload();
    // Sends the composer's text, trimmed. Nothing happens for a blank text or
    // while another message is being sent. A failed send puts the text back
    // when the composer is still empty, so nothing typed is lost.
    Q_INVOKABLE void send();

Q_SIGNALS:
    void repositoryChanged();
    void messagesChanged();
    void loadChanged();
    void sendingChanged();
    void draftChanged();
    // The list should scroll to its end.
    void scrollToEnd();

private:
    void setSending(bool sending);
    QCoro::Task<> load();
    QCoro::Task<> sendText(QString text, QString typed);

    QPointer<RepositoryHandle> m_repository;
    QList<SupportMessage> m_messages;
    ValueListModel m_rows;
    // What the user sent on this screen, as the server returned it.
    QList<SupportMessage> m_sent;
    bool m_loading = true;
    QString m_loadError;
    bool m_sending = false;
    QString m_draft;
    int m_loadGeneration = 0;
};
