#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <variant>
#include "core/eroare.h"

// A report as another subsystem asks for it: one typed request per report family, handed to the one
// `rapoarte::arata`. The fixed SQL forms (which kinds a printout admits, an order, a paid filter, the
// date column) are enums the printing subsystem maps to its own fragments; what varies (a firm, a
// client, a county, a product, a warehouse) is a plain value it binds. No SQL text travels here.
// Header-only, no widgets: modules may build requests too.
namespace rapoarte {

// How the request leaves: previewed (modal), printed without a dialog, or as one document of a batch:
// printed, or an invoice or receipt saved as its batch PDF file; the viewer is unloaded after a batch one.
enum class Mod { Previzualizare, Tiparire, TiparireLot, PdfLot, Mail };

// Which stored kinds a document printout admits (a document of another kind is refused as missing).
enum class Documente {
    Facturi,            // every kind but proformas and delivery notes
    FacturiSiProforme,  // every kind but delivery notes (an issued recurring document)
    Proforme,           // kind 3
    Avize,              // kind 5
    UnTip               // exactly CerereDocument::tip (batch printing)
};
// The family of a stored kind: proformas, delivery notes, else invoices.
inline Documente familieDocument(int tip) {
    return tip == 3 ? Documente::Proforme : tip == 5 ? Documente::Avize : Documente::Facturi;
}

// The printout of a stored document: the VAT layout ("factura") or the one without ("facturaN").
struct CerereDocument {
    Mod mod = Mod::Previzualizare;
    int idFactura = 0;
    int idFurnizor = 0;
    Documente documente = Documente::Facturi;
    int tip = 0;                // Documente::UnTip only
    bool cuTva = true;          // the VAT layout
    bool tvaPerProdus = false;  // VAT layout: the VAT shown per line (several rates)
    QString textPreferential;   // printed under the prices; empty: none
    std::optional<int> model;   // the invoice model (a blank document's own); nothing: the options' one
    int idModelMail = 0;        // Mod::Mail: the mail template it goes with, no compose window
    bool operator==(const CerereDocument&) const = default;
};
struct CerereChitanta {
    Mod mod = Mod::Previzualizare;
    int idChitanta = 0;
    int idFurnizor = 0;
    bool operator==(const CerereChitanta&) const = default;
};
// One C7 envelope addressed to a document's client.
struct CererePlic {
    Mod mod = Mod::Tiparire;
    int idFactura = 0;
    bool operator==(const CererePlic&) const = default;
};
// The working firm's price offer on a day.
struct CerereOferta {
    Mod mod = Mod::Previzualizare;
    int idFurnizor = 0;
    QDate data;
    bool operator==(const CerereOferta&) const = default;
};

// The statements (always previewed).
struct Perioada {
    QDate inceput, sfarsit;
    bool operator==(const Perioada&) const = default;
};
// The date column a statement selects by: the document date or the due date.
enum class CampData { Data, Scadenta };
// The paid / partly paid / unpaid ticks of the client statement, as their seven combinations.
enum class FiltruFacturi {
    Toate,
    IncasateSiPartial,
    PartialSiNeincasate,
    Partial,
    IncasateSiNeincasate,
    Incasate,
    Neincasate
};
enum class OrdineIncasari { Cronologica, SumaDeIncasat, Termen };
enum class OrdineTop { Cantitativa, Valorica };
enum class OrdineProfit { Alfabetica, Valorica };

struct CerereVenituri {
    int idFurnizor = 0;
    Perioada perioada;
    bool cuTva = true;
    bool operator==(const CerereVenituri&) const = default;
};
struct CerereFacturiAnulate {
    int idFurnizor = 0;
    Perioada perioada;
    bool cuTva = true;
    bool operator==(const CerereFacturiAnulate&) const = default;
};
struct CerereClienti {
    int idFurnizor = 0;
    std::optional<int> idClient;  // nothing: all clients
    Perioada perioada;
    CampData campData = CampData::Data;
    bool cuIncasari = false;
    FiltruFacturi filtru = FiltruFacturi::Toate;
    bool cuTva = true;
    bool operator==(const CerereClienti&) const = default;
};
struct CerereIncasari {
    int idFurnizor = 0;
    Perioada perioada;
    CampData campData = CampData::Data;
    bool doarNeincasate = false;
    OrdineIncasari ordine = OrdineIncasari::Cronologica;
    QString judet;  // empty: every county
    bool cuTva = true;
    bool operator==(const CerereIncasari&) const = default;
};
struct CerereParteneri {
    int idFurnizor = 0;
    std::optional<int> idClient;  // nothing: all partners
    Perioada perioada;
    CampData campData = CampData::Data;
    OrdineIncasari ordine = OrdineIncasari::Cronologica;  // one partner only
    int idMoneda = 0;
    bool operator==(const CerereParteneri&) const = default;
};
struct CerereTopProduse {
    int idFurnizor = 0;
    Perioada perioada;
    int idMoneda = 0;
    int numarProduse = 100;
    OrdineTop ordine = OrdineTop::Cantitativa;
    bool cuAvizeNefacturate = true;
    bool operator==(const CerereTopProduse&) const = default;
};
struct CerereProfitProduse {
    int idFurnizor = 0;
    Perioada perioada;
    int idMoneda = 0;
    OrdineProfit ordine = OrdineProfit::Alfabetica;
    bool inversa = false;
    bool cuAvizeNefacturate = true;
    std::optional<int> idProdus;    // nothing: all products
    std::optional<int> idGestiune;  // nothing: all warehouses
    bool operator==(const CerereProfitProduse&) const = default;
};
struct CerereClientiProdus {
    QString codProdus, denumireProdus;
    int idFurnizor = 0;
    Perioada perioada;
    bool operator==(const CerereClientiProdus&) const = default;
};
struct CerereProduseClient {
    int idClient = 0;
    int idFurnizor = 0;
    Perioada perioada;
    bool operator==(const CerereProduseClient&) const = default;
};

using Cerere = std::variant<CerereDocument, CerereChitanta, CererePlic, CerereOferta, CerereVenituri,
                            CerereFacturiAnulate, CerereClienti, CerereIncasari, CerereParteneri, CerereTopProduse,
                            CerereProfitProduse, CerereClientiProdus, CerereProduseClient>;

// Who shows the reports: the printing subsystem registers its viewer at start-up. Errors of a report
// go back to the caller.
class Vizualizator {
public:
    virtual ~Vizualizator() = default;
    virtual void arata(const Cerere& c) = 0;
};

// Until the viewer is registered every request is refused, never lost in silence.
class VizualizatorNeutru : public Vizualizator {
public:
    void arata(const Cerere&) override { throw Eroare(0, QStringLiteral("Tiparirea nu este disponibila")); }
};

namespace detaliu {
inline Vizualizator*& inregistrat() {
    static Vizualizator* v = nullptr;
    return v;
}
}  // namespace detaliu

inline void inregistreaza(Vizualizator* v) { detaliu::inregistrat() = v; }  // nullptr: the neutral one
inline Vizualizator& vizualizator() {
    static VizualizatorNeutru neutru;
    Vizualizator* v = detaliu::inregistrat();
    return v ? *v : neutru;
}
inline void arata(const Cerere& c) { vizualizator().arata(c); }

}  // namespace rapoarte
