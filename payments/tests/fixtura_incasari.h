/*
 * Gives payments tests a common set of starting rows and a report viewer that records requests
 * instead of showing them. SetUp runs after BazaTest's own and keeps the new ids in the fields,
 * which the helpers below use as defaults, so they need SetUp to have run. Tests add invoices and
 * receipts through the helpers, then read back the database or the viewer's lists.
 */
#pragma once
#include <QDate>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/sesiune.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "ui/rapoarte.h"

// A firm "Alfa" (receipt series ABC) with two clients, RON and EUR (rate 5), and invoices made to order.
class IncasariTest : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        firma = randuri::firma(QStringLiteral("Alfa"));
        randuri::serie(firma, QStringLiteral("ABC"), CodTipSerie::Chitante);
        client = randuri::client(QStringLiteral("Client Unu"), firma);
        bd::executa(QStringLiteral("update clienti set sediu='Str. Lunga 1' where id=?"), {client});
        client2 = randuri::client(QStringLiteral("Client Doi"), firma);
        // RON is looked up as a row already present, while EUR is inserted here.
        ron = bd::scalar(QStringLiteral("select idmoneda from monezi where nume='RON'")).toInt();
        eur = int(bd::insereaza(QStringLiteral("insert into monezi(nume,curs) values('EUR',5) returning idmoneda")));
        sesiune().seteazaFirma(Sesiune::Firma{firma, QStringLiteral("Alfa"), true, false});
        rapoarte::inregistreaza(&vizualizator);
    }
    void TearDown() override {
        // The viewer is a member of this fixture, so its pointer is withdrawn before the object is
        // destroyed.
        rapoarte::inregistreaza(nullptr);
        BazaTest::TearDown();
    }
    // The receipts and documents asked of the report viewer.
    struct ViewerInregistrat : rapoarte::Vizualizator {
        QList<rapoarte::CerereChitanta> chitante;
        QList<rapoarte::CerereDocument> documente;
        // A copy joins the list of its kind, in the order asked; a request of another kind leaves
        // no trace.
        void arata(const rapoarte::Cerere& c) override {
            if (const auto* ch = std::get_if<rapoarte::CerereChitanta>(&c)) chitante << *ch;
            if (const auto* d = std::get_if<rapoarte::CerereDocument>(&c)) documente << *d;
        }
    } vizualizator;
    // An invoice of the firm, total `total` (no VAT), already collected `incasat`.
    int factura(int numar, double total, double incasat = 0, int idClient = 0, int idMoneda = 0,
                const QDate& data = QDate(2024, 2, 3), const QString& serie = QStringLiteral("A")) {
        // A client or currency of 0 means the first client or RON, since a default argument cannot
        // name a non-static member: factura(11, 100) gives invoice A 11 of 100.00 RON with nothing
        // collected.
        return documenttest::Document{.idFurnizor = firma,
                                      .idClient = idClient ? idClient : client,
                                      .serie = serie,
                                      .numar = numar,
                                      .data = data,
                                      .platitor = false,
                                      .idMoneda = idMoneda ? idMoneda : ron,
                                      .incasat = incasat,
                                      .linii = {},
                                      .totaluri = documenttest::Document::total(total)}
            .scrie();
    }
    static double incasat(int idFactura) {
        return bd::scalar(QStringLiteral("select incasat from facturi where id=?"), {idFactura}).toDouble();
    }
    int chitanta(int numar, const QDate& data, const QString& serie = QStringLiteral("ABC")) {
        // Only the receipt's row is inserted, without a payment, and its amount is fixed at 1.
        return int(bd::insereaza(QStringLiteral("insert into chitante(idclient,numar,data,idfurnizor,serie,suma) "
                                                "values(?,?,?,?,?,1) returning id"),
                                 {client, numar, data, firma, serie}));
    }
    int firma = 0, client = 0, client2 = 0, ron = 0, eur = 0;
};
