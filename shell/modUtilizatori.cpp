#include "shell/modUtilizatori.h"
#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/sesiune.h"
#include "core/parole.h"
#include "core/setari.h"

namespace modUtilizatori {

namespace {

QString textOri(const QVariant& v, const QString& altfel) { return v.isNull() ? altfel : v.toString(); }

[[noreturn]] void aruncaDin(const QSqlError& e, const QString& sql) {
    bool ok = false;
    long n = e.nativeErrorCode().toLong(&ok);
    if (!ok) n = static_cast<long>(e.type());
    throw EroareBd(n, (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed(), sql);
}

// Another transaction wrote the lock's first row at the same moment (or holds it uncommitted).
bool esteColiziune(const QSqlError& e) {
    const QString t = (e.databaseText() + QLatin1Char(' ') + e.text()).toLower();
    const QString cod = e.nativeErrorCode();
    return cod == QLatin1String("-803") || cod == QLatin1String("-913") || t.contains(QLatin1String("duplicate value")) ||
           t.contains(QLatin1String("lock conflict")) || t.contains(QLatin1String("deadlock")) ||
           t.contains(QLatin1String("update conflicts"));
}

QSqlQuery ruleaza(QSqlDatabase db, const QString& sql, const QVariantList& valori) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) aruncaDin(q.lastError(), sql);
    for (int i = 0; i < valori.size(); ++i) q.bindValue(i, valori[i]);
    if (!q.exec()) aruncaDin(q.lastError(), sql);
    return q;
}

const QString sqlRanduriBlocare =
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

QString cheieBlocare(const QSqlDatabase& db, int idUtilizator, int idOperand, int idOperatie) {
    return db.connectionName() + QLatin1Char('|') + QString::number(idUtilizator) + QLatin1Char('|') +
           QString::number(idOperand) + QLatin1Char('|') + QString::number(idOperatie);
}

void completeaza(DateUtilizator& u, bd::Interogare& q) {
    u.id = static_cast<int>(q.intreg(QStringLiteral("id")));
    u.numeUtilizator = q.text(QStringLiteral("numeutilizator"));
    u.parola = textOri(q.valoare(QStringLiteral("parola")), u.parola);
    u.nume = textOri(q.valoare(QStringLiteral("nume")), u.nume);
    u.cnp = textOri(q.valoare(QStringLiteral("cnp")), u.cnp);
}

}  // namespace

QString utilizatorServiciu() {
    const QString v = modGeneral::citesteSetare(setareUtilizatorServiciu);
    return v.isEmpty() ? valoareImplicitaServiciu : v;
}

QString parolaServiciu() {
    const QString v = modGeneral::citesteSetare(setareParolaServiciu);
    return v.isEmpty() ? valoareImplicitaServiciu : v;
}

void initializeazaUtilizator(DateUtilizator& u) { u = DateUtilizator{}; }

void adaugaUtilizator(const DateUtilizator& u) {
    bd::executa(QStringLiteral("insert into utilizatori(id,numeutilizator,parola,nume,cnp) "
                               "values(gen_id(GEN_UTILIZATORI_ID,1),?,?,?,?)"),
                {u.numeUtilizator, parole::pentruStocare(u.parola), u.nume, u.cnp});
}

void stergeUtilizator(int id) { bd::executa(QStringLiteral("delete from utilizatori where id=?"), {id}); }

void modificaUtilizator(const DateUtilizator& u) {
    if (u.parola.isEmpty()) {
        bd::executa(QStringLiteral("update utilizatori set nume=?, cnp=? where id=?"), {u.nume, u.cnp, u.id});
    } else {
        bd::executa(QStringLiteral("update utilizatori set parola=?, nume=?, cnp=? where id=?"),
                    {parole::hash(u.parola), u.nume, u.cnp, u.id});
    }
}

bool existaUtilizator(const QString& numeUtilizator) {
    bd::Interogare q(QStringLiteral("select id from utilizatori where numeutilizator=?"), {numeUtilizator});
    return q.next();
}

DateUtilizator getUtilizator(int id) {
    DateUtilizator u;
    bd::Interogare q(QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori where id=?"), {id});
    if (q.next()) completeaza(u, q);
    return u;
}

QList<DateUtilizator> listaUtilizatori() {
    QList<DateUtilizator> rez;
    const QString serviciu = utilizatorServiciu();
    const QString parolaSv = parolaServiciu();
    bd::Interogare q(QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori order by numeutilizator"));
    while (q.next()) {
        DateUtilizator u;
        completeaza(u, q);
        if (u.numeUtilizator == serviciu && parole::verifica(parolaSv, q.valoare(QStringLiteral("parola")))) continue;
        rez.append(u);
    }
    return rez;
}

bool autentificaUtilizator(const DateUtilizator& u) {
    bd::Interogare q(QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori where numeutilizator=? order by id"),
                     {u.numeUtilizator});
    while (q.next()) {
        bool deMigrat = false;
        if (!parole::verifica(u.parola, q.valoare(QStringLiteral("parola")), &deMigrat)) continue;
        DateUtilizator& c = globale::utilizatorCurent;
        completeaza(c, q);
        if (deMigrat) {
            c.parola = parole::hash(u.parola);
            bd::executa(QStringLiteral("update utilizatori set parola=? where id=?"), {c.parola, c.id});
        }
        sesiune().seteazaUtilizator(c);
        return true;
    }
    return false;
}

bool esteNecesaraAutentificarea() {
    const QString serviciu = utilizatorServiciu();
    {
        bd::Interogare q(QStringLiteral("select first 1 id from utilizatori where numeutilizator<>? and numeutilizator<>?"),
                         {administrator, serviciu});
        if (q.next()) return true;
    }
    {
        bd::Interogare q(QStringLiteral("select parola from utilizatori where numeutilizator=?"), {administrator});
        while (q.next())
            if (!parole::esteGoala(q.valoare(0))) return true;
    }
    const QString parolaSv = parolaServiciu();
    bd::Interogare q(QStringLiteral("select parola from utilizatori where numeutilizator=?"), {serviciu});
    while (q.next())
        if (!parole::verifica(parolaSv, q.valoare(0))) return true;
    return false;
}

void autentificaAdministrator() {
    migreazaParole();
    const QString sql = QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori where numeutilizator=? order by id");
    {
        bd::Interogare q(sql, {administrator});
        if (q.next()) {
            completeaza(globale::utilizatorCurent, q);
            sesiune().seteazaUtilizator(globale::utilizatorCurent);
            return;
        }
    }
    bd::executa(QStringLiteral("INSERT INTO UTILIZATORI (ID,NUMEUTILIZATOR,parola,nume,cnp) "
                               "VALUES (gen_id(GEN_UTILIZATORI_ID,1),?,'','','')"),
                {administrator});
    bd::Interogare q(sql, {administrator});
    if (q.next()) completeaza(globale::utilizatorCurent, q);
    sesiune().seteazaUtilizator(globale::utilizatorCurent);
}

void migreazaParole() {
    QList<QPair<int, QString>> deSchimbat;
    {
        bd::Interogare q(QStringLiteral("select id, parola from utilizatori"));
        while (q.next()) {
            const QVariant p = q.valoare(1);
            if (!parole::esteGoala(p) && !parole::esteHash(p.toString()))
                deSchimbat.append({static_cast<int>(q.intreg(QStringLiteral("id"))), p.toString()});
        }
    }
    for (const auto& [id, parola] : deSchimbat)
        bd::executa(QStringLiteral("update utilizatori set parola=? where id=? and parola=?"), {parole::hash(parola), id, parola});
}

bool areDreptGestiuneUtilizatori(const DateUtilizator& u) {
    if (u.numeUtilizator == administrator) return true;
    return u.numeUtilizator == utilizatorServiciu() && parole::verifica(parolaServiciu(), u.parola);
}

// Edit locks

namespace pe {
bool adaugaBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat, int* detinator) {
    if (detinator) *detinator = 0;
    const QString cheie = cheieBlocare(db, idUtilizator, idOperand, idOperatie);
    const QString sqlInsert = QStringLiteral(
        "insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) "
        "values(gen_id(gen_blocari_id,1),?,?,coalesce(cast(? as timestamp),cast('NOW' as timestamp)),?,?) returning id");
    for (int incercare = 0; incercare < 3; ++incercare) {
        // inside a caller's open transaction the statements join it
        const bool tranzactiaMea = db.transaction();
        bool existaRanduri = false;
        bool randuriPropriiScrise = false;  // the row this workstation wrote last is still there
        int primul = 0;
        int altul = 0;
        const int ultimul = randuriScrise().valoare(cheie);
        try {
            QSqlQuery q = ruleaza(db, sqlRanduriBlocare, {idOperand, idOperatie});
            while (q.next()) {
                const int u = q.value(0).toInt();
                if (!existaRanduri) primul = u;
                existaRanduri = true;
                if (u != idUtilizator && altul == 0) altul = u;
                if (ultimul != 0 && q.value(2).toInt() == ultimul && u == idUtilizator) randuriPropriiScrise = true;
            }
        } catch (...) {
            if (tranzactiaMea) db.rollback();
            throw;
        }
        // Renewal only of a lock this workstation still holds; any other row refuses a new take,
        // the user's own rows from another workstation included.
        bool refuz = false;
        int cine = 0;
        if (!fortat && randuriPropriiScrise && altul != 0) {
            refuz = true;
            cine = altul;
        } else if (!fortat && !randuriPropriiScrise && existaRanduri) {
            refuz = true;
            cine = primul;
        }
        if (refuz) {
            if (tranzactiaMea) db.rollback();
            randuriScrise().remove(cheie);
            if (detinator) *detinator = cine;
            return false;
        }
        QSqlQuery ins(db);
        ins.setForwardOnly(true);
        bool ok = ins.prepare(sqlInsert);
        if (ok) {
            ins.bindValue(0, idUtilizator);
            ins.bindValue(1, idOperand);
            ins.bindValue(2, momentBlocare());
            ins.bindValue(3, idOperatie);
            ins.bindValue(4, existaRanduri ? QVariant(QMetaType(QMetaType::Int)) : QVariant(1));
            ok = ins.exec();
        }
        int idRand = 0;
        if (ok && ins.next()) idRand = ins.value(0).toInt();
        QSqlError err = ins.lastError();
        ins.finish();
        if (ok && tranzactiaMea) {
            ok = db.commit();
            if (!ok) err = db.lastError();
        }
        if (ok) {
            randuriScrise().insert(cheie, idRand);
            return true;
        }
        if (tranzactiaMea) db.rollback();
        if (!esteColiziune(err)) aruncaDin(err, sqlInsert);
        if (fortat) continue;  // the row goes in beside the one just written
        // another workstation took it at this very moment: name it once its row is visible
        randuriScrise().remove(cheie);
        if (detinator) {
            QSqlQuery q = ruleaza(db, sqlRanduriBlocare, {idOperand, idOperatie});
            if (q.next()) *detinator = q.value(0).toInt();
        }
        return false;
    }
    return false;
}
}  // namespace pe

bool adaugaBlocare(int idUtilizator, int idOperand, int idOperatie, bool fortat, int* detinator) {
    return pe::adaugaBlocare(bd::conexiune(), idUtilizator, idOperand, idOperatie, fortat, detinator);
}

void stergeBlocare(int idUtilizator, int idOperand, int idOperatie) {
    randuriScrise().remove(cheieBlocare(bd::conexiune(), idUtilizator, idOperand, idOperatie));
    bd::executa(QStringLiteral("delete from blocari where idutilizator=? and idoperand=? and idoperatie=?"),
                {idUtilizator, idOperand, idOperatie});
}

bool existaBlocare(int idOperand, int idOperatie, int* idUtilizator, QDateTime* data) {
    bd::Interogare q(sqlRanduriBlocare, {idOperand, idOperatie});
    if (!q.next()) return false;
    if (idUtilizator) *idUtilizator = static_cast<int>(q.intreg(QStringLiteral("idutilizator")));
    if (data) *data = q.valoare(QStringLiteral("data")).toDateTime();
    return true;
}

std::optional<QString> verificaBlocare(int idOperand, int idOperatie) {
    int detinator = 0;
    if (!existaBlocare(idOperand, idOperatie, &detinator)) return std::nullopt;
    return getUtilizator(detinator).numeUtilizator;
}

void stergeBlocariExpirate(int secunde) {
    bd::executa(QStringLiteral("delete from blocari where "
                               "datediff(second from data to coalesce(cast(? as timestamp),current_timestamp)) >= ?"),
                {momentBlocare(), secunde + 1});
}

}  // namespace modUtilizatori
