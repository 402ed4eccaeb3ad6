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

::testing::AssertionResult taiereaSpusa(const mesaje::RaspunsScriptat& r, const QString& cauza, int casete) {
    if (r.asteptari.isEmpty()) return ::testing::AssertionFailure() << "no wait shown";
    if (!r.asteptari.first().startsWith(QStringLiteral("Se asteapta serverul: ")))
        return ::testing::AssertionFailure() << "wait: " << r.asteptari.first().toStdString();
    if (!r.asteptari.last().isEmpty()) return ::testing::AssertionFailure() << "the wait box stayed";
    if (r.afisate.size() != casete)
        return ::testing::AssertionFailure()
               << r.afisate.size() << " boxes, not " << casete << "; last: " << r.ultimulText().toStdString();
    if (!r.ultimulText().contains(cauza)) return ::testing::AssertionFailure() << r.ultimulText().toStdString();
    return ::testing::AssertionSuccess();
}
