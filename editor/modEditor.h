#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the editor reads from the database: series and numbers, the VAT lists, the currencies and the
// delivery-note mentions. Errors rise to the caller's handler.
namespace modEditor {

// The firm's current series of a kind: "facturi", "proforme", "avize" or "chitante"; "" for any
// other kind, a missing firm or a null column.
QString getSerieCurenta(const QString& tip, int idFurnizor);
// furnizori.nrmaxbon + 1; 1 without a firm, for null or for a value at the top of the range.
long getNumarBonUrmator(int idFurnizor);
// The stored document carries VAT (areTva above 0); false when missing or null.
bool esteCuTVA(int idFactura);
// The firm's earlier delivery-note mentions, distinct, in order.
QStringList mentiuniStocate(int idFurnizor);

struct Element {
    int id = 0;
    QString text;
};
QList<Element> explicatiiTVA();  // by name
QList<Element> coteTVA();        // rates ascending, as whole numbers when whole
QList<Element> monezi();         // code and id, by id
// The client list of the editor: every client when clients are global, else the firm's; by name.
QList<Element> clienti(int idFurnizor, bool globali);

}  // namespace modEditor
