#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The statements, the envelope and the price offer: for each report name, which template opens, which
// fields it gets, the viewer's title and description and the window caption. Widget-free; the runners
// registered by inregistraresituatii.cpp apply what this prepares.
namespace modSituatii {

// What a runner does with one request.
struct Pregatire {
    QString sablon;        // "rpt/rpt_situatie_venituri.dat"
    bool setTitlu = true;  // false: the viewer keeps its title and description
    QString titlu, descriere;
    QString titluFereastra;
    QList<QPair<QString, QVariant>> campuri;
    bool stergeIntai = false;
    QString hartie;  // empty: the template's paper
    // Nothing to show: the request ends with this note (empty: silently).
    bool renunta = false;
    QString nota;
};

// The report names handled here.
QStringList rapoarte();
bool esteSituatie(const QString& numeRaport);

// One request: the report name and its parameters as frmVizualizareRaport::Arata converted them, with
// the VAT-layout flag (false for an "N" name) and the all-partners flag. Reads the database where the
// report needs it (cancelled invoices, the client's name, the envelope's document); errors rise.
Pregatire pregateste(const QString& numeRaport, const QVariantList& valori, bool cuTva, bool toti);

// "01.01.2024 - 31.01.2024"
QString perioada(const QDate& inceput, const QDate& sfarsit);
QString dataScurta(const QDate& d);  // "dd.MM.yyyy", the Romanian short date
QString dataBara(const QDate& d);    // "dd/MM/yyyy" whatever the regional settings

// The options of the client-statement and partner dialogs that the runners read while the dialog is
// open: true when the period applies to the document date, false for the due date. Both start true.
void seteazaOptiuneDataClienti(bool dupaData);
void seteazaOptiuneDataParteneri(bool dupaData);
bool optiuneDataClienti();
bool optiuneDataParteneri();
// The date option that travels with one request of either statement: set for the life of the guard,
// back to the document date after it (also when the request throws).
class OptiuneDataCerere {
public:
    OptiuneDataCerere(const QString& numeRaport, bool dupaData);
    ~OptiuneDataCerere();
    OptiuneDataCerere(const OptiuneDataCerere&) = delete;
    OptiuneDataCerere& operator=(const OptiuneDataCerere&) = delete;

private:
    bool parteneri_ = false;
};

// The county, product and warehouse filters of a request made by name may come as SQL text
// ("where judet='Cluj'", " and p.id='12'", " and idgestiune=3"; typed requests send fragments); they reach
// the templates only as fixed fragments with bound values. A text of another shape is refused (Eroare);
// an empty one stays empty.
QVariant fragmentJudet(const QVariant& v);
QVariant fragmentProdus(const QVariant& v);
QVariant fragmentGestiune(const QVariant& v);

}  // namespace modSituatii
