/*
 * Checks how stored settings are read, listed and written back. The reading rules are tried first
 * as plain functions on text; the later tests go through the declared settings, whose rules turn
 * stored text into a yes/no, a number or a word, with a default when nothing usable is stored.
 * Within the tests that write, order matters, because later reads see what earlier lines stored.
 */
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include "core/folderprogram.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "testsupport/mediutest.h"

using namespace tabelsetari;

// The yes/no rules disagree on the same text, so each row pins all of them. "true" is no for
// esteTrue and primulT, which want a capital T, but yes for nuEsteFalse, which turns down only the
// exact "False", and yes for caDaNu, which ignores case. Giving a setting another rule can
// therefore change what values already stored mean.
TEST(TabelSetari, RegulileDeCitire) {
    struct Caz {
        const char* text;
        bool esteTrue, nuEsteFalse, primulT;
        // No value means the text is neither yes nor no, which is kept apart from a plain no: "Tx"
        // has none here although primulT reads it as yes.
        std::optional<bool> daNu;
    };
    const Caz cazuri[] = {
        {"", false, true, false, std::nullopt}, {"True", true, true, true, true},
        {"False", false, false, false, false},  {"true", false, true, false, true},
        {"TRUE", false, true, true, true},      {"Tx", false, true, true, std::nullopt},
        {"false", false, true, false, false},   {"x", false, true, false, std::nullopt},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(esteTrue(c.text), c.esteTrue) << c.text;
        EXPECT_EQ(nuEsteFalse(c.text), c.nuEsteFalse) << c.text;
        EXPECT_EQ(primulT(c.text), c.primulT) << c.text;
        EXPECT_EQ(caDaNu(c.text), c.daNu) << c.text;
    }
    // numarInceput takes the number the text starts with and falls back to 0. caNumar wants the
    // whole text to be a number: blanks around it and a decimal point pass, a comma does not.
    EXPECT_EQ(numarInceput("12abc"), 12);
    EXPECT_EQ(numarInceput("abc"), 0);
    EXPECT_EQ(caNumar("12abc"), std::nullopt);
    EXPECT_EQ(caNumar(" 15 "), 15);
    EXPECT_EQ(caNumar("2.5"), 2.5);
    EXPECT_EQ(caNumar("1,500"), std::nullopt);
    EXPECT_EQ(caNumar(""), std::nullopt);
}

TEST(TabelSetari, TabelulEsteComplet) {
    const auto lista = toate();
    // The count is written by hand, so adding or removing a setting means changing it here too.
    EXPECT_EQ(lista.size(), 162u);
    QSet<QString> vazute;
    for (const Setare& s : lista) {
        // The name is lower-cased because storage ignores its case: two settings of one subkey
        // differing only in case would share a value. The subkey stays in the key, since
        // RandInceput exists for both products and clients.
        const QString cheie = QString::fromLatin1(s.subcheie) + '/' + s.numeSetare().toLower();
        EXPECT_FALSE(vazute.contains(cheie)) << cheie.toStdString();
        vazute.insert(cheie);
    }
    EXPECT_EQ(importProduse::RandInceput.cale(), setari::cheieProgram + "\\ImportProduse");
    EXPECT_EQ(NrZecimale.cale(), "");
}

class TabelSetariMediu : public MediuTest {};

// The list holds every setting the header declares, read from the header itself.
TEST_F(TabelSetariMediu, ListaVineDinDeclaratii) {
    QFile h(surse() + "/core/tabelsetari.h");
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(h.readAll());
    QSet<QString> declarate;
    // Captures the name and, if present, the subkey given as third argument; without one the
    // second capture is empty and the key starts with the slash. The blanks are literal, so a
    // declaration spaced or broken otherwise at those points is missed, and the comparison below
    // fails.
    QRegularExpression re(R"re(inline constexpr Setare \w+\{"([^"]+)", Regula::\w+(?:, "([^"]*)")?)re");
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        declarate.insert(m.captured(2) + '/' + m.captured(1));
    }
    QSet<QString> listate;
    for (const Setare& s : toate()) listate.insert(QString::fromLatin1(s.subcheie) + '/' + s.numeSetare());
    // Sets drop repeats, so a setting listed twice would not show here; TabelulEsteComplet catches
    // that.
    EXPECT_EQ(declarate, listate);
}

TEST_F(TabelSetariMediu, FaraNiciOSetare) {
    EXPECT_FALSE(PreturiFaraTva.da());      // prices typed with VAT
    EXPECT_FALSE(NomenclatorProduse.da());  // catalogue inactive
    EXPECT_FALSE(ClientiGlobali.da());      // one list per firm
    EXPECT_FALSE(ResetareNumerotare.da());  // numbering continues
    EXPECT_FALSE(SalvariSiguranta.da());
    EXPECT_FALSE(ActualizareAutomataCurs.da());
    EXPECT_FALSE(ServerAutentificare.da());
    EXPECT_FALSE(DescarcareExplicitaStoc.da());
    EXPECT_TRUE(SeparatorZecimaleBon.da());  // receipt files carry a separator, and the dialog shows it so
    EXPECT_EQ(NrZecimale.numar(), 0);
    EXPECT_EQ(ZileScadenta.numar(), 0);
    // numarStrict tells "no number stored" from a stored 0, which numar cannot do.
    EXPECT_FALSE(ZileScadenta.numarStrict().has_value());
    EXPECT_EQ(LungimeSerieFactura.numar(), 3);
    EXPECT_EQ(RaportMargineSus.numar(), 567);
    EXPECT_EQ(LimbaDocument.numar(), 0);
    EXPECT_EQ(modLucru(), Mod::Altul);
    EXPECT_FALSE(programCasaFprint());
    EXPECT_FALSE(programCasaVersiuneVeche());
    // cuvant gives the position in the word list, counted from 0, so "not found" has to be -1.
    EXPECT_EQ(CasaMarcat.cuvant(modeleCasaMarcat), -1);
    EXPECT_EQ(caleExportPdf(), folderprogram::cale() + "/");
    EXPECT_FALSE(setari::exista());  // reading wrote nothing
}

TEST_F(TabelSetariMediu, CititulSiScrisulInapoiNuSchimbaNimic) {
    // What the options dialog does: show every yes/no value by its rule, save what it shows.
    const QStringList stocate = {"", "True", "False", "true", "Tx", "0", "x"};
    for (const Setare& s : toate()) {
        // Only the yes/no rules have a da() and scrieDaNu() round trip to check; numbers and words
        // are skipped.
        if (s.regula != Regula::EsteTrue && s.regula != Regula::NuEsteFalse && s.regula != Regula::PrimulT &&
            s.regula != Regula::DaNu)
            continue;
        for (const QString& text : stocate) {
            ASSERT_TRUE(s.scrieText(text));
            const bool aratat = s.da();
            ASSERT_TRUE(s.scrieDaNu(aratat));
            // Saving may change the text but not its meaning: "x" under NuEsteFalse shows as yes,
            // so what scrieDaNu stores must read as yes again under that same rule.
            EXPECT_EQ(s.da(), aratat) << s.nume << " " << text.toStdString();
            // These two read alike under all four rules, so saving must put back exactly the same
            // text.
            if (text == "True" || text == "False") {
                EXPECT_EQ(s.text(), text) << s.nume;
            }
        }
    }
}

TEST_F(TabelSetariMediu, ValoriNumericeSiCuvinte) {
    ASSERT_TRUE(NrZecimale.scrieText("3 zecimale"));
    EXPECT_EQ(NrZecimale.numar(), 3);
    ASSERT_TRUE(ZileScadenta.scrieText("30 zile"));
    EXPECT_EQ(ZileScadenta.numar(), 0);  // not a number: the default
    EXPECT_FALSE(ZileScadenta.numarStrict());
    ASSERT_TRUE(ZileScadenta.scrieNumar(30));
    EXPECT_EQ(ZileScadenta.numarStrict(), 30);
    // The fraction is cut off, not rounded: 15.9 gives 15.
    ASSERT_TRUE(IntervalPenalizari.scrieText("15.9"));
    EXPECT_EQ(IntervalPenalizari.intreg(), 15);
    ASSERT_TRUE(IntervalPenalizari.scrieText("1e999"));  // infinite: the default
    EXPECT_EQ(IntervalPenalizari.intreg(), static_cast<long long>(IntervalPenalizari.implicit));
    ASSERT_TRUE(IntervalPenalizari.scrieText("1e300"));
    // 1e300 is finite but far beyond a long long, whose top is about 9.22e18, so the result stops
    // at a limit below that instead of going through an undefined conversion.
    EXPECT_EQ(IntervalPenalizari.intreg(), 9'000'000'000'000'000'000LL);
    ASSERT_TRUE(DescarcareExplicitaStoc.scrieText("TRUE"));
    EXPECT_TRUE(DescarcareExplicitaStoc.da());

    ASSERT_TRUE(CasaMarcat.scrieText("ELTRADE"));
    // ELTRADE is the fourth word of the list, hence index 3; the match is exact, as the lower-case
    // spelling below shows.
    EXPECT_EQ(CasaMarcat.cuvant(modeleCasaMarcat), 4 - 1);
    ASSERT_TRUE(CasaMarcat.scrieText("eltrade"));
    EXPECT_EQ(CasaMarcat.cuvant(modeleCasaMarcat), -1);
    // the work mode is one word whatever its case, as a hand-written file has it
    for (const auto& [text, mod] : {std::pair{"Retea", Mod::Retea},
                                    {"retea", Mod::Retea},
                                    {"RETEA", Mod::Retea},
                                    {"local", Mod::Local},
                                    {"Local", Mod::Local},
                                    {"Retele", Mod::Altul}}) {
        ASSERT_TRUE(ModLucru.scrieText(text));
        EXPECT_EQ(modLucru(), mod) << text;
    }
    ASSERT_TRUE(ProgramCasaMarcat.scrieText("FPRINT"));
    EXPECT_TRUE(programCasaFprint());
    ASSERT_TRUE(ProgramCasaMarcatVersiune.scrieText("Mai veche de 2.96"));
    EXPECT_TRUE(programCasaVersiuneVeche());

    // names are not case-sensitive, subkeys are apart
    ASSERT_TRUE(modGeneral::scrieSetare("randInceput", "5", setari::cheieProgram + "\\ImportProduse"));
    EXPECT_EQ(importProduse::RandInceput.text(), "5");
    EXPECT_EQ(importClienti::RandInceput.text(), "");
    // Writing the clients' RandInceput must leave the products' 5 in place: same name, different
    // subkey.
    ASSERT_TRUE(importClienti::RandInceput.scrieText("7"));
    EXPECT_EQ(importProduse::RandInceput.text(), "5");
    EXPECT_EQ(modGeneral::citesteSetare("RandInceput"), "");
    ASSERT_TRUE(modGeneral::scrieSetare("tvaperprodus", "True"));
    EXPECT_TRUE(TVAPerProdus.da());
}

// Each value falls back to its built-in default until something is stored. The support page is
// built from the web address plus a fixed ending, so changing the address moves it too, until
// PaginaSuport has a text of its own.
TEST_F(TabelSetariMediu, AdreseleSiContulDeServiciu) {
    EXPECT_EQ(adresaWeb(), "https://www.tarvelo.ro");
    EXPECT_EQ(paginaSuport(), "https://www.tarvelo.ro/suport");
    EXPECT_EQ(AdresaFirmaOnline.textSauImplicit(), "");
    EXPECT_EQ(UtilizatorServiciu.textSauImplicit(), "59062");
    EXPECT_EQ(ParolaServiciu.textSauImplicit(), "59062");
    // Both closing slashes must go, or the support page built from this address would contain a
    // run of slashes.
    ASSERT_TRUE(AdresaWeb.scrieText("http://exemplu.ro//"));
    ASSERT_TRUE(UtilizatorServiciu.scrieText("service"));
    EXPECT_EQ(adresaWeb(), "http://exemplu.ro");
    EXPECT_EQ(paginaSuport(), "http://exemplu.ro/suport");
    ASSERT_TRUE(PaginaSuport.scrieText("http://ajutor.ro"));
    EXPECT_EQ(paginaSuport(), "http://ajutor.ro");
    EXPECT_EQ(UtilizatorServiciu.textSauImplicit(), "service");
}
