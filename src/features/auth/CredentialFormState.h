#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>

class RepositoryHandle;
class ZelvaroRepository;

// What the sign-in and password screens share: the repository, the busy
// flag and the error box, the checks of a new password, and one exchange
// with the server run with them.
class CredentialFormState : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)

public:
    static constexpr int minimumLength = 8;

    RepositoryHandle *repository() const;
    void setRepository(RepositoryHandle *repository);
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    bool hasError() const { return !m_errorText.isEmpty(); }

Q_SIGNALS:
    void repositoryChanged();
    void busyChanged();
    void errorTextChanged();

protected:
    using Exchange = std::function<QCoro::Task<>(ZelvaroRepository &)>;
    enum class ErrorBox { cleared, kept };

    explicit CredentialFormState(QObject *parent);

    // A new password's checks in their order: the length first, then the
    // match. Empty when both pass.
    static QString newPasswordProblem(const QString &password, const QString &confirmation,
                                      const QString &tooShort);

    // True when the field changed; the caller announces it.
    static bool assign(QString &field, const QString &text);
    void setBusy(bool busy);
    void setErrorText(const QString &text);

    // A request may go: there is a repository and nothing is waiting. A
    // local problem is shown in the error box instead.
    bool mayRequest(const QString &problem = {});

    // Runs the exchange with the form busy. What it throws lands in the error
    // box: the server's own words, or `otherwise` for anything else (nothing
    // when empty). The exchange lives as long as the run, so a coroutine
    // lambda may keep what it captured; the form may be gone when it resumes.
    QCoro::Task<> run(Exchange exchange, QString otherwise = {},
                      ErrorBox box = ErrorBox::cleared);

private:
    QPointer<RepositoryHandle> m_repository;
    bool m_busy = false;
    QString m_errorText;
};
