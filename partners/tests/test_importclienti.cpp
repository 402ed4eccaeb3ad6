#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <functional>
#include <thread>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "partners/frmImportClienti.h"
#include "partners/inregistrareimport.h"
#include "partners/modClienti.h"
#include "partners/modImportClienti.h"
#include "partners/tests/test_mainfals.h"
#include "spreadsheet/foaiecalcul.h"
#include "testsupport/documenttest.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"
#include "ui/comenzi.h"

// partners/tests/date/clienti.xls was made once from clienti.csv beside it with LibreOffice:
//   libreoffice --headless --infilter="CSV:44,34,76,1" --convert-to xls:"MS Excel 97" clienti.csv
// The .xlsx files of the tests are written by the spreadsheet layer's own writer.

namespace {

using namespace modImportClienti;

const QString eroareImport = QStringLiteral("Eroare import fisier!");
const QString caleSetari = QStringLiteral("HKLM\\Software\\Kestrow\\Tarvelo\\ImportClienti");
constexpr int firma = 7;

class ImportClienti : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        // the working firm the clients are imported under, and another
        for (int id : {firma, firma + 1}) bd::executa("insert into furnizori(id,denumire) values(?,'Firma')", {id});
    }
    void TearDown() override {
        socluri::inregistreazaPrincipala(nullptr);
        BazaTest::TearDown();
    }
    SesiuneTest sesiune_;

    static QString fixtura(const QString& nume) { return surse() + QStringLiteral("/partners/tests/date/") + nume; }

    // A one-sheet workbook: a QString cell is a text, a number cell a number, an invalid value no cell.
    QString registru(const QString& nume, const QList<QVariantList>& randuri) {
        foaiecalcul::RegistruNou r;
        for (int i = 0; i < randuri.size(); ++i)
            for (int j = 0; j < randuri[i].size(); ++j) {
                const QVariant& v = randuri[i][j];
                if (!v.isValid()) continue;
                if (v.typeId() == QMetaType::QString)
                    r.scrie(i + 1, j + 1, v.toString());
                else
                    r.scrie(i + 1, j + 1, v.toDouble());
            }
        r.salveaza(cale(nume));
        return cale(nume);
    }
    QString text(const QString& nume, const QByteArray& continut) {
        QFile f(cale(nume));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
        return f.fileName();
    }

    // A sheet row in the default columns: A name, B fiscal code, D address, L pf, M VAT payer.
    static QVariantList rand(const QString& denumire, const QVariant& cif, const QVariant& pf,
                             const QVariant& platitor) {
        QVariantList r(16);
        r[0] = denumire;
        r[1] = cif;
        r[3] = QStringLiteral("Sediu ") + denumire;
        r[11] = pf;
        r[12] = platitor;
        return r;
    }
    static QVariantList antet() {
        return {QStringLiteral("Denumire"), QStringLiteral("CIF"), QVariant(), QStringLiteral("Sediu")};
    }

    static CerereImport cerere(const QString& cale, int inceput, int sfarsit) {
        CerereImport c;
        c.idFurnizor = firma;
        c.cale = cale;
        c.randInceput = QString::number(inceput);
        c.randSfarsit = QString::number(sfarsit);
        return c;
    }

    static int clienti(int idFurnizor = firma) {
        return bd::scalar("select count(*) from clienti where idfurnizor=?", {idFurnizor}).toInt();
    }
    static QVariant camp(const QString& denumire, const char* coloana) {
        return bd::scalar(
            QStringLiteral("select ") + QLatin1String(coloana) + QStringLiteral(" from clienti where denumire=?"),
            {denumire});
    }
    static int client(const QString& denumire, int idFurnizor = firma) {
        return int(
            bd::insereaza("insert into clienti(denumire,idfurnizor) values(?,?) returning id", {denumire, idFurnizor}));
    }
    static int delegat(int idClient, const QString& nume) {
        return int(bd::insereaza("insert into delegati(idclient,nume) values(?,?) returning id", {idClient, nume}));
    }
    static void factura(int idClient, int idDelegat = 0) {
        bd::executa("update or insert into furnizori(id,denumire) values(?,'Firma') matching(id)", {firma});
        const int numar = bd::scalar("select count(*)+1 from facturi").toInt();
        documenttest::Document{
            .idFurnizor = firma, .idClient = idClient, .numar = numar, .idDelegat = idDelegat ? idDelegat : -1}
            .scrie();
    }
    static void chitanta(int idClient) {
        bd::executa("insert into chitante(idclient,idfurnizor) values(?,?)", {idClient, firma});
    }
    static void pretPreferential(int idClient) {
        bd::executa("update or insert into produse(id,denumire) values(1,'Produs') matching(id)");  // its product
        bd::executa(
            "insert into preturidiferentiate(id,idclient,idprodus,pret) "
            "values(gen_id(GEN_PRETURIDIFERENTIATE_ID,1),?,1,5)",
            {idClient});
    }
    static int numar(const QString& sql, const QVariantList& valori = {}) { return bd::scalar(sql, valori).toInt(); }
};

// ---- a whole run ----

TEST_F(ImportClienti, ImportaRegistrulRandCuRandSubFirmaDeLucru) {
    QVariantList plin = rand("O'Brien SRL", 12345678.0, 0.0, 1.0);  // a numeric fiscal code reads as its digits
    plin[2] = "J12/3/2001";
    plin[4] = "Cluj";
    plin[5] = "BCR";
    plin[6] = "RO49AAAA1B31007593840000";
    plin[7] = "Ion Pop";
    plin[8] = 722123456.0;
    plin[9] = "0264-111";
    plin[10] = "office@obrien.ro";
    plin[13] = "Punct 1";
    plin[14] = "Adresa 2";
    plin[15] = "alte";
    const QString c = registru("clienti.xlsx", {antet(), plin, rand("Popescu Ana", "2850101123456", "1", 0.0)});

    int apeluri = 0;
    const RezultatImport r = importa(cerere(c, 2, 3), [&] {
        ++apeluri;
        return true;
    });

    EXPECT_EQ(r.rezultat, Rezultat::Importat);
    EXPECT_EQ(r.importati, 2);
    EXPECT_EQ(apeluri, 1);
    EXPECT_EQ(raspunsuri->ultimulText(), "Clienti importati cu succes din fisierul '" + c + "'!");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Informatie);
    EXPECT_EQ(clienti(), 2);

    const QString n = "O'Brien SRL";
    EXPECT_EQ(camp(n, "cif").toString(), "12345678");
    EXPECT_EQ(camp(n, "nrregcom").toString(), "J12/3/2001");
    EXPECT_EQ(camp(n, "tara").toString(), "Romania");  // the country's default is its fixed choice
    EXPECT_EQ(camp(n, "sediu").toString(), "Sediu O'Brien SRL");
    EXPECT_EQ(camp(n, "judet").toString(), "Cluj");
    EXPECT_EQ(camp(n, "banca").toString(), "BCR");
    EXPECT_EQ(camp(n, "cont").toString(), "RO49AAAA1B31007593840000");
    EXPECT_EQ(camp(n, "persoanacontact").toString(), "Ion Pop");
    EXPECT_EQ(camp(n, "telefon").toString(), "722123456");
    EXPECT_EQ(camp(n, "fax").toString(), "0264-111");
    EXPECT_EQ(camp(n, "email").toString(), "office@obrien.ro");
    EXPECT_EQ(camp(n, "punctlucru").toString(), "Punct 1");
    EXPECT_EQ(camp(n, "adresacorespondenta").toString(), "Adresa 2");
    EXPECT_EQ(camp(n, "altedate").toString(), "alte");
    EXPECT_EQ(camp(n, "pf").toInt(), 0);
    EXPECT_EQ(camp(n, "platitortva").toInt(), 1);
    EXPECT_TRUE(camp(n, "idimport").isNull());
    EXPECT_EQ(camp("Popescu Ana", "cif").toString(), "2850101123456");
    EXPECT_EQ(camp("Popescu Ana", "pf").toInt(), 1);
    // empty cells are stored as empty texts, not as NULL
    EXPECT_EQ(camp("Popescu Ana", "banca").toString(), "");
    EXPECT_EQ(numar("select count(*) from clienti where banca is null or nrregcom is null or altedate is null"), 0);

    // the same file again: every client stands twice
    EXPECT_EQ(importa(cerere(c, 2, 3)).rezultat, Rezultat::Importat);
    EXPECT_EQ(clienti(), 4);
}

TEST_F(ImportClienti, CitesteFixturaXlsSiAceleasiDateDinCsv) {
    struct Caz {
        const char* fisier;
        bool csv;
        const char* telefon;  // a workbook holds the number, a text file keeps the leading zero
    } cazuri[] = {{"clienti.xls", false, "232111222"}, {"clienti.csv", true, "0232111222"}};
    for (const Caz& z : cazuri) {
        SCOPED_TRACE(z.fisier);
        bd::executa("delete from clienti");
        CerereImport c = cerere(fixtura(z.fisier), 2, 4);
        c.csv = z.csv;
        ASSERT_EQ(importa(c).rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(clienti(), 3);
        EXPECT_EQ(camp("Ștefan Țăran SRL", "sediu").toString(), "Str. Mare 1, Iasi");
        EXPECT_EQ(camp("Ștefan Țăran SRL", "telefon").toString(), z.telefon);
        EXPECT_EQ(camp("Ștefan Țăran SRL", "platitortva").toInt(), 1);
        EXPECT_EQ(camp("O'Brien SRL", "altedate").toString(), "nota");
        EXPECT_EQ(camp("Popescu Ana", "cif").toString(), "2850101123456");
        EXPECT_EQ(camp("Popescu Ana", "pf").toInt(), 1);
    }
}

TEST_F(ImportClienti, CsvCuSeparatorulAles) {
    const QString c = text("clienti.csv", "Alfa SRL;RO123;J12/1/2000\n");
    CerereImport z = cerere(c, 1, 1);
    z.csv = true;
    z.separator = ";";
    z.alegeri[index(Camp::TipPersoana)] = fixTotiJuridice;
    z.alegeri[index(Camp::PlatitorTVA)] = fixTotiNeplatitori;
    ASSERT_EQ(importa(z).rezultat, Rezultat::Importat);
    EXPECT_EQ(camp("Alfa SRL", "cif").toString(), "RO123");
    EXPECT_EQ(camp("Alfa SRL", "nrregcom").toString(), "J12/1/2000");
}

TEST_F(ImportClienti, AlegerileFixeSeAplicaFiecaruiRand) {
    // The flag cells hold words and the country cell a name: the fixed choices take no notice of them.
    QVariantList a = rand("Alfa", "1", "DA", "NU");
    a[5] = "banca din foaie";
    a[13] = "punct din foaie";
    a[15] = "nota alfa";
    const QString c = registru("fixe.xlsx", {a, rand("Beta", "2", "", "")});
    CerereImport z = cerere(c, 1, 2);
    z.alegeri[index(Camp::PlatitorTVA)] = fixTotiPlatitori;
    z.alegeri[index(Camp::TipPersoana)] = fixTotiFizice;
    z.alegeri[index(Camp::Banca)] = fixNespecificat;
    z.alegeri[index(Camp::PunctLucru)] = fixNespecificat;
    z.alegeri[index(Camp::AlteDate)] = elementColoana('P');
    ASSERT_EQ(importa(z).rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    for (const char* n : {"Alfa", "Beta"}) {
        EXPECT_EQ(camp(n, "pf").toInt(), 1);
        EXPECT_EQ(camp(n, "platitortva").toInt(), 1);
        EXPECT_EQ(camp(n, "tara").toString(), "Romania");
        EXPECT_EQ(camp(n, "banca").toString(), "");
        EXPECT_EQ(camp(n, "punctlucru").toString(), "");
    }
    EXPECT_EQ(camp("Alfa", "altedate").toString(), "nota alfa");
}

// ---- a bad row fails the whole run ----

TEST_F(ImportClienti, UnRandGresitAnuleazaTotImportulSiStergerea) {
    struct Caz {
        const char* ce;
        QVariant pf, platitor;
        QString motiv;  // the reason line; "" for the database's own
        QString denumire = "Delta SRL";
    } cazuri[] = {
        {"pf as a word", "DA", 0.0, "TipPersoana, coloana L: \"DA\""},
        {"pf empty", QVariant(), 0.0, "TipPersoana, coloana L: celula goala"},
        {"VAT payer empty", 0.0, QVariant(), "PlatitorTVA, coloana M: celula goala"},
        {"VAT payer 2", 0.0, 2.0, "PlatitorTVA, coloana M: \"2\""},
        {"pf 0.5", 0.5, 1.0, "TipPersoana, coloana L: \"0.5\""},
        {"VAT payer as text -1", 0.0, "-1", "PlatitorTVA, coloana M: \"-1\""},
        {"a name longer than the column", 0.0, 0.0, "", QString(201, 'x')},
    };
    const int vechi = client("Client vechi");
    delegat(vechi, "Delegat vechi");
    for (const Caz& z : cazuri) {
        SCOPED_TRACE(z.ce);
        const QString c = registru(
            "rau.xlsx", {antet(), rand("Alfa", "1", 0.0, 1.0), rand("Beta", "2", 1.0, 0.0), rand("Gama", "3", "0", "1"),
                         rand(z.denumire, "4", z.pf, z.platitor), rand("Epsilon", "5", 0.0, 0.0)});
        CerereImport cer = cerere(c, 2, 6);
        cer.sterge = true;
        raspunsuri->raspuns(mesaje::Yes);
        bool stocat = false;
        const RezultatImport r = importa(cer, [&] { return stocat = true; });
        EXPECT_EQ(r.rezultat, Rezultat::EroareImport);
        EXPECT_EQ(r.randEroare, 5);
        EXPECT_EQ(r.importati, 0);
        EXPECT_FALSE(stocat);  // the choices are stored only by a run that gets past its rows
        // the specified lines, then the reason on one more line
        const QString inceput =
            eroareImport + "\r\nRandul la care a aparut eroarea: 5\r\nDenumire client: " + z.denumire + "\r\n";
        ASSERT_TRUE(raspunsuri->ultimulText().startsWith(inceput)) << raspunsuri->ultimulText().toStdString();
        const QString motiv = raspunsuri->ultimulText().mid(inceput.size());
        if (!z.motiv.isEmpty()) {
            EXPECT_EQ(motiv, z.motiv);
        }
        EXPECT_FALSE(motiv.isEmpty());
        EXPECT_FALSE(motiv.contains('\n') || motiv.contains('\r')) << motiv.toStdString();
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
        // nothing of the run stays, and the deleted clients are back
        EXPECT_EQ(clienti(), 1);
        EXPECT_EQ(camp("Client vechi", "id").toInt(), vechi);
        EXPECT_EQ(numar("select count(*) from delegati where idclient=?", {vechi}), 1);
    }
}

TEST_F(ImportClienti, RandurileCeruteSiLimiteleLor) {
    const QString c = registru("randuri.xlsx", {antet(), rand("Alfa", "1", 0.0, 1.0), rand("Beta", "2", 1.0, 0.0)});

    // start 2, end 2: exactly sheet row 2
    EXPECT_EQ(importa(cerere(c, 2, 2)).rezultat, Rezultat::Importat);
    EXPECT_EQ(clienti(), 1);
    EXPECT_EQ(camp("Alfa", "cif").toString(), "1");
    bd::executa("delete from clienti");

    // end below start: the row message, then the failure message; nothing read or written
    raspunsuri->afisate.clear();
    bool stocat = false;
    EXPECT_EQ(importa(cerere(c, 5, 3), [&] { return stocat = true; }).rezultat, Rezultat::RanduriGresite);
    ASSERT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Randul de incepere a datelor trebuie sa fie mai mic decat randul de sfarsit!");
    EXPECT_EQ(raspunsuri->afisate[1].text, eroareImport);
    EXPECT_FALSE(stocat);

    // beyond the rows of the older sheets: refused before anything is read
    EXPECT_EQ(importa(cerere(c, 2, 40000)).rezultat, Rezultat::RanduriGresite);
    EXPECT_EQ(raspunsuri->ultimulText(), "Randul la care se termina datele nu poate fi mai mare de 32766!");

    // row 0 is no sheet row: the run fails and names no row, only the reason
    EXPECT_EQ(importa(cerere(c, 0, 2)).rezultat, Rezultat::EroareImport);
    EXPECT_EQ(raspunsuri->ultimulText(), eroareImport + "\r\nrandul 0 nu exista in foaie");

    // rows past the data have no name: skipped, whatever the flags
    for (bool fixe : {false, true}) {
        CerereImport z = cerere(c, 2, 4);
        if (fixe) {
            z.alegeri[index(Camp::TipPersoana)] = fixTotiJuridice;
            z.alegeri[index(Camp::PlatitorTVA)] = fixTotiPlatitori;
        }
        const RezultatImport r = importa(z);
        EXPECT_EQ(r.rezultat, Rezultat::Importat) << fixe;
        EXPECT_EQ(r.sarite, 1) << fixe;
        EXPECT_EQ(clienti(), 2) << fixe;
        EXPECT_EQ(numar("select count(*) from clienti where denumire=''"), 0) << fixe;
        bd::executa("delete from clienti");
    }
}

// ---- checks before anything is begun ----

TEST_F(ImportClienti, VerificariInainteDeImport) {
    const QList<QVariantList> foaie = {rand("Alfa", "1", 0.0, 1.0)};
    const QString csv = text("clienti.csv", "Alfa,1,,,,,,,,,,0,1\n");
    const QString xls = registru("clienti.xls", foaie);  // an .xlsx package under the old extension
    struct Caz {
        const char* ce;
        QString cale;
        bool csv;
        int idFurnizor;
        Rezultat rezultat;
        QString mesaj;
        mesaje::Icon icon;
    } cazuri[] = {
        {"no file", cale("lipsa.xls"), false, firma, Rezultat::FisierInexistent, "Fisier inexistent!",
         mesaje::Icon::Critic},
        {"empty path", "", false, firma, Rezultat::FisierInexistent, "Fisier inexistent!", mesaje::Icon::Critic},
        {"a text file as a workbook", csv, false, firma, Rezultat::TipFisierGresit,
         "Atentie! Fisierul trebuie sa fie in format XLS (Excel)!", mesaje::Icon::Atentie},
        {"a workbook as a text file", xls, true, firma, Rezultat::TipFisierGresit,
         "Atentie! Fisierul trebuie sa fie in format CSV!", mesaje::Icon::Atentie},
        {"no working firm", xls, false, 0, Rezultat::FaraFurnizor,
         "Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!",
         mesaje::Icon::Informatie},
    };
    for (const Caz& z : cazuri) {
        SCOPED_TRACE(z.ce);
        CerereImport c = cerere(z.cale, 1, 1);
        c.csv = z.csv;
        c.idFurnizor = z.idFurnizor;
        raspunsuri->afisate.clear();
        bool stocat = false;
        EXPECT_EQ(importa(c, [&] { return stocat = true; }).rezultat, z.rezultat);
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->afisate[0].text, z.mesaj);
        EXPECT_EQ(raspunsuri->afisate[0].icon, z.icon);
        EXPECT_FALSE(stocat);
    }
    EXPECT_EQ(numar("select count(*) from clienti"), 0);

    // extensions are told without regard to case, and .xlsx is a workbook too
    struct Bun {
        const char* nume;
        bool csv;
    } bune[] = {{"CLIENTI.XLS", false}, {"clienti.xlsx", false}, {"Clienti.Xlsx", false}, {"CLIENTI.CSV", true}};
    for (const Bun& b : bune) {
        SCOPED_TRACE(b.nume);
        const QString c = b.csv ? text(b.nume, "Alfa,1,,,,,,,,,,0,1\n") : registru(b.nume, foaie);
        CerereImport z = cerere(c, 1, 1);
        z.csv = b.csv;
        EXPECT_EQ(importa(z).rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    }
    EXPECT_EQ(clienti(), 4);
}

TEST_F(ImportClienti, ColoaneleAleseTrebuieSaFieDistincte) {
    const Alegeri implicite = alegeriImplicite();
    EXPECT_TRUE(coloaneDistincte(implicite));
    for (int i = 0; i < numarCampuri; ++i) EXPECT_TRUE(elemente(Camp(i)).contains(implicite[i])) << i;

    // fixed choices never collide
    Alegeri a = implicite;
    a[index(Camp::Banca)] = fixNespecificat;
    a[index(Camp::Cont)] = fixNespecificat;
    EXPECT_TRUE(coloaneDistincte(a));

    // text fields may share a column: the head office is the correspondence address too
    a[index(Camp::AdresaCorespondenta)] = elementColoana('D');
    a[index(Camp::Tara)] = elementColoana('E');
    EXPECT_TRUE(coloaneDistincte(a));
    // so may the two flags
    Alegeri f = implicite;
    f[index(Camp::PlatitorTVA)] = elementColoana('L');
    EXPECT_TRUE(coloaneDistincte(f));
    const QString c = registru("d.xlsx", {rand("Alfa", "1", 0.0, 1.0)});
    CerereImport z = cerere(c, 1, 1);
    z.alegeri = a;
    ASSERT_EQ(importa(z).rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(camp("Alfa", "adresacorespondenta").toString(), "Sediu Alfa");
    EXPECT_EQ(camp("Alfa", "sediu").toString(), "Sediu Alfa");

    // a flag field and a text field on one column are refused: the e-mail is no VAT flag
    for (Camp text : {Camp::eMail, Camp::Denumire}) {
        Alegeri r = implicite;
        r[index(text)] = elementColoana('M');
        EXPECT_FALSE(coloaneDistincte(r)) << index(text);
        z.alegeri = r;
        EXPECT_EQ(importa(z).rezultat, Rezultat::ColoaneNedistincte);
        EXPECT_EQ(raspunsuri->ultimulText(), "Coloanele selectate nu sunt distincte!");
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    }
    EXPECT_EQ(clienti(), 1);
}

TEST_F(ImportClienti, RandulFaraNumeEsteSarit) {
    QVariantList gol(16);
    QVariantList doarBlancuri = rand("   ", "9", 0.0, 0.0);
    const QString c =
        registru("goale.xlsx", {rand("Alfa", "1", 0.0, 1.0), gol, doarBlancuri, rand("Beta", "2", 1.0, 0.0)});
    const RezultatImport r = importa(cerere(c, 1, 4));
    ASSERT_EQ(r.rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(r.importati, 2);
    EXPECT_EQ(r.sarite, 2);
    EXPECT_EQ(clienti(), 2);
    EXPECT_EQ(numar("select count(*) from clienti where trim(denumire)=''", {}), 0);
}

// ---- a failed commit ----

TEST_F(ImportClienti, UnCommitEsuatEsteRaportatCaEsec) {
    const QString c = registru("c.xlsx", {rand("Alfa", "1", 0.0, 1.0)});
    // the transaction is gone by the time of the commit
    const RezultatImport r = importa(cerere(c, 1, 1), [] {
        bd::conexiune().rollback();
        return true;
    });
    EXPECT_EQ(r.rezultat, Rezultat::EroareImport);
    EXPECT_EQ(raspunsuri->ultimulText(), eroareImport);
    EXPECT_FALSE(raspunsuri->aAfisat("cu succes"));
    EXPECT_EQ(clienti(), 0);

    // choices that could not be stored fail the run as well, before the commit
    EXPECT_EQ(importa(cerere(c, 1, 1), [] { return false; }).rezultat, Rezultat::EroareImport);
    EXPECT_EQ(clienti(), 0);
}

// ---- deleting the existing clients ----

TEST_F(ImportClienti, ClientReferitDeDocumenteChitanteSauDelegati) {
    const int liber = client("Liber");
    delegat(liber, "Delegat nefolosit");
    pretPreferential(liber);
    const int cuFactura = client("Cu factura");
    factura(cuFactura);
    const int cuChitanta = client("Cu chitanta");
    chitanta(cuChitanta);
    // one of its delegates stands on another client's document
    const int cuDelegat = client("Cu delegat");
    factura(client("Altul"), delegat(cuDelegat, "Delegat folosit"));

    EXPECT_FALSE(esteClientReferit(liber));
    EXPECT_TRUE(esteClientReferit(cuFactura));
    EXPECT_TRUE(esteClientReferit(cuChitanta));
    EXPECT_TRUE(esteClientReferit(cuDelegat));
    EXPECT_FALSE(esteClientReferit(999999));
}

TEST_F(ImportClienti, StergereaClientilorExistentiCuIntrebare) {
    const int liber = client("Liber");
    delegat(liber, "Delegatul lui Liber");
    pretPreferential(liber);
    const int liber2 = client("Liber 2");
    factura(client("Cu factura"));
    chitanta(client("Cu chitanta"));
    const int altaFirma = client("Alta firma", firma + 1);
    const QString c = registru("nou.xlsx", {rand("Nou SRL", "9", 0.0, 1.0)});
    CerereImport z = cerere(c, 1, 1);
    z.sterge = true;

    const ClientiExistenti n = numaraClientiExistenti(firma);
    EXPECT_EQ(n.deSters, 2);
    EXPECT_EQ(n.pastrati, 2);

    // No: nothing is deleted or imported
    raspunsuri->raspuns(mesaje::No);
    EXPECT_EQ(importa(z).rezultat, Rezultat::StergereRefuzata);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].butoane, mesaje::Butoane::YesNo);
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Atentie! Clientii existenti ai furnizorului de lucru vor fi stersi.\r\nClienti de sters: 2\r\n"
              "Clienti pastrati (au documente, chitante sau plati): 2\r\nContinuati importul?");
    EXPECT_EQ(clienti(), 4);

    // Yes: the free clients go with their delegates and preferential prices; the others stay
    raspunsuri->raspuns(mesaje::Yes);
    const RezultatImport r = importa(z);
    EXPECT_EQ(r.rezultat, Rezultat::Importat);
    EXPECT_EQ(r.stersi, 2);
    EXPECT_FALSE(camp("Liber", "id").isValid());
    EXPECT_FALSE(camp("Liber 2", "id").isValid());
    EXPECT_EQ(numar("select count(*) from delegati where idclient=?", {liber}), 0);
    EXPECT_EQ(numar("select count(*) from preturidiferentiate where idclient=?", {liber}), 0);
    EXPECT_EQ(numar("select count(*) from clienti where id=?", {liber2}), 0);
    EXPECT_TRUE(camp("Cu factura", "id").isValid());
    EXPECT_TRUE(camp("Cu chitanta", "id").isValid());
    EXPECT_EQ(camp("Alta firma", "id").toInt(), altaFirma);
    EXPECT_EQ(camp("Nou SRL", "idfurnizor").toInt(), firma);
    EXPECT_EQ(clienti(), 3);

    // with nothing left to delete there is no question
    raspunsuri->afisate.clear();
    bd::executa("delete from clienti where denumire='Nou SRL'");
    EXPECT_EQ(importa(z).rezultat, Rezultat::Importat);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].butoane, mesaje::Butoane::Ok);
}

// Another desk adds a client of the firm while the delete's question is open: the import's delete, counted as it runs,
// would take more than the question told, so it is refused and nothing is deleted or imported.
TEST_F(ImportClienti, StergereaNuIaClientiiAdaugatiDupaIntrebare) {
    struct RaspunsCuActiune : mesaje::RaspunsScriptat {
        std::function<void()> actiune;
        mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
            if (actiune && m.text.contains(QStringLiteral("Continuati importul?"))) std::exchange(actiune, nullptr)();
            return RaspunsScriptat::raspunde(m);
        }
    };
    auto* r = new RaspunsCuActiune;
    raspunsuri.reset(r);  // installed as it is made
    client("Liber");
    const QString c = registru("nou.xlsx", {rand("Nou SRL", "9", 0.0, 1.0)});
    CerereImport z = cerere(c, 1, 1);
    z.sterge = true;
    r->actiune = [] {
        StatieSecundara alta(QStringLiteral("altaStatie"));
        ASSERT_TRUE(alta.deschisa());
        bd::executa(alta.db(), "insert into clienti(denumire,idfurnizor) values('Adaugat intre timp',?)", {firma});
    };
    r->raspuns(mesaje::Yes);
    EXPECT_EQ(importa(z).rezultat, Rezultat::StergereDepasita);
    EXPECT_EQ(r->ultimulText(),
              "Intre timp furnizorul de lucru a primit clienti noi: importul ar fi sters 2 clienti, nu 1 cat ati "
              "confirmat.\r\nNu s-a sters si nu s-a importat nimic. Reluati importul pentru a confirma din nou.");
    EXPECT_TRUE(camp("Liber", "id").isValid());
    EXPECT_TRUE(camp("Adaugat intre timp", "id").isValid());
    EXPECT_FALSE(camp("Nou SRL", "id").isValid());
    EXPECT_EQ(clienti(), 2);
}

TEST_F(ImportClienti, StergereaRespectaDreptulDeStergere) {
    client("Liber");
    sesiune().seteazaDrepturi(true, false);
    const QString c = registru("nou.xlsx", {rand("Nou SRL", "9", 0.0, 1.0)});
    CerereImport z = cerere(c, 1, 1);
    z.sterge = true;
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_EQ(importa(z).rezultat, Rezultat::StergereInterzisa);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Atentie! Stergerea clientilor nu este permisa. Debifati optiunea \"Sterge clientii existenti\"!");
    EXPECT_EQ(raspunsuri->afisate.last().butoane, mesaje::Butoane::Ok);
    EXPECT_EQ(clienti(), 1);
    EXPECT_TRUE(camp("Liber", "id").isValid());

    // the window does not offer the delete then
    frmExcelImportClienti f;
    EXPECT_FALSE(f.chkSterge->isEnabled());
}

// ---- stored choices ----

TEST_F(ImportClienti, AlegerileStocateDusIntors) {
    Optiuni o;
    o.cale = "C:\\date\\clienti.xls";
    o.alegeri[index(Camp::CIF)] = elementColoana('K');
    o.alegeri[index(Camp::eMail)] = elementColoana('B');
    o.alegeri[index(Camp::Banca)] = fixNespecificat;
    o.alegeri[index(Camp::PlatitorTVA)] = fixTotiNeplatitori;
    o.alegeri[index(Camp::Tara)] = elementColoana('Z');
    o.randInceput = "2abc";
    o.randSfarsit = "15";
    ASSERT_TRUE(salveazaOptiuni(o));

    auto stocat = [](const char* nume) { return setari::citeste(QLatin1String(nume), caleSetari); };
    EXPECT_EQ(stocat("CaleExcel"), "C:\\date\\clienti.xls");
    EXPECT_EQ(stocat("ColoanaCIF"), "K");
    EXPECT_EQ(stocat("ColoanaEmail"), "B");
    EXPECT_EQ(stocat("ColoanaBanca"), "Nespecificat");
    EXPECT_EQ(stocat("ColoanaPlatitorTVA"), "Toti neplatitori");
    EXPECT_EQ(stocat("ColoanaTara"), "Z");
    EXPECT_EQ(stocat("ColoanaDenumire"), "A");
    EXPECT_EQ(stocat("RandInceput"), "2");
    EXPECT_EQ(stocat("RandSfarsit"), "15");

    Optiuni citit;
    incarcaOptiuni(citit);
    EXPECT_EQ(citit.cale, o.cale);
    EXPECT_EQ(citit.alegeri, o.alegeri);
    EXPECT_EQ(citit.randInceput, "2");
    EXPECT_EQ(citit.randSfarsit, "15");

    // a value that matches no item, or an empty one, leaves the default
    ASSERT_TRUE(setari::scrie("ColoanaJudet", "AA", caleSetari));
    ASSERT_TRUE(setari::scrie("ColoanaFax", "coloana j", caleSetari));
    ASSERT_TRUE(setari::scrie("ColoanaSediu", "", caleSetari));
    Optiuni implicit;
    incarcaOptiuni(implicit);
    EXPECT_EQ(implicit.alegeri[index(Camp::Judet)], alegeriImplicite()[index(Camp::Judet)]);
    EXPECT_EQ(implicit.alegeri[index(Camp::Fax)], alegeriImplicite()[index(Camp::Fax)]);
    EXPECT_EQ(implicit.alegeri[index(Camp::Sediu)], alegeriImplicite()[index(Camp::Sediu)]);
}

TEST_F(ImportClienti, FereastraAplicaSiPastreazaAlegerileIntreRulari) {
    faFirmaDeLucru(firma);
    QVariantList r = rand("Alfa", QVariant(), 1.0, 0.0);
    r[2] = "cif din C";  // the fiscal code moved to column C, the register number to Q
    r << "J1/2/3";
    const QString c = registru("fereastra.xlsx", {antet(), r});

    {
        frmExcelImportClienti f;
        EXPECT_EQ(f.windowTitle(), "Import clienti din fisier Excel / CSV");
        // fresh settings: the defaults, Excel, the separator off
        EXPECT_TRUE(f.optExcel->isChecked());
        EXPECT_FALSE(f.txtSeparatorColoane->isEnabled());
        EXPECT_EQ(f.getColoana("Denumire"), "A");
        EXPECT_EQ(f.getColoana("Tara"), "Romania");
        EXPECT_EQ(f.getColoana("PlatitorTVA"), "M");
        EXPECT_EQ(f.getColoana("Nimic"), "");
        EXPECT_EQ(f.cmbTipPersoana->count(), 28);
        EXPECT_EQ(f.cmbTipPersoana->itemText(0), "Toti persoane juridice");
        EXPECT_EQ(f.cmbDenumire->count(), 26);
        EXPECT_EQ(f.findChild<QComboBox*>("cmbEmail"), f.cmbEmail);
        f.optCSV->setChecked(true);
        EXPECT_TRUE(f.txtSeparatorColoane->isEnabled());
        f.optExcel->setChecked(true);

        f.txtCale->setText(c);
        f.cmbCIF->setCurrentText("Coloana C");
        f.cmbNrRegCom->setCurrentText("Coloana Q");
        f.cmbBanca->setCurrentText("Nespecificat");
        f.txtRandInceput->setText("2");
        f.txtRandSfarsit->setText("2");
        f.cmdStart->click();
        EXPECT_EQ(f.ultimulRezultat().rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    }
    EXPECT_EQ(camp("Alfa", "cif").toString(), "cif din C");
    EXPECT_EQ(camp("Alfa", "nrregcom").toString(), "J1/2/3");
    EXPECT_EQ(camp("Alfa", "pf").toInt(), 1);
    EXPECT_EQ(camp("Alfa", "idfurnizor").toInt(), firma);

    frmExcelImportClienti g;
    EXPECT_EQ(g.txtCale->text(), c);
    EXPECT_EQ(g.cmbCIF->currentText(), "Coloana C");
    EXPECT_EQ(g.cmbNrRegCom->currentText(), "Coloana Q");
    EXPECT_EQ(g.cmbBanca->currentText(), "Nespecificat");
    EXPECT_EQ(g.cmbDenumire->currentText(), "Coloana A");
    EXPECT_EQ(g.txtRandInceput->text(), "2");
    EXPECT_EQ(g.txtRandSfarsit->text(), "2");
    EXPECT_FALSE(g.chkSterge->isChecked());  // neither the kind nor the delete option is kept

    // the file dialog's choice replaces the path; a cancelled one leaves it
    raspunsuri->fisier("/tmp/ales.xls");
    g.cmdBrowse->click();
    EXPECT_EQ(g.txtCale->text(), "/tmp/ales.xls");
    ASSERT_EQ(raspunsuri->cereri.size(), 1);
    EXPECT_EQ(raspunsuri->cereri[0].titlu, "Alegeti un fisier Excel...");
    EXPECT_TRUE(raspunsuri->cereri[0].filtru.startsWith("Excel Files (*.xls *.xlsx)"));
    g.cmdBrowse->click();
    EXPECT_EQ(g.txtCale->text(), "/tmp/ales.xls");

    // without a working firm nothing is imported
    faFirmaDeLucru(0);
    g.txtCale->setText(c);
    g.cmdStart->click();
    EXPECT_EQ(g.ultimulRezultat().rezultat, Rezultat::FaraFurnizor);
    EXPECT_EQ(clienti(), 1);
}

TEST_F(ImportClienti, FereastraInregistrataSubCheiaListeiDeClienti) {
    inregistreazaImportClienti();
    EXPECT_TRUE(comenzi::areFereastra(comenzi::ClientiImport));
    comenzi::inregistreazaFereastra(comenzi::ClientiImport, {});  // the client list's tests start without it
}

}  // namespace

// The clients window's add of a client on another desk, as its program runs it, on a connection and a thread of its
// own, its waits bounded: the new client's id; none when it found one of that name or code (that desk asks) or was cut.
static std::optional<int> adaugaPeAltaStatie(const QString& denumire, const QString& cif) {
    const QSqlDatabase sursa = bd::conexiune();
    std::optional<int> id;
    std::string eroare;
    std::thread([&] {
        RandClient c;
        c.d.denumire = denumire;
        c.d.cif = cif;
        try {
            id = modClienti::adaugaClient(c, firma, false, bd::conexiuneNoua(QStringLiteral("altastatie"), sursa));
        } catch (const std::exception& e) {
            if (!bd::taiataLaAsteptare(e)) eroare = e.what();
        }
        bd::inchideConexiuneNoua(QStringLiteral("altastatie"));
    }).join();
    EXPECT_EQ(eroare, "");
    return id;
}

// The import of a client and another desk's add of one of the same name and fiscal code in the clients window, that
// add committed before each statement of the import in turn (and after it). Once the import took its client's name
// and fiscal code rows, the add meets them: it never stores a second client without its question.
TEST_F(ImportClienti, AdaugareaDinFereastraIntalnesteImportul) {
    // the other desk meets the import's open rows for a short bounded wait; its time is not the import's
    const LimiteStatii limite;
    bd::executa("update or insert into furnizori(id,denumire) values(?,'Firma') matching(id)", {firma});
    const QString c = text("clienti.csv", "Acelasi SRL,RO1\n");
    CerereImport z = cerere(c, 1, 1);
    z.csv = true;
    z.alegeri[index(Camp::TipPersoana)] = fixTotiJuridice;
    z.alegeri[index(Camp::PlatitorTVA)] = fixTotiPlatitori;
    // the import's statement that takes the first of those rows
    int primaCheie = 0, numarate = 0;
    bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
        ++numarate;
        if (!primaCheie && sql.contains(QLatin1String("cheiclienti"))) primaCheie = numarate;
    });
    const auto faraObservator = qScopeGuard([] { bd::seteazaObservatorInstructiuni({}); });
    ASSERT_EQ(importa(z).rezultat, Rezultat::Importat);
    bd::seteazaObservatorInstructiuni({});
    ASSERT_GT(primaCheie, 0) << "the import takes its client's rows";

    std::optional<int> aAltei;
    laFiecareInstructiune(
        [&] {
            bd::executa("delete from clienti");
            aAltei.reset();
        },
        [&] { EXPECT_EQ(importa(z).rezultat, Rezultat::Importat) << raspunsuri->ultimulText().toStdString(); },
        [&] {
            const auto b = limite.pentruAlta();
            aAltei = adaugaPeAltaStatie("Acelasi SRL", "RO1");
        },
        [&](int k, bool inainte) {
            EXPECT_EQ(clienti(), aAltei ? 2 : 1);
            if (!inainte || k > primaCheie) {
                EXPECT_FALSE(aAltei) << "the add met the import's client";
            }
        });
}
