#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include "core/numerotare.h"

namespace compus {
enum class Tip;  // documents/documentcompus.h
}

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
// The rows a layout stacks, in order; empty for an unknown key.
QStringList randuriAranjare(const QString& cheie);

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
