// A new user's working day on a fresh installation, through the real main window and the windows a user
// opens, on a 1366x768 screen: the firm, clients, an import, the day's documents, collections, the
// automatic invoices, a report, a backup, and at month end the accounting export. After every command that
// writes, what must stay true is checked: stock against the lots, collected amounts against allocations,
// the list's totals against the stored ones, the editor back at a new document with the next number.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <optional>
#include "catalogue/frmNomenclator.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/instalare.h"
#include "core/numere.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "doclist/frmCopiereSablon.h"
#include "doclist/frmFacturi.h"
#include "doclist/modelListaDocumente.h"
#include "doclist/tests/invarianti.h"
#include "editor/socluriEditor.h"
#include "export/frmExportWinMentor.h"
#include "export/tests/verificapachet.h"
#include "options/frmOptiuni.h"
#include "options/frmSalvari.h"
#include "partners/frmClient.h"
#include "partners/frmClienti.h"
#include "partners/frmFurnizor.h"
#include "partners/frmFurnizori.h"
#include "partners/frmImportClienti.h"
#include "payments/frmGenerareChitanta.h"
#include "payments/frmPlati.h"
#include "printing/frmVizualizareRaport.h"
#include "program/inregistrare.h"
#include "recurring/frmPeriodice.h"
#include "recurring/frmPlanificareFacturi.h"
#include "reports/frmSituatie.h"
#include "reports/frmSituatieVenituri.h"
#include "reports/frmTiparireActe.h"
#include "reports/inregistraresituatiidialog.h"
#include "shell/tests/mediumain.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "ui/comenzi.h"
#include "ui/txtdata.h"

namespace {

// Answers the questions by a fragment of their text, as the user would; what no rule names gets the
// box's safe answer. Every box shown is kept.
class RaspunsDupaText : public mesaje::RaspunsScriptat {
public:
    mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
        afisate.append(m);
        for (const auto& [fragment, r] : reguli)
            if (m.text.contains(fragment)) return r;
        return mesaje::raspunsImplicit(m.butoane);
    }
    // the day's user: confirms what they asked for, goes on past the routine warnings
    QList<QPair<QString, mesaje::Raspuns>> reguli = {
        {"sa devina furnizorul de lucru", mesaje::Yes},
        {"fara delegat", mesaje::Yes},
        {"Confirmati inregistrarea", mesaje::Yes},
        {"Pretul de intrare este mai mare decat pretul de iesire", mesaje::Yes},  // notes without values
        {"Confirmati transformarea", mesaje::Yes},
        {"Confirmati stornarea", mesaje::Yes},
        {"Doriti stornarea integrala", mesaje::Yes},
        {"Confirmati corectitudinea datelor", mesaje::Yes},
    };
};

constexpr int asteptareFereastra = 120000;  // a watchdog for a window that never shows, not a speed bound

}  // namespace

class ZiuaDeLucru : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        raspunsuri = std::make_unique<RaspunsDupaText>();
        // what the installation writes before the first start
        for (const auto& [nume, valoare] : instalare::valoriInitiale()) ASSERT_TRUE(setari::scrie(nume, valoare));
        ceas::seteaza(QDateTime(QDate(2026, 3, 31), QTime(8, 30)));
        frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
        frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1366, 728));
    }
    void TearDown() override {
        inchizator.stop();
        frmVizualizareRaport::descarca();
        fereastra().hide();
        frmMain::seteazaDimensiuneEcranTest(QSize());
        frmMain::seteazaEcranDisponibilTest(QRect());
        sesiune().seteazaPrecizie(2);
        MainTest::TearDown();
    }
    // Every box shown since the last clearing, for a failure's message.
    std::string mesajele() {
        QStringList t;
        for (const mesaje::Mesaj& m : utilizator().afisate) t << m.text;
        return t.join(" | ").toStdString();
    }
    // The stored documents, one a line, for a failure's message.
    static std::string documentele() {
        QStringList r;
        bd::Interogare q(
            "select id,tip,serie,numar,data,totalvaloare+totaltva,incasat,idclient,anulat,idprovenienta "
            "from facturi order by id");
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 10; ++i) v << q.valoare(i).toString();
            r << v.join(',');
        }
        return "\n" + r.join('\n').toStdString();
    }
    RaspunsDupaText& utilizator() { return static_cast<RaspunsDupaText&>(*raspunsuri); }
    frmEditor& ed() { return *socluEditor().zona(); }
    const frmEditor::Controale& c() { return ed().controale(); }

    // Opens a command's window as the command bar does and acts in it once it shows; the window is closed
    // after the action when the action left it open.
    template <typename F>
    void inFereastra(const QString& cheie, const std::function<void(F&)>& actiune) {
        bool gasita = false;
        ferestre::SoferModal sofer(
            [&](QWidget* w) {
                auto* f = dynamic_cast<F*>(w);
                EXPECT_NE(f, nullptr) << cheie.toStdString() << ": " << w->metaObject()->className();
                legendeIntregi(w);
                if (f) {
                    gasita = true;
                    actiune(*f);
                }
                inchide(w);
            },
            asteptareFereastra);
        fereastra().dispecer(cheie);
        EXPECT_TRUE(gasita) << cheie.toStdString();
    }
    // The captions of a window the walk meets, with the day's data in it, fit their controls on the screen.
    static void legendeIntregi(QWidget* w) {
        QCoreApplication::processEvents();
        EXPECT_EQ(ferestre::legendeTaiate(w), QStringList()) << w->windowTitle().toStdString();
    }
    // A window left open is closed; one that asks before closing is hidden, which ends its modal loop.
    static void inchide(QWidget* w) {
        if (w->isVisible()) w->close();
        if (w->isVisible()) w->hide();
    }
    // The modal window the next call opens, handed to `actiune` as it shows.
    static std::unique_ptr<ferestre::SoferModal> laFereastra(const std::function<void(QWidget*)>& actiune) {
        return std::make_unique<ferestre::SoferModal>(
            [actiune](QWidget* w) {
                legendeIntregi(w);
                actiune(w);
            },
            asteptareFereastra);
    }

    // The main window as large as a 1366x768 screen lets it (a taskbar of 40 pixels, the title bar and borders).
    void arataPeEcran() {
        fereastra().showNormal();
        fereastra().resize(1366 - 16, 728 - 38);
        QCoreApplication::processEvents();
    }

    // The first start on the empty database: it asks for a firm and offers nothing else.
    void primaPornire() {
        inregistreazaSubsistemele();
        fereastra().Form_Load();
        arataPeEcran();
        fereastra().activateWindow();
        QApplication::setActiveWindow(&fereastra());
        QCoreApplication::processEvents();
        ASSERT_EQ(utilizator().afisate.size(), 1) << mesajele();
        EXPECT_TRUE(utilizator().ultimulText().startsWith("Nu exista furnizori inregistrati."));
        EXPECT_FALSE(sesiune().areFirma());
    }

    void adaugaFirma() {
        inFereastra<frmFurnizor>(comenzi::FurnizoriAdauga, [](frmFurnizor& f) {
            f.txtDenumire->setText("Zori Comert SRL");
            f.txtCif->setText("RO14399840");
            f.txtNrRegCom->setText("J22/100/2020");
            f.txtSediu->setText("Str. Lunga 3, Iasi");
            f.optPlatitor->setChecked(true);
            f.completeazaSerii();
            f.txtSerieFacturi->setText("ZC");
            f.cmdOk_Click();
        });
        idFirma = bd::scalar("select id from furnizori where denumire='Zori Comert SRL'").toInt();
        ASSERT_GT(idFirma, 0) << mesajele();
        ASSERT_EQ(sesiune().idFirma(), idFirma) << "the new firm is the working one";
        EXPECT_TRUE(sesiune().firma()->platitorTva);
        EXPECT_EQ(c().txtSerie->text(), "ZC");
        EXPECT_EQ(c().txtNumar->text(), "1") << "the first invoice of the series";
    }

    int adaugaClient(const QString& nume, const QString& cif) {
        inFereastra<frmClient>(comenzi::ClientiAdauga, [&](frmClient& f) {
            f.txtDenumire->setText(nume);
            f.txtCIF->setText(cif);
            f.txtSediu->setText("Str. Mica 1, Iasi");
            f.selecteazaJudet("Iasi");
            f.cmdOK_Click();
        });
        const int id = bd::scalar("select id from clienti where denumire=?", {nume}).toInt();
        EXPECT_GT(id, 0) << mesajele();
        EXPECT_EQ(bd::scalar("select idfurnizor from clienti where id=?", {id}).toInt(), idFirma);
        return id;
    }

    // The settings a new user sets first: the catalogue on, prices without VAT.
    void optiuniInitiale() {
        inFereastra<frmOptiuni>(comenzi::OptiuniOptiuni, [](frmOptiuni& o) {
            o.optNomenclatorActiv->setChecked(true);
            o.optFaraTva->setChecked(true);
            o.chkPenalizari->setChecked(true);
            o.txtPenalizari->setText("1");
            o.cmdSalveaza_Click();
        });
        EXPECT_TRUE(tabelsetari::NomenclatorProduse.da());
        EXPECT_TRUE(tabelsetari::PreturiFaraTva.da());
        EXPECT_TRUE(tabelsetari::ActivarePenalizari.da());
    }

    // Clients from the old program's spreadsheet saved as CSV, through the client list's import.
    int importaClient(const QString& nume, const QString& cif) {
        QFile csv(cale("clienti.csv"));
        EXPECT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write((nume + ";" + cif + ";J22/5/2001\n").toUtf8());
        csv.close();
        inFereastra<frmClienti>(comenzi::ClientiLista, [&](frmClienti& l) {
            auto import = laFereastra([&](QWidget* w) {
                auto* f = dynamic_cast<frmExcelImportClienti*>(w);
                ASSERT_NE(f, nullptr) << w->metaObject()->className();
                f->optCSV->setChecked(true);
                f->txtSeparatorColoane->setText(";");
                f->txtCale->setText(cale("clienti.csv"));
                f->lista(modImportClienti::Camp::TipPersoana)->setCurrentText(modImportClienti::fixTotiJuridice);
                f->lista(modImportClienti::Camp::PlatitorTVA)->setCurrentText(modImportClienti::fixTotiPlatitori);
                f->txtRandInceput->setText("1");
                f->txtRandSfarsit->setText("1");
                f->cmdStart->click();
                EXPECT_EQ(f->ultimulRezultat().rezultat, modImportClienti::Rezultat::Importat) << mesajele();
                inchide(f);
            });
            l.cmdImportaExcel->click();
            EXPECT_TRUE(import->aRulat());
        });
        const int id = bd::scalar("select id from clienti where denumire=?", {nume}).toInt();
        EXPECT_GT(id, 0) << mesajele();
        EXPECT_EQ(bd::scalar("select idfurnizor from clienti where id=?", {id}).toInt(), idFirma);
        return id;
    }

    int adaugaProdus(const QString& nume, const QString& cod, const QString& tip, const QString& um,
                     const QString& pret) {
        inFereastra<frmNomenclator>(comenzi::ProduseNomenclator, [&](frmNomenclator& n) {
            n.cmbTip->setCurrentIndex(n.cmbTip->findText(tip));
            n.txtDenumire->setText(nume);
            n.txtCodProdus->setText(cod);
            n.txtUM->setText(um);
            n.txtPret->setText(pret);
            n.cmbMoneda->setCurrentIndex(n.cmbMoneda->findText("RON"));
            n.cmbCotaTVAProdus->setCurrentIndex(n.cmbCotaTVAProdus->findText("21"));
            n.cmdOK_Click();
        });
        const int id = bd::scalar("select id from produse where denumire=?", {nume}).toInt();
        EXPECT_GT(id, 0) << mesajele();
        return id;
    }

    // A line typed in the editor's entry row: the product picked from the catalogue box.
    void linie(int idProdus, const QString& cantitate) {
        c().cmbProdus->setCurrentIndex(c().cmbProdus->findData(idProdus));
        c().txtCantitate->setText(cantitate);
        const int n = ed().linii().document().numar();
        ed().controale().cmdAdauga->click();
        EXPECT_EQ(ed().linii().document().numar(), n + 1) << mesajele();
    }
    void alegeTip(const QString& tip) {
        c().cmbTipAct->setCurrentIndex(c().cmbTipAct->findText(tip));
        ASSERT_EQ(c().cmbTipAct->currentText(), tip);
    }
    void alegeClient(int id) { ed().antetEditor().alegeClient(id); }
    // The register button; a preview that opens after it is checked whole and closed.
    void inregistreaza() {
        utilizator().afisate.clear();
        c().cmdInregistreaza->click();
    }
    // The document the last registration stored.
    int ultimul() { return bd::scalar("select max(id) from facturi").toInt(); }

    // The editor is a new document of the same kind: no lines, today's dates, the next number.
    void editorNou(const QString& tip, std::optional<int> numar) {
        EXPECT_EQ(c().cmbTipAct->currentText(), tip);
        EXPECT_EQ(c().grdProduse->rowCount(), 3) << "only the total rows";
        EXPECT_EQ(c().txtData->data(), ceas::azi());
        if (numar) {
            EXPECT_EQ(c().txtNumar->text(), QString::number(*numar));
        }
        EXPECT_FALSE(ed().modificareInCurs());
        EXPECT_TRUE(c().cmbTipAct->isEnabled());
        legendeIntregi(&fereastra());
    }

    // The list's rows agree with what is stored: each document's total, and nothing more or less.
    void listaEgalaCuBaza() {
        frmFacturi f(&fereastra());
        f.incarcaFacturi();
        f.incarcaTot();
        const ModelListaDocumente& m = f.model();
        int coloanaTotal = -1;
        for (int i = 0; i < m.columnCount(); ++i)
            if (m.headerData(i, Qt::Horizontal).toString() == "Total de Plata") coloanaTotal = i;
        ASSERT_GE(coloanaTotal, 0);
        QStringList dinLista, dinBaza;
        for (int r = 0; r < m.rowCount(); ++r) dinLista << m.index(r, coloanaTotal).data().toString();
        bd::Interogare q("select totalvaloare+totaltva from facturi where idfurnizor=? order by id", {idFirma});
        while (q.next()) dinBaza << modGeneral::formateazaNumar(q.valoare(0).toDouble(), 2);
        dinLista.sort();
        dinBaza.sort();
        EXPECT_EQ(dinLista, dinBaza);
    }

    // The document list opened from the command bar, `id` selected, and `actiune` run on it.
    void inLista(int id, const std::function<void(frmFacturi&)>& actiune) {
        inFereastra<frmFacturi>(comenzi::FacturiLista, [&](frmFacturi& f) {
            f.incarcaTot();
            f.selecteazaFacturaInGrid(id);
            ASSERT_EQ(f.idCurent(), id);
            actiune(f);
        });
    }
    // The rows of these documents selected as one block in the list, the current one the first.
    static void selecteazaBloc(frmFacturi& f, const QList<int>& iduri) {
        QItemSelection s;
        int primul = -1;
        for (int id : iduri) {
            f.selecteazaFacturaInGrid(id);
            const QModelIndex i = f.grdFacturi->currentIndex();
            if (primul < 0) primul = i.row();
            s.select(i.siblingAtColumn(0), i.siblingAtColumn(f.grdFacturi->model()->columnCount() - 1));
        }
        f.grdFacturi->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    double incasat(int id) { return bd::scalar("select incasat from facturi where id=?", {id}).toDouble(); }
    double stoc(int idProdus) {
        return bd::scalar("select coalesce(sum(cantitate),0) from stoc where idprodus=?", {idProdus}).toDouble();
    }
    double total(int id) { return bd::scalar("select totalvaloare+totaltva from facturi where id=?", {id}).toDouble(); }
    // After each command: what stays true, and the list agreeing with the database.
    void verificaDupaComanda(const char* pas) {
        SCOPED_TRACE(pas);
        EXPECT_TRUE(invarianti.verifica());
        listaEgalaCuBaza();
    }

    // Every report preview that opens is checked whole on its laid-out pages and closed, as the user reads
    // and closes it.
    void inchidePrevizualizarile() {
        inchizator.setInterval(10);
        QObject::connect(&inchizator, &QTimer::timeout, [this] {
            auto* v = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
            if (!v || !v->isVisible() || !v->isActiveWindow()) return;
            previzualizari << v->windowTitle();
            EXPECT_TRUE(v->neplasate.isEmpty()) << v->windowTitle().toStdString();
            v->close();
        });
        inchizator.start();
    }

    int idFirma = 0;
    QTimer inchizator;
    QStringList previzualizari;
    Invarianti invarianti;
};

TEST_F(ZiuaDeLucru, DeLaInstalarePanaLaExportulLunii) {
    inchidePrevizualizarile();
    primaPornire();
    adaugaFirma();
    const int alfa = adaugaClient("Alfa Constructii SRL", "RO18547290");
    const int beta = adaugaClient("Beta Instal SRL", "RO6859662");
    const int gama = importaClient("Gama Trans SRL", "RO2816464");
    ed().antetEditor().incarcaClienti();
    EXPECT_GE(c().cmbClient->findData(gama), 0) << "the imported client is offered in the editor";
    optiuniInitiale();
    const int ciment = adaugaProdus("Ciment 40kg", "C40", "Marfa", "sac", "30");
    const int transport = adaugaProdus("Transport", "T1", "Serviciu", "km", "2");
    // the warehouse and its stock come from the management program
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    bd::executa(
        "insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,dataintrare,idprodus,tva) "
        "values(gen_id(gen_stoc_id,1),1,100,20,20,?,?,0)",
        {QDate(2026, 3, 2), ciment});
    invarianti.retineStocul();
    ed().incarcaGestiuni();
    ed().antetEditor().selecteazaGestiune(1);

    // an invoice with goods and a service; the seeded option previews it after the registration
    alegeTip("Factura");
    alegeClient(alfa);
    linie(ciment, "10");
    linie(transport, "50");
    legendeIntregi(&fereastra());
    inregistreaza();
    const int f1 = ultimul();
    ASSERT_GT(f1, 0) << mesajele();
    EXPECT_DOUBLE_EQ(bd::scalar("select totalvaloare from facturi where id=?", {f1}).toDouble(), 400);
    EXPECT_DOUBLE_EQ(stoc(ciment), 90);
    EXPECT_EQ(previzualizari.size(), 1);
    editorNou("Factura", 2);
    verificaDupaComanda("factura");

    // a proforma, then its conversion from the list
    alegeTip("Factura proforma");
    alegeClient(beta);
    linie(transport, "100");
    c().txtPenalizare->setText("0.1");  // a day's penalty per cent, due today
    c().txtScadenta->setText("31/03/2026");
    inregistreaza();
    const int proforma = ultimul();
    EXPECT_EQ(bd::scalar("select tip from facturi where id=?", {proforma}).toInt(), 3);
    editorNou("Factura proforma", 2);
    inLista(proforma, [](frmFacturi& f) {
        ASSERT_EQ(f.cmdStornare->text(), "Transforma");
        f.cmdStornare->click();
    });
    // the proforma's own row becomes the invoice, numbered on in the invoices' series
    const int f2 = proforma;
    ASSERT_EQ(bd::scalar("select tip from facturi where id=?", {f2}).toInt(), 4) << mesajele() << documentele();
    EXPECT_EQ(bd::scalar("select numar from facturi where id=?", {f2}).toInt(), 2);
    alegeTip("Factura");
    EXPECT_EQ(c().txtNumar->text(), "3") << "the conversion took number 2";
    verificaDupaComanda("transformare");

    // two delivery notes, then one invoice from both
    alegeTip("Aviz de insotire");
    alegeClient(alfa);
    linie(ciment, "5");
    inregistreaza();
    const int aviz1 = ultimul();
    linie(ciment, "3");
    inregistreaza();
    const int aviz2 = ultimul();
    ASSERT_NE(aviz1, aviz2) << mesajele() << documentele();
    EXPECT_DOUBLE_EQ(stoc(ciment), 82);
    verificaDupaComanda("avize");
    inLista(aviz1, [&](frmFacturi& f) {
        selecteazaBloc(f, {aviz1, aviz2});
        ASSERT_EQ(f.cmdStornare->text(), "Genereaza factura");
        f.cmdStornare->click();
    });
    ASSERT_TRUE(ed().facturaDinAvize()) << mesajele();
    inregistreaza();
    const int f3 = ultimul();
    EXPECT_EQ(bd::scalar("select tip from facturi where id=?", {f3}).toInt(), 1);
    EXPECT_DOUBLE_EQ(stoc(ciment), 82) << "the notes moved the stock already";
    editorNou("Factura", 4);
    verificaDupaComanda("factura din avize");

    // the first invoice reversed in full from the list
    inLista(f1, [](frmFacturi& f) {
        ASSERT_EQ(f.cmdStornare->text(), "Storneaza");
        f.cmdStornare->click();
    });
    const int storno = bd::scalar("select id from facturi where idprovenienta=?", {f1}).toInt();
    ASSERT_GT(storno, 0) << mesajele();
    EXPECT_DOUBLE_EQ(total(storno), -total(f1));
    EXPECT_EQ(bd::scalar("select data from facturi where id=?", {storno}).toDate(), ceas::azi())
        << "dated by the program's clock, as every document";
    EXPECT_DOUBLE_EQ(stoc(ciment), 92);
    EXPECT_DOUBLE_EQ(incasat(f1), total(f1));
    editorNou("Factura", 5);
    verificaDupaComanda("stornare");

    // a copy of the converted invoice for the other client
    inLista(f2, [&](frmFacturi& f) {
        auto copiere = laFereastra([&](QWidget* w) {
            auto* s = dynamic_cast<frmCopiereSablon*>(w);
            ASSERT_NE(s, nullptr) << w->metaObject()->className();
            for (int i = 0; i < s->lstClienti->count(); ++i)
                s->lstClienti->item(i)->setCheckState(
                    s->lstClienti->item(i)->text().startsWith("Alfa") ? Qt::Checked : Qt::Unchecked);
            s->cmdCopiaza->click();
            inchide(s);
        });
        f.cmdCopiere->click();
        EXPECT_TRUE(copiere->aRulat());
    });
    const int copie = ultimul();
    ASSERT_GT(copie, storno) << mesajele();
    EXPECT_EQ(bd::scalar("select idclient from facturi where id=?", {copie}).toInt(), alfa) << documentele();
    EXPECT_DOUBLE_EQ(total(copie), total(f2));
    verificaDupaComanda("copiere");

    // a receipt for part of the converted invoice
    inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& g) {
        int rand = -1;
        for (int r = 0; r < g.grdFacturi->rowCount(); ++r)
            if (ferestre::celula(g.grdFacturi, r, 1) == "2") rand = r;
        ASSERT_GE(rand, 0);
        g.grdFacturi->setCurrentCell(rand, 0);
        g.txtValoare->setText("100");
        g.cmdGenereaza->click();
    });
    EXPECT_DOUBLE_EQ(incasat(f2), 100) << mesajele();
    verificaDupaComanda("chitanta");

    // a bank payment covering what the first client owes
    inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& p) {
        const int i = p.cmbClient->findData(alfa);
        ASSERT_GE(i, 0);
        p.cmbClient->setCurrentIndex(i);
        emit p.cmbClient->activated(i);
        p.cmbDocument->setCurrentIndex(p.cmbDocument->findText("Ordin de plata"));
        p.txtNumar->setText("OP 17");
        p.cmdAuto->click();
    });
    EXPECT_DOUBLE_EQ(incasat(f3), total(f3)) << mesajele();
    EXPECT_DOUBLE_EQ(incasat(copie), total(copie));
    verificaDupaComanda("plata");

    // a monthly subscription: a recurring invoice issued on the first of every month from April
    alegeTip("Factura periodica");
    alegeClient(gama);
    linie(transport, "10");
    {
        auto plan = laFereastra([](QWidget* w) {
            auto* p = dynamic_cast<frmPlanificareFacturi*>(w);
            ASSERT_NE(p, nullptr) << w->metaObject()->className();
            p->chkFiecareLuna->setChecked(true);
            for (int i = 0; i < p->lstZile->count(); ++i)
                p->lstZile->item(i)->setSelected(p->lstZile->item(i)->text() == "1");
            p->txtDataInitiala->seteazaData(QDate(2026, 4, 1));
            p->chkNelimitat->setChecked(true);
            p->cmdSalveaza->click();
            inchide(p);
        });
        c().cmdPlanificareEmitere->click();
        EXPECT_TRUE(plan->aRulat());
    }
    inregistreaza();
    const int sablon = ultimul();
    EXPECT_EQ(bd::scalar("select idclient from facturi where id=?", {sablon}).toInt(), gama) << mesajele();
    editorNou("Factura periodica", std::nullopt);  // a template has no number
    verificaDupaComanda("factura periodica");

    // a report of the day's sales
    const qsizetype inainte = previzualizari.size();
    inFereastra<frmSituatie>(situatii::cheie<frmSituatieVenituri>(), [](frmSituatie& s) { s.cmdGenereaza->click(); });
    EXPECT_EQ(previzualizari.size(), inainte + 1) << mesajele();

    // a safety copy from the options
    utilizator().fisier(cale("salvari/31-03-2026.zip"));
    QDir().mkpath(cale("salvari"));
    QPointer<frmSalvari> salvare;
    inFereastra<frmOptiuni>(comenzi::OptiuniOptiuni, [&](frmOptiuni& o) {
        o.arataPagina(9);
        o.cmdSalveazaAcum->click();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<frmSalvari*>(w)) salvare = f;
        o.cmdAnuleaza->click();
    });
    // the copy runs in a window of its own, which closes when the copy has ended; the day goes on meanwhile
    const QDeadlineTimer paznic(120000);
    while (salvare && salvare->isVisible() && !paznic.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(salvare.isNull() || !salvare->isVisible()) << "the copy did not end";
    EXPECT_TRUE(QFile::exists(cale("salvari/31-03-2026.zip"))) << mesajele();

    // month end: the export's data through the options, then the run from the firm list's batch printing
    inFereastra<frmOptiuni>(comenzi::OptiuniOptiuni, [&](frmOptiuni& o) {
        o.arataPagina(12);
        o.chkExportWinMentor->setChecked(true);
        o.casetaExport(tabelsetari::ExportWinMentorRulariIesire)->setText(QString("%1,ZC").arg(idFirma));
        o.cmdSalveaza_Click();
    });

    // the next morning the program starts again: the subscription's invoice is issued from the list it shows,
    // and the penalty of the converted invoice, one day overdue, is invoiced
    ceas::seteaza(QDateTime(QDate(2026, 4, 1), QTime(8, 0)));
    utilizator().afisate.clear();
    w.reset();
    {
        auto periodice = laFereastra([](QWidget* x) {
            auto* p = dynamic_cast<frmPeriodice*>(x);
            ASSERT_NE(p, nullptr) << x->metaObject()->className();
            ASSERT_EQ(p->grdFacturi->rowCount(), 1);
            p->chkTrimitePeEmail->setChecked(false);
            p->chkSelecteaza->setChecked(true);
            p->cmdEmite->click();
            inchide(p);
        });
        fereastra().Form_Load();
        EXPECT_TRUE(periodice->aRulat());
    }
    arataPeEcran();
    const int emisa = bd::scalar("select max(id) from facturi where tip=1 and idclient=?", {gama}).toInt();
    ASSERT_GT(emisa, 0) << mesajele();
    EXPECT_EQ(bd::scalar("select data from facturi where id=?", {emisa}).toDate(), QDate(2026, 4, 1));
    const int penalizare = bd::scalar("select max(id) from facturi where tip=1 and idclient=?", {beta}).toInt();
    EXPECT_GT(penalizare, copie) << mesajele();
    EXPECT_TRUE(bd::scalar("select produsdenumire from facturiproduse where idfactura=?", {penalizare})
                    .toString()
                    .startsWith("Majorari de intarziere"));
    verificaDupaComanda("pornirea urmatoare");
    utilizator().afisate.clear();
    inFereastra<frmFurnizori>(comenzi::FurnizoriLista, [&](frmFurnizori& l) {
        auto acte = laFereastra([&](QWidget* w) {
            auto* t = dynamic_cast<frmTiparireActe*>(w);
            ASSERT_NE(t, nullptr) << w->metaObject()->className();
            auto exp = laFereastra([&](QWidget* w2) {
                auto* e = dynamic_cast<frmExportWinMentor*>(w2);
                ASSERT_NE(e, nullptr) << w2->metaObject()->className();
                EXPECT_EQ(e->txtDataInitiala->textData(), "01/03/2026");
                e->cmdExportaFacturiIesire->click();
                inchide(e);
            });
            ASSERT_TRUE(t->cmdExportMentor->isVisible());
            t->cmdExportMentor->click();
            EXPECT_TRUE(exp->aRulat());
            inchide(t);
        });
        l.cmdTiparireActe->click();
        EXPECT_TRUE(acte->aRulat());
    });
    QString eroare;
    const QString arhiva =
        cale(QString("_EXPORT/WinMentorIESIRE ID Furnizor%1 - ID Client - Serie Document ZC.ZIP").arg(idFirma));
    const auto pachet = verificapachet::citesteArhiva(arhiva, &eroare);
    ASSERT_TRUE(eroare.isEmpty()) << eroare.toStdString() << " " << mesajele();
    EXPECT_EQ(verificapachet::verificaPachet(pachet), QStringList());
    const QByteArray facturi = pachet.value("FACTURI IESIRE.txt");
    // March's invoices of the series: the first, the converted proforma, the one from the notes, the reversal and
    // the copy; the notes invoiced, the template and April's invoices are not in it
    EXPECT_TRUE(facturi.contains("TotalFacturi=5\r\n")) << facturi.constData() << documentele();
    for (int numar = 1; numar <= 5; ++numar)
        EXPECT_TRUE(facturi.contains(QString("NrDoc=%1\r\n").arg(numar).toLatin1())) << numar;
}
