#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>

// Helpers both end-to-end drivers share: settings from the environment and
// waiting for a child process to print a line.
namespace {

inline QString required(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set", name);
    return value;
}

// The next line of the channel that matches pattern (its group 1), or
// nothing before the limit.
inline QString waitForLine(QProcess &process, QProcess::ProcessChannel channel,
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

// The app's own QML warnings in the host's output: a line that names one of
// its QML files, a script error or a binding loop, less the toolkit's known
// noise (listed by exact text, each with its reason, in known-qml-noise.txt).
inline QStringList ownQmlWarnings(const QByteArray &hostOutput)
{
    static const QRegularExpression own(
        QStringLiteral("qrc:/qt/qml/Zelvaro/|TypeError|ReferenceError|Binding loop detected"));
    QSet<QString> noise;
    QFile listed(QStringLiteral(ZELVARO_KNOWN_QML_NOISE));
    if (!listed.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", ZELVARO_KNOWN_QML_NOISE);
    for (const QByteArray &line : listed.readAll().split('\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            noise.insert(QString::fromUtf8(line));
    }
    QStringList found;
    for (const QByteArray &raw : hostOutput.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (own.match(line).hasMatch() && !noise.contains(line))
            found.append(line);
    }
    return found;
}

// The same over everything the ended host wrote to standard error, the lines
// already read included; one per line, empty when there is none.
inline QString qmlWarningsAtEnd(QProcess &host, const QByteArray &alreadyRead)
{
    return ownQmlWarnings(alreadyRead + host.readAllStandardError()).join(QLatin1Char('\n'));
}

} // namespace
