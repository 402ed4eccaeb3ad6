/*
 * Reads, saves and deletes the firms of furnizori, with their pictures, their series and the next
 * number of their documents. The editor's save and the delete each do their work in one
 * transaction inside a lambda that the conflict wrappers may run again, so whatever a run builds
 * has to start afresh inside it. The delete first gathers what the firm owns through continut,
 * lets the caller ask about it, then counts again under row locks and refuses when something was
 * added. Its statements come from one ordered table of steps that removes dependent rows before
 * the rows they point to. Errors rise to the caller, except in the picture functions that work
 * with a file path, which report them themselves.
 */
#include "partners/modFurnizori.h"
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/fisierbinar.h"
#include "core/fisierobisnuit.h"
#include "core/jurnal.h"
#include "core/motive.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "partners/modSerii.h"

namespace modFurnizori {

// ---- Lookups ----

QString getCIFFurnizor(int idFurnizor) {
    // A missing firm and a NULL code both come back as the empty text.
    return bd::scalar(QStringLiteral("select cif from furnizori where id=?"), {idFurnizor}).toString();
}

QString getDenumireFurnizor(int idFurnizor) {
    return bd::scalar(QStringLiteral("select denumire from furnizori where id=?"), {idFurnizor}).toString();
}

bool estePlatitorTVA(int idFurnizor) {
    return estePlatitorTva(bd::scalar(QStringLiteral("select platitortva from furnizori where id=?"), {idFurnizor}));
}

bool areTVALaIncasare(int idFurnizor) {
    const QVariant v = bd::scalar(QStringLiteral("select tvalaincasare from furnizori where id=?"), {idFurnizor});
    // A missing firm and a NULL column give false, and so does a stored value other than 1.
    return !v.isNull() && v.toInt() == 1;
}

void getIntocmitor(int idFurnizor, QString& nume, QString& cnp) {
    // Both texts are emptied before the query, so a missing firm cannot leave the caller with the
    // previous firm's person.
    nume.clear();
    cnp.clear();
    bd::Interogare q(QStringLiteral("select intocmitnume,intocmitcnp from furnizori where id=?"), {idFurnizor});
    if (!q.next()) return;
    nume = q.text(QStringLiteral("intocmitnume"));
    cnp = q.text(QStringLiteral("intocmitcnp"));
}

// One match on either the name or the fiscal code is enough, and the lowest id wins when several
// firms match. idExclus leaves out one firm, such as the one being edited; -1 means no other firm
// matches.
int getIdFurnizor(const QString& denumire, const QString& cif, int idExclus) {
    const QVariant v =
        bd::scalar(QStringLiteral("select first 1 id from furnizori where (denumire=? or cif=?) and id<>? order by id"),
                   {denumire, cif, idExclus});
    return v.isValid() ? v.toInt() : -1;
}

// Gives away the clients that other firms also use, so that deleting this firm's clients leaves
// them alone. The three updates run in turn and a moved client no longer has this idfurnizor, so
// documents decide before receipts, and receipts before payments. Among several firms the highest
// id wins: a client of firm 1 found on documents of firms 2 and 5 goes to firm 5. The caller
// supplies the transaction.
void transferaClientiComuni(int idFurnizor) {
    // a client another firm's document, receipt or payment names goes to that firm (their keys keep it)
    for (const char* tabel : {"facturi", "chitante", "plati"})
        bd::executa(QStringLiteral("update clienti set idfurnizor=(select max(f.idfurnizor) from %1 f "
                                   "where f.idclient=clienti.id and f.idfurnizor<>?) "
                                   "where idfurnizor=? and id in (select idclient from %1 where idfurnizor<>?)")
                        .arg(QLatin1String(tabel)),
                    {idFurnizor, idFurnizor, idFurnizor});
}

// ---- Next document number ----

int getNumarUrmator(int idFurnizor, numerotare::Familie familie, const QString& serie, const QDate& data,
                    QSqlDatabase db) {
    // Proformas and delivery notes count in families of their own; any other family is numbered as
    // an invoice, with the invoice condition and the invoice default series.
    const bool estePro = familie == numerotare::Familie::Proforma;
    const bool esteAviz = familie == numerotare::Familie::Aviz;
    const numerotare::Familie f = estePro || esteAviz ? familie : numerotare::Familie::Factura;
    const int tipSerie = estePro ? CodTipSerie::Proforme : esteAviz ? CodTipSerie::Avize : CodTipSerie::Facturi;
    // An empty series means the firm's default for this kind of document. From here on the query,
    // the counter and the message use this resolved series, not the argument.
    const QString serieFolosita = serie.isEmpty() ? modSerii::getSerieImplicita(idFurnizor, tipSerie) : serie;

    qint64 maxim = 0;
    QString sql = QStringLiteral("select max(numar) from facturi where ") + numerotare::conditie(f) +
                  QStringLiteral(" and idfurnizor=? and serie=?");
    QVariantList valori{idFurnizor, serieFolosita};
    if (estePro) {
        maxim = bd::scalar(db, sql, valori).toLongLong();
        // the firm's counter keeps the numbers of deleted proformas of its current series
        const QVariant curenta =
            bd::scalar(db, QStringLiteral("select serieproforme from furnizori where id=?"), {idFurnizor});
        // The counter holds one number for the firm, so it may raise the result only for the
        // series the firm uses now. With 12 as the highest stored proforma and 15 in the counter,
        // the current series continues at 16; another series whose highest is 12 continues at 13.
        if (curenta.isValid() && curenta.toString() == serieFolosita)
            maxim = qMax<qint64>(maxim, nrMaxProforma(idFurnizor, db));
    } else {
        // With the yearly reset on, only documents of the year of data count, or of the current
        // year when data is invalid. The first document of a year then finds no maximum and gets
        // 1. The year is appended last because its "?" stands last in the statement. Proformas
        // never come through this branch.
        if (tabelsetari::ResetareNumerotare.da()) {
            const QDate zi = data.isValid() ? data : ceas::azi();
            sql += QStringLiteral(" and extract(year from data)=?");
            valori.append(zi.year());
        }
        maxim = bd::scalar(db, sql, valori).toLongLong();
    }
    // Tested before the addition, so the number returned is at most numarMaxim and the narrowing
    // to int below stays within that bound.
    if (maxim >= numarMaxim)
        throw NumarMaximAtins(0, QStringLiteral("Seria '%1' a ajuns la numarul maxim %2. Definiti o serie noua "
                                                "pentru documentele urmatoare.")
                                     .arg(serieFolosita)
                                     .arg(numarMaxim));
    // An empty series gives a NULL maximum, read as 0, and a negative one is raised to 0, so
    // numbering starts at 1 at the lowest.
    return int(qMax<qint64>(maxim, 0) + 1);
}

// Takes the larger of two counters, the one in the firm's row and the highest nrmaxim of its
// proforma rows in numerotare. Each is wrapped in coalesce because maxvalue gives NULL as soon as
// one argument is NULL. rdb$database has exactly one row, so the statement returns one value even
// for an unknown firm, and that value is then 0.
int nrMaxProforma(int idFurnizor, QSqlDatabase db) {
    return bd::scalar(db,
                      QStringLiteral("select maxvalue(coalesce((select nrmaxproforma from furnizori where id=?), 0), "
                                     "coalesce((select max(nrmaxim) from numerotare where idfurnizor=? and "
                                     "familie=?), 0)) from rdb$database"),
                      {idFurnizor, idFurnizor, int(numerotare::Familie::Proforma)})
        .toInt();
}

// ---- Pictures ----

namespace {
// A column name cannot be bound as a parameter, so it is put into the statement's text; it comes
// from the enum and never from a caller's string.
QString coloanaImagine(Imagine tip) {
    return tip == Imagine::Antet ? QStringLiteral("antet") : QStringLiteral("fundal");
}

// Stores a picture file in the firm's row. The file is read before the transaction begins, so an
// unreadable file opens none. Every standard exception ends here in a report that names the
// operation and the firm; the caller gets no sign of the failure.
void pune(int idFurnizor, const QString& cale, Imagine tip) {
    const bool antet = tip == Imagine::Antet;
    try {
        const Clepsidra clepsidra;
        const QByteArray date = citesteFisier(cale);
        bd::limitat([&] {
            bd::Tranzactie t;
            scrieImagine(idFurnizor, tip, date);
            t.commit();
        });
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(
            antet ? QStringLiteral("Eroare salvare imagine antet furnizor in baza de date: ")
                  : QStringLiteral("Eroare salvare imagine fundal furnizor in baza de date: "),
            e, antet ? QStringLiteral("puneImagineAntet: ") : QStringLiteral("puneImagineFundal: "),
            QStringLiteral("id furnizor: ") + QString::number(idFurnizor));
    }
}

// Writes the stored picture to a file. The picture is read and tested for emptiness first, so a
// firm without one leaves an existing file at cale untouched. A failed write is turned into an
// exception to reach the same report as the other errors.
void scoate(int idFurnizor, const QString& cale, Imagine tip) {
    const bool antet = tip == Imagine::Antet;
    try {
        const Clepsidra clepsidra;
        const QByteArray date = citesteImagine(idFurnizor, tip);
        if (date.isEmpty()) throw Eroare(94, QStringLiteral("Furnizorul nu are imagine memorata"));
        // a link at the name is replaced, never written through; a file there keeps its mode
        if (!scrieFisierIntreg(cale, date, permisiuniDePastrat(cale, permisiuniImplicite)))
            throw EroareFisier(75,
                               QStringLiteral("Fisierul %1 nu poate fi scris. Verificati drepturile asupra folderului "
                                              "si locul liber pe disc, apoi repetati operatia.")
                                   .arg(cale),
                               QStringLiteral("Tarvelo.File"));
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(
            antet ? QStringLiteral("Eroare extragere imagine antet furnizor in baza de date: ")
                  : QStringLiteral("Eroare extragere imagine fundal furnizor in baza de date: "),
            e, antet ? QStringLiteral("scoateAntetFurnizor: ") : QStringLiteral("scoateFundalFurnizor: "),
            QStringLiteral("id furnizor: ") + QString::number(idFurnizor));
    }
}
}  // namespace

QList<RandFurnizor> listaFurnizori() {
    bd::Interogare q(
        QStringLiteral("select denumire,cif,nrregcom,sediu,platitortva,id from furnizori order by denumire"));
    QList<RandFurnizor> r;
    while (q.next())
        r.append({q.text(QStringLiteral("denumire")), q.text(QStringLiteral("cif")), q.text(QStringLiteral("nrregcom")),
                  q.text(QStringLiteral("sediu")), q.intreg(QStringLiteral("platitortva")) != 0,
                  int(q.intreg(QStringLiteral("id")))});
    return r;
}

std::optional<DateFurnizor> citesteFurnizor(int idFurnizor) {
    bd::Interogare q(
        QStringLiteral("select denumire,seriefacturi,serieproforme,serieavize,seriechitante,cif,capitalsocial,nrregcom,"
                       "sediu,punctlucru,banca,cont,telefon,adresacorespondenta,fax,email,paginaweb,altedate,"
                       "intocmitnume,intocmitcnp,platitortva,tvalaincasare from furnizori where id=?"),
        {idFurnizor});
    if (!q.next()) return std::nullopt;
    DateFurnizor d;
    // Pairs each text field with its column, and the loop below fills them by name, so the order
    // here is free. A new text column has to be added to the select above, to this list, and to
    // coloaneRand and valoriRand for the save.
    const QList<QPair<QString*, const char*>> texte = {{&d.denumire, "denumire"},
                                                       {&d.cif, "cif"},
                                                       {&d.nrregcom, "nrregcom"},
                                                       {&d.sediu, "sediu"},
                                                       {&d.punctlucru, "punctlucru"},
                                                       {&d.banca, "banca"},
                                                       {&d.cont, "cont"},
                                                       {&d.telefon, "telefon"},
                                                       {&d.fax, "fax"},
                                                       {&d.email, "email"},
                                                       {&d.paginaweb, "paginaweb"},
                                                       {&d.intocmitnume, "intocmitnume"},
                                                       {&d.intocmitcnp, "intocmitcnp"},
                                                       {&d.seriefacturi, "seriefacturi"},
                                                       {&d.serieproforme, "serieproforme"},
                                                       {&d.serieavize, "serieavize"},
                                                       {&d.seriechitante, "seriechitante"},
                                                       {&d.altedate, "altedate"},
                                                       {&d.adresacorespondenta, "adresacorespondenta"}};
    for (const auto& t : texte) *t.first = q.text(QString::fromLatin1(t.second));
    // areCapital keeps a NULL capital apart from a stored 0; when it is false, capitalsocial keeps
    // its default and should not be read as a stored amount.
    d.areCapital = !q.esteNull(QStringLiteral("capitalsocial"));
    if (d.areCapital) d.capitalsocial = q.numar(QStringLiteral("capitalsocial"));
    d.platitorTva = estePlatitorTva(q.valoare(QStringLiteral("platitortva")));
    // VAT on collection has meaning only for a VAT payer, so a flag left set on a firm that no
    // longer pays VAT reads as false.
    d.tvaLaIncasare = d.platitorTva && q.intreg(QStringLiteral("tvalaincasare")) != 0;
    return d;
}

// There are two levels of absence: no value at all means the firm is missing, while a missing
// series inside the result means its column is NULL. A series stored as empty text stays an empty
// text and is not confused with NULL.
std::optional<SeriiStocate> citesteSerii(int idFurnizor) {
    bd::Interogare q(
        QStringLiteral("select seriefacturi,serieproforme,serieavize,seriechitante from furnizori where id=?"),
        {idFurnizor});
    if (!q.next()) return std::nullopt;
    auto serie = [&](const char* col) -> std::optional<QString> {
        const QString c = QString::fromLatin1(col);
        if (q.esteNull(c)) return std::nullopt;
        return q.text(c);
    };
    return SeriiStocate{serie("seriefacturi"), serie("serieproforme"), serie("serieavize"), serie("seriechitante")};
}

QByteArray citesteImagine(int idFurnizor, Imagine tip) {
    return bd::scalar(QStringLiteral("select %1 from furnizori where id=?").arg(coloanaImagine(tip)), {idFurnizor})
        .toByteArray();
}

void scrieImagine(int idFurnizor, Imagine tip, const QByteArray& date) {
    // Empty bytes clear the picture: they are bound as a typed NULL, so the column ends up NULL
    // and not as an empty blob.
    const QVariant valoare = date.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(date);
    // An update that touches no row means the firm was deleted meanwhile. The exception leaves the
    // caller's transaction before its commit, so what was written earlier in it is not kept.
    if (bd::executa(QStringLiteral("update furnizori set %1=? where id=?").arg(coloanaImagine(tip)),
                    {valoare, idFurnizor}) != 1)
        throw Eroare(0, QStringLiteral("Furnizorul nu mai exista in baza de date!"));
}

// A missing file and one that cannot be opened raise different error codes, 53 and 75, each with
// its own text. An empty file raises nothing: it gives empty bytes, which scrieImagine stores as
// NULL.
QByteArray citesteFisier(const QString& cale) {
    QFile f(cale);
    if (!f.exists()) throw EroareFisier(53, textFisierLipsa(cale), QStringLiteral("Tarvelo.File"));
    if (!f.open(QIODevice::ReadOnly))
        throw EroareFisier(75, textFisierNecitit(cale, motivFisier(f, QStringLiteral("citesteFisier"), cale)),
                           QStringLiteral("Tarvelo.File"));
    return f.readAll();
}

void puneImagineAntet(int idFurnizor, const QString& cale) { pune(idFurnizor, cale, Imagine::Antet); }
void puneImagineFundal(int idFurnizor, const QString& cale) { pune(idFurnizor, cale, Imagine::Fundal); }
void scoateAntetFurnizor(int idFurnizor, const QString& cale) { scoate(idFurnizor, cale, Imagine::Antet); }
void scoateFundalFurnizor(int idFurnizor, const QString& cale) { scoate(idFurnizor, cale, Imagine::Fundal); }

// ---- Firm editor ----

namespace {
// The values stand in exactly the order of coloaneRand, 22 in all. The insert and the update both
// bind by position, so a value added or moved here without the same change there would land in
// another column.
QVariantList valoriRand(const DateFurnizor& d) {
    return {d.denumire,
            d.cif,
            d.nrregcom,
            d.sediu,
            d.punctlucru,
            d.banca,
            d.cont,
            d.telefon,
            d.fax,
            d.email,
            d.paginaweb,
            d.altedate,
            d.platitorTva ? 1 : 0,
            d.tvaLaIncasare ? 1 : 0,
            d.seriefacturi,
            d.serieproforme,
            d.serieavize,
            d.seriechitante,
            d.intocmitnume,
            d.intocmitcnp,
            modGeneral::rotunjeste(d.capitalsocial, 2),
            d.adresacorespondenta};
}
// The names are separated by bare commas because the update splits this text at them; a blank
// after a comma would become part of the name. The insert also writes out one question mark for
// each name, so its list grows together with this one.
const QString coloaneRand = QStringLiteral(
    "denumire,cif,nrregcom,sediu,punctlucru,banca,cont,telefon,fax,email,paginaweb,altedate,platitortva,"
    "tvalaincasare,seriefacturi,serieproforme,serieavize,seriechitante,intocmitnume,intocmitcnp,capitalsocial,"
    "adresacorespondenta");

// The bytes of a pending picture choice: nothing to do, clear, or the file's bytes.
struct ImaginePregatita {
    // With schimba set and date empty, the picture is cleared; with schimba unset, date is
    // ignored.
    bool schimba = false;
    QByteArray date;
};
// Turns the editor's choice into one of three results: an empty text changes nothing,
// imagineStearsa asks for removal, and any other text is a path whose bytes are read at once. A
// read failure rises from here.
ImaginePregatita pregatesteImagine(const QString& alegere, bool adaugare) {
    ImaginePregatita p;
    if (alegere.isEmpty()) return p;
    if (alegere == imagineStearsa) {
        p.schimba = !adaugare;  // a new firm has nothing to remove
        return p;
    }
    p.schimba = true;
    p.date = citesteFisier(alegere);
    return p;
}
}  // namespace

// Adds a firm when idFurnizor is empty, otherwise updates that firm, and returns its id. The row,
// the pictures, the series and the VAT mark on documents are committed together or not at all.
int salveazaFurnizor(std::optional<int> idFurnizor, const DateFurnizor& d, const QString& imagineAntet,
                     const QString& imagineFundal, const BlocareEditare* blocare,
                     const modSerii::SeriiNesalvate& nesalvate) {
    const bool adaugare = !idFurnizor;
    // the files are read before anything is written: an unreadable file stops the save whole
    const ImaginePregatita antet = pregatesteImagine(imagineAntet, adaugare);
    const ImaginePregatita fundal = pregatesteImagine(imagineFundal, adaugare);
    // nothing written is read from the firm's row: a registration's commit on it met meanwhile runs the save again
    return bd::limitat([&] {
        // A conflict runs this whole lambda again. The picture bytes were prepared outside it and
        // are reused, so a file that changes or disappears between two runs makes no difference.
        return bd::dinNouLaConflict([&] {
            bd::Tranzactie t;
            // Checked inside the transaction of the write, so an editor that has lost its lock
            // stops before anything is stored. A new firm has no row that could have been locked.
            if (blocare && !adaugare) blocare->verificaDetinuta();
            int id = idFurnizor.value_or(0);
            if (adaugare) {
                id = int(bd::insereaza(
                    QStringLiteral("insert into furnizori (") + coloaneRand +
                        QStringLiteral(",nrmaxproforma) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0) "
                                       "returning id"),
                    valoriRand(d)));
            } else {
                // Builds "update furnizori set denumire=?,cif=?,...,adresacorespondenta=? where
                // id=?". The id is appended after the row's values because its question mark is
                // the last one.
                QString sql = QStringLiteral("update furnizori set ");
                const QStringList coloane = coloaneRand.split(',');
                for (int i = 0; i < coloane.size(); ++i)
                    sql += (i ? QStringLiteral(",") : QString()) + coloane[i] + QStringLiteral("=?");
                sql += QStringLiteral(" where id=?");
                QVariantList v = valoriRand(d);
                v.append(id);
                // No row updated means the firm was deleted while it was being edited. Throwing
                // here prevents the steps below from adding series for a firm that no longer
                // exists.
                if (bd::executa(sql, v) != 1)
                    throw Eroare(0, QStringLiteral("Furnizorul nu mai exista in baza de date!"));
            }
            if (antet.schimba) scrieImagine(id, Imagine::Antet, antet.date);
            if (fundal.schimba) scrieImagine(id, Imagine::Fundal, fundal.date);
            // Series entered in the editor before the firm existed can be stored only now, when
            // the insert has given the id.
            if (adaugare) modSerii::salveazaSeriiNesalvate(nesalvate, id);
            // Documents of tip 6 carry the firm's VAT status in aretva, so a changed status is
            // passed on to them in the same transaction.
            bd::executa(QStringLiteral("update facturi set aretva=? where idfurnizor=? and tip=6"),
                        {d.platitorTva ? 1 : 0, id});
            modSerii::adaugaSerie(id, d.seriefacturi, CodTipSerie::Facturi);
            modSerii::adaugaSerie(id, d.serieproforme, CodTipSerie::Proforme);
            modSerii::adaugaSerie(id, d.serieavize, CodTipSerie::Avize);
            modSerii::adaugaSerie(id, d.seriechitante, CodTipSerie::Chitante);
            t.commit();
            return id;
        });
    });
}

// The length has to be a whole number from 1 to 20; a missing, fractional or out-of-range setting
// falls back to 3. So 20 is used as it is, while 21, 0 and 4.5 all give 3. The whole-number test
// comes before the conversion, which would otherwise cut 4.5 to 4.
int lungimeSerieFactura() {
    const auto n = tabelsetari::LungimeSerieFactura.numarStrict();
    if (!n || *n < 1 || *n != std::floor(*n) || *n > 20) return 3;
    return int(*n);
}

// Fills only the series that are still empty, so a series typed by the user stays. The invoice
// series comes from the firm's name, and the others are built on it: "ABC" proposes "ABCP", "ABCA"
// and "ABCC". An invoice series already present serves as the base in the same way.
void propuneSerii(const QString& denumire, SeriiCurente& s) {
    const QString nume = denumire.trimmed();
    if (nume.isEmpty()) return;
    if (s.facturi.isEmpty()) s.facturi = modGeneral::prescurteazaDenumire(nume, lungimeSerieFactura()).toUpper();
    // The abbreviation of a name can come out empty. Without this return the other series would be
    // proposed as the bare letters P, A and C.
    if (s.facturi.isEmpty()) return;
    if (s.proforme.isEmpty()) s.proforme = s.facturi + QLatin1Char('P');
    if (s.avize.isEmpty()) s.avize = s.facturi + QLatin1Char('A');
    if (s.chitante.isEmpty()) s.chitante = s.facturi + QLatin1Char('C');
}

// Reads a number typed by the user, in Romanian notation or with a decimal point. "1.234,5" gives
// 1234.5, "1.234.567" gives 1234567 and "1234.5" gives 1234.5, while "1.234" and "1.23,4" are
// refused. "0.125" is accepted, because a thousands group does not begin with 0. An empty or blank
// text counts as 0, so a caller that needs a value has to test for emptiness itself.
std::optional<double> citesteNumar(const QString& text) {
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    if (t.isEmpty()) return 0.0;
    // The Romanian way: points group the thousands by three, the comma marks the decimals.
    static const QRegularExpression romanesc(
        QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d*),\\d*$|^[+-]?\\d{1,3}(\\.\\d{3}){2,}$"));
    // A lone point before exactly three digits could be either mark: "1.234" is refused, not guessed.
    static const QRegularExpression ambiguu(QStringLiteral("^[+-]?[1-9]\\d{0,2}\\.\\d{3}$"));
    // A single point as the decimal mark, or no mark at all.
    static const QRegularExpression cuPunct(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (romanesc.match(t).hasMatch()) {
        // The grouping points go before the comma becomes a point; in the opposite order the
        // decimal mark would be removed with them and "1.234,5" would read as 12345.
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        // a comma alone is no number
        static const QRegularExpression faraCifre(QStringLiteral("^[+-]?\\.$"));
        if (faraCifre.match(t).hasMatch()) return std::nullopt;
    } else if (ambiguu.match(t).hasMatch() || !cuPunct.match(t).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Catches what the patterns let through, such as a run of digits too long for a double.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString textNumar(double valoare, int zecimale) {
    // The comma also keeps three decimals readable by citesteNumar, which takes "1,234" but
    // refuses "1.234" as ambiguous.
    return modGeneral::formateazaNumar(valoare, zecimale).replace(QLatin1Char('.'), QLatin1Char(','));
}

// ---- Delete ----

int numarClienti(int idFurnizor) {
    return bd::scalar(QStringLiteral("select count(*) from clienti where idfurnizor=?"), {idFurnizor}).toInt();
}

// No value means the database has no gestiuni table, which differs from a firm with 0 of them. The
// table is tested first because a query on a missing table would fail.
std::optional<int> numarGestiuni(int idFurnizor) {
    if (!modBazaDate::existaTabela(QStringLiteral("gestiuni"))) return std::nullopt;
    return bd::scalar(QStringLiteral("select count(*) from gestiuni where idfurnizor=?"), {idFurnizor}).toInt();
}

namespace {
// The statement must select a column named id and contain exactly one question mark, for the firm.
QList<int> iduri(const QString& sql, int idFurnizor) {
    QList<int> l;
    bd::Interogare q(sql, {idFurnizor});
    while (q.next()) l.append(int(q.intreg(QStringLiteral("id"))));
    return l;
}
}  // namespace

// A snapshot of what a delete would remove, taken once for the questions and again inside the
// delete. Documents, receipts and payments are kept by id so that new ones can be named later; for
// clients and gestiuni a count is enough, since they are reported only as numbers.
ContinutFurnizor continut(int idFurnizor) {
    ContinutFurnizor c;
    c.documente = iduri(QStringLiteral("select id from facturi where idfurnizor=?"), idFurnizor);
    c.chitante = iduri(QStringLiteral("select id from chitante where idfurnizor=?"), idFurnizor);
    c.plati = iduri(QStringLiteral("select id from plati where idfurnizor=?"), idFurnizor);
    c.clienti = numarClienti(idFurnizor);
    c.gestiuni = numarGestiuni(idFurnizor);
    return c;
}

namespace {
// Gives the Romanian word that begins a document's name in messages. Any type not listed is called
// an invoice.
QString felDocument(int tip) {
    switch (tip) {
        case CodTipAct::Proforma:
            return QStringLiteral("Proforma");
        case CodTipAct::Aviz:
            return QStringLiteral("Avizul");
        case CodTipAct::FacturaPeriodica:
            return QStringLiteral("Factura periodica");
        case CodTipAct::BonFiscal:
            return QStringLiteral("Bonul fiscal");
        default:
            return QStringLiteral("Factura");
    }
}

// "Factura AB nr. 3 din 05/02/2024", without a series when it has none
QString numeDocument(const QString& fel, const QString& serie, const QString& numar, const QDate& data) {
    const QString s = serie.trimmed();
    return fel + QLatin1Char(' ') + (s.isEmpty() ? QString() : s + QLatin1Char(' ')) + QStringLiteral("nr. ") + numar +
           (data.isValid() ? QStringLiteral(" din ") + data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// The lines naming the rows of `sql` (id, fel, serie, numar, data) not among `spuse`: at most a few, then how many
// more.
void adaugaNespuse(QStringList& linii, int& inPlus, const QString& sql, int idFurnizor, const QList<int>& spuse,
                   const std::function<QString(const bd::Interogare&)>& nume) {
    // A set, because every row read below is looked up among the ids already shown.
    const QSet<int> stiute(spuse.cbegin(), spuse.cend());
    bd::Interogare q(sql, {idFurnizor});
    while (q.next()) {
        if (stiute.contains(int(q.intreg(QStringLiteral("id"))))) continue;
        // linii is shared by the three calls in nespus, so the limit of ten covers documents,
        // receipts and payments together. With 8 new invoices and 5 new receipts, the box names
        // the 8 invoices and 2 receipts, and inPlus ends at 3.
        if (linii.size() < 10)
            linii.append(QStringLiteral("- ") + nume(q));
        else
            ++inPlus;
    }
}

// Counted again in the delete's transaction, after the firm's row: what it would remove beyond what its questions
// showed, told in a box; nothing when it removes no more.
std::optional<QString> nespus(int idFurnizor, const ContinutFurnizor& spus) {
    QStringList linii;
    int inPlus = 0;
    adaugaNespuse(
        linii, inPlus, QStringLiteral("select id, tip, serie, numar, data from facturi where idfurnizor=? order by id"),
        idFurnizor, spus.documente, [](const bd::Interogare& q) {
            return numeDocument(felDocument(int(q.intreg(QStringLiteral("tip")))), q.text(QStringLiteral("serie")),
                                q.text(QStringLiteral("numar")), q.valoare(QStringLiteral("data")).toDate());
        });
    adaugaNespuse(linii, inPlus,
                  QStringLiteral("select id, serie, numar, data from chitante where idfurnizor=? order by id"),
                  idFurnizor, spus.chitante, [](const bd::Interogare& q) {
                      return numeDocument(QStringLiteral("Chitanta"), q.text(QStringLiteral("serie")),
                                          q.text(QStringLiteral("numar")), q.valoare(QStringLiteral("data")).toDate());
                  });
    // Payments are selected without a series, so an empty one is passed and the name reads
    // "Incasarea nr. 5 din ...".
    adaugaNespuse(linii, inPlus, QStringLiteral("select id, numar, data from plati where idfurnizor=? order by id"),
                  idFurnizor, spus.plati, [](const bd::Interogare& q) {
                      return numeDocument(QStringLiteral("Incasarea"), {}, q.text(QStringLiteral("numar")),
                                          q.valoare(QStringLiteral("data")).toDate());
                  });
    if (inPlus > 0) linii.append(QStringLiteral("- si inca %1 documente").arg(inPlus));
    const ContinutFurnizor acum = continut(idFurnizor);
    // Only a higher total than the one shown adds a line; fewer clients or gestiuni than before do
    // not stop the delete. These lines come after the limit of ten was applied, so they are never
    // cut off.
    if (const int n = acum.clienti - spus.clienti; n > 0)
        linii.append(n == 1 ? QStringLiteral("- 1 client nou") : QStringLiteral("- %1 clienti noi").arg(n));
    if (const int n = acum.gestiuni.value_or(0) - spus.gestiuni.value_or(0); n > 0)
        linii.append(n == 1 ? QStringLiteral("- 1 gestiune noua") : QStringLiteral("- %1 gestiuni noi").arg(n));
    if (linii.isEmpty()) return std::nullopt;
    return QStringLiteral("Intre timp s-au adaugat date ale furnizorului '") + getDenumireFurnizor(idFurnizor) +
           QStringLiteral("' despre care nu ati fost intrebat:\r\n") + linii.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nNu s-a sters nimic. Reluati stergerea furnizorului pentru a confirma si aceste date.");
}

// Gives the message for the first obstacle found, or no value when the delete may go on. The
// firm's own lock is tested first, then the locks on its documents.
std::optional<QString> mesajBlocare(int idFurnizor) {
    if (const auto cine = blocari::verificaBlocare(idFurnizor, CodOperatieBlocare::Furnizor))
        return QStringLiteral("Furnizorul este in curs de modificare de catre ") + blocari::textDetinator(*cine) +
               QStringLiteral("!!!\r\nNu se poate sterge pana ce utilizatorul termina de operat!");
    // One locked document is enough to refuse, so only the lock with the lowest id is read.
    const QVariant document =
        bd::scalar(QStringLiteral("select first 1 b.idoperand from blocari b where b.idoperatie=? and b.idoperand in "
                                  "(select id from facturi where idfurnizor=?) order by b.id"),
                   {CodOperatieBlocare::Document, idFurnizor});
    // The holder is read by a second query. If the lock is released between the two,
    // verificaBlocare finds none and the message is built with an empty holder.
    if (document.isValid())
        return QStringLiteral("Un document al furnizorului este in curs de modificare de catre ") +
               blocari::textDetinator(
                   blocari::verificaBlocare(document.toInt(), CodOperatieBlocare::Document).value_or(QString())) +
               QStringLiteral("!!!\r\nNu se poate sterge furnizorul pana ce utilizatorul termina de operat!");
    return std::nullopt;
}

// One step of the delete: the tables its statements name (the first is the step's own) and the
// statements, each with the firm's id for every "?".
struct PasStergere {
    QStringList tabele;
    QStringList instructiuni;
};

// The steps in the order they must run. The list is built on the first call and then shared, so it
// must stay independent of the firm; the id is bound at execution.
const std::vector<PasStergere>& pasiStergere() {
    // These conditions find the dependent rows through facturi and gestiuni themselves, so every
    // step that uses them has to stand before the step that empties that table; later it would
    // match nothing.
    const QString dinFacturi = QStringLiteral(" where idfactura in (select id from facturi where idfurnizor=?)");
    const QString dinGestiuni = QStringLiteral(" where idgestiune in (select id from gestiuni where idfurnizor=?)");
    // Rows go before what they refer to: nirproduse before nir, facturi before clienti, gestiuni
    // near the end, and furnizori last. Within facturiperiodiceemise, the second statement reads
    // facturiperiodice, so that step precedes the deletion of facturiperiodice. Delegates are not
    // deleted: they lose their client and become global, which must happen while the clients can
    // still be selected by firm. A new table belongs before each table its condition reads.
    static const std::vector<PasStergere> pasi = {
        {{"suspendariperiodice", "facturi"}, {"delete from suspendariperiodice" + dinFacturi}},
        {{"planificariperiodice", "facturi"}, {"delete from planificariperiodice" + dinFacturi}},
        {{"facturiperiodiceemise", "facturi", "facturiperiodice"},
         {"delete from facturiperiodiceemise" + dinFacturi,
          "delete from facturiperiodiceemise where idfacturaperiodica in (select id from facturiperiodice" +
              dinFacturi + ")"}},
        {{"facturiperiodice", "facturi"}, {"delete from facturiperiodice" + dinFacturi}},
        {{"facturipenalizari", "facturi"}, {"delete from facturipenalizari" + dinFacturi}},
        {{"nirproduse", "nir", "gestiuni"},
         {"delete from nirproduse where idnir in (select id from nir" + dinGestiuni + ")"}},
        {{"facturiproduse", "facturi"}, {"delete from facturiproduse" + dinFacturi}},
        {{"facturiprodusestoc", "facturi"}, {"delete from facturiprodusestoc" + dinFacturi}},
        {{"chitantefacturi", "facturi"}, {"delete from chitantefacturi" + dinFacturi}},
        {{"platifacturi", "facturi"}, {"delete from platifacturi" + dinFacturi}},
        {{"bonuriconsum", "gestiuni"}, {"delete from bonuriconsum" + dinGestiuni}},
        {{"bonuritransfer", "gestiuni"},
         {"delete from bonuritransfer where idgestiunesursa in (select id from gestiuni where idfurnizor=?)"}},
        {{"nir", "gestiuni"}, {"delete from nir" + dinGestiuni}},
        {{"facturi"}, {"delete from facturi where idfurnizor=?"}},
        {{"chitante"}, {"delete from chitante where idfurnizor=?"}},
        {{"plati"}, {"delete from plati where idfurnizor=?"}},
        {{"delegati", "clienti"},
         {"update delegati set idclient=null, \"GLOBAL\"=1 where idclient in (select id from clienti where "
          "idfurnizor=?)"}},
        {{"preturidiferentiate", "clienti"},
         {"delete from preturidiferentiate where idclient in (select id from clienti where idfurnizor=?)"}},
        {{"clienti"}, {"delete from clienti where idfurnizor=?"}},
        {{"serii"}, {"delete from serii where idfurnizor=?"}},
        {{"stoc", "gestiuni"}, {"delete from stoc" + dinGestiuni}},
        {{"stocinitial", "gestiuni"}, {"delete from stocinitial" + dinGestiuni}},
        {{"praguristoc", "gestiuni"}, {"delete from praguristoc" + dinGestiuni}},
        {{"corectiistoc", "gestiuni"}, {"delete from corectiistoc" + dinGestiuni}},
        {{"solduri", "gestiuni"}, {"delete from solduri" + dinGestiuni}},
        {{"gestiuni"}, {"delete from gestiuni where idfurnizor=?"}},
        {{"furnizori"}, {"delete from furnizori where id=?"}},
    };
    return pasi;
}
}  // namespace

// The check made before the operator is asked. Expired locks are removed first, so one left behind
// by a desk that stopped does not refuse the delete. stergeFurnizor repeats only the check,
// without this cleaning.
std::optional<QString> blocareStergere(int idFurnizor) {
    blocari::stergeBlocariExpirate(30);
    return mesajBlocare(idFurnizor);
}

// Names the first table of every step, whether or not the database has it. The list returned by
// stergeFurnizor follows the same order but leaves out the steps it skipped.
QStringList ordineStergere() {
    QStringList rez;
    for (const PasStergere& p : pasiStergere()) rez.append(p.tabele.first());
    return rez;
}

// Deletes the firm with everything it owns and returns the tables of the steps that ran. An empty
// list means the firm was already gone. spus is what the operator was shown; anything beyond it
// raises StergereNespusa, and a lock raises Eroare, in both cases with nothing deleted.
QStringList stergeFurnizor(int idFurnizor, const ContinutFurnizor& spus) {
    return bd::limitat([&] {
        // a document, receipt or payment of the firm committed since this view began fails a delete on its key:
        // the run again sees it and refuses
        return bd::dinNouLaConflictSauReferinta(
            [&] {
                // Declared inside the lambda so that a repeated run starts with an empty list and
                // does not report the tables of a run that was undone.
                QStringList rulate;
                bd::Tranzactie t;
                // the firm's numbering rows before its row, in the registration's order (its insert's key reads the
                // firm's row after its numbering row)
                bd::executa(QStringLiteral("update numerotare set familie=familie where idfurnizor=?"), {idFurnizor});
                // then the firm's row (its edit and a fiscal receipt's counter write it): with the numbering rows
                // above, which every registration of the firm holds to its commit, what is deleted below is read
                // after every registration of it, a document registered meanwhile included
                {
                    bd::Interogare q(QStringLiteral("select id from furnizori where id=? with lock"), {idFurnizor});
                    if (!q.next()) return rulate;  // already deleted on another desk
                }
                // a lock taken since the operator's confirmation still stops the delete
                if (const auto m = mesajBlocare(idFurnizor)) throw Eroare(0, *m);
                // what it removes, counted again after the row: a document registered since the questions is no
                // one's to delete unasked
                if (const auto m = nespus(idFurnizor, spus)) throw StergereNespusa(*m);
                // Has to run before the steps: a client moved to another firm no longer matches
                // this idfurnizor, so it keeps its row, its delegates and its preferential prices.
                transferaClientiComuni(idFurnizor);
                // facturi and gestiuni are named by many steps, so each table's existence is
                // looked up once in a run and remembered.
                QHash<QString, bool> exista;
                auto areTabela = [&](const QString& tabela) {
                    auto it = exista.find(tabela);
                    if (it == exista.end()) it = exista.insert(tabela, modBazaDate::existaTabela(tabela));
                    return it.value();
                };
                for (const PasStergere& p : pasiStergere()) {
                    // A statement that names a missing table would fail and undo the whole delete,
                    // so the step is skipped if any of its tables is absent. Without gestiuni, for
                    // example, the steps for nir, stoc and solduri are all passed over.
                    if (!std::all_of(p.tabele.cbegin(), p.tabele.cend(), areTabela)) continue;
                    for (const QString& sql : p.instructiuni) {
                        QVariantList valori;
                        // The number of values follows the question marks in the statement, so a
                        // step may name the firm more than once. Each question mark must stand for
                        // the firm's id, since no other value is bound.
                        for (qsizetype i = 0; i < sql.count(QLatin1Char('?')); ++i) valori.append(idFurnizor);
                        bd::executa(sql, valori);
                    }
                    rulate.append(p.tabele.first());
                }
                // Until this commit nothing is final: an exception from any step leaves the firm
                // and all its rows as they were.
                t.commit();
                return rulate;
            },
            [](const QString&) -> QStringList {
                // named by another desk's write not committed yet: its rows are held, as a wait cut at its bound
                throw EroareDateOcupate();
            });
    });
}

}  // namespace modFurnizori
