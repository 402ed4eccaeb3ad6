#include "documents/cheiescriere.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <utility>
#include "core/atasare.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/fisierlista.h"
#include "core/folderprogram.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "documents/documentcompus.h"

namespace scriere {

namespace {

// The journal's answer for a pending write, kept in the file until the operator was told it.
struct Raspuns {
    enum Stare { Scrisa, Nescrisa, Neverificabila } stare = Nescrisa;
    modInregistrare::ScriereConfirmata scriere;
};

struct Intrare {
    Nelamurita n;
    QDateTime data;  // when it went pending: past the journal's life it can no longer be checked
    std::optional<Raspuns> raspuns;
};

struct Stare {
    bool citita = false;
    QString fisier;          // the program folder's file it was read from
    fisierlista::Semn semn;  // of the file as last read
    QList<Intrare> intrari;
    QSet<QString> numaiAici;       // pending keys the file could not be made to hold: this run keeps them
    QSet<QString> uitate;          // told and let go in this run: a file not yet written again still holds them
    QSet<QString> cheiLamurite;    // every key answered for in this run: never lent again
    QSet<QString> cheiScrise;      // of those, the ones answered stored
    QSet<QString> spuseDeApelant;  // told by the repeat that asked: left out of the box
    bool deSpus = false;           // a box is due at the end of the action
    bool blocajSpus = false;       // the file's failure is in error.log: not again until it works
    QString identitate;            // the database of the program's connection, read after its last attach
    QList<std::pair<QPointer<QObject>, std::function<void()>>> ascultatori;
};
Stare& stare() {
    static Stare s;
    return s;
}

constexpr qint64 marimeMaxima = 1 << 20;  // far more than a desk's pending writes ever are
constexpr int zileJurnal = 29;            // the journal keeps its rows 30 days: a day's margin

fisierlista::Semn semnFisier() { return fisierlista::semn(nelamurite::fisier()); }

QByteArray pct(const QString& t) { return t.toUtf8().toPercentEncoding(); }
QString dinPct(const QByteArray& b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b)); }

// One line a write: key, content (hex), database, operation, when it went pending and, once the journal answered,
// the answer (S stored, N not stored, V no longer checkable) with what was stored, separated by tabs; the texts
// percent-encoded. A line that does not read so is left out: a damaged file loses that line, never the rest.
// The previous release wrote the first four fields alone. Such a line went pending at the latest when the file was
// last written, so that moment (never later than now) stands for its date, and is written with it from the next
// write on: its age for the journal's life is never taken as less than the file shows. Nothing when a file is there
// but cannot be read.
std::optional<QList<Intrare>> citesteFisier(const fisierlista::Citire& c) {
    QList<Intrare> r;
    if (!c.continut) return std::nullopt;
    const QDateTime faraData =
        std::min(QDateTime::fromMSecsSinceEpoch(c.semn.modificat / 1000000, Qt::UTC), QDateTime::currentDateTimeUtc());
    static const QRegularExpression cheieValida(QStringLiteral("^[0-9A-Za-z-]{1,36}$"));
    static const QRegularExpression hexValid(QStringLiteral("^([0-9a-f]{2}){0,64}$"));
    static const QRegularExpression numarValid(QStringLiteral("^-?[0-9]{1,10}$"));
    for (const QByteArray& linie : c.continut->split('\n')) {
        const QList<QByteArray> p = linie.split('\t');
        if (p.size() != 4 && p.size() != 5 && p.size() != 11) continue;
        const QString cheie = QString::fromLatin1(p[0]);
        if (!cheieValida.match(cheie).hasMatch() || !hexValid.match(QString::fromLatin1(p[1])).hasMatch()) continue;
        Intrare x{{cheie, QByteArray::fromHex(p[1]), dinPct(p[2]), dinPct(p[3])}, faraData, std::nullopt};
        if (x.n.baza.isEmpty() || x.n.baza.size() > 4096 || x.n.operatia.size() > 200) continue;
        if (p.size() >= 5 && !p[4].isEmpty()) {
            x.data = QDateTime::fromString(QString::fromLatin1(p[4]), Qt::ISODate);
            if (!x.data.isValid()) continue;
        }
        if (p.size() == 11) {
            const QByteArray st = p[5];
            if (st != "S" && st != "N" && st != "V") continue;
            bool valid = true;
            for (int i = 6; i < 9; ++i) valid = valid && numarValid.match(QString::fromLatin1(p[i])).hasMatch();
            if (!valid) continue;
            Raspuns a;
            a.stare = st == "S" ? Raspuns::Scrisa : st == "N" ? Raspuns::Nescrisa : Raspuns::Neverificabila;
            a.scriere = {p[6].toInt(), p[7].toInt(), p[8].toInt(), dinPct(p[9]).left(20), dinPct(p[10]).left(50)};
            x.raspuns = a;
        }
        bool dubla = false;
        for (const Intrare& y : r) dubla = dubla || y.n.cheie == x.n.cheie;
        if (!dubla) r.append(x);
    }
    return r;
}

// The file cannot be read or written: told in error.log once, until it works again.
void spuneBlocajul(const QString& motiv) {
    Stare& s = stare();
    if (std::exchange(s.blocajSpus, true)) return;
    modErrorHandling::scrieEroare(QString::number(eroare::AccesFisier), motiv, QStringLiteral("scrieri nelamurite"),
                                  QStringLiteral("fisierul \"") + nelamurite::fisier() +
                                      QStringLiteral("\" nu poate fi folosit: scrierile nelamurite raman notate numai "
                                                     "in aceasta rulare, pana la urmatoarea scriere reusita"));
}

// The file read again, under the caller's lock when it is about to change it (its writes are renames: read
// without the lock it is one whole version or the next). Another process of this folder told and removed what the
// file no longer holds: this run lets it go too and lends its key no more, never writes it back. What only this
// run holds (the file could not be written) stays until told, and so do the answers it learnt.
void reciteste(const fisierlista::Citire& c) {
    Stare& s = stare();
    std::optional<QList<Intrare>> citite = citesteFisier(c);
    s.semn = c.semn;
    if (!citite) {
        // not readable: nothing is known to be gone, what this run holds is kept for the next write
        for (const Intrare& x : s.intrari) s.numaiAici.insert(x.n.cheie);
        spuneBlocajul(QStringLiteral("fisierul nu poate fi citit: ") + c.motiv);
        return;
    }
    citite->removeIf([&](const Intrare& y) { return s.uitate.contains(y.n.cheie); });
    for (Intrare& y : *citite)
        for (const Intrare& x : s.intrari)
            if (x.n.cheie == y.n.cheie && !y.raspuns) y.raspuns = x.raspuns;
    for (const Intrare& x : s.intrari) {
        bool este = false;
        for (const Intrare& y : *citite) este = este || y.n.cheie == x.n.cheie;
        if (este || s.uitate.contains(x.n.cheie)) continue;
        if (s.numaiAici.contains(x.n.cheie))
            citite->append(x);
        else
            s.cheiLamurite.insert(x.n.cheie);
    }
    s.intrari = *citite;
}
void reciteste() { reciteste(fisierlista::citeste(nelamurite::fisier(), marimeMaxima)); }

// The pending writes as the file holds them now, with what only this run holds.
QList<Intrare>& intrari() {
    Stare& s = stare();
    if (!s.citita || s.fisier != nelamurite::fisier()) {
        // another program folder (a test's) is another desk
        if (s.fisier != nelamurite::fisier()) {
            s.cheiLamurite.clear();
            s.cheiScrise.clear();
            s.spuseDeApelant.clear();
        }
        s.fisier = nelamurite::fisier();
        s.intrari.clear();
        s.numaiAici.clear();
        s.uitate.clear();
        s.citita = true;
        reciteste();
    } else if (!s.semn.citit || semnFisier() != s.semn) {
        reciteste();
    }
    return s.intrari;
}

// The file's bytes for what this run holds; none when there is no entry.
QByteArray continutFisier() {
    QByteArray b;
    for (const Intrare& x : stare().intrari) {
        b += x.n.cheie.toLatin1() + '\t' + x.n.continut.toHex() + '\t' + pct(x.n.baza) + '\t' + pct(x.n.operatia) +
             '\t' + x.data.toUTC().toString(Qt::ISODate).toLatin1();
        if (x.raspuns) {
            const Raspuns& a = *x.raspuns;
            b += a.stare == Raspuns::Scrisa ? "\tS" : a.stare == Raspuns::Nescrisa ? "\tN" : "\tV";
            b += '\t' + QByteArray::number(a.scriere.idFactura) + '\t' + QByteArray::number(a.scriere.idChitanta) +
                 '\t' + QByteArray::number(a.scriere.idPlata) + '\t' + pct(a.scriere.serie) + '\t' +
                 pct(a.scriere.numar);
        }
        b += '\n';
    }
    return b;
}

// Under the lock, the file read again (another process of this folder may have changed it), changed by `f` and
// written once (core/fisierlista.h). False when it could not be written: what this run knows stays in memory, and
// goes into the file with the next change that is written.
bool schimba(const std::function<void(QList<Intrare>&)>& f, QString* motiv = nullptr) {
    Stare& s = stare();
    intrari();
    QSet<QString> inFisier;
    QString motivCitire;
    const fisierlista::Rezultat r =
        fisierlista::schimba(nelamurite::fisier(), marimeMaxima, [&](const fisierlista::Citire& c) {
            reciteste(c);
            for (const Intrare& x : s.intrari)
                if (!s.numaiAici.contains(x.n.cheie)) inFisier.insert(x.n.cheie);
            f(s.intrari);
            // a file that cannot be read may hold another's entries (another user's, in a shared folder): never
            // written over
            // (a folder there is refused by the write itself, in its own words)
            if (!c.continut && !c.legatura && !QFileInfo(nelamurite::fisier()).isDir()) {
                motivCitire = c.motiv;
                inFisier.clear();
                return std::optional<QByteArray>();
            }
            return std::optional<QByteArray>(continutFisier());
        });
    const bool ok = r.ok && motivCitire.isEmpty();
    if (ok) {
        s.numaiAici.clear();
        s.semn = semnFisier();
        s.blocajSpus = false;
    } else {
        for (const Intrare& x : s.intrari)
            if (!inFisier.contains(x.n.cheie)) s.numaiAici.insert(x.n.cheie);
        const QString m = !motivCitire.isEmpty() ? motivCitire : r.motiv;
        spuneBlocajul(r.tehnic.isEmpty() || !motivCitire.isEmpty() ? m : m + QStringLiteral(" (") + r.tehnic + u')');
        if (motiv) *motiv = m;
    }
    return ok;
}

Intrare* intrare(const QString& cheie) {
    if (cheie.isEmpty()) return nullptr;
    for (Intrare& x : intrari())
        if (x.n.cheie == cheie) return &x;
    return nullptr;
}

QString textConexiune() {
    if (!QSqlDatabase::contains(bd::numeConexiune)) return {};
    const QSqlDatabase db = QSqlDatabase::database(bd::numeConexiune, false);
    return db.hostName() + u'/' + QString::number(db.port()) + u':' + db.databaseName();
}

// The database itself, as the server names it, with the moment it was made: the same database reached under
// another spelling of its server or path is one, a copy restored from a backup another.
QString citesteIdentitate(QSqlDatabase db) {
    // its creation date from the client library: a look at mon$database would build the monitoring snapshot, whose
    // cost grows with the server's attachments
    const QDateTime creata = bd::dataCreareBazei(db);
    if (!creata.isValid()) return {};
    bd::Interogare q(db, QStringLiteral("select rdb$get_context('SYSTEM','DB_NAME') as nume from rdb$database"));
    if (!q.next()) return {};
    return QStringLiteral("bd:") + q.text(QStringLiteral("nume")) + u'|' + creata.toString(Qt::ISODateWithMs);
}

bool aceeasiBaza(const QString& baza) {
    const QString id = identitateBaza();
    return baza == id || baza == textConexiune();
}

}  // namespace

bool nelamurite::adauga(const Nelamurita& n, QString* motiv) {
    if (n.cheie.isEmpty()) return true;
    intrari();
    stare().cheiLamurite.remove(n.cheie);
    stare().uitate.remove(n.cheie);
    const bool ok = schimba(
        [&](QList<Intrare>& l) {
            for (const Intrare& x : l)
                if (x.n.cheie == n.cheie) return;
            l.append({n, QDateTime::currentDateTimeUtc(), std::nullopt});
        },
        motiv);
    instaleaza();
    return ok;
}

namespace {
// The journal answered for the key: it is lent no more; the answer stays in the file until the operator was told.
void raspunde(const QString& cheie, const std::optional<Raspuns>& a) {
    if (cheie.isEmpty()) return;
    Stare& s = stare();
    s.cheiLamurite.insert(cheie);
    if (a && a->stare == Raspuns::Scrisa) s.cheiScrise.insert(cheie);
}

// Told: the entries go from the file, in one write.
void uitaSpuse(const QSet<QString>& chei) {
    if (chei.isEmpty()) return;
    bool are = false;
    for (const Intrare& x : intrari()) are = are || chei.contains(x.n.cheie);
    // kept out of this run's reading from now on, also while the file cannot be written without them
    stare().uitate += chei;
    if (are)
        schimba([&](QList<Intrare>& l) { l.removeIf([&](const Intrare& x) { return chei.contains(x.n.cheie); }); });
}

QString ceSAFacut(const Intrare& x) {
    QString o = x.n.operatia;
    if (!o.isEmpty()) o[0] = o[0].toUpper();
    const Raspuns& a = *x.raspuns;
    if (a.stare == Raspuns::Neverificabila)
        return QStringLiteral("Nu se mai poate verifica daca ") + x.n.operatia +
               QStringLiteral(" s-a facut (a trecut prea mult timp): verificati in program inainte de a o repeta.");
    if (a.stare == Raspuns::Nescrisa) return o + QStringLiteral(" nu s-a facut: o puteti repeta.");
    const modInregistrare::ScriereConfirmata& s = a.scriere;
    QString ce;
    if (!s.numar.isEmpty())
        ce = QStringLiteral(" (") + (s.serie.isEmpty() ? QString() : QStringLiteral("seria ") + s.serie + u' ') +
             QStringLiteral("numarul ") + s.numar + u')';
    return o + QStringLiteral(" s-a facut") + ce + QStringLiteral(". Nu se face a doua oara.");
}

// The action that attached has ended: what its own steps did not tell is told in one box, then the entries leave
// the file (a program ended before that tells them at its next start), then the windows read.
void spuneLamuritele() {
    Stare& s = stare();
    s.deSpus = false;
    QStringList randuri;
    QSet<QString> spuse = s.spuseDeApelant;
    s.spuseDeApelant.clear();
    {
        const fisierlista::Blocare blocare(nelamurite::fisier());
        intrari();
        reciteste();
    }
    for (const Intrare& x : intrari()) {
        if (!x.raspuns || !aceeasiBaza(x.n.baza)) continue;
        raspunde(x.n.cheie, x.raspuns);
        if (spuse.contains(x.n.cheie)) continue;
        spuse.insert(x.n.cheie);
        randuri << QStringLiteral("- ") + ceSAFacut(x);
    }
    if (!randuri.isEmpty())
        mesaje::arataNeasteptat(
            QStringLiteral("Serverul a raspuns pentru ce nu se stia dupa pierderea legaturii:\r\n") +
                randuri.join(QStringLiteral("\r\n")),
            mesaje::Icon::Informatie);
    uitaSpuse(spuse);
    s.ascultatori.removeIf([](const auto& a) { return !a.first; });
    const auto ascultatori = s.ascultatori;
    for (const auto& [fereastra, f] : ascultatori)
        if (fereastra) f();
}

void programeazaSpunerea() {
    Stare& s = stare();
    if (s.deSpus) return;
    s.deSpus = true;
    mesaje::laSfarsitulActiunii(spuneLamuritele);
}

}  // namespace

QString nelamurite::fisier() { return QDir(folderprogram::cale()).filePath(QStringLiteral("scrieri nelamurite.dat")); }

QList<Nelamurita> nelamurite::toate() {
    QList<Nelamurita> r;
    for (const Intrare& x : intrari())
        if (!x.raspuns) r.append(x.n);
    return r;
}

void nelamurite::reincarca() {
    Stare& s = stare();
    s.citita = false;
    s.fisier.clear();
    s.semn = {};
    s.intrari.clear();
    s.numaiAici.clear();
    s.uitate.clear();
    s.cheiLamurite.clear();
    s.cheiScrise.clear();
    s.spuseDeApelant.clear();
    s.deSpus = false;
    s.identitate.clear();
}

QString identitateBaza() {
    Stare& s = stare();
    if (s.identitate.isEmpty() && QSqlDatabase::contains(bd::numeConexiune)) {
        const QSqlDatabase db = QSqlDatabase::database(bd::numeConexiune, false);
        if (db.isOpen()) {
            try {
                s.identitate = citesteIdentitate(db);
            } catch (const std::exception&) {
                // the connection broke: the last attach's answer, or its text
            }
        }
    }
    return s.identitate.isEmpty() ? textConexiune() : s.identitate;
}

void lamureste(QSqlDatabase db) {
    Stare& s = stare();
    s.identitate.clear();
    QList<Intrare> deIntrebat;
    const QFileInfo fisier(nelamurite::fisier());
    if (intrari().isEmpty() && !fisier.exists() && !fisier.isSymLink()) return;  // nothing pending: no lock taken
    {
        const fisierlista::Blocare blocare(nelamurite::fisier());
        reciteste();
    }
    if (s.intrari.isEmpty()) return;
    try {
        s.identitate = citesteIdentitate(db);
    } catch (const std::exception& e) {
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("lamureste"), QString());
        return;
    }
    bool deSpus = false;
    for (const Intrare& x : s.intrari) {
        if (!aceeasiBaza(x.n.baza)) continue;
        if (x.raspuns)
            deSpus = true;  // answered before and never told: told now
        else
            deIntrebat.append(x);
    }
    // the journal asked for all of them at once (one read, the claims in one commit, a live transaction holding a
    // key waited for within one deadline), one file write for all the answers
    QHash<QString, Raspuns> raspunsuri;
    try {
        QStringList chei;
        for (const Intrare& x : deIntrebat) {
            if (!x.data.isValid() || x.data.daysTo(QDateTime::currentDateTimeUtc()) < zileJurnal) {
                chei << x.n.cheie;
                continue;
            }
            // the journal may have let its row go: never said "not stored"
            Raspuns a{Raspuns::Neverificabila, {}};
            if (const auto sc = modInregistrare::scriereConfirmata(x.n.cheie, db)) a = {Raspuns::Scrisa, *sc};
            raspunsuri.insert(x.n.cheie, a);
        }
        const QHash<QString, modInregistrare::Verificare> stari =
            modInregistrare::stariScrieri(chei, db, modInregistrare::secundeVerificare);
        for (auto it = stari.cbegin(); it != stari.cend(); ++it) {
            const modInregistrare::Verificare& v = it.value();
            if (v.stare == modInregistrare::Verificare::Necunoscuta) continue;  // a commit may still land
            raspunsuri.insert(
                it.key(), Raspuns{v.stare == modInregistrare::Verificare::Scrisa ? Raspuns::Scrisa : Raspuns::Nescrisa,
                                  v.scriere});
        }
    } catch (const std::exception& e) {
        // not answered: they stay pending for the next attach, the action goes on to its own failure
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("lamureste"), QString());
    }
    if (!raspunsuri.isEmpty()) {
        for (auto it = raspunsuri.cbegin(); it != raspunsuri.cend(); ++it) raspunde(it.key(), it.value());
        schimba([&](QList<Intrare>& l) {
            for (Intrare& x : l)
                if (!x.raspuns && raspunsuri.contains(x.n.cheie)) x.raspuns = raspunsuri.value(x.n.cheie);
        });
        deSpus = true;
    }
    if (deSpus) programeazaSpunerea();
}

namespace {
// The key of the keyed write under way on this thread (scrieCuCheie), while it runs.
thread_local const QString* cheieInScriere = nullptr;
}  // namespace

void instaleaza() {
    static bool instalat = false;
    if (instalat) return;
    instalat = true;
    bd::laAtasare(lamureste);
    // a repeat cut at its bound while the write it repeats is pending on that database: that one may still land, and
    // may hold the rows; any other write's cut is told by who held its rows
    bd::laTaiere([](QSqlDatabase) {
        if (!cheieInScriere || cheieInScriere->isEmpty()) return;
        for (const Intrare& x : intrari())
            if (!x.raspuns && x.n.cheie == *cheieInScriere && aceeasiBaza(x.n.baza))
                throw EroareScriereNelamurita(x.n.operatia);
    });
}

void scrieCuCheie(const QString& cheie, const std::function<void()>& scrie, QSqlDatabase db) {
    const QString* dinainte = std::exchange(cheieInScriere, &cheie);
    const auto restabileste = qScopeGuard([&] { cheieInScriere = dinainte; });
    bd::scrieLimitat(scrie, db);
}

void laLamurire(QObject* fereastra, std::function<void()> f) {
    stare().ascultatori.append({QPointer<QObject>(fereastra), std::move(f)});
}

namespace {
// An answer the operator must hear before the write is made again: stored, or no longer checkable.
bool deSpusInainteDeRepetare(const Intrare& x) {
    return x.raspuns && x.raspuns->stare != Raspuns::Nescrisa && !stare().spuseDeApelant.contains(x.n.cheie);
}
// The key of a write of `continut` whose outcome the desk does not know yet, or was answered stored or no longer
// checkable and not told: its repeat meets that answer, not a write of its own.
QString cheieNelamurita(const QByteArray& continut) {
    if (continut.isEmpty()) return {};
    for (const Intrare& x : intrari())
        if (x.n.continut == continut && aceeasiBaza(x.n.baza) && (!x.raspuns || deSpusInainteDeRepetare(x)))
            return x.n.cheie;
    return {};
}
}  // namespace

QString Cheie::pentru(const QByteArray& continut) {
    // what the database is, read while the connection still answers: a write whose answer is lost is kept under it
    identitateBaza();
    // the same write whose outcome is not known yet, from whatever window or road: it is found by its key
    if (const QString k = cheieNelamurita(continut); !k.isEmpty()) {
        m_cheie = k;
        m_continut = continut;
        return m_cheie;
    }
    if (m_cheie.isEmpty() || continut != m_continut || stare().cheiLamurite.contains(m_cheie)) {
        m_cheie = compus::cheieNoua();
        m_continut = continut;
    }
    return m_cheie;
}

void Cheie::inregistrata() {
    if (!m_continut.isEmpty()) {
        QSet<QString> spuse;
        for (const Intrare& x : intrari())
            if (x.n.continut == m_continut && x.raspuns && x.raspuns->stare == Raspuns::Nescrisa &&
                !stare().spuseDeApelant.contains(x.n.cheie) && aceeasiBaza(x.n.baza))
                spuse.insert(x.n.cheie);
        stare().spuseDeApelant += spuse;
        uitaSpuse(spuse);
    }
    scrisa();
}

void Cheie::scrisa() {
    m_cheie.clear();
    m_continut.clear();
}

bool Cheie::necunoscuta() const {
    if (m_cheie.isEmpty()) return false;
    const Intrare* x = intrare(m_cheie);
    if (!x || stare().spuseDeApelant.contains(m_cheie)) return false;
    return !x->raspuns || deSpusInainteDeRepetare(*x);
}

bool Cheie::lamuritaScrisa() const { return !m_cheie.isEmpty() && stare().cheiScrise.contains(m_cheie); }

Cheie& Chei::pentru(const QByteArray& continut) {
    // the stored ones go: a later write of the same content is a new one
    for (auto it = m_chei.begin(); it != m_chei.end();)
        it = it->second.valoare().isEmpty() && it->first != continut ? m_chei.erase(it) : std::next(it);
    Cheie& c = m_chei[continut];
    c.pentru(continut);
    return c;
}

namespace {
QVariantList valoriDocument(const compus::DocumentCompus& d, bool cuNumar) {
    const int tip = compus::codStocat(d);
    // not whether it was sent by a command or by the operator's click: a reversal the list sent and the same one
    // validated in the editor it leaves open are one write
    QVariantList v{tip,       int(d.tip), int(d.mod), d.incarcat.id,     d.taxareInversa, d.numeClient,
                   d.delegat, d.biSeria,  d.biNumar,  d.mijlocTransport, d.numarBon};
    for (const modInregistrare::Coloana& c : modInregistrare::coloaneFactura(d, tip, d.firmaPlatitoare, 0, {}, 0))
        if (cuNumar || qstrcmp(c.nume, "numar") != 0) v << QString::fromLatin1(c.nume) << c.valoare;
    for (int i = 0; i < d.linii.size(); ++i) {
        const compus::Linie& l = d.linii.at(i);
        v << int(l.tip) << l.idProdus;
        for (const modInregistrare::Coloana& c : modInregistrare::coloaneLinie(d, l, 0, i + 1, d.firmaPlatitoare))
            v << c.valoare;
    }
    if (!cuNumar) v << QStringLiteral("fara numar");
    return v;
}
}  // namespace

QByteArray amprenta(const compus::DocumentCompus& d) { return amprenta(valoriDocument(d, true)); }
QByteArray amprentaFaraNumar(const compus::DocumentCompus& d) { return amprenta(valoriDocument(d, false)); }

bool inregistreazaDinNou(const modInregistrare::ScriereConfirmata& s, const QString& ce, const QString& cuprins) {
    QString care;
    if (s.idChitanta > 0)
        care = QStringLiteral("chitanta seria ") + s.serie + QStringLiteral(" numarul ") + s.numar;
    else if (s.idFactura > 0)
        care = QStringLiteral("documentul ") +
               (s.serie.isEmpty() ? QString() : QStringLiteral("seria ") + s.serie + u' ') +
               QStringLiteral("numarul ") + s.numar;
    else
        care = QStringLiteral("documentul numarul ") + s.numar;
    if (mesaje::intreabaImplicitNu(QStringLiteral("S-a inregistrat deja, de curand, ") + ce +
                                   QStringLiteral(" cu acelasi continut: ") + care +
                                   (cuprins.isEmpty() ? QString() : QStringLiteral(", ") + cuprins) +
                                   QStringLiteral(".\r\nO inregistrati inca o data?")) == mesaje::Yes)
        return true;
    mesaje::arata(QStringLiteral("Nu s-a inregistrat a doua oara (") + care + QStringLiteral(")."), mesaje::Butoane::Ok,
                  mesaje::Icon::Informatie);
    return false;
}

QByteArray amprenta(const QVariantList& valori) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    for (const QVariant& v : valori) s << v;
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

std::optional<bool> incasareFaraDublura(modInregistrare::Incasare& inc, modInregistrare::ScriereIncasare& s,
                                        const QString& ce) {
    for (;;) {
        if (legaturaPierdutaIn(inc.cheie, [&] { s = modInregistrare::scrieIncasare(inc); })) return true;
        if (s.stare != modInregistrare::ScriereIncasare::Dublura || inc.dublaAcceptata) return false;
        if (!inregistreazaDinNou(s.inainte, ce, s.cuprins)) return std::nullopt;
        inc.dublaAcceptata = true;
    }
}

bool legaturaPierdutaIn(const QString& cheie, const std::function<void()>& scrie, QSqlDatabase db) {
    try {
        scrieCuCheie(cheie, scrie, db);
    } catch (const EroareConexiune&) {
        return true;  // the commit may have reached the server: the journal says, once out of this catch
    }
    return false;
}

DupaPierdere dupaPierdere(Cheie& cheie, const QString& operatia, const QString& inainte, const QString& dupa) {
    DupaPierdere r;
    const modInregistrare::Verificare v = modInregistrare::verificaDupaPierdere(cheie.valoare());
    // this box (or the caller's "stored before the break") tells the loss: no later step of the action tells it again
    mesaje::puneSemn(mesaje::Semn::LegaturaSpusa);
    QString pastrare;
    switch (v.stare) {
        case modInregistrare::Verificare::Scrisa:
            r.stare = DupaPierdere::Scrisa;
            r.scriere = v.scriere;
            raspunde(cheie.valoare(), Raspuns{Raspuns::Scrisa, v.scriere});
            uitaSpuse({cheie.valoare()});
            cheie.scrisa();
            return r;
        case modInregistrare::Verificare::Nescrisa:
            r.stare = DupaPierdere::Nescrisa;
            // final: the key is claimed as never stored, so the repeat is a write of its own
            raspunde(cheie.valoare(), std::nullopt);
            uitaSpuse({cheie.valoare()});
            break;
        case modInregistrare::Verificare::Necunoscuta: {
            r.stare = DupaPierdere::Necunoscuta;
            QString motiv;
            if (!nelamurite::adauga({cheie.valoare(), cheie.continut(), identitateBaza(), operatia}, &motiv))
                pastrare = QStringLiteral(
                               "\r\nAtentie: programul nu poate pastra aceasta scriere pana la pornirea "
                               "urmatoare (fisierul \"scrieri nelamurite.dat\": ") +
                           motiv +
                           QStringLiteral(
                               "). Nu inchideti programul inainte de a afla daca s-a facut: verificati la "
                               "urmatoarea operatie.");
            break;
        }
    }
    mesaje::arata(inainte + modInregistrare::mesajNescrisa(v, operatia) + pastrare + dupa, mesaje::Butoane::Ok,
                  mesaje::Icon::Critic);
    return r;
}

std::optional<modInregistrare::ScriereConfirmata> scrisaInainte(Cheie& cheie, QSqlDatabase db) {
    const QString valoare = cheie.valoare();
    Intrare* x = intrare(valoare);
    if (!x || stare().spuseDeApelant.contains(valoare)) return std::nullopt;
    const QString operatia = x->n.operatia;
    std::optional<Raspuns> a = x->raspuns;
    if (!a && x->data.isValid() && x->data.daysTo(QDateTime::currentDateTimeUtc()) >= zileJurnal) {
        a = Raspuns{Raspuns::Neverificabila, {}};
        if (const auto sc = modInregistrare::scriereConfirmata(valoare, db)) a = Raspuns{Raspuns::Scrisa, *sc};
    }
    if (!a) {
        const modInregistrare::Verificare v =
            modInregistrare::stareScriere(valoare, db, modInregistrare::secundeVerificare);
        // a transaction still alive holds its key: neither stored nor given up yet
        if (v.stare == modInregistrare::Verificare::Necunoscuta) throw EroareScriereNelamurita(operatia);
        a = Raspuns{v.stare == modInregistrare::Verificare::Scrisa ? Raspuns::Scrisa : Raspuns::Nescrisa, v.scriere};
    }
    raspunde(valoare, a);
    // told by the repeat's caller, not again in the attach's box
    stare().spuseDeApelant.insert(valoare);
    uitaSpuse({valoare});
    if (a->stare == Raspuns::Scrisa) {
        cheie.scrisa();
        return a->scriere;
    }
    // the key was claimed as never stored (or can no longer be asked): the repeat is a write of its own
    cheie.pentru(cheie.continut());
    if (a->stare == Raspuns::Neverificabila) throw EroareScriereNelamurita(operatia, true);
    return std::nullopt;
}

}  // namespace scriere
