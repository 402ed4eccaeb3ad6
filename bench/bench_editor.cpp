// The document editor of the real main window on a 500-line document, over a catalogue of a million products
// (--produse N):
// - adding one line by the editor's add command, as the operator does it: goods in stock in the document's
//   warehouse picked from the catalogue box (NomenclatorProduse "True"), so the stock checks run, or a name
//   typed freely, then the add button;
// - the floor, measured in the same run: the same kind of line put straight into the editor's document, with
//   the totals recomputed and the grid brought up to date (no checks, no reads, no box to reset);
// - changing the VAT mode of the document (totals and grid).
// The goal: at most 5 ms per line in either mode, mean and p95 of every line added.
//
// bench_editor [--produse N] [benchmark's own options]
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "editor/socluriEditor.h"
#include "program/inregistrare.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"
#include "ui/socluri.h"

namespace {

constexpr int linii = 500;
int produse = 1000000;
constexpr double tintaMs = 5.0;

// every timed round of each benchmark's last run, in ms
std::map<std::string, std::vector<double>> esantioane;
// what went wrong in a benchmark (a box shown, lines lost): the run fails, whatever its times
std::vector<std::string> erori;
void esec(benchmark::State& st, const std::string& motiv) {
    erori.push_back(motiv);
    st.SkipWithError(motiv.c_str());
}

editor::Linie linie(int i) {
    editor::Linie l;
    l.produs = QStringLiteral("Produs %1").arg(i);
    l.cod = QStringLiteral("P%1").arg(i);
    l.idProdus = i;
    l.tipProdus = 1;
    l.cota = QStringLiteral("19");
    l.um = QStringLiteral("buc");
    l.cantitate = QStringLiteral("3");
    l.pret = QStringLiteral("12.35");
    l.valoare = QStringLiteral("37.05");
    l.tva = QStringLiteral("7.04");
    l.tvaUnitar = QStringLiteral("2.35");
    return l;
}

int idProdusAles = 0;

bool pregatesteBaza(const QString& folder) {
    folderprogram::seteaza(folder);
    for (const QString& sub : {QStringLiteral("sql"), QStringLiteral("rpt")})  // the start-up checks the reports
        modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(sub), QDir(folder).filePath(sub));
    instalare::creeazaBazaLocala(QDir(folder).filePath(QStringLiteral("date.fdb")));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    // the catalogue in one statement: a million inserts one by one would take minutes; the names' trigram
    // index is built once after it, as the upgrade builds it, not row by row (the same rows, minutes less)
    bd::executa(QStringLiteral("alter index ix_produsecautaretrigrame inactive"));
    bd::executa(QStringLiteral("execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do begin "
                               "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values ('Catalog ' || "
                               "lpad(cast(:i as varchar(10)), 7, '0'), 'C' || :i, 1, 'buc', 10, 1, 19); i = i + 1; "
                               "end end"),
                {produse});
    bd::executa(QStringLiteral("alter index ix_produsecautaretrigrame active"));
    bd::Tranzactie t;
    const int firma = int(bd::insereaza(QStringLiteral(
        "insert into furnizori(denumire,cif,nrregcom,sediu,platitortva,seriefacturi,serieproforme,serieavize,"
        "seriechitante) values ('Firma','RO1','J1','Sediu',1,'AB','ABP','ABA','ABC') returning id")));
    idProdusAles =
        bd::scalar(QStringLiteral("select id from produse where cod=?"), {QStringLiteral("C%1").arg(produse * 4 / 5)})
            .toInt();
    // the picked goods in the firm's warehouse, in three lots
    bd::executa(QStringLiteral("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)"), {firma});
    for (int lot = 0; lot < 3; ++lot)
        bd::executa(QStringLiteral("insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,dataintrare,"
                                   "idprodus) values(gen_id(gen_stoc_id,1),1,1000000,8,7,?,?)"),
                    {QDate(2024, 1, 1).addDays(lot), idProdusAles});
    t.commit();
    tabelsetari::UltimFurnizor.scrieText(QString::number(firma));
    setari::scrie(QStringLiteral("ZileScadenta"), QStringLiteral("30"));
    setari::scrie(QStringLiteral("CotaTVA"), QStringLiteral("19"));
    setari::scrie(QStringLiteral("NomenclatorProduse"), QStringLiteral("True"));
    return true;
}

struct Mediu {
    Sesiune sesiune;
    mesaje::RaspunsScriptat raspunsuri;
    std::unique_ptr<frmMain> main;
    frmEditor* editor = nullptr;
    int indexProdus = -1;

    Mediu() {
        instaleazaSesiune(&sesiune);
        mesaje::instaleazaRaspunzator(&raspunsuri);
        modMain::seteazaPrescurtareTaraTest(QStringLiteral("ROU"));
        modMain::seteazaTestOnline([] { return false; });
        frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
        inregistreazaSubsistemele();
        main = std::make_unique<frmMain>();
        main->Form_Load();
        main->show();
        QApplication::setActiveWindow(main.get());
        editor = socluEditor().zona();
        editor->controale().cmbTipAct->setCurrentIndex(0);
        editor->incarcaGestiuni();
        editor->antetEditor().selecteazaGestiune(1);
        for (int i = 0; i < linii; ++i) editor->linii().adauga(linie(i));
        QCoreApplication::processEvents();
        raspunsuri.afisate.clear();  // the start-up's own notes (no printer here); a line must show none
    }
    ~Mediu() {
        main.reset();
        mesaje::instaleazaRaspunzator(nullptr);
        instaleazaSesiune(nullptr);
    }
    void modCatalog(bool catalog) {
        setari::scrie(QStringLiteral("NomenclatorProduse"), catalog ? QStringLiteral("True") : QStringLiteral("False"));
        editor->seteazaNomenclator();
        if (catalog && editor->controale().cmbProdus->count() < produse) {
            socluri::catalog().cautaProdusComboMain();
            // the operator's first use of the box: it enters it
            editor->controale().cmbProdus->setFocus();
            QCoreApplication::processEvents();
        }
        indexProdus = editor->controale().cmbProdus->findData(idProdusAles);
        QCoreApplication::processEvents();
    }
    // The line the command added goes, so every round adds to 500 lines.
    void scoateUltima() {
        editor->linii().document().sterge(linii);
        editor->linii().grdProduse->removeRow(linii);
    }
    bool verifica(benchmark::State& st) {
        if (!raspunsuri.afisate.isEmpty()) {
            esec(st, raspunsuri.ultimulText().toStdString());
            return false;
        }
        if (editor->linii().document().numar() != linii) {
            esec(st, "the document lost or kept lines");
            return false;
        }
        return true;
    }
};

std::unique_ptr<Mediu> mediu_;
Mediu& mediu() {
    if (!mediu_) mediu_ = std::make_unique<Mediu>();
    return *mediu_;
}

void BM_ComandaAdaugaCatalog(benchmark::State& st) {
    Mediu& m = mediu();
    m.modCatalog(true);
    const auto& c = m.editor->controale();
    if (m.indexProdus < 0) esec(st, "the box lacks the product");
    std::vector<double>& timpi = esantioane["BM_ComandaAdaugaCatalog"];
    timpi.clear();
    QElapsedTimer ceas;
    for (auto _ : st) {
        ceas.start();
        c.cmbProdus->setCurrentIndex(m.indexProdus);  // the operator's pick from the list
        c.txtCantitate->setText(QStringLiteral("3"));
        c.cmdAdauga->click();
        QCoreApplication::processEvents();  // the grid repaints
        timpi.push_back(double(ceas.nsecsElapsed()) / 1e6);
        st.PauseTiming();
        m.scoateUltima();
        st.ResumeTiming();
    }
    if (m.editor->controale().cmbProdus->count() != produse) esec(st, "the box lost the catalogue");
    m.verifica(st);
}

void BM_ComandaAdaugaText(benchmark::State& st) {
    Mediu& m = mediu();
    m.modCatalog(false);
    const auto& c = m.editor->controale();
    std::vector<double>& timpi = esantioane["BM_ComandaAdaugaText"];
    timpi.clear();
    QElapsedTimer ceas;
    for (auto _ : st) {
        ceas.start();
        c.txtProdus->setText(QStringLiteral("Serviciu nou"));
        c.txtUM->setText(QStringLiteral("ora"));
        c.txtCantitate->setText(QStringLiteral("2"));
        c.txtPret->setText(QStringLiteral("12.5"));
        c.cmdAdauga->click();
        QCoreApplication::processEvents();
        timpi.push_back(double(ceas.nsecsElapsed()) / 1e6);
        st.PauseTiming();
        m.scoateUltima();
        st.ResumeTiming();
    }
    m.verifica(st);
}

// The floor: the line appended to the document straight, totals and grid included.
void BM_PodeaLinieInDocument(benchmark::State& st) {
    Mediu& m = mediu();
    std::vector<double>& timpi = esantioane["BM_PodeaLinieInDocument"];
    timpi.clear();
    QElapsedTimer ceas;
    for (auto _ : st) {
        ceas.start();
        m.editor->linii().adauga(linie(linii));
        QCoreApplication::processEvents();
        timpi.push_back(double(ceas.nsecsElapsed()) / 1e6);
        st.PauseTiming();
        m.scoateUltima();
        st.ResumeTiming();
    }
    m.verifica(st);
}

void BM_SchimbaModulTva(benchmark::State& st) {
    Mediu& m = mediu();
    bool platitor = true;
    std::vector<double>& timpi = esantioane["BM_SchimbaModulTva"];
    timpi.clear();
    QElapsedTimer ceas;
    for (auto _ : st) {
        ceas.start();
        platitor = !platitor;
        m.sesiune.seteazaFirma({m.sesiune.idFirma(), QStringLiteral("Firma"), platitor, false});
        m.editor->incarcaCuFaraTva();
        m.editor->linii().calculeazaTotal();
        QCoreApplication::processEvents();
        timpi.push_back(double(ceas.nsecsElapsed()) / 1e6);
    }
}

}  // namespace

BENCHMARK(BM_PodeaLinieInDocument)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ComandaAdaugaCatalog)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ComandaAdaugaText)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SchimbaModulTva)->Unit(benchmark::kMillisecond)->MinTime(1.0);

namespace {

int masoara(const QTemporaryDir& dir);

double medie(const std::vector<double>& v) {
    double s = 0;
    for (const double x : v) s += x;
    return v.empty() ? 0 : s / double(v.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // --produse N is ours; the rest goes to the benchmark library
    std::vector<char*> argumente;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--produse") == 0 && i + 1 < argc) {
            produse = std::max(1000, std::atoi(argv[++i]));
            continue;
        }
        argumente.push_back(argv[i]);
    }
    int n = int(argumente.size());
    QApplication app(n, argumente.data());
    benchmark::Initialize(&n, argumente.data());
    instalare::pregatesteFirebird();
    QTemporaryDir dir;
    return verdict::pazit([&] { return masoara(dir); });
}

namespace {

int masoara(const QTemporaryDir& dir) {
    if (!dir.isValid() || !pregatesteBaza(dir.path()))
        return verdict::esec(QStringLiteral("baza de test nu a putut fi pregatita"));
    benchmark::RunSpecifiedBenchmarks();
    const std::vector<double>& podea = esantioane["BM_PodeaLinieInDocument"];
    bool toate = true;
    for (const auto& [nume, eticheta] :
         {std::pair<std::string, const char*>{"BM_ComandaAdaugaCatalog", "caseta catalog"},
          {"BM_ComandaAdaugaText", "text liber"}}) {
        const std::vector<double>& v = esantioane[nume];
        if (v.empty()) continue;
        const bool trece = medie(v) <= tintaMs && p95(v) <= tintaMs;
        toate = toate && trece;
        std::printf(
            "Comanda Adauga pe %d linii, %d produse, %s: medie %.2f ms, p95 %.2f ms (%zu linii); podea (linia pusa "
            "direct in document, totaluri si grila) medie %.2f ms, p95 %.2f ms; tinta: cel mult %.0f ms %s\n",
            linii, produse, eticheta, medie(v), p95(v), v.size(), medie(podea), p95(podea), tintaMs,
            verdict::tinta(trece));
    }
    const std::vector<double>& tva = esantioane["BM_SchimbaModulTva"];
    std::printf("Schimbarea modului TVA pe %d linii: medie %.2f ms, p95 %.2f ms\n", linii, medie(tva), p95(tva));
    for (const std::string& e : erori) verdict::esec(QString::fromStdString(e));
    std::printf("Editor: %s\n", verdict::tinta(toate && erori.empty()));
    mediu_.reset();
    modBazaDate::inchideConexiune();
    benchmark::Shutdown();
    return verdict::cod();
}

}  // namespace
