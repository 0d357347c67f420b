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
// text ErrorView shows, or done with a value. It settles once; a reload makes
// a new one, so a late answer to an old request lands in an object nobody
// shows any more.
class Pending : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's state makes its pending results.")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY changed)
    Q_PROPERTY(bool failed READ isFailed NOTIFY changed)
    Q_PROPERTY(bool done READ isDone NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QVariant value READ value NOTIFY changed)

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

    State state() const { return m_state; }
    bool isWaiting() const { return m_state == Waiting; }
    bool isFailed() const { return m_state == Failed; }
    bool isDone() const { return m_state == Done; }
    QString message() const { return m_message; }
    QVariant value() const { return m_value; }

    // Only the first of these counts; later calls are ignored.
    void complete(QVariant value);
    void fail(const QString &message);
    void fail(std::exception_ptr error);
    // Settles with what compose makes, and makes it again in a new language.
    void completeWith(std::function<QVariant()> compose);

Q_SIGNALS:
    void changed();

private:
    template<class T> static QCoro::Task<> settle(QPointer<Pending> pending, QCoro::Task<T> task);
    template<class T, class Compose>
    static QCoro::Task<> settle(QPointer<Pending> pending, QCoro::Task<T> task, Compose compose);
    // The failure message and a composed value, made again in a new language.
    void retranslate();

    State m_state = Waiting;
    QString m_message;
    QVariant m_value;
    std::function<QVariant()> m_compose;
    std::exception_ptr m_error;
};

template<class T> Pending *Pending::track(QCoro::Task<T> task, QObject *parent)
{
    auto *pending = new Pending(parent);
    settle<T>(QPointer<Pending>(pending), std::move(task));
    return pending;
}

template<class T> QCoro::Task<> Pending::settle(QPointer<Pending> pending, QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            if (pending)
                pending->complete(QVariant());
        } else {
            auto value = co_await std::move(task);
            if (pending)
                pending->complete(QVariant::fromValue(std::move(value)));
        }
    } catch (...) {
        if (pending)
            pending->fail(std::current_exception());
    }
}

template<class T, class Compose>
Pending *Pending::track(QCoro::Task<T> task, Compose compose, QObject *parent)
{
    auto *pending = new Pending(parent);
    settle<T>(QPointer<Pending>(pending), std::move(task), std::move(compose));
    return pending;
}

template<class T, class Compose>
QCoro::Task<> Pending::settle(QPointer<Pending> pending, QCoro::Task<T> task, Compose compose)
{
    try {
        T value = co_await std::move(task);
        if (pending) {
            pending->completeWith(std::function<QVariant()>(
                [compose = std::move(compose), value = std::move(value)] {
                    return QVariant::fromValue(compose(value));
                }));
        }
    } catch (...) {
        if (pending)
            pending->fail(std::current_exception());
    }
}
