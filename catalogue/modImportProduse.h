#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Import of catalogue products from a workbook (.xls, .xlsx) or a delimited .csv text: every sheet row
// of a range becomes one new `produse` row, all in one transaction. Each field comes from a sheet column
// A to Z or from a fixed choice; the choices are kept in the settings group ImportProduse.
namespace modImportProduse {

inline const QString nespecificat = QStringLiteral("Nespecificat");
inline const QString toateMarfa = QStringLiteral("Toate marfa");
inline const QString toateServicii = QStringLiteral("Toate servicii");

enum class Camp { Denumire, Pret, UM, CotaTVA, Cod, Tip };
QString elementColoana(QChar litera);  // "Coloana A"
QStringList elemente(Camp c);          // fixed choices first, then "Coloana A" to "Coloana Z"
// The stored form of a chosen item: its last character ("t" for "Nespecificat"), or for the kind list
// the whole text of a fixed choice.
QString getColoana(Camp c, const QString& element);
int coloanaElement(const QString& element);  // 1 for "Coloana A"; 0 for a fixed choice

struct Alegeri {
    QString denumire = QStringLiteral("Coloana A");
    QString pret = QStringLiteral("Coloana B");
    QString um = nespecificat;
    QString cotaTVA = nespecificat;
    QString cod = QStringLiteral("Coloana A");
    QString tip = toateMarfa;
    QString& operator[](Camp c);
    const QString& operator[](Camp c) const;
};
bool coloaneDistincte(const Alegeri& a);

struct Optiuni {
    QString cale;
    Alegeri alegeri;
    bool sterge = false;
    QString randInceput = QStringLiteral("1");
    QString randSfarsit = QStringLiteral("1");
};
void incarcaOptiuni(Optiuni& o);
bool salveazaOptiuni(const Optiuni& o);

inline constexpr int randMaxim = 32766;

// The products the delete option would remove (nothing uses them: no stock, initial stock, receipt or
// document stock line) and those it keeps. Errors rise.
struct ProduseExistente {
    int deSters = 0;
    int pastrate = 0;
};
ProduseExistente numaraProduseExistente();
int stergeProduseNefolosite();  // inside the caller's transaction, with their preferential prices
// The refusal of an import whose delete, counted as it ran, would have removed `deSters` products where the question
// told `spuse`.
QString mesajStergereDepasita(int deSters, int spuse);

struct CerereImport {
    bool csv = false;
    QString separator = QStringLiteral(",");
    QString cale;
    Alegeri alegeri;
    int idMoneda = 0;
    QString cotaFixa;  // the rate chosen in the general options
    QString umFixa = QStringLiteral("buc");
    bool sterge = false;
    QString randInceput = QStringLiteral("1");
    QString randSfarsit = QStringLiteral("1");
};

enum class Rezultat {
    Importat,
    FisierInexistent,
    TipFisierGresit,
    ColoaneNedistincte,
    RanduriGresite,
    StergereInterzisa,
    StergereRefuzata,
    StergereDepasita,  // the delete would have removed more products than the question told: nothing done
    EroareStergere,
    CotaInexistenta,
    MonedaLipsa,    // no currency chosen (an empty list): nothing done
    MonedaStearsa,  // the currency chosen was deleted on another desk since the window listed it: nothing stored
    RandRefuzat,    // no name, or goods without a code
    EroareImport,
};
struct RezultatImport {
    Rezultat rezultat = Rezultat::EroareImport;
    int importati = 0;
    int sarite = 0;  // rows whose code or name a product already has
    int stersi = 0;
    int randEroare = 0;
};

// The whole run, with its checks, question and messages. `inainteDeCommit` runs after the last row and
// before the commit (the window stores its choices there), again if the write runs again. The delete, the rows and
// the commit wait a bounded time on rows another operation holds (bd::scrieLimitat): cut, nothing is stored and the
// cause is told in one warning box.
RezultatImport importa(const CerereImport& c, const std::function<bool()>& inainteDeCommit = {});

}  // namespace modImportProduse
