// A 50-line invoice saved as PDF the way a print request makes it (a typed request in batch-PDF mode,
// through the report viewer and the invoice's runner), against the floor of drawing the same texts and
// lines straight onto a QPdfWriter page in the same run; and a 10,000-row list exported page by page.
// Memory is the growth of the peak resident size over one run (the peak is reset before it).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/inregistraretiparire.h"
#include "printing/modRapoarte.h"
#include "printing/motorraport.h"
#include "ui/rapoarte.h"

namespace {

constexpr int liniiFactura = 50;
int idFurnizor = 0;
QString folder;

bool pregatesteBaza(const QString& f) {
    folder = f;
    folderprogram::seteaza(f);
    const QDir surse(QStringLiteral(TARVELO_SURSE));
    modGeneral::copiazaFolder(surse.filePath(QStringLiteral("sql")), QDir(f).filePath(QStringLiteral("sql")));
    modGeneral::copiazaFolder(surse.filePath(QStringLiteral("rpt")), QDir(f).filePath(QStringLiteral("rpt")));
    QFile::copy(surse.filePath(QStringLiteral("printing/tests/sablon_proba.dat")),
                QDir(f).filePath(QStringLiteral("rpt/rpt_proba.dat")));
    instalare::creeazaBazaLocala(QDir(f).filePath(QStringLiteral("date.fdb")));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    idFurnizor =
        int(bd::insereaza(QStringLiteral("insert into furnizori(denumire, cif, sediu, telefon, capitalsocial) "
                                         "values('Firma Bench SRL', 'RO123', 'Cluj', '0264', 200) returning id")));
    bd::Tranzactie t;
    bd::executa(
        QStringLiteral("insert into clienti (id, denumire, cif, idfurnizor) values (1, 'Client Bench', 'RO9', ?)"),
        {idFurnizor});
    bd::executa(QStringLiteral(
                    "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, totalvaloare, totaltva) "
                    "values (1, 1, ?, 1, 'AB', 17, '2024-02-01', 1000, 190)"),
                {idFurnizor});
    for (int i = 1; i <= liniiFactura; ++i)
        bd::executa(QStringLiteral("insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, produsum, "
                                   "cantitate, pret, tva, cotatva) "
                                   "values (?, 1, ?, ?, 'buc', 2, 10, 3.8, 19)"),
                    {i, i, QStringLiteral("Produs de proba numarul %1").arg(i)});
    t.commit();
    // the invoice model the floor draws, its PDF into the batch folder
    tabelsetari::TiparireModelFactura.scrieNumar(4);
    QDir(f).mkpath(QStringLiteral("lot"));
    frmVizualizareRaport::folderExportPdf = QDir(f).filePath(QStringLiteral("lot"));
    inregistreazaTiparire();
    return true;
}

// Resident sizes from /proc/self/status (kB).
long statusKb(const char* camp) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(camp)) return l.mid(qstrlen(camp)).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resets the peak resident size to the current one, so that a later peak is this run's own. Without
// that (an old kernel) the figure is the growth of the resident size.
bool resetPeak() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// What one call of f adds to the process's peak resident size, in kB.
template <typename F>
double memorieAdaugataKb(F&& f) {
    const bool cuVarf = resetPeak();
    const long inainte = statusKb("VmRSS:");
    f();
    return double((cuVarf ? statusKb("VmHWM:") : statusKb("VmRSS:")) - inainte);
}

// The user's path: the request in batch-PDF mode reaches the viewer, the invoice's runner reads the
// document, fills the template and writes "Factura-AB - Nr 17.pdf" into the export folder.
void facturaPdf() {
    rapoarte::CerereDocument d;
    d.mod = rapoarte::Mod::PdfLot;
    d.idFactura = 1;
    d.idFurnizor = idFurnizor;
    d.documente = rapoarte::Documente::Facturi;
    rapoarte::arata(d);
}

void BM_FacturaPdf(benchmark::State& st) {
    const QString iesire = QDir(folder).filePath(QStringLiteral("lot/Factura-AB - Nr 17.pdf"));
    for (auto _ : st) {
        facturaPdf();
        // the batch never overwrites: the next run writes the same name again
        if (!QFile::remove(iesire)) st.SkipWithError("the invoice's PDF was not written");
    }
    st.counters["memorie_kb"] = memorieAdaugataKb([&] {
        facturaPdf();
        QFile::remove(iesire);
    });
}

// The floor: the same page drawn by hand with the same fonts, texts and lines at fixed places, no
// template and no SQL.
void BM_PodeaPdfWriter(benchmark::State& st) {
    const QString iesire = QDir(folder).filePath(QStringLiteral("podea.pdf"));
    for (auto _ : st) {
        QPdfWriter w(iesire);
        w.setResolution(300);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter p(&w);
        const double mm = w.logicalDpiY() / 25.4;
        QFont normal(QStringLiteral("DejaVu Sans"));
        normal.setPointSizeF(9);
        QFont gros = normal;
        gros.setBold(true);
        QFont titlu = gros;
        titlu.setPointSizeF(14);
        auto text = [&](double x, double y, double l, const QString& t, int al = Qt::AlignLeft,
                        const QFont& f = QFont()) {
            p.setFont(f == QFont() ? normal : f);
            p.drawText(QRectF(x * mm, y * mm, l * mm, 5 * mm), al | Qt::AlignTop | Qt::TextWordWrap, t);
        };
        text(0, 0, 20, QStringLiteral("Furnizor: "), Qt::AlignLeft, gros);
        text(17, 0, 78, QStringLiteral("Firma Bench SRL"));
        text(0, 5, 95, QStringLiteral("CIF: RO123  Reg. Com.: "));
        text(0, 9, 95, QStringLiteral("Sediu: Cluj"));
        text(0, 13, 95, QStringLiteral("Capital social: 200"));
        text(0, 17, 95, QStringLiteral("Tel: 0264"));
        text(60, 22, 70, QStringLiteral("FACTURA"), Qt::AlignHCenter, titlu);
        text(60, 29, 70, QStringLiteral("Seria AB nr. 17 din 01.02.2024"), Qt::AlignHCenter);
        text(105, 0, 25, QStringLiteral("Cumparator: "), Qt::AlignLeft, gros);
        text(127, 0, 63, QStringLiteral("Client Bench"));
        text(105, 5, 85, QStringLiteral("CIF: RO9"));
        text(105, 9, 85, QStringLiteral("Sediu: "));
        const struct {
            const char* t;
            double x, l;
            int al;
        } cap[] = {{"Nr.", 0, 8, Qt::AlignLeft},      {"Denumire produs", 8, 75, Qt::AlignLeft},
                   {"UM", 83, 12, Qt::AlignLeft},     {"Cantitate", 95, 22, Qt::AlignRight},
                   {"Pret", 117, 25, Qt::AlignRight}, {"Valoare", 142, 25, Qt::AlignRight},
                   {"TVA", 167, 23, Qt::AlignRight}};
        for (const auto& c : cap) text(c.x, 36, c.l, QString::fromLatin1(c.t), c.al, gros);
        for (int i = 0; i < 10; ++i)
            p.drawLine(QPointF(0, (35 + (i % 2) * 6) * mm), QPointF(190 * mm, (35 + (i % 2) * 6) * mm));
        for (int r = 0; r < liniiFactura; ++r) {
            const double y = 43 + r * 5;
            text(0, y, 8, QString::number(r + 1));
            text(8, y, 75, QStringLiteral("Produs de proba numarul %1").arg(r + 1));
            text(83, y, 12, QStringLiteral("buc"));
            text(95, y, 22, QStringLiteral("2.00"), Qt::AlignRight);
            text(117, y, 25, QStringLiteral("10.00"), Qt::AlignRight);
            text(142, y, 25, QStringLiteral("20.00"), Qt::AlignRight);
            text(167, y, 23, QStringLiteral("3.80"), Qt::AlignRight);
        }
        const double y = 43 + liniiFactura * 5;
        p.drawLine(QPointF(0, y * mm), QPointF(190 * mm, y * mm));
        text(150, y + 1, 15, QStringLiteral("Total: "), Qt::AlignLeft, gros);
        text(165, y + 1, 25, QStringLiteral("1190.00"), Qt::AlignRight);
        text(150, 272, 40, QStringLiteral("Pagina 1"), Qt::AlignRight);
    }
}

// 10,000 rows of the list report: pages are written as they fill; the memory the export adds stays
// below twice the size of the document.
void BM_Lista10000(benchmark::State& st) {
    const QString iesire = QDir(folder).filePath(QStringLiteral("lista.pdf"));
    int pagini = 0;
    double memorie = 0;
    for (auto _ : st) {
        memorie = memorieAdaugataKb([&] {
            auto r = modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_proba.dat"));
            r.seteazaParametru(QStringLiteral("{?idfurnizor}"), idFurnizor);
            r.seteazaParametru(QStringLiteral("{?nr}"), 10000);
            r.exportaPdf(iesire);
        });
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {iesire});
    info.waitForFinished();
    for (const auto& l : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) pagini = l.mid(6).trimmed().toInt();
    st.counters["pagini"] = pagini;
    st.counters["pdf_kb"] = double(QFileInfo(iesire).size()) / 1024;
    st.counters["rss_adaugat_kb"] = memorie;
}

BENCHMARK(BM_PodeaPdfWriter)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FacturaPdf)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Lista10000)->Unit(benchmark::kMillisecond)->Iterations(1);

class Raportor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string nume = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") timpi[nume] = r.GetAdjustedRealTime();
            if (r.run_type != Run::RT_Iteration) continue;
            if (!timpi.count(nume)) timpi[nume] = r.GetAdjustedRealTime();
            for (const auto& [n, c] : r.counters) contoare[n] = c.value;
        }
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                for (const auto& [n, c] : r.counters) contoare[n] = c.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> timpi, contoare;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    instalare::pregatesteFirebird();
    QTemporaryDir dir;
    if (!dir.isValid() || !pregatesteBaza(dir.path())) {
        std::fprintf(stderr, "Baza de test nu a putut fi pregatita\n");
        return 1;
    }
    Raportor r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const auto podea = r.timpi.find("BM_PodeaPdfWriter"), factura = r.timpi.find("BM_FacturaPdf");
    if (podea != r.timpi.end() && factura != r.timpi.end() && podea->second > 0 && factura->second > 0) {
        const double raport = factura->second / podea->second;
        std::printf(
            "Factura de 50 de linii salvata PDF prin cererea de tiparire (mediana): %.2f ms, podea (aceeasi pagina "
            "desenata direct cu QPdfWriter): %.2f ms, raport %.2f (tinta: cel mult 2) %s; memorie adaugata la varf: "
            "%.0f KB\n",
            factura->second, podea->second, raport, raport <= 2.0 ? "ATINSA" : "RATATA", r.contoare["memorie_kb"]);
    }
    if (r.contoare.count("rss_adaugat_kb"))
        std::printf(
            "Lista de 10000 de randuri: %.0f pagini, PDF %.0f KB, memorie adaugata %.0f KB (tinta: sub de doua ori "
            "PDF-ul) %s\n",
            r.contoare["pagini"], r.contoare["pdf_kb"], r.contoare["rss_adaugat_kb"],
            r.contoare["rss_adaugat_kb"] < 2 * r.contoare["pdf_kb"] ? "ATINSA" : "RATATA");
    modBazaDate::inchideConexiune();
    benchmark::Shutdown();
    return 0;
}
