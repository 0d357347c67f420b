#pragma once

#include "core/utils/ValueListModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// One line of the assistant conversation; it lives only on the screen.
struct AiMessage
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)
public:
    QString text;
    bool mine = false;
    bool operator==(const AiMessage &) const = default;
};

// The AI assistant: a greeting, then each question with the one text the
// server answers. Only the current question is sent; nothing is kept after
// the screen closes.
class AiAssistantPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // Oldest first; a new message keeps the rows shown so far.
    Q_PROPERTY(ValueListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY messagesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY busyChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    // Only before the first question.
    Q_PROPERTY(bool showSuggestions READ showSuggestions NOTIFY messagesChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions CONSTANT)

public:
    explicit AiAssistantPageState(QObject *parent = nullptr);

    static QString greeting();
    static QStringList suggestions();

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QList<AiMessage> messages() const { return m_messages; }
    ValueListModel *rows() { return &m_rows; }
    int count() const { return int(m_messages.size()); }
    bool busy() const { return m_busy; }
    QString statusText() const;
    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    bool showSuggestions() const { return m_messages.size() <= 1; }

    // Asks the composer's text.
    Q_INVOKABLE void send();
    // Asks a text (a suggestion); the composer is emptied either way.
    Q_INVOKABLE void ask(const QString &text);

Q_SIGNALS:
    void repositoryChanged();
    void messagesChanged();
    void busyChanged();
    void draftChanged();
    void scrollToEnd();

private:
    void append(const QString &text, bool mine);
    void setBusy(bool busy);
    QCoro::Task<> wait(QString question);

    QPointer<RepositoryHandle> m_repository;
    QList<AiMessage> m_messages;
    ValueListModel m_rows;
    bool m_busy = false;
    QString m_draft;
};
