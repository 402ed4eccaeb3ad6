/*
 * Inserts single rows straight into the test database and hands back their ids, so that a test can
 * build its data step by step. The order matters where one row names another: a lot needs the ids
 * of a product and a warehouse that were made before it. The invoice builder takes care of its own
 * firm and client.
 */
#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include "core/bazadate.h"

// Row builders for the catalogue's tests.
namespace catalogtest {

// The defaults describe an ordinary product, so a test sets just the fields it is about.
struct Produs {
    QString denumire;
    QString cod;
    int tip = 1;
    double pret = 10;
    double cotatva = 19;
    QString um = QStringLiteral("buc");
    int idmoneda = 1;
};

// A null cod is stored as a database null, while an empty but non-null one is stored as an empty
// text.
inline int produs(const Produs& p) {
    return int(bd::insereaza(
        QStringLiteral(
            "insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) values(?,?,?,?,?,?,?) returning id"),
        {p.denumire, p.cod.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(p.cod), p.tip, p.pret,
         p.cotatva, p.um, p.idmoneda}));
}
// Without a cod the argument is a null string, so the product gets no code at all.
inline int produs(const QString& denumire, const QString& cod = {}, int tip = 1) {
    Produs p;
    p.denumire = denumire;
    p.cod = cod;
    p.tip = tip;
    return produs(p);
}

inline int gestiune(int tip, int idFurnizor = 1, const QString& denumire = QStringLiteral("Depozit")) {
    // Gives 1 in an empty table, otherwise one more than the highest id.
    const int id = bd::scalar(QStringLiteral("select coalesce(max(id),0)+1 from gestiuni")).toInt();
    bd::executa(QStringLiteral("insert into gestiuni(id,denumire,tip,idfurnizor) values(?,?,?,?)"),
                {id, denumire, tip, idFurnizor});
    return id;
}

// The purchase price comes before the stock price in the parameters but after it in the insert, so
// the value list crosses them over. Both are doubles: a mix-up would still compile.
inline int lot(int idProdus, int idGestiune, double cantitate, double pretAchizitie, double pretStoc,
               const QDate& data) {
    return int(bd::insereaza(
        QStringLiteral("insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,dataintrare,idprodus,tva) "
                       "values(gen_id(gen_stoc_id,1),?,?,?,?,?,?,0) returning id"),
        {idGestiune, cantitate, pretStoc, pretAchizitie, data, idProdus}));
}

inline int moneda(const QString& nume, double curs) {
    return int(
        bd::insereaza(QStringLiteral("insert into monezi(nume,curs) values(?,?) returning idmoneda"), {nume, curs}));
}

// Firm 1, which the catalogue's bare rows name.
inline int firma() {
    // Matching on the id makes repeated calls harmless: the row is updated instead of inserted
    // twice.
    bd::executa(QStringLiteral("update or insert into furnizori(id,denumire) values(1,'Firma') matching(id)"));
    return 1;
}

// Adds a new invoice at each call, of type 1 and dated today by the server. Tests that need
// another type, rate or state update the row afterwards.
inline int factura(QVariant idmoneda = {}, QVariant idgestiune = {}, int precizie = 2) {
    // the firm and client 1 it names
    firma();
    bd::executa(QStringLiteral("update or insert into clienti(id,denumire) values(1,'Client') matching(id)"));
    return int(bd::insereaza(
        QStringLiteral("insert into facturi(idfurnizor,idclient,tip,numar,data,idmoneda,idgestiune,precizie) "
                       "values(1,1,1,1,current_date,?,?,?) returning id"),
        {idmoneda, idgestiune, precizie}));
}

}  // namespace catalogtest
