/*
 * Checks the document-kind rules as plain function results, with no editor window built. Expected
 * captions, keys, codes and row orders are written out literally, so a changed table entry in
 * tipuri shows up here as a mismatch. Table-driven cases cover the kinds and the VAT states, while
 * direct expectations cover layouts, list order and captions.
 */
#include <gtest/gtest.h>
#include "documents/documentcompus.h"
#include "documents/tipuri.h"
#include "testsupport/mediutest.h"

using namespace editor;

TEST(TipuriAct, CeleSapteTipuriSiCeSeStocheaza) {
    using compus::Tip;
    struct Caz {
        Tip tip;
        const char* intrare;
        const char* cheie;
        // Codes expected from codStocat with its second argument false, then true. The flag
        // matters just for Factura and FacturaBon, which go from 1 to 2; the other kinds keep one
        // code.
        int stocat, stocatInvers;
    };
    const QList<Caz> cazuri = {{Tip::Factura, "Factura", "Factura", 1, 2},
                               {Tip::Proforma, "Factura proforma", "FacturaProforma", 3, 3},
                               {Tip::Aviz, "Aviz de insotire", "Aviz", 5, 5},
                               {Tip::BonFiscal, "Bon fiscal", "BonFiscal", 11, 11},
                               {Tip::FacturaBon, "Factura + Bon fiscal", "FacturaBon", 1, 2},
                               {Tip::FacturaPeriodica, "Factura periodica", "FacturaPeriodica", 6, 6},
                               {Tip::ProformaPeriodica, "Factura proforma periodica", "FacturaPeriodica", 6, 6}};
    // The last two cases share the key FacturaPeriodica and the code 6, so neither value tells a
    // periodic invoice from a periodic proforma; the entry text does.
    for (const Caz& c : cazuri) {
        EXPECT_EQ(tipAct(c.tip).intrare, c.intrare);
        EXPECT_EQ(tipAct(c.tip).cheie, c.cheie);
        EXPECT_EQ(compus::codStocat(c.tip, false), c.stocat) << c.intrare;
        EXPECT_EQ(compus::codStocat(c.tip, true), c.stocatInvers) << c.intrare;
    }
}

TEST(TipuriAct, AranjareaFiecaruiTip) {
    ContextAranjare ctx;
    // Penalties need both this setting and a firm, so both are switched on before the invoice
    // layout is asked for.
    ctx.activarePenalizari = true;
    ctx.areFirma = true;
    const Aranjare f = aranjeaza("Factura", compus::Tip::Factura, ctx);
    EXPECT_TRUE(f.penalizare);
    EXPECT_EQ(f.serie, "facturi");
    const Aranjare a = aranjeaza("Aviz", compus::Tip::Aviz, ctx);
    EXPECT_TRUE(a.modAviz);
    EXPECT_FALSE(a.pretActiv);  // delivery notes without values
    EXPECT_EQ(a.buton, "&Inregistreaza aviz");
    EXPECT_TRUE(a.randuri.contains(rand::Mentiuni));
    // Same context with one flag flipped: the price box of the delivery note follows it. The later
    // layouts in this test don't read the flag.
    ctx.avizeCuValoare = true;
    EXPECT_TRUE(aranjeaza("Aviz", compus::Tip::Aviz, ctx).pretActiv);
    const Aranjare b = aranjeaza("BonFiscal", compus::Tip::BonFiscal, ctx);
    EXPECT_EQ(b.serie, "");
    EXPECT_TRUE(b.clientInactiv);
    EXPECT_TRUE(b.moduriRestranse);
    EXPECT_FALSE(b.randuri.contains(rand::Scadenta));
    EXPECT_FALSE(b.randuri.contains(rand::Contract));
    // One key, two kinds: the series is the part of this layout that depends on the kind passed
    // beside the key.
    EXPECT_EQ(aranjeaza("FacturaPeriodica", compus::Tip::FacturaPeriodica, ctx).serie, "facturi");
    EXPECT_EQ(aranjeaza("FacturaPeriodica", compus::Tip::ProformaPeriodica, ctx).serie, "proforme");
    // a template recomputes the invoice's VAT and price-entry mode, whatever kind was shown before
    EXPECT_TRUE(aranjeaza("FacturaPeriodica", compus::Tip::FacturaPeriodica, ctx).recalculeazaTva);
    EXPECT_FALSE(aranjeaza("FacturaPeriodica", compus::Tip::FacturaPeriodica, ctx).forteazaFaraTva);
    // Keys are matched case-sensitively, so "factura" finds no layout and the result stays
    // invalid.
    EXPECT_FALSE(aranjeaza("factura", compus::Tip::Factura, ctx).valida);
    // Proves the sort by place: the table lists ModPlata before Contract, NumarBon and NrAviz, yet
    // its place 90 puts it after their 70, 60 and 80.
    EXPECT_EQ(randuriAranjare("FacturaBon"), (QStringList{"Document", "Numar", "Data", "CotaTVA", "Discount",
                                                          "NumarBon", "Contract", "NrAviz", "ModPlata"}));
}

TEST(TipuriAct, ListeleModurilorDePlataSiAleMentiunilor) {
    EXPECT_EQ(moduriPlata(false), (QStringList{"numerar", "carte credit", "virament bancar", "CEC", "bilet la ordin"}));
    EXPECT_EQ(moduriPlata(true), (QStringList{"numerar", "carte credit", "CEC"}));
    EXPECT_EQ(mentiuniAvize({}), (QStringList{"Fara factura", "Pentru prelucrare la terti"}));
    // Just the missing entry is added, at index 1, which pushes "Retur" to third.
    EXPECT_EQ(mentiuniAvize({"Fara factura", "Retur"}),
              (QStringList{"Fara factura", "Pentru prelucrare la terti", "Retur"}));
    // An entry already stored keeps its relative position: "Pentru prelucrare la terti" ends
    // third, not second.
    EXPECT_EQ(mentiuniAvize({"Alta", "Pentru prelucrare la terti"}),
              (QStringList{"Fara factura", "Alta", "Pentru prelucrare la terti"}));
}

TEST(TipuriAct, ModulDeIntroducereAPreturilorSiControaleleTva) {
    struct Caz {
        const char* nume;
        bool faraTva, perProdus, aviz, setareFaraTva;
        bool cotaProdusActiva, cotaDocumentActiva, taxareActiva, preturiFaraTva;
        // Expected rate to select; the empty one, for a VAT payer with per-line rates, means the
        // current selection is left alone.
        const char* cota;
    };
    const QList<Caz> cazuri = {
        {"platitor, TVA pe document", false, false, false, false, true, true, true, false, "19"},
        {"neplatitor, TVA pe document", true, false, false, false, false, false, false, true, "0"},
        {"neplatitor, TVA pe produs", true, true, false, false, false, false, true, true, "0"},
        {"platitor, TVA pe produs", false, true, false, false, true, false, true, false, ""},
        {"aviz, TVA pe produs", false, true, true, false, false, false, true, false, "0"},
        {"PreturiFaraTva", false, false, false, true, true, true, true, true, "19"},
    };
    for (const Caz& c : cazuri) {
        // The rate setting is fixed at "19", so a "0" in the results can come only from the
        // function's own choice.
        const StareTva s = stareTva(c.faraTva, c.perProdus, c.aviz, c.setareFaraTva, "19");
        EXPECT_EQ(s.cotaProdusActiva, c.cotaProdusActiva) << c.nume;
        EXPECT_EQ(s.cotaDocumentActiva, c.cotaDocumentActiva) << c.nume;
        EXPECT_EQ(s.taxareInversaActiva, c.taxareActiva) << c.nume;
        EXPECT_EQ(s.preturiFaraTva, c.preturiFaraTva) << c.nume;
        EXPECT_EQ(s.cotaDeSelectat, c.cota) << c.nume;
    }
    EXPECT_EQ(titluSerie(" FA ", false, false), "Factura seria FA");
    EXPECT_EQ(titluSerie("AV", false, true), "Aviz seria AV");
    // The receipt caption wins over the series, which is dropped.
    EXPECT_EQ(titluSerie("FA", true, false), "Bon fiscal");
}
