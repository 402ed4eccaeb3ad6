// A 50-line invoice saved as PDF the way a print request makes it (a typed request in batch-PDF mode,
// through the report viewer and the invoice's runner, the options' default model), against a floor that
// draws the same texts at the same places straight onto a QPdfWriter page (the program's own PDF's text
// layer, read once by pdftohtml: every text at its place, in its size and its faces, regular or bold, so
// that the floor embeds the same fonts the invoice needs; no template, no SQL), the two
// timed alternately in the same run. Then a real statement (the client statement of modSituatii) of
// 10,000 invoices, previewed and exported to PDF from its viewer: the memory the whole request adds to
// the peak resident size (the peak is reset before it) against the size of the PDF, and how many times
// the report was laid out (once: the PDF draws the preview's pages).
//
// bench_tiparire [--repetari N]   (default 15 of each)
#include <malloc.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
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
constexpr int randuriSituatie = 10000;
int idFurnizor = 0;
QString folder;

bool pregatesteBaza(const QString& f) {
    folder = f;
    folderprogram::seteaza(f);
    const QDir surse(QStringLiteral(TARVELO_SURSE));
    modGeneral::copiazaFolder(surse.filePath(QStringLiteral("sql")), QDir(f).filePath(QStringLiteral("sql")));
    modGeneral::copiazaFolder(surse.filePath(QStringLiteral("rpt")), QDir(f).filePath(QStringLiteral("rpt")));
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
    // the statement's client: 10,000 invoices over 2024
    bd::executa(
        QStringLiteral("insert into clienti (id, denumire, cif, idfurnizor) values (2, 'Client Mare', 'RO8', ?)"),
        {idFurnizor});
    bd::executa(
        QStringLiteral("execute block (f integer = ?, n integer = ?) as declare i integer = 0; begin while (i < n) do "
                       "begin insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, "
                       "totalvaloare, totaltva, incasat, idmoneda, curs) values (100 + :i, 1, :f, 2, 'CM', :i + 1, "
                       "dateadd(mod(:i, 365) day to date '2024-01-01'), dateadd(mod(:i, 365) + 30 day to date "
                       "'2024-01-01'), 100 + mod(:i, 50), 19, iif(mod(:i, 3) = 0, 119, 0), 1, 1); i = i + 1; end end"),
        {idFurnizor, randuriSituatie});
    t.commit();
    // the options' model is left as a new installation has it: the default one; the PDF into the batch folder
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

// The floor's page: the program's PDF's texts, each at its place (PDF points) in its size, as runs of
// the regular or the bold face it is drawn in.
struct Bucata {
    QString text;
    bool aldin = false;
};
struct LiniePagina {
    QPointF loc;
    double marime = 8;
    std::vector<Bucata> bucati;
};
using Pagini = std::vector<std::vector<LiniePagina>>;

Pagini citesteTextul(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                          QStringLiteral("-zoom"), QStringLiteral("1"), pdf});
    p.waitForFinished(60000);
    QXmlStreamReader x(p.readAllStandardOutput());
    Pagini pagini;
    QHash<QString, double> marimi;  // the font sizes by id, declared as the pages need them
    LiniePagina linie;
    bool inLinie = false;
    int aldin = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto a = x.attributes();
            if (x.name() == QLatin1String("page")) pagini.emplace_back();
            if (x.name() == QLatin1String("fontspec"))
                marimi.insert(a.value("id").toString(), a.value("size").toDouble());
            if (x.name() == QLatin1String("text")) {
                linie = {QPointF(a.value("left").toDouble(), a.value("top").toDouble()),
                         marimi.value(a.value("font").toString(), 8),
                         {}};
                inLinie = true;
                aldin = 0;
            }
            if (x.name() == QLatin1String("b")) ++aldin;
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("b")) --aldin;
            if (x.name() == QLatin1String("text") && !pagini.empty()) {
                pagini.back().push_back(linie);
                inLinie = false;
            }
        } else if (x.isCharacters() && inLinie) {
            const bool b = aldin > 0;
            if (!linie.bucati.empty() && linie.bucati.back().aldin == b)
                linie.bucati.back().text += x.text();
            else
                linie.bucati.push_back({x.text().toString(), b});
        }
    }
    return pagini;
}

// The floor: the same texts drawn at their places onto a QPdfWriter of the same resolution, in the
// template's font, each run in the face the program draws it in; no template, no SQL, no layout.
void podeaPdfWriter(const Pagini& pagini, const QString& iesire) {
    QPdfWriter w(iesire);
    w.setResolution(300);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter p(&w);
    const double pt = w.logicalDpiY() / 72.0;
    QFont font(QStringLiteral("Tahoma"));
    for (size_t i = 0; i < pagini.size(); ++i) {
        if (i > 0) w.newPage();
        for (const LiniePagina& l : pagini[i]) {
            double x = l.loc.x() * pt;
            for (const Bucata& b : l.bucati) {
                font.setPointSizeF(l.marime);
                font.setBold(b.aldin);
                p.setFont(font);
                QRectF ocupat;
                p.drawText(QRectF(x, l.loc.y() * pt, 4000, l.marime * pt * 2), Qt::AlignLeft | Qt::AlignTop, b.text,
                           &ocupat);
                x += ocupat.width();
            }
        }
    }
}

// Runs `pas` on the modal report viewer once it shows.
void laVizualizator(std::function<void(frmVizualizareRaport&)> pas) {
    QTimer::singleShot(0, [pas] {
        auto* f = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
        if (!f) return laVizualizator(pas);
        pas(*f);
    });
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int repetari = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--repetari") == 0) repetari = std::max(3, std::atoi(argv[i + 1]));
    instalare::pregatesteFirebird();
    QTemporaryDir dir;
    if (!dir.isValid() || !pregatesteBaza(dir.path())) {
        std::fprintf(stderr, "Baza de test nu a putut fi pregatita\n");
        return 1;
    }
    // the invoice: the program's PDF, once to read its text layer for the floor
    const QString iesire = QDir(folder).filePath(QStringLiteral("lot/Factura-AB - Nr 17.pdf"));
    const QString podea = QDir(folder).filePath(QStringLiteral("podea.pdf"));
    facturaPdf();
    const Pagini pagini = citesteTextul(iesire);
    std::size_t linii = 0;
    for (const auto& pg : pagini) linii += pg.size();
    if (!QFile::remove(iesire) || linii == 0) {
        std::fprintf(stderr, "PDF-ul facturii nu a fost scris sau nu are text\n");
        return 1;
    }
    podeaPdfWriter(pagini, podea);
    std::vector<double> program, floor;
    QElapsedTimer ceas;
    for (int i = 0; i < repetari; ++i) {
        ceas.start();
        facturaPdf();
        program.push_back(double(ceas.nsecsElapsed()) / 1e6);
        pastreaza(iesire);
        // the batch never overwrites: the next run writes the same name again
        if (!QFile::remove(iesire)) {
            std::fprintf(stderr, "PDF-ul facturii nu a fost scris\n");
            return 1;
        }
        ceas.start();
        podeaPdfWriter(pagini, podea);
        floor.push_back(double(ceas.nsecsElapsed()) / 1e6);
    }
    pastreaza(podea);
    const double memFactura = memorieAdaugataKb([&] {
        facturaPdf();
        QFile::remove(iesire);
    });
    if (tabelsetari::TiparireModelFactura.exista()) {
        std::fprintf(stderr, "Modelul facturii nu este cel implicit\n");
        return 1;
    }
    const double mp = mediana(program), mf = mediana(floor);
    const double raport = mf > 0 ? mp / mf : 0;
    std::printf(
        "Factura de 50 de linii, modelul implicit, salvata PDF prin cererea de tiparire (mediana din %d): %.2f ms; "
        "podea (aceleasi %zu linii de text pe %zu pagini desenate direct cu QPdfWriter, intercalat): %.2f ms; "
        "raport %.2f (tinta: cel mult 2) %s; memorie adaugata la varf: %.0f KB\n",
        repetari, mp, linii, pagini.size(), mf, raport, raport <= 2.0 ? "ATINSA" : "RATATA", memFactura);

    // the client statement of 10,000 invoices, previewed, then exported from its viewer
    const QString lista = QDir(folder).filePath(QStringLiteral("situatie.pdf"));
    bool exportat = false;
    const int asezariInainte = tiparire::Raport::asezari();
    laVizualizator([&](frmVizualizareRaport& f) {
        if (f.raport) {
            f.raport->exportaPdf(lista);
            exportat = true;
        }
        f.close();
    });
    const double memorie = memorieAdaugataKb([&] {
        frmVizualizareRaport::arata(rapoarte::CerereClienti{idFurnizor,
                                                            2,
                                                            {QDate(2024, 1, 1), QDate(2024, 12, 31)},
                                                            rapoarte::CampData::Data,
                                                            true,
                                                            rapoarte::FiltruFacturi::Toate,
                                                            true});
    });
    const int asezari = tiparire::Raport::asezari() - asezariInainte;
    int paginiLista = 0;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {lista});
    info.waitForFinished();
    for (const auto& l : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) paginiLista = l.mid(6).trimmed().toInt();
    const double kb = double(QFileInfo(lista).size()) / 1024;
    pastreaza(lista);
    if (!exportat || paginiLista == 0) {
        std::fprintf(stderr, "Situatia client nu a fost exportata\n");
        return 1;
    }
    const double mb = memorie / 1024;
    std::printf(
        "Situatie client de %d facturi: %d pagini, PDF %.0f KB; previzualizare si export PDF: memorie adaugata la "
        "varf %.1f MB (tinta: cel mult 32 MB) %s, raport fata de PDF %.1f; asezari in pagina: %d (tinta: 1) %s\n",
        randuriSituatie, paginiLista, kb, mb, mb <= 32 ? "ATINSA" : "RATATA", kb > 0 ? memorie / kb : 0, asezari,
        asezari == 1 ? "ATINSA" : "RATATA");
    modBazaDate::inchideConexiune();
    return 0;
}
