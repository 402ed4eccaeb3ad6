#include "core/blocari.h"
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"

namespace blocari {

namespace {

// Another transaction wrote the lock's first row at the same moment (or holds it uncommitted).
bool esteColiziune(const EroareBd& e) { return bd::esteCheieLuata(e) || bd::esteConflictActualizare(e); }

const QString sqlRanduri =
    QStringLiteral("select idutilizator, data, id from blocari where idoperand=? and idoperatie=? order by data, id");

// A lock belongs to the desk (workstation) that wrote its rows, not to its user: two desks of one user are two
// holders. This process remembers every row it wrote, per lock and connection (one holder: an editor, a list
// command; a second workstation in tests has a connection of its own), and each connection's desk: its own name,
// unless it joined another connection's (the editor's lock on its own connection is the program's desk). Every
// other row of a lock is another desk's. A row is remembered from its insert, so a commit whose answer was lost
// still counts as this desk's; a row found gone is forgotten.
class RanduriScrise {
public:
    QSet<int> aleConexiunii(const QString& cheie, const QString& conexiune) {
        QMutexLocker l(&m_);
        return h_.value(cheie).value(conexiune);
    }
    QSet<int> aleStatiei(const QString& cheie, const QString& conexiune) {
        QMutexLocker l(&m_);
        const QString s = statieLuata(conexiune);
        QSet<int> r;
        const auto& pe = h_.value(cheie);
        for (auto it = pe.cbegin(); it != pe.cend(); ++it)
            if (statieLuata(it.key()) == s) r.unite(it.value());
        return r;
    }
    void adauga(const QString& cheie, const QString& conexiune, int id) {
        QMutexLocker l(&m_);
        h_[cheie][conexiune].insert(id);
    }
    // the connection's rows of the lock that are no longer there are forgotten
    void pastreaza(const QString& cheie, const QString& conexiune, const QSet<int>& existente) {
        QMutexLocker l(&m_);
        auto it = h_.find(cheie);
        if (it == h_.end()) return;
        auto c = it->find(conexiune);
        if (c == it->end()) return;
        c->intersect(existente);
        if (c->isEmpty()) it->erase(c);
        if (it->isEmpty()) h_.erase(it);
    }
    void uitaStatia(const QString& cheie, const QString& conexiune) {
        QMutexLocker l(&m_);
        auto it = h_.find(cheie);
        if (it == h_.end()) return;
        const QString s = statieLuata(conexiune);
        for (auto c = it->begin(); c != it->end();) c = statieLuata(c.key()) == s ? it->erase(c) : std::next(c);
        if (it->isEmpty()) h_.erase(it);
    }
    void alatura(const QString& conexiune, const QString& statie) {
        QMutexLocker l(&m_);
        statii_.insert(conexiune, statieLuata(statie));
    }

private:
    QString statieLuata(const QString& conexiune) const { return statii_.value(conexiune, conexiune); }
    QMutex m_;  // tests run a second workstation on a thread of its own
    QHash<QString, QHash<QString, QSet<int>>> h_;
    QHash<QString, QString> statii_;
};
RanduriScrise& randuriScrise() {
    static RanduriScrise r;
    return r;
}

// Lock rows are written and aged by one clock shared by every workstation: the database server's,
// or the program's clock when it is fixed (tests age locks with it).
QVariant momentBlocare() {
    return ceas::esteFixat() ? QVariant(ceas::acum()) : QVariant(QMetaType(QMetaType::QDateTime));
}

// One lock of one user in one database (a test's databases follow one another under the same connection names).
QString cheie(const QSqlDatabase& db, int idUtilizator, int idOperand, int idOperatie) {
    return db.hostName() + QLatin1Char('|') + QString::number(db.port()) + QLatin1Char('|') + db.databaseName() +
           QLatin1Char('|') + QString::number(idUtilizator) + QLatin1Char('|') + QString::number(idOperand) +
           QLatin1Char('|') + QString::number(idOperatie);
}

// The lock's rows as this connection sees them, against what this process wrote.
struct Randuri {
    bool exista = false;
    int primul = 0;           // the first row's user
    bool proprii = false;     // a row this connection wrote is there
    bool altaStatie = false;  // a row another desk wrote is there
    int detinatorAltei = 0;   // the first such row's user
};
Randuri citesteRanduri(QSqlDatabase db, const QString& k, int idOperand, int idOperatie) {
    const QString conexiune = db.connectionName();
    const QSet<int> aleConexiunii = randuriScrise().aleConexiunii(k, conexiune);
    const QSet<int> aleStatiei = randuriScrise().aleStatiei(k, conexiune);
    Randuri r;
    QSet<int> existente;
    bd::Interogare q(db, sqlRanduri, {idOperand, idOperatie});
    while (q.next()) {
        const int u = q.valoare(0).toInt();
        const int id = q.valoare(2).toInt();
        if (!r.exista) r.primul = u;
        r.exista = true;
        existente.insert(id);
        if (aleConexiunii.contains(id)) r.proprii = true;
        if (!aleStatiei.contains(id) && !r.altaStatie) {
            r.altaStatie = true;
            r.detinatorAltei = u;
        }
    }
    randuriScrise().pastreaza(k, conexiune, existente);
    return r;
}

// A take or renewal (adaugaBlocare); doarReinnoire refuses, instead of a take, a lock whose rows this
// connection wrote are gone.
bool scrieBlocareOData(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat,
                       bool doarReinnoire, int* detinator) {
    if (detinator) *detinator = 0;
    const QString k = cheie(db, idUtilizator, idOperand, idOperatie);
    const QString conexiune = db.connectionName();
    const QString sqlInsert = QStringLiteral(
        "insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) "
        "values(gen_id(gen_blocari_id,1),?,?,coalesce(cast(? as timestamp),cast('NOW' as timestamp)),?,?) returning "
        "id");
    for (int incercare = 0; incercare < 3; ++incercare) {
        bd::Tranzactie t(db);
        const Randuri r = citesteRanduri(db, k, idOperand, idOperatie);
        // Renewal only of a lock this connection still holds, while no other desk wrote a row; any row
        // refuses a new take, the same user's from another desk included.
        bool refuzat = false;
        int cine = 0;
        if (!fortat && r.proprii && r.altaStatie) {
            refuzat = true;
            cine = r.detinatorAltei;
        } else if ((!fortat || doarReinnoire) && !r.proprii && r.exista) {
            refuzat = true;
            cine = r.primul;
        }
        if (refuzat || (doarReinnoire && !r.proprii)) {
            t.commit();  // only read: nothing to undo, and a joined guard must not fail its outer one
            if (detinator) *detinator = cine;
            return false;
        }
        try {
            const qlonglong idRand = bd::insereaza(db, sqlInsert,
                                                   {idUtilizator, idOperand, momentBlocare(), idOperatie,
                                                    r.exista ? QVariant(QMetaType(QMetaType::Int)) : QVariant(1)});
            // this desk's from now on, also when the commit's answer is lost
            randuriScrise().adauga(k, conexiune, static_cast<int>(idRand));
            t.commit();
            return true;
        } catch (const EroareBd& e) {
            if (!esteColiziune(e) || t.esteInclusa()) throw;
        }
        t.rollback();
        if (fortat) continue;  // the row goes in beside the one just written
        // another workstation took it at this very moment: name it once its row is visible
        if (detinator) existaBlocare(db, idOperand, idOperatie, detinator);
        return false;
    }
    return false;
}

// Another desk's take of the same lock not committed yet (its link lost in between) is waited for a bounded time.
bool scrieBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat, bool doarReinnoire,
                  int* detinator) {
    bool scris = false;
    bd::scrieLimitat(
        [&] { scris = scrieBlocareOData(db, idUtilizator, idOperand, idOperatie, fortat, doarReinnoire, detinator); },
        db);
    return scris;
}

}  // namespace

bool adaugaBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat, int* detinator) {
    return scrieBlocare(db, idUtilizator, idOperand, idOperatie, fortat, false, detinator);
}

bool reinnoiesteBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat,
                        bool reiaExpirata, int* detinator) {
    return scrieBlocare(db, idUtilizator, idOperand, idOperatie, fortat, !reiaExpirata, detinator);
}

bool adaugaBlocare(int idUtilizator, int idOperand, int idOperatie, bool fortat, int* detinator) {
    return adaugaBlocare(bd::conexiune(), idUtilizator, idOperand, idOperatie, fortat, detinator);
}

bool detineBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat, int* detinator) {
    if (detinator) *detinator = 0;
    const QString k = cheie(db, idUtilizator, idOperand, idOperatie);
    const QSet<int> aleStatiei = randuriScrise().aleStatiei(k, db.connectionName());
    bool alPropriu = false;
    bool altaStatie = false;
    bd::Interogare q(db, sqlRanduri, {idOperand, idOperatie});
    while (q.next()) {
        if (aleStatiei.contains(q.valoare(2).toInt())) {
            alPropriu = true;
        } else if (!altaStatie) {
            altaStatie = true;
            if (detinator) *detinator = q.valoare(0).toInt();
        }
    }
    return alPropriu && (fortat || !altaStatie);
}

void stergeBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie) {
    const QString k = cheie(db, idUtilizator, idOperand, idOperatie);
    const QSet<int> aleStatiei = randuriScrise().aleStatiei(k, db.connectionName());
    if (aleStatiei.isEmpty()) return;
    // an editor open for hours wrote a row at every renewal: the ids go in pieces the engine's lists take
    const QList<int> ids(aleStatiei.cbegin(), aleStatiei.cend());
    constexpr int bucata = 200;
    // another desk's purge of these rows, not committed yet, is waited for a bounded time
    bd::scrieLimitat(
        [&] {
            bd::Tranzactie t(db);
            for (int i = 0; i < ids.size(); i += bucata) {
                QStringList semne;
                QVariantList valori{idUtilizator, idOperand, idOperatie};
                for (int j = i; j < std::min<int>(i + bucata, ids.size()); ++j) {
                    semne << QStringLiteral("?");
                    valori << ids.at(j);
                }
                bd::executa(
                    db,
                    QStringLiteral(
                        "delete from blocari where idutilizator=? and idoperand=? and idoperatie=? and id in (") +
                        semne.join(QLatin1Char(',')) + QLatin1Char(')'),
                    valori);
            }
            t.commit();
        },
        db);
    randuriScrise().uitaStatia(k, db.connectionName());
}

void alaturaStatiei(const QSqlDatabase& conexiune, const QSqlDatabase& aStatiei) {
    randuriScrise().alatura(conexiune.connectionName(), aStatiei.connectionName());
}

void stergeBlocare(int idUtilizator, int idOperand, int idOperatie) {
    stergeBlocare(bd::conexiune(), idUtilizator, idOperand, idOperatie);
}

bool existaBlocare(QSqlDatabase db, int idOperand, int idOperatie, int* idUtilizator, QDateTime* data) {
    bd::Interogare q(db, sqlRanduri, {idOperand, idOperatie});
    if (!q.next()) return false;
    if (idUtilizator) *idUtilizator = static_cast<int>(q.intreg(QStringLiteral("idutilizator")));
    if (data) *data = q.valoare(QStringLiteral("data")).toDateTime();
    return true;
}

bool existaBlocare(int idOperand, int idOperatie, int* idUtilizator, QDateTime* data) {
    return existaBlocare(bd::conexiune(), idOperand, idOperatie, idUtilizator, data);
}

QString numeUtilizator(QSqlDatabase db, int idUtilizator) {
    return bd::scalar(db, QStringLiteral("select numeutilizator from utilizatori where id=?"), {idUtilizator})
        .toString();
}

QString numeDetinator(QSqlDatabase db, int idDetinator) {
    if (idDetinator == 0 || idDetinator == utilizatorCurent()) return {};
    return numeUtilizator(db, idDetinator);
}

QString textDetinator(const QString& numeDetinator) {
    return numeDetinator.isEmpty() ? QStringLiteral("alta statie de lucru")
                                   : QStringLiteral("utilizatorul ") + numeDetinator;
}

std::optional<QString> verificaBlocare(QSqlDatabase db, int idOperand, int idOperatie) {
    int detinator = 0;
    if (!existaBlocare(db, idOperand, idOperatie, &detinator)) return std::nullopt;
    int altaStatie = 0;
    detineBlocare(db, utilizatorCurent(), idOperand, idOperatie, true, &altaStatie);
    if (altaStatie != 0) return numeDetinator(db, altaStatie);
    return numeUtilizator(db, detinator);
}

std::optional<QString> verificaBlocare(int idOperand, int idOperatie) {
    return verificaBlocare(bd::conexiune(), idOperand, idOperatie);
}

namespace {
// A mark's attachment, as its row keeps it (idutilizator, an integer): the engine's attachment ids grow by one from the
// database's creation and never come back, so their low 31 bits tell the attachments alive at once apart.
const QString atasareMarcaj = QStringLiteral("bin_and(%1, 2147483647)");
// A mark whose attachment still lives (its row aliased `b`).
const QString marcajViu = QStringLiteral("exists (select 1 from mon$attachments a where ") +
                          atasareMarcaj.arg(QStringLiteral("a.mon$attachment_id")) +
                          QStringLiteral(" = b.idutilizator)");
}  // namespace

int scrieMarcaj(QSqlDatabase db, int idOperand, int idOperatie) {
    int id = 0;
    bd::scrieLimitat(
        [&] {
            bd::Tranzactie t(db);
            id = int(bd::insereaza(
                db,
                QStringLiteral("insert into blocari(id,idutilizator,idoperand,data,idoperatie) values("
                               "gen_id(gen_blocari_id,1),") +
                    atasareMarcaj.arg(QStringLiteral("current_connection")) +
                    QStringLiteral(",?,coalesce(cast(? as timestamp),cast('NOW' as timestamp)),?) returning id"),
                {idOperand, momentBlocare(), idOperatie}));
            t.commit();
        },
        db);
    return id;
}

void stergeMarcaj(QSqlDatabase db, int idRand) {
    // nobody else takes a live mark's row (the purge leaves it), so the bound is never met
    bd::scrieLimitat([&] { bd::executa(db, QStringLiteral("delete from blocari where id=?"), {idRand}); }, db);
}

namespace {
// The attachments of a database (keyed by its connection's database) last found alive, and when: the monitoring
// tables (a snapshot of every attachment, costly on a busy server) are read again at most once a second, however
// often the desks waiting for a change ask.
struct AtasariVii {
    QMutex m;
    QHash<QString, std::pair<qint64, QSet<qint64>>> dupaBaza;
};
AtasariVii& atasariVii() {
    static AtasariVii a;
    return a;
}
QSet<qint64> atasariVii(QSqlDatabase db) {
    const QString cheie =
        db.hostName() + QLatin1Char('|') + QString::number(db.port()) + QLatin1Char('|') + db.databaseName();
    const qint64 acum = QDateTime::currentMSecsSinceEpoch();
    AtasariVii& a = atasariVii();
    {
        QMutexLocker l(&a.m);
        const auto it = a.dupaBaza.constFind(cheie);
        if (it != a.dupaBaza.cend() && acum - it->first < 1000) return it->second;
    }
    QSet<qint64> vii;
    bd::Interogare q(db, QStringLiteral("select ") + atasareMarcaj.arg(QStringLiteral("mon$attachment_id")) +
                             QStringLiteral(" from mon$attachments"));
    while (q.next()) vii.insert(q.valoare(0).toLongLong());
    QMutexLocker l(&a.m);
    a.dupaBaza.insert(cheie, {acum, vii});
    return vii;
}
}  // namespace

QSet<int> operanziMarcati(QSqlDatabase db, int idOperatie) {
    QList<std::pair<int, qint64>> marcaje;
    {
        bd::Interogare q(db, QStringLiteral("select idoperand, idutilizator from blocari where idoperatie=?"),
                         {idOperatie});
        while (q.next()) marcaje.append({q.valoare(0).toInt(), q.valoare(1).toLongLong()});
    }
    if (marcaje.isEmpty()) return {};  // the usual case: the monitoring tables not read
    const QSet<qint64> vii = atasariVii(db);
    QSet<int> r;
    for (const auto& [operand, atasare] : marcaje)
        if (vii.contains(atasare)) r.insert(operand);
    return r;
}

void stergeBlocariExpirate(QSqlDatabase db, int secunde) {
    // a lock by its age; a mark (kind Produs) by its attachment alone
    static const QString expirate =
        QStringLiteral(
            " from blocari b where (b.idoperatie<>? and datediff(second from b.data to coalesce(cast(? as "
            "timestamp),current_timestamp)) >= ?) or (b.idoperatie=? and not ") +
        marcajViu + u')';
    const QVariantList valori = {CodOperatieBlocare::Produs, momentBlocare(), secunde + 1, CodOperatieBlocare::Produs};
    // a read writes no page; the delete's commit would force a write to disk even with nothing to remove,
    // and every start asks
    if (!bd::scalar(db, QStringLiteral("select first 1 1") + expirate, valori).isValid()) return;
    bd::scrieLimitat(
        [&] {
            try {
                bd::executa(db, QStringLiteral("delete") + expirate, valori);
            } catch (const EroareBd& e) {
                // another workstation purged the same rows at the same moment: they go all the same
                if (!bd::esteConflictActualizare(e) || bd::tranzactieDeschisa(db)) throw;
            }
        },
        db);
}

void stergeBlocariExpirate(int secunde) { stergeBlocariExpirate(bd::conexiune(), secunde); }

int utilizatorCurent() { return sesiune().utilizator().id; }

}  // namespace blocari

BlocareEditare::BlocareEditare(int idOperatie, Intrebare intrebare, QObject* parinte)
    : QObject(parinte), idOperatie_(idOperatie), intrebare_(std::move(intrebare)) {
    cronometru_.setInterval(intervalReinnoireMs);
    connect(&cronometru_, &QTimer::timeout, this, &BlocareEditare::reinnoieste);
}

BlocareEditare::~BlocareEditare() { elibereaza(); }

QSqlDatabase BlocareEditare::conexiune() const {
    if (!conexiuneProprie_) return bd::conexiune();  // attached again by the program's next action
    // closed by the statement that found its attachment broken: attached again with its own parameters, unless
    // its owner removed it
    if (!db_.isOpen() && QSqlDatabase::contains(db_.connectionName()))
        db_ = bd::conexiuneNoua(db_.connectionName(), db_);
    return db_;
}

bool BlocareEditare::intreaba(int detinator) const {
    if (!intrebare_) return false;  // a lock that is never taken over: refused without a question
    const QString nume = blocari::numeDetinator(conexiune(), detinator);
    return mesaje::intreabaImplicitNu(intrebare_(nume), mesaje::Butoane::YesNo, mesaje::Icon::Critic) == mesaje::Yes;
}

bool BlocareEditare::ia(int idOperand) {
    elibereaza();
    const QSqlDatabase db = conexiune();
    const int utilizator = blocari::utilizatorCurent();
    int detinator = 0;
    bool fortat = false;
    detinatorRefuz_ = 0;
    if (blocari::existaBlocare(db, idOperand, idOperatie_, &detinator)) {
        detinatorRefuz_ = detinator;
        if (!intreaba(detinator)) return false;
        fortat = true;
    }
    if (!blocari::adaugaBlocare(db, utilizator, idOperand, idOperatie_, fortat, &detinator)) {
        // taken by another workstation between the check and the take
        detinatorRefuz_ = detinator;
        if (!intreaba(detinator)) return false;
        fortat = true;
        blocari::adaugaBlocare(db, utilizator, idOperand, idOperatie_, true);
    }
    idOperand_ = idOperand;
    idUtilizator_ = utilizator;
    detinatorRefuz_ = 0;
    activa_ = true;
    fortata_ = fortat;
    reinnoireEsuata_ = false;
    faraLegatura_ = false;
    luataDe_ = 0;
    cronometru_.start();
    return true;
}

void BlocareEditare::reinnoieste() {
    if (!activa_ || reinnoireEsuata_) return;
    bool reinnoita = false;
    int detinator = 0;
    // a break found by this renewal closed the connection: attached again at once, the server may be back
    for (int incercare = 0; incercare < 2; ++incercare) {
        try {
            reinnoita = blocari::reinnoiesteBlocare(conexiune(), idUtilizator_, idOperand_, idOperatie_, fortata_,
                                                    reia_, &detinator);
            faraLegatura_ = false;
            break;
        } catch (const std::exception& e) {
            if (incercare == 0 && conexiuneProprie_ && dynamic_cast<const EroareConexiune*>(&e)) continue;
            // rows another operation held past the bound: no fault, the next tick renews
            if (bd::taiataLaAsteptare(e)) return;
            // logged once, not at every tick while the server is away
            if (!faraLegatura_)
                modErrorHandling::scrieEroare(
                    QString::number(modErrorHandling::numarEroare(e)), modErrorHandling::textJurnal(e),
                    QStringLiteral("BlocareEditare.reinnoieste"),
                    QStringLiteral("idOperand: %1, idOperatie: %2").arg(idOperand_).arg(idOperatie_));
            faraLegatura_ = true;
            return;
        }
    }
    if (reinnoita) return;
    reinnoireEsuata_ = true;
    luataDe_ = detinator;
    cronometru_.stop();
    emit reinnoireNereusita();
}

bool BlocareEditare::detinuta(int* detinator) const {
    if (detinator) *detinator = 0;
    if (!activa_) return false;
    const bool are = blocari::detineBlocare(conexiune(), idUtilizator_, idOperand_, idOperatie_, fortata_, detinator);
    return are && !reinnoireEsuata_;
}

void BlocareEditare::verificaDetinuta() const {
    int detinator = 0;
    if (!detinuta(&detinator)) throw BlocarePierduta(detinator);
}

void BlocareEditare::elibereaza() {
    cronometru_.stop();
    if (!activa_) return;
    activa_ = false;
    try {
        blocari::stergeBlocare(conexiune(), idUtilizator_, idOperand_, idOperatie_);
    } catch (const std::exception& e) {
        // rows another operation held past the bound lapse with the purge: no fault
        if (bd::taiataLaAsteptare(e)) return;
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("BlocareEditare.elibereaza"),
                                      QStringLiteral("idOperand: %1, idOperatie: %2").arg(idOperand_).arg(idOperatie_));
    }
}
