#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include "catalogue/modStoc.h"
#include "core/bazadate.h"
#include "core/mesaje.h"

// Registration: the composed document becomes a numbered, stored document with its lines and stock
// movements, in one transaction, once. The windows hand over a plain copy of the editor's content
// (DocumentEditor); everything here runs without widgets and asks only through core/mesaje.h.
namespace modInregistrare {

// How the register button reads.
enum class Mod { Nou, Modificare, Stornare };

inline const QString butonModificare = QStringLiteral("&Valideaza modificari");
inline const QString butonStornare = QStringLiteral("&Valideaza stornare");
inline const QString butonFactura = QStringLiteral("&Inregistreaza Factura");
inline const QString butonAviz = QStringLiteral("&Inregistreaza aviz");
Mod modDinButon(const QString& caption);

struct Linie {
    QString nrCrt;
    QString produs;
    QString cod;
    int tipProdus = 0;  // 0 service, 1 goods, 2 accommodation
    int idProdus = -1;
    QString um;
    double cantitate = 0;
    double pret = 0;
    double tva = 0;
    double cotaTva = 0;
    int idExplicatie = 0;  // 0 none
};

// What the editor holds when the register button is pressed.
struct DocumentEditor {
    int indexTip = 0;  // the kind combo, 0 to 6
    bool taxareInversa = false;
    bool bonFiscal = false;
    Mod mod = Mod::Nou;
    QString butonText;    // the register button's caption (new documents: which kind)
    int tipIncarcat = 0;  // a modification keeps the kind code it was loaded with
    int idFactCrt = -1;   // the stored document being modified or reversed
    bool stornoCuOrigine = false;
    bool numarCorectat = false;
    bool inregistrareAutomata = false;
    bool facturaDinAvize = false;
    QList<int> listaAvize;
    int nrProvenienta = 0;
    QString dataProvenienta;  // dd/MM/yyyy, "" none
    double totalDocumentInitial = 0;
    QList<modStoc::LotStoc> loturiInitiale;  // lots the loaded document consumed
    double idImport = 0;

    int idFurnizor = 0;  // 0: no working firm
    bool firmaPlatitoare = false;
    bool firmaTvaLaIncasare = false;
    int idClient = -1;  // -1: none selected
    QString numeClient;

    QList<Linie> linii;
    double totalValoare = 0, totalTva = 0, discountValoare = 0, discountTva = 0;
    QString totalValoareText;  // the TOTAL cell as shown, for the size check
    double totalDePlata = 0;

    QString serie;       // the series box
    QString serieCadru;  // the middle frame's tag: the kind's current series
    QString numar;       // as typed
    QString data;        // dd/MM/yyyy
    QString scadenta;    // dd/MM/yyyy or anything else for none
    QString dataExpediere;
    bool gestiuneActiva = false;
    int idGestiune = -1;  // -1 none selected
    bool penalizareVizibila = false;
    QString penalizare;
    bool arePlanificare = false;  // at least one month and one day chosen

    QString delegat;     // the delegate box's text
    int idDelegat = -1;  // the selected entry's id, -1 when the text is no entry of the list
    QString biSeria, biNumar, mijlocTransport;

    QString cotaTva;
    QString discountProcent;
    QString modPlata, contract, intocmitNume, intocmitCnp, observatii;
    int idModelEmail = 0;
    bool tvaLaIncasare = false;  // the "TVA la incasare" box
    QString alteInfo;
    int idMoneda = 1;
    double curs = 1;
    int precizie = 2;
};

// The kind code and the number-check filter for the kind index.
struct TipDocument {
    int tip = 1;
    int familie = 1;  // 1 invoices proper, 3 proformas, 5 delivery notes
};
TipDocument stabilesteTipDocument(int indexTip, bool taxareInversa);
int familieTip(int tip);  // the numbering family of a stored kind code; 0 none

// One failed check: the message with its icon and the control to take the focus ("" none).
struct Refuz {
    QString mesaj;
    mesaje::Icon icon = mesaje::Icon::Informatie;
    QString focus;
};
// The checks before registration, in their order; the first that fails. The delegate question (the last
// check) is asked by the caller: `intreabaDelegat` says whether it is due.
std::optional<Refuz> valideaza(DocumentEditor& d, int tipDocument, bool& faraScadenta, bool& intreabaDelegat);
QString textIntrebareDelegat(int indexTip);

// The stock lines of the goods lines, merged per product.
QList<modStoc::LinieStoc> colecteazaLiniiStoc(const DocumentEditor& d);

// The writing transaction and its answer.
struct Scriere {
    enum Stare { Scris, NumarExistent, StornoPozitiv, StornoPreaMare, StocInsuficient } stare = Scris;
    int idFactura = 0;
    QDate dataExistenta;  // NumarExistent: the stored document's date
    QString mesajStoc;
    int incercari = 0;  // transactions begun (more than one after conflicts with other workstations)
};
// Writes the document in one transaction on `db`, retried while another workstation's registration
// conflicts with it. Stock moves (and the lots chosen in `loturiAlese`) only on `conexiune`.
Scriere scrieDocument(const DocumentEditor& d, int tipDocument, bool faraScadenta, bool cuDelegatNou,
                      const QList<modStoc::LotStoc>& loturiAlese = {}, QSqlDatabase db = bd::conexiune());

// The receipt of a cash invoice just stored, in its own transaction; returns the receipt's id.
struct Chitanta {
    int id = 0;
    int numar = 0;
    QString serie;
};
Chitanta genereazaChitantaFactura(const DocumentEditor& d, int idFactura, double suma,
                                  QSqlDatabase db = bd::conexiune());
// The next receipt number of the firm's current receipt series in year `an`.
int getNumarChitantaUrmator(int an, int idFurnizor, QSqlDatabase db = bd::conexiune());

// The whole register command for every kind but the fiscal receipts: checks, questions, the
// transaction, the receipt. `alegeLoturi` shows the lot picker (false: the operator did not save).
struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    int idFactura = 0;
    QString focus;        // control to take the focus after a refusal
    int numarPropus = 0;  // after a duplicate number: the next free one
    bool numarCorectat = false;
    int idChitanta = 0;
};
struct Optiuni {
    std::function<bool()> alegeLoturi;
};
Rezultat cmdInregistreaza(DocumentEditor& d, const Optiuni& o = {});

}  // namespace modInregistrare
