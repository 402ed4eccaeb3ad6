#pragma once
// The whole program on a Firebird server of the test's own (testsupport/serverprivat.h), which the test restarts,
// kills or reaches through a relay, with the firm of MainCuFirma loaded on it.
#include <QtCore/qtestsupport_core.h>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include "core/fundal.h"
#include "core/mesaje.h"
#include "documents/cheiescriere.h"
#include "payments/modPlati.h"
#include "program/tests/facturaserviciu.h"
#include "testsupport/documenttest.h"
#include "testsupport/serverprivat.h"
#include "ui/txtdata.h"

class MainPeServerPrivat : public MainCuFirma {
protected:
    // `faraCriptare`: the server speaks without wire encryption, so that a relay can read its packets
    explicit MainPeServerPrivat(const char* numeBaza, bool faraCriptare = false)
        : srv_(faraCriptare), numeBaza_(numeBaza) {}
    void SetUp() override {
        MainCuFirma::SetUp();
        if (HasFatalFailure()) return;
        if (!ServerTest::dinMediu().disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        const int port = portDeLegatura();
        ASSERT_NE(port, 0);
        const QString cale = srv_.bazaNoua(QString::fromLatin1(numeBaza_));
        ASSERT_FALSE(cale.isEmpty());
        ServerTest prin = srv_.date();
        prin.port = QString::number(port);
        sirConexiune_ = prin.sirConexiune(cale);
        const auto r = modBazaDate::deschideConexiune(sirConexiune_);
        ASSERT_TRUE(r) << r.descriere.toStdString();
        incarcaFirma();
    }
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
        EXPECT_TRUE(terminaActiunea());
        MainCuFirma::TearDown();
        srv_.opreste();
    }
    // The port the program reaches the server by, once it runs: its own unless a relay stands before it.
    virtual int portDeLegatura() { return srv_.date().port.toInt(); }

    // The action ended; the next one starts with no box shown and no answer queued.
    void urmatoareaActiune() {
        ASSERT_TRUE(terminaActiunea());
        raspunsuri->afisate.clear();
        raspunsuri->raspunsuri.clear();
    }
    // The program ended and started again on the same server: what the last run left is read anew, and the start's
    // attach is its first contact with the server; the start's action ended.
    void repornesteProgramul() {
        ASSERT_TRUE(terminaActiunea());
        modBazaDate::inchideConexiune();
        scriere::nelamurite::reincarca();
        const auto r = modBazaDate::deschideConexiune(sirConexiune_);
        ASSERT_TRUE(r) << r.descriere.toStdString();
        ASSERT_TRUE(terminaActiunea());
    }
    void inregistreaza() {
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; confirm
        ed().controale().cmdInregistreaza->click();
    }
    // What the operator sees of the document: the header's number, date and client, every cell of the lines.
    QStringList documentulEditorului() {
        QStringList r{ed().controale().txtNumar->text(), ed().controale().txtData->text(),
                      ed().controale().cmbClient->currentText()};
        const QTableWidget* g = ed().controale().grdProduse;
        for (int i = 0; i < g->rowCount(); ++i)
            for (int j = 0; j < g->columnCount(); ++j) r << (g->item(i, j) ? g->item(i, j)->text() : QString());
        return r;
    }

    // An invoice of 100 lei to the client, series "A", nothing collected yet (the document list shows this year's).
    int facturaDeIncasat(int numar, const QDate& data = QDate(2024, 1, 15)) {
        const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = idClient,
                                      .serie = "A",
                                      .numar = numar,
                                      .data = data,
                                      .platitor = false,
                                      .idMoneda = ron,
                                      .linii = {},
                                      .totaluri = documenttest::Document::total(100)}
            .scrie();
    }

    // A payment order "numar" of `suma` lei to the client, all of it on the invoice `idFactura` (series "A").
    modPlati::Cerere ordinDePlata(const QString& numar, int idFactura, int numarFactura, const QString& suma) {
        modPlati::Cerere c;
        c.idFurnizor = idFirma;
        for (const auto& t : modPlati::tipuriPlata())
            if (t.denumire == "Ordin de plata") c.tip = t;
        c.numar = numar;
        c.data = QDate(2024, 3, 5);
        c.suma = suma;
        c.idMoneda = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        c.idClient = idClient;
        c.numeClient = "Client Unu";
        c.randuri = {{idFactura, "A", numarFactura, idClient, suma}};
        return c;
    }

    ServerPrivat srv_;
    QString sirConexiune_;

private:
    const char* numeBaza_;
};
