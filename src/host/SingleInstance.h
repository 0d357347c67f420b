#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// One running program per user: a second start hands its arguments to the
// first over a local socket named after the user's settings folder, and
// ends. A name nobody answers on (left by a crashed run) is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // The name for this user's settings folder.
    static QString serverName();

    // True when a running instance took arguments; this one then exits.
    static bool handOver(const QString &name, const QStringList &arguments);

    explicit SingleInstance(QObject *parent = nullptr);
    // Starts answering later starts; false when the name cannot be taken.
    bool listen(const QString &name);

Q_SIGNALS:
    // A later start handed over its arguments.
    void activated(const QStringList &arguments);

private:
    void answer();

    QLocalServer *m_server;
};
