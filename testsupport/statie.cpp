#include "testsupport/statie.h"
#include <QSqlError>
#include "core/bazadate.h"

StatieSecundara::StatieSecundara(const QString& nume) : nume_(nume) {
    try {
        bd::conexiuneNoua(nume_);
    } catch (const EroareBd&) {
        // deschisa() and eroare() tell the test
    }
}

StatieSecundara::~StatieSecundara() { bd::inchideConexiuneNoua(nume_); }

QSqlDatabase StatieSecundara::db() const { return QSqlDatabase::database(nume_, false); }
bool StatieSecundara::deschisa() const { return db().isOpen(); }
QString StatieSecundara::eroare() const { return db().lastError().text(); }
