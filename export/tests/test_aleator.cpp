/*
 * Fills a database with one firm's random clients, products, documents, lines and payments, then
 * exports its invoices and receipts for March 2024 and reads the two archives back. The package
 * checker looks for faults inside each archive, while SQL counts over the same tables say how many
 * documents and receipts must be there. The data goes in as one transaction, committed before the
 * exports run. The draws come from a single seeded generator, so a draw added in the middle shifts
 * the values that follow it.
 */
#include <QRandomGenerator>
#include <QSqlQuery>
#include "core/bazadate.h"
#include "core/tabelsetari.h"
#include "export/modExportWinMentor.h"
#include "export/tests/verificapachet.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"

using namespace modExportWinMentor;

namespace {

// A generated database of a few thousand random documents of one firm, with every export's package
// checked by the checker.
class ExportAleator : public BazaTest {};

// A result made of spaces alone is replaced by "x", so the name is not blank; spaces at the ends
// of any other name are kept, as the trimmed copy serves just for the test.
QString nume(QRandomGenerator& g, int lungime) {
    // Decoded from UTF-8 first, so that one index is one letter; indexing the raw bytes would cut
    // ș or Ț in two.
    static const QString litere = QString::fromUtf8("abcdefghijklmnoprstuvzăîâșțĂÎÂȘȚ .-'0123456789");
    QString s;
    for (int i = 0; i < lungime; ++i) s += litere[int(g.bounded(int(litere.size())))];
    return s.trimmed().isEmpty() ? QStringLiteral("x") : s;
}

// Twelve random digits and a control digit computed with a 0 in its place. For a wrong code the
// control digit moves up by one modulo 10, so 4 becomes 5 and 9 becomes 0: still a single digit,
// but not the right one.
QString codCarte(QRandomGenerator& g, bool corect) {
    QString c;
    for (int i = 0; i < 12; ++i) c += QChar('0' + int(g.bounded(10)));
    QString cifra = calculeazaCifraControl(c + "0");
    if (!corect) cifra = QString::number((cifra.toInt() + 1) % 10);
    return c + cifra;
}

TEST_F(ExportAleator, PacheteleUneiBazeGenerateTrecVerificarea) {
    QRandomGenerator g(42);
    constexpr int clienti = 60, produse = 200, documente = 3000;
    {
        // The inner block ends the transaction and its queries before the exports read the tables.
        // A failed ASSERT inside it leaves the test before the commit.
        bd::Tranzactie t;
        bd::executa("insert into furnizori (id, denumire, cif) values (1, 'Firma', 'RO1')");
        QSqlQuery c(bd::conexiune());
        c.prepare("insert into clienti (id, denumire, cif, sediu, judet, pf, idfurnizor) values (?, ?, ?, ?, ?, ?, 1)");
        for (int i = 1; i <= clienti; ++i) {
            const bool pf = g.bounded(4) == 0;
            // Six spellings of the fiscal code's prefix, one of them empty: client 7 may get "RO
            // 1007", "R1007" or plain "1007".
            const QString prefix = QStringList{"RO", "ro", "R", "Ro", "RO ", ""}[int(g.bounded(6))];
            // Values are bound by position, so the list must keep the order of the placeholders.
            // After exec() the binding starts again from the first one.
            for (const QVariant& v :
                 QVariantList{i, nume(g, 12), prefix + QString::number(1000 + i), nume(g, 20), nume(g, 6), pf ? 1 : 0})
                c.addBindValue(v);
            ASSERT_TRUE(c.exec());
        }
        // the name and code of every product, as its document lines copy them
        QList<std::pair<QString, QVariant>> catalog;
        QSqlQuery p(bd::conexiune());
        p.prepare(
            "insert into produse (id, tip, denumire, cod, um, cotatva, cont, procenttaxa) values (?, ?, ?, ?, 'buc', "
            "?, ?, ?)");
        for (int i = 1; i <= produse; ++i) {
            // Of five equal chances one gives no code, one a correct book code, one a book code
            // with a wrong control digit, and two a plain code such as P17.
            const int fel = int(g.bounded(5));
            const QString cod = fel == 0   ? QString()
                                : fel == 1 ? codCarte(g, true)
                                : fel == 2 ? codCarte(g, false)
                                           : QStringLiteral("P%1").arg(i);
            // The second draw is made when the first one misses, so about 10% of the names start
            // with Saltea, 9% with Transport and 81% with neither.
            const QString den = (g.bounded(10) == 0   ? QStringLiteral("Saltea ")
                                 : g.bounded(10) == 0 ? QStringLiteral("Transport ")
                                                      : QString()) +
                                nume(g, 10) + QString::number(i);
            // A typed null variant is stored as NULL, and isNull() on the catalog's copy later
            // tells a product without a code.
            const QVariant codStocat = cod.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cod);
            catalog.append({den, codStocat});
            for (const QVariant& v :
                 QVariantList{i, int(g.bounded(3)), den, codStocat, QVariantList{0, 5, 9, 19}[int(g.bounded(4))],
                              QString(), g.bounded(2) ? QVariant(5) : QVariant()})
                p.addBindValue(v);
            ASSERT_TRUE(p.exec());
        }
        QSqlQuery f(bd::conexiune()), l(bd::conexiune()), pl(bd::conexiune()), a(bd::conexiune());
        f.prepare(
            "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, discountprocent, "
            "anulat, avizfacturat) values (?, ?, 1, ?, 'AB', ?, ?, ?, ?, ?, ?)");
        l.prepare(
            "insert into facturiproduse (id, idfactura, produsdenumire, codprodus, produsum, cantitate, pret, tva, "
            "cotatva, tipprodus) values (?, ?, ?, ?, 'buc', ?, ?, ?, 19, ?)");
        pl.prepare("insert into plati (id, numar, data, suma, document, idfurnizor) values (?, ?, ?, ?, ?, 1)");
        a.prepare("insert into platifacturi (id, idplata, idfactura, suma) values (?, ?, ?, ?)");
        int idLinie = 0, idAlocare = 0;
        for (int d = 1; d <= documente; ++d) {
            // Repeated entries are weights: type 1 comes up three times in nine, type 5 twice, the
            // others once.
            const int tip = QList<int>{1, 1, 1, 2, 3, 4, 5, 5, 6}[int(g.bounded(9))];
            // Offsets 0 to 30 keep the dates within 1 to 31 March, the period exported below, so
            // the SQL counts need no date condition.
            const QDate data = QDate(2024, 3, 1).addDays(g.bounded(31));
            for (const QVariant& v :
                 QVariantList{d, tip, int(g.bounded(clienti)) + 1, d, data,
                              g.bounded(2) ? QVariant(data.addDays(30)) : QVariant(QMetaType(QMetaType::QDate)),
                              QVariantList{0, 0, 5, 10, -1}[int(g.bounded(5))], g.bounded(20) == 0 ? 1 : 0,
                              tip == 5 && g.bounded(2) ? 1 : 0})
                f.addBindValue(v);
            ASSERT_TRUE(f.exec());
            // 0 to 4 lines, so documents without lines are part of the data.
            const int linii = int(g.bounded(5));
            for (int j = 0; j < linii; ++j) {
                const int produs = int(g.bounded(produse)) + 1;
                const int fel = int(g.bounded(4));
                QString den, cod;
                QVariant codV(QMetaType(QMetaType::QString));
                // Three lines in four copy a product, the one with id n sitting at index n - 1;
                // the fourth is free text that matches no product id.
                if (fel < 3) {
                    den = catalog[produs - 1].first;
                    if (!catalog[produs - 1].second.isNull()) codV = catalog[produs - 1].second;
                } else {
                    den = QStringLiteral("Liber %1").arg(g.bounded(40)) +
                          (g.bounded(2) ? QStringLiteral(" (10 EUR | 1 EUR = 4.97 RON)") : QString());
                    if (g.bounded(2)) codV = QString();
                }
                (void)cod;
                // 0.00 to 999.99, with 500 taken off one price in twenty: a drawn 120.00 can
                // become -380.00.
                const double pret = double(g.bounded(100000)) / 100 - (g.bounded(20) == 0 ? 500 : 0);
                for (const QVariant& v : QVariantList{++idLinie, d, den, codV, double(g.bounded(1, 1000)) / 10, pret,
                                                      pret * 0.19, int(g.bounded(3))})
                    l.addBindValue(v);
                ASSERT_TRUE(l.exec());
            }
            // The payment reuses the document's id as its own, which stays unique because a
            // document gets at most one payment here.
            if (tip != 3 && tip != 6 && g.bounded(3) == 0) {
                const double suma = double(g.bounded(1, 50000)) / 100;
                for (const QVariant& v :
                     QVariantList{d, QStringLiteral("OP%1").arg(d), data, suma, int(g.bounded(1, 4))})
                    pl.addBindValue(v);
                ASSERT_TRUE(pl.exec());
                // One payment in four is split into two equal parts. The first goes to its own
                // document, the second to a document from 1 to d, which can be the same one or one
                // of type 3 or 6; hence the type filter in the count of allocations below.
                const int parti = g.bounded(4) == 0 ? 2 : 1;
                for (int j = 0; j < parti; ++j) {
                    for (const QVariant& v :
                         QVariantList{++idAlocare, d, j == 0 ? d : int(g.bounded(d)) + 1, suma / parti})
                        a.addBindValue(v);
                    ASSERT_TRUE(a.exec());
                }
            }
        }
        t.commit();
    }
    tabelsetari::ExportWinMentorGestiuneSaltele.scrieText("SALTELE");
    tabelsetari::ExportWinMentorTipuriFaraCont.scrieText("1,2,3");
    const Configuratie c = configuratie();
    ASSERT_EQ(exportaFacturi(c, {Iesire, 1, "AB", 0}, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Exportat)
        << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(exportaIncasari(c, {1, ""}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Exportat)
        << raspunsuri->ultimulText().toStdString();
    const auto facturi =
        verificapachet::citesteArhiva(cale("_EXPORT/WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document AB.ZIP"));
    EXPECT_EQ(verificapachet::verificaPachet(facturi), QStringList());
    // the sales documents: no proformas, templates or invoiced delivery notes
    const int vanzari =
        randuri::numara("select count(*) from facturi where tip in (1,2,4) or (tip=5 and avizfacturat=0)");
    EXPECT_TRUE(facturi.value("FACTURI IESIRE.txt").contains("TotalFacturi=" + QByteArray::number(vanzari) + "\r\n"));
    const auto incasari = verificapachet::citesteArhiva(cale("_EXPORT/WinMentorINCASARI-1.ZIP"));
    EXPECT_EQ(verificapachet::verificaPachet(incasari), QStringList());
    // every allocation of the types once, with its allocated amount
    const QByteArray b = incasari.value("INCASARI-.txt");
    // Payments made for type 5 documents are in the data but not in this count, so the export must
    // leave them out.
    const int alocari = randuri::numara(
        "select count(*) from platifacturi pf join plati p on p.id=pf.idplata join facturi f on f.id=pf.idfactura "
        "where f.tip<>3 and f.tip<5 and p.document in (1,2,3)");
    // A document section carries either a receipt or a ZiuaIncasarii entry, so the two markers
    // together must number the sections.
    EXPECT_EQ(b.count("[Document"), b.count("-Incasare") + b.count("ZiuaIncasarii="));
    EXPECT_EQ(b.count("-Incasare"), alocari);
}

}  // namespace
