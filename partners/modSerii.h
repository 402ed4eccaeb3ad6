#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The document series of each issuing firm: per series kind (CodTipSerie) the list of series the firm
// may use (table `serii`) and the current one (a column of `furnizori`). A firm id of 0 or less is the
// firm being created: its series wait in memory until the firm is inserted.
// Series texts are kept and compared exactly as given (the series window upper-cases what is typed).
namespace modSerii {

// Room of the pending lists, per kind.
constexpr int maxSeriiNesalvate = 101;

// The pending series of the firm being created (only one at a time: the firm editor is modal).
struct SeriiNesalvate {
    std::array<QStringList, 6> serii;  // per kind 0 to 5, in the order added
    std::array<QString, 6> curenta;    // the current series per kind, "" when none
};
SeriiNesalvate& seriiNesalvate();
int nrSeriiNesalvate(int tipDocument);
QString serieCurentaNesalvata(int tipDocument);
void golesteSeriiNesalvate();

bool existaSerie(int idFurnizor, int tipDocument, const QString& serie);
// False for an empty or already defined text, also when another workstation stored it first (the
// unique key of serii). A pending list that is full throws Eroare with a message for the operator.
bool adaugaSerie(int idFurnizor, const QString& serie, int tipDocument);
// False while documents carry the series (the current series is the window's own check).
bool stergeSerie(int idFurnizor, const QString& serie, int tipDocument);
bool esteSerieFolosita(int idFurnizor, const QString& serie, int tipDocument);
void seteazaSerieImplicita(int idFurnizor, const QString& serie, int tipDocument);
// "" when the firm is missing or has no current series of the kind.
QString getSerieImplicita(int idFurnizor, int tipDocument);
// Renames the series and every document of the firm that carries it, in one transaction (the caller
// has checked that the new text is not already a series of the kind); the current series follows.
// False, nothing changed, when another workstation stored the new text first.
bool redenumesteSerie(int idFurnizor, const QString& serieVeche, const QString& serieNoua, int tipDocument);
// The series of a kind as the series window lists them: a saved firm's in text order, the pending
// ones in the order added.
QStringList listaSerii(int idFurnizor, int tipDocument);

// Writes every pending series for the newly inserted firm, kind by kind in increasing kind order and
// within a kind in the order added. Runs inside the caller's transaction; the lists are left as they
// are (the caller empties them once its transaction is committed).
void salveazaSeriiNesalvate(int idFurnizor);

}  // namespace modSerii
