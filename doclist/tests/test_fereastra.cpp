#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QStyle>
#include <QTableWidget>
#include <memory>
#include "core/fundal.h"
#include "doclist/tests/fixtura_fereastra.h"
#include "testsupport/actiuneoperator.h"
#include "testsupport/randuri.h"
#include "ui/txtdata.h"

using namespace modListaDocumente;

namespace {
QStringList intrari(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}
const QStringList toate{"anulat", "alb", "a2", "a1", "f4", "p1", "f2", "f1", "m3", "m1"};
}  // namespace

TEST_F(FereastraTest, ValorileLaDeschidere) {
    frmFacturi f;
    EXPECT_EQ(f.windowTitle(), "Lista documente");
    EXPECT_TRUE(f.optTotiClientii->isChecked());
    EXPECT_FALSE(f.cmbClient->isEnabled());
    EXPECT_EQ(f.txtNumar->text(), "");
    for (QComboBox* c : {f.cmbSerie, f.cmbMoneda, f.cmbGestiune, f.cmbTipDocumente, f.cmbStareDoc})
        EXPECT_EQ(c->currentText(), "Toate") << c->objectName().toStdString();
    EXPECT_EQ(f.cmbPerioada->currentText(), "Data documentelor");
    EXPECT_EQ(f.txtDataInitiala->textData(), "15/06/2023");
    EXPECT_EQ(f.txtDataFinala->textData(), "31/12/2024");
    EXPECT_TRUE(f.chkDoar100->isChecked());
    EXPECT_FALSE(f.txtProdus->isEnabled());
    EXPECT_TRUE(f.cmdCopiereStornare->isHidden());
    EXPECT_EQ(intrari(f.cmbMoneda), QStringList({"Toate", "EUR", "RON"}));
    const QStringList tipuri{"Toate",
                             "Facturi normale",
                             "Facturi proforme",
                             "Documente in alb",
                             "Facturi periodice",
                             "Facturi proforme periodice",
                             "Avize",
                             "Avize nefacturate"};
    // the mentions come with the box's first use, not with the window
    EXPECT_EQ(intrari(f.cmbTipDocumente), tipuri);
    QFocusEvent intrare(QEvent::FocusIn);
    QCoreApplication::sendEvent(f.cmbTipDocumente, &intrare);
    // read on a worker: the UI thread goes on, the mentions join the box when they come
    EXPECT_TRUE(f.seIncarcaMentiuni());
    EXPECT_EQ(intrari(f.cmbTipDocumente), tipuri);
    asteaptaMentiunile(f);
    EXPECT_EQ(intrari(f.cmbTipDocumente), tipuri + QStringList({"Avize D'ale casei", "Avize Fara factura"}));
    QCoreApplication::sendEvent(f.cmbTipDocumente, &intrare);
    EXPECT_FALSE(f.seIncarcaMentiuni()) << "read once";
    EXPECT_EQ(f.cmbTipDocumente->count(), 10) << "read once";
    EXPECT_EQ(f.cmbTipDocumente->currentText(), "Toate");
    EXPECT_EQ(intrari(f.cmbSerie), QStringList({"Toate", "AB", "ABA", "ABP", "ZZ"}));
    EXPECT_EQ(nume(f, d), toate);
    EXPECT_EQ(f.idCurent(), d["anulat"]) << "the first row is current";
    EXPECT_EQ(ferestre::antete(f.grdContinutFactura).first(), "Nr Crt");
    EXPECT_EQ(f.grdContinutFactura->rowCount(), 1) << "a document without lines: one empty row";
    EXPECT_EQ(f.dataFacturaSelectata, "18/01/2024") << "its own date, lines or not";
    EXPECT_EQ(f.cmdAnuleaza->text(), "Inregistreaza") << "the first row is cancelled";
    EXPECT_EQ(f.cmdStornare->text(), "Storneaza");
    EXPECT_EQ(celula(f, 0, ColData), "18/01/2024");
    EXPECT_EQ(f.model().headerData(ColTotalPlata, Qt::Horizontal).toString(), "Total de Plata");

    alegeRand(f, 7);  // f1, two lines
    EXPECT_EQ(f.grdContinutFactura->rowCount(), 2);
    EXPECT_EQ(ferestre::celula(f.grdContinutFactura, 0, 1), "Surub inox");
    EXPECT_EQ(ferestre::celula(f.grdContinutFactura, 0, 6), "20.00");
    EXPECT_EQ(f.dataFacturaSelectata, "10/01/2024");
    EXPECT_EQ(f.cmdAnuleaza->text(), "Anuleaza");
    // another firm offers "Toate" and "RON" only
    Sesiune::Firma b;
    b.id = firma2 + 100;
    sesiune().seteazaFirma(b);
    frmFacturi g;
    EXPECT_EQ(intrari(g.cmbMoneda), QStringList({"Toate", "RON"}));
    EXPECT_TRUE(g.model().esteGol());
    EXPECT_EQ(g.model().rowCount(), 1);
    EXPECT_EQ(g.grdContinutFactura->rowCount(), 1);
}

// A line stored with NULLs (an older release's, a hand-made import) shows empty cells, never a zero.
TEST_F(FereastraTest, LiniaCuValoriNuleAreCeluleGoale) {
    bd::executa(
        "insert into facturiproduse(idfactura,nrcrt,produsdenumire,produsum,cantitate,pret,cotatva) "
        "values(?,null,'Cui',null,2.5,null,null)",
        {d["f2"]});
    frmFacturi f;
    alegeRand(f, nume(f, d).indexOf("f2"));
    ASSERT_EQ(f.grdContinutFactura->rowCount(), 1);
    EXPECT_EQ(ferestre::rand(f.grdContinutFactura, 0), QStringList({"", "Cui", "", "", "2.5", "", ""}));
}

// The largest amounts the editor takes show to the ban: six decimals by six multiplied in the engine's integers
// overflowed from 9,223,372.04 on and left the grid empty. A read that still fails (a hand-made line past what
// the columns hold) says so and leaves no half-read lines.
TEST_F(FereastraTest, LiniileMariSeArataLaBanSiCitireaEsuataSeSpune) {
    const auto linie = [&](int nr, double cantitate, double pret) {
        bd::executa(
            "insert into facturiproduse(idfactura,nrcrt,produsdenumire,produsum,cantitate,pret,tva,cotatva) "
            "values(?,?,'Utilaj','buc',?,?,0,21)",
            {d["f2"], nr, cantitate, pret});
    };
    linie(1, 1, 99999999.99);
    linie(2, 2, 42500000);
    linie(3, 0.5, 17850000.01);
    frmFacturi f;
    const int f2 = nume(f, d).indexOf("f2");
    alegeRand(f, f2);
    ASSERT_EQ(f.grdContinutFactura->rowCount(), 3);
    EXPECT_EQ(ferestre::rand(f.grdContinutFactura, 0),
              QStringList({"1", "Utilaj", "21", "buc", "1", "99999999.99", "99999999.99"}));
    EXPECT_EQ(ferestre::celula(f.grdContinutFactura, 1, 5), "42500000.00");
    EXPECT_EQ(ferestre::celula(f.grdContinutFactura, 1, 6), "85000000.00");
    EXPECT_EQ(ferestre::celula(f.grdContinutFactura, 2, 6), "8925000.01") << "8,925,000.005 half away from zero";
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

    linie(4, 9000000, 9000000);  // 81e12: past the value's 18 digits
    alegeRand(f, 0);
    alegeRand(f, f2);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare incarcare continut document: "))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(f.grdContinutFactura->rowCount(), 1);
    EXPECT_EQ(ferestre::rand(f.grdContinutFactura, 0), QStringList(7, QString()));
}

// Totals of ten digits and a sign (a reversal of the largest value a document takes, a cancelled row drawn struck
// through) show whole in every amount column of the list, never elided.
TEST_F(FereastraTest, TotaluriDeZeceCifreIntregiInLista) {
    const auto totaluri = [&](const char* doc, double valoare, double tva) {
        bd::executa(
            "update facturi set totalvaloare=?, totaltva=?, discountvaloare=0, discounttva=0, discountprocent=0 "
            "where id=?",
            {valoare, tva, d[doc]});
    };
    totaluri("f2", -8403361344.53, -1596638655.46);
    totaluri("anulat", 8403361344.53, 1596638655.46);
    frmFacturi f;
    f.resize(1024, 700);
    f.show();
    QCoreApplication::processEvents();
    const QTableView* g = f.grdFacturi;
    const int margini = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    const int f2 = nume(f, d).indexOf("f2"), anulat = nume(f, d).indexOf("anulat");
    ASSERT_EQ(celula(f, f2, ColTotalPlata), "-9999999999.99");
    ASSERT_EQ(celula(f, anulat, ColTotalTva), "1596638655.46");
    for (const int r : {f2, anulat})
        for (const int c : {ColTotalValoare, ColTotalTva, ColTotalPlata}) {
            const QModelIndex i = f.model().index(r, c);
            const QString text = i.data().toString();
            QFont font = g->font();
            if (const QVariant v = i.data(Qt::FontRole); v.isValid()) font = v.value<QFont>().resolve(g->font());
            EXPECT_EQ(QFontMetrics(font).elidedText(text, Qt::ElideRight, g->columnWidth(c) - margini), text)
                << r << " " << c << (font.strikeOut() ? " struck" : "");
        }
}

TEST_F(FereastraTest, SchimbareaTipuluiSeriileDataSiTitlurile) {
    frmFacturi f;
    f.incarcaMentiuni();
    asteaptaMentiunile(f);
    f.cmbTipDocumente->setCurrentIndex(2);  // proformas
    EXPECT_EQ(intrari(f.cmbSerie), QStringList({"Toate", "ABP"}));
    EXPECT_EQ(nume(f, d), QStringList({"p1"}));
    EXPECT_EQ(f.cmdStornare->text(), "Transforma");

    f.txtDataInitiala->seteazaTextData("01/01/2024");
    f.txtData_LostFocus(f.txtDataInitiala);
    f.cmbTipDocumente->setCurrentIndex(4);  // recurring invoices
    EXPECT_EQ(f.txtDataInitiala->textData(), "01/01/2007");
    EXPECT_EQ(intrari(f.cmbSerie), QStringList({"Toate"}));
    EXPECT_EQ(nume(f, d), QStringList({"m1"}));
    EXPECT_EQ(celula(f, 0, ColNumar), "periodic");
    EXPECT_EQ(f.cmdStornare->text(), "Suspenda emitere");
    f.txtNumar->setText("77");
    f.txtNumar_LostFocus();
    asteapta(f);
    EXPECT_TRUE(f.model().esteGol());
    EXPECT_EQ(f.cmdStornare->text(), "Suspenda emitere") << "an empty list of templates";
    f.cmdStornare_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Trebuie sa selectati o factura periodica din tabel pentru a suspenda emiterea!");
    f.txtNumar->setText("");
    f.txtNumar_LostFocus();
    asteapta(f);

    f.cmbTipDocumente->setCurrentIndex(6);  // delivery notes
    EXPECT_EQ(f.txtDataInitiala->textData(), "01/01/2024") << "the start date typed before";
    EXPECT_EQ(intrari(f.cmbSerie), QStringList({"Toate", "ABA"}));
    EXPECT_EQ(f.cmdStornare->text(), "Genereaza factura");
    f.cmbSerie->setCurrentIndex(1);
    EXPECT_EQ(nume(f, d), QStringList({"a2", "a1"}));
    f.cmbTipDocumente->setCurrentIndex(8);  // the mention with an apostrophe
    EXPECT_EQ(intrari(f.cmbSerie), QStringList({"Toate"}));
    EXPECT_EQ(nume(f, d), QStringList({"a2"}));

    f.cmbTipDocumente->setCurrentIndex(0);
    f.txtNumar->setText("77");
    f.txtNumar_LostFocus();
    asteapta(f);
    EXPECT_TRUE(f.model().esteGol());
    EXPECT_EQ(f.cmdStornare->text(), "Storneaza");
    EXPECT_EQ(f.numarCurent(), "");
}

TEST_F(FereastraTest, MarcajeleRandurilor) {
    frmFacturi f;
    const auto& m = f.model();
    auto rand = [&](const char* n) {
        for (int i = 0; i < m.randuri().size(); ++i)
            if (m.randuri()[i].id == d[n]) return i;
        return -1;
    };
    auto font = [&](const char* n) { return m.data(m.index(rand(n), ColBeneficiar), Qt::FontRole).value<QFont>(); };
    auto culoare = [&](const char* n) {
        return m.data(m.index(rand(n), ColSerie), Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_TRUE(font("anulat").strikeOut());
    EXPECT_FALSE(font("anulat").underline());
    EXPECT_TRUE(font("alb").underline());
    EXPECT_TRUE(font("p1").strikeOut()) << "a cancelled proforma is struck through";
    EXPECT_EQ(culoare("p1"), QColor(0x80, 0, 0)) << "and dark red";
    EXPECT_EQ(culoare("f4"), QColor(0, 0, 0x80));
    EXPECT_EQ(culoare("a1"), QColor(0, 0x80, 0));
    EXPECT_FALSE(m.data(m.index(rand("f1"), 0), Qt::ForegroundRole).isValid());
    EXPECT_EQ(m.data(m.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(214, 214, 214));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_TRUE(f.lblAnulat->font().strikeOut());
    EXPECT_TRUE(f.lblAlb->font().underline());
}

TEST_F(FereastraTest, NumarulDatelePerioadeiSiMonedaNecunoscuta) {
    d["vechi"] = doc(1, "AB", 40, "2020-03-01", c1);
    frmFacturi f;
    struct {
        const char* text;
        const char* ramas;
        QStringList randuri;
    } numere[] = {{"12abc", "12", {}},
                  {"3x", "3", {"f4"}},
                  {"-3", "-3", toate},
                  {"abc", "0", toate},
                  {"", "0", toate},
                  // past 32 bits: no document, the text as typed
                  {"4294967297", "4294967297", {}},
                  {"4294967299x", "4294967299", {}},
                  {"99999999999999999999999", "99999999999999999999999", {}},
                  {"-4294967297", "-4294967297", toate}};
    for (const auto& n : numere) {
        f.txtNumar->setText(n.text);
        f.txtNumar_LostFocus();
        asteapta(f);
        EXPECT_EQ(f.txtNumar->text(), n.ramas) << n.text;
        EXPECT_EQ(nume(f, d), n.randuri) << n.text;
    }

    f.txtDataFinala->seteazaTextData("31/02/2024");
    f.txtData_LostFocus(f.txtDataFinala);
    EXPECT_TRUE(raspunsuri->aAfisat("Data invalida. Verificati ca data introdusa sa fie in formatul zz/ll/aaaa"));
    EXPECT_EQ(nume(f, d), toate + QStringList{"vechi"}) << "no period while a date is invalid";
    f.txtDataFinala->seteazaTextData("31/12/2024");
    f.txtData_LostFocus(f.txtDataFinala);
    EXPECT_EQ(nume(f, d), toate);

    // another desk deletes EUR, which its key allows only once no document is in it
    bd::executa("update facturi set idmoneda=? where idmoneda=?", {ron, eur});
    bd::executa("delete from monezi where nume='EUR'");
    alegeRand(f, 3);
    const int afisate = int(raspunsuri->afisate.size());
    f.cmbMoneda->setCurrentText("EUR");
    ASSERT_EQ(raspunsuri->afisate.size(), afisate + 1);
    EXPECT_EQ(raspunsuri->ultimulText(), "Eroare! Nu exista moneda cu ID=-1 in baza de date!");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    EXPECT_EQ(nume(f, d), toate) << "the list stays as it was";
    EXPECT_EQ(f.grdFacturi->currentIndex().row(), 3);
}

// A reload that fails shows no rows under the line that says none is shown: the last read's rows answer other
// filters than the boxes now hold. The line names the database the run works on; the next good read fills the list.
TEST_F(FereastraTest, InstructiuneaEsuataGolesteListaSiSpuneDeCe) {
    struct Caz {
        Sesiune::ModLucru mod;
        QString linie;
    };
    const Caz cazuri[] = {
        {Sesiune::ModLucru::Local,
         "Lista documentelor nu a putut fi citita din baza de date locala: documentele nu sunt afisate. Redeschideti "
         "lista; daca nici atunci nu poate fi citita, verificati baza de date din folderul programului."},
        {Sesiune::ModLucru::Retea,
         "Lista documentelor nu a putut fi citita din baza de date: documentele nu sunt afisate. Reincarcati lista "
         "dupa ce legatura cu serverul revine."},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.mod == Sesiune::ModLucru::Retea ? "retea" : "local");
        sesiune().seteazaModLucru(c.mod);
        raspunsuri->afisate.clear();
        frmFacturi f;
        alegeRand(f, 2);
        EXPECT_FALSE(f.listaNecitita());
        bd::executa("alter table facturiproduse alter column produsdenumire to denumire2");
        f.chkProdus->click();
        f.txtProdus->setText("surub");
        f.txtProdus_LostFocus();
        asteapta(f);
        ASSERT_FALSE(raspunsuri->afisate.isEmpty());
        EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare la incarcarea listei de documente: "))
            << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(f.listaNecitita());
        EXPECT_EQ(f.lblNecitita->text(), c.linie);
        EXPECT_TRUE(f.model().randuri().isEmpty()) << "the rows of the read before stay under the line";
        EXPECT_EQ(f.idCurent(), -1);
        ASSERT_EQ(f.grdContinutFactura->rowCount(), 1);  // the empty grid's one blank row
        EXPECT_EQ(f.grdContinutFactura->item(0, 1)->text(), "");

        // the read that works again fills the list and takes the line away
        bd::executa("alter table facturiproduse alter column denumire2 to produsdenumire");
        f.chkProdus->click();
        asteapta(f);
        EXPECT_FALSE(f.listaNecitita());
        EXPECT_EQ(nume(f, d), toate);
    }
    sesiune().seteazaModLucru(Sesiune::ModLucru::Local);
}

// The window's own reads at its opening, each failing alone, name what they read.
TEST_F(FereastraTest, DeschidereaNumesteCitireaEsuata) {
    struct Caz {
        QString tabel, coloana, mesaj;
    };
    const Caz cazuri[] = {
        {"serii", "serie", "Eroare incarcare serii: "},
        {"gestiuni", "denumire", "Eroare incarcare gestiuni: "},
        {"monezi", "nume", "Eroare incarcare monede: "},
        {"facturi", "discountprocent", "Eroare la incarcarea listei de documente: "},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.mesaj.toStdString());
        raspunsuri->afisate.clear();
        {
            randuri::ColoanaLipsa lipsa(c.tabel, c.coloana);
            frmFacturi f;
            asteapta(f);
        }
        EXPECT_TRUE(raspunsuri->aAfisat(c.mesaj)) << raspunsuri->ultimulText().toStdString();
        for (const auto& m : raspunsuri->afisate) EXPECT_FALSE(m.text.startsWith("Eroare: ")) << m.text.toStdString();
    }
}

TEST_F(FereastraTest, ClientulSiProdusul) {
    frmFacturi f;
    f.cmbClient->setEditText("doi");
    f.optDoarClientul->click();
    EXPECT_TRUE(f.cmbClient->isEnabled());
    EXPECT_EQ(f.cmbClient->currentText(), "Client Doi");
    EXPECT_EQ(nume(f, d), QStringList({"anulat", "a2", "f2"}));
    f.optTotiClientii->click();
    EXPECT_FALSE(f.cmbClient->isEnabled());
    EXPECT_EQ(f.cmbClient->currentText(), "");
    EXPECT_EQ(nume(f, d), toate);

    f.chkProdus->click();
    EXPECT_TRUE(f.txtProdus->isEnabled());
    f.txtProdus->setText("  SURUB ");
    f.txtProdus_LostFocus();
    asteapta(f);
    EXPECT_EQ(nume(f, d), QStringList({"f4", "f1"}));
    f.chkProdus->click();
    EXPECT_FALSE(f.txtProdus->isEnabled());
    EXPECT_EQ(f.txtProdus->text(), "");
    EXPECT_EQ(nume(f, d), toate);
}

TEST_F(FereastraTest, DataSortataInAmbeleSensuriSiLiniile) {
    frmFacturi f;
    f.grdFacturi->horizontalHeader()->sectionClicked(ColData);
    EXPECT_EQ(nume(f, d), QStringList({"m1", "m3", "f1", "f2", "p1", "f4", "a1", "a2", "alb", "anulat"}));
    EXPECT_EQ(f.grdFacturi->currentIndex().row(), 0);
    f.grdFacturi->horizontalHeader()->sectionClicked(ColData);
    QStringList r = nume(f, d);
    EXPECT_EQ(r.first(), "anulat");
    EXPECT_EQ(r.last(), "m1");
    // the lines' header sorts the lines only
    alegeRand(f, r.indexOf("f1"));
    const int randLista = f.grdFacturi->currentIndex().row();
    f.grdContinutFactura->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(ferestre::celula(f.grdContinutFactura, 0, 1), "Piulita");
    EXPECT_EQ(f.grdFacturi->currentIndex().row(), randLista);
}

TEST_F(FereastraTest, ButoaneleComenzilor) {
    {
        frmFacturi f;
        for (QPushButton* b : {f.cmdAnuleaza, f.cmdModificare, f.cmdSterge, f.cmdStornare, f.cmdCopiere}) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_FALSE(b->toolTip().isEmpty());
        }
        EXPECT_TRUE(f.cmdVizualizare->isEnabled());
        EXPECT_TRUE(f.cmdTiparire->isEnabled());
    }
    int apasat = 0;
    for (auto c : {frmFacturi::Comanda::Anuleaza, frmFacturi::Comanda::Modifica, frmFacturi::Comanda::Sterge,
                   frmFacturi::Comanda::Storneaza, frmFacturi::Comanda::Copiaza})
        frmFacturi::inregistreazaComanda(c, [&apasat](frmFacturi&) { ++apasat; });
    struct {
        int idEditor;
        bool modificare, stergere;
        bool anuleaza, modifica, sterge, storneaza;
    } cazuri[] = {
        {-1, true, true, true, true, true, true},
        {5, true, true, false, false, false, false},
        {-1, false, true, true, false, true, true},
        {-1, true, false, true, true, false, true},
    };
    for (const auto& c : cazuri) {
        editor.id = c.idEditor;
        sesiune().seteazaDrepturi(c.modificare, c.stergere);
        frmFacturi f;
        EXPECT_EQ(f.cmdAnuleaza->isEnabled(), c.anuleaza) << c.idEditor;
        EXPECT_EQ(f.cmdModificare->isEnabled(), c.modifica) << c.idEditor << c.modificare;
        EXPECT_EQ(f.cmdSterge->isEnabled(), c.sterge) << c.idEditor << c.stergere;
        EXPECT_EQ(f.cmdStornare->isEnabled(), c.storneaza);
        EXPECT_TRUE(f.cmdCopiere->isEnabled());
        EXPECT_TRUE(f.cmdCopiere->toolTip().isEmpty());
    }
    sesiune().seteazaDrepturi(true, true);
    editor.id = -1;
    frmFacturi f;
    f.cmdCopiere->click();
    EXPECT_EQ(apasat, 1);
    for (auto c : {frmFacturi::Comanda::Anuleaza, frmFacturi::Comanda::Modifica, frmFacturi::Comanda::Sterge,
                   frmFacturi::Comanda::Storneaza, frmFacturi::Comanda::Copiaza})
        frmFacturi::inregistreazaComanda(c, {});
}

TEST_F(FereastraTest, ListaLungaVineInPagini) {
    {
        bd::Tranzactie t;
        for (int i = 0; i < 700; ++i) doc(1, "ZZ", 1000 + i, "2023-09-01", c1);
        t.commit();
    }
    frmFacturi f;
    EXPECT_EQ(f.model().randuri().size(), 100);
    f.chkDoar100->click();
    EXPECT_TRUE(f.seIncarca());
    EXPECT_LT(f.model().randuri().size(), 710);
    EXPECT_EQ(f.idCurent(), d["anulat"]);
    const int ultimul = bd::scalar("select id from facturi where serie='ZZ' and numar=1000").toInt();
    f.selecteazaFacturaInGrid(ultimul);
    QElapsedTimer t;
    t.start();
    while (f.seIncarca() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(f.seIncarca());
    EXPECT_EQ(f.model().randuri().size(), 710);
    EXPECT_EQ(f.idCurent(), ultimul) << "selected once its page came";
    f.selecteazaFacturaInGrid(999999);
    EXPECT_EQ(f.grdFacturi->currentIndex().row(), 0);
}

// A long list sorted through the header comes in pages and the grid gets its rows a step at a time, as it is
// scrolled to the end of what it shows: the rows keep the header's order, a document chosen while the answer
// comes, far past the first step, is current once its page came, and the select-all key takes every row read.
TEST_F(FereastraTest, ListaLungaSortataVinePeBucati) {
    {
        bd::Tranzactie t;
        for (int i = 0; i < 2500; ++i)
            doc(1, "ZZ", 1000 + i, qPrintable(QDate(2023, 7, 1).addDays(i % 300).toString(Qt::ISODate)), c1);
        t.commit();
    }
    frmFacturi f;
    f.show();
    f.chkDoar100->click();
    asteapta(f);
    f.grdFacturi->horizontalHeader()->sectionClicked(ColData);
    ASSERT_TRUE(f.seIncarca());
    QList<int> asteptate;
    for (const RandDocument& r : toateRandurile(*f.filtru())) asteptate << r.id;
    ASSERT_EQ(asteptate.size(), 2510);
    const int ales = 1500;
    f.selecteazaFacturaInGrid(asteptate[ales]);
    asteapta(f);
    QList<int> aratate;
    for (const RandDocument& r : f.model().randuri()) aratate << r.id;
    EXPECT_EQ(aratate, asteptate);
    EXPECT_EQ(f.idCurent(), asteptate[ales]);
    EXPECT_EQ(f.grdFacturi->currentIndex().row(), ales);
    EXPECT_LT(f.model().rowCount(), 2510) << "the grid has not been scrolled to the end";
    // the whole list selected by its key: every row read, also those the grid did not show yet
    QKeyEvent tasta(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(f.grdFacturi, &tasta);
    EXPECT_EQ(f.randuriSelectate().size(), 2510);
    // reloaded, the grid shows the first step; scrolled to its end each time, it gets the rest
    f.cmdRefresh_Click();
    asteapta(f);
    EXPECT_EQ(f.model().rowCount(), ModelListaDocumente::pasAratare);
    for (int i = 0; i < 10 && f.model().rowCount() < 2510; ++i) {
        f.grdFacturi->scrollToBottom();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(f.model().rowCount(), 2510);
    QDate inainte;
    for (int r = 0; r < 2510; ++r) {
        const QDate data = QDate::fromString(celula(f, r, ColData), QStringLiteral("dd/MM/yyyy"));
        ASSERT_TRUE(data.isValid() && (!inainte.isValid() || inainte <= data)) << r;
        inainte = data;
    }
}

// The first screen is read in place, the rest on the worker, which reads the list again from its start: a
// document added in between shows once, in its place, and no row is lost or shown twice.
TEST_F(FereastraTest, ListaSchimbataIntreCeleDouaCitiri) {
    {
        bd::Tranzactie t;
        for (int i = 0; i < 700; ++i) doc(1, "ZZ", 1000 + i, "2023-09-01", c1);
        t.commit();
    }
    frmFacturi f;
    int nou = 0;
    // the first page is shown before the worker starts: the newest document comes right then
    const auto legatura = QObject::connect(&f.model(), &QAbstractItemModel::modelReset, [&] {
        if (nou || f.model().randuri().isEmpty()) return;
        const actiuneoperator::PasTest altaStatie;
        bd::Tranzactie t;
        nou = doc(1, "ZZ", 5000, "2024-06-01", c1);
        t.commit();
    });
    f.chkDoar100->click();
    QObject::disconnect(legatura);
    ASSERT_GT(nou, 0);
    asteapta(f);
    QList<int> aratate, asteptate;
    for (const RandDocument& r : f.model().randuri()) aratate << r.id;
    for (const RandDocument& r : toateRandurile(*f.filtru())) asteptate << r.id;
    EXPECT_EQ(aratate.size(), 711);
    EXPECT_EQ(aratate, asteptate);
    EXPECT_EQ(f.idCurent(), nou) << "the worker's answer shows as a reload";
}

// The order asked by a header click holds through the refresh and every filter change; within one client the
// documents keep the list's own order, newest first.
TEST_F(FereastraTest, OrdineaAleasaRamaneLaReincarcare) {
    frmFacturi f;
    const QStringList dupaClient{"alb", "anulat", "a2", "f2", "a1", "f4", "p1", "f1", "m3", "m1"};
    f.grdFacturi->horizontalHeader()->sectionClicked(ColBeneficiar);
    EXPECT_EQ(nume(f, d), dupaClient);
    f.cmdRefresh_Click();
    EXPECT_EQ(nume(f, d), dupaClient);
    f.cmbStareDoc->setCurrentIndex(2);
    EXPECT_EQ(nume(f, d), QStringList({"alb", "a2", "f2", "a1", "f4", "f1", "m3", "m1"}));
    f.txtNumar->setText("1");
    f.txtNumar_LostFocus();
    asteapta(f);
    EXPECT_EQ(nume(f, d), QStringList({"a1", "f1"}));
    f.txtNumar->setText("");
    f.txtNumar_LostFocus();
    asteapta(f);
    f.cmbStareDoc->setCurrentIndex(0);
    f.chkDoar100->click();
    asteapta(f);
    EXPECT_EQ(nume(f, d), dupaClient);
}

// Two reloads read on the worker one after the other: the first one's answer never reaches the list, the
// second one's does, with its first row current.
TEST_F(FereastraTest, RaspunsulDepasitNuAjungeInLista) {
    frmFacturi f;
    QList<int> sosite;
    QObject::connect(&f.model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int prim, int ultim) {
        for (int r = prim; r <= ultim; ++r) sosite << f.model().randuri()[r].id;
    });
    QObject::connect(&f.model(), &QAbstractItemModel::modelReset, [&] {
        for (const RandDocument& r : f.model().randuri()) sosite << r.id;
    });
    f.chkProdus->click();
    f.txtProdus->setText("surub");
    f.txtProdus_LostFocus();
    EXPECT_TRUE(f.seIncarca());
    EXPECT_EQ(nume(f, d), toate) << "the rows shown stay until the answer";
    f.txtProdus->setText("piulita");
    f.txtProdus_LostFocus();
    asteapta(f);
    EXPECT_EQ(nume(f, d), QStringList({"a1", "f1"}));
    QStringList aratate;
    for (int id : sosite) aratate << d.key(id);
    EXPECT_EQ(aratate, QStringList({"a1", "f1"}));
    EXPECT_EQ(f.idCurent(), d["a1"]);
    // a reload of the index's own order drops a worker's answer still to come
    f.txtProdus->setText("surub");
    f.txtProdus_LostFocus();
    f.chkProdus->click();
    EXPECT_FALSE(f.seIncarca());
    EXPECT_EQ(nume(f, d), toate);
    EXPECT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(nume(f, d), toate);
}

// The window closed while its statement runs on the worker: the statement is dropped, its connection closed,
// nothing is delivered to the window that went.
TEST_F(FereastraTest, InchidereaCuCitireaInCurs) {
    const QStringList conexiuni = QSqlDatabase::connectionNames();
    {
        auto f = std::make_unique<frmFacturi>();
        f->chkDoar100->click();
        f->sorteazaDupa(ColBeneficiar);
        EXPECT_TRUE(f->seIncarca());
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
    QCoreApplication::processEvents();
    // no connection beyond the workers' kept ones, which go with the program's
    ASSERT_TRUE(bd::LucruFundal::inchidePastrate(60000));
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexiuni);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

// The same for the types box's mentions asked for and not come yet.
TEST_F(FereastraTest, InchidereaCuMentiunileInCurs) {
    const QStringList conexiuni = QSqlDatabase::connectionNames();
    {
        frmFacturi f;
        f.incarcaMentiuni();
        EXPECT_TRUE(f.seIncarcaMentiuni());
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
    QCoreApplication::processEvents();
    // no connection beyond the workers' kept ones, which go with the program's
    ASSERT_TRUE(bd::LucruFundal::inchidePastrate(60000));
    EXPECT_EQ(QSqlDatabase::connectionNames(), conexiuni);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}
