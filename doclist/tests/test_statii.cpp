// Two workstations on one document, on the test Firebird server: every list command checks the document
// again inside its own transaction, whatever the other workstation did while this one's question was open.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <functional>
#include <future>
#include <thread>
#include "catalogue/tests/catalog_comun.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/sesiune.h"
#include "doclist/frmFacturi.h"
#include "doclist/modComenziLista.h"
#include "doclist/modelListaDocumente.h"
#include "doclist/tests/fixtura_comenzi.h"
#include "doclist/tests/invarianti.h"
#include "documents/modInregistrare.h"
#include "testsupport/statie.h"

using namespace modComenziLista;
using modInregistrare::Scriere;

namespace {

// The scripted answers, with the other workstation's action run when a box whose text holds `fragment` shows.
struct RaspunsCuActiune : mesaje::RaspunsScriptat {
    QString fragment;
    std::function<void()> actiune;
    mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
        if (actiune && m.text.contains(fragment)) std::exchange(actiune, nullptr)();
        return RaspunsScriptat::raspunde(m);
    }
};

// the one text of the list and the collections, with what the operator does next
const QString schimbat = QStringLiteral(
    "Documentul a fost modificat intre timp de pe alt calculator! Operatia nu a fost facuta. Lista va fi "
    "reincarcata: verificati documentul si incercati din nou.");

// The other workstation on a thread and connection of its own: it changes the document's row in a transaction
// it holds open until this workstation's statement on `facturi` is seen waiting in the server's monitoring
// tables, then commits; this workstation's transaction, begun before that commit, meets the conflict.
class StatieConcurenta {
public:
    // `asteptat`: the text of this workstation's statement that waits ("facturi": any on the documents)
    StatieConcurenta(const ServerTest& srv, const QString& cale, qlonglong atasare, QStringList sql, int id,
                     QString asteptat = QStringLiteral("facturi"))
        : srv_(srv), cale_(cale), atasare_(atasare), sql_(std::move(sql)), id_(id), asteptat_(std::move(asteptat)) {}
    ~StatieConcurenta() {
        if (fir_.joinable()) fir_.join();
    }
    // Returns once the change is made and not committed.
    void porneste() {
        std::future<void> tinut = tinut_.get_future();
        fir_ = std::thread([this] { ruleaza(); });
        tinut.wait();
    }
    void asteapta() {
        if (fir_.joinable()) fir_.join();
    }
    QString eroare;
    bool aVazutAsteptarea = false;

private:
    void ruleaza() {
        {
            QSqlDatabase db = srv_.deschide(cale_, QStringLiteral("concurenta"));
            QSqlDatabase monitor = srv_.deschide(cale_, QStringLiteral("monitor"));
            db.transaction();
            for (const QString& sql : sql_) {
                QSqlQuery q(db);
                q.prepare(sql);
                q.addBindValue(id_);
                if (!q.exec()) eroare += q.lastError().text();
            }
            tinut_.set_value();
            QElapsedTimer ceas;
            ceas.start();
            while (!aVazutAsteptarea && ceas.elapsed() < 60000) {
                QSqlQuery m(monitor);  // a transaction of its own: the monitoring tables as they are now
                m.prepare(
                    QStringLiteral("select count(*) from mon$statements where mon$attachment_id=? and "
                                   "mon$state=1 and mon$sql_text containing ?"));
                m.addBindValue(atasare_);
                m.addBindValue(asteptat_);
                aVazutAsteptarea = m.exec() && m.next() && m.value(0).toInt() > 0;
                if (!aVazutAsteptarea) QThread::msleep(2);
            }
            if (!db.commit()) eroare += db.lastError().text();
            db.close();
            monitor.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("concurenta"));
        QSqlDatabase::removeDatabase(QStringLiteral("monitor"));
    }
    const ServerTest& srv_;
    QString cale_;
    qlonglong atasare_;
    QStringList sql_;
    int id_;
    QString asteptat_;
    std::promise<void> tinut_;
    std::thread fir_;
};

}  // namespace

// The firm (a VAT payer) with 20 screws in one warehouse, a receipt series, today 15/06/2024; this workstation
// on `conexiune`, the other on `statia2`.
class DouaStatii : public ListaRetea {
protected:
    void SetUp() override {
        ListaRetea::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        actiuni = new RaspunsCuActiune;
        raspunsuri.reset(actiuni);  // installed as it is made
        Sesiune::Firma f;
        f.id = firma_;
        f.platitorTva = true;
        sesiune().seteazaFirma(f);
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        gestiune = catalogtest::gestiune(1, firma_);
        surub = catalogtest::produs(QStringLiteral("Surub"), QStringLiteral("S1"));
        catalogtest::lot(surub, gestiune, 20, 8, 10, QDate(2024, 1, 5));
        idMoneda = bd::scalar(QStringLiteral("select idmoneda from monezi where nume='RON'")).toInt();
        invarianti.retineStocul();
        statia2 = std::make_unique<StatieSecundara>();
        ASSERT_TRUE(statia2->deschisa()) << statia2->eroare().toStdString();
    }
    void TearDown() override {
        statia2.reset();
        ceas::reseteaza();
        ListaRetea::TearDown();
    }

    // A document of `tip` (1 invoice, 3 proforma) numbered `numar`, dated 01/06/2024: `suruburi` screws at 10
    // (none: one service at 100).
    compus::DocumentCompus compune(int tip, int numar, double suruburi) {
        compus::DocumentCompus d;
        d.tip = tip == CodTipAct::Proforma ? compus::Tip::Proforma : compus::Tip::Factura;
        d.automat = true;
        d.idFurnizor = firma_;
        d.firmaPlatitoare = true;
        d.idClient = client_;
        d.serie = tip == CodTipAct::Proforma ? QStringLiteral("ABP") : QStringLiteral("AB");
        d.numar = numar;
        d.data = QDate(2024, 6, 1);
        d.scadenta = d.data.addDays(30);
        d.cotaTva = 19;
        d.idMoneda = idMoneda;
        d.gestiuneActiva = true;
        d.idGestiune = gestiune;
        compus::Linie l;
        l.produs = suruburi > 0 ? QStringLiteral("Surub") : QStringLiteral("Montaj");
        l.idProdus = suruburi > 0 ? surub : -1;
        l.tipProdus = suruburi > 0 ? CodTipProdus::Marfa : CodTipProdus::Serviciu;
        l.cantitate = suruburi > 0 ? suruburi : 1;
        l.pret = suruburi > 0 ? 10 : 100;
        l.valoare = l.cantitate * l.pret;
        l.cotaTva = 19;
        l.tva = l.valoare * 0.19;
        d.linii = {l};
        return d;
    }
    // The same through the registration's writer.
    int document(int tip, int numar, double suruburi) {
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        const Scriere s = modInregistrare::scrieDocument(compune(tip, numar, suruburi), o);
        EXPECT_EQ(s.stare, Scriere::Scris);
        return s.idFactura;
    }
    // A collection of 50 on the invoice, written by the other workstation: with a receipt, or a bank payment.
    void incasare(int id, bool cuChitanta) {
        modInregistrare::Incasare i;
        i.idFurnizor = firma_;
        i.data = QDate(2024, 6, 10);
        i.idMoneda = idMoneda;
        i.suma = 50;
        i.alocari = {{id, 50}};
        i.cuChitanta = cuChitanta;
        i.serie = QStringLiteral("CH");
        i.numarChitanta = ++chitante;
        i.idClient = client_;
        i.document = cuChitanta ? 1 : 2;
        i.numarPlata = QStringLiteral("OP1");
        ASSERT_EQ(modInregistrare::scrieIncasare(i, statia2->db()).stare, modInregistrare::ScriereIncasare::Scris);
    }
    // A reversal of value 0 of the invoice (its screws back at price 0), written by the other workstation: the
    // invoice's amount collected stays 0.
    void stornareZero(int id) {
        compus::DocumentCompus d = compune(CodTipAct::Factura, 900 + id, 1);
        d.mod = compus::Mod::Stornare;
        d.data = QDate(2024, 6, 15);
        d.scadenta = d.data;
        d.linii[0].cantitate = -1;
        d.linii[0].pret = 0;
        d.linii[0].valoare = 0;
        d.linii[0].tva = 0;
        d.linii[0].tvaUnitar = 0;
        d.incarcat.id = id;
        d.incarcat.loturi = modStoc::getLoturiFactura(id, statia2->db());
        d.incarcat.origine = {QStringLiteral("AB"), int(camp(id, "numar").toInt()), QDate(2024, 6, 1), id};
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        ASSERT_EQ(modInregistrare::scrieDocument(d, o, statia2->db()).stare, Scriere::Scris);
    }
    // The list's row of the document, as the other workstation's list shows it.
    Rand rand(int id) {
        frmFacturi f;
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        EXPECT_EQ(f.idCurent(), id);
        return f.randCurent();
    }
    // While this workstation's question `intrebare` is open, the other workstation runs `actiune`.
    void intreTimp(const QString& intrebare, std::function<void()> actiune) {
        actiuni->fragment = intrebare;
        actiuni->actiune = std::move(actiune);
    }
    double stocSuruburi() {
        return bd::scalar(QStringLiteral("select coalesce(sum(cantitate),0) from stoc where idprodus=?"), {surub})
            .toDouble();
    }
    QVariant camp(int id, const char* coloana) {
        return bd::scalar(QStringLiteral("select %1 from facturi where id=?").arg(QLatin1String(coloana)), {id});
    }

    RaspunsCuActiune* actiuni = nullptr;
    std::unique_ptr<StatieSecundara> statia2;
    Invarianti invarianti;
    int gestiune = 0, surub = 0, idMoneda = 0, chitante = 0;
};

// Two lists loaded before either acted: the second "Anuleaza" (or "Inregistreaza") finds the document already
// in the state it asks for and changes nothing; the stock moved once.
TEST_F(DouaStatii, AnulareaSiReinregistrareaDinListaVecheNuSeRepeta) {
    const int id = document(CodTipAct::Factura, 7, 3);
    ASSERT_EQ(stocSuruburi(), 17);
    struct Caz {
        const char* nume;
        bool anulare;
        double stocDupa;
        int anulatDupa;
    };
    for (const Caz& caz : {Caz{"anulare", true, 20, 1}, Caz{"reinregistrare", false, 17, 0}}) {
        SCOPED_TRACE(caz.nume);
        frmFacturi f;
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        ASSERT_EQ(f.cmdAnuleaza->text(), caz.anulare ? "Anuleaza" : "Inregistreaza");
        const Rand r = f.randCurent();
        intreTimp(QStringLiteral("Confirmati "), [&] { EXPECT_FALSE(anuleaza(r, caz.anulare, statia2->db())); });
        actiuni->raspuns(mesaje::Yes);
        actiuni->afisate.clear();
        f.cmdAnuleaza_Click();
        EXPECT_TRUE(actiuni->aAfisat(schimbat)) << actiuni->ultimulText().toStdString();
        EXPECT_EQ(stocSuruburi(), caz.stocDupa);
        EXPECT_EQ(camp(id, "anulat").toInt(), caz.anulatDupa);
        EXPECT_EQ(f.cmdAnuleaza->text(), caz.anulare ? "Inregistreaza" : "Anuleaza") << "the list reloaded";
        EXPECT_TRUE(invarianti.verifica());
    }
}

// What the command checked before its question is checked again after Yes: a collection, a cancellation made
// meanwhile on the other workstation stops it with the refusal of that state, and nothing changes.
TEST_F(DouaStatii, CeaVerificatInainteDeIntrebareSeVerificaDinNouDupaDa) {
    const int proforma = document(CodTipAct::Proforma, 4, 3);
    using Comanda = void (frmFacturi::*)();
    struct Caz {
        const char* nume;
        int tip;
        Comanda comanda;
        QString intrebare;
        std::function<void(int)> alta;
        QString refuz;
    };
    const QList<Caz> cazuri = {
        {"anulare dupa chitanta", CodTipAct::Factura, &frmFacturi::cmdAnuleaza_Click, "Confirmati anularea",
         [this](int id) { incasare(id, true); }, "are atasata chitanta seria CH nr.1\r Nu se poate anula factura!"},
        {"anulare dupa plata", CodTipAct::Factura, &frmFacturi::cmdAnuleaza_Click, "Confirmati anularea",
         [this](int id) { incasare(id, false); },
         "a fost incasata (total sau partial) sau a fost stornata! Nu se poate anula factura!"},
        {"stergere dupa chitanta", CodTipAct::Factura, &frmFacturi::cmdSterge_Click, "Confirmati stergerea",
         [this](int id) { incasare(id, true); }, "Nu se poate sterge factura!"},
        {"stergere dupa plata", CodTipAct::Factura, &frmFacturi::cmdSterge_Click, "Confirmati stergerea",
         [this](int id) { incasare(id, false); }, "a fost incasata (total sau partial) sau a fost stornata!"},
        {"anulare dupa stornare de valoare 0", CodTipAct::Factura, &frmFacturi::cmdAnuleaza_Click,
         "Confirmati anularea", [this](int id) { stornareZero(id); },
         "a fost incasata (total sau partial) sau a fost stornata! Nu se poate anula factura!"},
        {"stergere dupa stornare de valoare 0", CodTipAct::Factura, &frmFacturi::cmdSterge_Click,
         "Confirmati stergerea", [this](int id) { stornareZero(id); },
         "a fost incasata (total sau partial) sau a fost stornata! Nu se poate sterge factura!"},
        {"transformare dupa anulare", CodTipAct::Proforma, &frmFacturi::cmdStornare_Click, "Confirmati transformarea",
         [this](int id) { EXPECT_FALSE(anuleaza(rand(id), true, statia2->db())); },
         "Documentul a fost anulat! Nu se poate transforma!"},
    };
    int numar = 10;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int id = caz.tip == CodTipAct::Proforma ? proforma : document(caz.tip, ++numar, 1);
        frmFacturi f;
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        ASSERT_EQ(f.idCurent(), id);
        QStringList inainte;  // what the other workstation left stands after this one's command
        intreTimp(caz.intrebare, [&] {
            caz.alta(id);
            inainte = Invarianti::instantaneu();
        });
        actiuni->raspuns(mesaje::Yes);
        actiuni->afisate.clear();
        (f.*caz.comanda)();
        EXPECT_TRUE(actiuni->aAfisat(caz.refuz)) << actiuni->ultimulText().toStdString();
        EXPECT_EQ(Invarianti::instantaneu(), inainte) << "nothing changed after the other workstation";
        EXPECT_TRUE(invarianti.verifica());
        EXPECT_EQ(randuri::numara("select count(*) from blocari"), 0);
    }
    EXPECT_EQ(camp(proforma, "tip").toInt(), CodTipAct::Proforma);
    EXPECT_EQ(stocSuruburi(), 20 - 4) << "the cancelled proforma took no screws";
}

// A modification registered after another workstation collected the invoice would leave the receipt pointing
// at the replaced row: the writer refuses it and writes nothing.
TEST_F(DouaStatii, ModificareaDupaIncasarePeAltaStatieEsteRefuzata) {
    const int id = document(CodTipAct::Factura, 7, 3);
    compus::DocumentCompus d = compune(CodTipAct::Factura, 7, 5);
    d.mod = compus::Mod::Modificare;
    d.incarcat.id = id;
    d.incarcat.tipStocat = CodTipAct::Factura;
    d.incarcat.loturi = modStoc::getLoturiFactura(id);

    incasare(id, true);  // on the other workstation, after the editor loaded the invoice
    const QStringList inainte = Invarianti::instantaneu();
    actiuni->afisate.clear();
    const modInregistrare::Rezultat r = modInregistrare::inregistreaza(d);
    EXPECT_EQ(r.stare, modInregistrare::Rezultat::Refuzat);
    EXPECT_EQ(actiuni->ultimulText(), modInregistrare::mesajIncasataIntreTimp());
    EXPECT_EQ(Invarianti::instantaneu(), inainte);
    EXPECT_TRUE(existaDocument(id));
    EXPECT_TRUE(invarianti.verifica());
}

// A modification whose stock check gives its lots back while the other workstation's registration holds the
// same lot: the check waits, meets the other's commit as a conflict and is tried again on what it left; the
// engine's text never shows and the modification is stored.
TEST_F(DouaStatii, ModificareaCareAsteaptaStoculAlteiStatiiSeReia) {
    qlonglong atasare = 0;
    {
        bd::Tranzactie t;  // on this workstation's own attachment
        atasare = bd::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
    }
    const int id = document(CodTipAct::Factura, 7, 3);
    compus::DocumentCompus d = compune(CodTipAct::Factura, 7, 5);
    d.mod = compus::Mod::Modificare;
    d.incarcat.id = id;
    d.incarcat.tipStocat = CodTipAct::Factura;
    d.incarcat.loturi = modStoc::getLoturiFactura(id);

    StatieConcurenta alta(srv_, cale_, atasare,
                          {QStringLiteral("update stoc set cantitate=cantitate where idprodus=?")}, surub,
                          QStringLiteral("update stoc"));
    alta.porneste();
    actiuni->afisate.clear();
    const modInregistrare::Rezultat r = modInregistrare::inregistreaza(d);
    alta.asteapta();
    EXPECT_EQ(alta.eroare, "");
    EXPECT_TRUE(alta.aVazutAsteptarea) << "the stock check waited on the other workstation";
    EXPECT_FALSE(actiuni->aAfisat("deadlock") || actiuni->aAfisat("update conflicts"))
        << actiuni->ultimulText().toStdString();
    EXPECT_EQ(r.stare, modInregistrare::Rezultat::Inregistrat);
    EXPECT_EQ(stocSuruburi(), 20 - 5);
    EXPECT_TRUE(invarianti.verifica());
}

// Two workstations cancelling or deleting one document at once: the one that waited on the other's change
// sees the list's message, never the engine's conflict text, and nothing of its command is left half done.
TEST_F(DouaStatii, ConflictulCuAltaStatieEsteMesajulListei) {
    qlonglong atasare = 0;
    {
        bd::Tranzactie t;  // on this workstation's own attachment
        atasare = bd::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
    }
    const QStringList anulare{QStringLiteral("update facturi set anulat=1, incasat=0 where id=?")};
    const QStringList stergere{QStringLiteral("delete from facturiproduse where idfactura=?"),
                               QStringLiteral("delete from facturi where id=?")};
    using Comanda = void (frmFacturi::*)();
    struct Caz {
        const char* nume;
        QStringList alta;
        Comanda comanda;
        int ramasDupa;  // the document's rows after both
    };
    const QList<Caz> cazuri = {
        {"anulare si anulare", anulare, &frmFacturi::cmdAnuleaza_Click, 1},
        {"stergere si stergere", stergere, &frmFacturi::cmdSterge_Click, 0},
        {"anulare apoi stergere", anulare, &frmFacturi::cmdSterge_Click, 1},
        {"stergere apoi anulare", stergere, &frmFacturi::cmdAnuleaza_Click, 0},
    };
    int numar = 20;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int id = document(CodTipAct::Factura, ++numar, 0);
        frmFacturi f;
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        ASSERT_EQ(f.idCurent(), id);
        StatieConcurenta alta(srv_, cale_, atasare, caz.alta, id);
        intreTimp(QStringLiteral("Confirmati "), [&] { alta.porneste(); });
        actiuni->raspuns(mesaje::Yes);
        actiuni->afisate.clear();
        (f.*caz.comanda)();
        alta.asteapta();
        EXPECT_EQ(alta.eroare, "");
        EXPECT_TRUE(alta.aVazutAsteptarea) << "this workstation waited on the other's change";
        EXPECT_TRUE(actiuni->aAfisat(schimbat)) << actiuni->ultimulText().toStdString();
        EXPECT_FALSE(actiuni->aAfisat("deadlock") || actiuni->aAfisat("update conflicts"));
        EXPECT_EQ(randuri::numara("select count(*) from facturi where id=?", {id}), caz.ramasDupa);
        if (caz.ramasDupa) {
            EXPECT_EQ(camp(id, "anulat").toInt(), 1);
        }
        EXPECT_EQ(f.model().randDocument(id) >= 0, caz.ramasDupa == 1) << "the list reloaded";
        EXPECT_EQ(randuri::numara("select count(*) from blocari"), 0);
        EXPECT_TRUE(invarianti.verifica());
    }
}
