// Registering a 50-line invoice of goods (numbering, the document, its lines, its lots and the stock
// taken out, committed), against the floor of the same statements in one EXECUTE BLOCK committed by
// isql-fb, measured in the same run on a copy of the same database. The goal: a median of at most 5
// times the floor.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "documents/modInregistrare.h"

namespace {

constexpr int linii = 50;
constexpr int blocuri = 40;  // registrations in one isql-fb run
int firma = 0, client = 0, gestiune = 0;
QList<int> produse, randuriStoc;
int numar = 0;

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
    client = int(bd::insereaza(
        QStringLiteral("insert into clienti(denumire,idfurnizor) values('Client',?) returning id"), {firma}));
    gestiune = 1;
    bd::executa(QStringLiteral("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)"), {firma});
    for (int i = 0; i < linii; ++i) {
        const int p = int(bd::insereaza(QStringLiteral("insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) "
                                                       "values(?,?,1,10,19,'buc',1) returning id"),
                                        {QStringLiteral("Produs %1").arg(i), QStringLiteral("P%1").arg(i)}));
        produse.append(p);
        randuriStoc.append(int(bd::insereaza(
            QStringLiteral("insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,dataintrare,"
                           "idprodus) values(gen_id(gen_stoc_id,1),1,10000000,10,8,'2024-01-01',?) returning id"),
            {p})));
    }
    t.commit();
    return true;
}

modInregistrare::DocumentEditor factura() {
    modInregistrare::DocumentEditor d;
    d.idFurnizor = firma;
    d.firmaPlatitoare = true;
    d.idClient = client;
    for (int i = 0; i < linii; ++i) {
        modInregistrare::Linie l;
        l.nrCrt = QString::number(i + 1);
        l.produs = QStringLiteral("Produs %1").arg(i);
        l.cod = QStringLiteral("P%1").arg(i);
        l.idProdus = produse[i];
        l.tipProdus = 1;
        l.um = QStringLiteral("buc");
        l.cantitate = 1;
        l.pret = 10;
        l.tva = 1.9;
        l.cotaTva = 19;
        d.linii.append(l);
    }
    d.totalValoare = 10.0 * linii;
    d.totalTva = 1.9 * linii;
    d.totalDePlata = d.totalValoare + d.totalTva;
    d.serie = d.serieCadru = QStringLiteral("AB");
    d.data = QStringLiteral("10/03/2024");
    d.idGestiune = gestiune;
    d.gestiuneActiva = true;
    d.cotaTva = QStringLiteral("19");
    return d;
}

void BM_InregistrareFactura50Linii(benchmark::State& st) {
    modInregistrare::DocumentEditor d = factura();
    for (auto _ : st) {
        d.numar = QString::number(++numar);
        const auto r = modInregistrare::scrieDocument(d, 1, false, false);
        if (r.stare != modInregistrare::Scriere::Scris) st.SkipWithError("not stored");
    }
}
BENCHMARK(BM_InregistrareFactura50Linii)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The same writes as one EXECUTE BLOCK for document `n`.
QString bloc(int n) {
    QString s =
        QStringLiteral(
            "execute block as declare id integer; begin\n"
            "update or insert into numerotare (idfurnizor, familie, serie) values (%1, 1, 'AB') "
            "matching (idfurnizor, familie, serie);\n"
            "if (exists (select first 1 data from facturi where serie='AB' and extract(year from data)=2024 and "
            "tip<>3 and tip<5 and idfurnizor=%1 and numar=%2)) then exit;\n"
            "insert into facturi(idimport,idmodelemail,penalizari,aretva,incasat,alteinfo,avizfacturat,observatii,tip,"
            "idclient,idfurnizor,numar,data,cotatva,totalvaloare,totaltva,discountprocent,discountvaloare,discounttva,"
            "modplata,contract,intocmitnume,intocmitcnp,anulat,idmoneda,curs,serie,idgestiune,precizie) "
            "values(0,0,0,1,0,'',"
            "0,'',1,%3,%1,%2,'2024-03-10',19,500,95,0,0,0,'','','','',0,1,1,'AB',1,2) returning id into :id;\n")
            .arg(firma)
            .arg(n)
            .arg(client);
    for (int i = 0; i < linii; ++i)
        s += QStringLiteral(
                 "insert into "
                 "facturiproduse(idfactura,nrcrt,produsdenumire,codprodus,tipprodus,produsum,cantitate,pret,tva,"
                 "cotatva) values(:id,%1,'Produs %2','P%2',1,'buc',1,10,1.9,19);\n")
                 .arg(i + 1)
                 .arg(i);
    for (int i = 0; i < linii; ++i)
        s += QStringLiteral(
                 "insert into facturiprodusestoc(id,idfactura,idprodus,cantitate,pretachizitie,pretstoc) "
                 "values(gen_id(gen_facturiprodusestoc_id,1),:id,%1,1,8,10);\n"
                 "update stoc set cantitate=cantitate-1 where id=%2 and cantitate>=1;\n")
                 .arg(produse[i])
                 .arg(randuriStoc[i]);
    s += QStringLiteral("delete from stoc where cantitate=0;\nend^\ncommit^\n");
    return s;
}

// Milliseconds of one isql-fb run of the script on the database.
double ruleazaIsql(const QString& script, const QString& baza) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer ceas;
    ceas.start();
    p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                        QStringLiteral("-i"), script, baza});
    p.waitForFinished(600000);
    const double ms = double(ceas.nsecsElapsed()) / 1e6;
    const QByteArray iesire = p.readAll();
    if (p.exitCode() != 0 || !iesire.trimmed().isEmpty()) std::fprintf(stderr, "isql-fb: %s\n", iesire.constData());
    return ms;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Per registration: the blocks' run less a run of as many empty commits (start and attach of isql-fb).
double podea(const QString& folder) {
    const QString baza = QDir(folder).filePath(QStringLiteral("podea.fdb"));
    const QString cuBlocuri = QDir(folder).filePath(QStringLiteral("blocuri.sql")),
                  gol = QDir(folder).filePath(QStringLiteral("gol.sql"));
    std::vector<double> masurat, baza0;
    for (int runda = 0; runda < 5; ++runda) {
        QFile a(cuBlocuri), b(gol);
        if (!a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly)) return 0;
        a.write("set term ^ ;\n");
        b.write("set term ^ ;\n");
        for (int i = 0; i < blocuri; ++i) {
            a.write(bloc(100000 + runda * blocuri + i).toUtf8());
            b.write("execute block as begin end^\ncommit^\n");
        }
        a.close();
        b.close();
        baza0.push_back(ruleazaIsql(gol, baza));
        masurat.push_back(ruleazaIsql(cuBlocuri, baza));
    }
    return (mediana(masurat) - mediana(baza0)) / blocuri;
}

// The median of the repetitions.
class Raportor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") median = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double median = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    folderprogram::seteaza(dir.path());
    instalare::pregatesteFirebird();
    if (!dir.isValid() || !pregatesteBaza(dir.path())) {
        std::fprintf(stderr, "Baza de test nu a putut fi pregatita\n");
        return 1;
    }
    // the floor runs on a copy of the same database, taken while nothing is open on it
    modBazaDate::inchideConexiune();
    QFile::copy(QDir(dir.path()).filePath(QStringLiteral("date.fdb")),
                QDir(dir.path()).filePath(QStringLiteral("podea.fdb")));
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return 1;

    Raportor r;
    benchmark::RunSpecifiedBenchmarks(&r);
    modBazaDate::inchideConexiune();
    const double p = podea(dir.path());
    if (r.median > 0 && p > 0) {
        const double raport = r.median / p;
        std::printf(
            "Inregistrare factura de %d linii: mediana %.2f ms, podea EXECUTE BLOCK isql-fb %.2f ms, raport %.2f "
            "(tinta: cel mult 5) %s\n",
            linii, r.median, p, raport, raport <= 5.0 ? "ATINSA" : "RATATA");
    }
    benchmark::Shutdown();
    return 0;
}
