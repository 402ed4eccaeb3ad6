#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include "catalogue/modStoc.h"
#include "core/mesaje.h"
#include "fiscal/modCasaMarcat.h"

// The registration of a fiscal receipt: its checks, the receipt handed to the device program, and,
// only after a confirmed print, the stock discharge, the firm's receipt counter and the stored receipt
// (receipt alone) or the invoice with its payment (invoice road), in one transaction. No widgets.
namespace modBonFiscal {

// One line of the editor's grid.
struct Linie {
    QString nrCrt;
    QString produs;  // as shown, possibly with the exchange-rate note
    QString cod;
    int tipProdus = 0;  // 1 goods
    int idProdus = -1;  // the grid's IDPRODUS, -1 none
    QString um;
    double cantitate = 0, pret = 0, tva = 0, tvaUnitar = 0, cota = 0;
    int idExplicatie = 0;
    bool discount = false;  // the discount line of the product line above it
};

struct Date {
    bool cuFactura = false;  // "Factura + Bon fiscal"
    bool actualizeazaStoc = true;
    int idFurnizor = 0;
    bool platitor = false;
    QString numarBon;  // the text of the box that holds it
    QString cotaTva, discountProcent, modPlata;
    int idGestiune = -1;  // -1 none selected
    QDate data;
    QList<Linie> linii;
    double totalValoare = 0, totalTva = 0, discountValoare = 0, discountTva = 0;
    int idMoneda = 1;
    double curs = 1;
    int precizie = 2;
    QList<modStoc::LotStoc> loturi;  // invoice road: as the register command's stock step left them
};

// A refusal before anything is printed; `focus` names the box to take the focus ("" none).
struct Refuz {
    QString mesaj;
    mesaje::Icon icon = mesaje::Icon::Atentie;
    QString focus;
};
// The checks of the settings, the number, the VAT rate and the lines, in their order.
std::optional<Refuz> verifica(const Date& d);
// Receipt alone: the date of the stored fiscal receipt of the firm with that number in year `an`.
std::optional<QDate> bonExistent(int idFurnizor, int an, const QString& numar);
// The receipt the device prints; a line's own discount goes with it, VAT included.
modCasaMarcat::Bon construiesteBon(const Date& d);
// What the customer pays: the totals and the (negative) discounts, VAT included.
double totalBon(const Date& d);

struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Netiparit, TiparitNeinregistrat, InCurs } stare = Refuzat;
    int idDocument = 0;  // receipt alone: the stored receipt
    QString motiv;
    QString focus;
};
// The whole registration. `scrieFactura` (invoice road) writes the invoice and its payment inside the
// transaction; it may throw. Messages go through core/mesaje.h. While one registration waits for the
// device, another answers InCurs at once.
Rezultat inregistreazaBon(Date& d, const std::function<void()>& scrieFactura = {},
                          const modCasaMarcat::Asteptare& asteptare = {});

// A receipt printed whose storing failed: kept (and logged) until it is stored, so that registering
// the same receipt again stores it without printing it twice.
struct BonNeinregistrat {
    int idFurnizor = 0;
    QString numar;
    QByteArray continut;  // the receipt file as handed over
};
std::optional<BonNeinregistrat> bonNeinregistrat();
void uitaBonNeinregistrat();
bool inregistrareInCurs();

// The consumed lots of a document just stored, inside the caller's transaction.
void scrieLoturiDocument(int idFactura, const QList<modStoc::LotStoc>& loturi, int precizie);
// The payment by fiscal receipt of an invoice just stored (invoice road), inside the caller's transaction.
void scriePlataBon(int idFactura, const QString& numarBon, const QDate& data, double suma, int idFurnizor,
                   int idMoneda);

}  // namespace modBonFiscal
