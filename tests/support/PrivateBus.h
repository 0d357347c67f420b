/*
 * Runs a dbus-daemon as a child process, with its configuration in a temporary folder. The
 * constructor writes the configuration, starts the daemon and blocks until it has printed an
 * address line, which address() then hands out. An unusable folder or file, or a daemon that fails
 * to start or stays silent, ends construction with std::runtime_error.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

// A D-Bus session bus of the test's own, so services the test plays are
// never mixed with the desktop's. The daemon goes with the test process,
// also when it crashes.
class PrivateBus
{
public:
    PrivateBus()
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no folder for the bus configuration");
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            throw std::runtime_error("the bus configuration could not be written");
        config.write("<busconfig>\n"
                     "  <type>session</type>\n"
                     "  <listen>unix:tmpdir=/tmp</listen>\n"
                     "  <auth>EXTERNAL</auth>\n"
                     "  <policy context=\"default\">\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow eavesdrop=\"true\"/>\n"
                     "    <allow own=\"*\"/>\n"
                     "  </policy>\n"
                     "</busconfig>\n");
        // Closing flushes the buffered text to disk, so the daemon finds the whole configuration
        // when it starts.
        config.close();
        m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // With --nofork the daemon stays the direct child, so terminate() reaches it; the address
        // goes to standard output, where m_daemon reads it.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            throw std::runtime_error("dbus-daemon did not start");
        // Output can arrive in pieces, so wait for a full line; the five seconds apply to each
        // wait, not to the whole loop.
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(5000))
                throw std::runtime_error("dbus-daemon printed no address");
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    QString address() const { return m_address; }

private:
    // Declared before m_daemon and so destroyed after it: the folder outlasts the process that
    // uses it.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
