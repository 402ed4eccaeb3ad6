#pragma once
#include <QList>
#include <QString>
#include <optional>

// A client's own prices (preturidiferentiate: one row per client and product, net of VAT, in the
// currency it was set in) and the catalogue's export to a workbook. Errors rise to the window.
namespace modPreturiPreferentiale {

struct Client {
    int id = 0;
    QString denumire;
};
// Every client of every firm, by name.
QList<Client> clienti();
// The clients whose name contains the text (any case): those of the firm and those of every firm, or
// all when clients are shared (setting ClientiGlobali). A name equal to the text is the only hit.
QList<Client> cautaClienti(const QString& text, int idFurnizor);

struct Pret {
    int idProdus = 0;
    double pret = 0;
    int idMoneda = 0;
    QString moneda;  // the stored currency's name
};
QList<Pret> preturiClient(int idClient);
// The client's price of a product with the currency it was stored in; nothing when there is none. The
// price stays in that currency even after the product's catalogue currency changed.
std::optional<Pret> pretPreferential(int idProdus, int idClient);

// Replaces the client's price of the product (one transaction): net, 6 decimals. False, nothing stored, when the
// currency chosen was not found (`idMoneda` below 0: deleted on another desk) or is deleted meanwhile (its key).
bool seteazaPret(int idClient, int idProdus, int idMoneda, double pretNet);
void stergePret(int idClient, int idProdus);

// The catalogue by name into a one-sheet workbook: name, code, VAT rate, unit, net price, currency,
// one row per product, no header; returns the number of products (0: nothing written).
int exportaNomenclator(const QString& cale);

}  // namespace modPreturiPreferentiale
