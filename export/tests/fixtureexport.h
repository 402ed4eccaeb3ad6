#pragma once
#include <QDate>
#include <QLocale>
#include <QMap>
#include <QString>
#include "testsupport/mediutest.h"

// The fixture database of the export: three firms with their sales, purchases and payments of March
// 2024 (a natural person, fiscal codes "RO123", "ro123", "R1234", books with right and wrong check
// digits, a mattress, transport, discount and foreign-currency lines, a cancelled invoice, a split
// payment) and the installation's export settings. Runs under the Romanian locale (decimal comma).
class ExportFixture : public BazaTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The entries of an archive of "_EXPORT" (name without ".ZIP").
    QMap<QString, QByteArray> arhiva(const QString& nume) const;
    // The hand-written expected file export/tests/asteptat/<kind>/<name>.
    static QByteArray asteptat(const QString& relativ);
    // A client of 0 or less: none (NULL, as the writer stores a blank document).
    void factura(int id, int tip, int firma, const char* serie, int numar, const char* data, int client,
                 const char* scadenta = nullptr, double discount = 0, int anulat = 0, int avizfacturat = 0);
    void linie(int id, int factura, const char* denumire, const char* cod, const char* um, double cantitate,
               double pret, double tva, double cota, int tipProdus = 0);
    void plata(int id, const char* numar, const char* data, double suma, int document, int firma = 1);
    void alocare(int id, int plata, int factura, double suma);

private:
    QLocale locale_;
};
