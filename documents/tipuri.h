#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <iterator>
#include <optional>
#include "core/numerotare.h"
#include "documents/coloaneantet.h"

// The seven document kinds of the editor and what each lays out: rows of the middle frame, captions,
// series, payment modes, the price-entry mode and the VAT controls. Decisions only; the editor's
// window applies them.
namespace editor {

using Familie = numerotare::Familie;

struct TipAct {
    QString intrare;  // the kind combo's entry
    QString cheie;    // layout key
    QString serie;    // argument of the firm's current series: "facturi", "proforme", "avize" or "" (none)
    Familie familie;  // numbering family of the proposed number
};
// A kind's entry, layout key, series and numbering family.
const TipAct& tipAct(compus::Tip t);

// Rows of the middle frame, by name.
namespace rand {
inline const QString Document = QStringLiteral("Document"), Numar = QStringLiteral("Numar"),
                     Data = QStringLiteral("Data"), Planificare = QStringLiteral("Planificare"),
                     CotaTva = QStringLiteral("CotaTVA"), Discount = QStringLiteral("Discount"),
                     Scadenta = QStringLiteral("Scadenta"), ZileScadenta = QStringLiteral("ZileScadenta"),
                     Penalizare = QStringLiteral("Penalizare"), ModPlata = QStringLiteral("ModPlata"),
                     Contract = QStringLiteral("Contract"), NumarBon = QStringLiteral("NumarBon"),
                     NrAviz = QStringLiteral("NrAviz"), NrAwb = QStringLiteral("NrAWB"),
                     Mentiuni = QStringLiteral("Mentiuni"), ModelEmail = QStringLiteral("ModelEmail"),
                     ButoaneModel = QStringLiteral("ButoaneModel");
}

// The layouts, in the order of their place in `RandAntet::loc`.
inline constexpr const char* cheiAranjare[] = {"Factura",   "FacturaProforma", "Aviz",
                                               "BonFiscal", "FacturaBon",      "FacturaPeriodica"};

// A row of the middle frame: its key, its label, the header field its box shows (none: a row of the editor's
// own), the longest text the box takes and the row's place in each layout (0: not in it; the rows of a
// layout stand in the order of their places). The editor builds the row from it: a field with no control
// of the editor's own gets a text box "txt<key>" under the label. A new header field shown in the middle
// frame is one row here.
struct RandAntet {
    const char* cheie;
    const char* eticheta;      // the label's caption, "" for none
    const char* numeEticheta;  // the label's object name
    std::optional<compus::CampAntet> camp;
    int lungime;
    std::array<int, std::size(cheiAranjare)> loc;
};

// clang-format off
namespace detaliu {
using compus::Antet;
inline constexpr RandAntet randuriAntet[] = {
    // key           label           label's name       field                    len   Fact Prof Aviz  Bon  F+B  Per
    {"Document",     "Document:",    "lblTipAct",       {},                      0,   { 10,  10,  10,  10,  10,  10}},
    {"Numar",        "Numar:",       "lblNumar",        &Antet::numar,           0,   { 20,  20,  20,  20,  20,   0}},
    {"Data",         "Data:",        "lblData",         &Antet::data,            0,   { 30,  30,  30,  30,  30,   0}},
    {"Planificare",  "",             "",                {},                      0,   {  0,   0,   0,   0,   0,  20}},
    {"CotaTVA",      "Cota TVA:",    "lblCotaTVA",      &Antet::cotaTva,         0,   { 40,  40,  40,  40,  40,  30}},
    {"Discount",     "Discount:",    "lblDiscount",     &Antet::discountProcent, 0,   { 50,  50,  50,  50,  50,  40}},
    {"Scadenta",     "Scadenta:",    "lblScadenta",     &Antet::scadenta,        0,   { 60,  60,  60,   0,   0,   0}},
    {"ZileScadenta", "Scadenta in:", "lblZileScadenta", {},                      0,   {  0,   0,   0,   0,   0,  70}},
    {"Penalizare",   "Penalizare:",  "lblPenalizare",   &Antet::penalizare,      0,   { 70,   0,   0,   0,   0,  80}},
    {"ModPlata",     "Mod plata:",   "lblModPlata",     &Antet::modPlata,        0,   { 80,  70,  70,  60,  90,  60}},
    {"Contract",     "Contract:",    "lblContract",     &Antet::contract,        50,  { 90,  80,   0,   0,  70,  50}},
    {"NumarBon",     "Numar bon:",   "lblNrBon",        &Antet::numarBon,        50,  {  0,   0,   0,   0,  60,   0}},
    {"NrAviz",       "Nr. aviz:",    "lblNrAviz",       &Antet::observatii,      500, {100,   0,   0,   0,  80,   0}},
    {"NrAWB",        "Nr. AWB:",     "lblNrAWB",        {},                      500, {110,   0,   0,   0,   0,   0}},
    {"Mentiuni",     "Mentiuni:",    "lblObs",          &Antet::observatii,      0,   {  0,   0,  80,   0,   0,   0}},
    {"ModelEmail",   "Model email:", "lblEmail",        &Antet::idModelEmail,    0,   {  0,   0,   0,   0,   0,  90}},
    {"ButoaneModel", "",             "",                {},                      0,   {  0,   0,   0,   0,   0, 100}},
};

// The header fields no row above shows: in the rate's row beside it, in the client and shipping frames, the
// extra text's window, or the session's and the layout's.
inline constexpr compus::CampAntet campuriInAfaraRandurilor[] = {
    &Antet::tvaLaIncasare,                                                 // beside the rate
    &Antet::idClient, &Antet::numeClient,                                  // the client frame
    &Antet::delegat, &Antet::idDelegat, &Antet::biSeria, &Antet::biNumar,  // the shipping frame
    &Antet::mijlocTransport, &Antet::dataExpediere,
    &Antet::intocmitNume, &Antet::intocmitCnp, &Antet::idGestiune,         // issuer and warehouse
    &Antet::alteInfo,                                                      // its own window
    &Antet::idFurnizor, &Antet::firmaPlatitoare, &Antet::idMoneda,         // the session's
    &Antet::curs, &Antet::precizie,
    &Antet::serie, &Antet::gestiuneActiva, &Antet::cuPenalizare,           // the kind's layout
    &Antet::idImport, &Antet::anulat,                                      // not shown
};
}  // namespace detaliu
using detaliu::campuriInAfaraRandurilor;
using detaliu::randuriAntet;
// clang-format on

namespace detaliu {
// The header fields the rows show, each counted once (a field may stand in two kinds' rows); -1 when one
// of them is also named among the fields outside the rows.
consteval int campuriInRanduri() {
    std::array<compus::CampAntet, std::size(randuriAntet)> vazute{};
    int n = 0;
    for (const RandAntet& r : randuriAntet) {
        if (!r.camp) continue;
        bool dejaVazut = false;
        for (int i = 0; i < n; ++i) dejaVazut = dejaVazut || vazute[i] == *r.camp;
        for (const compus::CampAntet& c : campuriInAfaraRandurilor)
            if (c == *r.camp) return -1;
        if (!dejaVazut) vazute[n++] = *r.camp;
    }
    return n;
}
}  // namespace detaliu
static_assert(detaliu::campuriInRanduri() >= 0, "a header field is both a row's and named outside the rows");
static_assert(detaliu::campuriInRanduri() + std::size(campuriInAfaraRandurilor) == compus::numarCampuriAntet,
              "a field of compus::Antet the editor does not show: a field of the middle frame is a row of "
              "randuriAntet (label, longest text, its place in each kind's layout; a text gets its box from it), "
              "a field shown elsewhere is named in campuriInAfaraRandurilor");

// The rows a layout stacks, in order; empty for an unknown key.
QStringList randuriAranjare(const QString& cheie);
// The table's row of a key, null for none.
const RandAntet* randAntet(const QString& cheie);

// The payment modes; `restrans` for the fiscal-receipt kinds.
QStringList moduriPlata(bool restrans);
// The delivery-note mentions list: the stored ones with "Fara factura" first and "Pentru prelucrare la
// terti" second unless already among them.
QStringList mentiuniAvize(const QStringList& stocate);

// Price-entry mode and VAT controls.
struct StareTva {
    bool cotaProdusActiva = true;  // the entry row's VAT-rate combo
    QString cotaDeSelectat;        // rate to select there ("" leaves the selection)
    bool lblCotaActiv = true;
    bool cotaDocumentActiva = true;  // the document's VAT-rate box
    bool explicatieActiva = true;
    bool tvaIncasareActiv = true;
    bool taxareInversaActiva = true;
    bool reincarcaProdus = false;  // the entry row's product is loaded again
    bool preturiFaraTva = true;    // prices are typed without VAT
};
// faraTva: the document carries no VAT; tvaPerProdus: the rate is chosen per line.
StareTva stareTva(bool faraTva, bool tvaPerProdus, bool aviz, bool preturiFaraTvaSetare, const QString& cotaSetare);

// What laying out a kind does beyond its rows.
struct ContextAranjare {
    bool activarePenalizari = false;  // setting ActivarePenalizari
    bool areFirma = false;
    bool avizeCuValoare = false;  // setting ValoareAviz
};
struct Aranjare {
    bool valida = false;  // a known layout key
    QStringList randuri;
    QString serie;                       // argument of the firm's current series
    bool recalculeazaTva = false;        // price-entry mode and VAT controls recomputed
    bool forteazaFaraTva = false;        // the delivery note: prices typed without VAT
    bool modAviz = false;                // the grid's delivery-note mode
    bool pretActiv = true;               // price box and the PRET and VALOARE columns
    bool taxareInversaActiva = false;    // enabled after the VAT controls
    bool taxareInversaDebifata = false;  // unticked and disabled
    bool bonFiscal = false;
    bool moduriRestranse = false;  // short payment list with "numerar" selected
    enum class Numar { Neschimbat, Bon, Zero } numar = Numar::Neschimbat;
    bool numarBon = false;  // the fiscal-receipt number row gets the next receipt number
    QString buton;          // register button caption, "" for the default
    bool golesteNrAviz = false;
    bool discountInactiv = false;
    bool reincarcaMentiuni = false;
    bool faraCotaProdus = false;  // no rate selected in the entry row
    bool clientInactiv = false;   // client, prepared-by, shipping and extra-information frames
    bool periodic = false;        // issue currency, due days, planning and mail-template rows
    bool penalizare = false;
    bool titluBon = false;  // frame caption "Bon fiscal"
};
Aranjare aranjeaza(const QString& cheie, compus::Tip tip, const ContextAranjare& c);

// The middle frame's caption for the series.
QString titluSerie(const QString& serie, bool bonFiscal, bool aviz);

}  // namespace editor
