#include <QCheckBox>
#include <QLineEdit>
#include "catalogue/modPreturiPreferentiale.h"
#include "catalogue/modProduse.h"
#include "core/coduri.h"
#include "doclist/modVizualizareFactura.h"
#include "doclist/tests/fixtura_fereastra.h"
#include "partners/modClienti.h"

using namespace modListaDocumente;

namespace {
// A typed text one character longer than its column, and one of many hundreds of characters with diacritics
// (two bytes each in UTF-8).
QList<QPair<QString, QString>> texteLungi(int coloana) {
    return {{QStringLiteral("one past the column"), QString(coloana + 1, QLatin1Char('A'))},
            {QStringLiteral("hundreds with diacritics"), QString(700, QChar(0x0219)) + QStringLiteral("ţ")}};
}
}  // namespace

// A text longer than what it is compared with finds nothing, in every search and filter that binds a typed text:
// never the engine's refusal (string right truncation) in its place.
TEST_F(FereastraTest, TextulMaiLungDecatColoanaNuGasesteNimic) {
    struct Caz {
        const char* nume;
        int coloana;  // the column's length
        std::function<qsizetype(const QString&)> gasite;
    };
    const Caz cazuri[] = {
        {"the list's product", 500,
         [&](const QString& t) {
             Filtru f;
             f.idFurnizor = firma;
             f.produs = t;
             return toateRandurile(f).size();
         }},
        {"the list's series", 20,
         [&](const QString& t) {
             Filtru f;
             f.idFurnizor = firma;
             f.serie = t;
             return toateRandurile(f).size();
         }},
        {"the list's delivery-note mention", 500,
         [&](const QString& t) {
             Filtru f;
             f.idFurnizor = firma;
             f.tip = TipDocumente::AvizeMentiune;
             f.mentiune = t;
             return toateRandurile(f).size();
         }},
        {"the find window's series", 20,
         [&](const QString& t) {
             return qsizetype(modVizualizareFactura::gasesteDocument(t, 1, 2024, firma, CodTipSerie::Facturi) > 0);
         }},
        {"the client search", 200,
         [&](const QString& t) { return modClienti::cautaClienti(t, firma, false, bd::conexiune()).size(); }},
        {"the client search over every firm", 200,
         [&](const QString& t) { return modClienti::cautaClienti(t, firma, true, bd::conexiune()).size(); }},
        {"the clients' list", 200,
         [&](const QString& t) { return modClienti::listaClienti({.idFurnizor = firma, .cautare = t}).size(); }},
        {"the product search by name", 300,
         [&](const QString& t) { return modProduse::cautaProduse(t, false).produse.size(); }},
        {"the product search by code", 50,
         [&](const QString& t) { return modProduse::cautaProduse(t, true).produse.size(); }},
        {"the product by name and code", 300,
         [&](const QString& t) { return qsizetype(modProduse::cautaDateProdus(t, t).id > 0); }},
        {"the preferential prices' client", 200,
         [&](const QString& t) { return modPreturiPreferentiale::cautaClienti(t, firma).size(); }},
    };
    for (const Caz& c : cazuri)
        for (const auto& [cum, text] : texteLungi(c.coloana)) {
            SCOPED_TRACE(std::string(c.nume) + ", " + cum.toStdString());
            qsizetype n = -1;
            try {
                n = c.gasite(text);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            EXPECT_EQ(n, 0);
        }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

    // the list window's product box, read on its worker: an empty list and no box
    frmFacturi f;
    asteapta(f);
    f.chkProdus->click();
    for (const auto& [cum, text] : texteLungi(500)) {
        SCOPED_TRACE(cum.toStdString());
        f.txtProdus->setText(text);
        f.txtProdus_LostFocus();
        asteapta(f);
        EXPECT_TRUE(f.model().randuri().isEmpty());
        EXPECT_FALSE(f.listaNecitita());
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    // a text that fits is still searched
    f.txtProdus->setText(QStringLiteral("surub"));
    f.txtProdus_LostFocus();
    asteapta(f);
    EXPECT_EQ(nume(f, d), QStringList({"f4", "f1"}));
}
