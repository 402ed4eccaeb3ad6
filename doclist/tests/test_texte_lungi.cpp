#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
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

// A line's name of any length its column holds is found by the whole name and by a fragment in other case: the
// list's reader and the window's product box on its worker give exactly the documents whose lines contain it.
// The names run up to the column's 500 characters, with diacritics in both forms and LIKE's own characters.
TEST_F(FereastraTest, NumeleProdusuluiGasitIntregSiDupaFragmentPanaLaLungimeaColoanei) {
    const QString alfabete[] = {QStringLiteral("Vopsea alba "), QStringLiteral("Găleată ȘȚ şţ îâ "),
                                QStringLiteral("100% a_b\\c ")};
    QMap<int, QString> linii;  // each document's line names, one a line
    int numar = 100;
    for (const int lungime : {1, 2, 250, 498, 499, 500})
        for (const QString& a : alfabete) {
            // the length and number first: no two names alike past their first characters
            QString n = QStringLiteral("%1.%2 ").arg(lungime).arg(numar);
            while (n.size() < lungime) n += a;
            n = lungime < 3 ? a.left(lungime) : n.left(lungime);
            if (n.endsWith(u' ')) n[n.size() - 1] = u'.';
            const int id = doc(1, "AB", ++numar, "2024-03-01", c1, {}, {linie(n, 1, 1)});
            ASSERT_EQ(bd::scalar(QStringLiteral("select produsdenumire from facturiproduse where idfactura=?"), {id})
                          .toString(),
                      n)
                << "stored whole";
            linii[id] = n;
        }
    const QMap<int, QString> cautate = linii;
    for (const char* k : {"f1", "f4", "a1"}) {
        bd::Interogare q(QStringLiteral("select produsdenumire from facturiproduse where idfactura=?"), {d[k]});
        while (q.next()) linii[d[k]] += q.text(QStringLiteral("produsdenumire")) + u'\n';
    }
    // the documents a line of which contains the text, any case, blanks around it aside
    const auto asteptate = [&](const QString& text) {
        QList<int> r;
        for (auto it = linii.cbegin(); it != linii.cend(); ++it)
            for (const QString& l : it->split(u'\n'))
                if (l.contains(text.trimmed(), Qt::CaseInsensitive)) {
                    r << it.key();
                    break;
                }
        return r;
    };
    const auto gasite = [&](const QString& text) {
        Filtru f;
        f.idFurnizor = firma;
        f.doar100 = false;
        f.produs = text;
        QList<int> r;
        for (const RandDocument& rd : toateRandurile(f)) r << rd.id;
        std::sort(r.begin(), r.end());
        return r;
    };
    for (auto it = cautate.cbegin(); it != cautate.cend(); ++it) {
        const QString& n = *it;
        const struct {
            QString text;
            bool gasit;  // its own document among those found
        } cereri[] = {{n, true},
                      {n.toLower(), true},
                      {n.mid(n.size() / 3, n.size() / 3 + 1).toUpper(), true},
                      {n.right(2).toLower(), true},
                      {n + QStringLiteral("x"), false}};
        for (const auto& c : cereri) {
            SCOPED_TRACE(QStringLiteral("%1 characters: %2").arg(c.text.size()).arg(c.text.left(40)).toStdString());
            const QList<int> a = asteptate(c.text);
            ASSERT_EQ(a.contains(it.key()), c.gasit);
            EXPECT_EQ(gasite(c.text), a);
        }
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

    // the window's box, read on its worker: the longest names, whole
    frmFacturi f;
    asteapta(f);
    f.chkProdus->click();
    for (auto it = cautate.cbegin(); it != cautate.cend(); ++it) {
        if (it->size() < 498) continue;
        SCOPED_TRACE(QStringLiteral("%1 characters: %2").arg(it->size()).arg(it->left(40)).toStdString());
        f.txtProdus->setText(*it);
        f.txtProdus_LostFocus();
        asteapta(f);
        QList<int> r;
        for (const auto& rd : f.model().randuri()) r << rd.id;
        EXPECT_EQ(r, QList<int>{it.key()});
        EXPECT_FALSE(f.listaNecitita());
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}
