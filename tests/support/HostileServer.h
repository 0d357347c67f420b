#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

// A loopback HTTP peer that answers the way a broken or hostile server does:
// a byte at a time, cut short, without end, or reading an upload slowly. It
// runs in the test's own event loop; every connection gets the same answer.
class HostileServer : public QObject
{
public:
    enum class Mode {
        Trickle,    // the head, then one byte of the body per interval
        Cut,        // the head, then `sent` bytes of the body, then the connection closes
        Flood,      // the head, then body bytes as fast as they are taken, without end
        SlowReader, // reads the request body a chunk per interval, then answers `body`
    };

    struct Script
    {
        Mode mode = Mode::Cut;
        QByteArray head;  // status line and headers, without the blank line
        QByteArray body;  // what the body is made of (Trickle, Cut, SlowReader)
        qsizetype sent = 0; // Cut: how much of `body` goes out
        std::chrono::milliseconds interval{100};
        qsizetype readChunk = 64 * 1024; // SlowReader
    };

    explicit HostileServer(Script script) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    QUrl origin() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }
    // Body bytes of the request read so far (SlowReader).
    qint64 bodyBytesRead() const { return m_bodyRead; }
    // Body bytes written to the client so far.
    qint64 bodyBytesWritten() const { return m_bodyWritten; }
    bool clientClosed() const { return m_clientClosed; }

private:
    struct Connection
    {
        QByteArray request;
        qint64 expectedBody = -1;
        qint64 bodyRead = 0;
        bool answered = false;
    };

    void accept(QTcpSocket *socket)
    {
        auto *state = new Connection;
        connect(socket, &QObject::destroyed, this, [state] { delete state; });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_clientClosed = true;
            socket->deleteLater();
        });
        if (m_script.mode == Mode::SlowReader) {
            socket->setReadBufferSize(m_script.readChunk);
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                    int(m_script.readChunk));
            auto *tick = new QTimer(socket);
            tick->setInterval(m_script.interval);
            connect(tick, &QTimer::timeout, this, [this, socket, state] { readSome(socket, state); });
            tick->start();
            return;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, state] {
            state->request += socket->readAll();
            if (!state->answered && state->request.contains("\r\n\r\n")) {
                state->answered = true;
                answer(socket);
            }
        });
    }

    void readSome(QTcpSocket *socket, Connection *state)
    {
        if (state->answered)
            return;
        const QByteArray chunk = socket->read(m_script.readChunk);
        if (state->expectedBody < 0) {
            state->request += chunk;
            const qsizetype end = state->request.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            state->expectedBody = contentLength(state->request.left(end));
            state->bodyRead = state->request.size() - end - 4;
        } else {
            state->bodyRead += chunk.size();
        }
        m_bodyRead = state->bodyRead;
        if (state->bodyRead >= state->expectedBody) {
            state->answered = true;
            socket->write(m_script.head + "\r\nContent-Length: " +
                          QByteArray::number(m_script.body.size()) + "\r\n\r\n" + m_script.body);
            socket->disconnectFromHost();
        }
    }

    static qint64 contentLength(const QByteArray &head)
    {
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                return line.mid(15).trimmed().toLongLong();
        }
        return 0;
    }

    void answer(QTcpSocket *socket)
    {
        socket->write(m_script.head + "\r\n\r\n");
        switch (m_script.mode) {
        case Mode::Cut:
            socket->write(m_script.body.left(m_script.sent));
            m_bodyWritten += qMin(m_script.sent, m_script.body.size());
            socket->disconnectFromHost();
            return;
        case Mode::Trickle: {
            auto *tick = new QTimer(socket);
            tick->setInterval(m_script.interval);
            connect(tick, &QTimer::timeout, socket, [this, socket] {
                if (m_bodyWritten < m_script.body.size())
                    socket->write(m_script.body.mid(m_bodyWritten++, 1));
            });
            tick->start();
            return;
        }
        case Mode::Flood: {
            const QByteArray block(64 * 1024, ' ');
            const auto more = [this, socket, block] {
                // Keep a little queued; the client's reading drives the rest.
                // Bounded: a client that never stops reading gets 256 MB,
                // then the end of the connection.
                if (m_bodyWritten >= 256 * 1024 * 1024) {
                    socket->disconnectFromHost();
                    return;
                }
                while (socket->state() == QAbstractSocket::ConnectedState &&
                       socket->bytesToWrite() < 4 * block.size()) {
                    socket->write(block);
                    m_bodyWritten += block.size();
                }
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            // Under Wine on a busy machine the notice that the client has gone
            // can be lost while a write is pending; trying to write turns it up.
            auto *probe = new QTimer(socket);
            probe->setInterval(200);
            connect(probe, &QTimer::timeout, socket, [socket] { socket->flush(); });
            probe->start();
            more();
            return;
        }
        case Mode::SlowReader:
            return;
        }
    }

    Script m_script;
    QTcpServer m_server;
    qint64 m_bodyRead = 0;
    qint64 m_bodyWritten = 0;
    bool m_clientClosed = false;
};
