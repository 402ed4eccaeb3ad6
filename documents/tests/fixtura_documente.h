#pragma once
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <string>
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
        randuriDeBaza();
    }
    // The firm, client, warehouse, products and lots on the program's connection.
    void randuriDeBaza() {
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

    static compus::Linie linie(const QString& produs, int idProdus, int tip, double cantitate, double pret,
                               double cota = 19) {
        compus::Linie l;
        l.produs = produs;
        l.cod = produs.left(1) + QStringLiteral("1");
        l.idProdus = idProdus;
        l.tipProdus = tip;
        l.um = QStringLiteral("buc");
        l.cantitate = cantitate;
        l.pret = pret;
        l.cotaTva = cota;
        l.valoare = modGeneral::rotunjeste(cantitate * pret, 2);
        l.tva = modGeneral::rotunjeste(cantitate * pret * cota / 100, 2);
        return l;
    }
    // Each line's value as the editor shows it, from its quantity and price: the totals follow from them.
    static void totaluri(compus::DocumentCompus& d) {
        for (compus::Linie& l : d.linii) l.valoare = modGeneral::rotunjeste(l.cantitate * l.pret, 2);
    }
    // An invoice of 3 screws at 10 and one service at 100, number 5, dated 10/03/2024.
    compus::DocumentCompus factura(int indexTip = 0) const {
        compus::DocumentCompus d;
        d.tip = compus::Tip(indexTip);
        d.idFurnizor = firma;
        d.firmaPlatitoare = true;
        d.idClient = client;
        d.numeClient = QStringLiteral("Client Unu");
        d.linii = {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 3, 10),
                   linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100)};
        d.serie = indexTip == 1 ? QStringLiteral("ABP") : indexTip == 2 ? QStringLiteral("ABA") : QStringLiteral("AB");
        d.numar = 5;
        d.data = QDate(2024, 3, 10);
        d.scadenta = QDate(2024, 4, 10);
        d.dataExpediere = QDate(2024, 3, 10);
        d.gestiuneActiva = true;
        d.idGestiune = gestiune;
        d.delegat = QStringLiteral("Ion Pop");
        d.biSeria = QStringLiteral("XB");
        d.biNumar = QStringLiteral("123456");
        d.cotaTva = 19;
        d.discountProcent = 0;
        d.modPlata = QStringLiteral("virament bancar");
        d.incarcat.arePlanificare = true;
        totaluri(d);
        return d;
    }
    // A document of the given kind through the registration's writer: number and lines as given.
    int inregistreazaDocument(int indexTip, int numar, const QList<compus::Linie>& linii) const {
        compus::DocumentCompus d = factura(indexTip);
        d.numar = numar;
        d.linii = linii;
        totaluri(d);
        const auto s = modInregistrare::scrieDocument(d);
        EXPECT_EQ(s.stare, modInregistrare::Scriere::Scris);
        return s.idFactura;
    }
    static double stoc(int produs, int g) {
        return modGeneral::rotunjeste(
            bd::scalar(QStringLiteral("select coalesce(sum(cantitate),0) from stoc where idprodus=? and idgestiune=?"),
                       {produs, g})
                .toDouble(),
            6);
    }
    // The control a refused field took the focus on before the document was typed.
    static QString numeCamp(compus::Camp c) {
        switch (c) {
            case compus::Camp::Client:
                return QStringLiteral("cmbClient");
            case compus::Camp::Produs:
                return QStringLiteral("produs");
            case compus::Camp::Numar:
                return QStringLiteral("txtNumar");
            case compus::Camp::NumarBon:
                return QStringLiteral("txtNrBon");
            case compus::Camp::Scadenta:
                return QStringLiteral("txtScadenta");
            case compus::Camp::Gestiune:
                return QStringLiteral("cmbGestiune");
            case compus::Camp::Penalizare:
                return QStringLiteral("txtPenalizare");
            case compus::Camp::Delegat:
                return QStringLiteral("cmbDelegat");
            case compus::Camp::Linie:
                return QStringLiteral("grdProduse");
            case compus::Camp::Niciunul:
                break;
        }
        return {};
    }
    int firma = 0, client = 0, gestiune = 0, surub = 0, piulita = 0;
};

// The same rows on an embedded database (parameter false) or, when there is a test Firebird server, on a database of
// its own there (true), the program's connection on it. Instantiate with `::testing::Values(false, true),
// DocumenteLocalSauServer::nume`.
class DocumenteLocalSauServer : public DocumenteTest, public ::testing::WithParamInterface<bool> {
public:
    static std::string nume(const ::testing::TestParamInfo<bool>& i) { return i.param ? "PeServer" : "Locala"; }

protected:
    void SetUp() override {
        BazaTest::SetUp();
        if (HasFatalFailure()) return;
        if (GetParam()) {
            const ServerTest srv = ServerTest::dinMediu();
            if (!srv.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
            const QString cale = srv.bazaNoua(QStringLiteral("documente-"), folder());
            ASSERT_FALSE(cale.isEmpty());
            folderServer_ = QFileInfo(cale).path();
            modBazaDate::inchideConexiune();
            const auto r = modBazaDate::deschideConexiune(srv.sirConexiune(cale));
            ASSERT_TRUE(r) << r.descriere.toStdString();
        }
        randuriDeBaza();
    }
    void TearDown() override {
        DocumenteTest::TearDown();
        if (!folderServer_.isEmpty()) QDir(folderServer_).removeRecursively();
    }
    QString folderServer_;
};
