#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include "core/bazadate.h"
#include "core/fundal.h"

// The register of the working firm's documents without windows: the list statement built from the
// filters (fragments from fixed lists, every value bound), its rows read page by page, the lines of
// one document and the fillers of the filter boxes.
namespace modListaDocumente {

// The document types of the type box, by their index among the fixed names (a mention entry aside).
enum class TipDocumente {
    Toate = 0,
    FacturiNormale = 1,
    FacturiProforme = 2,
    DocumenteInAlb = 3,
    FacturiPeriodice = 4,
    Avize = 5,
    AvizeNefacturate = 6,
    FacturiProformePeriodice = 7,
    AvizeMentiune = 8  // "Avize " and a delivery-note mention
};
// The fixed names, indices 0 to 7, and their order in the type box.
const QStringList& tipuriDocumente();
const QList<TipDocumente>& ordineTipuri();
inline const QString prefixMentiune = QStringLiteral("Avize ");
// True when the text is none of the fixed names (an entry that names a mention).
bool eCategorieAvizMentiuni(const QString& categorie);
// The series kind a type lists: 1, 3, 5, or 0 (no series); -1 for every series.
int getTipSerie(TipDocumente tip);

enum class StareDocumente { Toate = 0, Anulate = 1, Inregistrate = 2 };
const QStringList& stariDocumente();
enum class Perioada { DataDocumentelor = 0, DataScadentei = 1 };
const QStringList& perioade();

// The list's visible columns and the hidden ones, in the order the rows carry them.
enum Coloana {
    ColSerie = 0,
    ColNumar,
    ColData,
    ColBeneficiar,
    ColTotalValoare,
    ColTotalTva,
    ColDiscount,
    ColTotalPlata,
    ColMoneda,
    ColTip,
    ColAnulat,
    ColId,
    NrColoane
};

struct Filtru {
    int idFurnizor = 0;
    bool doar100 = true;
    QString produs;               // a fragment of a line's name, any case; blanks around ignored
    std::optional<int> idClient;  // one client
    Perioada perioada = Perioada::DataDocumentelor;
    std::optional<QDate> dataInitiala, dataFinala;  // the period applies only when both are given
    std::optional<int> idMoneda;
    qint64 numar = 0;  // above 0: that number (past 32 bits: no document)
    std::optional<int> idGestiune;
    TipDocumente tip = TipDocumente::Toate;
    QString mentiune;  // for AvizeMentiune
    StareDocumente stare = StareDocumente::Toate;
    QString serie;  // empty: every series
    // The order: a visible column ascending or descending; none: newest first.
    std::optional<int> coloanaOrdine;
    bool descrescator = false;
};

struct Interogare {
    QString sql;
    QVariantList valori;
};
// The list statement of the filters.
Interogare construiesteInterogare(const Filtru& f);

// One row of the list.
struct RandDocument {
    int id = 0;
    QString serie;
    int numar = 0;
    bool periodic = false;  // a recurring template: "periodic" in the number column
    QDate data;
    QString beneficiar;  // "" for a document without a client
    double totalValoare = 0, totalTva = 0, discountProcent = 0, totalPlata = 0;
    QString moneda;
    int tip = 0;
    int anulat = 0;
    QString text(int coloana) const;  // the cell as the list shows it
};

// The rows of one list statement, read in pages so a long list never holds the caller up. The
// statement runs on its own read-only transaction of the given connection.
class Cititor {
public:
    explicit Cititor(const Filtru& f, QSqlDatabase db = bd::conexiune());
    ~Cititor();
    // Up to `maxim` further rows; fewer (or none) at the end.
    QList<RandDocument> urmatoarele(int maxim);
    bool terminat() const { return terminat_; }

private:
    std::unique_ptr<bd::Interogare> q_;
    bool terminat_ = false;
};
// Every row at once (small lists, tests).
QList<RandDocument> toateRandurile(const Filtru& f);

// A statement the list's index cannot give in its order from the first rows on (a product's lines searched,
// every row sorted by a column, one number's documents): read on a worker, never on the caller's thread.
bool cereFundal(const Filtru& f);
// Reads the list of f on a worker (`lucru`, which a newer read or its end drops): `pagina` gets the rows on
// the receiver's thread, the first page (maybe empty) as soon as it is read, then the rest in pages; `gata`
// the end or the failure. Nothing arrives after the request was dropped.
void citesteInFundal(bd::LucruFundal& lucru, QObject* receptor, const Filtru& f,
                     std::function<void(const QList<RandDocument>&)> pagina, bd::LucruFundal::Gata gata);

std::optional<QDate> getDataFactura(int idFactura);

// The fillers of the filter boxes.
QStringList getMentiuniAvize(int idFurnizor, QSqlDatabase db = bd::conexiune());  // distinct, non-empty, in order
QStringList getMonediFurnizor(int idFurnizor);  // codes of the currencies the firm's documents use
// The firm's series of a kind (getTipSerie: -1 every kind, 0 none), in order.
QStringList getSerii(int idFurnizor, int tipSerie);
QString getSerieFacturi(int idFurnizor);  // "" when missing

}  // namespace modListaDocumente

// a growing list of rows moves them in memory instead of copying each
Q_DECLARE_TYPEINFO(modListaDocumente::RandDocument, Q_RELOCATABLE_TYPE);
