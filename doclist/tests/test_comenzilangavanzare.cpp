// The list's cancel and delete of an invoice of goods beside another desk's sale of the same goods, on an embedded
// database and, when there is one, on the test Firebird server.
#include <gtest/gtest.h>
#include <QHash>
#include <QPair>
#include <QScopeGuard>
#include "core/observatorbd.h"
#include "doclist/modComenziLista.h"
#include "doclist/tests/invarianti.h"
#include "documents/tests/fixtura_documente.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/lainstructiune.h"

using namespace modComenziLista;
using modInregistrare::Scriere;

class ComenziLangaVanzare : public DocumenteLocalSauServer {
protected:
    void SetUp() override {
        DocumenteLocalSauServer::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // goods enough for a sale at every statement of every round, in the screws' oldest lot
        bd::executa(QStringLiteral("update stoc set cantitate=1000 where idprodus=? and pretstoc=10"), {surub});
        invarianti.retineStocul();
    }
    // An invoice of `linii` in the warehouse, numbered `numar`, through the writer.
    int inregistreaza(int numar, const QList<compus::Linie>& linii) {
        compus::DocumentCompus d = factura();
        d.numar = numar;
        d.linii = linii;
        d.delegat.clear();
        d.idDelegat = -1;
        totaluri(d);
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        const Scriere s = modInregistrare::scrieDocument(d, o);
        EXPECT_EQ(s.stare, Scriere::Scris) << s.refuz.mesaj.toStdString();
        return s.idFactura;
    }
    // The list's row of the stored document `id`.
    static Rand rand(int id) {
        bd::Interogare q(QStringLiteral("select serie, numar, data, tip from facturi where id=?"), {id});
        Rand r;
        if (!q.next()) return r;
        r.id = id;
        r.serie = q.text(QStringLiteral("serie"));
        r.numar = QString::number(q.intreg(QStringLiteral("numar")));
        r.data = q.valoare(QStringLiteral("data")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        r.tip = int(q.intreg(QStringLiteral("tip")));
        return r;
    }
    Invarianti invarianti;
};

INSTANTIATE_TEST_SUITE_P(Baza, ComenziLangaVanzare, ::testing::Values(false, true), DocumenteLocalSauServer::nume);

// An invoice of 3 screws cancelled (or deleted) from the list while the other desk sells a screw from the same lot,
// committed before each statement of the command in turn (or, once the command holds the lot, cut waiting for it).
// The sale changes the stock row the command gives the screws back to, not the document: the command is done, run
// again in a new view when it met that commit, never refused as "modified meanwhile"; what every list command leaves
// true holds.
TEST_P(ComenziLangaVanzare, AnulareaSiStergereaNuSuntRefuzatePentruStoculVandut) {
    int numar = 100;
    for (const bool stergere : {false, true}) {
        SCOPED_TRACE(stergere ? "stergere" : "anulare");
        const LimiteStatii limite;
        int id = 0, intalnite = 0;
        Rand r;
        std::optional<std::optional<Refuz>> refuz;
        std::optional<Scriere> vanzare;
        laFiecareInstructiune(
            [&] {
                id = inregistreaza(++numar, {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 3, 10)});
                r = rand(id);
                refuz.reset();
                vanzare.reset();
            },
            [&] { refuz = stergere ? sterge(r) : anuleaza(r, true); },
            [&] {
                const auto b = limite.pentruAlta();
                compus::DocumentCompus d = factura();
                d.numar = ++numar;
                d.linii = {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 1, 10)};
                d.delegat.clear();
                d.idDelegat = -1;
                totaluri(d);
                vanzare = inregistreazaPeAltaStatie(d);  // nothing when cut: the command held the lot
            },
            [&](int, bool inainte) {
                ASSERT_TRUE(refuz);
                EXPECT_FALSE(refuz->has_value()) << (*refuz)->mesaj.toStdString();
                if (stergere)
                    EXPECT_FALSE(existaDocument(id));
                else
                    EXPECT_EQ(bd::scalar(QStringLiteral("select anulat from facturi where id=?"), {id}).toInt(), 1);
                if (inainte && vanzare && vanzare->stare == Scriere::Scris) ++intalnite;
                EXPECT_TRUE(invarianti.verifica());
            });
        EXPECT_GT(intalnite, 0) << "no sale committed inside the command";
    }
}

// A cancelled document gives its stock back in the one order of every movement, by product id and then lot, whatever
// its lines' order: an invoice of nuts and then screws (the screws' product has the lower id, two lots, the older one
// emptied and so stored again) gives the screws' two lots back first, in the order they were taken, then the nuts'.
TEST_P(ComenziLangaVanzare, AnulareaDaStoculInapoiDupaProdusSiLot) {
    ASSERT_LT(surub, piulita);
    const int id = inregistreaza(7, {linie(QStringLiteral("Piulita"), piulita, CodTipProdus::Marfa, 3, 5),
                                     linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 1002, 10)});
    using Lot = QPair<int, double>;  // product, stock price
    QHash<int, Lot> randuri;         // the stock rows left, by id
    {
        bd::Interogare q(QStringLiteral("select id, idprodus, pretstoc from stoc"));
        while (q.next())
            randuri.insert(int(q.intreg(QStringLiteral("id"))),
                           {int(q.intreg(QStringLiteral("idprodus"))), q.numar(QStringLiteral("pretstoc"))});
    }
    QList<Lot> inapoi;  // the lots given back, in order: a row topped up, or stored again
    bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList& valori) {
        if (sql.startsWith(QStringLiteral("update stoc set cantitate=cantitate+")))
            inapoi.append(randuri.value(valori.value(1).toInt(), {-1, 0}));
        else if (sql.startsWith(QStringLiteral("insert into stoc")))
            inapoi.append({valori.value(5).toInt(), valori.value(2).toDouble()});
    });
    const auto faraObservator = qScopeGuard([] { bd::seteazaObservatorInstructiuni({}); });
    const std::optional<Refuz> r = anuleaza(rand(id), true);
    bd::seteazaObservatorInstructiuni({});
    ASSERT_FALSE(r) << r->mesaj.toStdString();
    EXPECT_EQ(inapoi, (QList<Lot>{{surub, 10}, {surub, 12}, {piulita, 2}}));
    EXPECT_TRUE(invarianti.verifica());
}
