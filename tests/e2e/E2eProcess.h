#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <chrono>

// Helpers both end-to-end drivers share: settings from the environment and
// waiting for a child process to print a line.
namespace {

QString required(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set", name);
    return value;
}

// The next line of the channel that matches pattern (its group 1), or
// nothing before the limit.
QString waitForLine(QProcess &process, QProcess::ProcessChannel channel,
                    const QRegularExpression &pattern, std::chrono::milliseconds limit,
                    QByteArray *seen)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limit.count()) {
        process.setReadChannel(channel);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            seen->append(line);
            const auto match = pattern.match(QString::fromUtf8(line));
            if (match.hasMatch())
                return match.lastCapturedIndex() >= 1 ? match.captured(1) : match.captured(0);
        }
        if (process.state() == QProcess::NotRunning)
            return {};
        process.waitForReadyRead(100);
        QCoreApplication::processEvents();
    }
    return {};
}

} // namespace
