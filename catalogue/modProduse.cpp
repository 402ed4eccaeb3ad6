#include "catalogue/modProduse.h"
#include <algorithm>
#include <utility>
#include "catalogue/modPreturiPreferentiale.h"
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/ordinescanare.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/trigrame.h"

namespace modProduse {

SchimbareProdus::SchimbareProdus(int id, QSqlDatabase db)
    : db_(db), id_(id), rand_(blocari::scrieMarcaj(db, id, CodOperatieBlocare::Produs)) {}

SchimbareProdus::~SchimbareProdus() { elibereaza(); }

void SchimbareProdus::elibereaza() noexcept {
    if (rand_ == 0) return;
    const int rand = std::exchange(rand_, 0);
    try {
        blocari::stergeMarcaj(db_, rand);
    } catch (const std::exception& e) {
        // a lost link: the mark holds nobody once the server lets its attachment go (the desk ends it at its next
        // attach); anything else is logged and the mark goes with this attachment
        modErrorHandling::scrieEroare(QStringLiteral("0"), QString::fromUtf8(e.what()),
                                      QStringLiteral("SchimbareProdus::elibereaza"),
                                      QStringLiteral("produs ") + QString::number(id_));
    } catch (...) {
        modErrorHandling::scrieEroare(QStringLiteral("0"), QStringLiteral("eroare necunoscuta"),
                                      QStringLiteral("SchimbareProdus::elibereaza"),
                                      QStringLiteral("produs ") + QString::number(id_));
    }
}

QSet<int> produseInSchimbare(QSqlDatabase db) { return blocari::operanziMarcati(db, CodOperatieBlocare::Produs); }

namespace {

// Typed texts go in as one generous type: the column's own length would turn a longer text into an
// error instead of a search that finds nothing.
const QString valoareText = QStringLiteral("cast(? as varchar(8000))");
// A required column read as null: the read fails, as a null in such a column is a broken row.
constexpr long eroareNull = 94;

// produse.denumire and produse.cod, in characters
constexpr int lungimeDenumire = 300;
constexpr int lungimeCod = 50;

QString numeColoana(Coloana c) { return c == Coloana::Cod ? QStringLiteral("cod") : QStringLiteral("denumire"); }

void cereValoare(const bd::Interogare& q, const char* camp) {
    if (q.esteNull(QLatin1String(camp)))
        throw Eroare(eroareNull, QStringLiteral("Valoare nula in coloana produse.") + QLatin1String(camp));
}

// Fields 1 to 10 of a produse row. `explicatieLipsa` is what a null explanation reads as; with
// `pretCerut` a null price fails the read.
DateProdus dinRand(const bd::Interogare& q, qint16 explicatieLipsa, bool pretCerut) {
    for (const char* c : {"denumire", "um", "idmoneda", "cotatva", "tip"}) cereValoare(q, c);
    if (pretCerut) cereValoare(q, "pret");
    DateProdus p;
    p.id = int(q.intreg(QStringLiteral("id")));
    p.denumire = q.text(QStringLiteral("denumire"));
    p.cod = q.text(QStringLiteral("cod"));
    p.um = q.text(QStringLiteral("um"));
    p.pret = q.numar(QStringLiteral("pret"));
    p.idmoneda = int(q.intreg(QStringLiteral("idmoneda")));
    p.cotaTVA = q.numar(QStringLiteral("cotatva"));
    p.idexplicatieTVA = q.esteNull(QStringLiteral("idexplicatietva"))
                            ? explicatieLipsa
                            : qint16(q.intreg(QStringLiteral("idexplicatietva")));
    p.tip = qint16(q.intreg(QStringLiteral("tip")));
    p.procentTaxa = q.numar(QStringLiteral("procenttaxa"));
    return p;
}

DateProdus elementLista(const bd::Interogare& q) {
    DateProdus p;
    p.id = int(q.intreg(QStringLiteral("id")));
    p.denumire = q.text(QStringLiteral("denumire"));
    p.cod = q.text(QStringLiteral("cod"));
    p.tip = qint16(q.intreg(QStringLiteral("tip")));
    return p;
}

QList<DateProdus> citesteLista(const QString& sql, const QVariantList& valori, QSqlDatabase db = bd::conexiune()) {
    QList<DateProdus> lista;
    bd::Interogare q(db, sql, valori);
    while (q.next()) lista.append(elementLista(q));
    return lista;
}

// The hits of a search that reads them unsorted, each for its list, put in the scan's order once read
// (core/ordinescanare.h). A product read more than once for a list is kept once.
class Ordine {
public:
    void adauga(const bd::Interogare& q, QList<DateProdus>& lista) {
        randuri_.append({elementLista(q), q.esteNull(QStringLiteral("denumire")), &lista});
    }
    // Appends to each list given to adauga, in order.
    void sorteaza() {
        ordinescanare::sorteaza(randuri_, [](const Rand& r, qsizetype) {
            return ordinescanare::Loc{r.nul ? QByteArray() : r.p.denumire.toUtf8(), r.nul, r.p.id};
        });
        QList<QList<DateProdus>*> primite;  // the lists the product of this run of equal ids went to
        for (qsizetype i = 0; i < randuri_.size(); ++i) {
            Rand& r = randuri_[i];
            if (i == 0 || randuri_[i - 1].p.id != r.p.id) primite.clear();
            if (primite.contains(r.lista)) continue;
            primite.append(r.lista);
            r.lista->append(std::move(r.p));
        }
        randuri_.clear();
    }

private:
    struct Rand {
        DateProdus p;
        bool nul;
        QList<DateProdus>* lista;
    };
    QList<Rand> randuri_;
};

QList<DateProdus> citesteSortat(const QString& sql, const QVariantList& valori, QSqlDatabase db) {
    QList<DateProdus> lista;
    Ordine o;
    bd::Interogare q(db, sql, valori);
    while (q.next()) o.adauga(q, lista);
    o.sorteaza();
    return lista;
}

// The reader by id or by code: not found gives id -1; a database error is logged and shown and gives
// the empty record.
DateProdus citesteCuRaport(const QString& sql, const QVariant& valoare, const QString& context) {
    DateProdus p;
    try {
        bd::Interogare q(sql, {valoare});
        if (!q.next()) {
            p.id = -1;
            return p;
        }
        p = dinRand(q, -1, false);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare date produs: "), e,
                                     QStringLiteral("getDateProdus(...)"), context);
        p = DateProdus{};
    }
    return p;
}

// A goods product used by a stock table: by code when there is one, else by name.
bool folositDe(const QString& tabela, const QString& cod, const QString& denumire) {
    const bool dupaCod = !cod.isEmpty();
    const QString sql = QStringLiteral("select first 1 1 from ") + tabela +
                        QStringLiteral(" t inner join produse p on t.idprodus=p.id where p.") +
                        (dupaCod ? QStringLiteral("cod=") : QStringLiteral("denumire=")) + valoareText +
                        QStringLiteral(" and p.tip=1");
    bd::Interogare q(sql, {dupaCod ? cod : denumire});
    return q.next();
}

}  // namespace

DateProdus getDateProdus(int id) {
    return citesteCuRaport(QStringLiteral("select * from produse where id=?"), id,
                           QStringLiteral("id produs: ") + QString::number(id));
}

DateProdus getDateProdusDupaCod(const QString& cod) {
    if (cod.isEmpty()) {
        DateProdus p;
        p.id = -1;
        return p;
    }
    return citesteCuRaport(QStringLiteral("select * from produse where cod=") + valoareText, cod,
                           QStringLiteral("cod produs: ") + cod);
}

DateProdus citesteProdus(int id) {
    bd::Interogare q(QStringLiteral("select * from produse where id=?"), {id});
    if (!q.next()) return {};
    return dinRand(q, 0, true);
}

DateProdus cautaDateProdus(const QString& denumire, const QString& cod) {
    const bool dupaCod = !cod.isEmpty();
    const QString cheie = dupaCod ? cod : denumire;
    {
        bd::Interogare q(QStringLiteral("select * from produse where ") +
                             (dupaCod ? QStringLiteral("cod=") : QStringLiteral("denumire=")) + valoareText,
                         {cheie});
        if (q.next()) return dinRand(q, 0, true);
    }
    // A product typed freely on earlier documents: the newest line gives its unit, price, VAT rate and
    // kind, priced in its own document's currency (RON when the document names none).
    bd::Interogare l(QStringLiteral("select first 1 fp.*, f.idmoneda as monedadocument from facturiproduse fp "
                                    "left join facturi f on f.id=fp.idfactura where fp.") +
                         (dupaCod ? QStringLiteral("codprodus=") : QStringLiteral("produsdenumire=")) + valoareText +
                         QStringLiteral(" order by fp.id desc"),
                     {cheie});
    if (!l.next()) return {};
    if (l.esteNull(QStringLiteral("pret")))
        throw Eroare(eroareNull, QStringLiteral("Valoare nula in coloana facturiproduse.pret"));
    DateProdus p;
    p.id = -1;
    p.cotaTVA = l.numar(QStringLiteral("cotatva"));
    p.denumire = l.text(QStringLiteral("produsdenumire"));
    p.idexplicatieTVA = qint16(l.intreg(QStringLiteral("idexplicatietva")));
    p.cod = l.text(QStringLiteral("codprodus"));
    p.pret = l.numar(QStringLiteral("pret"));
    p.um = l.text(QStringLiteral("produsum"));
    p.tip = qint16(l.intreg(QStringLiteral("tipprodus")));
    if (l.esteNull(QStringLiteral("monedadocument"))) {
        const QVariant ron = bd::scalar(QStringLiteral("select first 1 idmoneda from monezi where nume='RON'"));
        p.idmoneda = ron.isValid() ? ron.toInt() : 1;
    } else {
        p.idmoneda = int(l.intreg(QStringLiteral("monedadocument")));
    }
    return p;
}

namespace {
// The typed text as the search copy holds the names and codes, and the tests on the copy.
const QString cheieDenumire =
    QStringLiteral("cast(upper(cast(? as varchar(300))) as varchar(1200) character set octets)");
const QString cheieCod = QStringLiteral("cast(upper(cast(? as varchar(50))) as varchar(200) character set octets)");
const QString testDenumire = QStringLiteral("k.cheiedenumire containing ") + cheieDenumire;
const QString testCod = QStringLiteral("k.cheiecod containing ") + cheieCod;
// equal names in the order they were added, whichever way they were found
const QString ordineCautare = QStringLiteral(" order by p.denumire||'',p.id");
// The index keeps the trigrams at every other byte of a name and a code (name: trigram * 2, code: * 2 + 1).
constexpr int pasTrigrame = 2;
// A trigram in this many products (or more) is read no faster than the scan (a larger catalogue raises it).
constexpr int pragTrigrama = 3000;

QString testColoana(Coloana c) { return c == Coloana::Cod ? testCod : testDenumire; }

QByteArray cheieCautata(QSqlDatabase db, const QString& text) { return trigrame::cheie(db, text, cheieDenumire); }

// How the rows of one trigram of a column are counted.
trigrame::Cerere cerereTrigrame(QSqlDatabase db, const QByteArray& cheie, Coloana coloana) {
    return {cheie,
            pasTrigrame,
            pragTrigrama,
            {db,
             QStringLiteral(" from produsecautaretrigrame where trigrama=cast(? as integer)*2+? order by trigrama,id"),
             {coloana == Coloana::Cod ? 1 : 0},
             QStringLiteral("gen_id(seq_produse_id,0)")}};
}

// The index's trigrams whose rows hold every product whose column holds the key, of each column; nothing for a
// column whose scan is as good.
QList<std::optional<QList<int>>> trigrameCautate(QSqlDatabase db, const QByteArray& cheie,
                                                 const QList<Coloana>& coloane) {
    QList<trigrame::Cerere> cereri;
    for (const Coloana c : coloane) cereri << cerereTrigrame(db, cheie, c);
    QList<std::optional<QList<int>>> alese = trigrame::celeMaiRare(cereri);
    for (qsizetype i = 0; i < alese.size(); ++i)
        if (alese[i])
            for (int& t : *alese[i]) t = t * 2 + (coloane[i] == Coloana::Cod ? 1 : 0);
    return alese;
}

// Every product with its copy: the scan.
const QString toate = QStringLiteral(" from produsecautare k join produse p on p.id=k.id where ");

// The products whose column holds the text, read from the index rows of one trigram of that column each (values:
// each trigram, then the text). A row holds its column's key up to 40 bytes, a longer one is read from the copy, so
// only the rows that hold the text reach the product's wide row. Unsorted: a product under two of the trigrams comes
// twice (Ordine keeps it once), and the engine's sort of every row read would cost more. `dupacod` is 1 for a code's
// row.
QString sqlTrigrame(const QList<Coloana>& coloane) {
    QStringList unul;
    for (const Coloana c : coloane) {
        const bool cod = c == Coloana::Cod;
        unul << QStringLiteral("select r.id,") + (cod ? QStringLiteral("1") : QStringLiteral("0")) +
                    QStringLiteral(
                        " as dupacod from produsecautaretrigrame r where r.trigrama=? and coalesce(r.cheie,"
                        "(select k.") +
                    (cod ? QStringLiteral("cheiecod") : QStringLiteral("cheiedenumire")) +
                    QStringLiteral(" from produsecautare k where k.id=r.id)) containing ") +
                    (cod ? cheieCod : cheieDenumire);
    }
    return QStringLiteral("select p.id,p.denumire,p.cod,p.tip,t.dupacod from (") +
           unul.join(QStringLiteral(" union all ")) + QStringLiteral(") t join produse p on p.id=t.id");
}

// The values of sqlTrigrame: each trigram with the text.
QVariantList valoriTrigrame(const QList<int>& trigrame, const QString& text) {
    QVariantList valori;
    for (const int t : trigrame) valori << t << text;
    return valori;
}

// The products of `din` whose column holds the text, sorted.
QString sqlColoana(Coloana coloana, const QString& din) {
    return QStringLiteral("select p.id,p.denumire,p.cod,p.tip") + din + testColoana(coloana) + ordineCautare;
}
}  // namespace

QString sqlCautare(Coloana coloana) {
    // CONTAINING on the narrow upper-cased copy: the same case-insensitive substring test, with no
    // wildcards in the typed text, several times faster than on the product rows. The hits are sorted
    // once found: walking the name index in order would visit every product.
    return sqlColoana(coloana, toate);
}

namespace {
QList<DateProdus> listaProduse(const QString& sql, const QVariantList& valori) {
    try {
        return citesteLista(sql, valori);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare afisare produse: "), e,
                                     QStringLiteral("getListaProduse(...)"), QString());
        return {};
    }
}
}  // namespace

QList<DateProdus> getListaProduse() {
    return listaProduse(QStringLiteral("select id,denumire,cod,tip from produse order by denumire"), {});
}

QList<DateProdus> getListaProduse(int primele) {
    return listaProduse(QStringLiteral("select first ? id,denumire,cod,tip from produse order by denumire"),
                        {qMax(primele, 0)});
}

namespace {
// An equal value is the only hit; other products that merely contain the text are not listed.
QList<DateProdus> cautaInColoana(QSqlDatabase db, const QString& text, Coloana coloana) {
    // a search's reads in the attachment's kept read-only transaction: none begun for each of them
    const bd::CitireComuna citire(db, bd::VedereCitire::Comis);
    const QString c = numeColoana(coloana);
    QList<DateProdus> exact = citesteLista(QStringLiteral("select first 1 id,denumire,cod,tip from produse where ") +
                                               c + QStringLiteral("=") + valoareText,
                                           {text}, db);
    if (!exact.isEmpty()) return exact;
    // No value is longer than its column: a longer text finds nothing (and would not fit the search's key).
    if (text.toUcs4().size() > (coloana == Coloana::Cod ? lungimeCod : lungimeDenumire)) return {};
    if (const auto t = trigrameCautate(db, cheieCautata(db, text), {coloana}).first())
        return citesteSortat(sqlTrigrame(QList<Coloana>(t->size(), coloana)), valoriTrigrame(*t, text), db);
    return citesteLista(sqlCautare(coloana), {text}, db);
}
}  // namespace

QList<DateProdus> getProduseByDenumire(const QString& text, Coloana coloana) {
    try {
        return cautaInColoana(bd::conexiune(), text, coloana);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare cautare produse: "), e,
                                     QStringLiteral("getProduseByDenumire(...)"),
                                     QStringLiteral("string cautat: ") + text);
        return {};
    }
}

QString sqlCautareCodSiDenumire() {
    return QStringLiteral("select p.id,p.denumire,p.cod,p.tip,iif(") + testCod + QStringLiteral(",1,0) as dupacod") +
           toate + testCod + QStringLiteral(" or ") + testDenumire + ordineCautare;
}

RezultatCautare cautaProduse(const QString& text, bool dupaCod, QSqlDatabase db) {
    RezultatCautare r;
    if (text.isEmpty()) {
        r.produse = citesteLista(QStringLiteral("select id,denumire,cod,tip from produse order by denumire"), {}, db);
        return r;
    }
    const qsizetype lungime = text.toUcs4().size();
    if (!dupaCod || lungime > lungimeCod) {
        r.produse = cautaInColoana(db, text, Coloana::Denumire);
        return r;
    }
    // Codes first: an equal code alone, else the codes that contain the text; the names only when no
    // code holds it, an equal name alone. One pass over the search copy answers both containment tests.
    r.dupaCod = true;
    const bd::CitireComuna citire(db, bd::VedereCitire::Comis);
    QList<DateProdus> numeEgal;
    {
        bd::Interogare q(
            db,
            QStringLiteral("select * from (select first 1 id,denumire,cod,tip,1 as dupacod from produse "
                           "where cod=") +
                valoareText +
                QStringLiteral(") union all select * from (select first 1 id,denumire,cod,tip,0 as dupacod "
                               "from produse where denumire=") +
                valoareText + QStringLiteral(")"),
            {text, text});
        while (q.next()) (q.intreg(QStringLiteral("dupacod")) == 1 ? r.produse : numeEgal).append(elementLista(q));
    }
    if (!r.produse.isEmpty()) return r;
    QList<DateProdus> dupaNume;
    // the products of the code's rarest trigrams and of the name's, when both are rare enough
    const QByteArray cheie = cheieCautata(db, text);
    const QList<std::optional<QList<int>>> alese = trigrameCautate(db, cheie, {Coloana::Cod, Coloana::Denumire});
    if (alese[0] && alese[1]) {
        QList<Coloana> coloane(alese[0]->size(), Coloana::Cod);
        coloane += QList<Coloana>(alese[1]->size(), Coloana::Denumire);
        bd::Interogare q(db, sqlTrigrame(coloane), valoriTrigrame(*alese[0] + *alese[1], text));
        Ordine o;
        while (q.next()) o.adauga(q, q.intreg(QStringLiteral("dupacod")) == 1 ? r.produse : dupaNume);
        o.sorteaza();
    } else {
        bd::Interogare q(db, sqlCautareCodSiDenumire(), {text, text, text});
        while (q.next()) (q.intreg(QStringLiteral("dupacod")) == 1 ? r.produse : dupaNume).append(elementLista(q));
    }
    if (!r.produse.isEmpty()) return r;
    r.dupaCod = false;
    r.produse = numeEgal.isEmpty() ? dupaNume : numeEgal;
    return r;
}

void raporteazaCautare(const QString& text, const std::exception& e) {
    if (text.isEmpty())
        modErrorHandling::raporteaza(QStringLiteral("Eroare afisare produse: "), e,
                                     QStringLiteral("getListaProduse(...)"), QString());
    else
        modErrorHandling::raporteaza(QStringLiteral("Eroare cautare produse: "), e,
                                     QStringLiteral("getProduseByDenumire(...)"),
                                     QStringLiteral("string cautat: ") + text);
}

RezultatCautare cautaProduse(const QString& text, bool dupaCod) {
    try {
        return cautaProduse(text, dupaCod, bd::conexiune());
    } catch (const std::exception& e) {
        raporteazaCautare(text, e);
        return {};
    }
}

bool existaProdus(const QString& denumire) {
    bd::Interogare q(QStringLiteral("select first 1 id from produse where denumire=") + valoareText, {denumire});
    return q.next();
}

int getIdProdus(const QString& denumire) {
    bd::Interogare q(QStringLiteral("select first 1 id from produse where denumire=") + valoareText, {denumire});
    return q.next() ? int(q.intreg(QStringLiteral("id"))) : 0;
}

bool existaProdusDuplicat(const QString& valoare, Coloana coloana, int idExclus) {
    if (valoare.isEmpty()) return false;
    QString sql = QStringLiteral("select first 1 id from produse where ") + numeColoana(coloana) + QStringLiteral("=") +
                  valoareText;
    QVariantList valori{valoare};
    if (idExclus > 0) {
        sql += QStringLiteral(" and id<>?");
        valori << idExclus;
    }
    bd::Interogare q(sql, valori);
    return q.next();
}

bool esteFolositPeFacturi(const QString& cod, const QString& denumire) {
    return folositDe(QStringLiteral("facturiprodusestoc"), cod, denumire);
}
bool esteInStocInitial(const QString& cod, const QString& denumire) {
    return folositDe(QStringLiteral("stocinitial"), cod, denumire);
}
bool estePeStoc(const QString& cod, const QString& denumire) {
    return folositDe(QStringLiteral("stoc"), cod, denumire);
}

double getPretPreferential(int idProdus, int idClient) {
    const auto p = modPreturiPreferentiale::pretPreferential(idProdus, idClient);
    return p ? p->pret : 0.0;
}

void schimbaCotaTVA(double sursa, double destinatie) {
    // a product another desk changed after this snapshot began is an update conflict: run again in a new snapshot,
    // which moves that product too
    bd::limitat([&] {
        bd::dinNouLaConflict([&] {
            bd::Tranzactie t;
            bd::executa(QStringLiteral("update produse set cotatva=? where cotatva=?"), {destinatie, sursa});
            t.commit();
        });
    });
}

int numaraProduseCuCota(double cota) {
    return bd::scalar(QStringLiteral("select count(*) from produse where cotatva=?"), {cota}).toInt();
}

QString numeLuna(int luna) {
    static const char* const nume[] = {"ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
                                       "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    return luna >= 1 && luna <= 12 ? QString::fromLatin1(nume[luna - 1]) : QString();
}

QString inlocuiesteLunaAn(const QString& text, std::optional<QDate> data) {
    const QDate d = data && data->isValid() ? *data : ceas::azi();
    QList<std::pair<QString, QString>> tabel;
    tabel.append({QStringLiteral("#LUNA#"), numeLuna(d.month())});
    for (int k = 1; k <= 12; ++k) tabel.append({QStringLiteral("#LUNA-%1#").arg(k), numeLuna(d.addMonths(-k).month())});
    for (int k = 1; k <= 12; ++k) tabel.append({QStringLiteral("#LUNA+%1#").arg(k), numeLuna(d.addMonths(k).month())});
    if (text.contains(QStringLiteral("#AN"))) {
        tabel.append({QStringLiteral("#AN#"), QString::number(d.year())});
        for (int k = 1; k <= 99; ++k) tabel.append({QStringLiteral("#AN+%1#").arg(k), QString::number(d.year() + k)});
        for (int k = 1; k <= 99; ++k) tabel.append({QStringLiteral("#AN-%1#").arg(k), QString::number(d.year() - k)});
    }
    QString r = text;
    for (const auto& [cheie, valoare] : tabel) r.replace(cheie, valoare, Qt::CaseSensitive);
    return r;
}

}  // namespace modProduse
