#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include "printing/motorraport.h"

// What the invoice and receipt printouts read of the database, and the line hiding of the layouts.
namespace modTiparire {

struct Document {
    qint64 id = 0;
    bool areFundal = false;  // the firm's background picture
    int precizie = 0;        // 0 when empty
    int tip = 0;
    QDate data, scadenta;
    qint64 numar = 0;
    qint64 idClient = 0;  // 0 when the document has no client
    QString client, serie;
    double totalPlata = 0;     // values, VAT and the discount with its VAT
    QString moneda;            // the currency's name; empty when none
    QString adreseClient;      // as adreseClient gives them
    qint64 idChitanta = -1;    // the first receipt linked to it, -1 when none
    int nrChitante = 0;        // the receipts linked to it
    bool netiparibil = false;  // its lei no paper carries whole (documentNetiparibil says why)
};

// The document of that id, when the kind filter (one of the filters the callers send, such as
// "tip<>3 and tip<5") admits it. A filter outside that list throws Eroare: it never reaches SQL.
std::optional<Document> citesteDocument(const QString& filtru, qint64 id);

// The first document `conditie` selects (over facturi's own columns, `valori` bound in its order) whose lei no paper
// carries whole (conditiiSql::documentNetiparibil): what the operator is told, naming it and what to do; empty
// when there is none. A statement or a preview that would list it stops on this instead of the engine's error.
QString documentNetiparibil(const QString& conditie, const QVariantList& valori);

// The client's addresses: those of its e-mail column, else of its other-data column; split on blanks,
// "," and ";", each checked and kept once, each followed by ";".
QString adreseClient(qint64 idClient);
QString adreseDinText(const QString& text);

// The receipts linked to a document: the first one's id (-1 when none) and their number.
qint64 getIdChitantaFactura(qint64 idFactura);
int getNrChitanteFactura(qint64 idFactura);

struct Chitanta {
    qint64 id = 0, idFurnizor = 0, numar = 0;
    QString serie, dela;
    QDate data;
    double suma = 0;
    QString moneda;  // empty when the receipt has no currency or it is not in the table
};
std::optional<Chitanta> citesteChitanta(qint64 id);

// Hides the lines of the layouts without VAT (models 3 to 5) and of a firm with a background picture
// (model 4); lines listed for the other case are shown.
void ascundeLinii(tiparire::Raport& r, int model, bool ascunde);
void ascundeLiniiBlob(tiparire::Raport& r, bool platitorTVA, bool ascunde);

}  // namespace modTiparire
