/*
 * Checks the import of products from XLS, XLSX and CSV files into the produse table, directly and
 * through its window. A test writes a file, builds a request that maps columns to fields, scripts
 * the operator's answers and runs the import; it then compares the result code, the messages in
 * raspunsuri and the rows stored. Much of it concerns imports that must leave the catalogue
 * untouched: a refused row, a changed answer to the delete's question, a row held by another
 * connection, a missing currency. The last test imports damaged files.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <functional>
#include "catalogue/frmImportNomenclator.h"
#include "catalogue/modImportProduse.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "spreadsheet/foaiecalcul.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"

namespace ct = catalogtest;
using namespace modImportProduse;

// Carries the steps the tests share: write a file, describe the import, read back the table. The
// answers must be scripted before importa is called, since it asks its question while running.
class ImportProduse : public BazaTest {
protected:
    // Rights belong to the session and not to the test, so one that takes away the right to delete
    // must not pass that on to the next.
    void TearDown() override {
        sesiune().seteazaDrepturi(true, true);
        BazaTest::TearDown();
    }
    // Writes the bytes as given. The file is closed when f leaves scope, so it is complete by the
    // time the caller has its path.
    QString scrie(const QString& nume, const QByteArray& continut) {
        QFile f(cale(nume));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
        return f.fileName();
    }
    // Name, code, price, rate, kind in columns A to E.
    QString registru(const QString& nume, const QList<QStringList>& randuri) {
        foaiecalcul::RegistruNou r;
        for (int i = 0; i < randuri.size(); ++i)
            for (int c = 0; c < randuri[i].size(); ++c) {
                // Just columns C and D, price and rate, become numeric cells, and then if the text
                // is a number. A code made of digits stays text, and a price such as "abc" reaches
                // the import as it is.
                bool numar = false;
                const double v = randuri[i][c].toDouble(&numar);
                if (numar && c >= 2 && c <= 3)
                    r.scrie(i + 1, c + 1, v);
                else
                    r.scrie(i + 1, c + 1, randuri[i][c]);
            }
        r.salveaza(cale(nume));
        return cale(nume);
    }
    // Sets up the column layout that registru writes. Rows count from 1 and both ends are
    // included, so 2 to 3 skips a heading and takes two rows. A CSV request still needs its
    // separator from the test.
    static CerereImport cerere(const QString& cale, int primul, int ultimul) {
        CerereImport c;
        c.cale = cale;
        c.csv = cale.endsWith("csv");
        c.alegeri.denumire = "Coloana A";
        c.alegeri.cod = "Coloana B";
        c.alegeri.pret = "Coloana C";
        c.alegeri.cotaTVA = "Coloana D";
        c.alegeri.tip = "Coloana E";
        c.idMoneda = 1;
        c.cotaFixa = "19";
        c.randInceput = QString::number(primul);
        c.randSfarsit = QString::number(ultimul);
        return c;
    }
    // One line per product in the order of insertion. QString::number keeps six significant
    // digits, enough for the longest price here, 1234.56. The texts go into a single arg call, so
    // a "%1" inside a name would not be replaced in its turn.
    static QStringList produse() {
        QStringList l;
        bd::Interogare q("select denumire, cod, pret, cotatva, tip, um from produse order by id");
        while (q.next())
            l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(q.text("denumire"), q.text("cod"), QString::number(q.numar("pret")),
                          QString::number(q.numar("cotatva")), QString::number(q.intreg("tip")), q.text("um"));
        return l;
    }
};

TEST_F(ImportProduse, FisiereleFixturiiXlsXlsxCsv) {
    // the .xls made by a spreadsheet program: name A, fiscal code B as the code, price C, rate E
    CerereImport x = cerere(surse() + "/spreadsheet/tests/date/proba.xls", 2, 3);
    // In this file column E holds the rate, so the kind cannot be read from it and is fixed to
    // goods for the whole import.
    x.alegeri.cotaTVA = "Coloana E";
    x.alegeri.tip = toateMarfa;
    EXPECT_EQ(importa(x).rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(produse(),
              QStringList({"Ștefan Țăran SRL|12345678|12.5|19|1|buc", "Pâine și înghețată|RO987|1234.56|9|1|buc"}));

    // Emptied between the files, so that the comparison sees just the rows of the next import.
    bd::executa("delete from produse");
    // The row shows what the import tidies: spaces around the name go, the comma in the code
    // becomes a dot, and "marfa" counts as goods (1). The service below it (0) is accepted without
    // a code.
    const QString xlsx = registru("produse.xlsx", {{"Denumire", "Cod", "Pret", "Cota", "Tip"},
                                                   {"  Surub M6 ", "S,6", "0.35", "21", "marfa"},
                                                   {"Montaj", "", "150", "19", "Serviciu"}});
    EXPECT_EQ(importa(cerere(xlsx, 2, 3)).rezultat, Rezultat::Importat);
    EXPECT_EQ(produse(), QStringList({"Surub M6|S.6|0.35|21|1|buc", "Montaj||150|19|0|buc"}));
    // A successful import shows two messages, first the counts and then the success, so the counts
    // are the last but one.
    EXPECT_EQ(raspunsuri->afisate.at(raspunsuri->afisate.size() - 2).text, "Am adaugat 2 produse noi");
    EXPECT_EQ(raspunsuri->ultimulText(), "Nomenclator importat cu succes din fisierul '" + xlsx + "'!");

    bd::executa("delete from produse");
    // The price has a decimal comma, 12,5 for 12.5, which works because the columns are separated
    // by semicolons. The apostrophes must reach the table unchanged, and "MARFA" is accepted in
    // capitals.
    const QString csv = scrie("produse.csv", "O'Brien;B'1;12,5;9;MARFA\r\nCafea;C1;20;9;Marfa\r\n");
    CerereImport c = cerere(csv, 1, 2);
    c.separator = ";";
    EXPECT_EQ(importa(c).rezultat, Rezultat::Importat);
    EXPECT_EQ(produse(), QStringList({"O'Brien|B'1|12.5|9|1|buc", "Cafea|C1|20|9|1|buc"}));
}

TEST_F(ImportProduse, VerificarileDinainte) {
    const QString xlsx = registru("a.xlsx", {{"x"}});
    // The file exists, so the import passes that check and stops at the extension, which is
    // refused in capitals.
    const QString mare = scrie("A.XLS", "nimic");
    struct Caz {
        CerereImport c;
        Rezultat r;
        QString mesaj;
    };
    // Each request spoils one thing, so the result code tells which check answered. In the last
    // one the first row, 5, comes after the last row, 2, and the message has empty fields because
    // no row was read.
    CerereImport lipsa = cerere(cale("lipsa.xlsx"), 1, 1);
    CerereImport majuscule = cerere(mare, 1, 1);
    CerereImport csvGresit = cerere(xlsx, 1, 1);
    csvGresit.csv = true;
    CerereImport nedistincte = cerere(xlsx, 1, 1);
    nedistincte.alegeri.cod = "Coloana A";
    CerereImport randuri = cerere(xlsx, 5, 2);
    const QList<Caz> cazuri = {
        {lipsa, Rezultat::FisierInexistent, "Fisier inexistent!"},
        {majuscule, Rezultat::TipFisierGresit, "Atentie! Fisierul trebuie sa fie in format XLS (Excel)!"},
        {csvGresit, Rezultat::TipFisierGresit, "Atentie! Fisierul trebuie sa fie in format CSV!"},
        {nedistincte, Rezultat::ColoaneNedistincte, "Coloanele selectate nu sunt distincte!"},
        {randuri, Rezultat::RanduriGresite,
         "Eroare import fisier!\r\nRandul la care a aparut eroarea:\r\nDenumire produs: \r\nUnit.masura: \r\nPret: "
         "\r\nCota TVA: "},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(importa(c.c).rezultat, c.r) << c.mesaj.toStdString();
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj);
    }
    Alegeri a;
    EXPECT_FALSE(coloaneDistincte(a)) << "name and code both on column A at first use";
    // Moves the code off column A and the price to B, which leaves three different columns for
    // name, code and price.
    a.cod = "Coloana C";
    a.pret = "Coloana B";
    EXPECT_TRUE(coloaneDistincte(a)) << "unit and rate both unspecified are accepted";
}

TEST_F(ImportProduse, RandurileRefuzateAnuleazaTotul) {
    ct::produs("Vechi", "V1", 0);
    sesiune().seteazaDrepturi(true, true);
    // Row 1 is good and the others each break one rule: 2 repeats the name, 3 has no code, 4 a
    // rate absent from the database, 5 a price that is not a number, 6 repeats the code of row 1.
    const QString xlsx = registru("r.xlsx", {{"Nou", "N1", "5", "19", "Marfa"},
                                             {"Nou", "N2", "5", "19", "Marfa"},
                                             {"Fara cod", "", "5", "19", "Marfa"},
                                             {"Cota rea", "N3", "5", "7", "Marfa"},
                                             {"Pret rau", "N4", "abc", "19", "Marfa"},
                                             {"Cod dublu", "N1", "5", "19", "Marfa"}});
    struct Caz {
        int rand;
        Rezultat r;
        QString motiv;
    };
    const QList<Caz> cazuri = {
        {3, Rezultat::RandRefuzat, "Codul produsului este obligatoriu pentru produsele de tip marfa!"},
        {4, Rezultat::CotaInexistenta, "COTA TVA NU EXISTA IN BAZA DE DATE!"},
        {5, Rezultat::EroareImport, "Pretul nu este un numar pozitiv!"},
    };
    for (const Caz& c : cazuri) {
        // Confirms the delete, so the old product is already due to go when the bad row is met.
        // Finding it afterwards shows that delete and rows form one transaction.
        raspunsuri->raspuns(mesaje::Yes);
        CerereImport x = cerere(xlsx, c.rand, c.rand);
        x.sterge = true;
        const RezultatImport r = importa(x);
        EXPECT_EQ(r.rezultat, c.r) << c.rand;
        EXPECT_EQ(r.randEroare, c.rand);
        EXPECT_TRUE(raspunsuri->ultimulText().contains("Randul la care a aparut eroarea: " + QString::number(c.rand)));
        EXPECT_TRUE(raspunsuri->ultimulText().endsWith("\r\n\r\n" + c.motiv))
            << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(produse(), QStringList({"Vechi|V1|10|19|0|buc"}))
            << "the old catalogue stays and nothing new is stored";
    }
    // a name or a code already there, or imported earlier in the same run, skips its row, counted
    CerereImport x = cerere(xlsx, 1, 2);
    RezultatImport r = importa(x);
    EXPECT_EQ(r.rezultat, Rezultat::Importat);
    EXPECT_EQ(r.importati, 1);
    EXPECT_EQ(r.sarite, 1);
    EXPECT_EQ(raspunsuri->afisate.at(raspunsuri->afisate.size() - 2).text,
              "Am adaugat 1 produse noi\r\nAu fost sarite 1 randuri cu un cod sau o denumire care exista deja in "
              "nomenclator");
    // Row 6 has a name not seen before, but its code N1 was stored by the import above, so the
    // code alone is enough to skip it.
    x.randInceput = x.randSfarsit = "6";
    r = importa(x);
    EXPECT_EQ(r.importati, 0);
    EXPECT_EQ(r.sarite, 1);
    EXPECT_EQ(produse(), QStringList({"Vechi|V1|10|19|0|buc", "Nou|N1|5|19|1|buc"}));
}

TEST_F(ImportProduse, StergereaIntreabaSiPastreazaProduseleFolosite) {
    ct::produs("Liber", "L1", 1);
    const int pe = ct::produs("Pe stoc", "P1", 1);
    // The stock lot is what protects this product from the delete; the other one has nothing
    // attached to it.
    ct::lot(pe, ct::gestiune(1), 1, 1, 1, QDate(2024, 1, 1));
    const QString xlsx = registru("s.xlsx", {{"Nou", "N1", "5", "19", "Marfa"}});
    CerereImport c = cerere(xlsx, 1, 1);
    c.sterge = true;

    // The second right is the one to delete. Without it the import ends before its question.
    sesiune().seteazaDrepturi(true, false);
    EXPECT_EQ(importa(c).rezultat, Rezultat::StergereInterzisa);
    sesiune().seteazaDrepturi(true, true);

    // No answer is scripted, so the question counts as declined and the import stops.
    EXPECT_EQ(importa(c).rezultat, Rezultat::StergereRefuzata);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Atentie! Produsele existente in nomenclator vor fi sterse.\r\nProduse de sters: 1"
              "\r\nProduse pastrate (sunt pe stoc sau pe documente): 1\r\nContinuati importul?");
    raspunsuri->raspuns(mesaje::Yes);
    const RezultatImport r = importa(c);
    EXPECT_EQ(r.rezultat, Rezultat::Importat);
    EXPECT_EQ(r.stersi, 1);
    // The product on stock and the new one; the free product is gone.
    EXPECT_EQ(produse().size(), 2);
    EXPECT_EQ(bd::scalar("select count(*) from produse where id=?", {pe}).toInt(), 1);
}

// Another desk adds a product while the delete's question is open: the import's delete, counted as it runs, would
// take more than the question told, so it is refused and nothing is deleted or imported.
TEST_F(ImportProduse, StergereaNuIaProduseleAdaugateDupaIntrebare) {
    // Answers as scripted, but first runs an action at the moment the import asks its question.
    // This places another desk's change exactly between the count shown and the delete.
    struct RaspunsCuActiune : mesaje::RaspunsScriptat {
        std::function<void()> actiune;
        mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
            // exchange empties the action before it runs, so it happens once even if the question
            // comes again.
            if (actiune && m.text.contains(QStringLiteral("Continuati importul?"))) std::exchange(actiune, nullptr)();
            return RaspunsScriptat::raspunde(m);
        }
    };
    // The fixture owns the object; r is kept as a plain pointer to reach the action, which the
    // base type does not have.
    auto* r = new RaspunsCuActiune;
    raspunsuri.reset(r);  // installed as it is made
    ct::produs("Liber", "L1", 1);
    const QString xlsx = registru("s.xlsx", {{"Nou", "N1", "5", "19", "Marfa"}});
    CerereImport c = cerere(xlsx, 1, 1);
    c.sterge = true;
    r->actiune = [] {
        // A second connection, so the product is added outside the import's own transaction, as
        // another computer would do it.
        StatieSecundara alta(QStringLiteral("altaStatie"));
        ASSERT_TRUE(alta.deschisa());
        bd::executa(alta.db(),
                    "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                    "values('Adaugat intre timp','A1',1,'buc',1,1,19)");
    };
    r->raspuns(mesaje::Yes);
    EXPECT_EQ(importa(c).rezultat, Rezultat::StergereDepasita);
    EXPECT_EQ(r->ultimulText(),
              "Intre timp s-au adaugat produse in nomenclator: importul ar fi sters 2 produse, nu 1 cat ati "
              "confirmat.\r\nNu s-a sters si nu s-a importat nimic. Reluati importul pentru a confirma din nou.");
    // The free product must be there as well: the delete had already taken it when the count of 2
    // instead of 1 was noticed, and was undone.
    EXPECT_EQ(bd::scalar("select count(*) from produse where denumire in ('Liber', 'Adaugat intre timp')").toInt(), 2);
    EXPECT_EQ(bd::scalar("select count(*) from produse").toInt(), 2) << "nothing imported";
}

// The delete of unused products meets one another desk holds: the import (delete, rows, commit) waits a bounded time
// with the wait shown, is cut and told in one warning box in the cut's own words, nothing in error.log, and keeps
// nothing; once the row is free it goes through.
TEST_F(ImportProduse, StergereaPeUnProdusTinutAsteaptaLimitatSiNuPastreazaNimic) {
    // The waiting time is a global of the database layer. It is shortened to 2 seconds to keep the
    // test quick, and the scope guard puts it back even when an ASSERT ends the test.
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const int liber = ct::produs("Liber", "L1", 1);
    const QString xlsx = registru("s.xlsx", {{"Nou", "N1", "5", "19", "Marfa"}});
    CerereImport c = cerere(xlsx, 1, 1);
    c.sterge = true;
    const QStringList inainte = produse();
    // Taken before the import so the log can be compared afterwards; a file that does not exist
    // has size 0.
    const qint64 jurnal = QFileInfo(cale("error.log")).size();
    {
        // Setting the price to itself changes no data but keeps the row locked until this object
        // is destroyed at the end of the block.
        RanduriTinute altaStatie("update produse set pret=pret where id=?", {liber});
        ASSERT_TRUE(altaStatie.tine());
        // Earlier messages and waits are dropped, because the check below expects exactly two
        // messages, the question and the warning.
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();
        raspunsuri->raspuns(mesaje::Yes);
        const RezultatImport r = importa(c);
        EXPECT_FALSE(altaStatie.expirat()) << "the import waited for the other desk";
        EXPECT_EQ(r.rezultat, Rezultat::EroareImport);
        EXPECT_EQ(r.importati, 0);
        // the question, then the cut
        ASSERT_TRUE(taiereaSpusa(*raspunsuri, EroareDateOcupate().descriere, 2));
        EXPECT_EQ(raspunsuri->ultimulText(), EroareDateOcupate().descriere);
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
        EXPECT_EQ(produse(), inainte);
        EXPECT_EQ(QFileInfo(cale("error.log")).size(), jurnal) << "a cut is no fault";
    }
    // The lock went with the block, so the same request must now pass, and the empty list shows
    // that it did not have to wait.
    raspunsuri->asteptari.clear();
    raspunsuri->raspuns(mesaje::Yes);
    const RezultatImport r = importa(c);
    EXPECT_EQ(r.rezultat, Rezultat::Importat);
    EXPECT_EQ(r.stersi, 1);
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(produse(), QStringList({"Nou|N1|5|19|1|buc"}));
}

TEST_F(ImportProduse, FereastraTineMinteAlegerile) {
    const QString xlsx = registru("f.xlsx", {{"Nou", "N1", "5", "19", "Marfa"}});
    {
        frmExcelImportNomenclator f;
        EXPECT_EQ(f.cmbDenumire->currentText(), "Coloana A");
        EXPECT_EQ(f.cmbCod->currentText(), "Coloana A");
        EXPECT_EQ(f.cmbUM->currentText(), "Nespecificat");
        EXPECT_TRUE(f.txtUM->isEnabled());
        EXPECT_FALSE(f.txtSeparatorColoane->isEnabled());
        f.txtCale->setText(xlsx);
        // The window opens with name and code both on column A, which the import refuses as not
        // distinct, so the code has to be moved before the start.
        f.cmbCod->setCurrentIndex(f.cmbCod->findText("Coloana B"));
        f.cmbPret->setCurrentIndex(f.cmbPret->findText("Coloana C"));
        f.cmbTip->setCurrentIndex(f.cmbTip->findText("Toate servicii"));
        // Used because the unit's column is left unspecified; it applies to the whole file.
        f.txtUM->setText("kg");
        f.cmdStart->click();
        EXPECT_EQ(f.ultimulRezultat().rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    }
    EXPECT_EQ(produse(), QStringList({"Nou|N1|5|0|0|kg"})) << "the lowest rate and the fixed unit";
    EXPECT_EQ(tabelsetari::importProduse::ColoanaUM.text(), "t");
    // A second window, made after the first has been destroyed, can know the choices just from
    // what was stored. The path, columns and kind come back, but the unit typed as "kg" does not
    // and stands at "buc" again.
    frmExcelImportNomenclator f;
    EXPECT_EQ(f.txtCale->text(), xlsx);
    EXPECT_EQ(f.cmbCod->currentText(), "Coloana B");
    EXPECT_EQ(f.cmbTip->currentText(), "Toate servicii");
    EXPECT_EQ(f.cmbUM->currentText(), "Nespecificat");
    EXPECT_EQ(f.txtUM->text(), "buc");
    EXPECT_TRUE(f.optExcel->isChecked());
}

// An empty currency list: refused in the catalogue's words before the delete's question, nothing stored or removed.
TEST_F(ImportProduse, FaraMonedaNuSeImportaNimic) {
    const QString xlsx = registru("m.xlsx", {{"Nou", "N1", "5", "19", "Marfa"}});
    // Before the window is built, since its list of currencies is filled then.
    bd::executa("delete from monezi");
    frmExcelImportNomenclator f;
    ASSERT_EQ(f.cmbMoneda->count(), 0);
    f.txtCale->setText(xlsx);
    // Name, code and price get different columns so that the import does not stop earlier, on
    // columns that are not distinct.
    f.cmbCod->setCurrentIndex(f.cmbCod->findText("Coloana B"));
    f.cmbPret->setCurrentIndex(f.cmbPret->findText("Coloana C"));
    // With the delete ticked, a currency check placed after the question would show up as a second
    // message.
    f.chkSterge->setChecked(true);
    f.cmdStart->click();
    EXPECT_EQ(f.ultimulRezultat().rezultat, Rezultat::MonedaLipsa) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(raspunsuri->ultimulText(), "Moneda este obligatorie");
    EXPECT_EQ(raspunsuri->afisate.size(), 1) << "no question about the delete";
    EXPECT_TRUE(produse().isEmpty());
}

// The currency chosen in the window, deleted on another desk since the window listed it: refused in the currency's
// words (never as a fault of the file's first row), nothing stored, the box read again with none chosen; pressed again
// so it is refused before anything, and imported once the operator chooses a currency.
TEST_F(ImportProduse, MonedaStearsaDupaListareaFerestreiEsteSpusaCaAtare) {
    const QString xlsx = registru("g.xlsx", {{"Nou", "N1", "5", "19", "Marfa"}});
    // Added before the window is built so that it appears in its list; the window keeps showing it
    // after the delete below.
    const int gbp = ct::moneda("GBP", 6);
    frmExcelImportNomenclator f;
    f.txtCale->setText(xlsx);
    f.cmbCod->setCurrentIndex(f.cmbCod->findText("Coloana B"));
    f.cmbPret->setCurrentIndex(f.cmbPret->findText("Coloana C"));
    f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("GBP"));
    ASSERT_EQ(f.cmbMoneda->currentText(), "GBP");
    {
        StatieSecundara alta(QStringLiteral("altaStatie"));
        ASSERT_TRUE(alta.deschisa());
        // The statement returns the number of rows it touched, and 1 confirms that the currency is
        // really gone before the import starts.
        ASSERT_EQ(bd::executa(alta.db(), "delete from monezi where idmoneda=?", {gbp}), 1);
    }
    raspunsuri->afisate.clear();
    f.cmdStart->click();
    EXPECT_EQ(f.ultimulRezultat().rezultat, Rezultat::MonedaStearsa);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Moneda produselor a fost stearsa intre timp de pe alt calculator! Niciun produs nu a fost importat: "
              "alegeti moneda din nou.");
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(produse().isEmpty());
    EXPECT_EQ(f.cmbMoneda->findText("GBP"), -1) << "the box read again";
    // With no selection the operator has to choose again; picking the first entry would import the
    // products in a currency nobody asked for.
    EXPECT_EQ(f.cmbMoneda->currentIndex(), -1) << "a currency chosen for the operator";

    f.cmdStart->click();
    EXPECT_EQ(f.ultimulRezultat().rezultat, Rezultat::MonedaLipsa);
    EXPECT_EQ(raspunsuri->ultimulText(), "Moneda este obligatorie");
    EXPECT_TRUE(produse().isEmpty());

    f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("RON"));
    f.cmdStart->click();
    EXPECT_EQ(f.ultimulRezultat().rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select m.nume from produse p join monezi m on m.idmoneda=p.idmoneda").toString(), "RON");
}

TEST_F(ImportProduse, FuzzFisiereStricate) {
    // A constant seed repeats the same sequence of damage, although the number of rounds depends
    // on the time they take.
    QRandomGenerator rng(15);
    QElapsedTimer ceas;
    ceas.start();
    // Makes one good workbook and keeps its bytes, so each round damages a fresh copy and not the
    // result of the previous round.
    const QByteArray bun = [&] {
        QFile f(registru("b.xlsx", {{"A", "B", "1", "19", "Marfa"}}));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    int runde = 0;
    while (runde < 6 || ceas.elapsed() < 300) {  // the first 6 whatever the load
        QByteArray date = bun;
        // The bound is drawn again on each pass, so between 1 and 20 bytes are overwritten, with
        // small numbers more likely.
        for (int i = 0; i < 1 + int(rng.bounded(20)); ++i) date[int(rng.bounded(date.size()))] = char(rng.bounded(256));
        // Every third round also cuts the file, and the odd rounds below go through the CSV
        // reader. The pattern repeats after six rounds, so the guaranteed six cover both formats,
        // whole and cut.
        if (runde % 3 == 0) date = date.left(int(rng.bounded(date.size())));
        const bool csv = runde % 2 == 1;
        const QString p = scrie(csv ? "z.csv" : "z.xlsx", date);
        CerereImport c = cerere(p, 1, 3);
        // A fixed kind removes the need to read column E, and services may lack a code, so more
        // damaged rows get as far as being stored.
        c.alegeri.tip = toateServicii;
        const RezultatImport r = importa(c);
        EXPECT_TRUE(r.rezultat == Rezultat::Importat || !raspunsuri->ultimulText().isEmpty());
        // Otherwise a row that survived the damage would be skipped as a duplicate in the next
        // round.
        bd::executa("delete from produse");
        ++runde;
    }
    RecordProperty("runde", runde);
}
