#include "core/blocari.h"
#include <QHash>
#include <QMutex>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"

namespace blocari {

namespace {

// Another transaction wrote the lock's first row at the same moment (or holds it uncommitted).
bool esteColiziune(const EroareBd& e) {
    const QString t = e.descriere.toLower();
    return e.numar == -803 || e.numar == -913 || t.contains(QLatin1String("duplicate value")) ||
           t.contains(QLatin1String("lock conflict")) || t.contains(QLatin1String("deadlock")) ||
           t.contains(QLatin1String("update conflicts"));
}

const QString sqlRanduri =
    QStringLiteral("select idutilizator, data, id from blocari where idoperand=? and idoperatie=? order by data, id");

// The row each lock held by this process was last written as, per connection (workstation): a
// later call for the same lock renews it while that row is still there.
class RanduriScrise {
public:
    int valoare(const QString& cheie) {
        QMutexLocker l(&m_);
        return h_.value(cheie, 0);
    }
    void insert(const QString& cheie, int id) {
        QMutexLocker l(&m_);
        h_.insert(cheie, id);
    }
    void remove(const QString& cheie) {
        QMutexLocker l(&m_);
        h_.remove(cheie);
    }

private:
    QMutex m_;  // tests run a second workstation on a thread of its own
    QHash<QString, int> h_;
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

QString cheie(const QSqlDatabase& db, int idUtilizator, int idOperand, int idOperatie) {
    return db.connectionName() + QLatin1Char('|') + QString::number(idUtilizator) + QLatin1Char('|') +
           QString::number(idOperand) + QLatin1Char('|') + QString::number(idOperatie);
}

// A take or renewal (adaugaBlocare); doarReinnoire refuses, instead of a take, a lock whose last row this
// workstation wrote is gone.
bool scrieBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat, bool doarReinnoire,
                  int* detinator) {
    if (detinator) *detinator = 0;
    const QString k = cheie(db, idUtilizator, idOperand, idOperatie);
    const QString sqlInsert = QStringLiteral(
        "insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) "
        "values(gen_id(gen_blocari_id,1),?,?,coalesce(cast(? as timestamp),cast('NOW' as timestamp)),?,?) returning "
        "id");
    for (int incercare = 0; incercare < 3; ++incercare) {
        bd::Tranzactie t(db);
        bool existaRanduri = false;
        bool randuriPropriiScrise = false;  // the row this workstation wrote last is still there
        int primul = 0;
        int altul = 0;
        const int ultimul = randuriScrise().valoare(k);
        {
            bd::Interogare q(db, sqlRanduri, {idOperand, idOperatie});
            while (q.next()) {
                const int u = q.valoare(0).toInt();
                if (!existaRanduri) primul = u;
                existaRanduri = true;
                if (u != idUtilizator && altul == 0) altul = u;
                if (ultimul != 0 && q.valoare(2).toInt() == ultimul && u == idUtilizator) randuriPropriiScrise = true;
            }
        }
        // Renewal only of a lock this workstation still holds; any other row refuses a new take,
        // the user's own rows from another workstation included.
        int cine = 0;
        if (!fortat && randuriPropriiScrise && altul != 0)
            cine = altul;
        else if ((!fortat || doarReinnoire) && !randuriPropriiScrise && existaRanduri)
            cine = primul;
        if (cine != 0 || (doarReinnoire && !randuriPropriiScrise)) {
            t.commit();  // only read: nothing to undo, and a joined guard must not fail its outer one
            randuriScrise().remove(k);
            if (detinator) *detinator = cine;
            return false;
        }
        try {
            const qlonglong idRand = bd::insereaza(db, sqlInsert,
                                                   {idUtilizator, idOperand, momentBlocare(), idOperatie,
                                                    existaRanduri ? QVariant(QMetaType(QMetaType::Int)) : QVariant(1)});
            t.commit();
            randuriScrise().insert(k, static_cast<int>(idRand));
            return true;
        } catch (const EroareBd& e) {
            if (!esteColiziune(e) || t.esteInclusa()) throw;
        }
        t.rollback();
        if (fortat) continue;  // the row goes in beside the one just written
        // another workstation took it at this very moment: name it once its row is visible
        randuriScrise().remove(k);
        if (detinator) existaBlocare(db, idOperand, idOperatie, detinator);
        return false;
    }
    return false;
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
    const int ultimul = randuriScrise().valoare(cheie(db, idUtilizator, idOperand, idOperatie));
    bool alPropriu = false;
    int altul = 0;
    bd::Interogare q(db, sqlRanduri, {idOperand, idOperatie});
    while (q.next()) {
        const int u = q.valoare(0).toInt();
        if (u != idUtilizator && altul == 0) altul = u;
        if (ultimul != 0 && u == idUtilizator && q.valoare(2).toInt() == ultimul) alPropriu = true;
    }
    if (detinator) *detinator = altul;
    return alPropriu && (fortat || altul == 0);
}

void stergeBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie) {
    randuriScrise().remove(cheie(db, idUtilizator, idOperand, idOperatie));
    bd::executa(db, QStringLiteral("delete from blocari where idutilizator=? and idoperand=? and idoperatie=?"),
                {idUtilizator, idOperand, idOperatie});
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

QString textDetinator(const QString& numeDetinator) {
    return numeDetinator.isEmpty() ? QStringLiteral("alta statie de lucru")
                                   : QStringLiteral("utilizatorul ") + numeDetinator;
}

std::optional<QString> verificaBlocare(QSqlDatabase db, int idOperand, int idOperatie) {
    int detinator = 0;
    if (!existaBlocare(db, idOperand, idOperatie, &detinator)) return std::nullopt;
    return numeUtilizator(db, detinator);
}

std::optional<QString> verificaBlocare(int idOperand, int idOperatie) {
    return verificaBlocare(bd::conexiune(), idOperand, idOperatie);
}

void stergeBlocariExpirate(QSqlDatabase db, int secunde) {
    static const QString expirate = QStringLiteral(
        " from blocari where datediff(second from data to coalesce(cast(? as timestamp),"
        "current_timestamp)) >= ?");
    const QVariantList valori = {momentBlocare(), secunde + 1};
    // a read writes no page; the delete's commit would force a write to disk even with nothing to remove,
    // and every start asks
    if (!bd::scalar(db, QStringLiteral("select first 1 1") + expirate, valori).isValid()) return;
    bd::executa(db, QStringLiteral("delete") + expirate, valori);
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
    const QString nume = blocari::numeUtilizator(conexiune(), detinator);
    return mesaje::arata(intrebare_(nume), mesaje::Butoane::YesNo, mesaje::Icon::Critic) == mesaje::Yes;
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
            // logged once, not at every tick while the server is away
            if (!faraLegatura_)
                modErrorHandling::scrieEroare(
                    QString::number(modErrorHandling::numarEroare(e)), modErrorHandling::descriereEroare(e),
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
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::descriereEroare(e), QStringLiteral("BlocareEditare.elibereaza"),
                                      QStringLiteral("idOperand: %1, idOperatie: %2").arg(idOperand_).arg(idOperatie_));
    }
}
