#include <gtest/gtest.h>
#include <functional>
#include "documents/cheiescriere.h"
#include "testsupport/documenttest.h"

// A key stands for one write's content: the same content keeps it, anything changed in what will be written makes a
// new write with a new key, and once stored even the same content is a new write.
TEST(CheieScriere, OCheiePentruFiecareContinutAlDocumentului) {
    const documenttest::Document baza{.idFurnizor = 1, .idClient = 2, .numar = 7, .linii = {{}, {.produs = "Piesa"}}};
    struct Caz {
        const char* nume;
        std::function<void(compus::DocumentCompus&)> schimba;
    };
    const Caz cazuri[] = {
        {"number", [](compus::DocumentCompus& d) { d.numar = 8; }},
        {"series", [](compus::DocumentCompus& d) { d.serie = "XY"; }},
        {"client", [](compus::DocumentCompus& d) { d.idClient = 3; }},
        {"date", [](compus::DocumentCompus& d) { d.data = d.data.addDays(1); }},
        {"kind", [](compus::DocumentCompus& d) { d.tip = compus::Tip::Proforma; }},
        {"a line's quantity", [](compus::DocumentCompus& d) { d.linii[1].cantitate = 2; }},
        {"a line's price", [](compus::DocumentCompus& d) { d.linii[0].pret = 101; }},
        {"a line's product", [](compus::DocumentCompus& d) { d.linii[1].idProdus = 5; }},
        {"a line added", [](compus::DocumentCompus& d) { d.linii.append(d.linii[0]); }},
        {"lines swapped", [](compus::DocumentCompus& d) { d.linii.swapItemsAt(0, 1); }},
        {"the stored document it replaces", [](compus::DocumentCompus& d) { d.incarcat.id = 40; }},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        scriere::Cheie cheie;
        const QString prima = cheie.pentru(scriere::amprenta(baza.compus()));
        ASSERT_FALSE(prima.isEmpty());
        EXPECT_EQ(cheie.pentru(scriere::amprenta(baza.compus())), prima) << "the repeat of the same content";
        compus::DocumentCompus alt = baza.compus();
        caz.schimba(alt);
        const QString aDoua = cheie.pentru(scriere::amprenta(alt));
        EXPECT_NE(aDoua, prima) << "a changed content is another write";
        EXPECT_NE(cheie.pentru(scriere::amprenta(baza.compus())), aDoua);
    }
    scriere::Cheie cheie;
    const QString prima = cheie.pentru(scriere::amprenta(baza.compus()));
    cheie.scrisa();
    EXPECT_NE(cheie.pentru(scriere::amprenta(baza.compus())), prima) << "stored: the same content again is new";
}

// A window's keys for many writes: each content its own key, kept while it is not stored, whatever else was written.
TEST(CheieScriere, CheileUneiFerestreTinFiecareScriere) {
    scriere::Chei chei;
    const QString a = chei.pentru(scriere::amprenta({1})).valoare();
    const QString b = chei.pentru(scriere::amprenta({2})).valoare();
    EXPECT_NE(a, b);
    EXPECT_EQ(chei.pentru(scriere::amprenta({1})).valoare(), a);
    chei.pentru(scriere::amprenta({2})).scrisa();
    EXPECT_EQ(chei.pentru(scriere::amprenta({1})).valoare(), a);
    EXPECT_NE(chei.pentru(scriere::amprenta({2})).valoare(), b);
}
