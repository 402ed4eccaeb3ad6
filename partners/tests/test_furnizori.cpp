/*
 * Checks the functions behind the firm windows against a test database: the next document number,
 * the lookups, the reading of typed amounts, the proposed series, the save and the stored
 * pictures. The tests build their rows with the fixture's helpers, call modFurnizori and read the
 * outcome back by query or through its own readers. Failures surface in two ways: the save, the
 * numbering and the lookups throw or return a value, while the picture commands show a message and
 * log it.
 */
#include <QFile>
#include "core/coduri.h"
#include "core/fisierbinar.h"
#include "core/numere.h"
#include "core/setari.h"
#include "partners/modFurnizori.h"
#include "partners/modSerii.h"
#include "partners/tests/test_furnizori_fixture.h"

using namespace fixtura;

// Adds nothing to FurnizoriTest; it gives the tests below their suite name.
class Furnizori : public FurnizoriTest {};

// ---- Next number ----

namespace {
using F = numerotare::Familie;
// One row of the numbering table: the restart setting, the arguments of the call and the number
// expected. An empty serie asks for the firm's current series of that family.
struct CazNumar {
    const char* caz;
    bool resetare;
    numerotare::Familie familie;
    const char* serie;
    QDate data;
    int asteptat;
};
}  // namespace

TEST_F(Furnizori, NumarUrmatorDupaTipSerieAnSiResetare) {
    // 41 is the firm's proforma counter. It is above its highest ABP document, 30, so the next
    // proforma is 42.
    const int id = firma("Alfa", "", "AB", 41);  // series AB, ABP, ABA, ABC
    // A second firm with the same series letters; its number 500 must not push the first firm's
    // numbers up.
    const int alta = firma("Beta", "", "AB");
    document(id, CodTipAct::Factura, "AB", 5, QDate(2023, 6, 1));
    document(id, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 10));
    // The three invoice types used here share one sequence: 5, 1, 56 and 57 in series AB give 58
    // as the next.
    document(id, CodTipAct::FacturaTaxareInversa, "AB", 56, QDate(2024, 5, 1));
    document(id, CodTipAct::FacturaDinProforma, "AB", 57, QDate(2024, 12, 31));
    document(id, CodTipAct::Factura, "CD", 10, QDate(2025, 2, 1));
    document(id, CodTipAct::Aviz, "ABA", 7, QDate(2024, 3, 3));
    // The same letters in another family form a separate sequence: this 99 leads to aviz 100 while
    // invoices in AB go on at 58.
    document(id, CodTipAct::Aviz, "AB", 99, QDate(2024, 3, 3));
    document(id, CodTipAct::Proforma, "ABP", 30, QDate(2024, 2, 2));
    document(id, CodTipAct::Proforma, "XP", 12, QDate(2024, 2, 2));
    // never numbered in these sequences
    document(id, CodTipAct::FacturaPeriodica, "AB", 900, QDate(2024, 1, 1));
    document(id, CodTipAct::FacturaAchizitie, "AB", 800, QDate(2024, 1, 1));
    document(id, CodTipAct::BonFiscal, "AB", 1000, QDate(2024, 1, 1));
    // 900, 800, 1000 and 500 are all above 57, so counting any one of them by mistake would show
    // in the expected 58.
    document(alta, CodTipAct::Factura, "AB", 500, QDate(2024, 1, 1));

    // One date in the middle of each year. With the yearly restart the year decides, not the day:
    // invoice 57 of 31 December 2024 still counts for a date in July 2024 and gives 58.
    const QDate d23(2023, 7, 1), d24(2024, 7, 1), d25(2025, 7, 1);
    // With the restart on, AB gives 6 in 2023 (after 5), 58 in 2024 (after 57) and 1 in 2025,
    // where it has no document. Proformas keep going from the counter, 42, in either mode.
    const CazNumar cazuri[] = {
        // continuous numbering: one above the highest the series ever used, whatever the date
        {"factura AB 2024", false, F::Factura, "AB", d24, 58},
        {"factura AB, anul fara documente AB", false, F::Factura, "AB", d25, 58},
        {"factura AB datata in urma", false, F::Factura, "AB", d23, 58},
        {"seria curenta", false, F::Factura, "", d25, 58},
        {"alta serie", false, F::Factura, "CD", d24, 11},
        {"serie nefolosita", false, F::Factura, "ZZ", d24, 1},
        {"aviz in seria lui", false, F::Aviz, "", d25, 8},
        {"aviz in seria facturilor", false, F::Aviz, "AB", d24, 100},
        {"proforma seria curenta: contorul firmei", false, F::Proforma, "", d24, 42},
        {"proforma alta serie", false, F::Proforma, "XP", d24, 13},
        {"data invalida", false, F::Factura, "AB", QDate(), 58},
        // yearly restart: the document's own year
        {"resetare 2024", true, F::Factura, "AB", d24, 58},
        {"resetare 2025", true, F::Factura, "AB", d25, 1},
        {"resetare 2023", true, F::Factura, "AB", d23, 6},
        {"resetare CD 2025", true, F::Factura, "CD", d25, 11},
        {"resetare aviz 2024", true, F::Aviz, "ABA", d24, 8},
        {"resetare aviz 2025", true, F::Aviz, "ABA", d25, 1},
        {"resetare: proformele nu se reiau", true, F::Proforma, "ABP", d25, 42},
    };
    for (const CazNumar& c : cazuri) {
        // Written again for each row, since the setting is stored and would otherwise stay as the
        // row before left it.
        setari::scrie("ResetareNumerotare", c.resetare ? "True" : "False");
        EXPECT_EQ(modFurnizori::getNumarUrmator(id, c.familie, c.serie, c.data), c.asteptat) << c.caz;
    }
    // a setting that is not exactly "True" keeps numbering continuous
    setari::scrie("ResetareNumerotare", "true");
    EXPECT_EQ(modFurnizori::getNumarUrmator(id, F::Factura, "AB", d25), 58);

    // A firm given an empty value for its counter and without documents: both families have to
    // start at 1.
    const int goala = firma("Gama", "", "GG", QVariant());
    EXPECT_EQ(modFurnizori::getNumarUrmator(goala, F::Factura, "", d24), 1);
    EXPECT_EQ(modFurnizori::getNumarUrmator(goala, F::Proforma, "", d24), 1);
}

TEST_F(Furnizori, NumarUrmatorProformaPesteContor) {
    const int id = firma("Alfa", "", "AB", 3);
    document(id, CodTipAct::Proforma, "ABP", 20, QDate(2024, 1, 1));
    // the counter behind its documents, as a database of an older release may hold it
    bd::executa("update furnizori set nrmaxproforma=3 where id=?", {id});
    // The higher of the counter and the documents is taken: 3 against 20 gives 21. Going by the
    // counter alone would propose 4 and run into number 20 later.
    EXPECT_EQ(modFurnizori::getNumarUrmator(id, F::Proforma, "", QDate(2024, 1, 1)), 21);
}

TEST_F(Furnizori, NumarMaximEsteRefuzatNuReluatDeLa1) {
    // 2147483647 is the highest 32-bit signed integer, so adding one would overflow. The firm's
    // counter holds it as well, which is what makes the proforma call below fail.
    const int id = firma("Alfa", "", "AB", 2147483647);
    document(id, CodTipAct::Factura, "AB", 2147483647, QDate(2024, 1, 1));
    try {
        modFurnizori::getNumarUrmator(id, F::Factura, "", QDate(2024, 5, 1));
        FAIL() << "no refusal";
    } catch (const modFurnizori::NumarMaximAtins& e) {
        // The message names the series, so the user can tell which one is full.
        EXPECT_TRUE(e.descriere.contains("'AB'")) << e.descriere.toStdString();
    }
    EXPECT_THROW(modFurnizori::getNumarUrmator(id, F::Proforma, "", QDate(2024, 5, 1)), modFurnizori::NumarMaximAtins);
    // a yearly restart does not reach the full year's series
    setari::scrie("ResetareNumerotare", "True");
    // The full number belongs to 2024; with the restart on, 2025 has no documents yet and begins
    // at 1.
    EXPECT_EQ(modFurnizori::getNumarUrmator(id, F::Factura, "", QDate(2025, 5, 1)), 1);
}

// ---- Lookups ----

TEST_F(Furnizori, Cautari) {
    const int id = firma("Alfa", "RO1");
    EXPECT_TRUE(modFurnizori::estePlatitorTVA(id));
    // Zero and a database null both have to read as not a payer.
    for (const QVariant& v : {QVariant(0), QVariant(QMetaType(QMetaType::Int))}) {
        bd::executa("update furnizori set platitortva=? where id=?", {v, id});
        EXPECT_FALSE(modFurnizori::estePlatitorTVA(id));
    }
    // An id without a row is answered with false, not with an error.
    EXPECT_FALSE(modFurnizori::estePlatitorTVA(9999));
    EXPECT_FALSE(modFurnizori::areTVALaIncasare(id));
    bd::executa("update furnizori set tvalaincasare=1 where id=?", {id});
    EXPECT_TRUE(modFurnizori::areTVALaIncasare(id));
    EXPECT_FALSE(modFurnizori::areTVALaIncasare(9999));

    // Both start filled, so finding them empty shows that the call clears them even when the firm
    // does not exist.
    QString nume = "x", cnp = "y";
    modFurnizori::getIntocmitor(9999, nume, cnp);
    EXPECT_TRUE(nume.isEmpty() && cnp.isEmpty());
    bd::executa("update furnizori set intocmitnume='Ion',intocmitcnp=null where id=?", {id});
    modFurnizori::getIntocmitor(id, nume, cnp);
    EXPECT_EQ(nume, "Ion");
    // A null column arrives as an empty text.
    EXPECT_EQ(cnp, "");
    EXPECT_EQ(modFurnizori::getDenumireFurnizor(id), "Alfa");
    EXPECT_EQ(modFurnizori::getCIFFurnizor(id), "RO1");
    EXPECT_EQ(modFurnizori::getCIFFurnizor(9999), "");

    // The apostrophe would end a quoted SQL text if the name were pasted into the statement, so
    // this name checks that it arrives whole.
    const int ap = firma("O'Neil SRL", "RO2");
    // Either the name or the fiscal code is enough for a match; -1 means that neither was found.
    EXPECT_EQ(modFurnizori::getIdFurnizor("O'Neil SRL", "nimic"), ap);
    EXPECT_EQ(modFurnizori::getIdFurnizor("nimic", "RO1"), id);
    EXPECT_EQ(modFurnizori::getIdFurnizor("nimic", "nimic"), -1);
    // a firm does not clash with itself, only with the others
    EXPECT_EQ(modFurnizori::getIdFurnizor("Alfa", "RO1", id), -1);
    // Leaving out firm id removes the match on "Alfa", but RO2 still belongs to the other firm and
    // is reported.
    EXPECT_EQ(modFurnizori::getIdFurnizor("Alfa", "RO2", id), ap);
}

// ---- Editor helpers ----

TEST_F(Furnizori, CapitalSocialCititInFormaRomaneasca) {
    // valoare is empty where the text has to be refused. With a comma present, it is the decimal
    // sign and points may only group thousands. Several points are grouping, so "1.234.567" is a
    // whole number and "1.234.56" is refused. A single point is a decimal point where it cannot be
    // grouping: "1234.567" has four digits before it and "0.500" starts with zero. An empty text
    // counts as 0.
    const struct {
        const char* text;
        std::optional<double> valoare;
    } cazuri[] = {
        {"1.234,56", 1234.56},
        {"1234,56", 1234.56},
        {"1234.56", 1234.56},
        {"12,5", 12.5},
        {"1.234.567", 1234567},
        {" 200 ", 200},
        {"1 000,5", 1000.5},
        {"", 0},
        {"12.50", 12.5},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,234.5", std::nullopt},
        {".", std::nullopt},
        // a lone point before exactly three digits is ambiguous; grouping must be regular
        {"1.234", std::nullopt},
        {"-1.234", std::nullopt},
        {"12.5.3", std::nullopt},
        {"1.23,4", std::nullopt},
        {"1234.567", 1234.567},
        {"0.500", 0.5},
        {"1.2345", 1.2345},
        {"12.345.678,9", 12345678.9},
        {"1.234.56", std::nullopt},
        {",", std::nullopt},
        {"-,", std::nullopt},
        {",5", 0.5},
    };
    for (const auto& c : cazuri) {
        const auto v = modFurnizori::citesteNumar(c.text);
        // Stops the test when one side has a value and the other does not, so both can be
        // dereferenced below.
        ASSERT_EQ(v.has_value(), c.valoare.has_value()) << c.text;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.valoare) << c.text;
        }
    }
}

// The text is compared with the rounded number because decimals beyond zecimale are lost when it
// is shown, as with 12.5 at 0 decimals. A refused text gives an empty optional, which equals no
// number, so it fails here too.
TEST_F(Furnizori, CapitalSocialAfisatSeCitesteInapoi) {
    // whatever the decimals, "1.000" and the like are never shown: the box reads back what it shows
    for (int zecimale : {0, 1, 2, 3})
        for (double v : {0.0, 1.0, 1234.0, 1000.0, 12.5})
            EXPECT_EQ(modFurnizori::citesteNumar(modFurnizori::textNumar(v, zecimale)),
                      modGeneral::rotunjeste(v, zecimale))
                << v << " " << zecimale;
}

TEST_F(Furnizori, PropunereSerii) {
    setari::scrie("LungimeSerieFactura", "3");
    modFurnizori::SeriiCurente s;
    // Blanks at the ends are dropped and the first three letters taken: ALF for invoices, then P,
    // A and C added for the other series.
    modFurnizori::propuneSerii("  ALFA PRODUCT SRL ", s);
    EXPECT_EQ(s.facturi, "ALF");
    EXPECT_EQ(s.proforme, "ALFP");
    EXPECT_EQ(s.avize, "ALFA");
    EXPECT_EQ(s.chitante, "ALFC");
    // series already there stay; a typed invoice series is the base
    modFurnizori::SeriiCurente t{"XY", "", "Z", ""};
    // Only the empty places are filled. XY is kept and becomes the base for XYP and XYC, Z is
    // kept, and nothing comes from the name "Beta".
    modFurnizori::propuneSerii("Beta", t);
    EXPECT_EQ(t.facturi, "XY");
    EXPECT_EQ(t.proforme, "XYP");
    EXPECT_EQ(t.avize, "Z");
    EXPECT_EQ(t.chitante, "XYC");
    // an unusable length setting proposes 3 letters
    for (const char* v : {"", "0", "abc", "-2"}) {
        setari::scrie("LungimeSerieFactura", v);
        EXPECT_EQ(modFurnizori::lungimeSerieFactura(), 3) << v;
    }
    setari::scrie("LungimeSerieFactura", "5");
    modFurnizori::SeriiCurente u;
    // The leading SC is skipped: five letters give GAMMA.
    modFurnizori::propuneSerii("SC Gamma Delta SRL", u);
    EXPECT_EQ(u.facturi, "GAMMA");
}

// ---- Save ----

namespace {
// Builds a record that saves without error; tests then spoil single fields. The fiscal code is
// made from the name, so firms with different names do not clash.
modFurnizori::DateFurnizor dateFirma(const QString& nume) {
    modFurnizori::DateFurnizor d;
    d.denumire = nume;
    d.cif = nume + "-CIF";
    d.nrregcom = "J1";
    d.sediu = "Sediu";
    d.seriefacturi = "NF";
    d.serieproforme = "NFP";
    d.serieavize = "NFA";
    d.seriechitante = "NFC";
    d.capitalsocial = 1234.56;
    return d;
}
}  // namespace

TEST_F(Furnizori, SalvareaEsteOTranzactie) {
    // a pending series too long for its column fails after the row and the picture went in
    QFile poza(cale("antet.jpg"));
    ASSERT_TRUE(poza.open(QIODevice::WriteOnly));
    // The content need not be a real picture, since the save stores the bytes as they are.
    poza.write(QByteArray(1000, 'j'));
    poza.close();
    modSerii::SeriiNesalvate nesalvate;
    // adaugaSerie accepts the 30 letters in memory; it is the database that refuses them during
    // the save.
    modSerii::adaugaSerie(nesalvate, QString(30, 'S'), CodTipSerie::Facturi);
    EXPECT_THROW(
        modFurnizori::salveazaFurnizor(std::nullopt, dateFirma("Noua"), cale("antet.jpg"), "", nullptr, nesalvate),
        EroareBd);
    // No firm and no series left behind: the rows written before the failing one were rolled back.
    EXPECT_EQ(numara("select count(*) from furnizori"), 0);
    EXPECT_EQ(numara("select count(*) from serii"), 0);
    EXPECT_EQ(nesalvate.numar(CodTipSerie::Facturi), 1);  // kept for another try

    // a picture file that cannot be read stops the save before anything is written
    EXPECT_THROW(modFurnizori::salveazaFurnizor(std::nullopt, dateFirma("Noua"), cale("lipsa.jpg"), ""), EroareFisier);
    EXPECT_EQ(numara("select count(*) from furnizori"), 0);

    // "x" in place of a path means no picture. Here the new firm gets no background; further down
    // it removes the stored header picture.
    const int id = modFurnizori::salveazaFurnizor(std::nullopt, dateFirma("Noua"), cale("antet.jpg"), "x");
    EXPECT_EQ(modFurnizori::citesteImagine(id, modFurnizori::Imagine::Antet), QByteArray(1000, 'j'));
    EXPECT_TRUE(modFurnizori::citesteImagine(id, modFurnizori::Imagine::Fundal).isEmpty());
    EXPECT_DOUBLE_EQ(bd::scalar("select capitalsocial from furnizori where id=?", {id}).toDouble(), 1234.56);
    EXPECT_EQ(numara("select nrmaxproforma from furnizori where id=?", {id}), 0);
    // One row for each of the four current series: NF, NFP, NFA and NFC.
    EXPECT_EQ(numara("select count(*) from serii where idfurnizor=?", {id}), 4);

    // modify: a failing statement leaves the row and the templates as they were
    const int sablon = document(id, CodTipAct::FacturaPeriodica, "NF", 1, QDate(2024, 1, 1));
    const int factura = document(id, CodTipAct::Factura, "NF", 1, QDate(2024, 1, 1));
    // Both documents start with VAT, so a change to either is visible.
    bd::executa("update facturi set aretva=1 where idfurnizor=?", {id});
    auto d = dateFirma("Noua");
    d.platitorTva = false;
    d.denumire = "Redenumita";
    // The over-long receipt series makes the statement fail in a save that also renames the firm
    // and removes its header picture; neither change may remain.
    d.seriechitante = QString(30, 'C');
    EXPECT_THROW(modFurnizori::salveazaFurnizor(id, d, "x", ""), EroareBd);
    EXPECT_EQ(modFurnizori::getDenumireFurnizor(id), "Noua");
    EXPECT_FALSE(modFurnizori::citesteImagine(id, modFurnizori::Imagine::Antet).isEmpty());

    // a non-payer's recurring templates lose VAT, no other document does
    d.seriechitante = "NFC";
    modFurnizori::salveazaFurnizor(id, d, "x", "");
    EXPECT_EQ(modFurnizori::getDenumireFurnizor(id), "Redenumita");
    EXPECT_TRUE(modFurnizori::citesteImagine(id, modFurnizori::Imagine::Antet).isEmpty());
    EXPECT_EQ(numara("select aretva from facturi where id=?", {sablon}), 0);
    EXPECT_EQ(numara("select aretva from facturi where id=?", {factura}), 1);
    d.platitorTva = true;
    modFurnizori::salveazaFurnizor(id, d, "", "");
    // Becoming a payer again gives the recurring template its VAT back, so the change works in
    // both directions.
    EXPECT_EQ(numara("select aretva from facturi where id=?", {sablon}), 1);
}

// ---- Pictures ----

TEST_F(Furnizori, ImagineaFaceDrumulInBazaSiInapoiOctetCuOctet) {
    const int id = firma("Alfa");
    QByteArray date;
    // Every block of 256 bytes holds all byte values, zero included, and is shifted by one from
    // the block before. A copy that stops at a zero byte, alters some value or mixes up
    // neighbouring blocks therefore differs from the original.
    for (int i = 0; i < 300000; ++i) date.append(char((i * 7 + i / 256) % 256));
    QFile f(cale("poza.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(date);
    f.close();

    modFurnizori::puneImagineAntet(id, cale("poza.jpg"));
    modFurnizori::puneImagineFundal(id, cale("poza.jpg"));
    // The picture commands do not throw to their caller but show a message, so an empty list is
    // the sign of success.
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(modFurnizori::citesteImagine(id, modFurnizori::Imagine::Antet), date);

    // written out twice to the same path: the second replaces the first
    QFile vechi(cale("iesire.jpg"));
    ASSERT_TRUE(vechi.open(QIODevice::WriteOnly));
    // Longer than the 300000 bytes of the picture, so writing over it without cutting the file
    // would leave a tail of old bytes.
    vechi.write(QByteArray(500000, 'v'));
    vechi.close();
    modFurnizori::scoateFundalFurnizor(id, cale("iesire.jpg"));
    modFurnizori::scoateFundalFurnizor(id, cale("iesire.jpg"));
    QFile citit(cale("iesire.jpg"));
    ASSERT_TRUE(citit.open(QIODevice::ReadOnly));
    EXPECT_EQ(citit.readAll(), date);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

TEST_F(Furnizori, ImagineaEsueazaCuMesajSiColoanaNeschimbata) {
    const int id = firma("Alfa");
    // Stored first, so the failed attempt below has something it could wrongly wipe out.
    modFurnizori::scrieImagine(id, modFurnizori::Imagine::Antet, "vechi");
    modFurnizori::puneImagineAntet(id, cale("nu-exista.jpg"));
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith("Eroare salvare imagine antet furnizor in baza de date: \r\n"));
    EXPECT_EQ(modFurnizori::citesteImagine(id, modFurnizori::Imagine::Antet), QByteArray("vechi"));
    QFile jurnal(cale("error.log"));
    ASSERT_TRUE(jurnal.open(QIODevice::ReadOnly));
    const QByteArray linii = jurnal.readAll();
    // One failure makes one line in the log, although the message shown to the user has a line
    // break inside.
    EXPECT_EQ(linii.count("\r\n"), 1);
    EXPECT_TRUE(linii.contains("puneImagineAntet: "));

    // a firm without the picture: nothing to write out
    modFurnizori::scoateFundalFurnizor(id, cale("fundal.jpg"));
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare extragere imagine fundal furnizor in baza de date: "));
    EXPECT_FALSE(QFile::exists(cale("fundal.jpg")));

    // a firm that is gone: the store fails with its message instead of passing for done
    QFile poza(cale("poza.jpg"));
    ASSERT_TRUE(poza.open(QIODevice::WriteOnly));
    poza.write("jpeg");
    poza.close();
    // Two messages have been shown by now, so the check below is made against the count at this
    // point.
    const qsizetype inainte = raspunsuri->afisate.size();
    // An SQL update that matches no row raises no error by itself, so a missing firm has to be
    // noticed separately.
    modFurnizori::puneImagineFundal(id + 1000, cale("poza.jpg"));
    ASSERT_EQ(raspunsuri->afisate.size(), inainte + 1);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare salvare imagine fundal furnizor in baza de date: \r\n"));
}
