/*
 * Downloads the day's exchange rates as XML, checks the whole document and writes its rates to
 * monezi in one transaction. The other functions read monezi to convert amounts, find the currency
 * of a document or set the session's current currency. The time limit, the pause between attempts,
 * the connection check, the display callbacks and the last document written are shared state that
 * lasts as long as the program. A failed update leaves the last document as it was.
 */
#include "catalogue/modCursBNR.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>
#include <utility>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/http.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"

namespace modCursBNR {

namespace {

// The largest rate monezi.curs (NUMERIC(18,6)) holds comfortably.
constexpr double cursMaxim = 1e12;
// Logged for a failed update and also thrown by convertesteSuma.
constexpr long eroareMoneda = 30014;

// This and the accessors below keep their value in a function-local static, which is built on
// first use. A setter may therefore run early, even while other globals are still being
// initialised.
std::optional<DocumentCursuri>& ultimulDocument() {
    static std::optional<DocumentCursuri> d;
    return d;
}
int& timpLimita() {
    static int ms = timpLimitaImplicitMs;
    return ms;
}
int& pauzaIntreIncercari() {
    static int ms = pauzaIntreIncercariImplicitaMs;
    return ms;
}
// While this is empty, actualizeazaCursBNR uses modGeneral::esteConectatInternet.
std::function<bool()>& verificareInstalata() {
    static std::function<bool()> f;
    return f;
}
Afisare& afisare() {
    static Afisare a;
    return a;
}

// Accepts a comma or a point before the decimals and reads in the C locale, so the desktop's
// regional settings have no effect. `valoare` is overwritten even when the text is refused, so it
// may be used only after a true result.
bool numarPozitiv(QString text, double& valoare) {
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valoare = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(valoare) && valoare > 0;
}

// "EUR" passes; "eur" and "EURO" do not.
bool codValid(const QString& cod) {
    static const QRegularExpression trei(QStringLiteral("^[A-Z]{3}$"));
    return trei.match(cod).hasMatch();
}

// The reasons of a failed download as the log keeps them; textEroareCurs tells the user each in words.
const QString motivFaraInternet = QStringLiteral("calculatorul nu este conectat la internet");
const QString motivFaraAdresa = QStringLiteral("adresa cursului valutar (AdresaCursBNR) nu este setata");
// This text and the two below are prefixes that get a detail appended. textEroareCurs recognises
// the case by its beginning, so none of these texts may become the beginning of another.
const QString motivStareServer = QStringLiteral("serverul a raspuns cu starea ");
const QString motivRaspunsEronat = QStringLiteral("raspuns eronat: ");
const QString motivScriere = QStringLiteral("scrierea cursurilor a esuat: ");

// Returns false so that the parser can store the reason and leave in one statement. A null `motiv`
// is allowed.
bool refuza(QString* motiv, const QString& text) {
    if (motiv) *motiv = text;
    return false;
}

// One GET of the feed; the windows stay live while it waits. *tehnic gets the network library's own text of a
// failure, for the error log.
bool descarca(const QString& adresa, QByteArray& corp, QString& motiv, QString& tehnic) {
    http::Optiuni o;
    o.timpLimitaMs = timpLimita();
    o.marimeMaxima = marimeMaximaDocument;
    o.cuEvenimente = true;
    const http::Raspuns r = http::get(adresa, o);
    if (!r.ok()) {
        // An answer with a bad status is reported by its number, otherwise the http layer's own
        // reason is kept. textEroareCurs compares that reason with http::eroareTimp to recognise a
        // timeout.
        motiv = r.primit() ? motivStareServer + QString::number(r.stare) : r.eroare;
        tehnic = r.tehnic;
        return false;
    }
    corp = r.corp;
    return true;
}

}  // namespace

// Turns a logged reason into the message shown to the user. Fixed reasons are matched whole and
// those carrying a detail by their prefix; whatever matches nothing is told as a failed
// connection, with the reason in brackets.
QString textEroareCurs(const QString& motiv) {
    QString cauza;
    if (motiv == motivFaraInternet)
        cauza = QStringLiteral("Calculatorul nu este conectat la internet.");
    else if (motiv == http::eroareTimp)
        cauza = QStringLiteral("Serverul cursului valutar nu a raspuns in timp util.");
    else if (motiv.startsWith(motivFaraAdresa))
        cauza = QStringLiteral("Adresa de la care se descarca cursul valutar nu este setata.");
    else if (motiv.startsWith(motivStareServer))
        cauza = QStringLiteral("Serverul cursului valutar a refuzat cererea (") + motiv + QStringLiteral(").");
    else if (motiv.startsWith(motivRaspunsEronat))
        cauza = QStringLiteral("Serverul cursului valutar a trimis un raspuns care nu poate fi citit (") +
                motiv.mid(motivRaspunsEronat.size()) + QStringLiteral(").");
    else if (motiv.startsWith(motivScriere))
        cauza = QStringLiteral("Cursurile nu au putut fi scrise in baza de date (") + motiv.mid(motivScriere.size()) +
                QStringLiteral(").");
    else
        cauza =
            QStringLiteral("Nu s-a putut face legatura cu serverul cursului valutar (") + motiv + QStringLiteral(").");
    return QStringLiteral("Eroare incarcare curs valutar!\r\n") + cauza +
           QStringLiteral(
               "\r\nCursul se poate introduce manual in fereastra \"Curs Valutar\": clic pe moneda curenta din "
               "fereastra principala, apoi pe butonul \"Nomenclator monezi\".");
}

// All or nothing: rates gather in a local document that is copied to `rezultat` only after the
// last check, so a refusal leaves `rezultat` empty. Both `motiv` and `urma` may be left out.
bool parseazaCursuri(const QByteArray& xml, DocumentCursuri& rezultat, QString* motiv, int capacitate,
                     const std::function<void(const QString&)>& urma) {
    auto pas = [&](const QString& t) {
        if (urma) urma(t);
    };
    rezultat = DocumentCursuri{};
    pas(QStringLiteral("2.1"));
    if (xml.size() > marimeMaximaDocument) return refuza(motiv, QStringLiteral("documentul depaseste marimea admisa"));
    DocumentCursuri doc;
    bool areData = false;
    // Names of the elements currently open, outermost first. Comparing the whole path keeps a Rate
    // or PublishingDate placed elsewhere from being taken. The names come without their namespace
    // prefix.
    QStringList cale;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        const auto tip = r.readNext();
        // A DTD can declare entities that expand well beyond the size checked above.
        if (tip == QXmlStreamReader::DTD) return refuza(motiv, QStringLiteral("documentul declara o DTD"));
        if (tip == QXmlStreamReader::EndElement) {
            cale.removeLast();
            continue;
        }
        if (tip != QXmlStreamReader::StartElement) continue;
        cale << r.name().toString();
        if (cale.size() > 16) return refuza(motiv, QStringLiteral("imbricare prea adanca"));
        if (!areData && cale == QStringList{QStringLiteral("DataSet"), QStringLiteral("Header"),
                                            QStringLiteral("PublishingDate")}) {
            // readElementText also consumes the closing tag, so the loop never sees that
            // EndElement and the name has to be taken off the path by hand. The same holds for
            // Rate below. A child element inside the text raises a reader error.
            const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
            cale.removeLast();
            // Leaves for the error check after the loop, which reports the position; going on
            // would blame the incomplete text instead.
            if (r.hasError()) break;
            doc.dataPublicare = QDate::fromString(text, Qt::ISODate);
            if (!doc.dataPublicare.isValid())
                return refuza(motiv, QStringLiteral("data publicarii nu este o data: ") + text.left(40));
            areData = true;
            continue;
        }
        if (cale == QStringList{QStringLiteral("DataSet"), QStringLiteral("Body"), QStringLiteral("Cube"),
                                QStringLiteral("Rate")}) {
            // Checked before appending, so exactly `capacitate` rates are accepted and one more
            // refuses the whole document.
            if (doc.cursuri.size() >= capacitate)
                return refuza(motiv, QStringLiteral("mai mult de %1 cursuri").arg(capacitate));
            // Copied now because readElementText moves the reader past the start tag and its
            // attributes.
            const auto atribute = r.attributes();
            CursValuta c;
            c.moneda = atribute.value(QStringLiteral("currency")).toString();
            double multiplicator = 1;
            if (atribute.hasAttribute(QStringLiteral("multiplier")) &&
                !numarPozitiv(atribute.value(QStringLiteral("multiplier")).toString(), multiplicator))
                return refuza(motiv, QStringLiteral("multiplicator invalid pentru ") + c.moneda.left(10));
            const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            cale.removeLast();
            if (r.hasError()) break;
            if (!codValid(c.moneda))
                return refuza(motiv, QStringLiteral("cod de moneda invalid: ") + c.moneda.left(10));
            double valoare = 0;
            if (!numarPozitiv(text, valoare)) return refuza(motiv, QStringLiteral("curs invalid pentru ") + c.moneda);
            // The stored rate is for one unit: 1.2345 quoted with multiplier 100 becomes 0.012345.
            c.curs = valoare / multiplicator;
            // The limits are tested on the value as it will be stored. A rate of 0.0000004 is
            // positive but rounds to 0 at six decimals, and convertesteSuma cannot divide by 0.
            const double rotunjit = modGeneral::rotunjeste(c.curs, 6);
            if (!std::isfinite(c.curs) || rotunjit <= 0 || rotunjit >= cursMaxim)
                return refuza(motiv, QStringLiteral("curs in afara limitelor pentru ") + c.moneda);
            doc.cursuri.append(c);
        }
    }
    // the parser's text is English: where it stopped says enough
    if (r.hasError())
        return refuza(
            motiv,
            QStringLiteral("document XML eronat (linia %1, coloana %2)").arg(r.lineNumber()).arg(r.columnNumber()));
    if (!areData) return refuza(motiv, QStringLiteral("lipseste DataSet/Header/PublishingDate"));
    const qsizetype n = doc.cursuri.size();
    pas(QStringLiteral("2.2.1 -> nod valute nul? ") + QString::number(n));
    pas(QStringLiteral("2.2.2 -> after set nodevalute -> pathvalute=DataSet/Body/Cube/Rate"));
    // Both numbers count from 0, so three rates are traced as 0 of 2, 1 of 2 and 2 of 2.
    for (qsizetype i = 0; i < n; ++i) pas(QStringLiteral("2.3 -> nod %1 of %2").arg(i).arg(n - 1));
    pas(QStringLiteral("2.4 -> end"));
    rezultat = doc;
    return true;
}

// Gives a reference to the shared document, which the next successful update replaces and
// uitaDocumentCursuri empties. Copy it if it must outlive either.
const std::optional<DocumentCursuri>& documentCursuri() { return ultimulDocument(); }
void uitaDocumentCursuri() { ultimulDocument().reset(); }

// Zero or a negative number restores the default, here and in the pause setter below.
void seteazaTimpLimita(int ms) { timpLimita() = ms > 0 ? ms : timpLimitaImplicitMs; }
void seteazaPauzaIntreIncercari(int ms) { pauzaIntreIncercari() = ms > 0 ? ms : pauzaIntreIncercariImplicitaMs; }
void seteazaVerificareConexiune(std::function<bool()> f) { verificareInstalata() = std::move(f); }
void seteazaAfisare(Afisare a) { afisare() = std::move(a); }

QString adresaFeed() {
    QString baza = tabelsetari::AdresaCursBNR.textSauImplicit().trimmed();
    if (baza.isEmpty()) return {};
    // an address that names its page is the feed itself
    const QString cale = QUrl(baza).path();
    // A path such as "/curs.xml" already names a page and is used as typed. An empty path or a
    // lone "/" names only the site, so the standard page is appended. Cutting the end slashes
    // first gives the same result whether or not the setting ends in one.
    if (!cale.isEmpty() && cale != QLatin1String("/")) return baza;
    while (baza.endsWith(QLatin1Char('/'))) baza.chop(1);
    return baza + paginaCurs;
}

// Runs in a fixed order: connection and address checks, download with retries, database write,
// then publishing the document and refreshing the display. `reusit` starts true and every handled
// failure sets it to false. `silent` suppresses only the refresh and the success message; failures
// are still shown.
void actualizeazaCursBNR(bool silent, bool doarMonezileMele, bool jurnal, bool& reusit) {
    reusit = true;
    const QString urmaFisier = folderprogram::rezolva(QStringLiteral("timestamp.txt"));
    // Starts as the caller's wish and turns false at the first failed write, so a trace file that
    // cannot be written is not tried again.
    bool urmaBuna = jurnal;
    auto urma = [&](const QString& text, bool prima = false) {
        if (!urmaBuna) return;
        try {
            modGeneral::scrieJurnal(urmaFisier, text, prima);
        } catch (const std::exception&) {
            urmaBuna = false;  // the trace is a help, never a reason to stop the download
        }
    };
    // The log gets the reason with the technical text, while the user gets the wording of
    // textEroareCurs.
    auto esec = [&](const QString& motiv, const QString& tehnic = {}) {
        reusit = false;
        modErrorHandling::scrieEroare(QString::number(eroareMoneda),
                                      tehnic.isEmpty() ? motiv : motiv + QStringLiteral(" (") + tehnic + u')',
                                      QStringLiteral("actualizeazaCursBNR(...)"), adresaFeed());
        mesaje::arata(textEroareCurs(motiv), mesaje::Butoane::Ok, mesaje::Icon::Critic);
    };
    urma(QStringLiteral("start"), true);
    const bool online = verificareInstalata() ? verificareInstalata()() : modGeneral::esteConectatInternet();
    const QString adresa = adresaFeed();
    urma(QStringLiteral("1"));
    if (!online) return esec(motivFaraInternet);
    if (adresa.isEmpty()) return esec(motivFaraAdresa);

    urma(QStringLiteral("2"));
    DocumentCursuri doc;
    QString motiv, tehnic;
    bool bun = false;
    // A failed download and an unreadable document both use up an attempt, and the first document
    // that parses ends the loop. After the last attempt `motiv` holds that attempt's reason.
    for (int i = 0; i < incercariMaxime && !bun; ++i) {
        if (i > 0) {
            // a short pause that keeps the windows responsive before the next attempt
            const QDeadlineTimer pauza(pauzaIntreIncercari());
            // Processing events lets handlers of other windows run during the pause, so the data
            // may change before the write. The short sleep keeps the loop from occupying the
            // processor.
            while (!pauza.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QThread::msleep(10);
            }
        }
        QByteArray corp;
        // Cleared on each attempt, so a document refused by the parser is not logged with the
        // network text of an earlier failure.
        tehnic.clear();
        if (!descarca(adresa, corp, motiv, tehnic)) continue;
        bun = parseazaCursuri(corp, doc, &motiv, cursuriMaxime, [&](const QString& t) { urma(t); });
        // The prefix is added here because the parser gives only the detail; textEroareCurs needs
        // it to pick its message.
        if (!bun) motiv = motivRaspunsEronat + motiv;
    }
    urma(QStringLiteral("3"));
    if (!bun) return esec(motiv, tehnic);

    try {
        // the rates of a day, written with a bound on rows another operation holds (a currency edited meanwhile)
        // the rates come from the document, not the rows: a registration's commit on a currency's row met meanwhile
        // runs the write again
        bd::limitat([&] {
            bd::dinNouLaConflict([&] {
                // Opened inside the repeated block, so each run has its own transaction. The block
                // only reads `doc`, which makes running it again give the same rates.
                bd::Tranzactie t;
                for (qsizetype j = 0; j < doc.cursuri.size(); ++j) {
                    urma(QStringLiteral("3.") + QString::number(j));
                    const CursValuta& c = doc.cursuri[j];
                    // six decimals, a half away from zero; the text keeps them exact on the way to NUMERIC
                    const QString curs = modGeneral::formateazaNumar(c.curs, 6);
                    // With `doarMonezileMele` no lookup is made: updating a code absent from
                    // monezi changes no row, so that currency is passed over. Otherwise an unknown
                    // code is inserted. The two statements take their parameters in opposite
                    // order.
                    if (doarMonezileMele || getIdMoneda(c.moneda) >= 0)
                        bd::executa(
                            QStringLiteral(
                                "update monezi set curs=cast(cast(? as varchar(40)) as numeric(18,6)) where nume=?"),
                            {curs, c.moneda});
                    else
                        bd::executa(QStringLiteral("insert into monezi(nume,curs) values(?,cast(cast(? as varchar(40)) "
                                                   "as numeric(18,6)))"),
                                    {c.moneda, curs});
                }
                // One commit covers all the rates, so a day's set is stored whole.
                t.commit();
            });
        });
    } catch (const std::exception& e) {
        // cut at its bound: no fault, told in its own words
        if (bd::taiataLaAsteptare(e)) {
            // This path skips `esec`, so it has to set the result itself.
            reusit = false;
            mesaje::arataEroare({}, e);
            return;
        }
        return esec(motivScriere +
                    modErrorHandling::descriereDeAratat(e, QStringLiteral("actualizeazaCursBNR(...)"), adresaFeed()));
    }
    // Kept only after the commit. It holds every rate of the document, including those passed over
    // because their currency is not in monezi.
    ultimulDocument() = doc;

    if (!silent) {
        // Gives the session the current currency's rate again, now read from the updated table. A
        // silent update leaves this to its caller.
        initializeazaMonedaCurenta();
        if (afisare().produsReimprospatat) afisare().produsReimprospatat();
        const QDate d = doc.dataPublicare;
        mesaje::arata(
            QStringLiteral("S-a actualizat cursul valutar din data %1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year()),
            mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    }
    // Failures return earlier, so this entry is reached only after a successful update.
    urma(QStringLiteral("end"));
}

// Goes through the common unit the rates are expressed in: 100 at rate 5 into a currency at rate 4
// gives 100*5/4 = 125. The result is not rounded. Equal ids return before any read, so they work
// even when monezi has no such row.
double convertesteSuma(double suma, int idMonedaDin, int idMonedaIn) {
    if (idMonedaDin == idMonedaIn) return suma;
    const double din = getCursMoneda(idMonedaDin);
    const double in = getCursMoneda(idMonedaIn);
    // getCursMoneda marks a missing row with -1. When both are missing, the message names the
    // source currency.
    if (din < 0 || in < 0)
        throw Eroare(
            eroareMoneda,
            QStringLiteral("Moneda cu id-ul %1 nu exista in tabela de monezi").arg(din < 0 ? idMonedaDin : idMonedaIn));
    if (in == 0) throw Eroare(eroareMoneda, QStringLiteral("Moneda cu id-ul %1 are cursul 0").arg(idMonedaIn));
    return suma * din / in;
}

// A null rate stays empty in the list, so it can be told apart from a stored 0.
QList<RandMoneda> listaMonezi() {
    bd::Interogare q(QStringLiteral("select nume,curs,idmoneda from monezi order by nume"));
    QList<RandMoneda> r;
    while (q.next())
        r.append(
            {q.text(QStringLiteral("nume")),
             q.esteNull(QStringLiteral("curs")) ? std::nullopt : std::optional<double>(q.numar(QStringLiteral("curs"))),
             int(q.intreg(QStringLiteral("idmoneda")))});
    return r;
}

// The cast gives the parameter a wide type of its own. Without it Firebird sizes the parameter
// after the column, and a longer text would raise an error instead of simply not being found.
// Returns -1 when no row matches.
int getIdMoneda(const QString& cod) {
    bd::Interogare q(QStringLiteral("select first 1 idmoneda from monezi where nume=cast(? as varchar(8000))"), {cod});
    return q.next() ? int(q.intreg(QStringLiteral("idmoneda"))) : -1;
}

QString getNumeMoneda(int id) {
    bd::Interogare q(QStringLiteral("select nume from monezi where idmoneda=?"), {id});
    return q.next() ? q.text(QStringLiteral("nume")) : QString();
}

// Returns -1 for an unknown id, which cannot be mistaken for a stored rate of 0.
double getCursMoneda(int id) {
    bd::Interogare q(QStringLiteral("select curs from monezi where idmoneda=?"), {id});
    return q.next() ? q.numar(QStringLiteral("curs")) : -1.0;
}

// The inner join gives "" both for a missing document and for one without a currency.
QString getMonedaFactura(int idFactura) {
    bd::Interogare q(QStringLiteral("select m.nume from monezi m join facturi f on f.idmoneda=m.idmoneda where f.id=?"),
                     {idFactura});
    return q.next() ? q.text(QStringLiteral("nume")) : QString();
}

// Empty for a missing document as well as for a null currency; callers cannot tell the two apart.
std::optional<int> getIdMonedaFactura(int idFactura) {
    bd::Interogare q(QStringLiteral("select idmoneda from facturi where id=?"), {idFactura});
    if (!q.next() || q.esteNull(QStringLiteral("idmoneda"))) return std::nullopt;
    return int(q.intreg(QStringLiteral("idmoneda")));
}

QString getMonedaChitanta(int idChitanta) {
    bd::Interogare q(
        QStringLiteral("select m.nume as moneda from chitante c join monezi m on m.idmoneda=c.idmoneda where c.id=?"),
        {idChitanta});
    return q.next() ? q.text(QStringLiteral("moneda")) : QString();
}

// Ids are read from index 1 and slot 0 is ignored: {0, 7, 9} with `numar` 2 compares documents 7
// and 9. The list's size bounds the loop too, so a larger `numar` reads nothing past the end. A
// missing document ends the comparison with false.
bool suntMoneziDiferite(const QList<int>& iduri, int numar) {
    std::optional<qlonglong> prima;
    for (int i = 1; i <= numar && i < iduri.size(); ++i) {
        bd::Interogare q(QStringLiteral("select idmoneda from facturi where id=?"), {iduri[i]});
        if (!q.next()) return false;
        // A null currency counts as -1, so a document without one differs from a document that has
        // one.
        const qlonglong m = q.esteNull(QStringLiteral("idmoneda")) ? -1 : q.intreg(QStringLiteral("idmoneda"));
        if (!prima)
            prima = m;
        else if (*prima != m)
            return true;
    }
    return false;
}

// Returns the id of RON, adding it at rate 1 when it is missing. If another desk inserts it
// between the lookup and the insert, the duplicate key is accepted and the final read finds that
// row.
int asiguraMonedaRON() {
    const int ron = getIdMoneda(QStringLiteral("RON"));
    if (ron >= 0) return ron;
    try {
        bd::limitat([] { bd::executa(QStringLiteral("insert into monezi(nume,curs) values('RON',1)")); });
    } catch (const std::exception& e) {
        if (!bd::esteCheieLuata(e)) throw;  // another desk's RON, stored a moment ago
    }
    // The insert names no id, so the one the database assigned is read back.
    return getIdMoneda(QStringLiteral("RON"));
}

bool esteMonedaFolositaInProduse(int id) {
    bd::Interogare q(QStringLiteral("select first 1 id from produse where idmoneda=?"), {id});
    return q.next();
}

bool esteMonedaFolositaInDocumente(int id) {
    bd::Interogare q(QStringLiteral("select first 1 id from facturi where idmoneda=?"), {id});
    return q.next();
}

void reseteazaCursRON() {
    bd::limitat([] { bd::executa(QStringLiteral("update monezi set curs=1 where nume='RON'")); });
}

// With `emitere` only the session's issuing currency changes: nothing is checked or saved and
// `curs` is ignored. Otherwise the current currency is looked up, saved unless `nuSalva`, and
// given to the session. Both cases end by refreshing the labels.
void seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) {
    std::optional<QString> nume;
    if (emitere) {
        sesiune().seteazaMonedaEmitere(idMoneda);
    } else {
        // name and rate in one read; no row is no name and the rate -1, as their own reads say
        double cursCitit = -1.0;
        bd::Interogare q(QStringLiteral("select nume, curs from monezi where idmoneda=?"), {idMoneda});
        if (q.next()) {
            nume = q.text(QStringLiteral("nume"));
            cursCitit = q.numar(QStringLiteral("curs"));
        } else {
            nume = QString();
        }
        if (nume->isEmpty()) {
            const int ron = getIdMoneda(QStringLiteral("RON"));
            // An unknown id falls back to RON, and passing false for `nuSalva` overwrites the
            // stored choice. The comparison with `idMoneda` prevents endless recursion; without a
            // RON row the code goes on with the given id.
            if (ron >= 0 && ron != idMoneda) return seteazaMonedaCurenta(ron, 0, false, false);
        }
        if (!nuSalva) tabelsetari::MonedaCurenta.scrieNumar(idMoneda);
        // A positive `curs` from the caller wins; 0 asks for the rate just read.
        sesiune().seteazaMonedaCurenta(idMoneda, curs > 0 ? curs : cursCitit);
    }
    // The labels are optional: until a callback is installed, only the session and the setting
    // change.
    if (!afisare().monede) return;
    // each name is read once: the one just checked serves its label, a currency on both labels is read once;
    // 0 is no currency yet
    QList<std::pair<int, QString>> citite;
    if (nume) citite.append({idMoneda, *nume});
    const auto numele = [&](int id) {
        if (id <= 0) return QString();
        for (const auto& [i, n] : citite)
            if (i == id) return n;
        citite.append({id, getNumeMoneda(id)});
        return citite.last().second;
    };
    const QString codEmitere = numele(sesiune().idMonedaEmitere());
    afisare().monede(codEmitere, numele(sesiune().idMonedaCurenta()));
}

// RON is ensured first because seteazaMonedaCurenta falls back to it when the stored currency no
// longer exists.
void initializeazaMonedaCurenta() {
    const int ron = asiguraMonedaRON();
    const QString stocat = tabelsetari::MonedaCurenta.text();
    // A stored choice is applied without being saved again. With none stored, RON becomes the
    // choice and is saved.
    if (!stocat.isEmpty())
        seteazaMonedaCurenta(int(std::floor(modGeneral::numarDinInceput(stocat))), 0, true, false);
    else
        seteazaMonedaCurenta(ron, 0, false, false);
}

}  // namespace modCursBNR
