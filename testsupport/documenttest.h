#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/numere.h"
#include "documents/modInregistrare.h"

// A stored document for a test: the few fields a test names, the rest defaulted, written through the one
// writer (modInregistrare::scrieDocument), so its rows are what the program itself stores. Header-only:
// only tests that link documents_mod include it. For a test about raw rows (a NULL, a state the program
// never writes) the row is still inserted by hand.
namespace documenttest {

struct Linie {
    QString produs = QStringLiteral("Serviciu");
    double cantitate = 1;
    double pret = 100;
    QString cod;
    int idProdus = -1;
    int tipProdus = CodTipProdus::Serviciu;
    QString um = QStringLiteral("buc");
};

struct Document {
    compus::Tip tip = compus::Tip::Factura;
    int idFurnizor = 0;
    int idClient = -1;
    QString serie = QStringLiteral("AB");
    qint32 numar = 1;
    QDate data = QDate(2024, 1, 15);
    QDate scadenta;  // null: none
    bool platitor = true;
    double cotaTva = 19;
    int idMoneda = 1;
    double curs = 1;
    int idGestiune = -1;
    QString observatii;
    bool anulat = false;
    QList<Linie> linii{Linie{}};

    // The composed document: each line's value and VAT at the document's rate, the totals following.
    compus::DocumentCompus compus() const {
        compus::DocumentCompus d(compus::Antet{
            .idFurnizor = idFurnizor,
            .firmaPlatitoare = platitor,
            .idClient = idClient,
            .numeClient = {},
            .serie = serie,
            .numar = numar,
            .data = data,
            .scadenta = scadenta,
            .dataExpediere = data,
            .numarBon = 0,
            .gestiuneActiva = idGestiune >= 0,
            .idGestiune = idGestiune,
            .cuPenalizare = false,
            .penalizare = 0,
            .delegat = {},
            .idDelegat = -1,
            .biSeria = {},
            .biNumar = {},
            .mijlocTransport = {},
            .cotaTva = cotaTva,
            .discountProcent = 0,
            .modPlata = {},
            .contract = {},
            .intocmitNume = {},
            .intocmitCnp = {},
            .observatii = observatii,
            .idModelEmail = 0,
            .tvaLaIncasare = false,
            .alteInfo = {},
            .idMoneda = idMoneda,
            .curs = curs,
            .precizie = 2,
            .idImport = 0,
            .anulat = anulat,
        });
        d.tip = tip;
        d.automat = true;
        const double cota = platitor ? cotaTva : 0;
        for (const Linie& l : linii) {
            compus::Linie x;
            x.produs = l.produs;
            x.cod = l.cod;
            x.idProdus = l.idProdus;
            x.tipProdus = l.tipProdus;
            x.um = l.um;
            x.cantitate = l.cantitate;
            x.pret = l.pret;
            x.valoare = modGeneral::rotunjeste(l.cantitate * l.pret, 2);
            x.tva = modGeneral::rotunjeste(x.valoare * cota / 100, 2);
            x.tvaUnitar = l.cantitate != 0 ? x.tva / l.cantitate : 0;
            x.cotaTva = cota;
            d.linii.append(x);
        }
        return d;
    }

    // Writes it; the new id. A write the writer refuses fails the test by an exception.
    int scrie(QSqlDatabase db = bd::conexiune()) const {
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        const modInregistrare::Scriere s = modInregistrare::scrieDocument(compus(), o, db);
        if (s.stare != modInregistrare::Scriere::Scris)
            throw Eroare(eroare::FaraNumar, QStringLiteral("documenttest: the writer refused the document"));
        return s.idFactura;
    }
};

}  // namespace documenttest
