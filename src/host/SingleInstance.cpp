#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Each exchange ends within these; a first instance that does not answer
// in time counts as gone.
constexpr int connectMs = 1000;
constexpr int exchangeMs = 2000;
constexpr char accepted[] = "ok";

} // namespace

QString SingleInstance::serverName()
{
    // The settings folder is per user on every platform (and per test run,
    // which sets its own), and hashing keeps the name short and neutral.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray digest =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("zelvaro-") + QString::fromLatin1(digest);
}

bool SingleInstance::handOver(const QString &name, const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(connectMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << arguments;
    socket.write(message);
    if (!socket.waitForBytesWritten(exchangeMs))
        return false;
    while (socket.bytesAvailable() < qint64(sizeof(accepted) - 1)) {
        if (!socket.waitForReadyRead(exchangeMs))
            return false;
    }
    return socket.read(sizeof(accepted) - 1) == accepted;
}

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

bool SingleInstance::listen(const QString &name)
{
    if (m_server->listen(name))
        return true;
    // Nobody answered on it (handOver failed), so it is a crashed run's.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A start that connects and says nothing is not waited for.
        QTimer::singleShot(2 * exchangeMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QStringList arguments;
            in >> arguments;
            if (!in.commitTransaction())
                return;
            socket->write(accepted, sizeof(accepted) - 1);
            socket->disconnectFromServer();
            Q_EMIT activated(arguments);
        });
    }
}
