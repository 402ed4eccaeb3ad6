#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include "core/mesaje.h"
#include "ui/rapoarte.h"

// The statements, the envelope and the price offer: for each typed request, which template opens, which
// named fields it gets, the viewer's title and description and the window caption. Widget-free; the
// viewer's runners apply what this prepares.
namespace modSituatii {

// What a runner does with one request.
struct Pregatire {
    QString sablon;        // "rpt/rpt_situatie_venituri.dat"
    bool setTitlu = true;  // false: the viewer keeps its title and description
    QString titlu, descriere;
    QString titluFereastra;
    QList<QPair<QString, QVariant>> campuri;  // by the template's parameter names
    bool stergeIntai = false;
    QString hartie;  // empty: the template's paper
    // Nothing to show: the request ends with this note (empty: silently).
    bool renunta = false;
    QString nota;
    mesaje::Icon icon = mesaje::Icon::Informatie;
    // A lei statement: its totals (source "totaluri") count in "netiparibile", read with them, the documents it
    // lists whose lei no paper carries whole; the documents of this condition over facturi's columns are looked
    // up to name one when the count is not 0 or the statement's read fails (the engine's overflow is one of them).
    QString conditieNetiparibil;
    QVariantList valoriNetiparibil;
};

// The note that names a document of the statement whose lei no paper carries whole (its condition's first, by
// date); empty when it has none or is not a lei statement.
QString documentNetiparibil(const Pregatire& p);

// One request each. Reads the database where the report needs it (cancelled invoices, the client's name,
// the envelope's document); a period with an invalid date is refused (Eroare); errors rise.
Pregatire pregateste(const rapoarte::CerereVenituri& c);
Pregatire pregateste(const rapoarte::CerereFacturiAnulate& c);
Pregatire pregateste(const rapoarte::CerereClienti& c);
Pregatire pregateste(const rapoarte::CerereIncasari& c);
Pregatire pregateste(const rapoarte::CerereParteneri& c);
Pregatire pregateste(const rapoarte::CerereTopProduse& c);
Pregatire pregateste(const rapoarte::CerereProfitProduse& c);
Pregatire pregateste(const rapoarte::CerereClientiProdus& c);
Pregatire pregateste(const rapoarte::CerereProduseClient& c);
Pregatire pregateste(const rapoarte::CererePlic& c);
Pregatire pregateste(const rapoarte::CerereOferta& c);

// "01.01.2024 - 31.01.2024"
QString perioada(const QDate& inceput, const QDate& sfarsit);
QString dataScurta(const QDate& d);  // "dd.MM.yyyy", the Romanian short date
QString dataBara(const QDate& d);    // "dd/MM/yyyy" whatever the regional settings

}  // namespace modSituatii
