// The document list over 100,000 documents of one firm, "doar 100 facturi" unticked and a period over
// them all. The first screen (the first page of rows with their marks, row 1 current and its lines)
// against the raw list statement fetching the same rows, in the same run, interleaved: the goal is at
// most 3 times the raw query plus 30 ms. Every action of the user is watched from its start (the window's
// opening included) until its list has loaded whole, by a 10 ms timer that measures how late the UI thread
// answers; each is held to 100 ms (PASS/FAIL): the opening, the types box's first use, the whole list with
// the period over all, a header click on "Data", and the product filter. The first screen is timed on a window opened
// afresh, in the list's own order. <program> [--documente N]   (default 100,000)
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
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include "bench/paznicui.h"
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

int documente = 100000;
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
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--documente") == 0) documente = std::max(1000, std::atoi(argv[i + 1]));
    QTemporaryDir dir;
    QElapsedTimer t;
    t.start();
    if (!pregatesteBaza(dir.path())) return 1;
    std::printf("database of %d documents made in %.1f s\n", documente, t.elapsed() / 1000.0);
    Sesiune::Firma f;
    f.id = firma;
    f.denumire = QStringLiteral("Firma");
    sesiune().seteazaFirma(f);

    // The UI thread's longest silence during one action: the action's own synchronous part, then every
    // late tick of a 10 ms timer until its list has loaded whole.
    benchcautare::PaznicUi paznic;
    QElapsedTimer& ceas = paznic.ceas;
    std::unique_ptr<frmFacturi> lista;
    bool toateTrecute = true;
    auto actiune = [&](const char* nume, const std::function<void()>& fa) {
        paznic.blocaj = 0;
        paznic.porneste();
        const qint64 inceput = ceas.elapsed();
        fa();
        paznic.blocaj = std::max(paznic.blocaj, double(ceas.elapsed() - inceput));
        while (lista && (lista->seIncarca() || lista->seIncarcaMentiuni()))
            app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        app.processEvents();
        const double total = double(ceas.elapsed() - inceput);
        paznic.opreste();
        const double intarziere = paznic.blocaj;
        const bool trece = intarziere <= 100;
        toateTrecute = toateTrecute && trece;
        std::printf("%-44s blocaj maxim %6.0f ms (limita 100) %s; lista completa in %.0f ms, %lld randuri\n", nume,
                    intarziere, trece ? "PASS" : "FAIL", total, lista ? qlonglong(lista->model().randuri().size()) : 0);
    };

    actiune("deschiderea ferestrei", [&] {
        lista = std::make_unique<frmFacturi>();
        lista->show();
    });
    // the delivery notes' mentions are read on the box's first use, not with the window
    actiune("prima folosire a \"Tipul documentelor\"", [&] { lista->incarcaMentiuni(); });
    actiune("toata perioada, fara \"doar 100 facturi\"", [&] {
        lista->chkDoar100->setChecked(false);
        lista->txtDataInitiala->seteazaTextData(QStringLiteral("01/01/2000"));
        lista->txtDataFinala->seteazaTextData(QStringLiteral("31/12/2030"));
        lista->incarcaFacturi();
    });
    const auto randuri = lista->model().randuri().size();
    actiune("clic pe antetul \"Data\"", [&] { lista->sorteazaDupa(modListaDocumente::ColData); });
    actiune("filtru dupa produs (\"Piulita\")", [&] {
        lista->chkProdus->click();  // ticked: the box opens for the text
        lista->txtProdus->setText(QStringLiteral("Piulita"));
        lista->txtProdus_LostFocus();
    });
    actiune("filtru dupa produs scos", [&] {
        lista->chkProdus->click();  // unticked: the list again without the filter
    });

    // the first screen against the raw statement, alternately, in the list's own order
    lista = std::make_unique<frmFacturi>();
    lista->show();
    lista->chkDoar100->setChecked(false);
    lista->txtDataInitiala->seteazaTextData(QStringLiteral("01/01/2000"));
    lista->txtDataFinala->seteazaTextData(QStringLiteral("31/12/2030"));
    const auto filtru = lista->filtru();
    const auto sql = modListaDocumente::construiesteInterogare(*filtru);
    std::vector<double> brut, ecran;
    for (int rep = 0; rep < 7; ++rep) {
        t.restart();
        {
            QSqlQuery q(bd::conexiune());
            q.setForwardOnly(true);
            q.prepare(sql.sql);
            for (int i = 0; i < sql.valori.size(); ++i) q.bindValue(i, sql.valori[i]);
            q.exec();
            int n = 0;
            volatile qsizetype lungime = 0;
            while (n < randuriEcran && q.next()) {
                for (int c = 0; c < 12; ++c) lungime = lungime + q.value(c).toString().size();
                ++n;
            }
        }
        brut.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        lista->incarcaFacturi();
        ecran.push_back(double(t.nsecsElapsed()) / 1e6);
        if (lista->model().randuri().size() < randuriEcran || lista->idCurent() <= 0) {
            std::printf("primul ecran este gresit\n");
            return 1;
        }
        while (lista->seIncarca()) app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    const double b = median(brut), e = median(ecran);
    std::printf("interogarea bruta, primele %d randuri: %.1f ms (mediana din 7)\n", randuriEcran, b);
    std::printf("primul ecran: %.1f ms (mediana din 7); limita 3 x bruta + 30 = %.1f ms: %s\n", e, 3 * b + 30,
                e <= 3 * b + 30 ? "PASS" : "FAIL");
    std::printf("lista completa: %lld randuri din %d; toate actiunile sub 100 ms: %s\n", qlonglong(randuri), documente,
                toateTrecute ? "PASS" : "FAIL");
    lista.reset();
    sesiune().golesteFirma();
    modBazaDate::inchideConexiune();
    return 0;
}
