#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A loopback TCP peer that misbehaves on purpose: it accepts connections and
// then either stays silent forever or closes as soon as the request arrives.
class RawTcpServer : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Silent, CloseOnRequest };

    explicit RawTcpServer(Mode mode) : m_mode(mode)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    m_received += socket->readAll();
                    if (m_mode == Mode::CloseOnRequest)
                        socket->abort();
                });
            }
        });
    }

    QUrl origin(const QString &scheme = QStringLiteral("http")) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(m_server.serverPort()));
    }
    QByteArray received() const { return m_received; }

private:
    Mode m_mode;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
    QByteArray m_received;
};
