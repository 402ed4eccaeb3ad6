#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>
#include <variant>

// What the report dialogs ask for, as typed requests: the fixed forms (date column, invoice filter,
// order, kind filter) are enums, the values (firm, client, county, product, warehouse, currency) plain
// fields. One conversion turns a request into the report viewer's name and parameter list; the SQL
// fragments it writes are the fixed texts of each report, and a county, product or warehouse goes as a
// value the engine binds, never inside the text. No widgets here.
namespace modSituatiiDialog {

struct Perioada {
    QDate inceput, sfarsit;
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
// Nothing when no box is ticked.
std::optional<FiltruFacturi> filtruFacturi(bool incasate, bool partial, bool neincasate);
QString textFiltruFacturi(FiltruFacturi f);  // " and incasat=0", "" for all

enum class OrdineIncasari { Cronologica, SumaDeIncasat, Termen };
enum class OrdineTop { Cantitativa, Valorica };
enum class OrdineProfit { Alfabetica, Valorica };

struct CerereVenituri {
    int idFurnizor = 0;
    Perioada perioada;
    bool cuTva = true;
};
struct CerereFacturiAnulate {
    int idFurnizor = 0;
    Perioada perioada;
    bool cuTva = true;
};
struct CerereClienti {
    int idFurnizor = 0;
    std::optional<int> idClient;  // nothing: all clients
    Perioada perioada;
    CampData campData = CampData::Data;
    bool cuIncasari = false;
    FiltruFacturi filtru = FiltruFacturi::Toate;
    bool cuTva = true;
};
struct CerereIncasari {
    int idFurnizor = 0;
    Perioada perioada;
    CampData campData = CampData::Data;
    bool doarNeincasate = false;
    OrdineIncasari ordine = OrdineIncasari::Cronologica;
    QString judet;  // empty: every county
    bool cuTva = true;
};
struct CerereParteneri {
    int idFurnizor = 0;
    std::optional<int> idClient;  // nothing: all partners
    Perioada perioada;
    CampData campData = CampData::Data;
    OrdineIncasari ordine = OrdineIncasari::Cronologica;  // one partner only
    int idMoneda = 0;
};
struct CerereTopProduse {
    int idFurnizor = 0;
    Perioada perioada;
    int idMoneda = 0;
    int numarProduse = 100;
    OrdineTop ordine = OrdineTop::Cantitativa;
    bool cuAvizeNefacturate = true;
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
};
struct CerereClientiProdus {
    QString codProdus, denumireProdus;
    int idFurnizor = 0;
    Perioada perioada;
};
struct CerereProduseClient {
    int idClient = 0;
    int idFurnizor = 0;
    Perioada perioada;
};

using Cerere = std::variant<CerereVenituri, CerereFacturiAnulate, CerereClienti, CerereIncasari, CerereParteneri,
                            CerereTopProduse, CerereProfitProduse, CerereClientiProdus, CerereProduseClient>;

// The viewer's request: mode, report name, parameters in the report's order, and the date column the
// runner reads back while it prepares the report (client and partner statements only).
struct Apel {
    int mod = 1;
    QString nume;
    QVariantList parametri;
    std::optional<CampData> campData;
};
Apel apel(const Cerere& c);

// The fixed kind filters of the top-products and product-profit reports.
QString filtruTipTop(bool cuAvizeNefacturate);
QString filtruTipProfit(bool cuAvizeNefacturate);

// The dialogs' lists. Goods of the catalogue (all firms) by name; the firm's warehouses, none (and no
// error) when the database has no warehouse table.
struct Element {
    int id = 0;
    QString text;
};
QList<Element> marfuri();
QList<Element> gestiuniFurnizor(int idFurnizor);

}  // namespace modSituatiiDialog
