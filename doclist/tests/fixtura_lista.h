/*
 * Builds the database content that the list tests read, then opens the session on the first firm.
 * SetUp creates firms, series, clients and currencies first, because doc() takes its default firm
 * and currency from those members and the calls pass the client ids. Each document goes through
 * doc(), which fills a documenttest::Document, applies the named overrides and writes it, and its
 * id is kept in d under a short name that tests use in place of raw ids.
 */
#pragma once
#include <QDate>
#include <QMap>
#include <QVariant>
#include "core/bazadate.h"
#include "core/sesiune.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"

// A firm "Alfa" (series AB, ABP, ABA) with one document of every kind the list tells apart, and a
// second firm "Beta" with one invoice. Documents are named by their key in `d`.
class ListaTest : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        firma = randuri::firma(QStringLiteral("Alfa"));
        firma2 = randuri::firma(QStringLiteral("Beta"), {}, QStringLiteral("BE"));
        randuri::serie(firma, QStringLiteral("AB"), 1);
        randuri::serie(firma, QStringLiteral("ABP"), 3);
        randuri::serie(firma, QStringLiteral("ABA"), 5);
        // No document below uses this series, so it exists with nothing issued on it.
        randuri::serie(firma, QStringLiteral("ZZ"), 1);
        c1 = randuri::client(QStringLiteral("Client Unu"), firma);
        c2 = randuri::client(QStringLiteral("Client Doi"), firma);
        // RON is looked up as a row already there, while EUR is inserted; both must be known
        // before the first doc() call, which puts ron on a document unless told otherwise.
        ron = bd::scalar(QStringLiteral("select idmoneda from monezi where nume='RON'")).toInt();
        eur = int(bd::insereaza(QStringLiteral("insert into monezi(nume,curs) values('EUR',5) returning idmoneda")));
        d["f1"] = doc(1, "AB", 1, "2024-01-10", c1, {{"scadenta", "2024-02-10"}, {"idgestiune", 1}},
                      {linie(QStringLiteral("Surub inox"), 2, 10), linie(QStringLiteral("Piulita"), 1, 5)});
        d["f2"] = doc(2, "AB", 2, "2024-01-11", c2, {{"idmoneda", eur}, {"scadenta", "2024-02-11"}});
        d["p1"] = doc(3, "ABP", 1, "2024-01-12", c1, {{"anulat", 1}});
        d["f4"] = doc(4, "AB", 3, "2024-01-12", c1, {}, {linie(QStringLiteral("surub"), 1, 3)});
        d["a1"] = doc(5, "ABA", 1, "2024-01-13", c1, {{"observatii", "Fara factura"}},
                      {linie(QStringLiteral("Piulita"), 4, 1)});
        d["a2"] = doc(5, "ABA", 2, "2024-01-14", c2, {{"observatii", "D'ale casei"}});
        // Links delivery note a2 to invoice f1 by id, so it can run only once both are written; a1
        // stays unlinked.
        bd::executa(QStringLiteral("update facturi set avizfacturat=? where id=?"), {d["f1"], d["a2"]});
        // The empty number reaches the document as 0, since toInt() on an invalid QVariant gives
        // 0.
        d["m1"] = doc(6, "AB", {}, "2024-01-05", c1);                        // a recurring invoice's template
        d["m3"] = doc(6, "ABP", {}, "2024-01-06", c1, {{"tipfactura", 3}});  // a recurring proforma's
        d["c7"] = doc(7, "", 7, "2024-01-15", {});
        d["b11"] = doc(11, "", 11, "2024-01-16", {});
        d["alb"] = doc(1, "AB", 4, "2024-01-17", {});
        d["anulat"] = doc(1, "AB", 5, "2024-01-18", c2, {{"anulat", 1}});
        // No currency has the id 999, so doc() ends up storing this one with a null currency.
        d["faraMoneda"] = doc(1, "AB", 6, "2024-01-19", c1, {{"idmoneda", 999}});
        // Overrides the default firm, which makes this the one document outside Alfa; lists of
        // Alfa must leave it out.
        d["beta"] = doc(1, "BE", 1, "2024-01-10", {}, {{"idfurnizor", firma2}});
        Sesiune::Firma f;
        f.id = firma;
        f.denumire = QStringLiteral("Alfa");
        f.platitorTva = true;
        sesiune().seteazaFirma(f);
    }
    void TearDown() override {
        // The session lets go of the firm before the base class takes down what SetUp built on.
        sesiune().golesteFirma();
        BazaTest::TearDown();
    }

    // A document of the firm (or the one named in `extra`), RON, total 100 + 19 VAT whatever its lines say.
    int doc(int tip, const char* serie, const QVariant& numar, const char* data, const QVariant& client,
            const QMap<QString, QVariant>& extra = {}, const QList<documenttest::Linie>& linii = {}) {
        // An invalid client variant becomes -1, the mark for a document without a client, as in
        // c7, b11 and alb.
        documenttest::Document x{.idFurnizor = firma,
                                 .idClient = client.isValid() ? client.toInt() : -1,
                                 .serie = QString::fromUtf8(serie),
                                 .numar = numar.toInt(),
                                 .data = QDate::fromString(QString::fromUtf8(data), Qt::ISODate),
                                 .idMoneda = ron,
                                 .cod = tip,
                                 .linii = linii};
        compus::Totaluri t{100, 19, 0, 0, 0};
        // Keys are matched by column name, and an unknown one fails the test without stopping it:
        // the document is still written with the remaining overrides.
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            const QString& k = it.key();
            const QVariant& v = it.value();
            if (k == "idfurnizor")
                x.idFurnizor = v.toInt();
            else if (k == "scadenta")
                x.scadenta = QDate::fromString(v.toString(), Qt::ISODate);
            else if (k == "idgestiune")
                x.idGestiune = v.toInt();
            else if (k == "idmoneda")
                x.idMoneda = v.toInt();  // a currency no longer listed is put on the stored row below
            else if (k == "anulat")
                x.anulat = v.toInt() != 0;
            else if (k == "observatii")
                x.observatii = v.toString();
            else if (k == "discountprocent")
                x.discountProcent = v.toDouble();
            else if (k == "totalvaloare")
                t.valoare = v.toDouble();
            else if (k == "totaltva")
                t.tva = v.toDouble();
            else if (k == "discountvaloare")
                t.discountValoare = v.toDouble();
            else if (k == "discounttva")
                t.discountTva = v.toDouble();
            else if (k == "tipfactura") {
                // The value given for this key is not read: its presence alone turns the document
                // into a recurring proforma, and the kind passed as tip is dropped.
                x.cod = 0;
                x.tip = compus::Tip::ProformaPeriodica;
            } else
                ADD_FAILURE() << "the list's fixture names no column " << k.toStdString();
        }
        // Summed after the loop so that overridden amounts count: the defaults of 100 and 19, with
        // no discount, give 119 to pay.
        t.dePlata = t.suma();
        x.totaluri = t;
        // a currency that is no row: a document an earlier release stored without one (its 0 made NULL by the
        // upgrade), made after the writer, which refuses it
        const int moneda = x.idMoneda;
        // A currency id without a row gives an invalid scalar. For 999 the document is written in
        // RON, then its currency is set to null, so 999 itself is never stored.
        const bool listata = bd::scalar(QStringLiteral("select 1 from monezi where idmoneda=?"), {moneda}).isValid();
        if (!listata) x.idMoneda = ron;
        const int id = x.scrie();
        if (!listata) bd::executa(QStringLiteral("update facturi set idmoneda=null where id=?"), {id});
        return id;
    }
    // A line of `pret` at 19 %.
    static documenttest::Linie linie(const QString& produs, double cantitate, double pret) {
        // The price and the 19 % rate stay on the line; doc() does not derive the document's
        // totals from them, so f4 with one line of 3 still totals 100 + 19.
        return {.produs = produs, .cantitate = cantitate, .pret = pret, .cota = 19};
    }

    int firma = 0, firma2 = 0, c1 = 0, c2 = 0, ron = 0, eur = 0;
    // Names are unique keys, so a test can also go back from an id to its name with key().
    QMap<QString, int> d;
};
