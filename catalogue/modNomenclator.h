#pragma once
#include <QList>
#include <QString>
#include <optional>

// What the catalogue window stores: a product added or modified (with a code change carried into the
// stored document lines and the stock program's recipes), a product deleted with its preferential
// prices. Errors rise to the window, which logs and shows them.
namespace modNomenclator {

QString textTip(int tip);  // "Marfa" 1, "Serviciu" 0, "Serviciu cazare" any other

// The product list of the window, in name order. A product whose currency row is missing still shows,
// with an empty currency.
struct RandProdus {
    QString denumire;
    QString cod;
    std::optional<double> cotaTva;
    QString um;
    std::optional<double> pret;  // net
    QString moneda;
    QString tip;  // textTip
    QString cont;
    int id = 0;
};
QList<RandProdus> listaProduse();

// A stored product as the window takes it into its fields: the kind, explanation and tax (what the list does not show)
// and every other column the save writes.
struct Detalii {
    std::optional<int> idExplicatie;
    std::optional<int> tip;
    std::optional<double> procentTaxa;
    double cotaTVA = 0;
    QString denumire, cod, um, cont;
    double pret = 0;
    std::optional<int> idmoneda;
};

struct ProdusEditat {
    int id = 0;  // 0: a new product
    QString denumire;
    QString cod;
    QString um;
    double pret = 0;  // net of VAT
    int idmoneda = 0;
    double cotaTVA = 0;
    std::optional<int> idExplicatie;  // written only for rate 0
    int tip = 0;
    std::optional<double> procentTaxa;  // written only for kind 2
    QString cont;
    QString codLaSelectie;              // the code when the product was taken into the fields
    std::optional<Detalii> laSelectie;  // the stored row when the product was taken into the fields
};

// What a save did: the product's id, or why nothing was stored.
struct ProdusSalvat {
    enum class Refuz { Nu, Denumire, Cod, MonedaStearsa, Schimbat };
    std::optional<int> id;
    Refuz refuz = Refuz::Nu;
    explicit operator bool() const { return id.has_value(); }
};
// Insert or update, in one transaction with the code change. An update first takes the product's row and goes on only
// while every column it writes is still stored as `laSelectie` (what the window loaded); else, or the product gone,
// nothing is stored (`Schimbat`): another desk's change is never overwritten. Then it takes its name's meeting row
// (core/cheiintalnire.h) and looks for another product of that name (`Denumire`), then of that code (`Cod`; the
// database also keeps one product per code): two desks saving one name meet there and the later is refused. Another
// desk's commit met on a row (a registration taking the product, an add of the same name) makes it run again and check
// anew; an update without `laSelectie` is then `Schimbat`. Its currency deleted on another desk is `MonedaStearsa`
// (the product's foreign key; `idmoneda` below 0, a currency its window no longer found, the same, nothing tried). A
// code change reaches the lines and recipes carrying the old code only when there was one: lines without a code belong
// to other products too.
// The stored product `id` as its window takes it into the fields, nothing changed yet (a change then edits it).
ProdusEditat caStocat(int id);
ProdusSalvat salveazaProdus(const ProdusEditat& p);
// Why a product is kept: its goods (by its code, else its name) are in the initial stock, on stock, or on documents.
enum class ProdusFolosit { Nu, StocInitial, PeStoc, PeFacturi };
// The delete repeats the window's checks inside its transaction, after taking the product's row: Nu when deleted (or
// already gone), else why it was kept, nothing deleted.
ProdusFolosit stergeProdus(int id);
bool existaIdProdus(int id);
bool existaProduseDeExportat();  // a product with its currency row, as the export lists them

Detalii detalii(int id);  // nothing read (all empty) for a product gone

}  // namespace modNomenclator
