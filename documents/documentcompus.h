#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <cstddef>
#include <optional>
#include <utility>
#include "catalogue/modStoc.h"
#include "core/numerotare.h"
#include "documents/document.h"
#include "documents/planificare.h"

// The composed document as every subsystem hands it to the registration: typed header fields, lines
// with numbers, and what a loaded document brings with it. The editor fills one from its own lines
// (`socluri::Editor::documentCompus`); a subsystem without an editor builds one itself.
namespace compus {

// The editor's seven kinds, in the kind combo's order.
enum class Tip { Factura, Proforma, Aviz, BonFiscal, FacturaBon, FacturaPeriodica, ProformaPeriodica };
enum class Mod { Nou, Modificare, Stornare };

// The numbering families (core/numerotare.h, the one rule, below every subsystem that asks for numbers).
using FamilieNumerotare = numerotare::Familie;

// The field a refusal is about: the editor gives the focus to its own control for it (Linie: a line of the
// document, named with the refusal).
enum class Camp : int { Niciunul, Client, Produs, Numar, NumarBon, Scadenta, Gestiune, Penalizare, Delegat, Linie };

struct Linie {
    editor::TipLinie tip = editor::TipLinie::Produs;
    QString produs;  // as shown, possibly with the exchange-rate note
    QString cod;
    int idProdus = -1;  // -1: not a catalogue product
    int tipProdus = 0;  // CodTipProdus
    QString um;
    double cantitate = 0, pret = 0, valoare = 0, tva = 0, tvaUnitar = 0, cotaTva = 0;
    int idExplicatie = 0;  // explicatiitva.id, 0 none
};

// A document's totals: its goods' value and VAT before the discount, the discount (negative) and what is paid.
struct Totaluri {
    double valoare = 0, tva = 0, discountValoare = 0, discountTva = 0;
    double dePlata = 0;
    // the four added, as a stored document comes to (a delivery note stores no VAT)
    double suma() const { return valoare + tva + discountValoare + discountTva; }
};

// The invoice a reversal reverses.
struct Origine {
    QString serie;
    qint32 numar = 0;
    QDate data;
    int idProvenienta = 0;  // its facturi.id, 0 unknown
    bool are() const { return numar != 0 && data.isValid(); }
};

// What a stored document brings when it is loaded for modification or reversal, or what an invoice
// from delivery notes carries.
struct Incarcat {
    int id = -1;        // -1: a new document
    int tipStocat = 0;  // facturi.tip as loaded; a modification keeps it
    Origine origine;
    bool stornoCuOrigine = false;  // the loaded document is itself a reversal of an invoice
    double totalInitial = 0;       // its value, VAT and discounts
    bool dinAvize = false;
    QList<int> avize;
    QList<modStoc::LotStoc> loturi;  // the lots it consumed: a modification or reversal gives them back
    bool arePlanificare = false;     // a template with at least one month and one day
    bool subBlocare = false;         // loaded under the session user's edit lock: checked at the write
    // its receipt links and payment allocations when loaded (the list hands over none): a modification that
    // finds more at the write is refused
    int alocari = 0;
    // its stored state, as the reader (documents/citire.h) finds it
    double incasat = 0;
    bool penalizare = false;  // a penalty invoice (facturipenalizari)
    QString moneda;           // its currency's name; null when the currency is missing
    struct Sablon {           // a recurring template's own row (facturiperiodice)
        int tipFactura = 1;   // 1 invoice, else proforma
        int zileScadenta = 0;
        int idMonedaEmitere = 0;  // 0 none
    };
    std::optional<Sablon> sablon;
};

// A header field left out where a document is built is an error in every file that builds one.
#pragma GCC diagnostic error "-Wmissing-field-initializers"

// The header: what a document says of itself beyond its kind and lines. Its fields have no defaults and
// every place that builds a document from stored or typed data (the reader, the editor, the receipt, the
// copy, the recurring and penalty issues, the blank numbers, the shop import) fills it by designated
// initialisation, so a new field is a build error (missing-field-initializers) at each of them until it says
// what goes there.
struct Antet {
    int idFurnizor;  // 0: no working firm
    bool firmaPlatitoare;
    int idClient;  // -1: none
    QString numeClient;

    QString serie;
    qint32 numar;  // 0 or below: none or not a number
    QDate data;
    QDate scadenta;  // null: no due date
    QDate dataExpediere;
    qint32 numarBon;  // "Factura + Bon fiscal": the receipt's number
    bool gestiuneActiva;
    int idGestiune;  // -1 none chosen
    bool cuPenalizare;
    double penalizare;  // percent

    QString delegat;
    int idDelegat;  // the chosen entry of the delegate list, -1 a typed name
    QString biSeria, biNumar, mijlocTransport;

    double cotaTva;
    double discountProcent;
    QString modPlata, contract, intocmitNume, intocmitCnp, observatii;
    int idModelEmail;
    bool tvaLaIncasare;
    QString alteInfo;
    int idMoneda;
    double curs;
    int precizie;        // decimals of unit prices
    qlonglong idImport;  // an imported document's origin id, on its row and on its lines
    bool anulat;         // stored cancelled (an imported order cancelled at its source)
};

namespace detaliu {
// Converts to any member's type, so that `T{OriceCamp{}, ...}` counts the members of an aggregate.
struct OriceCamp {
    template <class T>
    operator T() const;
};
template <class T, class... C>
consteval std::size_t numarCampuri(C... c) {
    if constexpr (requires { T{c..., OriceCamp{}}; })
        return numarCampuri<T>(c..., OriceCamp{});
    else
        return sizeof...(C);
}
}  // namespace detaliu

// The fields of Antet, counted by the compiler. A place that must handle every header field and is no
// designated initialisation checks this count, so a new field stops the build there with what to do.
inline constexpr std::size_t numarCampuriAntet = detaliu::numarCampuri<Antet>();

// The header of a document nobody filled yet: no firm, client, warehouse or delegate, RON at rate 1,
// prices with 2 decimals.
Antet antetGol();

struct DocumentCompus : Antet {
    DocumentCompus() : Antet(antetGol()) {}
    explicit DocumentCompus(Antet antet) : Antet(std::move(antet)) {}
    Antet& antet() { return *this; }
    const Antet& antet() const { return *this; }

    Tip tip = Tip::Factura;
    bool taxareInversa = false;
    Mod mod = Mod::Nou;
    Incarcat incarcat;
    bool numarCorectat = false;  // a duplicate number was refused and corrected: no second confirmation
    bool automat = false;        // registered with no questions (recurring issue, conversion)
    // the registration attempt's key (modInregistrare::ScriereConfirmata, scriere::Cheie): while an attempt with it
    // has an outcome the desk does not know, the journal is asked first
    QString cheieScriere;
    // The chosen delegate's papers as the editor last filled them (from the delegate list or the loaded document):
    // the writer changes the delegate's row only in a field the operator typed over them, and in none when the
    // road does not say them, so a correction saved in the delegate list is never written back.
    struct HartiiDelegat {
        QString biSeria, biNumar, mijlocTransport;
        bool operator==(const HartiiDelegat&) const = default;
    };
    std::optional<HartiiDelegat> hartiiPrimite;

    QList<Linie> linii;
    // Totals a document brings instead of those of its lines (`totaluri`): a stored document as read, whose
    // discount lines read back as goods, and a copy, reversal or recurring issue repeating or converting them.
    std::optional<Totaluri> totaluriStocate;

    modFacturiPeriodice::Planificare planificare;  // a recurring template's schedule

    bool bonFiscal() const { return tip == Tip::BonFiscal || tip == Tip::FacturaBon; }
    bool periodic() const { return tip == Tip::FacturaPeriodica || tip == Tip::ProformaPeriodica; }
};

// The totals it is stored with: those it brings, else its lines' as the editor adds them (per line, the
// discount lines' or the invoice discount's share, each rounded to cents).
Totaluri totaluri(const DocumentCompus& d);

// A new key for one registration attempt (its repeats after a lost connection send it again).
QString cheieNoua();

// facturi.tip of a new document of this kind.
int codStocat(Tip tip, bool taxareInversa);
// facturi.tip the document is stored with: a modification keeps the code it was loaded with.
int codStocat(const DocumentCompus& d);
// The numbering family of a stored kind code.
inline FamilieNumerotare familieNumerotare(int codStocat) { return numerotare::familie(codStocat); }
// The same rule in SQL over facturi.tip, as the unique index ux_facturi_numar computes it.
inline QString sqlFamilieNumerotare() { return numerotare::sqlFamilie(); }

}  // namespace compus
