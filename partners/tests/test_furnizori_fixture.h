/*
 * Inserts test rows through small helpers that return the new row's id, so a later helper can hang
 * its row on an earlier one: a firm first, then its clients, documents and receipts. A counting
 * helper reads back what is left. The shared test base sets a current user with id 1 before the
 * test body runs.
 */
#pragma once
#include <QDate>
#include <QVariant>
#include "core/bazadate.h"
#include "core/globale.h"
#include "partners/modSerii.h"
#include "partners/tests/test_mainfals.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"

// Rows of a small database of firms, documents and clients.
namespace fixtura {

// An empty cif becomes the name plus -CIF, so Alfa gets Alfa-CIF. The other series derive from the
// invoice series: AB gives ABP, ABA and ABC. Since nrmaxproforma is a QVariant, a test can also
// store null in it.
inline int firma(const QString& nume, const QString& cif = QString(),
                 const QString& serieFacturi = QStringLiteral("AB"), const QVariant& nrmaxproforma = 0) {
    return int(bd::insereaza(
        QStringLiteral("insert into furnizori(denumire,cif,nrregcom,sediu,platitortva,seriefacturi,serieproforme,"
                       "serieavize,seriechitante,nrmaxproforma) values (?,?,'J1','Sediu',1,?,?,?,?,?) returning id"),
        {nume, cif.isEmpty() ? nume + QStringLiteral("-CIF") : cif, serieFacturi, serieFacturi + "P",
         serieFacturi + "A", serieFacturi + "C", nrmaxproforma}));
}

// With idClient left out the QVariant is invalid and the document gets -1 as its client.
inline int document(int idFurnizor, int tip, const QString& serie, int numar, const QDate& data,
                    const QVariant& idClient = QVariant()) {
    return documenttest::Document{.idFurnizor = idFurnizor,
                                  .idClient = idClient.isValid() ? idClient.toInt() : -1,
                                  .serie = serie,
                                  .numar = numar,
                                  .data = data,
                                  .cod = tip}
        .scrie();
}

inline int client(const QVariant& idFurnizor, const QString& nume) {
    return int(bd::insereaza(QStringLiteral("insert into clienti(denumire,idfurnizor) values (?,?) returning id"),
                             {nume, idFurnizor}));
}

inline int chitanta(int idFurnizor, const QString& serie, int numar) {
    return int(bd::insereaza(QStringLiteral("insert into chitante(idfurnizor,serie,numar,data) values (?,?,?,?) "
                                            "returning id"),
                             {idFurnizor, serie, numar, QDate(2024, 1, 1)}));
}

// A null value reads as 0 here, because QVariant::toInt turns it into 0.
inline int numara(const QString& sql, const QVariantList& valori = {}) { return bd::scalar(sql, valori).toInt(); }

}  // namespace fixtura

// A fresh database with the permissions and current user reset.
class FurnizoriTest : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        globale::DateUtilizator u;
        u.id = 1;
        sesiune_->seteazaUtilizator(u);
    }
    SesiuneTest sesiune_;
};
