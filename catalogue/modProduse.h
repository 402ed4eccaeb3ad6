#pragma once
#include <QDate>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <exception>
#include <optional>

// The product catalogue (table produse): the shared product record, its readers, the product lists
// behind the product boxes and their search, name lookups, the stock-use checks, preferential prices,
// the bulk VAT change and the month/year placeholders of line texts. No widgets here: the product box
// itself is filled by frmCautareProdus.
namespace modProduse {

// The key of a document line's catalogue product (facturiproduse: idprodus and codprodus naming produse's id and code;
// a product's code change carries it to its lines). A line names a product only through it; a delete of the product
// lets its lines go first (their id emptied, the copy of the name and code kept).
inline const QString cheieLinieProdus = QStringLiteral("FK_FPRODUSE_PRODUS");

// A product's code change or delete under way on this desk: its mark (blocari::scrieMarcaj, kind
// CodOperatieBlocare::Produs, on the product), committed in a write of its own before the change's write, so that
// registrations naming the product wait for the change (produseInSchimbare) instead of racing it and then store with
// the product's code as the change left it. The mark names the change's attachment: it holds exactly as long as the
// change, however long its write runs, and a desk that dies leaves it holding nobody. A mark that cannot be written
// fails the change before it begins (the constructor throws). `elibereaza` (and the destructor, if not called) removes
// it; a removal that fails is logged, never thrown: the mark then holds nobody once its attachment is gone.
class SchimbareProdus {
public:
    SchimbareProdus(int id, QSqlDatabase db);
    ~SchimbareProdus();
    void elibereaza() noexcept;
    SchimbareProdus(const SchimbareProdus&) = delete;
    SchimbareProdus& operator=(const SchimbareProdus&) = delete;

private:
    QSqlDatabase db_;
    int id_;
    int rand_;  // the mark's row; 0 once removed
};
// The products whose code change or delete runs now on a desk (a mark whose attachment lives), read in `db`'s view,
// taking nothing.
QSet<int> produseInSchimbare(QSqlDatabase db);

struct DateProdus {
    int id = 0;  // -1: no such product (readers by id and by code, and lines that are not in the catalogue)
    QString denumire;
    QString cod;
    QString um;
    double pret = 0;
    int idmoneda = 0;
    double cotaTVA = 0;
    qint16 idexplicatieTVA = 0;  // -1 none for the readers by id and by code, 0 none for the others
    qint16 tip = 0;              // 0 service, 1 goods, 2 accommodation service
    double procentTaxa = 0;
    QString codArticol;  // filled only by the accounting export
};

// The column a product box searches.
enum class Coloana { Denumire, Cod };

// Readers. getDateProdus / getDateProdusDupaCod trap a database error (logged and shown) and then
// give the empty record; citesteProdus / cautaDateProdus let it rise.
DateProdus getDateProdus(int id);
DateProdus getDateProdusDupaCod(const QString& cod);
DateProdus citesteProdus(int id);
// By code when the code is not empty, else by exact name; else the newest stored document line of that
// code or name, as a product that is not in the catalogue (id -1) priced in its document's currency;
// else the empty record.
DateProdus cautaDateProdus(const QString& denumire, const QString& cod);

// Lists hold id, denumire, cod and tip; they are as long as the rows actually read. A trapped
// database error (logged and shown) gives an empty list.
QList<DateProdus> getListaProduse();
// The first `primele` products of that list, by name (a box's first page).
QList<DateProdus> getListaProduse(int primele);
QList<DateProdus> getProduseByDenumire(const QString& text, Coloana coloana);

// What a product box shows after Enter: the products found, and whether the code search found nothing
// and names were searched instead.
struct RezultatCautare {
    QList<DateProdus> produse;
    bool dupaCod = false;  // the products were found in the code column
};
// Empty text: every product (and the by-code choice is dropped). A code that matches nothing is
// searched again as part of a name.
RezultatCautare cautaProduse(const QString& text, bool dupaCod);
// The same search on the given connection (a worker's); it throws, and raporteazaCautare logs and shows the
// failure as the search above does.
RezultatCautare cautaProduse(const QString& text, bool dupaCod, QSqlDatabase db);
void raporteazaCautare(const QString& text, const std::exception& e);

// The statement of the substring search in one column (one value: the typed text).
QString sqlCautare(Coloana coloana);
// The one pass of a box that searches the codes first (values: the text three times); column dupacod is
// 1 for the products whose code holds the text.
QString sqlCautareCodSiDenumire();

bool existaProdus(const QString& denumire);
int getIdProdus(const QString& denumire);  // 0 when none
bool existaProdusDuplicat(const QString& valoare, Coloana coloana, int idExclus);

// Whether a goods product (by code when given, else by name) is used by the stock tables.
bool esteFolositPeFacturi(const QString& cod, const QString& denumire);
bool esteInStocInitial(const QString& cod, const QString& denumire);
bool estePeStoc(const QString& cod, const QString& denumire);

double getPretPreferential(int idProdus, int idClient);  // 0 when none; the price alone, without its currency
void schimbaCotaTVA(double sursa, double destinatie);
int numaraProduseCuCota(double cota);  // the catalogue products of that rate

QString numeLuna(int luna);  // 1 "ianuarie" ... 12 "decembrie"
QString inlocuiesteLunaAn(const QString& text, std::optional<QDate> data = std::nullopt);

}  // namespace modProduse
