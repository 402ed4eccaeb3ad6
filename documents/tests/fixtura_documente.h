#pragma once
#include <QDate>
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/numere.h"
#include "documents/modInregistrare.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"

// A firm "Alfa" (series AB, ABP, ABA, ABC) paying VAT, a client and a warehouse with two products,
// and a composed invoice that the tests change before registering it.
class DocumenteTest : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        firma = randuri::firma(QStringLiteral("Alfa"));
        bd::executa(QStringLiteral("update furnizori set platitortva=1 where id=?"), {firma});
        client = randuri::client(QStringLiteral("Client Unu"), firma);
        bd::executa(QStringLiteral("update clienti set sediu='Str. Lunga 1' where id=?"), {client});
        gestiune = catalogtest::gestiune(1, firma);
        surub = catalogtest::produs(QStringLiteral("Surub"), QStringLiteral("S1"));
        piulita = catalogtest::produs(QStringLiteral("Piulita"), QStringLiteral("P1"));
        catalogtest::lot(surub, gestiune, 10, 8, 10, QDate(2024, 1, 5));
        catalogtest::lot(surub, gestiune, 10, 9, 12, QDate(2024, 1, 10));
        catalogtest::lot(piulita, gestiune, 4, 1, 2, QDate(2024, 1, 5));
    }

    static modInregistrare::Linie linie(const QString& produs, int idProdus, int tip, double cantitate, double pret,
                                        double cota = 19) {
        modInregistrare::Linie l;
        l.produs = produs;
        l.cod = produs.left(1) + QStringLiteral("1");
        l.idProdus = idProdus;
        l.tipProdus = tip;
        l.um = QStringLiteral("buc");
        l.cantitate = cantitate;
        l.pret = pret;
        l.cotaTva = cota;
        l.tva = modGeneral::rotunjeste(cantitate * pret * cota / 100, 2);
        return l;
    }
    // The totals as the editor shows them, from the lines.
    static void totaluri(modInregistrare::DocumentEditor& d) {
        d.totalValoare = d.totalTva = 0;
        for (int i = 0; i < d.linii.size(); ++i) {
            d.linii[i].nrCrt = QString::number(i + 1);
            d.totalValoare += modGeneral::rotunjeste(d.linii[i].cantitate * d.linii[i].pret, 2);
            d.totalTva += d.linii[i].tva;
        }
        d.totalValoare = modGeneral::rotunjeste(d.totalValoare, 2);
        d.totalTva = modGeneral::rotunjeste(d.totalTva, 2);
        d.totalValoareText = modGeneral::formateazaNumar(d.totalValoare, 2);
        d.totalDePlata = d.indexTip == 2 ? d.totalValoare : d.totalValoare + d.totalTva;
    }
    // An invoice of 3 screws at 10 and one service at 100, number 5, dated 10/03/2024.
    modInregistrare::DocumentEditor factura(int indexTip = 0) const {
        modInregistrare::DocumentEditor d;
        d.indexTip = indexTip;
        d.butonText = indexTip == 2 ? modInregistrare::butonAviz : modInregistrare::butonFactura;
        d.idFurnizor = firma;
        d.firmaPlatitoare = true;
        d.idClient = client;
        d.numeClient = QStringLiteral("Client Unu");
        d.linii = {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 3, 10),
                   linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100)};
        d.serie = indexTip == 1 ? QStringLiteral("ABP") : indexTip == 2 ? QStringLiteral("ABA") : QStringLiteral("AB");
        d.serieCadru = d.serie;
        d.numar = QStringLiteral("5");
        d.data = QStringLiteral("10/03/2024");
        d.scadenta = QStringLiteral("10/04/2024");
        d.dataExpediere = QStringLiteral("10/03/2024");
        d.gestiuneActiva = true;
        d.idGestiune = gestiune;
        d.delegat = QStringLiteral("Ion Pop");
        d.biSeria = QStringLiteral("XB");
        d.biNumar = QStringLiteral("123456");
        d.cotaTva = QStringLiteral("19");
        d.discountProcent = QStringLiteral("0");
        d.modPlata = QStringLiteral("virament bancar");
        d.arePlanificare = true;
        totaluri(d);
        return d;
    }
    static double stoc(int produs, int g) {
        return modGeneral::rotunjeste(
            bd::scalar(QStringLiteral("select coalesce(sum(cantitate),0) from stoc where idprodus=? and idgestiune=?"),
                       {produs, g})
                .toDouble(),
            6);
    }
    int firma = 0, client = 0, gestiune = 0, surub = 0, piulita = 0;
};
