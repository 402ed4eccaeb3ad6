#pragma once
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include "ui/rapoarte.h"

// The batch printing of one firm's documents in a period: which documents and receipts, in which
// order, with which report request, and the run that hands them one by one to the printouts.
namespace modTiparireActe {

struct ActDeTiparit {
    qint64 id = 0;
    qint64 numar = 0;
    int an = 0;
    int tip = 0;
    bool coteTvaMultiple = false;
    QString serie;
    qint64 chitantaPePagina = -1;  // the receipt its page carries (model 1 to 3, exactly one, the setting on)
};

struct ChitantaDeTiparit {
    qint64 id = 0;
    qint64 numar = 0;
    int an = 0;
    QString serie;
};

struct Alegere {
    bool facturi = false;
    bool proforme = false;
    bool avize = false;
    bool chitante = false;
    bool pdf = false;  // invoices and receipts to their batch PDF files instead of the printer
};

// The kinds the choice covers: invoices 1, 2 and 4, proformas 3, delivery notes 5.
QList<int> tipuriAlese(const Alegere& a);

// The first and last day of a month.
std::pair<QDate, QDate> perioadaLunara(int luna, int an);

// The receipt a document's page carries, or -1: the invoice models 1 to 3 print a document's only
// linked receipt on its page when TiparireFacturaChitanta is "True".
qint64 chitantaPePagina(qint64 idFactura);

// The firm's documents of those kinds dated in the period, cancelled ones included, by number.
QList<ActDeTiparit> incarcaActe(int idFurnizor, const QDate& inceput, const QDate& sfarsit, const QList<int>& tipuri);
// The firm's receipts of the period that are not cancelled and not in `tiparite`, by number.
QList<ChitantaDeTiparit> incarcaChitantePerioada(int idFurnizor, const QDate& inceput, const QDate& sfarsit,
                                                 const QSet<qint64>& tiparite);

// One report request of the batch, in a batch mode (printed, or its batch PDF file).
struct Cerere {
    rapoarte::Cerere cerere;
    QString descriere;  // how the run's report names it ("Factura AB nr. 12/2024")
};
// The VAT layout for a document with VAT that is not a delivery note; exactly the document's kind.
Cerere cerereAct(const ActDeTiparit& a, int idFurnizor, const QString& textPreferential, bool pdf);
Cerere cerereChitanta(const ChitantaDeTiparit& c, int idFurnizor, bool pdf);

struct Rezultat {
    int tiparite = 0;
    QStringList esecuri;  // each document that failed, with its reason
    bool gasit() const { return tiparite > 0 || !esecuri.isEmpty(); }
};

// A whole run: the documents, then the receipts that their pages did not carry. A document that
// fails is recorded and the run goes on.
Rezultat ruleaza(int idFurnizor, const QDate& inceput, const QDate& sfarsit, const Alegere& a,
                 const QString& textPreferential, const std::function<void(const Cerere&)>& tipareste);

}  // namespace modTiparireActe
