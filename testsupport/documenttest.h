#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/numere.h"
#include "documents/modInregistrare.h"

// A stored document for a test: the few fields a test names, the rest defaulted, written through the one
// writer (modInregistrare::scrieDocument), so its rows are what the program itself stores. Header-only:
// only tests that link documents_mod include it. For a test about raw rows (a NULL, a state the program
// never writes) the row is still inserted by hand, in a file the scan of hand-written inserts names
// (documents/tests/test_scriitorunic.cpp) with the reason.
namespace documenttest {

struct Linie {
    QString produs = QStringLiteral("Serviciu");
    double cantitate = 1;
    double pret = 100;
    QString cod{};
    int idProdus = -1;
    int tipProdus = CodTipProdus::Serviciu;
    QString um = QStringLiteral("buc");
    std::optional<double> cota{};  // the line's own rate; none: the document's
};

struct Document {
    compus::Tip tip = compus::Tip::Factura;
    int idFurnizor = 0;
    int idClient = -1;
    QString serie = QStringLiteral("AB");
    qint32 numar = 1;
    QDate data = QDate(2024, 1, 15);
    QDate scadenta{};  // null: none
    bool platitor = true;
    double cotaTva = 19;
    int idMoneda = 1;
    double curs = 1;
    int idGestiune = -1;
    QString observatii{};
    QString contract{};
    QString modPlata{};
    bool anulat = false;
    double discountProcent = 0;
    int precizie = 2;
    int idModelEmail = 0;
    int idDelegat = -1;     // a delegate of the client's, stored as the document's
    int cod = 0;            // the stored kind code (CodTipAct), the kind following it; 0: the kind's own
    double incasat = 0;     // collected, through the writer's change of `incasat`
    double penalizare = 0;  // the penalty percent a day overdue
    QDate dataExpediere{};  // null: the document's date
    QList<Linie> linii{Linie{}};
    // the totals it is stored with in place of its lines' (as a copy repeats its source's): a document
    // whose amounts matter and whose lines do not
    std::optional<compus::Totaluri> totaluri{};

    // Totals without VAT and without lines: a document of `valoare` to pay.
    static compus::Totaluri total(double valoare) { return {valoare, 0, 0, 0, valoare}; }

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
            .dataExpediere = dataExpediere.isValid() ? dataExpediere : data,
            .numarBon = 0,
            .gestiuneActiva = idGestiune >= 0,
            .idGestiune = idGestiune,
            .cuPenalizare = penalizare > 0,
            .penalizare = penalizare,
            .delegat = idDelegat > 0 ? QStringLiteral("Delegat") : QString(),
            .idDelegat = idDelegat,
            .biSeria = {},
            .biNumar = {},
            .mijlocTransport = {},
            .cotaTva = cotaTva,
            .discountProcent = discountProcent,
            .modPlata = modPlata,
            .contract = contract,
            .intocmitNume = {},
            .intocmitCnp = {},
            .observatii = observatii,
            .idModelEmail = idModelEmail,
            .tvaLaIncasare = false,
            .alteInfo = {},
            .idMoneda = idMoneda,
            .curs = curs,
            .precizie = precizie,
            .idImport = 0,
            .anulat = anulat,
        });
        d.tip = cod ? tipPentru(cod) : tip;
        d.automat = true;
        d.totaluriStocate = totaluri;
        for (const Linie& l : linii) {
            const double cota = platitor ? l.cota.value_or(cotaTva) : 0;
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

    // The kind a stored code is written by; the codes no kind names (2, 4, 7) go in as the writer's copied code.
    static compus::Tip tipPentru(int cod) {
        switch (cod) {
            case CodTipAct::Proforma:
                return compus::Tip::Proforma;
            case CodTipAct::Aviz:
                return compus::Tip::Aviz;
            case CodTipAct::FacturaPeriodica:
                return compus::Tip::FacturaPeriodica;
            case CodTipAct::BonFiscal:
                return compus::Tip::BonFiscal;
            default:
                return compus::Tip::Factura;
        }
    }

    // Writes it; the new id. A write the writer refuses fails the test by an exception.
    int scrie(QSqlDatabase db = bd::conexiune()) const {
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        o.tipCopiat = cod;
        const modInregistrare::Scriere s = modInregistrare::scrieDocument(compus(), o, db);
        if (s.stare != modInregistrare::Scriere::Scris)
            throw Eroare(eroare::FaraNumar, QStringLiteral("documenttest: the writer refused the document"));
        if (incasat != 0) modInregistrare::schimbaIncasat(s.idFactura, incasat, db);
        return s.idFactura;
    }
};

}  // namespace documenttest
