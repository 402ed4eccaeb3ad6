/*
 * Stands in for the lookup host in tests. Bytes of a connection are gathered until the request's
 * headers are complete; the target is then recorded, the test's hook runs and the reply is
 * written, after which the connection is closed. It works through Qt signals, so it answers only
 * while an event loop runs.
 */
#pragma once
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

// A small HTTP server on 127.0.0.1 answering every request with the reply a test sets.
class ServerFirma : public QObject {
public:
    struct Raspuns {
        int stare = 200;
        QByteArray corp;
        bool taceri = false;  // never answers
    };
    ServerFirma() {
        // Port 0 lets the system pick a free port, which is why adresa() asks the server for it.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { citeste(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    Raspuns raspuns;
    QStringList cereri;                         // the request targets, "/firma.php?cod=..&c=.."
    std::function<void()> laCerere;              // runs while the lookup waits, before the answer
    QTcpServer server;

private:
    void citeste(QTcpSocket* s) {
        // A request may arrive in several parts, so its bytes are kept per socket until the blank
        // line that ends the headers.
        QByteArray& b = buffere[s];
        b += s->readAll();
        if (!b.contains("\r\n\r\n")) return;
        const QList<QByteArray> linie = b.left(b.indexOf("\r\n")).split(' ');
        cereri << QString::fromLatin1(linie.value(1));
        // b refers to this entry and must not be used after the removal.
        buffere.remove(s);
        // raspuns is read after this call, so the hook can still change the reply.
        if (laCerere) laCerere();
        if (raspuns.taceri) return;
        QByteArray r = "HTTP/1.1 " + QByteArray::number(raspuns.stare) + " X\r\nContent-Type: text/html\r\nContent-Length: " +
                       QByteArray::number(raspuns.corp.size()) + "\r\nConnection: close\r\n\r\n" + raspuns.corp;
        s->write(r);
        s->disconnectFromHost();
    }
    QHash<QTcpSocket*, QByteArray> buffere;
};
