// The document list over 100,000 documents of one firm, "doar 100 facturi" unticked and a period over
// them all. The first screen (the first page of rows with their marks, row 1 current and its lines)
// against the raw list statement fetching the same rows, in the same run: the goal is at most 3 times
// the raw query plus 30 ms. Then the whole list loads while a 10 ms timer measures how late the UI
// thread answers: never more than 100 ms. A header click asks again in the date order.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "doclist/frmFacturi.h"
#include "doclist/modelListaDocumente.h"
#include "ui/txtdata.h"

namespace {

constexpr int documente = 100000;
constexpr int randuriEcran = 200;  // what the first screen reads
int firma = 0;

bool pregatesteBaza(const QString& folder) {
    folderprogram::seteaza(folder);
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    instalare::creeazaBazaLocala(QDir(folder).filePath(QStringLiteral("date.fdb")));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    bd::Tranzactie t;
    firma = int(bd::insereaza(QStringLiteral(
        "insert into furnizori(denumire,seriefacturi,platitortva) values('Firma','AB',1) returning id")));
    for (int i = 0; i < 50; ++i)
        bd::executa(QStringLiteral("insert into clienti(denumire,idfurnizor) values(?,?)"),
                    {QStringLiteral("Client %1").arg(i), firma});
    // kinds 1, 3 and 5 in turn, over ten years, two lines each
    bd::executa(
        QStringLiteral("execute block (f integer = ?, n integer = ?) as declare i integer = 0; declare id integer; "
                       "declare c integer; begin select min(id) from clienti into :c; while (i < n) do begin "
                       "insert into facturi(tip,idfurnizor,idclient,numar,data,serie,totalvaloare,totaltva,aretva,"
                       "cotatva,anulat,idmoneda,discountprocent,discountvaloare,discounttva) values "
                       "(iif(mod(:i,3)=0,3,iif(mod(:i,3)=1,5,1)),:f,:c+mod(:i,50),:i+1,dateadd(-mod(:i,3650) day to "
                       "date '2024-12-31'),iif(mod(:i,3)=0,'ABP',iif(mod(:i,3)=1,'ABA','AB')),100,19,1,19,"
                       "iif(mod(:i,17)=0,1,0),1,0,0,0) returning id into :id; "
                       "insert into facturiproduse(idfactura,nrcrt,produsdenumire,produsum,cantitate,pret,cotatva) "
                       "values(:id,1,'Surub','buc',2,10,19); "
                       "insert into facturiproduse(idfactura,nrcrt,produsdenumire,produsum,cantitate,pret,cotatva) "
                       "values(:id,2,'Piulita','buc',1,5,19); i = i + 1; end end"),
        {firma, documente});
    t.commit();
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    QElapsedTimer t;
    t.start();
    if (!pregatesteBaza(dir.path())) return 1;
    std::printf("database of %d documents made in %.1f s\n", documente, t.elapsed() / 1000.0);
    Sesiune::Firma f;
    f.id = firma;
    f.denumire = QStringLiteral("Firma");
    sesiune().seteazaFirma(f);

    frmFacturi lista;
    lista.chkDoar100->setChecked(false);
    lista.txtDataInitiala->seteazaTextData(QStringLiteral("01/01/2000"));
    lista.txtDataFinala->seteazaTextData(QStringLiteral("31/12/2030"));
    lista.show();
    const auto filtru = lista.filtru();
    const auto sql = modListaDocumente::construiesteInterogare(*filtru);

    std::vector<double> brut, ecran, ecranSortat;
    for (int rep = 0; rep < 7; ++rep) {
        t.restart();
        {
            QSqlQuery q(bd::conexiune());
            q.setForwardOnly(true);
            q.prepare(sql.sql);
            for (int i = 0; i < sql.valori.size(); ++i) q.bindValue(i, sql.valori[i]);
            q.exec();
            int n = 0;
            while (n < randuriEcran && q.next()) {
                for (int c = 0; c < 12; ++c) benchmark::DoNotOptimize(q.value(c));
                ++n;
            }
        }
        brut.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        lista.incarcaFacturi();
        ecran.push_back(t.nsecsElapsed() / 1e6);
        if (lista.model().randuri().size() < randuriEcran || lista.idCurent() <= 0) {
            std::printf("the first screen is wrong\n");
            return 1;
        }
    }
    // the whole list, with a 10 ms timer watching the UI thread
    double intarziereMaxima = 0;
    QElapsedTimer ceas;
    QTimer paznic;
    paznic.setInterval(10);
    qint64 ultima = 0;
    QObject::connect(&paznic, &QTimer::timeout, [&] {
        const qint64 acum = ceas.elapsed();
        intarziereMaxima = std::max(intarziereMaxima, double(acum - ultima - 10));
        ultima = acum;
    });
    lista.incarcaFacturi();
    ceas.start();
    paznic.start();
    while (lista.seIncarca()) app.processEvents(QEventLoop::AllEvents, 5);
    const double totalIncarcare = ceas.elapsed();
    paznic.stop();
    const auto randuri = lista.model().randuri().size();
    // header click on "Data", then again on the full list
    for (int rep = 0; rep < 3; ++rep) {
        t.restart();
        lista.sorteazaDupa(modListaDocumente::ColData);
        ecranSortat.push_back(t.nsecsElapsed() / 1e6);
    }
    const double b = median(brut), e = median(ecran), s = median(ecranSortat);
    std::printf("raw query, first %d rows: %.1f ms (median of 7)\n", randuriEcran, b);
    std::printf("first screen: %.1f ms (median of 7); bound 3 x raw + 30 = %.1f ms: %s\n", e, 3 * b + 30,
                e <= 3 * b + 30 ? "met" : "MISSED");
    std::printf("whole list of %lld rows loaded in %.0f ms; longest UI stall %.0f ms (bound 100): %s\n",
                qlonglong(randuri), totalIncarcare, intarziereMaxima, intarziereMaxima <= 100 ? "met" : "MISSED");
    std::printf("header click on Data, first screen: %.1f ms (median of 3)\n", s);
    return e <= 3 * b + 30 && intarziereMaxima <= 100 && randuri == documente ? 0 : 2;
}
