#include "shell/modUpdateBd.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include "core/bazadate.h"
#include "core/clepsidra.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/motive.h"
#include "core/numerotare.h"
#include "core/scrierelimitata.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "options/modSalvari.h"

namespace modUpdateBd {

namespace {

const QString crlf = QStringLiteral("\r\n");

bool esteMarcaj(const QString& linie) {
    int i = 0;
    while (i < linie.size() && linie[i] == QLatin1Char(' ')) ++i;
    return i < linie.size() && linie[i] == QLatin1Char('#');
}

QStringList& sectiune(Operatii& o, int s) {
    if (s == 0) return o.conditii;
    if (s == 1) return o.instructiuni;
    return o.instructiuniSuplimentare;
}

// The file comes with the program's kit: a damaged one is mended by its copy from there.
const QString remediuFisier = QStringLiteral(
    ". Copiati din nou fisierul update.dat din kitul de instalare al acestei versiuni in folderul "
    "programului, apoi porniti din nou programul.");

[[noreturn]] void eroareIncarcare(long numar, const QString& descriere) {
    modErrorHandling::scrieEroare(QString::number(numar), descriere, QStringLiteral("incarcaOperatii()"),
                                  QStringLiteral("eroare incarcare operatii update BD"));
    mesaje::arata(QStringLiteral("Eroare fatala incarcare operatii actualizare baza de date! ") + crlf + descriere +
                      remediuFisier,
                  mesaje::Butoane::Ok, mesaje::Icon::Critic);
    iesire::terminaProgram(1);
}

std::function<void(bool)>& fereastraAsteptare() {
    static std::function<void(bool)> f;
    return f;
}

std::function<void(const QString&)>& progres() {
    static std::function<void(const QString&)> f;
    return f;
}

// The text shown last: the copy reports often, and the window is drawn again only for a new text.
QString& textAfisat() {
    static QString t;
    return t;
}

// False when the text is the one shown already.
bool raporteaza(const QString& text) {
    if (!progres() || text == textAfisat()) return false;
    textAfisat() = text;
    progres()(text);
    return true;
}

// A new text, then the events waiting: the window repaints, and an ending signal is taken here, between two parts
// of the upgrade, never while one runs.
void raporteazaIntrePasi(const QString& text) {
    if (raporteaza(text)) QCoreApplication::processEvents();
}

// One part of a step (a statement, the commit) run on a worker while this thread's events go on: the waiting window
// repaints, and its line shows once a second how long the part has taken, so a statement of minutes never looks
// hung. The part keeps the program's connection and the step's transaction; the worker alone touches them until
// it ends (as the start's open on a worker does). The wait takes no input and no socket's event (an ending signal
// is taken before the next part), and the progress shown meanwhile handles no event of its own.
void ruleazaCuTimp(int pas, int pasi, int instructiune, int instructiuni, const QString& comanda,
                   const std::function<void()>& parte) {
    raporteazaIntrePasi(textProgres(pas, pasi, instructiune, instructiuni, comanda));
    if (!QCoreApplication::instance()) return parte();
    std::exception_ptr eroare;
    std::unique_ptr<QThread> fir(QThread::create([&] {
        try {
            parte();
        } catch (...) {
            eroare = std::current_exception();
        }
    }));
    // whatever leaves the wait, the part has ended before its state goes
    struct Asteapta {
        QThread* fir;
        ~Asteapta() { fir->wait(); }
    } asteapta{fir.get()};
    QEventLoop bucla;
    QObject::connect(fir.get(), &QThread::finished, &bucla, &QEventLoop::quit);
    QElapsedTimer durata;
    durata.start();
    QTimer secunda;
    secunda.setInterval(1000);
    QObject::connect(&secunda, &QTimer::timeout, &bucla, [&] {
        raporteaza(textProgres(pas, pasi, instructiune, instructiuni, comanda, int(durata.elapsed() / 1000)));
    });
    secunda.start();
    fir->start();
    bucla.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    fir->wait();
    if (eroare) std::rethrow_exception(eroare);
}

// The progress window and the hourglass for the run of the upgrade.
class Asteptare {
public:
    Asteptare() {
        clepsidra_.emplace();
        textAfisat().clear();
        if (fereastraAsteptare()) fereastraAsteptare()(true);
    }
    ~Asteptare() { termina(); }
    void termina() {
        if (clepsidra_ && fereastraAsteptare()) fereastraAsteptare()(false);
        clepsidra_.reset();
    }

private:
    std::optional<Clepsidra> clepsidra_;
};

}  // namespace

QString verificaText(const QByteArray& continut) {
    // statements are sent as they stand: a NUL or bytes that are no UTF-8 mean a damaged file, not SQL
    const qsizetype nul = continut.indexOf('\0');
    if (nul >= 0) return QStringLiteral("octet nul pe linia %1").arg(continut.left(nul).count('\n') + 1);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(continut);
    if (utf8.hasError()) {
        const qsizetype gresit = text.indexOf(QChar::ReplacementCharacter);
        return QStringLiteral("text care nu este UTF-8 pe linia %1")
            .arg(text.left(std::max<qsizetype>(gresit, 0)).count(u'\n') + 1);
    }
    return {};
}

void seteazaFereastraAsteptare(std::function<void(bool)> f) { fereastraAsteptare() = std::move(f); }

void seteazaProgres(std::function<void(const QString&)> f) { progres() = std::move(f); }

QString textProgres(int pas, int pasi, int instructiune, int instructiuni, const QString& comanda, int secunde) {
    // the statement's first words tell a long one from the next; the whole text would not fit the window
    QString inceput = comanda.simplified();
    if (inceput.size() > 60) inceput = inceput.left(57) + QStringLiteral("...");
    QString timp;
    if (secunde > 0)
        timp = secunde < 60 ? QStringLiteral(", in lucru de %1 s").arg(secunde)
                            : QStringLiteral(", in lucru de %1 min %2 s").arg(secunde / 60).arg(secunde % 60);
    return QStringLiteral("Pasul %1 din %2, instructiunea %3 din %4%5:\n%6")
        .arg(pas)
        .arg(pasi)
        .arg(instructiune)
        .arg(instructiuni)
        .arg(timp, inceput);
}

QStringList imparteInLinii(const QByteArray& continut) {
    QString text = QString::fromUtf8(continut);
    QStringList linii = text.split(QLatin1Char('\n'));
    if (!linii.isEmpty() && linii.last().isEmpty()) linii.removeLast();  // after the last line end
    for (QString& l : linii)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return linii;
}

RezultatCitire citesteOperatii(const QStringList& linii, Operatii& o) {
    o = {};
    int s = 2;  // as if inside an extra-statements section
    int n = 0;
    bool cuText[3] = {false, false, false};  // the current operation's sections hold more than blanks
    int i = 0;
    const int total = static_cast<int>(linii.size());
    auto sfarsit = [&] { return i >= total; };
    for (;;) {
        if (sfarsit()) {
            if (s == 2) {
                o.nrOperatii = n;
                return {};
            }
            return {RezultatCitire::EroareCitire,
                    QStringLiteral("fisierul se termina in mijlocul operatiei %1: lipseste marcajul (#) care "
                                   "incheie %2")
                        .arg(n)
                        .arg(s == 0 ? QStringLiteral("conditia ei") : QStringLiteral("instructiunile ei"))};
        }
        QString linie = linii[i++];
        if (esteMarcaj(linie)) {
            if (s == 2) {
                if (n > 0 && o.instructiuni[n - 1].isEmpty())
                    return {RezultatCitire::EroareIncarcare,
                            QStringLiteral("operatia %1 nu are nicio instructiune (urmatoarea incepe pe linia %2)")
                                .arg(n)
                                .arg(i)};
                ++n;
                cuText[0] = cuText[1] = cuText[2] = false;
                o.conditii.append(QString());
                o.instructiuni.append(QString());
                o.instructiuniSuplimentare.append(QString());
                s = 0;
            } else {
                ++s;
            }
            if (sfarsit() && s == 2) {
                linie.clear();
            } else {
                if (sfarsit())
                    return {RezultatCitire::EroareIncarcare,
                            QStringLiteral("fisierul se termina imediat dupa marcajul (#) de pe linia %1").arg(i)};
                linie = linii[i++];
            }
        }
        if (n == 0)
            return {
                RezultatCitire::EroareIncarcare,
                QStringLiteral("linia %1 nu este un marcaj (#): fisierul incepe cu marcajul primei operatii").arg(i)};
        QString& text = sectiune(o, s)[n - 1];
        // whether the text so far is blank is kept, not recomputed: looking at the whole text at every
        // line made a long statement, or a long run of blank lines, cost the square of its length
        bool& areText = cuText[s];
        text += (areText ? crlf : QString()) + linie;
        areText = areText || std::any_of(linie.cbegin(), linie.cend(), [](QChar c) { return !c.isSpace(); });
    }
}

Operatii incarcaOperatii() {
    const QString cale = QDir(folderprogram::cale()).filePath(numeFisier);
    QFile f(folderprogram::rezolva(numeFisier));
    // a pipe or a device in its place would never end (a pipe not even open), a huge file would fill the memory
    const QFileInfo fi(f.fileName());
    if (fi.exists() && !fi.isFile()) eroareIncarcare(75, cale + QStringLiteral(": nu este un fisier obisnuit"));
    if (!f.open(QIODevice::ReadOnly))
        eroareIncarcare(53, cale + QStringLiteral(": ") + motivFisier(f, QStringLiteral("incarcaOperatii()"), cale));
    const QString preaMare =
        cale + QStringLiteral(": fisierul depaseste %1 MB").arg(marimeMaximaFisier / (1024 * 1024));
    if (f.size() > marimeMaximaFisier) eroareIncarcare(7, preaMare);
    const QByteArray continut = f.read(marimeMaximaFisier + 1);
    if (f.error() != QFileDevice::NoError)
        eroareIncarcare(57, cale + QStringLiteral(": ") + motivFisier(f, QStringLiteral("incarcaOperatii()"), cale));
    f.close();
    if (continut.size() > marimeMaximaFisier) eroareIncarcare(7, preaMare);
    if (const QString motiv = verificaText(continut); !motiv.isEmpty())
        eroareIncarcare(57, cale + QStringLiteral(": ") + motiv);
    Operatii o;
    const RezultatCitire r = citesteOperatii(imparteInLinii(continut), o);
    if (r.stare == RezultatCitire::EroareCitire) {
        mesaje::arata(QStringLiteral("Eroare fatala citire fisier actualizare baza de date!") + crlf + cale +
                          QStringLiteral(": ") + r.descriere + remediuFisier,
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
    if (r.stare == RezultatCitire::EroareIncarcare) eroareIncarcare(0, cale + QStringLiteral(": ") + r.descriere);
    return o;
}

QString folderSalvari() { return modGeneral::folderSalvari(); }

// The same routine as every other safety copy, its stages shown in the waiting window; the upgrade stops when it
// throws.
QString faCopieSiguranta() {
    const modGeneral::PregatireSalvare p = modGeneral::pregatesteSalvare(numeCopieSiguranta, false);
    return modGeneral::executaSalvare(p, [](int procent, const QString& etapa) {
        raporteazaIntrePasi(
            QStringLiteral("Copia de siguranta inainte de actualizare:\n%1 %2%").arg(etapa).arg(procent));
        return true;
    });
}

// The link to the server broke during the start's upgrade (its copy or a step): nothing of the step is kept, and
// starting again does it. One box naming the link and what to do, whatever statement or stage it broke in.
[[noreturn]] void legaturaPierdutaLaActualizare(const std::exception& e) {
    modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)), modErrorHandling::textJurnal(e),
                                  QStringLiteral("faUpdateBd()"), QStringLiteral("legatura pierduta la actualizare"));
    mesaje::arata(QStringLiteral("Legatura cu serverul de baze de date s-a pierdut in timpul pornirii, inainte ca baza "
                                 "de date sa fie actualizata; actualizarea nu s-a facut. Verificati reteaua si "
                                 "serverul, apoi porniti din nou programul."),
                  mesaje::Butoane::Ok, mesaje::Icon::Critic);
    iesire::terminaProgram(1);
}

void faUpdateBd() {
    Asteptare asteptare;
    try {
        faCopieSiguranta();
    } catch (const std::exception& e) {
        asteptare.termina();
        if (dynamic_cast<const EroareConexiune*>(&e)) legaturaPierdutaLaActualizare(e);
        const long numar = modErrorHandling::numarEroare(e);
        const QString descriere = modErrorHandling::descriereEroare(e);
        modErrorHandling::scrieEroare(QString::number(numar), modErrorHandling::textJurnal(e),
                                      QStringLiteral("faUpdateBd()"),
                                      QStringLiteral("eroare copie de siguranta inainte de actualizare BD"));
        mesaje::arata(QStringLiteral("Eroare salvare de siguranta: ") + crlf + descriere + crlf + crlf +
                          QStringLiteral("Baza de date nu a fost actualizata. Programul se inchide."),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }

    const Operatii o = incarcaOperatii();

    QString comanda;
    std::optional<bd::Tranzactie> tranzactie;
    try {
        for (int j = 0; j < o.nrOperatii; ++j) {
            bool deFacut = true;
            if (!o.conditii[j].trimmed().isEmpty()) {
                comanda = o.conditii[j];
                bd::Interogare q(o.conditii[j]);
                deFacut = false;
                if (q.next()) {
                    bool ok = false;
                    const QVariant v = q.valoare(0);
                    deFacut = !v.isNull() && v.toDouble(&ok) == 1.0 && ok;
                }
            }
            if (!deFacut) continue;
            tranzactie.emplace();
            QStringList bucati = o.instructiuni[j].split(QStringLiteral("$$"));
            if (!o.instructiuniSuplimentare[j].trimmed().isEmpty())
                bucati += o.instructiuniSuplimentare[j].split(QStringLiteral("$$"));
            // the commit is counted as the step's last statement: a long step's may take a while
            const int total = int(bucati.size()) + 1;
            const QSqlDatabase db = bd::conexiune();
            for (int k = 0; k < bucati.size(); ++k) {
                comanda = bucati[k];
                ruleazaCuTimp(j + 1, o.nrOperatii, k + 1, total, comanda, [&] { bd::executa(db, comanda); });
            }
            comanda = QStringLiteral("commit");
            ruleazaCuTimp(j + 1, o.nrOperatii, total, total, comanda, [&] { tranzactie->commit(); });
            tranzactie.reset();
        }
    } catch (const std::exception& e) {
        asteptare.termina();
        if (dynamic_cast<const EroareConexiune*>(&e)) {
            tranzactie.reset();
            legaturaPierdutaLaActualizare(e);
        }
        const long numar = modErrorHandling::numarEroare(e);
        const QString descriere = modErrorHandling::descriereEroare(e);
        modErrorHandling::scrieEroare(QString::number(numar), modErrorHandling::textJurnal(e),
                                      QStringLiteral("faUpdateBd()"), QStringLiteral("eroare actualizare BD"));
        mesaje::arata(QStringLiteral("Eroare actualizare baza de date! ") + crlf + QStringLiteral("Comanda curenta:") +
                          crlf + comanda,
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        tranzactie.reset();  // rolls back what the failing operation wrote
        mesaje::arata(QStringLiteral("Eroare fatala actualizare baza de date! ") + crlf + descriere,
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
}

void recalculeazaNrMaxProforma() {
    QList<qlonglong> firme;
    {
        bd::Interogare q(QStringLiteral("select id from furnizori"));
        while (q.next()) firme.append(q.intreg(QStringLiteral("id")));
    }
    for (const qlonglong id : firme) {
        const QVariant v = bd::scalar(QStringLiteral("select max(numar) from facturi where idfurnizor=? and ") +
                                          numerotare::conditie(numerotare::Familie::Proforma),
                                      {id});
        const int maxim = (v.isValid() && !v.isNull()) ? v.toInt() : 0;
        bd::executa(QStringLiteral("update furnizori set nrmaxproforma=? where id=?"), {maxim, id});
    }
}

std::optional<int> comparaVersiuni(const QString& a, const QString& b) {
    // two or more dot-separated decimal numbers, compared number by number and a missing part taken as 0:
    // 1.9 < 1.13 < 1.14 = 1.14.0 < 1.14.1 < 2.0.0; a number of any length (no overflow: compared as digits)
    static const QRegularExpression forma(QStringLiteral("^[0-9]+(\\.[0-9]+)+$"));
    const auto parti = [](const QString& v) -> std::optional<QStringList> {
        const QString t = v.trimmed();
        if (!forma.match(t).hasMatch()) return std::nullopt;
        QStringList p = t.split(QLatin1Char('.'));
        for (QString& n : p) {
            qsizetype z = 0;
            while (z < n.size() && n[z] == QLatin1Char('0')) ++z;
            n.remove(0, z);  // 0 is the empty text, as a missing part
        }
        return p;
    };
    const std::optional<QStringList> x = parti(a), y = parti(b);
    if (!x || !y) return std::nullopt;
    for (qsizetype i = 0; i < std::max(x->size(), y->size()); ++i) {
        const QString m = i < x->size() ? x->at(i) : QString(), n = i < y->size() ? y->at(i) : QString();
        if (m.size() != n.size()) return m.size() < n.size() ? -1 : 1;
        if (const int c = QString::compare(m, n); c != 0) return c < 0 ? -1 : 1;
    }
    return 0;
}

std::optional<QString> versiuneBd() {
    try {
        const QVariant n =
            bd::scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 and "
                                      "RDB$RELATION_NAME = 'SOFTWARE'"));
        if (n.toLongLong() > 0) {
            const QVariant v = bd::scalar(QStringLiteral("select first 1 versiunebd from software"));
            if (v.isValid() && !v.isNull()) return v.toString();
        }
    } catch (const std::exception&) {
        // unreadable version: as none
    }
    return std::nullopt;
}

bool esteActualizareNecesara() {
    const std::optional<QString> v = versiuneBd();
    return !v || *v != globale::versiuneProgram;
}

std::optional<QString> versiuneMaiNoua() {
    const std::optional<QString> v = versiuneBd();
    if (!v) return std::nullopt;
    const std::optional<int> c = comparaVersiuni(*v, globale::versiuneProgram);
    if (c && *c > 0) return v->trimmed();
    return std::nullopt;
}

QString textBazaMaiNoua(const QString& versiuneBaza) {
    return QStringLiteral(
               "Baza de date a fost actualizata de o versiune mai noua a programului: baza de date este la versiunea "
               "%1, iar programul de pe acest calculator este versiunea %2. Ca sa nu strice datele, programul nu "
               "lucreaza cu o baza de date mai noua decat el si nu a modificat nimic in ea.")
               .arg(versiuneBaza, globale::versiuneProgram) +
           crlf + crlf +
           QStringLiteral(
               "Actualizati programul de pe acest calculator la versiunea %1 sau mai noua (kitul de instalare al "
               "versiunii cu care lucreaza celelalte calculatoare), apoi porniti-l din nou. Programul se inchide.")
               .arg(versiuneBaza);
}

// A start-up warning: written to error.log and shown once.
static void spuneSiScrie(const QString& text, const QString& ce) {
    modErrorHandling::scrieEroare(QStringLiteral("0"), text, QStringLiteral("verificaVersiuneBd()"), ce);
    mesaje::arata(text, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
}

void avertizeazaDocumenteNetiparibile() {
    constexpr int maxim = 20;
    QStringList documente;
    bd::Interogare q(QStringLiteral("select first %1 serie, numar, data from facturi where ").arg(maxim + 1) +
                     conditiiSql::documentNetiparibil() + QStringLiteral(" order by data, serie, numar"));
    while (q.next())
        documente << (q.text(QStringLiteral("serie")).trimmed() + u' ' +
                      QString::number(q.intreg(QStringLiteral("numar"))))
                             .trimmed() +
                         QStringLiteral(" din ") +
                         q.valoare(QStringLiteral("data")).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (documente.isEmpty()) return;
    if (documente.size() > maxim) documente.last() = QStringLiteral("...");
    const QString text =
        QStringLiteral(
            "Documentele urmatoare au valori in lei pe care nici o situatie si nici un document tiparit nu "
            "le pot cuprinde (peste 9999999999999.99 lei): au fost inregistrate asa de o versiune anterioara "
            "a programului, care primea orice curs.") +
        crlf + documente.join(crlf) + crlf +
        QStringLiteral(
            "Stergeti-le din lista documentelor si emiteti-le din nou la cursul corect; pana atunci "
            "situatiile perioadelor lor le numesc in locul raportului.");
    spuneSiScrie(text, QStringLiteral("documente netiparibile dupa actualizarea BD"));
}

void avertizeazaDubluri() {
    constexpr int maxim = 50;
    QStringList randuri;
    // each marked row with the earliest row that keeps its code or name
    const auto listeaza = [&](const QString& sql, const std::function<QString(const bd::Interogare&)>& rand) {
        bd::Interogare q(sql.arg(maxim + 1));
        for (int n = 1; q.next(); ++n) {
            if (n > maxim) {
                randuri << QStringLiteral("...");
                break;
            }
            randuri << rand(q);
        }
    };
    const auto t = [](const bd::Interogare& q, const char* c) { return q.text(QLatin1String(c)); };
    // the row that keeps it is the one of its code or name left unmarked (the unique key holds one): a probe of the
    // code's index, where the lowest id of the code could be looked for along the ids
    listeaza(QStringLiteral("select first %1 p.id, p.denumire, p.cod, o.id as idp, o.denumire as denp from produse p "
                            "join produse o on o.cod = p.cod and o.dublura is null where p.dublura is not null "
                            "order by p.cod, p.id"),
             [&](const bd::Interogare& q) {
                 return QStringLiteral("Produsul \"%1\" (id %2) are codul intern \"%3\" al produsului \"%4\" (id %5)")
                     .arg(t(q, "denumire"), t(q, "id"), t(q, "cod"), t(q, "denp"), t(q, "idp"));
             });
    listeaza(QStringLiteral("select first %1 p.idmoneda as id, p.nume, o.idmoneda as idp, o.nume as nump from monezi p "
                            "join monezi o on upper(o.nume) = upper(p.nume) and o.dublura is null where p.dublura is "
                            "not null order by p.nume, p.idmoneda"),
             [&](const bd::Interogare& q) {
                 return QStringLiteral("Moneda \"%1\" (id %2) are numele monedei \"%3\" (id %4)")
                     .arg(t(q, "nume"), t(q, "id"), t(q, "nump"), t(q, "idp"));
             });
    listeaza(QStringLiteral("select first %1 p.id, p.numeutilizator as nume, o.id as idp from utilizatori p join "
                            "utilizatori o on o.numeutilizator = p.numeutilizator and o.dublura is null where "
                            "p.dublura is not null order by p.numeutilizator, p.id"),
             [&](const bd::Interogare& q) {
                 return QStringLiteral("Utilizatorul \"%1\" (id %2) are numele utilizatorului cu id %3")
                     .arg(t(q, "nume"), t(q, "id"), t(q, "idp"));
             });
    if (randuri.isEmpty()) return;
    const QString text =
        QStringLiteral(
            "Baza de date contine inregistrari cu acelasi cod intern sau acelasi nume ca o inregistrare mai "
            "veche, primite asa de o versiune anterioara a programului. Au fost pastrate toate, dar de acum "
            "programul nu mai primeste o inregistrare noua cu un cod sau un nume existent:") +
        crlf + randuri.join(crlf) + crlf +
        QStringLiteral(
            "Ca fiecare cod si fiecare nume sa numeasca o singura inregistrare, dati fiecarui produs de mai "
            "sus un cod intern propriu in Nomenclator (sau stergeti-l daca este in plus) si stergeti monedele "
            "si utilizatorii in plus din ferestrele lor.");
    modErrorHandling::scrieEroare(QStringLiteral("0"), text, QStringLiteral("verificaVersiuneBd()"),
                                  QStringLiteral("coduri si nume dublate dupa actualizarea BD"));
}

void avertizeazaReferintePastrate() {
    constexpr int maxim = 50;
    QStringList randuri;
    // the stand-in rows the upgrade made for the rows an older release left naming a deleted one (sql/update.dat)
    const struct {
        const char* ce;
        const char* sql;
    } inlocuite[] = {
        {"furnizorul", "select first %1 id, denumire from furnizori where denumire starting with '(sters) furnizor'"},
        {"clientul", "select first %1 id, denumire from clienti where denumire starting with '(sters) client '"},
        {"delegatul", "select first %1 id, nume from delegati where nume starting with '(sters) delegat '"},
        {"moneda", "select first %1 idmoneda, nume from monezi where nume starting with 'STERS'"},
        {"produsul", "select first %1 id, denumire from produse where denumire starting with '(sters) produs '"},
        {"explicatia TVA",
         "select first %1 id, denumire from explicatiitva where denumire starting with '(sters) explicatie '"},
        {"documentul",
         "select first %1 id, observatii from facturi where tip = 0 and observatii starting with '(sters) document '"},
        {"plata", "select first %1 id, numar from plati where numar starting with '(sters) plata '"},
        {"chitanta", "select first %1 id, dela from chitante where dela starting with '(sters) chitanta '"},
    };
    for (const auto& t : inlocuite) {
        bd::Interogare q(QString::fromLatin1(t.sql).arg(maxim + 1));
        for (int n = 1; q.next(); ++n) {
            if (n > maxim) {
                randuri << QStringLiteral("...");
                break;
            }
            randuri << QStringLiteral("%1 \"%2\" (id %3)")
                           .arg(QLatin1String(t.ce), q.valoare(1).toString(), q.valoare(0).toString());
        }
    }
    if (randuri.isEmpty()) return;
    const QString text =
        QStringLiteral(
            "Baza de date contine randuri (documente, linii, stocuri, chitante, plati, preturi, delegati) care "
            "numesc inregistrari sterse, primite asa de o versiune anterioara a programului. Au fost pastrate toate: "
            "fiecare inregistrare lipsa a fost refacuta cu id-ul ei si un nume care spune ca a fost stearsa, iar de "
            "acum baza de date nu mai primeste un rand care numeste o inregistrare stearsa:") +
        crlf + randuri.join(crlf) + crlf +
        QStringLiteral(
            "Unde le gasiti: clientii refacuti in Lista Clienti, la \"Clienti globali\" (nu apartin niciunui "
            "furnizor); furnizorii in Lista Furnizori; produsele si explicatiile TVA in Nomenclator produse; monedele "
            "in Curs Valutar; delegatii refacuti doar pe documentele care ii folosesc; documentele, chitantele si "
            "platile pierdute la furnizorul \"(sters) furnizorul randurilor pierdute\". Verificati randurile care le "
            "folosesc; dati inregistrarilor refacute datele corecte sau stergeti-le dupa ce nu mai sunt folosite. "
            "Lista este scrisa si in fisierul error.log.");
    spuneSiScrie(text, QStringLiteral("referinte pastrate dupa actualizarea BD"));
}

void avertizeazaMonedaCompletata() {
    constexpr int maxim = 50;
    QStringList randuri;
    {
        bd::Interogare q(
            QStringLiteral("select first %1 m.tabel, m.id, p.denumire, c.serie, c.numar, c.data, "
                           "(select nume from monezi where idmoneda = coalesce(p.idmoneda, c.idmoneda)) as moneda "
                           "from monedacompletata m left join produse p on m.tabel = 'PRODUSE' and p.id = m.id "
                           "left join chitante c on m.tabel = 'CHITANTE' and c.id = m.id order by m.tabel desc, m.id")
                .arg(maxim + 1));
        for (int n = 1; q.next(); ++n) {
            if (n > maxim) {
                randuri << QStringLiteral("...");
                break;
            }
            const QString id = q.valoare(QStringLiteral("id")).toString();
            const QString moneda = q.text(QStringLiteral("moneda"));
            if (q.text(QStringLiteral("tabel")).trimmed() == QLatin1String("PRODUSE"))
                randuri << QStringLiteral("Produsul \"%1\" (id %2): moneda %3")
                               .arg(q.text(QStringLiteral("denumire")), id, moneda);
            else
                randuri << QStringLiteral("Chitanta %1 nr. %2 din %3 (id %4): moneda %5")
                               .arg(q.text(QStringLiteral("serie")).trimmed(),
                                    q.valoare(QStringLiteral("numar")).toString(),
                                    q.valoare(QStringLiteral("data")).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                    id, moneda);
        }
    }
    // given with the warning's commit: the next start owes nothing
    bd::executa(QStringLiteral("delete from monedacompletata"));
    if (randuri.isEmpty()) return;
    const QString text =
        QStringLiteral(
            "Produsele si chitantele urmatoare nu aveau moneda, primite asa de o versiune anterioara a programului. "
            "Programul nu mai primeste un produs sau o chitanta fara moneda, asa ca actualizarea le-a dat moneda "
            "de baza (RON):") +
        crlf + randuri.join(crlf) + crlf +
        QStringLiteral(
            "Verificati-le: un produs cu alta moneda se corecteaza in Nomenclator produse; o chitanta emisa in alta "
            "moneda se anuleaza si se emite din nou in moneda corecta. Lista este scrisa si in fisierul error.log.");
    spuneSiScrie(text, QStringLiteral("moneda completata dupa actualizarea BD"));
}

const std::vector<AvertizarePornire>& avertizariPornire() {
    static const std::vector<AvertizarePornire> toate{{"DUBLURI", &avertizeazaDubluri},
                                                      {"REFERINTE", &avertizeazaReferintePastrate},
                                                      {"MONEDA", &avertizeazaMonedaCompletata}};
    return toate;
}

void daAvertizarileDatorate() {
    // at the start, before the program is up; another desk starting at once deletes the same row at most
    const bd::ScriereNelimitata pornire;
    QStringList datorate;
    {
        bd::Interogare q(QStringLiteral("select trim(cod) as cod from avertizaripornire order by cod"));
        while (q.next()) datorate << q.text(QStringLiteral("cod"));
    }
    for (const QString& cod : std::as_const(datorate))
        for (const AvertizarePornire& a : avertizariPornire()) {
            if (cod != QLatin1String(a.cod)) continue;
            // its row taken first and deleted with the warning's commit: a start killed before that leaves it owed,
            // and of two desks starting at once the one that meets the other's take leaves it to that one
            bd::Tranzactie t;
            bool luata = false;
            try {
                luata = bd::executa(QStringLiteral("delete from avertizaripornire where cod=?"), {cod}) > 0;
            } catch (const EroareBd&) {
                luata = false;
            }
            if (!luata) continue;
            a.da();
            t.commit();
        }
}

void verificaVersiuneBd() {
    // a database a newer release upgraded: refused before anything is written (no copy, no step, no warning taken)
    if (const std::optional<QString> maiNoua = versiuneMaiNoua()) {
        const QString text = textBazaMaiNoua(*maiNoua);
        modErrorHandling::scrieEroare(QStringLiteral("0"), text, QStringLiteral("verificaVersiuneBd()"),
                                      QStringLiteral("baza de date mai noua decat programul"));
        mesaje::arata(text, mesaje::Butoane::Ok, mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
    if (esteActualizareNecesara()) {
        // at the start, before the program is up: nobody else works on the database yet
        const bd::ScriereNelimitata actualizare;
        faUpdateBd();
        recalculeazaNrMaxProforma();
        avertizeazaDocumenteNetiparibile();
    }
    daAvertizarileDatorate();
}

}  // namespace modUpdateBd
