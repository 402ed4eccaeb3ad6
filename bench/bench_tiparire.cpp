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
#include <QFontMetricsF>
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

// TARVELO_BENCH_PDF names a folder that keeps a copy of each PDF the run makes (to compare pages).
void pastreaza(const QString& fisier) {
    const QString folderCopii = qEnvironmentVariable("TARVELO_BENCH_PDF");
    if (folderCopii.isEmpty()) return;
    const QString copie = QDir(folderCopii).filePath(QFileInfo(fisier).fileName());
    QFile::remove(copie);
    QFile::copy(fisier, copie);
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
        pastreaza(iesire);
        // the batch never overwrites: the next run writes the same name again
        if (!QFile::remove(iesire)) st.SkipWithError("the invoice's PDF was not written");
    }
    st.counters["memorie_kb"] = memorieAdaugataKb([&] {
        facturaPdf();
        QFile::remove(iesire);
    });
}

// The floor: the invoice's two pages drawn by hand onto a QPdfWriter, with the fonts, texts and lines the
// layout puts there (the template's font, its sizes and weights, the repeated column headers, the totals
// and the footer of each page) at fixed places; no template and no SQL. A line whose label and value
// differ in weight is drawn in two pieces, the value after the label's width.
void BM_PodeaPdfWriter(benchmark::State& st) {
    const QString iesire = QDir(folder).filePath(QStringLiteral("podea.pdf"));
    for (auto _ : st) {
        QPdfWriter w(iesire);
        w.setResolution(300);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter p(&w);
        const double mm = w.logicalDpiY() / 25.4;
        auto font = [](double pt, bool gros, const char* familie = "Tahoma") {
            QFont f(QString::fromLatin1(familie));
            f.setPointSizeF(pt);
            f.setBold(gros);
            return f;
        };
        const QFont titlu = font(12, true), serie = font(9, true), gros = font(8, true), normal = font(8, false),
                    suma = font(9, false, "DejaVu Sans"), subsol = font(7, false);
        const QFontMetricsF metricaGros(gros, &w);
        auto text = [&](double x, double y, double l, const QString& t, const QFont& f, int al = Qt::AlignLeft) {
            p.setFont(f);
            p.drawText(QRectF(x * mm, y * mm, l * mm, 20 * mm), al | Qt::AlignTop | Qt::TextWordWrap, t);
        };
        // a bold label and its value in the regular weight, on one line
        auto eticheta = [&](double x, double y, double l, const QString& e, const QString& v) {
            text(x, y, l, e, gros);
            const double dx = metricaGros.horizontalAdvance(e) / mm;
            if (!v.isEmpty()) text(x + dx, y, l - dx, v, normal);
        };
        auto linie = [&](double x1, double y1, double x2, double y2) {
            QPen pen(Qt::black);
            pen.setWidthF(0.3 * mm);
            p.setPen(pen);
            p.drawLine(QPointF(x1 * mm, y1 * mm), QPointF(x2 * mm, y2 * mm));
            p.setPen(Qt::black);
        };
        const double rand = 3.9;  // mm between the lines of the partner boxes
        auto antetColoane = [&](double y) {
            const struct {
                const char* t;
                double x, l;
            } cap[] = {
                {"Nr.crt.", 0.5, 10},     {"Nume produs/serviciu/lucrare", 11.5, 68}, {"U.M.", 80.5, 11},
                {"Cantitate", 92.5, 17},  {"Pret unitar\n(RON)", 110.5, 21},          {"Valoare\n(RON)", 132.5, 21},
                {"TVA\n(RON)", 154.5, 19}};
            for (const auto& c : cap) text(c.x, y + 0.5, c.l, QString::fromLatin1(c.t), gros, Qt::AlignHCenter);
            linie(0, y, 190, y);
            linie(0, y + 9, 190, y + 9);
            for (double x : {11, 80, 92, 110, 132, 154}) linie(x, y, x, y + 9);
        };
        auto randFactura = [&](int r, double y) {
            text(0.5, y, 10, QString::number(r), normal, Qt::AlignRight);
            text(11.5, y, 68, QStringLiteral("Produs de proba numarul %1").arg(r), normal);
            text(80.5, y, 11, QStringLiteral("buc"), normal);
            text(92.5, y, 17, QStringLiteral("2.00"), normal, Qt::AlignRight);
            text(110.5, y, 21, QStringLiteral("10.00"), normal, Qt::AlignRight);
            text(132.5, y, 21, QStringLiteral("20.00"), normal, Qt::AlignRight);
            text(154.5, y, 19, QStringLiteral("3.80"), normal, Qt::AlignRight);
        };
        // page 1: the header, the partners, the column headers and the first rows
        text(0, 8, 100, QStringLiteral("Factura "), titlu);
        text(120, 8, 70, QStringLiteral("Serie: AB\nNr.: 17\nDin: 01/02/2024"), serie);
        text(0, 23, 92, QStringLiteral("Furnizor: Firma Bench SRL"), gros);
        eticheta(0, 23 + 2 * rand, 92, QStringLiteral("Cod de inregistrare fiscala: "), QStringLiteral("RO123"));
        text(0, 23 + 3 * rand, 92, QStringLiteral("Numar de inregistrare la registrul comertului: "), gros);
        eticheta(0, 23 + 4 * rand, 92, QStringLiteral("Capital social: "), QStringLiteral("200 RON"));
        eticheta(0, 23 + 5 * rand, 92, QStringLiteral("Adresa: "), QStringLiteral("Cluj"));
        text(0, 23 + 6 * rand, 92, QStringLiteral("Banca: \nCont IBAN: "), gros);
        text(0, 23 + 8 * rand, 92, QStringLiteral("Telefon: 0264"), normal);
        text(98, 23, 92, QStringLiteral("Cumparator: Client Bench"), gros);
        eticheta(98, 23 + 2 * rand, 92, QStringLiteral("Cod de inregistrare fiscala: "), QStringLiteral("RO9"));
        text(98, 23 + 3 * rand, 92,
             QStringLiteral(
                 "Numar de inregistrare la registrul comertului: \nAdresa: \nJudet,tara: \nBanca: \nCont IBAN: "),
             gros);
        text(0, 67, 15, QStringLiteral("Cota TVA: "), normal);
        text(14, 67, 3, QStringLiteral("0"), gros);
        text(16, 67, 5, QStringLiteral(" %"), normal);
        antetColoane(72);
        constexpr int peRandPagina1 = 38;
        for (int r = 1; r <= std::min(liniiFactura, peRandPagina1); ++r) randFactura(r, 81.5 + (r - 1) * 5);
        text(130, 272, 60, QStringLiteral("Pagina 1 din 2"), subsol, Qt::AlignRight);
        // page 2: the column headers again, the last rows, the totals, the amount in words, the footer
        w.newPage();
        antetColoane(0);
        for (int r = peRandPagina1 + 1; r <= liniiFactura; ++r) randFactura(r, 9.5 + (r - peRandPagina1 - 1) * 5);
        const double y = 9 + (liniiFactura - peRandPagina1) * 5;
        linie(0, y, 190, y);
        text(60, y, 70, QStringLiteral("Total: "), gros, Qt::AlignRight);
        text(132, y, 22, QStringLiteral("1000.00"), suma, Qt::AlignRight);
        text(154, y, 20, QStringLiteral("190.00"), suma, Qt::AlignRight);
        text(60, y + 5, 70, QStringLiteral("Total de plata: "), gros, Qt::AlignRight);
        text(132, y + 5, 42, QStringLiteral("1190.00"), suma, Qt::AlignRight);
        text(0, y + 10, 190, QStringLiteral("(omieosutanouazecileisizerobani)"), normal, Qt::AlignRight);
        text(0, y + 25, 95, QStringLiteral("Mod de plata: "), normal);
        linie(0, y + 30, 190, y + 30);
        text(0, y + 31, 60, QStringLiteral("Intocmit de: \nCNP: \nSemnatura: "), normal);
        text(62, y + 31, 70, QStringLiteral("Date expeditie: "), gros);
        text(
            62, y + 34.8, 70,
            QStringLiteral("Delegat: \nSerie si numar carte de identitate  \nMijloc de transport: \nData expeditiei: "),
            normal);
        text(134, y + 31, 56, QStringLiteral("Semnatura, stampila: "), normal);
        text(134, y + 40, 56, QStringLiteral("Semnatura de primire: "), normal);
        text(130, 272, 60, QStringLiteral("Pagina 2 din 2"), subsol, Qt::AlignRight);
    }
    pastreaza(iesire);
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
