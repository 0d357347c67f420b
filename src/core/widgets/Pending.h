#pragma once

#include "core/utils/ErrorText.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// One awaited result as AsyncView shows it: waiting, then failed with the
// text ErrorView shows, or done with a value. A first load settles once; a
// reload of one that failed or still waits makes a new one, so a late answer
// to an old request lands in an object nobody shows any more. A reload of one
// that is done refreshes it in place (see reload): the value shown stays
// until the new one arrives, and stays when the refresh fails.
class Pending : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's state makes its pending results.")
    // Each group has its own signal, so a refresh that starts or fails does
    // not make QML read the value again (a list would lose its position).
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ isFailed NOTIFY stateChanged)
    Q_PROPERTY(bool done READ isDone NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    // Done, and a refresh of the value is on its way.
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY refreshChanged)
    // The last try got no answer from the server (a first load that failed,
    // or a refresh that failed over a value still shown): a network that
    // comes back may mend it.
    Q_PROPERTY(bool unreached READ isUnreached NOTIFY refreshChanged)

public:
    enum State { Waiting, Failed, Done };
    Q_ENUM(State)

    explicit Pending(QObject *parent = nullptr);

    // Settles with the task's value, or with the message for its exception.
    template<class T> static Pending *track(QCoro::Task<T> task, QObject *parent = nullptr);
    // Settles with what compose makes of the task's value. Compose runs again
    // after every language change, so the texts it writes follow the language.
    template<class T, class Compose>
    static Pending *track(QCoro::Task<T> task, Compose compose, QObject *parent);
    // A screen's reload: a current one that is done refreshes in place and is
    // returned; otherwise a new one tracks the task and the current one is
    // deleted later.
    template<class T> static Pending *reload(Pending *current, QCoro::Task<T> task, QObject *parent);
    template<class T, class Compose>
    static Pending *reload(Pending *current, QCoro::Task<T> task, Compose compose, QObject *parent);
    // What the message says when a refresh failed for that reason.
    static QString refreshFailedText(const QString &reason);

    State state() const { return m_state; }
    bool isWaiting() const { return m_state == Waiting; }
    bool isFailed() const { return m_state == Failed; }
    bool isDone() const { return m_state == Done; }
    QString message() const { return m_message; }
    QVariant value() const { return m_value; }
    bool isRefreshing() const { return m_refreshing; }
    bool isUnreached() const { return m_unreached; }

    // Only the first of these counts, and the first after a refresh began;
    // later calls are ignored. A failed refresh keeps the value and tells
    // Messages.
    void complete(QVariant value);
    void fail(const QString &message);
    void fail(std::exception_ptr error);
    // Settles with what compose makes, and makes it again in a new language.
    void completeWith(std::function<QVariant()> compose);

Q_SIGNALS:
    // After any of the three below.
    void changed();
    void stateChanged();
    // A first value, a refreshed one or one composed in a new language; a
    // failed refresh sends none.
    void valueChanged();
    void refreshChanged();

private:
    // Names one try: the answer to a try that a newer one replaced is dropped.
    struct Try
    {
        QPointer<Pending> pending;
        int number;
        Pending *current() const { return pending && pending->m_try == number ? pending.data() : nullptr; }
    };
    Try begin() { return {QPointer<Pending>(this), m_try}; }
    // Starts a refresh of a done one; false when it is not done.
    bool beginRefresh();
    bool settling() const { return m_state == Waiting || m_refreshing; }
    void setValue(QVariant value);
    void failWith(const QString &message, bool unreached);
    // Sends the given signal, then changed().
    void notify(void (Pending::*signal)());

    template<class T> static QCoro::Task<> settle(Try attempt, QCoro::Task<T> task);
    template<class T, class Compose>
    static QCoro::Task<> settle(Try attempt, QCoro::Task<T> task, Compose compose);
    // The failure message and a composed value, made again in a new language.
    void retranslate();

    State m_state = Waiting;
    QString m_message;
    QVariant m_value;
    std::function<QVariant()> m_compose;
    std::exception_ptr m_error;
    bool m_refreshing = false;
    bool m_unreached = false;
    int m_try = 0;
};

template<class T> Pending *Pending::track(QCoro::Task<T> task, QObject *parent)
{
    auto *pending = new Pending(parent);
    settle<T>(pending->begin(), std::move(task));
    return pending;
}

template<class T, class Compose>
Pending *Pending::track(QCoro::Task<T> task, Compose compose, QObject *parent)
{
    auto *pending = new Pending(parent);
    settle<T>(pending->begin(), std::move(task), std::move(compose));
    return pending;
}

template<class T> Pending *Pending::reload(Pending *current, QCoro::Task<T> task, QObject *parent)
{
    if (current && current->beginRefresh()) {
        settle<T>(current->begin(), std::move(task));
        return current;
    }
    if (current)
        current->deleteLater();
    return track(std::move(task), parent);
}

template<class T, class Compose>
Pending *Pending::reload(Pending *current, QCoro::Task<T> task, Compose compose, QObject *parent)
{
    if (current && current->beginRefresh()) {
        settle<T>(current->begin(), std::move(task), std::move(compose));
        return current;
    }
    if (current)
        current->deleteLater();
    return track(std::move(task), std::move(compose), parent);
}

template<class T> QCoro::Task<> Pending::settle(Try attempt, QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            if (Pending *pending = attempt.current())
                pending->complete(QVariant());
        } else {
            auto value = co_await std::move(task);
            if (Pending *pending = attempt.current())
                pending->complete(QVariant::fromValue(std::move(value)));
        }
    } catch (...) {
        if (Pending *pending = attempt.current())
            pending->fail(std::current_exception());
    }
}

template<class T, class Compose>
QCoro::Task<> Pending::settle(Try attempt, QCoro::Task<T> task, Compose compose)
{
    try {
        T value = co_await std::move(task);
        if (Pending *pending = attempt.current()) {
            pending->completeWith(std::function<QVariant()>(
                [compose = std::move(compose), value = std::move(value)] {
                    return QVariant::fromValue(compose(value));
                }));
        }
    } catch (...) {
        if (Pending *pending = attempt.current())
            pending->fail(std::current_exception());
    }
}
