#include <QtCore/qtestsupport_core.h>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <memory>
#include <vector>
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/fundal.h"
#include "core/tabelsetari.h"
#include "doclist/frmCopiereSablon.h"
#include "doclist/frmFacturi.h"
#include "doclist/modComenziLista.h"
#include "doclist/modCopiere.h"
#include "documents/cheiescriere.h"
#include "documents/modConversie.h"
#include "documents/modInregistrare.h"
#include "fiscal/modBonFiscal.h"
#include "fiscal/modCasaMarcat.h"
#include "payments/modGenerareChitanta.h"
#include "payments/modPlati.h"
#include "program/tests/mainpeserver.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "testsupport/releucommit.h"
#include "testsupport/serverprivat.h"

namespace {
// The script's answers, each box inside a loop of its own, as a real box runs one while the operator reads it.
class CutiiCuBucla : public mesaje::Raspunzator {
public:
    explicit CutiiCuBucla(mesaje::RaspunsScriptat& s) : m_s(s) { mesaje::instaleazaRaspunzator(this); }
    ~CutiiCuBucla() override { mesaje::instaleazaRaspunzator(&m_s); }
    mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
        QEventLoop bucla;
        QTimer::singleShot(0, &bucla, [&] { QTimer::singleShot(0, &bucla, &QEventLoop::quit); });
        bucla.exec();
        return m_s.raspunde(m);
    }
    QString alegeFisier(const mesaje::CerereFisier& c) override { return m_s.alegeFisier(c); }
    void stare(const QString& text) override { m_s.stare(text); }

private:
    mesaje::RaspunsScriptat& m_s;
};
}  // namespace

namespace {
const QString lamurire = "Serverul a raspuns pentru ce nu se stia dupa pierderea legaturii:";
}  // namespace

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

    // The list on the document `id`, read again.
    void alege(frmFacturi& f, int id) {
        f.incarcaFacturi();
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        ASSERT_EQ(f.idCurent(), id);
    }
    // The first press of a write whose commit is stored and whose answer is lost, with the server not answering the
    // check: told "not known yet"; the next action reaches the server again.
    void necunoscut(const std::function<void()>& apasa, const QString& operatia) {
        releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
        releu_->refuza(true);
        apasa();
        ASSERT_TRUE(releu_->facut());
        EXPECT_TRUE(texte().join('|').contains("nu se stie daca " + operatia + " s-a facut"))
            << texte().join('|').toStdString();
        releu_->refuza(false);
        urmatoareaActiune();
    }

    std::unique_ptr<ReleuCommit> releu_;
};

// Stored, its answer lost: told with its series and number at once, and the editor goes on as after a registration
// (the next number proposed), with one document stored.
TEST_F(ScrierePierduta, FacturaScrisaCuRaspunsulPierdutEsteSpusaSiEditorulMergeMaiDeparte) {
    compune("7");
    releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
    {
        const CutiiCuBucla cutii(*raspunsuri);
        inregistreaza();
        ASSERT_TRUE(releu_->facut());
        ASSERT_TRUE(terminaActiunea());
    }
    // the delegate's and the confirmation's questions, then one box, nothing after it
    ASSERT_EQ(texte().size(), 3) << texte().join('|').toStdString();
    EXPECT_EQ(texte().last(),
              "Documentul a fost inregistrat inainte de pierderea legaturii cu serverul: seria AB numarul 7. Nu a fost "
              "inregistrat a doua oara.");
    ASSERT_FALSE(raspunsuri->stari.isEmpty()) << "no status line";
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

// After "not known yet" the operator changed what the editor holds (its number, a line): that is another write, with
// a key of its own, stored as itself (or refused as itself), never told to be the first one.
TEST_F(ScrierePierduta, DupaNecunoscutUnDocumentSchimbatEsteAltaScriere) {
    compune("7");
    necunoscut([&] { inregistreaza(); }, "inregistrarea documentului");
    ed().controale().txtNumar->setText("9");
    // only its number changed: the same document, asked about; the operator says it is another one
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().controale().cmdInregistreaza->click();
    EXPECT_FALSE(texte().join('|').contains("inainte de pierderea legaturii")) << texte().join('|').toStdString();
    EXPECT_TRUE(texte().join('|').contains("cu acelasi continut: documentul seria AB numarul 7"))
        << texte().join('|').toStdString();
    // its own line, beside the one of what the attach told of the first
    EXPECT_TRUE(raspunsuri->stari.contains("Inregistrat: Factura AB nr. 9"))
        << raspunsuri->stari.join('|').toStdString();
    EXPECT_EQ(facturi(7), 1);
    EXPECT_EQ(facturi(9), 1);
    urmatoareaActiune();

    // a line added: a new write under the number already taken by the first, refused as a duplicate number
    compune("10");
    ed().controale().txtData->setText("12/03/2024");  // not the same document as the ones above
    necunoscut([&] { inregistreaza(); }, "inregistrarea documentului");
    ed().linii().adauga(liniePaine());
    inregistreaza();
    EXPECT_TRUE(texte().join('|').contains("Exista factura cu numarul 10")) << texte().join('|').toStdString();
    EXPECT_EQ(facturi(10), 1);
}

// Goods: the repeat of an invoice stored with its answer lost, whose stock it took, is told stored (the journal is
// asked before the stock check, which would find the goods gone) and the stock matches the documents.
TEST_F(ScrierePierduta, RepetareaUneiFacturiCuMarfaScriseNuSeLovesteDeStoc) {
    const int gestiune = catalogtest::gestiune(1, idFirma);
    const int surub = catalogtest::produs("Surub", "S1");
    catalogtest::lot(surub, gestiune, 4, 8, 10, QDate(2024, 1, 5));
    ed().incarcaGestiuni();
    ed().antetEditor().alegeClient(idClient);
    ed().antetEditor().selecteazaGestiune(gestiune);
    ed().linii().adauga(liniePaine(surub));
    ed().linii().adauga(liniePaine(surub));  // the whole lot
    ed().controale().txtNumar->setText("11");
    ed().controale().txtData->setText("10/03/2024");
    ed().controale().txtScadenta->setText("10/04/2024");
    necunoscut([&] { inregistreaza(); }, "inregistrarea documentului");
    inregistreaza();
    EXPECT_TRUE(texte().join('|').contains("inainte de pierderea legaturii cu serverul: seria AB numarul 11."))
        << texte().join('|').toStdString();
    EXPECT_FALSE(texte().join('|').contains("insuficient")) << texte().join('|').toStdString();
    EXPECT_EQ(facturi(11), 1);
    const auto suma = [&](const char* tabel) {
        return bd::scalar(QStringLiteral("select coalesce(sum(cantitate),0) from %1 where idprodus=?").arg(tabel),
                          {surub})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(suma("facturiprodusestoc"), 4) << "the invoice took its goods once";
    EXPECT_DOUBLE_EQ(suma("stoc"), 0);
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
    ASSERT_FALSE(raspunsuri->stari.isEmpty()) << "no status line: " << texte().join('|').toStdString();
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
    EXPECT_TRUE(x->mesaj.isEmpty()) << "shown already";
    EXPECT_TRUE(texte().join('|').contains("Anularea documentului seria ")) << texte().join('|').toStdString();
    urmatoareaActiune();
    EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {f2}).toInt(), 0);
}

// The list's cancel after "not known yet": the list reads itself again at the next contact, which tells the cancel
// done, and shows it cancelled, the same document still chosen (never the state of before, ready to cancel again);
// another document's cancel after it is a write of its own.
TEST_F(ScrierePierduta, AnulareaDinListaRepetataDupaNecunoscutEsteSpusaFacuta) {
    const int a = facturaDeIncasat(21, ceas::azi()), b = facturaDeIncasat(22, ceas::azi());
    const auto anulat = [](int id) { return bd::scalar("select anulat from facturi where id=?", {id}).toInt(); };
    frmFacturi f;
    alege(f, a);
    ASSERT_EQ(f.cmdAnuleaza->text(), "Anuleaza");
    const auto apasa = [&] {
        raspunsuri->raspuns(mesaje::Yes);
        f.cmdAnuleaza_Click();
    };
    releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
    releu_->refuza(true);
    apasa();
    ASSERT_TRUE(releu_->facut());
    releu_->refuza(false);
    ASSERT_TRUE(terminaActiunea());
    EXPECT_TRUE(texte().join('|').contains("nu se stie daca anularea documentului seria A numarul 21 s-a facut"))
        << texte().join('|').toStdString();
    EXPECT_TRUE(texte().join('|').contains(lamurire + "\r\n- Anularea documentului seria A numarul 21 s-a facut"))
        << texte().join('|').toStdString();
    ASSERT_EQ(f.idCurent(), a);
    EXPECT_EQ(f.cmdAnuleaza->text(), "Inregistreaza");
    EXPECT_EQ(anulat(a), 1);
    urmatoareaActiune();

    alege(f, b);
    apasa();
    EXPECT_FALSE(texte().join('|').contains("inainte de pierderea")) << texte().join('|').toStdString();
    EXPECT_EQ(anulat(b), 1);
    EXPECT_EQ(anulat(a), 1);
}

// A proforma's conversion after "not known yet": its repeat with the same key is told stored with the journal's
// series and number, not "already converted"; the proforma was converted once.
TEST_F(ScrierePierduta, TransformareaRepetataDupaNecunoscutEsteSpusaFacuta) {
    const int proforma = documenttest::Document{.tip = compus::Tip::Proforma,
                                                .idFurnizor = idFirma,
                                                .idClient = idClient,
                                                .serie = "AB",
                                                .numar = 5,
                                                .platitor = false,
                                                .linii = {},
                                                .totaluri = documenttest::Document::total(100)}
                             .scrie();
    scriere::Cheie cheie;
    cheie.pentru(scriere::amprenta({QStringLiteral("transformare"), proforma}));
    necunoscut([&] { modFacturi::transformaProforma("AB", proforma, cheie); }, "transformarea facturii proforma");
    EXPECT_FALSE(modFacturi::transformaProforma("AB", proforma, cheie));
    EXPECT_EQ(texte(), QStringList{"Documentul a fost inregistrat inainte de pierderea legaturii cu serverul: seria AB "
                                   "numarul 1. Nu a fost inregistrat a doua oara."});
    EXPECT_EQ(bd::scalar("select tip from facturi where id=?", {proforma}).toInt(), CodTipAct::FacturaDinProforma);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where serie='AB'"), 1);
}

// A copy from the list with its answer lost: the repeat is told stored (the journal's series and number) and not
// stored again; a copy asked for after it is a new one.
TEST_F(ScrierePierduta, CopiaDinListaRepetataSeScrieOData) {
    const int sursa = facturaDeIncasat(23, ceas::azi());
    randuri::serie(idFirma, "AB", CodTipSerie::Facturi);
    const auto copii = [] { return randuri::numara("select count(*) from facturi where serie='AB'"); };
    frmFacturi f;
    const auto copiaza = [&] {
        alege(f, sursa);
        ferestre::SoferModal fereastra([&](QWidget* w) {
            auto* c = qobject_cast<frmCopiereSablon*>(w);
            ASSERT_NE(c, nullptr);
            c->cmbSerie->setCurrentIndex(c->cmbSerie->findText("AB"));
            EXPECT_EQ(c->cmbSerie->currentText(), "AB");
            c->cmdCopiaza->click();
            if (c->isVisible()) c->reject();
        });
        f.cmdCopiere_Click();
        EXPECT_TRUE(fereastra.aRulat());
    };
    necunoscut(
        [&] {
            copiaza();
            // its one box said what is known: no count of none after it
            EXPECT_FALSE(texte().join('|').contains("S-au copiat")) << texte().join('|').toStdString();
        },
        "copierea documentului");
    EXPECT_EQ(copii(), 1);
    // the desk's next contact with the server, the list read again, tells it stored before anything else
    alege(f, sursa);
    ASSERT_TRUE(terminaActiunea());
    EXPECT_EQ(texte().join('|'), lamurire +
                                     "\r\n- Copierea documentului s-a facut (seria AB numarul 1). Nu se face a "
                                     "doua oara.");
    EXPECT_EQ(copii(), 1);
    urmatoareaActiune();
    copiaza();
    EXPECT_EQ(raspunsuri->ultimulText(), "S-a copiat 1 document!");
    EXPECT_EQ(copii(), 2);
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
        // each case its own day: the same cash from the same client the same day would be asked about
        const modGenerareChitanta::Cerere c{idFirma, {f}, 0, numar, QDate(2024, 3, numar - 25), 40, &cheie};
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

// A fiscal receipt printed by the device whose storing loses its commit's answer, one that loses its commit and one
// whose commit is held and then never lets through: told which, and the second press stores the printed receipt once,
// without printing it again and without the engine's words.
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
        bool faraRaspuns;  // the server does not answer the check either
        const char* spus;
        int scrise;
        bool dinNou;  // pressed again
    };
    const Caz cazuri[] = {
        {"answer lost", ReleuCommit::Pierdere::Raspunsul, false,
         "Documentul a fost inregistrat inainte de pierderea legaturii cu serverul: numarul 105.", 1, false},
        {"commit lost", ReleuCommit::Pierdere::Commitul, false,
         "Bonul fiscal cu nr 106 a fost tiparit. Legatura cu serverul", 0, true},
        {"answer lost, not known yet", ReleuCommit::Pierdere::Raspunsul, true,
         "Bonul fiscal cu nr 107 a fost tiparit. Legatura cu serverul", 1, true},
        {"commit held, then abandoned", ReleuCommit::Pierdere::Tinut, false,
         "Bonul fiscal cu nr 108 a fost tiparit. Legatura cu serverul", 0, true},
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
        releu_->refuza(caz.faraRaspuns);
        ed().controale().cmdInregistreaza->click();
        EXPECT_TRUE(releu_->facut());
        EXPECT_TRUE(texte().join('|').contains(caz.spus)) << texte().join('|').toStdString();
        if (caz.dinNou) {
            EXPECT_TRUE(texte().join('|').contains("Apasati din nou butonul de inregistrare"))
                << texte().join('|').toStdString();
        }
        EXPECT_EQ(arhivate(), ++tiparite);
        releu_->refuza(false);
        urmatoareaActiune();
        EXPECT_EQ(bonuri(numar), caz.scrise);
        if (caz.dinNou) {
            // pressed again: stored once, not printed again
            if (caz.pierdere == ReleuCommit::Pierdere::Tinut) releu_->renunta();
            ed().controale().cmdInregistreaza->click();
            EXPECT_FALSE(texte().join('|').contains("nu a putut fi inregistrat")) << texte().join('|').toStdString();
            EXPECT_FALSE(texte().join('|').contains("violation", Qt::CaseInsensitive))
                << texte().join('|').toStdString();
            if (caz.scrise == 1) {
                EXPECT_TRUE(
                    texte().join('|').contains("inregistrat inainte de pierderea legaturii cu serverul: "
                                               "numarul " +
                                               QString::number(numar)))
                    << texte().join('|').toStdString();
            }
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

// An invoice told "not known", the editor cleared and the same invoice typed again: that registration's contact with
// the server tells first what became of the first (stored, with its number), and the same sale is not stored again
// unless the operator says it is a second one (No by default).
TEST_F(ScrierePierduta, DupaNecunoscutEditorulGolitSiAltaFacturaSpunCeADevenitPrima) {
    compune("7");
    necunoscut([&] { inregistreaza(); }, "inregistrarea documentului");
    raspunsuri->raspuns(mesaje::Yes);
    ed().controale().cmdAnuleaza->click();
    ASSERT_TRUE(terminaActiunea());
    QString spuse = texte().join('|');
    raspunsuri->afisate.clear();
    raspunsuri->raspunsuri.clear();
    compune("8");
    inregistreaza();
    ASSERT_TRUE(terminaActiunea());
    spuse += texte().join('|');
    EXPECT_EQ(spuse.count(lamurire), 1) << spuse.toStdString();
    EXPECT_TRUE(spuse.contains("Inregistrarea documentului s-a facut (seria AB numarul 7). Nu se face a doua oara."))
        << spuse.toStdString();
    EXPECT_TRUE(spuse.contains("cu acelasi continut: documentul seria AB numarul 7")) << spuse.toStdString();
    EXPECT_TRUE(spuse.contains("Nu s-a inregistrat a doua oara")) << spuse.toStdString();
    EXPECT_EQ(facturi(7), 1);
    EXPECT_EQ(facturi(8), 0);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where serie='AB'"), 1);
}

// A reversal sent from the list, told "not known", validated again in the editor the list leaves it in: one write,
// told stored, never a second reversal nor its collection counted twice.
TEST_F(ScrierePierduta, StornareaDinListaRepetataDinEditorEsteSpusaFacuta) {
    compune("7");
    ed().controale().txtData->setText(ceas::azi().toString("dd/MM/yyyy"));  // the list shows this year's
    ed().controale().txtScadenta->setText(ceas::azi().addDays(30).toString("dd/MM/yyyy"));
    inregistreaza();
    urmatoareaActiune();
    const int id = bd::scalar("select id from facturi where serie='AB' and numar=7").toInt();
    ASSERT_GT(id, 0);
    const double total = bd::scalar("select totalvaloare+totaltva from facturi where id=?", {id}).toDouble();
    {
        frmFacturi f;
        alege(f, id);
        // the editor's lock attaches before the write: only the check after the lost answer finds no server
        releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
        releu_->refuzaDupaPierdere();
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
        f.cmdStornare_Click();
        ASSERT_TRUE(releu_->facut());
        EXPECT_TRUE(texte().join('|').contains("nu se stie daca inregistrarea documentului s-a facut"))
            << texte().join('|').toStdString();
        releu_->refuza(false);
        urmatoareaActiune();
    }
    ASSERT_EQ(ed().controale().cmdInregistreaza->text(), "&Valideaza stornare");
    inregistreaza();
    EXPECT_TRUE(texte().join('|').contains("Documentul a fost inregistrat inainte de pierderea legaturii cu serverul"))
        << texte().join('|').toStdString();
    EXPECT_FALSE(texte().join('|').contains("Exista factura")) << texte().join('|').toStdString();
    urmatoareaActiune();
    EXPECT_EQ(randuri::numara("select count(*) from facturi where idprovenienta=?", {id}), 1);
    EXPECT_DOUBLE_EQ(bd::scalar("select incasat from facturi where id=?", {id}).toDouble(), total);
}

// The list's cancel told "not known" and not repeated: the next contact tells it done and lets its key go, so that
// once the operator made the invoice valid again a later cancel of it is done, not told "cancelled before".
TEST_F(ScrierePierduta, AnulareaNelamuritaSeLamuresteSiOAnulareUlterioaraSeFace) {
    const int a = facturaDeIncasat(25, ceas::azi());
    const auto anulat = [](int id) { return bd::scalar("select anulat from facturi where id=?", {id}).toInt(); };
    frmFacturi f;
    alege(f, a);
    const auto apasa = [&] {
        raspunsuri->raspuns(mesaje::Yes);
        f.cmdAnuleaza_Click();
    };
    releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
    releu_->refuza(true);
    apasa();
    ASSERT_TRUE(releu_->facut());
    EXPECT_TRUE(texte().join('|').contains("nu se stie daca anularea documentului seria A numarul 25 s-a facut"))
        << texte().join('|').toStdString();
    releu_->refuza(false);
    // the list reads itself again once the action ends: the desk's next contact, which tells it, naming the document
    ASSERT_TRUE(terminaActiunea());
    EXPECT_TRUE(texte().join('|').contains(lamurire + "\r\n- Anularea documentului seria A numarul 25 s-a facut"))
        << texte().join('|').toStdString();
    urmatoareaActiune();
    alege(f, a);
    EXPECT_EQ(f.cmdAnuleaza->text(), "Inregistreaza") << "the list shows it cancelled";
    EXPECT_EQ(anulat(a), 1);
    urmatoareaActiune();

    alege(f, a);
    apasa();  // valid again
    EXPECT_EQ(anulat(a), 0) << texte().join('|').toStdString();
    urmatoareaActiune();
    alege(f, a);
    apasa();
    EXPECT_FALSE(texte().join('|').contains("inainte de pierderea")) << texte().join('|').toStdString();
    EXPECT_EQ(anulat(a), 1);
}

// The reversal with its corrected copy, its answer lost and the journal out of reach: the repeat is told stored, and
// one reversal and one copy stand.
TEST_F(ScrierePierduta, StornareaCuCopieRepetataDupaNecunoscutSeScrieOData) {
    compune("7");
    inregistreaza();
    urmatoareaActiune();
    const int id = bd::scalar("select id from facturi where serie='AB' and numar=7").toInt();
    ASSERT_GT(id, 0);
    scriere::Cheie cheie;
    cheie.pentru(modCopiere::continutStornareCopiere(id, "AB"));
    necunoscut(
        [&] {
            raspunsuri->raspuns(mesaje::Yes);
            modCopiere::storneazaSiCopiaza(id, "AB", bd::conexiune(), &cheie);
        },
        "stornarea si copierea documentului");
    raspunsuri->raspuns(mesaje::Yes);
    const modCopiere::StornareCopiere r = modCopiere::storneazaSiCopiaza(id, "AB", bd::conexiune(), &cheie);
    EXPECT_EQ(r.stare, modCopiere::StornareCopiere::Facut);
    EXPECT_TRUE(texte().join('|').contains("inainte de pierderea legaturii cu serverul"))
        << texte().join('|').toStdString();
    EXPECT_EQ(randuri::numara("select count(*) from facturi where idprovenienta=?", {id}), 1);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where serie='AB'"), 3)
        << "the invoice, its reversal, its copy";
}

// An invoice told "not known", then told stored at the next contact: the editor goes on as after a registration.
// Typed again under another number it is asked about, naming the stored one: "Nu" keeps one invoice, "Da" stores a
// real second one. (Under its own number it is refused as a number taken, stored once all the same.)
TEST_F(ScrierePierduta, AceeasiFacturaDupaLamurireEsteIntrebata) {
    struct Caz {
        const char* nume;
        int numar, repetata;  // the number first typed and the one of the second registration
        bool da;
        const char* data;  // each case's invoice its own: the same content would be asked about at once
    };
    // "Da" first: its registration leaves the editor empty for the next case
    const Caz cazuri[] = {{"the next number, Da", 20, 21, true, "10/03/2024"},
                          {"the next number, Nu", 10, 11, false, "11/03/2024"}};
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        compune(QString::number(caz.numar));
        ed().controale().txtData->setText(caz.data);
        necunoscut([&] { inregistreaza(); }, "inregistrarea documentului");
        bd::scalar("select count(*) from rdb$database");
        ASSERT_TRUE(terminaActiunea());
        EXPECT_TRUE(texte().join('|').contains(
            QStringLiteral("Inregistrarea documentului s-a facut (seria AB numarul %1).").arg(caz.numar)))
            << texte().join('|').toStdString();
        urmatoareaActiune();
        EXPECT_EQ(ed().linii().document().numar(), 0) << "told stored: the editor goes on as after a registration";

        // the same invoice typed again
        compune(QString::number(caz.repetata));
        ed().controale().txtData->setText(caz.data);
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(caz.da ? mesaje::Yes : mesaje::No);
        ed().controale().cmdInregistreaza->click();
        const QString care = QStringLiteral("documentul seria AB numarul %1").arg(caz.numar);
        EXPECT_TRUE(texte().join('|').contains(
            "S-a inregistrat deja, de curand, un document cu acelasi continut: " + care + '.'))
            << texte().join('|').toStdString();
        EXPECT_EQ(texte().join('|').contains("Nu s-a inregistrat a doua oara (" + care + ")."), !caz.da)
            << texte().join('|').toStdString();
        urmatoareaActiune();
        EXPECT_EQ(facturi(caz.numar), 1);
        EXPECT_EQ(facturi(caz.repetata), caz.da ? 1 : 0);
    }
}

// The document list open while an invoice of the editor is told "not known": told stored at the next contact (another
// window's read), the list reads again and shows it.
TEST_F(ScrierePierduta, ListaDocumentelorCitesteDinNouDupaLamurire) {
    facturaDeIncasat(30, ceas::azi());
    frmFacturi f;
    f.incarcaFacturi();
    f.incarcaTot();
    const int inainte = f.grdFacturi->model()->rowCount();
    ASSERT_GT(inainte, 0);
    compune("7");
    ed().controale().txtData->setText(ceas::azi().toString("dd/MM/yyyy"));
    ed().controale().txtScadenta->setText(ceas::azi().addDays(30).toString("dd/MM/yyyy"));
    necunoscut([&] { inregistreaza(); }, "inregistrarea documentului");
    EXPECT_EQ(f.grdFacturi->model()->rowCount(), inainte);
    bd::scalar("select count(*) from rdb$database");
    ASSERT_TRUE(terminaActiunea());
    EXPECT_TRUE(texte().join('|').contains("Inregistrarea documentului s-a facut (seria AB numarul 7)."))
        << texte().join('|').toStdString();
    EXPECT_EQ(f.grdFacturi->model()->rowCount(), inainte + 1) << "the list did not read what is stored";
    EXPECT_EQ(facturi(7), 1);
}
