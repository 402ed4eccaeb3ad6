#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The document series of each issuing firm: per series kind (CodTipSerie) the list of series the firm
// may use (table `serii`) and the current one (a column of `furnizori`). The series of a firm being created
// wait in a pending list its editor owns until the firm is inserted.
// Series texts are kept and compared exactly as given (the series window upper-cases what is typed).
namespace modSerii {

// Room of the pending lists, per kind.
constexpr int maxSeriiNesalvate = 101;

// The pending series of one firm being created.
struct SeriiNesalvate {
    std::array<QStringList, 6> serii;  // per kind 0 to 5, in the order added
    std::array<QString, 6> curenta;    // the current series per kind, "" when none
    // 0 and "" for a kind outside 0 to 5
    int numar(int tipDocument) const;
    QString serieCurenta(int tipDocument) const;
};

// Whose series: a stored firm by its id, or the firm being created by its pending series, which the caller
// keeps alive across the call. An id of 0 or less with no pending series is no firm: nothing is stored.
class Firma {
public:
    Firma(int idFurnizor) : id_(idFurnizor) {}  // most callers name a stored firm
    Firma(SeriiNesalvate& nesalvate) : nesalvate_(&nesalvate) {}
    int id() const { return id_; }
    SeriiNesalvate* nesalvate() const { return nesalvate_; }

private:
    int id_ = 0;
    SeriiNesalvate* nesalvate_ = nullptr;
};

bool existaSerie(Firma firma, int tipDocument, const QString& serie);
// False for an empty or already defined text, also when another workstation stored it first (the
// unique key of serii). A pending list that is full throws Eroare with a message for the operator.
bool adaugaSerie(Firma firma, const QString& serie, int tipDocument);
// False while documents carry the series (the current series is the window's own check), read after the series'
// numbering row is taken: a registration in it meanwhile is seen.
bool stergeSerie(Firma firma, const QString& serie, int tipDocument);
bool esteSerieFolosita(Firma firma, const QString& serie, int tipDocument);
void seteazaSerieImplicita(Firma firma, const QString& serie, int tipDocument);
// "" when the firm is missing or has no current series of the kind.
QString getSerieImplicita(Firma firma, int tipDocument);
// Renames the series and every document of the firm that carries it, in one transaction (the caller
// has checked that the new text is not already a series of the kind); the current series follows.
// False, nothing changed, when another workstation stored the new text first. The series' numbering row is taken
// first, so a registration in it meanwhile is renamed with the rest; while an editor on any desk holds a document of
// the series, or once the series is gone, throws Eroare with the box's text, nothing changed.
bool redenumesteSerie(Firma firma, const QString& serieVeche, const QString& serieNoua, int tipDocument);
// The series of a kind as the series window lists them: a saved firm's in text order, the pending
// ones in the order added.
QStringList listaSerii(Firma firma, int tipDocument);

// Writes the pending series for the newly inserted firm, kind by kind in increasing kind order and
// within a kind in the order added. Runs inside the caller's transaction; the list is left as it is.
void salveazaSeriiNesalvate(const SeriiNesalvate& nesalvate, int idFurnizor);

}  // namespace modSerii
