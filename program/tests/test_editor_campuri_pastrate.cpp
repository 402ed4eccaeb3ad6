#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include "catalogue/frmMoneda.h"
#include "catalogue/frmMonezi.h"
#include "catalogue/modCursBNR.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/numere.h"
#include "core/setari.h"
#include "doclist/frmFacturi.h"
#include "editor/frmAlteInfo.h"
#include "editor/socluriEditor.h"
#include "options/frmOptiuni.h"
#include "partners/frmClient.h"
#include "partners/frmDelegati.h"
#include "partners/frmFurnizor.h"
#include "partners/frmFurnizori.h"
#include "partners/modFurnizori.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/tests/vizualizatorinregistrat.h"
#include "program/tests/editormain.h"
#include "recurring/frmPlanificareFacturi.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "ui/comenzi.h"
#include "ui/txtdata.h"

// What the operator sees in the editor is what is stored: another window's close, save or reload (the options, the
// blank documents, the delegates, the rates) leaves every field of the open document as it shows it; only the next
// document takes the new defaults.
class CampuriPastrate : public EditorInMainActiv {
protected:
    void SetUp() override {
        EditorInMainActiv::SetUp();
        ceas::seteaza(QDateTime(QDate(2026, 5, 20), QTime(9, 30)));
        setari::scrie("ClientiGlobali", "False");
        setari::scrie("NomenclatorProduse", "True");  // as the options window saves it
        bd::executa(
            "insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) values ('Var','V1',1,12,19,'buc',1)");
        porneste();
        delta = randuri::client("Delta SRL", idFirma);
        zeta = randuri::client("Zeta SRL", idFirma);
        ionPop = delegat(delta, "Ion Pop", "AB", "123456", "B-01-XYZ");
        delegat(zeta, "Ana Ene", "CD", "654321", "CJ-02-ABC");
        ron = modCursBNR::getIdMoneda("RON");
        ed().antetEditor().incarcaClienti();
    }
    void TearDown() override {
        ceas::reseteaza();
        EditorInMainActiv::TearDown();
    }
    static int delegat(int client, const char* nume, const char* seria, const char* numar, const char* transport) {
        return int(bd::insereaza(
            "insert into delegati(idclient,nume,biseria,binumar,mijloctransport) values (?,?,?,?,?) returning id",
            {client, nume, seria, numar, transport}));
    }
    // The fields this report is about, as the editor shows them or as the stored row says them.
    struct Campuri {
        QString client, serie, numar, modPlata, cotaTva, delegat, biSeria, biNumar, transport;
        bool operator==(const Campuri&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Campuri& c) {
        return o << QStringList{c.client,  c.serie,   c.numar,   c.modPlata, c.cotaTva,
                                c.delegat, c.biSeria, c.biNumar, c.transport}
                        .join('|')
                        .toStdString();
    }
    Campuri aratat() {
        const auto& c = ed().controale();
        return {c.cmbClient->currentText(),
                c.txtSerie->text(),
                c.txtNumar->text(),
                c.cmbModPlata->currentText(),
                QString::number(modGeneral::numarDinInceput(c.txtCotaTVA->text())),
                c.cmbDelegat->currentText(),
                c.txtBISeria->text(),
                c.txtBINumar->text(),
                c.txtMijlocTransport->text()};
    }
    static Campuri stocat(int id) {
        bd::Interogare q(
            "select c.denumire, f.serie, f.numar, f.modplata, f.cotatva, d.nume, d.biseria, d.binumar, "
            "d.mijloctransport from facturi f left join clienti c on c.id=f.idclient left join delegati d on "
            "d.id=f.iddelegat where f.id=?",
            {id});
        if (!q.next()) return {};
        return {q.text("denumire"),
                q.text("serie"),
                QString::number(q.intreg("numar")),
                q.text("modplata"),
                QString::number(q.numar("cotatva")),
                q.text("nume"),
                q.text("biseria"),
                q.text("binumar"),
                q.text("mijloctransport")};
    }
    // Opens a window of the main menu and runs `actiune` on it while it shows (the window closed after).
    void meniu(const QString& cheie, const std::function<void(QDialog*)>& actiune) {
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_NE(d, nullptr);
            actiune(d);
            if (d->isVisible()) d->reject();
        });
        activeaza();
        fereastra().actiune(cheie)->trigger();
        activeaza();
        ASSERT_TRUE(sofer.aRulat()) << cheie.toStdString();
    }
    void activeaza() {
        fereastra().activateWindow();
        QApplication::setActiveWindow(&fereastra());
        QCoreApplication::processEvents();
    }
    // Roads of other windows, shared by the tables below.
    void optiuniSalvate() {
        meniu(comenzi::OptiuniOptiuni, [](QDialog* d) {
            auto* o = static_cast<frmOptiuni*>(d);
            o->optNomenclatorActiv->setChecked(true);
            o->cmdSalveaza->click();
        });
    }
    void furnizorulDeLucruSalvat() {
        meniu(comenzi::FurnizoriLista, [&](QDialog* d) {
            auto* l = static_cast<frmFurnizori*>(d);
            ASSERT_TRUE(l->selecteazaRandFurnizor(idFirma));
            ferestre::SoferModal salvare([](QWidget* w) {
                auto* f = qobject_cast<frmFurnizor*>(w);
                ASSERT_NE(f, nullptr);
                f->txtTelefon->setText("0722");
                f->cmdOk->click();
            });
            l->cmdModifica_Click();
        });
    }
    // Zeta's first delegate made global in the delegates window.
    void delegatulZeteiFacutGlobal() {
        frmDelegati f;
        for (int r = 0; r < f.grdClienti->rowCount(); ++r)
            if (ferestre::celula(f.grdClienti, r, 0) == "Zeta SRL") f.grdClienti->setCurrentCell(r, 0);
        ASSERT_EQ(ferestre::celula(f.grdDelegati, 0, 0), "Ana Ene");
        f.grdDelegati->setCurrentCell(0, 0);
        f.cmdDelegatGlobal_Click();
    }
    void inregistreaza() {
        raspunsuri->raspunsuri.clear();
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
        ed().controale().cmdInregistreaza->click();
        raspunsuri->raspunsuri.clear();
    }
    // An invoice of Delta SRL with one line, numbered after every other.
    int factura() {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = delta,
                                      .numar = bd::scalar("select coalesce(max(numar),0)+1 from facturi").toInt(),
                                      .idMoneda = ron,
                                      .linii = {{.produs = QStringLiteral("Ciment"),
                                                 .cantitate = 3,
                                                 .pret = 10,
                                                 .tipProdus = CodTipProdus::Marfa}}}
            .scrie();
    }
    // One line of "Var" typed from the product box (a list or a text box, as the catalogue's option says), its
    // quantity typed, the rest taken with Enter, then the add button.
    void linieVar(const QString& cantitate) {
        const auto& c = ed().controale();
        (c.txtProdus->isHidden() ? static_cast<QWidget*>(c.cmbProdus) : c.txtProdus)->setFocus();
        tasteaza("Var");
        for (int i = 0; i < 10 && focus() != "cmdAdauga"; ++i) {
            if (focus() == "txtCantitate")
                tasteaza(cantitate);
            else if (focus() == "txtPret")
                tasteaza("12");
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        ASSERT_EQ(focus(), "cmdAdauga");
        QTest::keyClick(c.cmdAdauga, Qt::Key_Return);
    }
    // The invoice printed by the real engine, as pdftotext reads the page.
    QString tiparit(int id) {
        const QString pdf = cale("factura.pdf");
        QFile::remove(pdf);
        frmVizualizareRaport::iesireImprimanta = pdf;
        rapoarte::CerereDocument c;
        c.mod = rapoarte::Mod::Tiparire;
        c.idFactura = id;
        c.idFurnizor = idFirma;
        c.documente = rapoarte::familieDocument(bd::scalar("select tip from facturi where id=?", {id}).toInt());
        frmVizualizareRaport::arata(c);
        frmVizualizareRaport::iesireImprimanta.clear();
        frmVizualizareRaport::descarca();
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static int ultimaFactura() { return bd::scalar("select coalesce(max(id),0) from facturi").toInt(); }
    // A document of today's (as the list shows it on opening) of kind `cod` (0 an invoice), numbered after every other,
    // with one line of goods.
    int documentDeAzi(int client, int cod, const char* produs, double cantitate, double pret) {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = client,
                                      .numar = bd::scalar("select coalesce(max(numar),0)+1 from facturi").toInt(),
                                      .data = ceas::azi(),
                                      .idMoneda = ron,
                                      .cod = cod,
                                      .linii = {{.produs = QString::fromUtf8(produs),
                                                 .cantitate = cantitate,
                                                 .pret = pret,
                                                 .tipProdus = CodTipProdus::Marfa}}}
            .scrie();
    }
    // A command of the documents list (its button) on the stored document `id`, the list opened from the main menu.
    void dinLista(int id, QPushButton* frmFacturi::*comanda) {
        meniu(comenzi::FacturiLista, [&](QDialog* d) {
            auto* f = static_cast<frmFacturi*>(d);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !f->seIncarca(); }, 60000));
            f->incarcaTot();
            f->selecteazaFacturaInGrid(id);
            ASSERT_EQ(f->idCurent(), id);
            (f->*comanda)->click();
        });
    }
    // The kind chosen in the kind box, as the operator does.
    void alegeTip(int rand) {
        const auto& c = ed().controale();
        c.cmbTipAct->setCurrentIndex(rand);
        activeaza();
        ASSERT_EQ(c.cmbTipAct->currentIndex(), rand);
    }
    int delta = 0, zeta = 0, ionPop = 0, ron = 0;
};

// Each road against a new invoice (typed number, typed VAT rate, payment mode, a line that greys the VAT box, the
// client's delegate), a loaded modification and a loaded reversal (their delegate chosen again): the editor shows the
// same after the road, the VAT box stays locked, and the stored row says what it showed. A window that refuses a
// document with lines meets the new invoice before its line and shows its refusal to a loaded one. The control: a new
// document whose number nobody typed takes the number proposed after the road. A new invoice's printout says the
// same.
TEST_F(CampuriPastrate, DrumurileAltorFerestreLasaDocumentulCumLArata) {
    struct Drum {
        const char* nume;
        std::function<void()> ruleaza;
        bool reincarca = false;  // the road reloads the kind's defaults
        // the window refuses a document with lines, saying this: a new invoice's line is typed after the road
        const char* refuzCuLinii = nullptr;
    };
    const QList<Drum> drumuri = {
        {"niciunul", [] {}},
        {"Optiuni inchise nesalvate", [&] { meniu(comenzi::OptiuniOptiuni, [](QDialog* d) { d->reject(); }); }, true},
        {"Optiuni salvate", [&] { optiuniSalvate(); }, true},
        {"Facturi in alb", [&] { meniu(comenzi::FacturiAlb, [](QDialog* d) { d->close(); }); }, true},
        {"alt delegat facut global",
         [&] {
             delegatulZeteiFacutGlobal();
             ASSERT_EQ(randuri::numara("select count(*) from delegati where nume='Ana Ene' and \"GLOBAL\"=1"), 1);
         }},
        {"Nomenclator monezi",
         [] {
             frmMonezi f;
             ferestre::ruleaza(f);
         }},
        {"furnizorul de lucru salvat", [&] { furnizorulDeLucruSalvat(); }, true,
         "Nu se poate modifica furnizorul in timp ce modificati un document!"},
    };
    enum class Fel { Nou, Modificare, Stornare };
    int cantitate = 0;
    for (const Drum& d : drumuri) {
        for (const Fel fel : {Fel::Nou, Fel::Modificare, Fel::Stornare}) {
            SCOPED_TRACE(std::string(d.nume) + (fel == Fel::Modificare ? " / modificare"
                                                : fel == Fel::Stornare ? " / stornare"
                                                                       : " / nou"));
            bd::executa("update delegati set \"GLOBAL\"=0");
            const auto& c = ed().controale();
            int idf = 0;
            if (fel == Fel::Nou) {
                ed().antetEditor().alegeClient(delta);
                c.txtNumar->setFocus();
                tasteaza(QString::number(500 + ++cantitate));
                c.txtCotaTVA->setFocus();
                tasteaza("21");
                if (!d.refuzCuLinii) {
                    linieVar(QString::number(cantitate));
                    ASSERT_FALSE(c.txtCotaTVA->isEnabled()) << "a line locks the VAT rate";
                }
            } else {
                idf = factura();
                ASSERT_TRUE(socluri::editor().modificaFactura(idf, fel == Fel::Stornare))
                    << raspunsuri->ultimulText().toStdString();
                c.cmbDelegat->setCurrentIndex(c.cmbDelegat->findData(ionPop));
            }
            c.cmbModPlata->setCurrentIndex(c.cmbModPlata->findText("virament bancar"));
            ASSERT_EQ(c.cmbModPlata->currentText(), "virament bancar");
            const Campuri inainte = aratat();
            ASSERT_EQ(inainte.delegat, "Ion Pop");
            ASSERT_EQ(inainte.transport, "B-01-XYZ");
            const bool cotaActiva = c.txtCotaTVA->isEnabled();
            raspunsuri->afisate.clear();
            d.ruleaza();
            activeaza();
            if (d.refuzCuLinii && fel != Fel::Nou) {
                ASSERT_EQ(raspunsuri->afisate.size(), 1);
                EXPECT_EQ(raspunsuri->ultimulText(), d.refuzCuLinii);
            } else {
                EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
            }
            EXPECT_EQ(aratat(), inainte) << "what the editor shows";
            EXPECT_EQ(c.txtCotaTVA->isEnabled(), cotaActiva) << "the VAT box";
            if (fel == Fel::Nou && d.refuzCuLinii) linieVar(QString::number(cantitate));
            const int ultim = ultimaFactura();
            inregistreaza();
            const int id =
                bd::scalar("select coalesce(max(id),0) from facturi where id>? or id=?", {ultim, idf}).toInt();
            ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
            ASSERT_FALSE(ed().modificareInCurs()) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(stocat(id), inainte) << raspunsuri->ultimulText().toStdString();
            if (fel == Fel::Nou) {
                // the printout says what the editor showed
                const QString t = tiparit(id);
                for (const QString& camp :
                     {"Factura serie " + inainte.serie + " nr. " + inainte.numar, inainte.client,
                      "Cota TVA: " + inainte.cotaTva + " %", "Mod de plata: " + inainte.modPlata,
                      "Delegat: " + inainte.delegat, "carte de identitate " + inainte.biSeria + ' ' + inainte.biNumar,
                      "Mijloc de transport: " + inainte.transport})
                    EXPECT_TRUE(t.contains(camp)) << camp.toStdString() << "\n" << t.toStdString();
            }
        }
        // the control: a number nobody typed is the next document's default; another desk took it meanwhile
        const auto& c = ed().controale();
        const int propus = c.txtNumar->text().toInt();
        documenttest::Document{.idFurnizor = idFirma, .idClient = delta, .numar = propus, .idMoneda = ron}.scrie();
        d.ruleaza();
        activeaza();
        EXPECT_EQ(c.txtNumar->text().toInt(), d.reincarca ? propus + 1 : propus);
        EXPECT_EQ(c.cmbModPlata->currentText(), "");
        EXPECT_TRUE(c.txtCotaTVA->isEnabled());
    }
}

// A new EUR invoice priced at 4.9772 while the table's rate changes: the rates window's question defaults to keeping
// the rate, "Nu" holds through the next close of that window, another desk's save is asked at the registration (Enter
// keeps the rate). The control: the next document is priced at the rate the "Moneda curenta" window shows.
class CursulDocumentului : public CampuriPastrate {
protected:
    void SetUp() override {
        CampuriPastrate::SetUp();
        setari::scrie("NomenclatorProduse", "False");
        setari::scrie("PreturiFaraTva", "True");
        ed().seteazaNomenclator();
        eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',4.97716) returning idmoneda"));
        usd = int(bd::insereaza("insert into monezi(nume,curs) values('USD',4.5) returning idmoneda"));
        socluri::editor().moneziSchimbate();
    }
    // The working currency chosen in the "Moneda curenta" window, which shows the rate a new document takes.
    QString alegeMonedaDeLucru(int id) {
        QString curs;
        meniu(comenzi::OptiuniMoneda, [&](QDialog* d) {
            auto* f = static_cast<frmMoneda*>(d);
            f->cmbMoneda->setCurrentIndex(f->cmbMoneda->findData(id));
            curs = f->txtCurs->text();
            f->cmdInchide->click();
        });
        return curs;
    }
    void linieNoua() {
        ed().antetEditor().alegeClient(delta);
        activeaza();
        linie("Serviciu", "buc", "1000", QString::number(++pret));
        ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    }
    void salveazaCurs(const QString& curs) {
        frmMonezi f;
        ferestre::ruleaza(f, [&] {
            for (int r = 0; r < f.grdMonezi->rowCount(); ++r)
                if (ferestre::celula(f.grdMonezi, r, 0) == "EUR") {
                    f.grdMonezi->setCurrentCell(r, 0);
                    emit f.grdMonezi->cellClicked(r, 0);
                }
            f.cmdModif_Click();
            f.txtCurs->setText(curs);
            f.cmdSalvare_Click();
        });
    }
    // The rate question shown since the last clear, or null.
    const mesaje::Mesaj* intrebareCurs() const {
        for (const mesaje::Mesaj& m : raspunsuri->afisate)
            if (m.text.startsWith("Cursul monedei EUR s-a schimbat")) return &m;
        return nullptr;
    }
    static QString cursStocat() {
        return QString::number(bd::scalar("select curs from facturi where id=(select max(id) from facturi)").toDouble(),
                               'g', 10);
    }
    int eur = 0, usd = 0, pret = 10;
};

TEST_F(CursulDocumentului, IntrebareaImplicitNuSiRaspunsulTine) {
    ASSERT_EQ(alegeMonedaDeLucru(eur), "4.9772");
    linieNoua();

    // the rates window: asked once, Enter keeps the rate, and the answer holds through the next close
    raspunsuri->afisate.clear();
    salveazaCurs("4.98");
    const mesaje::Mesaj* m = intrebareCurs();
    ASSERT_NE(m, nullptr) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(m->implicitNu) << "the default keeps the rate the lines were priced at";
    raspunsuri->afisate.clear();
    {
        frmMonezi inchisFaraSchimbare;
        ferestre::ruleaza(inchisFaraSchimbare);
    }
    EXPECT_EQ(intrebareCurs(), nullptr) << "asked again after No";

    // another desk saves a rate: asked at the registration, the default keeps it
    bd::executa("update monezi set curs=5.1234 where idmoneda=?", {eur});
    raspunsuri->afisate.clear();
    raspunsuri->raspunsuri.clear();
    raspunsuri->raspuns(mesaje::No).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    const int ultima = ultimaFactura();
    ed().controale().cmdInregistreaza->click();
    raspunsuri->raspunsuri.clear();
    m = intrebareCurs();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->implicitNu);
    ASSERT_GT(ultimaFactura(), ultima) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(cursStocat(), "4.9772");

    // the control: the window shows the table's rate, and the next document is stored at the table's rate when its
    // first line is typed (a download after the window showed it included), with no question
    EXPECT_EQ(alegeMonedaDeLucru(eur), "5.1234");
    bd::executa("update monezi set curs=4.9912 where idmoneda=?", {eur});
    linieNoua();
    raspunsuri->afisate.clear();
    inregistreaza();
    EXPECT_EQ(intrebareCurs(), nullptr);
    EXPECT_EQ(cursStocat(), "4.9912");
    EXPECT_EQ(alegeMonedaDeLucru(eur), "4.9912");
}

// The entry row's currency follows the working currency while the document has no line, and stays with the
// document's currency once it has one.
TEST_F(CursulDocumentului, RandulDeIntrareUrmeazaMonedaDeLucruPanaLaPrimaLinie) {
    const auto& c = ed().controale();
    alegeMonedaDeLucru(usd);
    EXPECT_EQ(c.cmbMoneda->currentData().toInt(), usd);
    alegeMonedaDeLucru(eur);
    EXPECT_EQ(c.cmbMoneda->currentData().toInt(), eur);
    linieNoua();
    alegeMonedaDeLucru(usd);
    EXPECT_EQ(c.cmbMoneda->currentData().toInt(), eur) << "the document's currency is fixed at its first line";
}

// A firm switch that drops a new document holding its own currency, rate and decimals (a price typed with four
// decimals raised them; a document with lines is refused the switch): the next document starts in the session's
// working values, not in the dropped document's.
TEST_F(CursulDocumentului, SchimbareaFirmeiLasaMonedaDocumentului) {
    const int alta = randuri::firma("Firma Beta", {}, "BB");
    alegeMonedaDeLucru(eur);
    ed().antetEditor().alegeClient(delta);
    ed().antetEditor().ridicaPrecizia(4);  // as the entry row does for a price of 12.3456
    ASSERT_EQ(ed().antetEditor().moneda().precizie, 4);
    raspunsuri->raspuns(mesaje::Yes);
    fereastra().alegereFurnizor();
    ASSERT_TRUE(raspunsuri->ultimulText().startsWith("Schimbarea furnizorului"));
    ASSERT_TRUE(socluri::principala().alegeFurnizorDinLista(alta)) << raspunsuri->ultimulText().toStdString();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(sesiune().idFirma(), alta);
    EXPECT_FALSE(ed().antetEditor().monedaProprie) << "the dropped document's currency";
    EXPECT_EQ(ed().antetEditor().moneda().precizie, 2);
}

// ---- The editor's own client window, the delegates window's save, a refused delegate, the list's commands ----

// The message shown since the last clear that starts so, or null.
static const mesaje::Mesaj* afisat(const mesaje::RaspunsScriptat& r, const QString& inceput) {
    for (const mesaje::Mesaj& m : r.afisate)
        if (m.text.startsWith(inceput)) return &m;
    return nullptr;
}

// The client window opened by the editor's "Modifica": closed with "Anuleaza" the document keeps its delegate, card and
// transport (listed or typed); saved, the client's boxes show the saved data, and a card typed on the document that
// differs from the list's is offered ("Nu" by default keeps what was typed). What the editor shows is stored and
// printed.
TEST_F(CampuriPastrate, FereastraClientuluiDinEditorLasaDelegatulDocumentului) {
    struct Caz {
        const char* nume;
        bool salveaza;
        const char* scris;  // the card number typed on the document, or none
        std::optional<mesaje::Raspuns> intrebare;
        const char* numarFinal;
        bool doiDelegati = false;  // the client has another: none is chosen for the operator
    };
    const Caz cazuri[] = {
        {"Anuleaza", false, nullptr, std::nullopt, "123456"},
        {"Anuleaza, doi delegati", false, nullptr, std::nullopt, "123456", true},
        {"salvat, doi delegati", true, nullptr, std::nullopt, "123456", true},
        {"Anuleaza, numar scris", false, "777777", std::nullopt, "777777"},
        {"salvat", true, nullptr, std::nullopt, "123456"},
        {"salvat, numar scris, Nu", true, "777777", mesaje::No, "777777"},
        {"salvat, numar scris, Da", true, "777777", mesaje::Yes, "123456"},
    };
    const auto& c = ed().controale();
    int n = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        bd::executa("update delegati set binumar='123456' where id=?", {ionPop});
        const int alDoilea = caz.doiDelegati ? delegat(delta, "Maria Ene", "XZ", "111111", "B-99-ZZZ") : 0;
        ed().antetEditor().alegeClient(delta);
        linieVar("1");
        if (caz.doiDelegati) c.cmbDelegat->setCurrentIndex(c.cmbDelegat->findData(ionPop));
        ASSERT_EQ(c.cmbDelegat->currentText(), "Ion Pop");
        if (caz.scris) {
            c.txtBINumar->setFocus();
            tasteaza(caz.scris);
        }
        const Campuri inainte = aratat();
        const QString sediu = QStringLiteral("Str. Noua ") + QString::number(++n);
        raspunsuri->afisate.clear();
        raspunsuri->raspunsuri.clear();
        if (caz.intrebare) raspunsuri->raspuns(*caz.intrebare);
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* f = qobject_cast<frmClient*>(w);
            ASSERT_NE(f, nullptr);
            if (caz.salveaza) {
                f->txtSediu->setText(sediu);
                f->cmdOK->click();
            } else {
                f->cmdAnuleaza->click();
            }
        });
        c.cmdModificaClient->click();
        ASSERT_TRUE(sofer.aRulat());
        activeaza();
        const mesaje::Mesaj* oferta = afisat(*raspunsuri, "Datele delegatului Ion Pop");
        EXPECT_EQ(oferta != nullptr, caz.intrebare.has_value()) << raspunsuri->ultimulText().toStdString();
        if (oferta) {
            EXPECT_TRUE(oferta->implicitNu);
        }
        Campuri asteptat = inainte;
        asteptat.biNumar = caz.numarFinal;
        EXPECT_EQ(aratat(), asteptat) << "what the editor shows";
        if (caz.salveaza) {
            EXPECT_EQ(c.txtSediuClient->text(), sediu);
        }

        const int ultim = ultimaFactura();
        inregistreaza();
        const int id = ultimaFactura();
        ASSERT_GT(id, ultim) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(stocat(id), asteptat);
        EXPECT_TRUE(tiparit(id).contains(QStringLiteral("carte de identitate AB ") + caz.numarFinal));
        if (alDoilea) bd::executa("delete from delegati where id=?", {alDoilea});
    }
}

// A delegate's card corrected and saved in "Lista Delegati" while an invoice naming the delegate is open (new, or
// loaded for modification): the editor shows the correction, the registration keeps it and the invoice prints it; the
// transport the operator typed in the editor is what the registration writes.
TEST_F(CampuriPastrate, CorecturaDinListaDelegatilorRamaneLaInregistrare) {
    enum class Fel { Nou, Modificare };
    const auto& c = ed().controale();
    for (const Fel fel : {Fel::Nou, Fel::Modificare}) {
        SCOPED_TRACE(fel == Fel::Nou ? "nou" : "modificare");
        bd::executa("update delegati set biseria='AB',binumar='123456',mijloctransport='B-01-XYZ' where id=?",
                    {ionPop});
        int idf = 0;
        if (fel == Fel::Nou) {
            ed().antetEditor().alegeClient(delta);
            linieVar("1");
        } else {
            idf = factura();
            ASSERT_TRUE(socluri::editor().modificaFactura(idf, false)) << raspunsuri->ultimulText().toStdString();
            c.cmbDelegat->setCurrentIndex(c.cmbDelegat->findData(ionPop));
        }
        ASSERT_EQ(c.txtBINumar->text(), "123456");
        c.txtMijlocTransport->setFocus();
        tasteaza("TR-99");

        {
            frmDelegati f;
            for (int r = 0; r < f.grdClienti->rowCount(); ++r)
                if (ferestre::celula(f.grdClienti, r, 0) == "Delta SRL") f.grdClienti->setCurrentCell(r, 0);
            ASSERT_EQ(ferestre::celula(f.grdDelegati, 0, 0), "Ion Pop");
            f.grdDelegati->setCurrentCell(0, 0);
            f.grdDelegati_Click();
            f.txtBINumar->setText("999999");
            f.cmdAdauga_Click();
        }
        activeaza();
        ASSERT_EQ(bd::scalar("select binumar from delegati where id=?", {ionPop}).toString(), "999999");
        EXPECT_EQ(c.cmbDelegat->currentText(), "Ion Pop");
        EXPECT_EQ(c.txtBINumar->text(), "999999") << "a card nobody typed on the document is the list's";
        EXPECT_EQ(c.txtMijlocTransport->text(), "TR-99") << "the transport typed stays";

        const int ultim = ultimaFactura();
        inregistreaza();
        const int id = bd::scalar("select coalesce(max(id),0) from facturi where id>? or id=?", {ultim, idf}).toInt();
        ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
        ASSERT_FALSE(ed().modificareInCurs()) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(bd::scalar("select binumar||'|'||mijloctransport from delegati where id=?", {ionPop}).toString(),
                  "999999|TR-99")
            << "the correction stays; what was typed is written";
        const Campuri s = stocat(id);
        EXPECT_EQ(s.delegat + '|' + s.biNumar + '|' + s.transport, "Ion Pop|999999|TR-99");
        if (fel == Fel::Nou) {
            const QString t = tiparit(id);
            EXPECT_TRUE(t.contains("carte de identitate AB 999999")) << t.toStdString();
            EXPECT_TRUE(t.contains("Mijloc de transport: TR-99")) << t.toStdString();
        }
    }
}

// A delegate another desk deleted while the invoice named it: after the refusal the box no longer offers it, and
// neither it nor its card and car stay on the document.
TEST_F(CampuriPastrate, DelegatulStersIntreTimpIeseDinCaseta) {
    const auto& c = ed().controale();
    ed().antetEditor().alegeClient(delta);
    linieVar("1");
    ASSERT_EQ(c.cmbDelegat->currentText(), "Ion Pop");
    bd::executa("delete from delegati where id=?", {ionPop});
    const int ultim = ultimaFactura();
    raspunsuri->afisate.clear();
    inregistreaza();
    ASSERT_NE(afisat(*raspunsuri, "Delegatul a fost sters intre timp"), nullptr)
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(ultimaFactura(), ultim);
    EXPECT_EQ(c.cmbDelegat->findData(ionPop), -1);
    EXPECT_EQ(c.cmbDelegat->currentText(), "");
    EXPECT_EQ(c.txtBISeria->text() + c.txtBINumar->text() + c.txtMijlocTransport->text(), "");
    EXPECT_EQ(ed().linii().document().numar(), 1) << "the rest of the document stays";
}

// The list's "Modifica", "Storneaza" and a note's "Genereaza factura" over an invoice being composed: asked first, "Nu"
// by default, which keeps the invoice (its line, contract and delegate); "Da" puts the chosen document in its place.
TEST_F(CampuriPastrate, ComenzileListeiIntreabaInainteSaInlocuiascaFacturaCompusa) {
    enum class Comanda { Modifica, Storneaza, Genereaza };
    const auto& c = ed().controale();
    for (const Comanda comanda : {Comanda::Modifica, Comanda::Storneaza, Comanda::Genereaza}) {
        for (const mesaje::Raspuns raspuns : {mesaje::No, mesaje::Yes}) {
            SCOPED_TRACE(std::string(comanda == Comanda::Modifica    ? "Modifica"
                                     : comanda == Comanda::Storneaza ? "Storneaza"
                                                                     : "Genereaza factura") +
                         (raspuns == mesaje::Yes ? " / Da" : " / Nu"));
            if (ed().modificareInCurs() || ed().facturaDinAvize()) {
                raspunsuri->raspuns(mesaje::Yes);
                c.cmdAnuleaza->click();
            }
            const bool aviz = comanda == Comanda::Genereaza;
            const int id = documentDeAzi(aviz ? zeta : delta, aviz ? int(CodTipAct::Aviz) : 0, "Nisip", 2, 5);
            ed().antetEditor().alegeClient(delta);
            linieVar("2");
            c.txtContract->setFocus();
            tasteaza("C-9");
            const Campuri inainte = aratat();
            ASSERT_EQ(inainte.delegat, "Ion Pop");

            raspunsuri->afisate.clear();
            raspunsuri->raspunsuri.clear();
            raspunsuri->raspuns(raspuns);
            // a reversal then asks its own question and whether to register it whole: partly, so it stays loaded
            if (comanda == Comanda::Storneaza) raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
            dinLista(id, comanda == Comanda::Modifica ? &frmFacturi::cmdModificare : &frmFacturi::cmdStornare);
            raspunsuri->raspunsuri.clear();
            const mesaje::Mesaj* m = nullptr;
            for (const mesaje::Mesaj& x : raspunsuri->afisate)
                if (x.text.contains("duce la pierderea datelor de pe factura curenta")) m = &x;
            ASSERT_NE(m, nullptr) << raspunsuri->ultimulText().toStdString();
            EXPECT_TRUE(m->implicitNu);
            if (raspuns == mesaje::No) {
                EXPECT_FALSE(ed().modificareInCurs());
                EXPECT_FALSE(ed().facturaDinAvize());
                EXPECT_EQ(ed().linii().document().numar(), 1);
                EXPECT_EQ(c.txtContract->text(), "C-9");
                EXPECT_EQ(aratat(), inainte);
                EXPECT_EQ(randuri::numara("select count(*) from blocari where idoperand=? and idoperatie=1", {id}), 0);
            } else if (comanda == Comanda::Genereaza) {
                EXPECT_TRUE(ed().facturaDinAvize()) << raspunsuri->ultimulText().toStdString();
                EXPECT_EQ(c.cmbClient->currentText(), "Zeta SRL");
            } else {
                EXPECT_EQ(fereastra().idFactCrt(), id) << raspunsuri->ultimulText().toStdString();
                EXPECT_EQ(c.txtContract->text(), "");
            }
        }
    }
}

// A new document whose client is chosen and whose only work is typed in its header: the extra text (its whole 2,400
// characters, through its window), the number, the due date, the receipt number of an invoice with its fiscal receipt.
// The list's "Modifica" asks first, "Nu" by default, which keeps what was typed; a client alone, or the receipt's kind
// chosen and nothing typed, is replaced with no question.
TEST_F(CampuriPastrate, ComenzileListeiIntreabaPentruAntetulTastat) {
    const auto& c = ed().controale();
    QString alteInfo;
    while (alteInfo.size() < frmAlteInfo::maxCaractere) alteInfo += QStringLiteral("Livrare la sediu, etaj 2. ");
    alteInfo.truncate(frmAlteInfo::maxCaractere);
    struct Caz {
        const char* nume;
        int tip;                         // the kind's row
        std::function<void()> tasteaza;  // none: nothing typed
        std::function<QString()> citeste = {};
        QString tastat = {};
    };
    const QList<Caz> cazuri = {
        {"clientul singur", 0, {}},
        {"Factura + Bon fiscal fara nimic tastat", 4, {}},
        {"Alte informatii", 0,
         [&] {
             ferestre::SoferModal sofer([&](QWidget* w) {
                 auto* f = qobject_cast<frmAlteInfo*>(w);
                 ASSERT_NE(f, nullptr);
                 f->txtAlteInfo->setFocus();
                 QTest::keyClicks(f->txtAlteInfo, alteInfo);
                 f->close();
             });
             c.cmdAlteInfo->click();
             ASSERT_TRUE(sofer.aRulat());
         },
         [&] { return ed().antetEditor().alteInfo; }, alteInfo},
        {"numarul", 0,
         [&] {
             c.txtNumar->setFocus();
             tasteaza("812");
         },
         [&] { return c.txtNumar->text(); }, "812"},
        {"scadenta", 0,
         [&] {
             c.txtScadenta->setFocus();
             tasteaza("15082026");
         },
         [&] { return c.txtScadenta->textData(); }, "15/08/2026"},
        {"numarul bonului", 4,
         [&] {
             c.txtNrBon->setFocus();
             tasteaza("57");
         },
         [&] { return c.txtNrBon->text(); }, "57"},
    };
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.nume);
        const int id = documentDeAzi(delta, 0, "Nisip", 2, 5);
        alegeTip(k.tip);
        ed().antetEditor().alegeClient(delta);
        if (k.tasteaza) {
            k.tasteaza();
            ASSERT_EQ(k.citeste(), k.tastat);
        }
        c.cmbModPlata->setFocus();
        activeaza();
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::No);
        dinLista(id, &frmFacturi::cmdModificare);
        raspunsuri->raspunsuri.clear();
        const mesaje::Mesaj* m = afisat(*raspunsuri, "Modificarea documentului selectat duce la pierderea datelor");
        if (k.tasteaza) {
            EXPECT_NE(m, nullptr) << raspunsuri->ultimulText().toStdString();
            EXPECT_TRUE(m && m->implicitNu);
            EXPECT_FALSE(ed().modificareInCurs());
            EXPECT_EQ(k.citeste(), k.tastat);
            EXPECT_EQ(c.cmbTipAct->currentIndex(), k.tip);
        } else {
            EXPECT_EQ(m, nullptr);
            EXPECT_EQ(fereastra().idFactCrt(), id) << raspunsuri->ultimulText().toStdString();
        }
        raspunsuri->raspuns(mesaje::Yes);
        c.cmdAnuleaza->click();
        raspunsuri->raspunsuri.clear();
        ASSERT_FALSE(ed().modificareInCurs());
    }
}

// A contract typed on a new document with no client chosen: the firm chooser and the firms list's choice ask first
// ("Nu" by default), and "Nu" keeps the firm and the contract.
TEST_F(CampuriPastrate, SchimbareaFirmeiIntreabaPentruContractulTastat) {
    const auto& c = ed().controale();
    const int alta = randuri::firma("Firma Beta", {}, "BB");
    ASSERT_EQ(c.cmbClient->currentIndex(), -1);
    c.txtContract->setFocus();
    tasteaza("C-7");
    for (const bool dinListaFirmelor : {false, true}) {
        SCOPED_TRACE(dinListaFirmelor ? "lista furnizorilor" : "alegerea furnizorului");
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::No);
        if (dinListaFirmelor) {
            frmFurnizori l;
            ASSERT_TRUE(l.selecteazaRandFurnizor(alta));
            l.cmdSelecteaza_Click();
        } else {
            fereastra().alegereFurnizor();
            EXPECT_FALSE(socluri::principala().alegeFurnizorDinLista(alta)) << "the chooser is not offered";
        }
        raspunsuri->raspunsuri.clear();
        activeaza();
        const mesaje::Mesaj* m = afisat(*raspunsuri, "Schimbarea furnizorului duce la pierderea datelor");
        ASSERT_NE(m, nullptr) << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(m->implicitNu);
        EXPECT_EQ(sesiune().idFirma(), idFirma);
        EXPECT_EQ(c.txtContract->text(), "C-7");
    }
}

// A due date the operator typed stays when the options' due days are saved, even one typed the same as the proposal;
// the control: a new document's due date nobody typed follows the days saved.
TEST_F(CampuriPastrate, ScadentaTastataRamaneLaZileleSalvateInOptiuni) {
    const auto& c = ed().controale();
    const auto zileSalvate = [&](const char* zile) {
        meniu(comenzi::OptiuniOptiuni, [&](QDialog* d) {
            auto* o = static_cast<frmOptiuni*>(d);
            o->txtScadentaImplicita->setText(zile);
            emit o->txtScadentaImplicita->editingFinished();
            o->cmdSalveaza->click();
        });
        ASSERT_EQ(tabelsetari::ZileScadenta.text(), zile) << raspunsuri->ultimulText().toStdString();
    };
    ed().antetEditor().alegeClient(delta);
    const QString propusa = c.txtScadenta->textData();
    ASSERT_EQ(c.txtScadenta->data(), ceas::azi().addDays(tabelsetari::ZileScadenta.text().toInt()));
    c.txtScadenta->setFocus();
    tasteaza(QString(propusa).remove('/'));
    ASSERT_EQ(c.txtScadenta->textData(), propusa);
    zileSalvate("45");
    EXPECT_EQ(c.txtScadenta->textData(), propusa) << "typed";

    raspunsuri->raspuns(mesaje::Yes);
    c.cmdAnuleaza->click();
    raspunsuri->raspunsuri.clear();
    ASSERT_EQ(c.txtScadenta->data(), ceas::azi().addDays(45));
    zileSalvate("10");
    EXPECT_EQ(c.txtScadenta->data(), ceas::azi().addDays(10)) << "proposed";
}

// ---- The VAT rate and the currency a document with lines holds ----

// A document with lines keeps the VAT rate its lines were priced at, new or loaded for modification or reversal: the
// box is greyed after the load and its kind's layout, a click and typed keys over it change nothing, the stored header
// says the lines' rate, and the next documents' default rate stays the setting's.
TEST_F(CampuriPastrate, CotaTvaBlocataPeDocumentulCuLinii) {
    enum class Fel { Nou, Modificare, Stornare };
    for (const Fel fel : {Fel::Nou, Fel::Modificare, Fel::Stornare}) {
        SCOPED_TRACE(fel == Fel::Nou ? "nou" : fel == Fel::Modificare ? "modificare" : "stornare");
        const auto& c = ed().controale();
        ASSERT_EQ(tabelsetari::CotaTVA.text(), "19");
        int idf = 0;
        if (fel == Fel::Nou) {
            ed().antetEditor().alegeClient(delta);
            linieVar("2");
            ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
        } else {
            idf = factura();
            ASSERT_TRUE(socluri::editor().modificaFactura(idf, fel == Fel::Stornare))
                << raspunsuri->ultimulText().toStdString();
        }
        activeaza();
        EXPECT_FALSE(c.txtCotaTVA->isEnabled()) << "greyed on a document with lines";
        QTest::mouseClick(c.txtCotaTVA, Qt::LeftButton);
        QTest::keyClick(c.txtCotaTVA, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c.txtCotaTVA, "9");
        QTest::keyClick(c.txtCotaTVA, Qt::Key_Tab);
        activeaza();
        EXPECT_EQ(c.txtCotaTVA->text(), "19");
        const int ultim = ultimaFactura();
        inregistreaza();
        const int id = bd::scalar("select coalesce(max(id),0) from facturi where id>? or id=?", {ultim, idf}).toInt();
        ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
        EXPECT_DOUBLE_EQ(bd::scalar("select cotatva from facturi where id=?", {id}).toDouble(), 19);
        EXPECT_EQ(randuri::numara("select count(*) from facturiproduse where idfactura=? and cotatva<>19", {id}), 0);
        EXPECT_EQ(tabelsetari::CotaTVA.text(), "19") << "the next documents' default";
        EXPECT_TRUE(c.txtCotaTVA->isEnabled()) << "the next document, without lines";
    }
}

// With "TVA per produs" each line carries its own rate: the header's VAT box is locked before the first line and after
// the last one goes, whether by the Delete key, the grid's menu or a merge that takes it away; the kind is free again.
// The control: VAT per invoice frees the box of a new document without lines, by each road.
TEST_F(CampuriPastrate, CotaTvaPerProdusBlocataSiDupaUltimaLinie) {
    const auto& c = ed().controale();
    ed().antetEditor().alegeClient(delta);
    for (const bool perProdus : {true, false}) {
        SCOPED_TRACE(perProdus ? "TVA per produs" : "TVA per factura");
        meniu(comenzi::OptiuniOptiuni, [&](QDialog* d) {
            auto* o = static_cast<frmOptiuni*>(d);
            (perProdus ? o->optTVAperProdus : o->optTVAperFactura)->setChecked(true);
            o->cmdSalveaza->click();
        });
        ASSERT_EQ(tabelsetari::TVAPerProdus.da(), perProdus) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(c.txtCotaTVA->isEnabled(), !perProdus) << "before the first line";
        const QList<std::pair<const char*, std::function<void()>>> drumuri = {
            {"tasta Delete",
             [&] {
                 raspunsuri->raspuns(mesaje::Yes);
                 c.grdProduse->setFocus();
                 c.grdProduse->setCurrentCell(0, 1);
                 QTest::keyClick(c.grdProduse, Qt::Key_Delete);
             }},
            {"meniul grilei",
             [&] {
                 raspunsuri->raspuns(mesaje::Yes);
                 c.grdProduse->setCurrentCell(0, 1);
                 c.mnuSterge->trigger();
             }},
            {"comasare", [&] { linieVar("-2"); }},
        };
        for (const auto& [nume, sterge] : drumuri) {
            SCOPED_TRACE(nume);
            linieVar("2");
            ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
            EXPECT_FALSE(c.txtCotaTVA->isEnabled());
            sterge();
            raspunsuri->raspunsuri.clear();
            activeaza();
            ASSERT_EQ(ed().linii().document().numar(), 0) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(c.txtCotaTVA->isEnabled(), !perProdus);
            EXPECT_TRUE(c.cmbTipAct->isEnabled());
        }
    }
}

// The currency and rate a document with lines holds are its own: its first line takes the table's rate for it (another
// desk changed it since the session read it) and leaves the session's working rate alone; "Moneda curenta" over it
// shows the document's currency and rate and says they are the document's, and opening it writes nothing of the
// session's. The control: with the document gone the window shows the table's rate again, as "Curs curent:".
TEST_F(CursulDocumentului, MonedaCurentaArataCursulDocumentului) {
    ASSERT_EQ(alegeMonedaDeLucru(eur), "4.9772");
    const double deLucru = sesiune().cursCurent();
    bd::executa("update monezi set curs=5.1234 where idmoneda=?", {eur});  // another desk
    linieNoua();
    EXPECT_DOUBLE_EQ(ed().antetEditor().moneda().curs, 5.1234);
    EXPECT_DOUBLE_EQ(sesiune().cursCurent(), deLucru) << "the editor writes nothing of the session's";

    bd::executa("update monezi set curs=5.3 where idmoneda=?", {eur});
    struct Aratat {
        int moneda = 0;
        QString curs, eticheta;
        bool alegere = true;
    };
    const auto fereastraMonedei = [&] {
        Aratat a;
        meniu(comenzi::OptiuniMoneda, [&](QDialog* d) {
            auto* f = static_cast<frmMoneda*>(d);
            a.moneda = f->cmbMoneda->currentData().toInt();
            a.curs = f->txtCurs->text();
            a.eticheta = f->LabelCurs->text();
            a.alegere = f->cmbMoneda->isEnabled();
            f->cmdInchide->click();
        });
        return a;
    };
    const Aratat peDocument = fereastraMonedei();
    EXPECT_EQ(peDocument.moneda, eur);
    EXPECT_EQ(peDocument.curs, "5.1234");
    EXPECT_EQ(peDocument.eticheta, "Curs document curent:");
    EXPECT_FALSE(peDocument.alegere);
    EXPECT_DOUBLE_EQ(sesiune().cursCurent(), deLucru);
    EXPECT_DOUBLE_EQ(ed().antetEditor().moneda().curs, 5.1234);

    raspunsuri->raspuns(mesaje::Yes);
    ed().controale().cmdAnuleaza->click();
    ASSERT_EQ(ed().linii().document().numar(), 0);
    const Aratat faraDocument = fereastraMonedei();
    EXPECT_EQ(faraDocument.moneda, eur);
    EXPECT_EQ(faraDocument.curs, "5.3");
    EXPECT_EQ(faraDocument.eticheta, "Curs curent:");
    EXPECT_TRUE(faraDocument.alegere);
}

// ---- The firm switch over a new document ----

// A new invoice whose working firm another desk deleted: the registration refuses it; the main menu's firm chooser
// and the firm list then name a new document and say what to do (not "modificati", which is a loaded one's), and doing
// what they say (cancel the document, then choose the firm) switches the firm.
TEST_F(CampuriPastrate, FurnizorulStersDocumentulNouSpuneCeEDeFacut) {
    const int alta = randuri::firma("Firma Beta", {}, "BB");
    ed().antetEditor().alegeClient(delta);
    linieVar("1");
    ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    modFurnizori::stergeFurnizor(idFirma, modFurnizori::continut(idFirma));  // another desk
    raspunsuri->afisate.clear();
    inregistreaza();
    ASSERT_TRUE(raspunsuri->aAfisat("Furnizorul a fost sters intre timp")) << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(ed().linii().document().numar(), 1);

    raspunsuri->afisate.clear();
    fereastra().alegereFurnizor();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Nu se poate schimba furnizorul cat timp documentul nou din editor are produse! Inregistrati sau anulati "
              "documentul, apoi schimbati furnizorul.");
    {
        frmFurnizori l;
        ASSERT_TRUE(l.selecteazaRandFurnizor(alta));
        l.cmdSelecteaza_Click();
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Nu se poate schimba furnizorul cat timp documentul nou din editor are produse! Inregistrati sau "
                  "anulati documentul, apoi schimbati furnizorul.");
        l.cmdModifica_Click();
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Nu se poate modifica furnizorul cat timp documentul nou din editor are produse! Inregistrati sau "
                  "anulati documentul, apoi modificati furnizorul.");
    }
    activeaza();
    EXPECT_EQ(sesiune().idFirma(), idFirma);

    raspunsuri->raspuns(mesaje::Yes);
    ed().controale().cmdAnuleaza->click();
    ASSERT_EQ(ed().linii().document().numar(), 0) << raspunsuri->ultimulText().toStdString();
    raspunsuri->raspunsuri.clear();
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes);  // the client still chosen: the usual question
    fereastra().alegereFurnizor();
    ASSERT_TRUE(socluri::principala().alegeFurnizorDinLista(alta)) << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith("Schimbarea furnizorului duce la pierderea datelor"));
    EXPECT_TRUE(raspunsuri->afisate[0].implicitNu);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(sesiune().idFirma(), alta);
}

// ---- The document's state through every road that puts it back ----

// Every road that lays the kind out again or reads the header back while a document is open, over every kind the
// editor composes or loads, each case typing over what the operator can with a value of its own: the delegate's card
// number and car over the list's (its series left as the list's), the number, the VAT rate (0 with reverse charge on
// the invoice), the due date, the contract, the notes' number or the note's mention; a client's name typed and not
// chosen; the receipt number of an invoice with its fiscal receipt, its own number not typed. After the road the editor
// shows the same; registered, the rows say it (the typed papers written to the delegate's row, the series nobody typed
// not: another desk's correction of it stays) and the printout says it. The invoice with its receipt is judged by the
// document its registration composes (its print needs the device); a receipt number nobody typed follows the counter.
class StareaDocumentului : public CampuriPastrate {
protected:
    enum class Fel { Factura, Proforma, Aviz, Modificare, Stornare, ClientScris, Periodica, FacturaBon };
    struct Aratat {
        QString client, numar, cota, scadenta, contract, observatii, delegat, biSeria, biNumar, transport, zile, moneda,
            bon;
        bool clientAles = false, taxareInversa = false;
        bool operator==(const Aratat&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Aratat& a) {
        return o << QStringList{a.client,  a.numar,   a.cota,      a.scadenta, a.contract, a.observatii, a.delegat,
                                a.biSeria, a.biNumar, a.transport, a.zile,     a.moneda,   a.bon}
                        .join('|')
                        .toStdString()
                 << (a.clientAles ? " ales" : " scris") << (a.taxareInversa ? " taxare inversa" : "");
    }
    Aratat aratatTot() {
        const auto& c = ed().controale();
        const auto m = ed().antetEditor().moneda();
        return {c.cmbClient->currentText(),
                c.txtNumar->text(),
                QString::number(modGeneral::numarDinInceput(c.txtCotaTVA->text())),
                c.txtScadenta->textData(),
                c.txtContract->text(),
                c.cmbTipAct->currentIndex() == 2 ? c.cmbObs->currentText() : c.txtNrAviz->text(),
                c.cmbDelegat->currentText(),
                c.txtBISeria->text(),
                c.txtBINumar->text(),
                c.txtMijlocTransport->text(),
                c.txtZileScadenta->isVisibleTo(c.txtZileScadenta->window()) ? c.txtZileScadenta->text() : QString(),
                modCursBNR::getNumeMoneda(m.idMoneda) + ' ' + QString::number(modGeneral::rotunjeste(m.curs, 4)),
                c.txtNrBon->isVisibleTo(c.txtNrBon->window()) ? c.txtNrBon->text() : QString(),
                c.cmbClient->currentIndex() >= 0,
                c.chkTaxareInversa->isChecked()};
    }
    static Aratat stocatTot(int id) {
        bd::Interogare q(
            "select c.denumire, f.numar, f.cotatva, f.scadenta, f.contract, f.observatii, f.tip, d.nume, d.biseria, "
            "d.binumar, d.mijloctransport, (select first 1 p.zilescadenta from facturiperiodice p where "
            "p.idfactura=f.id) as zile, m.nume as moneda, f.curs from facturi f left join clienti c on "
            "c.id=f.idclient left join delegati d on d.id=f.iddelegat left join monezi m on m.idmoneda=f.idmoneda "
            "where f.id=?",
            {id});
        if (!q.next()) return {};
        return {q.text("denumire"),
                QString::number(q.intreg("numar")),
                QString::number(q.numar("cotatva")),
                q.valoare("scadenta").toDate().toString("dd/MM/yyyy"),
                q.text("contract"),
                q.text("observatii"),
                q.text("nume"),
                q.text("biseria"),
                q.text("binumar"),
                q.text("mijloctransport"),
                q.esteNull("zile") ? QString() : QString::number(q.intreg("zile")),
                q.text("moneda") + ' ' + QString::number(modGeneral::rotunjeste(q.numar("curs"), 4)),
                QString(),
                true,
                q.intreg("tip") == CodTipAct::FacturaTaxareInversa};
    }
    struct Drum {
        const char* nume;
        std::function<void()> ruleaza;
        // the window refuses a document with lines or a loaded one, saying this: a new document's line is typed
        // after the road
        const char* refuzCuLinii = nullptr;
        bool cuClientAles = false;  // the road needs a chosen client
    };
    QList<Drum> drumuri() {
        return {
            {"niciunul", [] {}},
            {"Optiuni inchise cu Esc",
             [&] { meniu(comenzi::OptiuniOptiuni, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }); }},
            {"Optiuni salvate", [&] { optiuniSalvate(); }},
            {"Tiparire documente in alb", [&] { meniu(comenzi::FacturiAlb, [](QDialog* d) { d->close(); }); }},
            {"Definire serii documente din editor",
             [&] {
                 ferestre::SoferModal sofer([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
                 activeaza();
                 QTest::mouseDClick(ed().controale().FrameColoanaMijloc, Qt::LeftButton);
                 activeaza();
                 ASSERT_TRUE(sofer.aRulat());
             }},
            {"furnizorul de lucru salvat", [&] { furnizorulDeLucruSalvat(); }, "Nu se poate modifica furnizorul"},
            {"seriile unui furnizor nou",
             [&] {
                 meniu(comenzi::FurnizoriAdauga, [](QDialog* d) {
                     auto* f = qobject_cast<frmFurnizor*>(d);
                     ASSERT_NE(f, nullptr);
                     ferestre::SoferModal serii([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
                     f->cmdSerii->click();
                     ASSERT_TRUE(serii.aRulat());
                     f->cmdAnuleaza->click();
                 });
             }},
            {"Moneda de lucru",
             [&] {
                 meniu(comenzi::OptiuniMoneda, [](QDialog* d) { static_cast<frmMoneda*>(d)->cmdInchide->click(); });
             }},
            {"Nomenclator monezi",
             [] {
                 frmMonezi f;
                 ferestre::ruleaza(f);
             }},
            {"fereastra clientului inchisa",
             [&] {
                 ferestre::SoferModal sofer([](QWidget* w) {
                     auto* f = qobject_cast<frmClient*>(w);
                     ASSERT_NE(f, nullptr);
                     f->cmdAnuleaza->click();
                 });
                 ed().controale().cmdModificaClient->click();
                 ASSERT_TRUE(sofer.aRulat());
             },
             nullptr, true},
            {"lista delegatilor salvata", [&] { delegatulZeteiFacutGlobal(); }},
        };
    }

    void SetUp() override {
        CampuriPastrate::SetUp();
        eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',4.97716) returning idmoneda"));
        socluri::editor().moneziSchimbate();
    }
    // The working currency chosen in the "Moneda curenta" window.
    void monedaDeLucru(int id) {
        meniu(comenzi::OptiuniMoneda, [&](QDialog* d) {
            auto* f = static_cast<frmMoneda*>(d);
            f->cmbMoneda->setCurrentIndex(f->cmbMoneda->findData(id));
            f->cmdInchide->click();
        });
        ASSERT_EQ(sesiune().idMonedaCurenta(), id);
    }
    int eur = 0;

    void tabel(Fel fel) {
        const auto& c = ed().controale();
        int n = 0;
        for (const Drum& d : drumuri()) {
            if (d.cuClientAles && fel == Fel::ClientScris) continue;
            SCOPED_TRACE(d.nume);
            ++n;
            bd::executa(
                "update delegati set \"GLOBAL\"=0, biseria='AB', binumar='123456', mijloctransport='B-01-ABC' "
                "where id=?",
                {ionPop});
            bd::executa("update delegati set \"GLOBAL\"=0");
            const bool nou = fel != Fel::Modificare && fel != Fel::Stornare;
            const bool linieDupa = nou && d.refuzCuLinii;
            int idf = 0;
            if (nou) {
                alegeTip(fel == Fel::Proforma     ? 1
                         : fel == Fel::Aviz       ? 2
                         : fel == Fel::FacturaBon ? 4
                         : fel == Fel::Periodica  ? 5
                                                  : 0);
                // the proforma in euro: its first line makes the working currency and rate its own
                if (fel == Fel::Proforma) monedaDeLucru(eur);
                if (fel == Fel::ClientScris) {
                    c.cmbClient->setFocus();
                    QTest::keyClick(c.cmbClient, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(c.cmbClient, "Client Nescris In Lista");
                    c.txtNumar->setFocus();
                    ASSERT_EQ(c.cmbClient->currentIndex(), -1);
                } else {
                    ed().antetEditor().alegeClient(delta);
                }
                if (fel == Fel::FacturaBon) {
                    // the receipt number typed, the invoice's own left as proposed
                    ASSERT_TRUE(c.txtNrBon->isVisibleTo(&fereastra()));
                    ASSERT_EQ(c.txtNrBon->text(), "1");
                    c.txtNrBon->setFocus();
                    tasteaza(QString::number(50 + n));
                } else if (c.txtNumar->isVisibleTo(&fereastra())) {
                    c.txtNumar->setFocus();
                    tasteaza(QString::number(700 + n * 10 + int(fel)));
                }
                if (c.txtZileScadenta->isVisibleTo(&fereastra())) {
                    c.txtZileScadenta->setFocus();
                    tasteaza(QString::number(40 + n));
                }
                if (fel == Fel::Periodica) {
                    // its schedule, as the schedule window saves it: the first of every month
                    modFacturiPeriodice::Planificare p = ed().planificare();
                    p.luni = {0};
                    p.zile = {1};
                    socluri::editor().seteazaPlanificare(p);
                }
                if (fel == Fel::Factura || fel == Fel::Proforma) {
                    c.txtCotaTVA->setFocus();
                    tasteaza(fel == Fel::Factura ? "0" : "21");
                    if (fel == Fel::Factura) {
                        ASSERT_TRUE(c.chkTaxareInversa->isVisible());
                        if (!c.chkTaxareInversa->isChecked()) c.chkTaxareInversa->click();
                        ASSERT_TRUE(c.chkTaxareInversa->isChecked());
                    }
                }
                if (!linieDupa && fel != Fel::ClientScris) linieVar("1");
            } else {
                idf = factura();
                ASSERT_TRUE(socluri::editor().modificaFactura(idf, fel == Fel::Stornare))
                    << raspunsuri->ultimulText().toStdString();
                c.cmbDelegat->setCurrentIndex(c.cmbDelegat->findData(ionPop));
            }
            if (fel != Fel::ClientScris) {
                ASSERT_EQ(c.cmbDelegat->currentText(), "Ion Pop");
                ASSERT_EQ(c.txtMijlocTransport->text(), "B-01-ABC");
                c.txtBINumar->setFocus();
                tasteaza(QString::number(900000 + n));
                c.txtMijlocTransport->setFocus();
                tasteaza("B-99-N" + QString::number(n));
            }
            if (c.txtScadenta->isVisibleTo(&fereastra())) c.txtScadenta->seteazaData(QDate(2026, 7, n));
            if (c.txtContract->isVisibleTo(&fereastra())) {
                c.txtContract->setFocus();
                tasteaza("C-" + QString::number(n));
            }
            if (fel == Fel::Aviz) {
                c.cmbObs->setFocus();
                QTest::keyClick(c.cmbObs, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(c.cmbObs, "Mentiune " + QString::number(n));
            } else if (c.txtNrAviz->isVisibleTo(&fereastra())) {
                c.txtNrAviz->setFocus();
                tasteaza("AV-" + QString::number(n));
            }
            // a receipt's kind lays out "numerar", which makes it due on its date when left: the card instead
            if (fel == Fel::FacturaBon) c.cmbModPlata->setCurrentIndex(c.cmbModPlata->findText("carte credit"));
            c.cmbModPlata->setFocus();  // the last field left
            activeaza();
            const Aratat inainte = aratatTot();
            raspunsuri->afisate.clear();
            d.ruleaza();
            activeaza();
            const bool refuzat = d.refuzCuLinii && !linieDupa;
            if (refuzat) {
                ASSERT_EQ(raspunsuri->afisate.size(), 1);
                EXPECT_TRUE(raspunsuri->ultimulText().startsWith(d.refuzCuLinii))
                    << raspunsuri->ultimulText().toStdString();
            } else {
                EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
            }
            EXPECT_EQ(aratatTot(), inainte) << "what the editor shows";
            EXPECT_FALSE(c.cmbTipAct->isEnabled() && ed().linii().document().numar() > 0) << "the kind box";
            if (fel == Fel::FacturaBon) {
                const compus::DocumentCompus d = ed().documentCompus();
                EXPECT_EQ(d.numarBon, 50 + n) << "the receipt number the registration would store";
                EXPECT_EQ(d.numar,
                          modFurnizori::getNumarUrmator(idFirma, numerotare::Familie::Factura, QString(), ceas::azi()))
                    << "the invoice's own number, proposed";
            }
            if (fel == Fel::ClientScris || fel == Fel::FacturaBon) {
                // nothing to register without a client (nor without the device): the next case starts anew
                raspunsuri->raspuns(mesaje::Yes);
                c.cmdAnuleaza->click();
                raspunsuri->raspunsuri.clear();
                continue;
            }
            if (linieDupa) linieVar("1");
            // another desk corrects the delegate's series meanwhile: nobody typed it on this document
            bd::executa("update delegati set biseria='ZZ' where id=?", {ionPop});
            const int ultim = ultimaFactura();
            inregistreaza();
            const int id =
                bd::scalar("select coalesce(max(id),0) from facturi where id>? or id=?", {ultim, idf}).toInt();
            ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
            ASSERT_FALSE(ed().modificareInCurs()) << raspunsuri->ultimulText().toStdString();
            Aratat asteptat = inainte;
            asteptat.biSeria = "ZZ";
            if (fel == Fel::Proforma) monedaDeLucru(ron);
            const Aratat stocat = stocatTot(id);
            if (fel == Fel::Periodica) {
                // a template has no number nor due date of its own: its due days say it
                asteptat.numar = stocat.numar;
                asteptat.scadenta = stocat.scadenta;
            }
            EXPECT_EQ(stocat, asteptat) << "the stored rows";
            if (fel == Fel::Periodica) continue;  // a template is not printed
            const QString t = tiparit(id);
            for (const QString& camp :
                 {"carte de identitate ZZ " + inainte.biNumar, "Mijloc de transport: " + inainte.transport})
                EXPECT_TRUE(t.contains(camp)) << camp.toStdString() << "\n" << t.toStdString();
        }
        if (fel == Fel::FacturaBon) {
            // the control: a receipt number nobody typed is the next one's, after another desk's receipts too
            alegeTip(4);
            bd::executa("update furnizori set nrmaxbon=90 where id=?", {idFirma});
            meniu(comenzi::OptiuniOptiuni, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
            activeaza();
            EXPECT_EQ(c.txtNrBon->text(), "91");
        }
    }
};

TEST_F(StareaDocumentului, FacturaNoua) { tabel(Fel::Factura); }
TEST_F(StareaDocumentului, ProformaNoua) { tabel(Fel::Proforma); }
TEST_F(StareaDocumentului, AvizNou) { tabel(Fel::Aviz); }
TEST_F(StareaDocumentului, ModificareIncarcata) { tabel(Fel::Modificare); }
TEST_F(StareaDocumentului, StornareIncarcata) { tabel(Fel::Stornare); }
TEST_F(StareaDocumentului, ClientScrisNeales) { tabel(Fel::ClientScris); }
TEST_F(StareaDocumentului, SablonPeriodic) { tabel(Fel::Periodica); }
TEST_F(StareaDocumentului, FacturaCuBonFiscalNoua) { tabel(Fel::FacturaBon); }

// ---- A loaded document keeps its kind ----

// A document loaded by the list's "Modifica" (an invoice, a proforma, a delivery note) or "Storneaza" (an invoice,
// registered in part), its only line deleted from the grid: the kind box stays greyed, so the kind keys change nothing;
// a line added and validated, the document is stored in the kind it was loaded with (a modification keeps its own kind,
// a reversal is an invoice naming its origin), and the status line and the preview after the registration name what
// was stored.
TEST_F(CampuriPastrate, DocumentulIncarcatIsiPastreazaFelulFaraLinii) {
    const auto& c = ed().controale();
    ASSERT_TRUE(setari::scrie("TiparireDupaInregistrare", "True"));
    struct Caz {
        const char* nume;
        int cod;  // the kind stored, and kept
        bool storn;
        int rand;         // its row in the kind box
        const char* fel;  // as the status line names it
    };
    for (const Caz& k : {Caz{"factura modificata", CodTipAct::Factura, false, 0, "Factura"},
                         Caz{"proforma modificata", CodTipAct::Proforma, false, 1, "Factura proforma"},
                         Caz{"aviz modificat", CodTipAct::Aviz, false, 2, "Aviz de insotire"},
                         Caz{"factura stornata", CodTipAct::Factura, true, 0, "Factura"}}) {
        SCOPED_TRACE(k.nume);
        const bool storn = k.storn;
        const int idf = documentDeAzi(delta, k.cod == CodTipAct::Factura ? 0 : k.cod, "Var", 3, 12);
        const int numar = bd::scalar("select numar from facturi where id=?", {idf}).toInt();
        raspunsuri->raspunsuri.clear();
        // a reversal asks its own question and whether to register it whole: partly, so it stays loaded
        if (storn) raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
        dinLista(idf, storn ? &frmFacturi::cmdStornare : &frmFacturi::cmdModificare);
        raspunsuri->raspunsuri.clear();
        ASSERT_EQ(fereastra().idFactCrt(), idf) << raspunsuri->ultimulText().toStdString();
        ASSERT_EQ(ed().linii().document().numar(), 1);
        ASSERT_FALSE(c.cmbTipAct->isEnabled());

        // the only line deleted from the grid, confirmed
        raspunsuri->raspuns(mesaje::Yes);
        c.grdProduse->setFocus();
        c.grdProduse->setCurrentCell(0, 1);
        QTest::keyClick(c.grdProduse, Qt::Key_Delete);
        raspunsuri->raspunsuri.clear();
        ASSERT_EQ(ed().linii().document().numar(), 0) << raspunsuri->ultimulText().toStdString();
        EXPECT_FALSE(c.cmbTipAct->isEnabled()) << "a loaded document keeps its kind without lines";
        EXPECT_FALSE(c.txtCotaTVA->isEnabled());
        // the operator's try at another kind: the box takes no focus nor key
        QTest::mouseClick(c.cmbTipAct, Qt::LeftButton);
        QTest::keyClick(c.cmbTipAct, Qt::Key_Down);
        activeaza();
        EXPECT_EQ(c.cmbTipAct->currentIndex(), k.rand) << k.fel;

        // a line typed instead, then a merge that takes it away again: the kind stays held
        linieVar("2");
        ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
        linieVar("-2");
        ASSERT_EQ(ed().linii().document().numar(), 0) << raspunsuri->ultimulText().toStdString();
        EXPECT_FALSE(c.cmbTipAct->isEnabled()) << "the merge that took the last line away";
        linieVar(storn ? "-1" : "1");
        ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();

        QList<rapoarte::Cerere> cereri;
        VizualizatorInregistrat vizualizator([&](const rapoarte::Cerere& x) { cereri << x; });
        rapoarte::Vizualizator* vechi = &rapoarte::vizualizator();
        rapoarte::inregistreaza(&vizualizator);
        raspunsuri->stari.clear();
        const int ultim = ultimaFactura();
        inregistreaza();
        rapoarte::inregistreaza(vechi);
        const int id = ultimaFactura();
        ASSERT_GT(id, ultim) << raspunsuri->ultimulText().toStdString();
        ASSERT_FALSE(ed().modificareInCurs()) << raspunsuri->ultimulText().toStdString();
        bd::Interogare q("select tip, serie, numar, idprovenienta from facturi where id=?", {id});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.intreg("tip"), k.cod);
        if (storn) {
            EXPECT_EQ(q.intreg("idprovenienta"), idf) << "the reversal names the invoice it reverses";
        } else {
            EXPECT_EQ(q.intreg("numar"), numar);
            EXPECT_EQ(randuri::numara("select count(*) from facturi where id=?", {idf}), 0) << "replaced";
        }
        const QString serie = q.text("serie").trimmed();
        const QString nume = QString::fromUtf8(k.fel) + ' ' + (serie.isEmpty() ? QString() : serie + ' ') + "nr. " +
                             QString::number(q.intreg("numar"));
        EXPECT_TRUE(raspunsuri->stari.contains("Inregistrat: " + nume)) << raspunsuri->stari.join('|').toStdString();
        ASSERT_EQ(cereri.size(), 1);
        auto cerere = std::get<rapoarte::CerereDocument>(cereri[0]);
        EXPECT_EQ(cerere.idFactura, id);
        EXPECT_EQ(cerere.documente, rapoarte::familieDocument(q.intreg("tip")));
        // the preview's request printed: the stored document, never "Document inexistent!"
        const QString pdf = cale("previzualizare.pdf");
        QFile::remove(pdf);
        frmVizualizareRaport::iesireImprimanta = pdf;
        cerere.mod = rapoarte::Mod::Tiparire;
        raspunsuri->afisate.clear();
        frmVizualizareRaport::arata(cerere);
        frmVizualizareRaport::iesireImprimanta.clear();
        frmVizualizareRaport::descarca();
        EXPECT_FALSE(raspunsuri->aAfisat("Document inexistent!"));
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains("nr. " + QString::number(q.intreg("numar"))));
    }
}

// ---- What the editor's document is, as the other windows read it ----

// The main window names the editor's document one of three: a new one nothing holds, a new one its lines hold, a stored
// one loaded. The schedule window of a new recurring template with a line starts its schedule ("Incepand din:"), as
// one without lines does; only a stored template's goes on from its next issue.
TEST_F(CampuriPastrate, StareaDocumentuluiPentruAlteFerestre) {
    using Document = InterfataMain::StareEditor::Document;
    const auto& c = ed().controale();
    const auto eticheta = [&] {
        QString text;
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* f = qobject_cast<frmPlanificareFacturi*>(w);
            ASSERT_NE(f, nullptr);
            text = f->lblDataInitiala->text();
            f->reject();
        });
        c.cmdPlanificareEmitere->click();
        activeaza();
        EXPECT_TRUE(sofer.aRulat());
        return text;
    };
    EXPECT_EQ(socluri::principala().stareEditor().document, Document::Liber);
    c.cmbTipAct->setCurrentIndex(5);  // Factura periodica
    activeaza();
    ed().antetEditor().alegeClient(delta);
    EXPECT_EQ(eticheta(), "Incepand din:");
    linieVar("1");
    ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(socluri::principala().stareEditor().document, Document::NouCuLinii);
    EXPECT_EQ(eticheta(), "Incepand din:") << "a new template's schedule starts, with lines too";

    raspunsuri->raspuns(mesaje::Yes);
    c.cmdAnuleaza->click();
    raspunsuri->raspunsuri.clear();
    ASSERT_TRUE(socluri::editor().modificaFactura(factura(), false)) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(socluri::principala().stareEditor().document, Document::Incarcat);
    EXPECT_EQ(eticheta(), "Urmatoarea emitere:");
}
