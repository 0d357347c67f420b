/*
 * Starts or adopts a server and learns its origin in the constructor, so origin() is ready once
 * construction succeeds. A child picks its own port and reports it on standard output, which the
 * constructor reads until the address appears or ten seconds pass. Failures are thrown as
 * std::runtime_error.
 */
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

// The demo REST server as a child process on a free loopback port. Under
// Wine a Windows test cannot start the Linux server, so the runner starts one
// for it and names its origin in ZELVARO_DEMO_SERVER_ORIGIN.
class DemoServer
{
public:
    explicit DemoServer(const QString &program, QStringList arguments = {})
    {
        const QString started = qEnvironmentVariable("ZELVARO_DEMO_SERVER_ORIGIN");
        if (!started.isEmpty()) {
            if (!arguments.isEmpty())
                throw std::runtime_error("a demo server started by the runner takes no arguments");
            m_origin = QUrl(started);
            return;
        }
        // Prepending reverses the order: {"x"} becomes --port 0 x --quiet.
        arguments.prepend(QStringLiteral("0"));
        arguments.prepend(QStringLiteral("--port"));
        arguments << QStringLiteral("--quiet");
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            throw std::runtime_error("demo server did not start");

        static const QRegularExpression ready(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        // Output can arrive in pieces, so the pattern is matched against everything read so far.
        QByteArray seen;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
                break;
            seen += m_process.readAllStandardOutput();
            const auto match = ready.match(QString::fromUtf8(seen));
            if (match.hasMatch()) {
                m_origin = QUrl(match.captured(1));
                return;
            }
        }
        // After this throw ~DemoServer() does not run; destroying m_process ends the child.
        throw std::runtime_error("demo server printed no ready line");
    }

    ~DemoServer()
    {
        // With an origin from the runner m_process never started, so that server is left running.
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }

    QUrl origin() const { return m_origin; }

private:
    QProcess m_process;
    QUrl m_origin;
};
