#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include "catalogue/modStoc.h"
#include "core/mesaje.h"
#include "core/scrierelimitata.h"
#include "documents/documentcompus.h"
#include "fiscal/modCasaMarcat.h"

// The registration of a fiscal receipt ("Bon fiscal") and of an invoice paid by one ("Factura + Bon
// fiscal"): their checks, the receipt handed to the device program, and, only after a confirmed print,
// the stock discharge, the firm's receipt counter and the document written by the registration's one
// writer (modInregistrare::scrieDocument, with the invoice's payment), in one transaction. No widgets.
namespace modBonFiscal {

using compus::Camp;
using compus::DocumentCompus;

// A refusal before anything is printed, with the field it is about.
struct Refuz {
    QString mesaj;
    mesaje::Icon icon = mesaje::Icon::Atentie;
    Camp camp = Camp::Niciunul;
};
// The checks of the settings, the number, the VAT rate and the lines, in their order.
std::optional<Refuz> verifica(const DocumentCompus& d);
// Receipt alone: the date of the stored fiscal receipt of the firm with that number in year `an`.
std::optional<QDate> bonExistent(int idFurnizor, int an, const QString& numar);
// The receipt the device prints; a line's own discount goes with it, VAT included.
modCasaMarcat::Bon construiesteBon(const DocumentCompus& d);
// What the customer pays: the totals and the (negative) discounts, VAT included.
double totalBon(const DocumentCompus& d);

struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat, Netiparit, TiparitNeinregistrat, InCurs } stare = Refuzat;
    int idDocument = 0;  // the stored receipt or invoice
    QString motiv;
    Camp camp = Camp::Niciunul;
    int linie = -1;             // Camp::Linie: the line's index
    qint32 numarPropus = 0;     // a receipt number taken (stored, or printed and not stored): the next free one
    bool dupaPierdere = false;  // found stored after the connection broke: the rest of this action has none
};
// The register command of both kinds (by d.tip): for a receipt alone its number first (empty or
// already stored: refused, the next proposed); for "Factura + Bon fiscal" every check and question of the
// invoice before the print. Messages go through core/mesaje.h. While one registration waits for the
// device, another answers InCurs at once.
Rezultat inregistreaza(const DocumentCompus& d,
                       const modCasaMarcat::Asteptare& asteptare = modCasaMarcat::asteptareImplicita());
// The print and the transaction alone, the checks of `verifica` first; `loturi` the lots allocated
// (receipt alone: allocated here when empty). The transaction waits a bounded time on rows another transaction holds
// (bd::scrieLimitat): cut, the printed receipt stays one not stored (`BonNeinregistrat`), the operator is told
// the cut's cause, and the next press stores it without a second print.
// Before the print the number is claimed in the firm's counter: one another desk printed and has not stored (the
// counter's own), or one stored in the year meanwhile, is refused, the next free one in `numarPropus`.
Rezultat inregistreazaBon(const DocumentCompus& d,
                          const modCasaMarcat::Asteptare& asteptare = modCasaMarcat::asteptareImplicita(),
                          const QList<modStoc::LotStoc>& loturi = {}, bool cuDelegatNou = false);

// A receipt handed to the device and not stored: recorded in "bonneinregistrat.dat" of the program
// folder before the hand-over (and logged when its storing fails) until it is stored, so that registering
// the same sale again (the same firm and receipt file, whatever its number), after a restart too, stores it without
// printing it twice.
struct BonNeinregistrat {
    int idFurnizor = 0;
    QString numar;        // the number claimed for it: the printed one, or the one it goes under once that was taken
    QByteArray continut;  // the receipt file as handed over
};
std::optional<BonNeinregistrat> bonNeinregistrat();
void uitaBonNeinregistrat();
bool inregistrareInCurs();

}  // namespace modBonFiscal
