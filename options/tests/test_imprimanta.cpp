/*
 * Loads, changes and saves the program's printer against a scripted printer service, so that no
 * result depends on the printers of the machine. A test writes the printer settings as text, runs
 * the loader and compares the messages shown, the current printer and the texts left in the
 * settings. These steps share no arguments: the settings, the current printer and the session's
 * station printer carry the state from one call to the next. The fixture therefore installs the
 * fake before each test and clears it and the station printer afterwards.
 */
#include <QFile>
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "options/modImprimanta.h"
#include "printing/modRapoarte.h"
#include "testsupport/mediutest.h"

namespace {

using modImprimanta::Imprimanta;
using modImprimanta::Proprietati;

// The printers of a computer as a list; the print-setup dialog answers as scripted.
class ImprimanteFalse : public modImprimanta::ServiciuImprimante {
public:
    QList<Imprimanta> lista;
    // Returned as it stands, without a check against `lista`: a test that empties the list has to
    // empty this too.
    QString implicita;
    QStringList nedescrise;  // listed, but the system cannot describe them
    // Empty until a test sets it, which is the answer of a cancelled dialog; once set, it answers
    // each later call as well.
    std::optional<Imprimanta> raspunsDialog;
    // One entry for each call of dialog(): the size tells how often it opened, the entry which
    // printer it was opened with.
    QList<Imprimanta> presetari;

    QStringList imprimante() override {
        QStringList r;
        for (const auto& i : lista) r << i.nume;
        return r;
    }
    QString imprimantaImplicita() override { return implicita; }
    std::optional<Imprimanta> descrie(const QString& nume) override {
        // Asked before the list, so that a name can be listed by imprimante() and still have no
        // description.
        if (nedescrise.contains(nume)) return std::nullopt;
        // The comparison minds the case: "laser etaj" finds nothing here, so the loader has to ask
        // with the name as listed.
        for (const auto& i : lista)
            if (i.nume == nume) return i;
        return std::nullopt;
    }
    std::optional<Imprimanta> dialog(const Imprimanta& c) override {
        presetari << c;
        return raspunsDialog;
    }
};

Imprimanta imprimanta(const QString& nume, int hartie = 9) {
    Imprimanta i;
    i.nume = nume;
    i.driver = "drv";
    i.port = "usb";
    // In the order of the settings after the name: copies, orientation, colour, duplex, bin,
    // paper, quality.
    i.p = Proprietati{1, 1, 2, 1, 7, hartie, 600};
    return i;
}

class Imprimante : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        // Paper 8 sets "Laser Etaj" apart from the other two, which keep 9.
        f.lista = {imprimanta("Birou"), imprimanta("Laser Etaj", 8), imprimanta("PDF")};
        f.implicita = "Birou";
        modImprimanta::instaleazaServiciu(&f);
    }
    void TearDown() override {
        // `f` goes away with the fixture, so its address is withdrawn while it is still valid.
        modImprimanta::instaleazaServiciu(nullptr);
        sesiune().seteazaImprimantaStatie(std::nullopt);
        MediuTest::TearDown();
    }
    // The stored texts in the order stocheaza() takes them, so one list can be written, read back
    // and compared whole.
    QStringList setari() const {
        using namespace tabelsetari;
        QStringList r;
        for (const Setare* s : {&ImprimantaNume, &ImprimantaCopies, &ImprimantaOrientation, &ImprimantaColorMode,
                                &ImprimantaDuplex, &ImprimantaPaperBin, &ImprimantaPaperSize, &ImprimantaPrintQuality})
            r << s->text();
        return r;
    }
    // `v` needs eight texts, the name first; the loop reads them by index without looking at the
    // size.
    void stocheaza(const QStringList& v) {
        using namespace tabelsetari;
        const Setare* s[] = {&ImprimantaNume,   &ImprimantaCopies,   &ImprimantaOrientation, &ImprimantaColorMode,
                             &ImprimantaDuplex, &ImprimantaPaperBin, &ImprimantaPaperSize,   &ImprimantaPrintQuality};
        for (int i = 0; i < 8; ++i) s[i]->scrieText(v[i]);
    }
    ImprimanteFalse f;
};

TEST_F(Imprimante, PrimaPornireStocheazaImplicitaFaraMesaj) {
    // Nothing was stored by the test, so the default printer is taken and its own properties are
    // written out.
    modGeneral::incarcaImprimanta();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(setari(), (QStringList{"Birou", "1", "1", "2", "1", "7", "9", "600"}));
    EXPECT_EQ(modRapoarte::imprimantaCurenta(), "Birou");
}

TEST_F(Imprimante, ImprimantaStocataSeGasesteSiIsiIaProprietatile) {
    struct Caz {
        const char* descriere;
        QStringList stocat;
        // The name as the system lists it, which may differ in case from the stored text kept in
        // `dupa`.
        QString curenta;
        Proprietati p;
        QStringList dupa;  // the settings after loading
    };
    // Each of its numbers differs from that of "Birou" (3 against 1, 4 against 7, 300 against
    // 600), so one left behind would show in the settings.
    const QStringList stersa = {"Veche", "3", "2", "1", "2", "4", "5", "300"};
    // In the first row the stored bin 4 gives way to the printer's 7, while quality -4 is taken as
    // it is. In the second, 0 copies is applied as 0, but 0 for colour, duplex and quality leaves
    // 2, 1 and 600.
    const Caz cazuri[] = {
        {"the name in another case",
         {"laser etaj", "2", "2", "1", "3", "4", "5", "-4"},
         "Laser Etaj",
         {2, 2, 1, 3, 7, 5, -4},
         {"laser etaj", "2", "2", "1", "3", "4", "5", "-4"}},
        {"zeros leave colour, duplex and quality at the printer's own; the bin is never applied",
         {"PDF", "0", "1", "0", "0", "1", "11", "0"},
         "PDF",
         {0, 1, 2, 1, 7, 11, 600},
         {"PDF", "0", "1", "0", "0", "1", "11", "0"}},
        {"a removed printer is replaced by the default, silently",
         stersa,
         "Birou",
         {1, 1, 2, 1, 7, 9, 600},
         {"Birou", "1", "1", "2", "1", "7", "9", "600"}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.descriere);
        // Otherwise the printer made current by the row before could pass for this row's result.
        modImprimanta::reseteaza();
        stocheaza(c.stocat);
        modGeneral::incarcaImprimanta();
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        const auto cur = modImprimanta::imprimantaCurenta();
        ASSERT_TRUE(cur);
        EXPECT_EQ(cur->nume, c.curenta);
        EXPECT_EQ(cur->p, c.p);
        EXPECT_EQ(setari(), c.dupa);
        EXPECT_EQ(modRapoarte::imprimantaCurenta(), c.curenta);
    }
}

TEST_F(Imprimante, ProprietateNenumericaEsteRaportataSiSarita) {
    // Only the copies are not a number; the values after them show whether loading goes on past
    // the error.
    stocheaza({"PDF", "doua", "2", "0", "0", "1", "11", "0"});
    modGeneral::incarcaImprimanta();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Eroare incarcare setari imprimanta: \r\nSetarea ImprimantaCopies din fisierul "
              "de setari " +
                  setari::fisier() +
                  " are valoarea \"doua\", care nu este un numar intreg. Alegeti din nou "
                  "imprimanta si proprietatile ei din meniul Optiuni -> Setari program, "
                  "pagina Imprimanta, si salvati.");
    const auto cur = modImprimanta::imprimantaCurenta();
    EXPECT_EQ(cur->p.copii, 1) << "left as it was";
    EXPECT_EQ(cur->p.orientare, 2) << "the next steps still run";
    EXPECT_EQ(cur->p.hartie, 11);
    QFile log(cale("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("incarcaImprimanta\tnume: PDF"));
}

TEST_F(Imprimante, ImprimantaNedescrisaAreMesajulEi) {
    // "PDF" stays in `lista`, so this is a printer found by name but not described, which differs
    // from a removed one: that one is replaced silently.
    f.nedescrise = {"PDF"};
    stocheaza({"PDF", "1", "1", "0", "0", "1", "9", "0"});
    modGeneral::incarcaImprimanta();
    EXPECT_TRUE(raspunsuri->aAfisat("Imprimanta probabil nu este instalata corect! Va rugam verificati acest lucru!"));
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
}

TEST_F(Imprimante, FaraImprimantaMesajAtentie) {
    // With the default gone as well there is nothing to fall back on, so the stored name must not
    // be replaced.
    f.lista.clear();
    f.implicita.clear();
    stocheaza({"PDF", "1", "1", "0", "0", "1", "9", "0"});
    modGeneral::incarcaImprimanta();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(), modImprimanta::mesajFaraImprimanta);
    EXPECT_EQ(raspunsuri->afisate[0].titlu, "Atentie!");
    EXPECT_EQ(setari()[0], "PDF") << "the settings stay";
    EXPECT_FALSE(modImprimanta::schimbaImprimanta());
    EXPECT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_TRUE(f.presetari.isEmpty()) << "no dialog";
    // With no current printer the save writes nothing of it, so "PDF" is found again once it is
    // back.
    modImprimanta::salveazaImprimanta();
    EXPECT_EQ(setari()[0], "PDF");
}

TEST_F(Imprimante, SchimbareaIaEfectImediatSiSeStocheazaLaSalvare) {
    // Also stores "Birou" as on a first start, which is why the settings still name it after the
    // choice below.
    modGeneral::incarcaImprimanta();
    // cancelled: nothing changes
    EXPECT_FALSE(modImprimanta::schimbaImprimanta());
    ASSERT_EQ(f.presetari.size(), 1);
    EXPECT_EQ(f.presetari[0].nume, "Birou");
    EXPECT_EQ(modImprimanta::imprimantaCurenta()->nume, "Birou");
    // chosen: current at once, stored only by the options' save
    Imprimanta ales = imprimanta("LASER ETAJ");
    // Each number differs from the printer's own except paper 8, so the values can only come from
    // the dialog. The name comes back in capitals and is turned into the listed "Laser Etaj".
    ales.p = {3, 2, 1, 2, 4, 8, 300};
    f.raspunsDialog = ales;
    EXPECT_EQ(modImprimanta::schimbaImprimanta(), QString("Laser Etaj"));
    EXPECT_EQ(modRapoarte::imprimantaCurenta(), "Laser Etaj");
    // The bin chosen in the dialog is kept (4), unlike a stored bin on loading.
    EXPECT_EQ(modImprimanta::imprimantaCurenta()->p, ales.p);
    EXPECT_EQ(setari()[0], "Birou");
    modImprimanta::salveazaImprimanta();
    EXPECT_EQ(setari(), (QStringList{"Laser Etaj", "3", "2", "1", "2", "4", "8", "300"}));
    // cancelling the options loads the stored printer again
    stocheaza({"Birou", "1", "1", "2", "1", "7", "9", "600"});
    // No reset comes before it: loading has to replace a printer that is already current.
    modGeneral::incarcaImprimanta();
    EXPECT_EQ(modRapoarte::imprimantaCurenta(), "Birou");
}

}  // namespace
