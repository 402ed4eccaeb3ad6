#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <memory>
#include <thread>
#include "catalogue/frmNomenclator.h"
#include "catalogue/inregistrarecatalog.h"
#include "catalogue/modCursBNR.h"
#include "catalogue/modNomenclator.h"
#include "catalogue/modPreturiPreferentiale.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/cheiintalnire.h"
#include "core/eroare.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modEditor.h"
#include "testsupport/ferestre.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"
#include "ui/comenzi.h"

namespace ct = catalogtest;

class Nomenclator : public BazaTest {
protected:
    static int rand(const frmNomenclator& f, const QString& denumire) {
        for (int r = 0; r < f.grdProduse->rowCount(); ++r)
            if (ferestre::celula(f.grdProduse, r, 0) == denumire) return r;
        return -1;
    }
    static void ia(frmNomenclator& f, const QString& denumire) {
        const int r = rand(f, denumire);
        ASSERT_GE(r, 0) << denumire.toStdString();
        f.grdProduse->setCurrentCell(r, 0);
        f.selecteazaProdus();
    }
    static void completeaza(frmNomenclator& f, int tip, const QString& denumire, const QString& cod,
                            const QString& pret, const QString& cota = "19") {
        f.cmbTip->setCurrentIndex(tip);
        f.txtDenumire->setText(denumire);
        f.txtCodProdus->setText(cod);
        f.txtUM->setText("buc");
        f.txtPret->setText(pret);
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("RON"));
        f.cmbCotaTVAProdus->setCurrentIndex(f.cmbCotaTVAProdus->findText(cota));
    }
};

TEST_F(Nomenclator, VerificarileSalvariiInOrdine) {
    ct::produs("Existent", "E1", 1);
    frmNomenclator f;
    f.seteazaModPret(true);
    struct Caz {
        int tip;
        QString denumire, cod, um, pret, moneda;
        QString mesaj;
    };
    const QList<Caz> cazuri = {
        {1, " ", "X", "buc", "1", "RON", "Denumirea produsului este obligatorie"},
        {1, "P", "X", " ", "1", "RON", "Unitatea de masura este obligatorie"},
        {1, "P", "X", "buc", "0", "RON", "Pretul introdus este 0. Confirmati adaugarea produsului cu pret 0?"},
        {1, "P", "X", "buc", "-2", "RON", "Pretul produsului nu poate fi negativ"},
        {1, "P", "X", "buc", "1", "", "Moneda este obligatorie"},
        {-1, "P", "X", "buc", "1", "RON", "Tipul produsului este obligatoriu"},
        {1, "P", "", "buc", "1", "RON", "Codul produsului este obligatoriu pentru produsele de tip marfa!"},
        {2, "P", "", "buc", "1", "RON", "Procentul corespunzator taxei de statiune este obligatoriu!"},
        {1, " Existent ", "X", "buc", "1", "RON", "Exista un produs cu aceeasi denumire. Verificati datele introduse."},
        {1, "P", "E1", "buc", "1", "RON",
         "Produsul cu codul 'E1' exista deja in baza de date. Nu pot exista doua produse cu acelasi cod intern."},
    };
    for (const Caz& c : cazuri) {
        f.cmbTip->setCurrentIndex(c.tip);
        f.txtDenumire->setText(c.denumire);
        f.txtCodProdus->setText(c.cod);
        f.txtUM->setText(c.um);
        f.txtPret->setText(c.pret);
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText(c.moneda));
        f.cmdOK->click();
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj);
    }
    EXPECT_EQ(bd::scalar("select count(*) from produse").toInt(), 1);

    // a price of 0, confirmed; two services without a code do not collide
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes);
    completeaza(f, 0, "Serviciu gratuit", "", "0");
    f.cmdOK->click();
    completeaza(f, 0, "Alt serviciu", "", "3");
    f.cmdOK->click();
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(bd::scalar("select count(*) from produse where cod=''").toInt(), 2);
}

// Two desks give one code to two products at one moment: a product added here, or one modified to take the code, while
// the other desk's product of that code is committed before each statement of this save in turn (and after it).
// Exactly one product has the code; when the other's came first this desk is told in the window's words. A product
// without a code meets no other.
TEST_F(Nomenclator, DouaStatiiCuAcelasiCodUnSingurProdus) {
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    const QString refuz =
        "Produsul cu codul 'D1' exista deja in baza de date. Nu pot exista doua produse cu acelasi cod intern.";
    for (const bool modificare : {false, true}) {
        SCOPED_TRACE(modificare ? "a product modified to the code" : "a product added with the code");
        std::unique_ptr<frmNomenclator> f;
        bd::Revendicare alta = bd::Revendicare::Ocupata;
        laFiecareInstructiune(
            [&] {
                bd::executa("delete from produse");
                if (modificare) ct::produs("Aici", "V1");
                f = std::make_unique<frmNomenclator>();
                f->seteazaModPret(true);
                if (modificare) ia(*f, "Aici");
                completeaza(*f, 1, "Aici", "D1", "5");
                raspunsuri->afisate.clear();
            },
            [&] { f->cmdOK->click(); },
            [&] {
                alta = bd::insereazaChei(statie.db(),
                                         "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                                         "values('Alta statie',?,1,'buc',1,1,19)",
                                         {"D1"}, 1)
                           .at(0);
            },
            [&](int, bool) {
                EXPECT_EQ(bd::scalar("select count(*) from produse where cod='D1'").toInt(), 1);
                const bool spus = !raspunsuri->afisate.isEmpty() && raspunsuri->ultimulText() == refuz;
                EXPECT_EQ(spus, alta == bd::Revendicare::Facuta) << raspunsuri->ultimulText().toStdString();
                EXPECT_LE(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
                // this desk's product: stored with the code unless told, a modified one left as it was
                EXPECT_EQ(bd::scalar("select list(cod) from produse where denumire='Aici'").toString(),
                          spus ? (modificare ? "V1" : "") : "D1");
            });
    }
    // products without a code never meet
    bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Fara cod',?,0,'buc',1,1,19)",
                {QString()});
    bd::executa(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Fara cod 2','',0,'buc',1,1,19)");
    EXPECT_EQ(bd::insereazaChei(statie.db(),
                                "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                                "values('Fara cod 3',?,0,'buc',1,1,19)",
                                {""}, 1),
              QList<bd::Revendicare>{bd::Revendicare::Facuta});
}

// The other desk's add of a product named `denumire`, as the program's save runs it (its name's meeting row, then the
// look, then the row), on a connection and a thread of its own, its waits bounded: whether it stored one.
static bool adaugaPeAltaStatie(const QString& denumire) {
    const QSqlDatabase sursa = bd::conexiune();
    bool stocat = false;
    std::string eroare;
    std::thread([&] {
        StatieSecundara statie(QStringLiteral("altastatie"), sursa);
        try {
            bd::scrieLimitat(
                [&] {
                    bd::dinNouLaConflictSauCheie([&] {
                        stocat = false;
                        bd::Tranzactie t(statie.db());
                        cheiintalnire::tine(cheiintalnire::DenumireProdus, denumire, statie.db());
                        if (bd::scalar(statie.db(), "select count(*) from produse where denumire=?", {denumire})
                                .toInt() > 0)
                            return;
                        bd::executa(statie.db(),
                                    "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                                    "values(?,'ALTA',1,'buc',1,1,19)",
                                    {denumire});
                        t.commit();
                        stocat = true;
                    });
                },
                statie.db());
        } catch (const std::exception& e) {
            stocat = false;
            if (!bd::taiataLaAsteptare(e)) eroare = e.what();
        }
    }).join();
    EXPECT_EQ(eroare, "");
    return stocat;
}

// Two desks give one name to two products at one moment, a product added here or one renamed to it: the other desk's
// add committed before each statement of this desk's save in turn (and after it). Exactly one product has the name;
// this desk is told in the window's words exactly when the other's came first.
TEST_F(Nomenclator, DouaStatiiCuAceeasiDenumireUnSingurProdus) {
    // the other desk meets this one's open save for a short bounded wait; its time is not this desk's
    const LimiteStatii limite;
    const QString refuz = "Exista un produs cu aceeasi denumire. Verificati datele introduse.";
    for (const bool modificare : {false, true}) {
        SCOPED_TRACE(modificare ? "a product renamed" : "a product added");
        std::unique_ptr<frmNomenclator> f;
        bool aAltei = false;
        laFiecareInstructiune(
            [&] {
                bd::executa("delete from produse");
                if (modificare) ct::produs("Alt nume", "V1");
                f = std::make_unique<frmNomenclator>();
                f->seteazaModPret(true);
                if (modificare) ia(*f, "Alt nume");
                completeaza(*f, 1, "Acelasi", "D1", "5");
                raspunsuri->afisate.clear();
                aAltei = false;
            },
            [&] { f->cmdOK->click(); },
            [&] {
                const auto b = limite.pentruAlta();
                aAltei = adaugaPeAltaStatie("Acelasi");
            },
            [&](int, bool) {
                EXPECT_EQ(bd::scalar("select count(*) from produse where denumire='Acelasi'").toInt(), 1);
                const bool spus = !raspunsuri->afisate.isEmpty() && raspunsuri->ultimulText() == refuz;
                EXPECT_EQ(spus, aAltei) << raspunsuri->ultimulText().toStdString();
                EXPECT_LE(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
            });
    }
}

// The editor's quick add of a typed product and the other desk's save of one of the same name, that save committed
// before each statement of the add in turn (and after it): exactly one product has the name, and the add stores
// nothing exactly when the other desk's came first.
TEST_F(Nomenclator, AdaugareaRapidaDinEditorIntalnesteSalvareaAceluiasiNume) {
    const LimiteStatii limite;
    std::optional<int> adaugat;
    bool aAltei = false;
    laFiecareInstructiune(
        [&] {
            bd::executa("delete from produse");
            adaugat.reset();
            aAltei = false;
        },
        [&] { adaugat = modEditor::adaugaProdus("Acelasi", "buc", 10, 1, 19, 0); },
        [&] {
            const auto b = limite.pentruAlta();
            aAltei = adaugaPeAltaStatie("Acelasi");
        },
        [&](int, bool) {
            EXPECT_EQ(bd::scalar("select count(*) from produse where denumire='Acelasi'").toInt(), 1);
            EXPECT_NE(adaugat.has_value(), aAltei);
        });
}

TEST_F(Nomenclator, PretCuTVASalvatNet) {
    sesiune().seteazaPrecizie(2);
    frmNomenclator f;
    f.seteazaModPret(false);
    completeaza(f, 1, "Cu TVA", "T1", "119");
    f.cmdOK->click();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_DOUBLE_EQ(bd::scalar("select pret from produse where cod='T1'").toDouble(), 100);
    ia(f, "Cu TVA");
    EXPECT_EQ(f.txtPret->text(), "119.00");
    EXPECT_EQ(f.cmdOK->text(), "Modifica");

    f.txtPret->setText("12,5");
    f.txtPret_LostFocus();
    EXPECT_EQ(f.txtPret->text(), "12.50");
}

// A price shown with VAT is the net rounded to two decimals: saving anything else of the product keeps the
// stored net; a price or rate the operator changed is derived again from what the box shows.
TEST_F(Nomenclator, PretCuTVANeschimbatPastreazaNetul) {
    sesiune().seteazaPrecizie(2);
    struct Caz {
        const char* ce;
        QString pret, cota;
        double net;
    };
    const QList<Caz> cazuri = {
        {"rename only", "", "", 20.59},
        {"the same price retyped", "24.5", "", 20.59},
        {"a new price", "25.00", "", 21.008403},
        {"a new rate", "", "9", 22.477064},
    };
    for (const Caz& c : cazuri) {
        ct::Produs p;
        p.denumire = QStringLiteral("Produs ") + c.ce;
        p.cod = QString::fromLatin1(c.ce);
        p.pret = 20.59;  // 24.5021 with 19% VAT
        const int id = ct::produs(p);
        frmNomenclator f;
        f.seteazaModPret(false);
        ia(f, p.denumire);
        ASSERT_EQ(f.txtPret->text(), "24.50") << c.ce;
        f.txtDenumire->setText(p.denumire + " nou");
        if (!c.pret.isEmpty()) {
            f.txtPret->setText(c.pret);
            f.txtPret_LostFocus();
        }
        if (!c.cota.isEmpty()) f.cmbCotaTVAProdus->setCurrentIndex(f.cmbCotaTVAProdus->findText(c.cota));
        f.cmdOK->click();
        EXPECT_EQ(bd::scalar("select denumire from produse where id=?", {id}).toString(), p.denumire + " nou") << c.ce;
        EXPECT_NEAR(bd::scalar("select pret from produse where id=?", {id}).toDouble(), c.net, 1e-9) << c.ce;
    }
}

TEST_F(Nomenclator, ReSalvareaPastreazaCotaExacta) {
    ct::Produs p;
    p.denumire = "Carte";
    p.cod = "C1";
    p.cotatva = 5.5;
    const int id = ct::produs(p);
    frmNomenclator f;
    f.seteazaModPret(true);
    ia(f, "Carte");
    EXPECT_TRUE(raspunsuri->aAfisat("nu se afla in lista cotelor TVA")) << "a warning names the missing rate";
    EXPECT_EQ(f.cmbCotaTVAProdus->currentIndex(), -1);
    f.txtUM->setText("buc.");
    f.cmdOK->click();
    EXPECT_DOUBLE_EQ(bd::scalar("select cotatva from produse where id=?", {id}).toDouble(), 5.5);
    EXPECT_EQ(bd::scalar("select um from produse where id=?", {id}).toString(), "buc.");
}

TEST_F(Nomenclator, SchimbareaCoduluiAjungeInDocumente) {
    const int a = ct::produs("Surub", "A1", 1);
    ct::produs("Fara cod", "", 0);
    const int fact = ct::factura();
    for (const char* cod : {"A1", "", "A1x"})
        bd::executa(
            "insert into facturiproduse(id,idfactura,codprodus) values((select coalesce(max(id),0)+1 from "
            "facturiproduse),?,?)",
            {fact, cod});
    frmNomenclator f;
    f.seteazaModPret(true);
    ia(f, "Surub");
    f.txtCodProdus->setText("B1");
    f.cmdOK->click();
    EXPECT_EQ(bd::scalar("select cod from produse where id=?", {a}).toString(), "B1");
    EXPECT_EQ(bd::scalar("select count(*) from facturiproduse where codprodus='B1'").toInt(), 1);
    EXPECT_EQ(bd::scalar("select count(*) from facturiproduse where codprodus='A1x'").toInt(), 1);

    // a product without a code getting one touches no line: empty-code lines are other products' too
    ia(f, "Fara cod");
    f.txtCodProdus->setText("N1");
    f.cmdOK->click();
    EXPECT_EQ(bd::scalar("select count(*) from facturiproduse where codprodus=''").toInt(), 1);
    EXPECT_EQ(bd::scalar("select count(*) from facturiproduse where codprodus='N1'").toInt(), 0);
}

// A product is never without a currency: the database refuses "none" on every road, and the list shows the currency.
TEST_F(Nomenclator, ProdusulNuRamaneFaraMoneda) {
    ct::Produs p;
    p.denumire = "Orfan";
    p.cod = "O";
    const int id = ct::produs(p);
    EXPECT_THROW(bd::executa("update produse set idmoneda=null where id=?", {id}), EroareBd);
    frmNomenclator f;
    const int r = rand(f, "Orfan");
    ASSERT_GE(r, 0);
    EXPECT_EQ(ferestre::celula(f.grdProduse, r, 5), bd::scalar("select m.nume from produse p join monezi m on "
                                                               "m.idmoneda=p.idmoneda where p.id=?",
                                                               {id})
                                                        .toString());
    EXPECT_EQ(ferestre::celula(f.grdProduse, r, 6), "Marfa");
}

// Both grids show a stored product's columns as stored: an empty price, rate or kind stays empty (a
// kind without a value reads as the accommodation service), a fraction keeps its digits and no more.
TEST_F(Nomenclator, ListaArataValorileStocate) {
    ct::Produs p;
    p.denumire = "Fractii";
    p.pret = 12.345;
    p.cotatva = 9;
    const int fractii = ct::produs(p);
    bd::executa(
        "insert into produse(denumire,um,pret,cotatva,tip,cont,idmoneda) values('Goluri','kg',null,null,null,"
        "'371',1)");
    frmNomenclator f;
    for (QTableWidget* g : {f.grdProduse, f.grdProdusePreferentiale}) {
        auto rand = [g](const QString& denumire) {
            QStringList r;
            for (int i = 0; i < g->rowCount(); ++i)
                if (ferestre::celula(g, i, 0) == denumire)
                    for (int c = 0; c < 9; ++c) r << ferestre::celula(g, i, c);
            return r;
        };
        EXPECT_EQ(rand("Fractii"),
                  QStringList({"Fractii", "", "9", "buc", "12.345", "RON", "Marfa", "", QString::number(fractii)}));
        const QStringList goluri = rand("Goluri");
        ASSERT_EQ(goluri.size(), 9);
        EXPECT_EQ(goluri.mid(0, 8), QStringList({"Goluri", "", "", "kg", "", "RON", "Serviciu cazare", "371"}));
    }
}

TEST_F(Nomenclator, StergereaCuVerificari) {
    frmNomenclator gol;
    EXPECT_TRUE(gol.emptyTable());
    gol.cmdSterge->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati un produs din tabel pentru a-l sterge");

    const int marfa = ct::produs("Marfa pe stoc", "M1", 1);
    const int serv = ct::produs("Serviciu", "", 0);
    ct::lot(marfa, ct::gestiune(1), 5, 1, 1, QDate(2024, 1, 1));
    bd::executa("insert into clienti(id,idfurnizor,denumire) values(77,?,'C')", {ct::firma()});
    bd::executa("insert into preturidiferentiate(id,idclient,idprodus,idmoneda,pret) values(1,77,?,1,5)", {serv});
    frmNomenclator f;
    f.grdProduse->setCurrentCell(rand(f, "Marfa pe stoc"), 0);
    f.cmdSterge->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Produsul 'Marfa pe stoc' se afla pe stoc! Nu se poate sterge!");

    f.grdProduse->setCurrentCell(rand(f, "Serviciu"), 0);
    f.cmdSterge->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Confirmati stergerea produsului 'Serviciu' ?");
    EXPECT_TRUE(modNomenclator::existaIdProdus(serv)) << "No keeps it";
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge->click();
    EXPECT_FALSE(modNomenclator::existaIdProdus(serv));
    EXPECT_EQ(bd::scalar("select count(*) from preturidiferentiate").toInt(), 0);

    // put on stock by another desk while the question is open: the delete checks again and refuses in the same words
    const int noua = ct::produs("Marfa noua", "M2", 1);
    const int depozit = ct::gestiune(1);
    StatieSecundara alta("altaStatie");
    ASSERT_TRUE(alta.deschisa());
    f.incarcaProduse();
    f.grdProduse->setCurrentCell(rand(f, "Marfa noua"), 0);
    struct RaspunsCuPas : mesaje::RaspunsScriptat {
        std::function<void()> pas;
        mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
            if (pas && m.butoane != mesaje::Butoane::Ok) std::exchange(pas, {})();
            return RaspunsScriptat::raspunde(m);
        }
    } intrebare;
    intrebare.pas = [&] {
        const bd::ScriereNelimitata altaActiune;  // the other desk's, not this window's
        bd::executa(alta.db(),
                    "insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,dataintrare,idprodus,tva) "
                    "values(gen_id(gen_stoc_id,1),?,3,1,1,'2024-01-02',?,0)",
                    {depozit, noua});
    };
    intrebare.raspuns(mesaje::Yes);
    f.cmdSterge->click();
    EXPECT_EQ(intrebare.ultimulText(), "Produsul 'Marfa noua' se afla pe stoc! Nu se poate sterge!");
    EXPECT_TRUE(modNomenclator::existaIdProdus(noua));
}

TEST_F(Nomenclator, CautareaReiaDeSus) {
    for (const char* n : {"Papuci", "Masa", "Capac", "Spatula"}) ct::produs(n, n, 1);
    frmNomenclator f;
    f.txtCautaProdus->setText("pa");
    QStringList gasite;
    for (int i = 0; i < 4; ++i) {
        f.cmdCautaProdus->click();
        gasite << ferestre::celula(f.grdProduse, f.grdProduse->currentRow(), 0);
    }
    EXPECT_EQ(gasite, QStringList({"Capac", "Papuci", "Spatula", "Capac"}));
    f.txtCautaProdus->setText("zzz");
    f.cmdCautaProdus->click();
    EXPECT_NE(f.txtCautaProdus->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
}

TEST_F(Nomenclator, CheileDeschidFerestrele) {
    inregistreazaCatalog();
    const QList<QPair<QString, QString>> chei = {{comenzi::ProduseNomenclator, "Nomenclator produse"},
                                                 {comenzi::OptiuniCotaTva, "Lista Cote TVA"},
                                                 {comenzi::OptiuniMoneda, "Moneda curenta"}};
    for (const auto& [cheie, titlu] : chei) {
        ASSERT_TRUE(comenzi::areFereastra(cheie)) << cheie.toStdString();
        ferestre::SoferModal sofer([](QWidget* w) { w->close(); });
        comenzi::fereastra(cheie)(nullptr);
        EXPECT_TRUE(sofer.aRulat());
        EXPECT_EQ(sofer.titlu(), titlu);
    }
}

TEST_F(Nomenclator, DupaModificareRandulRamaneCurentSiCotaImplicita) {
    tabelsetari::CotaTVA.scrieText("21");
    for (int i = 0; i < 9; ++i) ct::produs(QStringLiteral("Produs %1").arg(i), QStringLiteral("P%1").arg(i), 1);
    frmNomenclator f;
    f.seteazaModPret(true);
    EXPECT_EQ(f.cmbCotaTVAProdus->currentIndex(), -1) << "no rate at opening";
    ia(f, "Produs 6");
    f.cmdAnuleaza->click();
    EXPECT_EQ(f.cmbCotaTVAProdus->currentIndex(), -1);
    EXPECT_EQ(f.cmdOK->text(), "Adauga");
    ia(f, "Produs 6");
    f.txtDenumire->setText("A primul");
    f.cmdOK->click();
    EXPECT_EQ(f.grdProduse->currentRow(), 6) << "the remembered row, though the product moved";
    EXPECT_EQ(ferestre::celula(f.grdProduse, 0, 0), "A primul");
    EXPECT_EQ(f.cmbCotaTVAProdus->currentText(), "21") << "the default rate after a save";
}

// A read of the products window that fails names what it read: its opening's lists, a product's details.
TEST_F(Nomenclator, EroareaNumesteCitireaEsuata) {
    ct::Produs p;
    p.denumire = "Ales";
    p.cod = "A";
    ct::produs(p);
    struct Caz {
        QString tabel, coloana, mesaj;
    };
    const Caz cazuri[] = {
        {"explicatiitva", "denumire", "Eroare incarcare explicatii TVA: "},
        {"cotetva", "cota", "Eroare incarcare cote TVA: "},
        {"produse", "procenttaxa", "Eroare incarcare date produs: "},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.mesaj.toStdString());
        raspunsuri->afisate.clear();
        bd::executa("alter table " + c.tabel + " alter column " + c.coloana + " to x_" + c.coloana);
        {
            frmNomenclator f;
            ia(f, "Ales");
        }
        bd::executa("alter table " + c.tabel + " alter column x_" + c.coloana + " to " + c.coloana);
        EXPECT_TRUE(raspunsuri->aAfisat(c.mesaj)) << raspunsuri->ultimulText().toStdString();
        for (const auto& m : raspunsuri->afisate) EXPECT_FALSE(m.text.startsWith("Eroare: ")) << m.text.toStdString();
    }
}

// A product saved or deleted while another desk holds its row waits a bounded time, the wait shown, then is cut with
// nothing of it kept and the cause said; once the row is free the save goes through.
TEST_F(Nomenclator, SalvareaUnuiProdusTinutDeAltaStatieEsteLimitata) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const int id = ct::produs(QStringLiteral("Surub"), QStringLiteral("S1"));
    StatieSecundara a(QStringLiteral("altaStatie"));
    ASSERT_TRUE(a.deschisa());
    ASSERT_TRUE(a.db().transaction());
    bd::executa(a.db(), QStringLiteral("update produse set pret=pret where id=?"), {id});
    modNomenclator::ProdusEditat p{.id = id,
                                   .denumire = QStringLiteral("Surub nou"),
                                   .cod = QStringLiteral("S1"),
                                   .um = QStringLiteral("buc"),
                                   .pret = 2,
                                   .idmoneda = 1,
                                   .cotaTVA = 19,
                                   .idExplicatie = {},
                                   .tip = 1,
                                   .procentTaxa = {},
                                   .cont = {},
                                   .codLaSelectie = QStringLiteral("S1"),
                                   .laSelectie = modNomenclator::detalii(id)};
    EXPECT_THROW(modNomenclator::salveazaProdus(p), EroareDateOcupate);
    EXPECT_THROW(modNomenclator::stergeProdus(id), EroareDateOcupate);
    ASSERT_FALSE(raspunsuri->asteptari.isEmpty());
    EXPECT_TRUE(raspunsuri->asteptari.first().contains(QStringLiteral("din cel mult 2 s")));
    EXPECT_EQ(bd::scalar(QStringLiteral("select denumire from produse where id=?"), {id}).toString(), "Surub");
    ASSERT_TRUE(a.db().rollback());
    modNomenclator::salveazaProdus(p);
    EXPECT_EQ(bd::scalar(QStringLiteral("select denumire from produse where id=?"), {id}).toString(), "Surub nou");
}

// A product another desk changed after this window took it into its fields: the save is refused, the other desk's
// change kept, and the window rereads the list instead of showing the replaced values.
TEST_F(Nomenclator, ProdusulSchimbatDeAltaStatieNuEsteSuprascris) {
    const int id = ct::produs(QStringLiteral("Surub"), QStringLiteral("S1"));
    frmNomenclator f;
    f.seteazaModPret(true);
    ia(f, "Surub");
    StatieSecundara a(QStringLiteral("altaStatie"));
    ASSERT_TRUE(a.deschisa());
    bd::executa(a.db(), QStringLiteral("update produse set denumire='Surub lung' where id=?"), {id});
    f.txtPret->setText("3");
    f.cmdOK->click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Produsul a fost modificat sau sters intre timp de pe alt calculator! Modificarea nu a fost salvata. "
              "Lista va fi reincarcata: selectati produsul si incercati din nou.");
    EXPECT_EQ(bd::scalar(QStringLiteral("select denumire from produse where id=?"), {id}).toString(), "Surub lung");
    EXPECT_NE(bd::scalar(QStringLiteral("select pret from produse where id=?"), {id}).toDouble(), 3);
    EXPECT_GE(rand(f, "Surub lung"), 0) << "the list reread";
    EXPECT_EQ(f.cmdOK->text(), "Adauga");
}

// A list read before another desk's change: the product taken into the fields shows the row as stored now, so a save
// of another field keeps that desk's change.
TEST_F(Nomenclator, ProdusulLuatDintrOListaVecheArataRandulStocat) {
    const int id = ct::produs(QStringLiteral("Surub"), QStringLiteral("S1"));
    frmNomenclator f;
    f.seteazaModPret(true);
    StatieSecundara a(QStringLiteral("altaStatie"));
    ASSERT_TRUE(a.deschisa());
    bd::executa(a.db(), QStringLiteral("update produse set denumire='Surub lung' where id=?"), {id});
    ia(f, "Surub");
    EXPECT_EQ(f.txtDenumire->text(), "Surub lung");
    f.txtPret->setText("3");
    f.cmdOK->click();
    EXPECT_EQ(bd::scalar(QStringLiteral("select denumire from produse where id=?"), {id}).toString(), "Surub lung");
    EXPECT_EQ(bd::scalar(QStringLiteral("select pret from produse where id=?"), {id}).toDouble(), 3);
}

// The currency box holds codes, turned into an id at the save: a currency another desk deleted after the box was read
// is refused in the window's words, nothing stored, and the box read again without it; never a product or a client's
// price in no currency. A new product, a product changed to that currency, and (the writer alone, its window showing
// the product's own currency, which its key keeps) a client's price.
TEST_F(Nomenclator, MonedaStearsaDupaCitireaCaseteiNuEsteSalvata) {
    const int id = ct::produs(QStringLiteral("Surub"), QStringLiteral("S1"));
    const QString refuz =
        "Moneda produsului a fost stearsa intre timp de pe alt calculator! Produsul nu a fost "
        "salvat: alegeti moneda din nou.";
    StatieSecundara a(QStringLiteral("altaStatie"));
    ASSERT_TRUE(a.deschisa());
    for (const bool modificare : {false, true}) {
        SCOPED_TRACE(modificare ? "a product changed to the currency" : "a new product in the currency");
        const QString cod = modificare ? QStringLiteral("GBP") : QStringLiteral("CHF");
        const int moneda = ct::moneda(cod, 6);
        frmNomenclator f;
        f.seteazaModPret(true);
        if (modificare) {
            ia(f, "Surub");
        } else {
            completeaza(f, 1, "Piulita", "P1", "2");
        }
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText(cod));
        ASSERT_EQ(f.cmbMoneda->currentText(), cod);
        bd::executa(a.db(), QStringLiteral("delete from monezi where idmoneda=?"), {moneda});
        raspunsuri->afisate.clear();
        f.cmdOK->click();
        EXPECT_EQ(raspunsuri->ultimulText(), refuz);
        EXPECT_EQ(bd::scalar("select count(*) from produse where idmoneda is null").toInt(), 0);
        EXPECT_EQ(bd::scalar("select count(*) from produse").toInt(), 1);
        EXPECT_EQ(bd::scalar("select pret from produse where id=?", {id}).toDouble(), ct::Produs{}.pret);
        EXPECT_EQ(f.cmbMoneda->findText(cod), -1) << "the box read again";
    }
    const int client = int(bd::insereaza("insert into clienti(denumire) values('Beta') returning id"));
    EXPECT_FALSE(modPreturiPreferentiale::seteazaPret(client, id, -1, 5));
    EXPECT_EQ(bd::scalar("select count(*) from preturidiferentiate").toInt(), 0);
}
