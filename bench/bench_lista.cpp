// The document list over 100,000 documents of one firm, dated over the ten years up to today, so the window's
// own view (the last year) holds rows. Every action of the user is watched from its start (the window's opening
// included) until its list has loaded whole, by a 10 ms timer that measures how late the UI thread answers;
// each is held to 100 ms (PASS/FAIL): the opening, the types box's first use, the number box in the window's
// view and over the whole list (and cleared again), the whole list with the period over all, a click on every
// sortable header through the header itself, and the product filter. Then the first screen (the first page of
// rows with their marks, row 1 current and its lines) against the raw list statement fetching the same rows, on
// a window opened afresh, in the list's own order, interleaved: at most 3 times the raw query plus 30 ms.
// Beside each action, its longest silence split as the kernel counts the UI thread's time: on a processor, and
// waiting for one while the machine ran other work (the rest it slept, e.g. on a lock).
// <program> [--documente N] [--baza <folder>]   (default 100,000; the folder keeps the database, made once and
// used again by the runs asking for as many documents; remove it after a schema change)
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlError>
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
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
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

// The database of the folder: used again when it holds the documents asked for, else made anew.
bool pregatesteBaza(const QString& folder, bool refolosita) {
    folderprogram::seteaza(folder);
    const QString cale = QDir(folder).filePath(QStringLiteral("date.fdb"));
    if (refolosita && QFileInfo::exists(cale)) {
        if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
        firma = bd::scalar(QStringLiteral("select min(id) from furnizori")).toInt();
        if (bd::scalar(QStringLiteral("select count(*) from facturi where idfurnizor=?"), {firma}).toInt() == documente)
            return true;
        modBazaDate::inchideConexiune();
        QFile::remove(cale);
    }
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    instalare::creeazaBazaLocala(cale);
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    bd::Tranzactie t;
    firma = int(bd::insereaza(QStringLiteral(
        "insert into furnizori(denumire,seriefacturi,platitortva) values('Firma','AB',1) returning id")));
    for (int i = 0; i < 50; ++i)
        bd::executa(QStringLiteral("insert into clienti(denumire,idfurnizor) values(?,?)"),
                    {QStringLiteral("Client %1").arg(i), firma});
    // kinds 1, 3 and 5 in turn, over the ten years up to today, two lines each
    bd::executa(
        QStringLiteral("execute block (f integer = ?, n integer = ?, azi date = ?) as declare i integer = 0; "
                       "declare id integer; declare c integer; begin select min(id) from clienti into :c; "
                       "while (i < n) do begin "
                       "insert into facturi(tip,idfurnizor,idclient,numar,data,serie,totalvaloare,totaltva,aretva,"
                       "cotatva,anulat,idmoneda,discountprocent,discountvaloare,discounttva) values "
                       "(iif(mod(:i,3)=0,3,iif(mod(:i,3)=1,5,1)),:f,:c+mod(:i,50),:i+1,dateadd(-mod(:i,3650) day to "
                       ":azi),iif(mod(:i,3)=0,'ABP',iif(mod(:i,3)=1,'ABA','AB')),100+mod(:i,997),19,1,19,"
                       "iif(mod(:i,17)=0,1,0),1,0,0,0) returning id into :id; "
                       "insert into facturiproduse(idfactura,nrcrt,produsdenumire,produsum,cantitate,pret,cotatva) "
                       "values(:id,1,'Surub','buc',2,10,19); "
                       "insert into facturiproduse(idfactura,nrcrt,produsdenumire,produsum,cantitate,pret,cotatva) "
                       "values(:id,2,'Piulita','buc',1,5,19); i = i + 1; end end"),
        {firma, documente, ceas::azi()});
    t.commit();
    return true;
}

// A left click on a header section, as the mouse gives it: the header's own press and release.
bool clicAntet(QHeaderView* h, int coloana) {
    int clicuri = 0;
    const auto c = QObject::connect(h, &QHeaderView::sectionClicked, [&](int s) { clicuri += s == coloana; });
    const QPoint p(h->sectionViewportPosition(coloana) + h->sectionSize(coloana) / 2, h->height() / 2);
    const QPoint g = h->viewport()->mapToGlobal(p);
    QMouseEvent apasare(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &apasare);
    QMouseEvent eliberare(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &eliberare);
    QObject::disconnect(c);
    return clicuri == 1;
}

// The UI thread's time on a processor and waiting for one (the machine's other work), in ms, as the kernel
// counts them: a silence is read against the part of it the thread spent waiting for a processor.
struct TimpFir {
    double cpu = 0, asteptare = 0;
};
TimpFir timpFir() {
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> c = f.readLine().trimmed().split(' ');
    if (c.size() < 2) return {};
    return {c[0].toDouble() / 1e6, c[1].toDouble() / 1e6};
}

// The longest silence of the UI thread with what it did meanwhile: on a processor, waiting for one.
struct Tacere {
    double lunga = 0, cpu = 0, asteptare = 0;
    double ultima = 0;
    TimpFir fir;
    void porneste(double acum) {
        *this = {};
        ultima = acum;
        fir = timpFir();
    }
    void bifa(double acum, double interval) {
        const TimpFir f = timpFir();
        if (acum - ultima - interval > lunga) {
            lunga = acum - ultima - interval;
            cpu = f.cpu - fir.cpu;
            asteptare = f.asteptare - fir.asteptare;
        }
        ultima = acum;
        fir = f;
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int masoara(QApplication& app, const QString& folder, const QTemporaryDir& dir, QElapsedTimer& t);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each action's line as it ends, also into a file
    QApplication app(argc, argv);
    QString folder;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--documente") == 0)
            documente = std::max(1000, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--baza") == 0)
            folder = QString::fromLocal8Bit(argv[i + 1]);
    QTemporaryDir dir;
    if (!folder.isEmpty() && !QDir().mkpath(folder)) return 1;
    QElapsedTimer t;
    t.start();
    return verdict::pazit([&] { return masoara(app, folder, dir, t); });
}

namespace {

int masoara(QApplication& app, const QString& folder, const QTemporaryDir& dir, QElapsedTimer& t) {
    if (!pregatesteBaza(folder.isEmpty() ? dir.path() : QFileInfo(folder).absoluteFilePath(), !folder.isEmpty()))
        return verdict::esec(QStringLiteral("baza de test nu a putut fi pregatita"));
    // a list that failed to load tells the operator in a box: here that fails the run
    mesaje::RaspunsScriptat raspunsuri;
    std::printf("baza de %d documente gata in %.1f s\n", documente, t.elapsed() / 1000.0);
    std::printf("incarcare: %s\n", qPrintable(benchcautare::incarcare()));
    std::printf("tinta: nicio actiune nu blocheaza interfata peste 100 ms; primul ecran cel mult 3 x bruta + 30 ms\n");
    Sesiune::Firma f;
    f.id = firma;
    f.denumire = QStringLiteral("Firma");
    sesiune().seteazaFirma(f);

    // The UI thread's longest silence during one action: the action's own synchronous part, then every
    // late tick of a 10 ms timer until its list has loaded whole.
    benchcautare::PaznicUi paznic;
    QElapsedTimer& ceas = paznic.ceas;
    Tacere tacere;
    QObject::connect(&paznic.t, &QTimer::timeout, [&] { tacere.bifa(double(ceas.elapsed()), 10); });
    std::unique_ptr<frmFacturi> lista;
    bool toateTrecute = true;
    auto actiune = [&](const char* nume, const std::function<void()>& fa) {
        paznic.blocaj = 0;
        paznic.porneste();
        const qint64 inceput = ceas.elapsed();
        tacere.porneste(double(inceput));
        fa();
        paznic.blocaj = std::max(paznic.blocaj, double(ceas.elapsed() - inceput));
        tacere.bifa(double(ceas.elapsed()), 0);
        while (lista && (lista->seIncarca() || lista->seIncarcaMentiuni()))
            app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        app.processEvents();
        const double total = double(ceas.elapsed() - inceput);
        paznic.opreste();
        tacere.bifa(double(ceas.elapsed()), 10);
        const double intarziere = paznic.blocaj;
        const bool trece = intarziere <= 100;
        toateTrecute = toateTrecute && trece;
        std::printf(
            "%-44s blocaj maxim %6.0f ms (limita 100) %s; lista completa in %.0f ms, %lld randuri; cea mai lunga "
            "tacere %.0f ms: %.0f ms pe procesor, %.0f ms asteptand un procesor\n",
            nume, intarziere, verdict::tinta(trece), total, lista ? qlonglong(lista->model().randuri().size()) : 0,
            tacere.lunga, tacere.cpu, tacere.asteptare);
    };

    // a number of the window's own view (the last year) and one of the year before it
    const QString numarRecent = QString::number(101), numarVechi = QString::number(501);
    auto cautaNumar = [&](const QString& n) {
        lista->txtNumar->setText(n);
        lista->txtNumar_LostFocus();
    };
    auto gasite = [&] { return lista->model().randuri().size(); };
    actiune("deschiderea ferestrei", [&] {
        lista = std::make_unique<frmFacturi>();
        lista->show();
    });
    const auto randuriImplicite = gasite();
    // the delivery notes' mentions are read on the box's first use, not with the window
    actiune("prima folosire a \"Tipul documentelor\"", [&] { lista->incarcaMentiuni(); });
    actiune("\"Numar\" in perioada implicita", [&] { cautaNumar(numarRecent); });
    const bool gasitRecent = gasite() == 1;
    actiune("\"Numar\" sters", [&] { cautaNumar(QString()); });
    actiune("toata perioada, fara \"doar 100 facturi\"", [&] {
        lista->chkDoar100->setChecked(false);
        lista->txtDataInitiala->seteazaTextData(QStringLiteral("01/01/2000"));
        lista->txtDataFinala->seteazaTextData(QStringLiteral("31/12/2099"));
        lista->incarcaFacturi();
    });
    const auto randuri = gasite();
    actiune("\"Numar\" in toata lista", [&] { cautaNumar(numarVechi); });
    const bool gasitVechi = gasite() == 1;
    actiune("\"Numar\" sters in toata lista", [&] { cautaNumar(QString()); });
    QHeaderView* antet = lista->grdFacturi->horizontalHeader();
    bool clicuriPrimite = true;
    for (int c = 0; c <= modListaDocumente::ColMoneda; ++c) {
        if (lista->grdFacturi->isColumnHidden(c)) continue;
        const QString nume =
            QStringLiteral("clic pe antetul \"%1\"").arg(lista->model().headerData(c, Qt::Horizontal).toString());
        actiune(nume.toUtf8().constData(), [&] { clicuriPrimite = clicAntet(antet, c) && clicuriPrimite; });
    }
    actiune("filtru dupa produs (\"Piulita\")", [&] {
        lista->chkProdus->click();  // ticked: the box opens for the text
        lista->txtProdus->setText(QStringLiteral("Piulita"));
        lista->txtProdus_LostFocus();
    });
    actiune("filtru dupa produs scos", [&] {
        lista->chkProdus->click();  // unticked: the list again without the filter
    });
    std::printf("perioada implicita: %lld randuri; \"Numar\" %s gasit %s, %s gasit %s; clicuri pe antet: %s\n",
                qlonglong(randuriImplicite), qPrintable(numarRecent), gasitRecent ? "da" : "NU", qPrintable(numarVechi),
                gasitVechi ? "da" : "NU", clicuriPrimite ? "primite" : "PIERDUTE");
    if (randuriImplicite == 0 || !gasitRecent || !gasitVechi || !clicuriPrimite) toateTrecute = false;

    // the first screen against the raw statement, alternately, in the list's own order
    lista = std::make_unique<frmFacturi>();
    lista->show();
    lista->chkDoar100->setChecked(false);
    lista->txtDataInitiala->seteazaTextData(QStringLiteral("01/01/2000"));
    lista->txtDataFinala->seteazaTextData(QStringLiteral("31/12/2099"));
    const auto filtru = lista->filtru();
    const auto sql = modListaDocumente::construiesteInterogare(*filtru);
    std::vector<double> brut, ecran;
    for (int rep = 0; rep < 7; ++rep) {
        t.restart();
        {
            QSqlQuery q(bd::conexiune());
            q.setForwardOnly(true);
            if (!q.prepare(sql.sql)) return verdict::esec(QStringLiteral("interogarea bruta: ") + q.lastError().text());
            for (int i = 0; i < sql.valori.size(); ++i) q.bindValue(i, sql.valori[i]);
            if (!q.exec()) return verdict::esec(QStringLiteral("interogarea bruta: ") + q.lastError().text());
            int n = 0;
            volatile qsizetype lungime = 0;
            while (n < randuriEcran && q.next()) {
                for (int c = 0; c < 12; ++c) lungime = lungime + q.value(c).toString().size();
                ++n;
            }
            if (n < randuriEcran)
                return verdict::esec(
                    QStringLiteral("interogarea bruta a citit %1 randuri din %2").arg(n).arg(randuriEcran));
        }
        brut.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        lista->incarcaFacturi();
        ecran.push_back(double(t.nsecsElapsed()) / 1e6);
        if (lista->model().randuri().size() < randuriEcran || lista->idCurent() <= 0)
            return verdict::esec(QStringLiteral("primul ecran este gresit"));
        while (lista->seIncarca()) app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    const double b = median(brut), e = median(ecran);
    std::printf("interogarea bruta, primele %d randuri: %.1f ms (mediana din 7)\n", randuriEcran, b);
    std::printf("primul ecran: %.1f ms (mediana din 7); limita 3 x bruta + 30 = %.1f ms: %s\n", e, 3 * b + 30,
                verdict::tinta(e <= 3 * b + 30));
    std::printf("lista completa: %lld randuri din %d; toate actiunile sub 100 ms: %s\n", qlonglong(randuri), documente,
                verdict::tinta(toateTrecute));
    std::printf("incarcare: %s\n", qPrintable(benchcautare::incarcare()));
    lista.reset();
    sesiune().golesteFirma();
    modBazaDate::inchideConexiune();
    if (!raspunsuri.afisate.isEmpty())
        return verdict::esec(QStringLiteral("lista a afisat: ") + raspunsuri.ultimulText());
    return verdict::cod();
}

}  // namespace
