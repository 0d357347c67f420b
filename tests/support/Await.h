#pragma once

#include <QEventLoop>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

// Runs a task to its end in a nested event loop and returns its value or
// rethrows its exception. Fails loudly instead of hanging.
namespace TestAwait {

namespace detail {

template <typename T>
QCoro::Task<> drive(QCoro::Task<T> task, std::optional<T> *result, std::exception_ptr *error,
                    bool *done, QEventLoop *loop)
{
    try {
        *result = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

inline QCoro::Task<> driveVoid(QCoro::Task<> task, std::exception_ptr *error, bool *done,
                               QEventLoop *loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

inline void runLoop(QEventLoop &loop, const bool &done, std::chrono::milliseconds limit)
{
    if (done)
        return;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(limit);
    loop.exec();
    if (!done)
        throw std::runtime_error("task did not finish in time");
}

} // namespace detail

template <typename T>
T await(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    if constexpr (std::is_void_v<T>) {
        auto runner = detail::driveVoid(std::move(task), &error, &done, &loop);
        detail::runLoop(loop, done, limit);
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result;
        auto runner = detail::drive(std::move(task), &result, &error, &done, &loop);
        detail::runLoop(loop, done, limit);
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

// The exception of type E that the task fails with; throws if it succeeds
// or fails otherwise.
template <typename E, typename T>
E failure(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    try {
        await(std::move(task), limit);
    } catch (const E &e) {
        return e;
    }
    throw std::runtime_error("task did not fail as expected");
}

} // namespace TestAwait
