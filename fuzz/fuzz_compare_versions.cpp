// The version comparison behind the update gate: two version texts from the
// server, split at the first newline.
#include "FuzzAnswer.h"

#include "app/UpdateGate.h"

namespace {

int sign(qint64 v)
{
    return (v > 0) - (v < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype cut = input.indexOf('\n');
    const QString a = QString::fromUtf8(cut < 0 ? input : input.left(cut));
    const QString b = cut < 0 ? QStringLiteral("1.0.0") : QString::fromUtf8(input.mid(cut + 1));

    const qint64 ab = compareVersions(a, b);
    fuzz::require(sign(ab) == -sign(compareVersions(b, a)), "comparison is antisymmetric");
    fuzz::require(compareVersions(a, a) == 0, "a version equals itself");
    return 0;
}
