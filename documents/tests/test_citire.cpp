#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include "documents/citire.h"
#include "documents/coloaneantet.h"
#include "documents/tests/fixtura_documente.h"

namespace {

void expectAceleasiColoane(const QList<modInregistrare::Coloana>& scrise,
                           const QList<modInregistrare::Coloana>& citite) {
    ASSERT_EQ(scrise.size(), citite.size());
    for (int i = 0; i < scrise.size(); ++i) EXPECT_EQ(scrise[i].valoare, citite[i].valoare) << scrise[i].nume;
}

// The document with every header field given a value of its own.
compus::DocumentCompus antetPlin(compus::DocumentCompus d) {
    d.automat = true;
    d.observatii = QStringLiteral("Livrare la poarta");
    d.contract = QStringLiteral("C-7");
    d.intocmitNume = QStringLiteral("Ana Pop");
    d.intocmitCnp = QStringLiteral("2800101123456");
    d.alteInfo = QStringLiteral("Alte informatii");
    d.idModelEmail = 3;  // a mail template that is there
    bd::executa(QStringLiteral("update or insert into modelemail(id,nume) values(3,'Model') matching(id)"));
    d.penalizare = 0.25;
    d.discountProcent = 5;
    // the document's own currency, listed once
    const QVariant eur = bd::scalar(QStringLiteral("select idmoneda from monezi where nume='EUR'"));
    d.idMoneda = eur.isValid() ? eur.toInt() : catalogtest::moneda(QStringLiteral("EUR"), 4.9731);
    d.curs = 4.9731;
    d.precizie = 3;
    d.idImport = 77;
    d.incarcat.origine = {QStringLiteral("AB"), 2, QDate(2024, 1, 5), 0};
    return d;
}

}  // namespace

// Every column the writer stores comes back through the one reader: the writer's named table of the document
// read back is the table of the one written, so a header field the reader forgets fails here.
TEST_F(DocumenteTest, CititorulRedaFiecareColoanaScrisa) {
    const compus::DocumentCompus d = antetPlin(factura());
    const modInregistrare::Scriere s = modInregistrare::scrieDocument(d);
    ASSERT_EQ(s.stare, modInregistrare::Scriere::Scris);

    const std::optional<compus::DocumentCompus> c = compus::citeste(s.idFactura);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->incarcat.id, s.idFactura);
    EXPECT_EQ(c->incarcat.tipStocat, CodTipAct::Factura);
    EXPECT_EQ(c->tip, compus::Tip::Factura);
    EXPECT_EQ(c->numeClient, QStringLiteral("Client Unu"));
    EXPECT_EQ(c->delegat, QStringLiteral("Ion Pop"));
    EXPECT_EQ(c->biNumar, QStringLiteral("123456"));
    EXPECT_EQ(c->incarcat.loturi.size(), 1) << "the screws came out of their oldest lot";
    EXPECT_DOUBLE_EQ(c->incarcat.totalInitial, compus::totaluri(d).dePlata);
    EXPECT_FALSE(c->incarcat.penalizare);
    const int tip = compus::codStocat(d);
    expectAceleasiColoane(modInregistrare::coloaneFactura(d, tip, true, 0, {}, 0),
                          modInregistrare::coloaneFactura(*c, c->incarcat.tipStocat, true, 0, {}, 0));
    ASSERT_EQ(c->linii.size(), d.linii.size());
    for (int i = 0; i < d.linii.size(); ++i)
        expectAceleasiColoane(modInregistrare::coloaneLinie(d, d.linii[i], s.idFactura, i + 1, true),
                              modInregistrare::coloaneLinie(*c, c->linii[i], s.idFactura, i + 1, true));
}

// Each row of the header's column table, given a value of its own, is written and read back as it was: a
// row needs nothing more at the writer or the reader.
TEST_F(DocumenteTest, FiecareColoanaDinTabelulAntetuluiRevine) {
    compus::DocumentCompus d = factura();
    d.automat = true;
    int i = 0;
    for (const compus::ColoanaAntet& c : compus::coloaneAntet) {
        ++i;
        if (const auto* m = std::get_if<QString compus::Antet::*>(&c.camp)) d.*(*m) = QStringLiteral("v%1").arg(i);
        if (const auto* m = std::get_if<QDate compus::Antet::*>(&c.camp)) d.*(*m) = QDate(2024, 3, i);
        if (const auto* m = std::get_if<int compus::Antet::*>(&c.camp)) {
            d.*(*m) = 100 + i;
            // a number naming a row names one that is there
            if (c.tabelReferit)
                bd::executa(QStringLiteral("insert into %1(id) values(?)").arg(QLatin1String(c.tabelReferit)),
                            {100 + i});
        }
    }
    const modInregistrare::Scriere s = modInregistrare::scrieDocument(d);
    ASSERT_EQ(s.stare, modInregistrare::Scriere::Scris);
    const std::optional<compus::DocumentCompus> citit = compus::citeste(s.idFactura);
    ASSERT_TRUE(citit);
    for (const compus::ColoanaAntet& c : compus::coloaneAntet)
        std::visit([&](auto camp) { EXPECT_EQ((*citit).*camp, d.*camp) << c.coloana; }, c.camp);
}

// Every header column stored as the document says it has its printing decided: a "Label: value" line of the
// templates' table (printing/sabloane/sectiuni.json, its label translated there as in the initial data), or a
// name below.
class ColoaneAntet : public MediuTest {};

TEST_F(ColoaneAntet, FiecareColoanaAreTiparireaHotarata) {
    // printed by the templates' own objects, or not printed
    const QStringList faraRand{"serie",    "numar",        "data",        "scadenta",   "expedieredata",
                               "modplata", "intocmitnume", "intocmitcnp", "observatii", "idmodelemail"};
    QFile json(MediuTest::surse() + QStringLiteral("/printing/sabloane/sectiuni.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    QFile initiale(MediuTest::surse() + QStringLiteral("/sql/date_initiale.sql"));
    ASSERT_TRUE(initiale.open(QIODevice::ReadOnly));
    QHash<QPair<QString, int>, QString> traduceri;  // the initial data's, by label and language
    const QRegularExpression rand(
        QStringLiteral("INSERT INTO traduceri \\(nume, nrlimba, traducere\\) VALUES \\('((?:[^']|'')*)', (\\d+), "
                       "'((?:[^']|'')*)'\\);"));
    for (auto m = rand.globalMatch(QString::fromUtf8(initiale.readAll())); m.hasNext();) {
        const QRegularExpressionMatch r = m.next();
        traduceri.insert({r.captured(1).replace("''", "'"), r.captured(2).toInt()}, r.captured(3).replace("''", "'"));
    }
    ASSERT_FALSE(traduceri.isEmpty());

    QStringList coloane;
    for (const compus::ColoanaAntet& c : compus::coloaneAntet) coloane << QString::fromLatin1(c.coloana);
    QStringList tiparite;
    for (const QJsonValue v : QJsonDocument::fromJson(json.readAll()).object().value("campuriAntet").toArray()) {
        const QJsonObject c = v.toObject();
        const QString coloana = c.value("coloana").toString(), eticheta = c.value("eticheta").toString();
        tiparite << coloana;
        EXPECT_TRUE(coloane.contains(coloana)) << coloana.toStdString() << " is no column of compus::coloaneAntet";
        for (int limba : {1, 2}) {
            const QString t = c.value("traduceri").toObject().value(QString::number(limba)).toString();
            EXPECT_FALSE(t.isEmpty()) << eticheta.toStdString() << " has no translation in language " << limba;
            if (traduceri.contains({eticheta, limba})) {
                EXPECT_EQ(t, traduceri.value({eticheta, limba})) << eticheta.toStdString() << " " << limba;
            }
        }
    }
    for (const QString& c : coloane)
        EXPECT_TRUE(tiparite.contains(c) != faraRand.contains(c))
            << c.toStdString()
            << ": print it as a row of campuriAntet in printing/sabloane/sectiuni.json (then run its generator), "
               "or name it in faraRand above; not both";
}

// A header read with only some groups reads what those carry as the whole read does, and the rest as an empty
// header: every combination's statement names the columns its reading asks for.
TEST_F(DocumenteTest, AntetulCititPeGrupeEsteAlAntetuluiIntreg) {
    const compus::DocumentCompus d = antetPlin(factura());
    const modInregistrare::Scriere s = modInregistrare::scrieDocument(d);
    ASSERT_EQ(s.stare, modInregistrare::Scriere::Scris);
    const auto citeste = [&](unsigned grupe) {
        bd::Interogare q(compus::selectAntet(grupe) + QStringLiteral("where f.id=?"), {s.idFactura});
        EXPECT_TRUE(q.next());
        return std::pair{compus::citesteAntet(q, grupe), compus::monedaCitita(q)};
    };
    // each group's fields, as values
    const auto esential = [](const compus::Antet& a) {
        return QVariantList{a.idFurnizor, a.idClient,        a.serie,    a.numar, a.data,
                            a.scadenta,   a.discountProcent, a.idMoneda, a.curs,  a.anulat};
    };
    const auto texte = [](const compus::Antet& a) {
        return QVariantList{a.modPlata, a.contract, a.intocmitNume, a.intocmitCnp, a.observatii, a.alteInfo};
    };
    const auto detalii = [](const compus::Antet& a) {
        return QVariantList{a.firmaPlatitoare, a.idGestiune,   a.penalizare, a.cotaTva,
                            a.dataExpediere,   a.idModelEmail, a.precizie,   a.idImport};
    };
    const auto legaturi = [](const compus::Antet& a) {
        return QVariantList{a.numeClient, a.delegat, a.idDelegat, a.biSeria, a.biNumar, a.mijlocTransport};
    };
    const auto [tot, moneda] = citeste(compus::Toate);
    const compus::Antet gol = compus::antetGol();
    for (unsigned g = 0; g <= compus::Toate; ++g) {
        const auto [a, m] = citeste(g);
        EXPECT_EQ(m, moneda) << g;
        EXPECT_EQ(esential(a), esential(tot)) << g;
        EXPECT_EQ(texte(a), texte(g & compus::Texte ? tot : gol)) << g;
        EXPECT_EQ(detalii(a), detalii(g & compus::Detalii ? tot : gol)) << g;
        EXPECT_EQ(legaturi(a), legaturi(g & compus::Legaturi ? tot : gol)) << g;
    }
    // the whole read is citeste's
    EXPECT_EQ(tot.alteInfo, d.alteInfo);
    EXPECT_EQ(tot.delegat, d.delegat);
    EXPECT_EQ(tot.precizie, 3);
}

// What the editor tells apart: a NULL text is a null string, an empty one an empty string; no row, nothing.
TEST_F(DocumenteTest, CititorulDeosebesteNulDeGolSiLipsa) {
    const int id =
        int(bd::insereaza(QStringLiteral("insert into facturi(tip,idfurnizor,numar,data,serie,observatii,idmoneda) "
                                         "values(1,?,9,'2024-03-10',null,'',null) returning id"),
                          {firma}));
    bd::executa(QStringLiteral("insert into facturiproduse(idfactura,nrcrt,produsdenumire,codprodus,cantitate,pret) "
                               "values(?,1,'Montaj',null,2,7.5)"),
                {id});
    const std::optional<compus::DocumentCompus> c = compus::citeste(id);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->serie.isNull());
    EXPECT_FALSE(c->observatii.isNull());
    EXPECT_TRUE(c->observatii.isEmpty());
    EXPECT_TRUE(c->numeClient.isNull()) << "no client";
    EXPECT_EQ(c->idClient, -1);
    EXPECT_EQ(c->idGestiune, -1);
    EXPECT_FALSE(c->scadenta.isValid());
    EXPECT_TRUE(c->incarcat.moneda.isNull()) << "no currency";
    ASSERT_EQ(c->linii.size(), 1);
    EXPECT_TRUE(c->linii[0].cod.isNull());
    EXPECT_DOUBLE_EQ(c->linii[0].valoare, 15);
    EXPECT_FALSE(compus::citeste(id + 1000));
}

// The house rule held by the sources: no production file but the writer inserts document rows or changes what an
// invoice has collected (an INSERT of its own would skip the numbering row, the lock check and the stock).
class ScriitorulUnic : public MediuTest {};

TEST_F(ScriitorulUnic, NumaiScriitorulScrieFacturiSiIncasat) {
    const QDir radacina(surse());
    ASSERT_TRUE(QFile::exists(radacina.filePath(QStringLiteral("documents/modInregistrare.cpp"))));
    const QRegularExpression interzis(QStringLiteral("insert\\s+into\\s+(facturi|facturiproduse|facturiprodusestoc|"
                                                     "facturipenalizari)\\s*\\(|set\\s+incasat\\s*="),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList gasite;
    QDirIterator it(radacina.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cale = radacina.relativeFilePath(it.next());
        if (cale.startsWith(QLatin1String("build")) || cale.contains(QLatin1String("/tests/")) ||
            cale.startsWith(QLatin1String("bench/")) || cale.startsWith(QLatin1String("testsupport/")) ||
            cale == QLatin1String("documents/modInregistrare.cpp"))
            continue;
        QFile f(it.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cale.toStdString();
        if (interzis.match(QString::fromUtf8(f.readAll())).hasMatch()) gasite << cale;
    }
    EXPECT_TRUE(gasite.isEmpty()) << gasite.join(u' ').toStdString();
}
