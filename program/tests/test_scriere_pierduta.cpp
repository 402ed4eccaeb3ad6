#include <QtCore/qtestsupport_core.h>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <memory>
#include <vector>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/fundal.h"
#include "core/tabelsetari.h"
#include "doclist/modComenziLista.h"
#include "documents/cheiescriere.h"
#include "documents/modInregistrare.h"
#include "fiscal/modBonFiscal.h"
#include "fiscal/modCasaMarcat.h"
#include "payments/modGenerareChitanta.h"
#include "payments/modPlati.h"
#include "program/tests/mainpeserver.h"
#include "testsupport/documenttest.h"
#include "testsupport/randuri.h"
#include "testsupport/releucommit.h"
#include "testsupport/serverprivat.h"

// The program on a Firebird server of the test's own, reached through a relay that breaks the link at a commit:
// after the server stored it and answered (the answer lost), or before it reached the server. The registration
// finds out from the journal of committed writes which happened, says it, and never stores a write twice.
class ScrierePierduta : public MainPeServerPrivat {
protected:
    ScrierePierduta() : MainPeServerPrivat("scriere", true) {}
    int portDeLegatura() override {
        releu_ = std::make_unique<ReleuCommit>(srv_.date().port.toInt());
        return releu_->port();
    }
    void TearDown() override {
        MainPeServerPrivat::TearDown();
        releu_.reset();
    }
    QStringList texte() const {
        QStringList t;
        for (const auto& m : raspunsuri->afisate) t << m.text;
        return t;
    }
    int facturi(int numar) {
        return randuri::numara("select count(*) from facturi where numar=? and serie='AB'", {numar});
    }

    std::unique_ptr<ReleuCommit> releu_;
};

// Stored, its answer lost: told with its series and number at once, and the editor goes on as after a registration
// (the next number proposed), with one document stored.
TEST_F(ScrierePierduta, FacturaScrisaCuRaspunsulPierdutEsteSpusaSiEditorulMergeMaiDeparte) {
    compune("7");
    releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
    inregistreaza();
    ASSERT_TRUE(releu_->facut());
    EXPECT_TRUE(texte().join('|').contains(
        "Documentul a fost inregistrat inainte de pierderea legaturii cu serverul: seria AB numarul 7."))
        << texte().join('|').toStdString();
    ASSERT_TRUE(terminaActiunea());
    EXPECT_EQ(raspunsuri->stari.last(), "Inregistrat: Factura AB nr. 7");
    EXPECT_EQ(facturi(7), 1);
    EXPECT_EQ(randuri::numara("select count(*) from facturiproduse fp join facturi f on f.id=fp.idfactura "
                              "where f.numar=7"),
              1);
    EXPECT_EQ(ed().controale().txtNumar->text(), "8") << "the editor did not go on to the next document";
}

// The server does not answer the check at once: the outcome is told as unknown and the editor keeps the document;
// the repeat finds it stored and stores nothing, with its series and number.
TEST_F(ScrierePierduta, RepetareaUneiFacturiScriseDarNeconfirmateNuOScrieADouaOara) {
    compune("7");
    releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
    releu_->refuza(true);
    inregistreaza();
    ASSERT_TRUE(releu_->facut());
    EXPECT_TRUE(texte().join('|').contains("nu se stie daca inregistrarea documentului s-a facut"))
        << texte().join('|').toStdString();
    EXPECT_EQ(ed().controale().txtNumar->text(), "7");
    releu_->refuza(false);
    urmatoareaActiune();

    inregistreaza();
    EXPECT_TRUE(
        texte().join('|').contains("inainte de pierderea legaturii cu serverul: seria AB numarul 7. Nu a "
                                   "fost inregistrat a doua oara."))
        << texte().join('|').toStdString();
    EXPECT_FALSE(texte().join('|').contains("Exista factura")) << texte().join('|').toStdString();
    EXPECT_EQ(facturi(7), 1);
    EXPECT_EQ(facturi(8), 0);
    EXPECT_EQ(ed().controale().txtNumar->text(), "8");
}

// The commit never reached the server: told that nothing was stored; the repeat stores it once.
TEST_F(ScrierePierduta, FacturaNescrisaSeSpuneSiRepetareaOScrieOData) {
    compune("7");
    releu_->pierde(ReleuCommit::Pierdere::Commitul);
    inregistreaza();
    ASSERT_TRUE(releu_->facut());
    EXPECT_TRUE(texte().join('|').contains("Inregistrarea documentului nu s-a facut"))
        << texte().join('|').toStdString();
    EXPECT_EQ(ed().controale().txtNumar->text(), "7");
    urmatoareaActiune();
    EXPECT_EQ(facturi(7), 0);

    inregistreaza();
    EXPECT_EQ(raspunsuri->stari.last(), "Inregistrat: Factura AB nr. 7");
    EXPECT_EQ(facturi(7), 1);
}

// A payment and a cancel, each with its commit's answer lost and with its commit lost: what the operator is told and
// what is stored; a payment not stored, repeated with its key, is stored once.
TEST_F(ScrierePierduta, IncasareaSiAnulareaSpunCeS_aFacut) {
    const int f1 = facturaDeIncasat(12), f2 = facturaDeIncasat(13), f3 = facturaDeIncasat(14);
    auto cerere = [&](const QString& numar, int idFactura, scriere::Cheie& cheie) {
        modPlati::Cerere c = ordinDePlata(numar, idFactura, idFactura == f1 ? 12 : 14, "60");
        c.cheie = &cheie;
        return c;
    };
    auto incasat = [](int id) { return bd::scalar("select incasat from facturi where id=?", {id}).toDouble(); };

    struct Caz {
        const char* nume;
        ReleuCommit::Pierdere pierdere;
        const char* spus;
        int platiScrise;
        int idFactura;
    };
    const Caz cazuri[] = {
        {"answer lost", ReleuCommit::Pierdere::Raspunsul,
         "Incasarea a fost inregistrata inainte de pierderea legaturii cu serverul: documentul numarul OP 1.", 1, f1},
        {"commit lost", ReleuCommit::Pierdere::Commitul, "Inregistrarea incasarii nu s-a facut", 0, f3},
    };
    int n = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const QString numar = QStringLiteral("OP %1").arg(++n);
        scriere::Cheie cheie;
        releu_->pierde(caz.pierdere);
        raspunsuri->raspuns(mesaje::Yes);
        const modPlati::Rezultat r = modPlati::inregistreaza(cerere(numar, caz.idFactura, cheie));
        EXPECT_TRUE(releu_->facut());
        EXPECT_EQ(r.stare == modPlati::Rezultat::Inregistrat, caz.platiScrise == 1);
        EXPECT_TRUE(texte().join('|').contains(caz.spus)) << texte().join('|').toStdString();
        urmatoareaActiune();
        EXPECT_EQ(randuri::numara("select count(*) from plati where numar=?", {numar}), caz.platiScrise);
        // not stored: the window repeats it with the same key, stored once, collected once; stored: the key went
        // with it
        EXPECT_EQ(cheie.valoare().isEmpty(), caz.platiScrise == 1);
        raspunsuri->raspuns(mesaje::Yes);
        if (caz.platiScrise == 0) {
            EXPECT_EQ(modPlati::inregistreaza(cerere(numar, caz.idFactura, cheie)).stare,
                      modPlati::Rezultat::Inregistrat)
                << texte().join('|').toStdString();
        }
        EXPECT_EQ(randuri::numara("select count(*) from plati where numar=?", {numar}), 1);
        urmatoareaActiune();
    }
    EXPECT_DOUBLE_EQ(incasat(f1), 60);
    EXPECT_DOUBLE_EQ(incasat(f3), 60);

    // the cancel of f2: done with its answer lost, then (restored by hand) not done with its commit lost
    const modComenziLista::Rand rand{f2, "A", "13", "05/03/2024", 1, 100};
    releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
    auto x = modComenziLista::anuleaza(rand, true);
    EXPECT_TRUE(releu_->facut());
    ASSERT_TRUE(x);
    EXPECT_EQ(x->mesaj, "Factura/avizul cu seria A nr. 13 a fost anulat inainte de pierderea legaturii cu serverul.");
    urmatoareaActiune();
    EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {f2}).toInt(), 1);

    bd::executa("update facturi set anulat=0 where id=?", {f2});
    releu_->pierde(ReleuCommit::Pierdere::Commitul);
    x = modComenziLista::anuleaza(rand, true);
    EXPECT_TRUE(releu_->facut());
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->mesaj.contains("Anularea documentului nu s-a facut")) << x->mesaj.toStdString();
    urmatoareaActiune();
    EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {f2}).toInt(), 0);
}

// A cash receipt of part of an invoice, with its commit's answer lost and with its commit lost: what the operator is
// told, and the repeat of the one not stored, with the same key, stores it once.
TEST_F(ScrierePierduta, ChitantaSpuneCeS_aFacutSiNuSeScrieDeDouaOri) {
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    struct Caz {
        const char* nume;
        ReleuCommit::Pierdere pierdere;
        const char* spus;
        bool scrisa;
    };
    const Caz cazuri[] = {
        {"answer lost", ReleuCommit::Pierdere::Raspunsul,
         "Incasarea a fost inregistrata inainte de pierderea legaturii cu serverul: chitanta seria", true},
        {"commit lost", ReleuCommit::Pierdere::Commitul, "Inregistrarea chitantei nu s-a facut", false},
    };
    int numar = 30;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int id = facturaDeIncasat(++numar);
        modGenerareChitanta::RandFactura f;
        f.serie = "A";
        f.numar = numar;
        f.data = QDate(2024, 3, 1);
        f.client = "Client Unu";
        f.totalDePlata = f.rest = 100;
        f.id = id;
        f.idClient = idClient;
        f.idMoneda = ron;
        scriere::Cheie cheie;
        const modGenerareChitanta::Cerere c{idFirma, {f}, 0, numar, QDate(2024, 3, 5), 40, &cheie};
        releu_->pierde(caz.pierdere);
        raspunsuri->raspuns(mesaje::Yes);
        const modGenerareChitanta::Rezultat r = modGenerareChitanta::genereaza(c);
        EXPECT_TRUE(releu_->facut());
        EXPECT_EQ(r.stare == modGenerareChitanta::Rezultat::Inregistrat, caz.scrisa);
        EXPECT_EQ(r.dupaPierdere, caz.scrisa);
        EXPECT_TRUE(texte().join('|').contains(caz.spus)) << texte().join('|').toStdString();
        urmatoareaActiune();
        const QString chitante = "select count(*) from chitante where numar=?";
        EXPECT_EQ(randuri::numara(chitante, {numar}), caz.scrisa ? 1 : 0);
        EXPECT_EQ(cheie.valoare().isEmpty(), caz.scrisa);
        raspunsuri->raspuns(mesaje::Yes);
        if (!caz.scrisa) {
            EXPECT_EQ(modGenerareChitanta::genereaza(c).stare, modGenerareChitanta::Rezultat::Inregistrat)
                << texte().join('|').toStdString();
        }
        EXPECT_EQ(randuri::numara(chitante, {numar}), 1);
        EXPECT_DOUBLE_EQ(bd::scalar("select incasat from facturi where id=?", {id}).toDouble(), 40);
        urmatoareaActiune();
    }
}

// A fiscal receipt printed by the device whose storing loses its commit's answer, and one that loses its commit:
// told which, and the second press stores the printed receipt once, without printing it again.
TEST_F(ScrierePierduta, BonulFiscalTiparitSeInregistreazaOData) {
    const QString schimb = folder() + "/schimb";
    ASSERT_TRUE(QDir().mkpath(schimb));
    tabelsetari::CaleBonFiscal.scrieText(schimb);
    tabelsetari::CasaMarcat.scrieText("PARTNER");
    bd::executa("update furnizori set nrmaxbon=104 where id=?", {idFirma});
    modBonFiscal::uitaBonNeinregistrat();
    modCasaMarcat::seteazaAsteptareImplicita({100, 50});
    // the simulated device answers one receipt
    std::vector<std::unique_ptr<QProcess>> casele;
    const auto pornesteCasa = [&] {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(python(), {surse() + "/fiscal/tests/casa_simulata.py", "partner", schimb, "ok"});
        const bool pornita = p->waitForStarted(5000);
        casele.push_back(std::move(p));
        return pornita;
    };
    const auto bonuri = [&](int numar) {
        return randuri::numara("select count(*) from facturi where tip=11 and numar=? and idfurnizor=?",
                               {numar, idFirma});
    };
    const auto arhivate = [&] { return int(QDir(folder() + "/bonuri").entryList(QDir::Files).size()); };
    struct Caz {
        const char* nume;
        ReleuCommit::Pierdere pierdere;
        const char* spus;
        int scrise;
    };
    const Caz cazuri[] = {
        {"answer lost", ReleuCommit::Pierdere::Raspunsul,
         "Documentul a fost inregistrat inainte de pierderea legaturii cu serverul: numarul 105.", 1},
        {"commit lost", ReleuCommit::Pierdere::Commitul, "Inregistrarea lui nu s-a facut", 0},
    };
    int numar = 104, tiparite = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        ++numar;
        ed().controale().cmbTipAct->setCurrentIndex(3);
        ed().controale().txtNumar->setText(QString::number(numar));
        ed().linii().adauga(liniePaine());
        ASSERT_TRUE(pornesteCasa());
        releu_->pierde(caz.pierdere);
        ed().controale().cmdInregistreaza->click();
        EXPECT_TRUE(releu_->facut());
        EXPECT_TRUE(texte().join('|').contains(caz.spus)) << texte().join('|').toStdString();
        EXPECT_EQ(arhivate(), ++tiparite);
        urmatoareaActiune();
        EXPECT_EQ(bonuri(numar), caz.scrise);
        if (caz.scrise == 0) {
            // pressed again: stored, not printed again
            ed().controale().cmdInregistreaza->click();
            urmatoareaActiune();
        }
        EXPECT_EQ(bonuri(numar), 1);
        EXPECT_EQ(arhivate(), tiparite);
        EXPECT_EQ(ed().linii().document().numar(), 0) << "the editor goes on as after a registration";
    }
    for (auto& p : casele) {
        p->kill();
        p->waitForFinished(3000);
    }
    modCasaMarcat::seteazaAsteptareImplicita({});
}
