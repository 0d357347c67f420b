#pragma once

// Shared by the fuzz targets: the fuzzer's bytes read the way the client reads
// a server's answer.

#include "data/api/ApiAnswer.h"
#include "data/models/JsonRead.h"
#include "data/models/ReadError.h"

#include <QByteArray>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A property the reader must keep; breaking it is a finding like a crash.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz: property broken: %s\n", what);
        std::abort();
    }
}

// Reads every property QML reads of a record (its Q_GADGET properties, the
// derived ones included).
template <typename T>
void touch(const T &record)
{
    if constexpr (requires { T::staticMetaObject; }) {
        const QMetaObject &meta = T::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QVariant value = meta.property(i).readOnGadget(&record);
            (void)value.toString();
        }
    }
}

template <typename T>
void touch(const QList<T> &records)
{
    for (const T &r : records)
        touch(r);
}

// One way an answer is read: a reader refusing with ReadError is the lawful
// outcome; anything else that escapes (or a sanitizer report) is a finding.
template <typename Reader>
void readWith(const Json::Object &answer, Reader read)
{
    try {
        touch(read(answer));
    } catch (const ReadError &) {
    }
}

// The bytes as a 2xx answer labelled JSON, decoded as every repository
// operation first does, then handed to each reader in turn.
template <typename... Readers>
int readAnswer(const uint8_t *data, size_t size, Readers... readers)
{
    ApiAnswer answer;
    answer.status = 200;
    answer.body = bytes(data, size);
    answer.json = true;
    Json::Object object;
    try {
        object = apiSuccessObject(answer);
    } catch (const ReadError &) {
        return 0;
    }
    (readWith(object, readers), ...);
    return 0;
}

} // namespace fuzz
