#include "testsupport/statie.h"
#include <QSqlError>
#include "core/bazadate.h"

StatieSecundara::StatieSecundara(const QString& nume) : nume_(nume) {
    const QSqlDatabase p = bd::conexiune();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume_);
    db.setHostName(p.hostName());
    db.setPort(p.port());
    db.setDatabaseName(p.databaseName());
    db.setUserName(p.userName());
    db.setPassword(p.password());
    db.setConnectOptions(p.connectOptions());
    db.open();
}

StatieSecundara::~StatieSecundara() {
    {
        QSqlDatabase db = QSqlDatabase::database(nume_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(nume_);
}

QSqlDatabase StatieSecundara::db() const { return QSqlDatabase::database(nume_, false); }
bool StatieSecundara::deschisa() const { return db().isOpen(); }
QString StatieSecundara::eroare() const { return db().lastError().text(); }
