/*
 * Attendance calls of ApiRepository, each a coroutine that awaits one HTTP request through
 * m_client and turns the JSON answer into a typed record. Reading attendance decodes the whole
 * answer, while checking in and out decode just the object under "today". Face registration sends
 * nothing and fails in every case. Failures are not caught here, so they reach whoever awaits the
 * task.
 */
#include "data/repositories/ApiRepository.h"

#include <QCoreApplication>

QCoro::Task<AttendanceData> ApiRepository::attendance()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/attendance"));
    co_return AttendanceData::fromJson(answer);
}

// The request carries no time or place. What the caller shows afterwards comes from the "today"
// object of the answer.
QCoro::Task<AttendanceDay> ApiRepository::checkIn()
{
    const auto answer = co_await m_client.postJson(QStringLiteral("/attendance/check-in"));
    co_return AttendanceDay::fromJson(Json::requiredObject(answer, "today"));
}

QCoro::Task<AttendanceDay> ApiRepository::checkOut()
{
    const auto answer = co_await m_client.postJson(QStringLiteral("/attendance/check-out"));
    co_return AttendanceDay::fromJson(Json::requiredObject(answer, "today"));
}

QCoro::Task<FaceId> ApiRepository::registerFace()
{
    // Registration needs a camera face scan, which the desktop client lacks.
    throw ApiException(ApiErrorKind::validation,
                       QCoreApplication::translate(
                           "ApiRepository", "Face ID ni ro'yxatga olish uchun kamera orqali yuz "
                                            "skaneri kerak (128 o'lchovli iz + kadr). Bu mobil "
                                            "ilovada mavjud."));
    // Never reached, but the co_return makes this function a coroutine. The exception is therefore
    // stored in the task and rises where the caller awaits it, as with the other calls, instead of
    // leaving the plain call.
    co_return {};
}
