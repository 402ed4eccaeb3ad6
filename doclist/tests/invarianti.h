#pragma once
#include <gtest/gtest.h>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <cmath>
#include "core/bazadate.h"
#include "core/blocari.h"

// What every finished command on the documents leaves true:
//  - the stock of each product and warehouse is the starting stock less what the documents not cancelled
//    consumed (their facturiprodusestoc rows in the document's warehouse; a reversal's rows are negative);
//  - each invoice's collected amount is its allocations plus the value of its live reversals, and no
//    allocation (receipt link or payment allocation) points at no document;
//  - this workstation holds no edit lock.
class Invarianti {
public:
    // The stock as it stands now is the starting stock: call it before any document consumes some.
    void retineStocul() { initial_ = stocActual(); }

    ::testing::AssertionResult verifica() const {
        QStringList abateri;
        const QMap<Cheie, double> actual = stocActual();
        QMap<Cheie, double> asteptat = initial_;
        bd::Interogare q(QStringLiteral(
            "select p.idprodus, f.idgestiune, sum(p.cantitate) from facturiprodusestoc p join facturi f on "
            "f.id=p.idfactura where coalesce(f.anulat,0)=0 group by p.idprodus, f.idgestiune"));
        while (q.next()) asteptat[{q.valoare(0).toInt(), q.valoare(1).toInt()}] -= q.valoare(2).toDouble();
        QSet<Cheie> chei(actual.keyBegin(), actual.keyEnd());
        for (auto it = asteptat.keyBegin(); it != asteptat.keyEnd(); ++it) chei.insert(*it);
        for (const Cheie& k : chei)
            if (std::fabs(actual.value(k) - asteptat.value(k)) > 1e-6)
                abateri << QStringLiteral("stoc produs %1 gestiune %2: %3, asteptat %4")
                               .arg(k.first)
                               .arg(k.second)
                               .arg(actual.value(k))
                               .arg(asteptat.value(k));

        bd::Interogare f(QStringLiteral(
            "select f.id, f.incasat, "
            "coalesce((select sum(pf.suma) from platifacturi pf where pf.idfactura=f.id),0), "
            "coalesce((select sum(-(s.totalvaloare+s.totaltva+coalesce(s.discountvaloare,0)+"
            "coalesce(s.discounttva,0))) from facturi s where s.idprovenienta=f.id and coalesce(s.anulat,0)=0 "
            "and s.nrprovenienta is not null and s.totalvaloare<=0),0) "
            "from facturi f where f.tip in (1,2,4) and not (f.nrprovenienta is not null and f.totalvaloare<=0)"));
        while (f.next()) {
            const double incasat = f.valoare(1).toDouble(), alocat = f.valoare(2).toDouble(),
                         stornat = f.valoare(3).toDouble();
            if (std::fabs(incasat - alocat - stornat) > 0.005)
                abateri << QStringLiteral("factura %1: incasat %2, alocari %3, storno %4")
                               .arg(f.valoare(0).toInt())
                               .arg(incasat)
                               .arg(alocat)
                               .arg(stornat);
        }

        for (const char* tabel : {"chitantefacturi", "platifacturi"}) {
            bd::Interogare o(QStringLiteral("select a.idfactura, count(*) from %1 a where not exists (select 1 from "
                                            "facturi f where f.id=a.idfactura) group by a.idfactura")
                                 .arg(QLatin1String(tabel)));
            while (o.next())
                abateri << QStringLiteral("%1: %2 randuri catre factura inexistenta %3")
                               .arg(QLatin1String(tabel))
                               .arg(o.valoare(1).toInt())
                               .arg(o.valoare(0).toInt());
        }

        const int blocari = bd::scalar(QStringLiteral("select count(*) from blocari where idutilizator=?"),
                                       {blocari::utilizatorCurent()})
                                .toInt();
        if (blocari != 0) abateri << QStringLiteral("%1 blocari ramase").arg(blocari);
        if (abateri.isEmpty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << abateri.join(QStringLiteral("; ")).toStdString();
    }

    // Everything a stopped command must leave as it was: stock, documents with their lines and lots,
    // allocations.
    static QStringList instantaneu() {
        QStringList r;
        const auto randuri = [&r](const char* eticheta, const char* sql, int coloane) {
            bd::Interogare q{QString::fromLatin1(sql)};
            while (q.next()) {
                QStringList valori;
                for (int i = 0; i < coloane; ++i) valori << q.valoare(i).toString();
                r << QString::fromLatin1(eticheta) + u':' + valori.join(u'|');
            }
        };
        randuri("stoc", "select idprodus,idgestiune,cantitate,pretstoc,dataintrare from stoc order by 1,2,5,3", 5);
        randuri("factura",
                "select id,tip,serie,numar,data,anulat,incasat,totalvaloare,totaltva,idclient,idprovenienta "
                "from facturi order by id",
                11);
        randuri("linie", "select idfactura,nrcrt,produsdenumire,cantitate,pret from facturiproduse order by 1,2", 5);
        randuri("lot", "select idfactura,idprodus,cantitate,pretstoc from facturiprodusestoc order by 1,2,3,4", 4);
        randuri("alocare", "select idplata,idfactura,suma from platifacturi order by 1,2", 3);
        randuri("chitanta", "select idchitanta,idfactura from chitantefacturi order by 1,2", 2);
        return r;
    }

private:
    using Cheie = QPair<int, int>;  // product, warehouse
    static QMap<Cheie, double> stocActual() {
        QMap<Cheie, double> r;
        bd::Interogare q(
            QStringLiteral("select idprodus, idgestiune, sum(cantitate) from stoc group by idprodus, idgestiune"));
        while (q.next()) r[{q.valoare(0).toInt(), q.valoare(1).toInt()}] = q.valoare(2).toDouble();
        return r;
    }
    QMap<Cheie, double> initial_;
};
