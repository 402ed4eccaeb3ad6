// A 50-line invoice saved as PDF the way a print request makes it (a typed request in batch-PDF mode,
// through the report viewer and the invoice's runner, the options' default model), against a floor that
// draws the same texts at the same places straight onto a QPdfWriter page (the program's own PDF's text
// layer, read once by pdftohtml: every text at its place, in its size and its faces, regular or bold, so
// that the floor embeds the same fonts the invoice needs; no template, no SQL), the two
// timed alternately in the same run (goal: at most 1.3 times the floor). Then the operator's save: the invoice
// previewed and its PDF button's call, the dialog answered, which writes, syncs and puts the file in place (its texts
// shaped by the preview before), against the same floor's texts shaped before its timer too, drawn into a file synced
// and put in place alike (goal: at most 1.3 times). Then every statement kind
// of 10,000 rows of a firm's documents (with their lines, receipts and stock costs; cancelled invoices for theirs),
// each previewed and exported to PDF from its viewer: the memory the whole request adds to the peak resident size (the
// peak is reset before it; goal: at most 32 MB) and how many times the report was laid out (goal: once, the PDF draws
// the preview's pages). The product profit of 10,000 lines without a code whose 10,000 names carry the rate note is
// also timed against a floor that reads the same rows straight (goal: at most 10 times it, its layout and PDF
// included).
//
// bench_tiparire [--repetari N] (default 15 of each) [--doar-factura] [--situatii 1,3]
#include <malloc.h>
#include <QApplication>
#include <QBuffer>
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
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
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

bool pregatesteBaza(const QString& f, bool cuSituatii) {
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
    if (cuSituatii) {
        // a firm's year of documents for the statements, 10,000 rows each:
        // - 2024: 10,000 invoices of one client (id 2), each with two lines of the catalogue's 10,000 products
        //   (products k and k+1), their stock costs, and a receipt for every third one (paid) or a part of it
        // - 2025: 10,000 invoices of 10,000 clients, each with a line of product 1 among others
        // - 2023: 10,000 cancelled invoices of the client
        bd::executa(QStringLiteral("insert into clienti (id, denumire, cif, judet, idfurnizor) "
                                   "values (2, 'Client Mare', 'RO8', 'Cluj', ?)"),
                    {idFurnizor});
        bd::executa(
            QStringLiteral("execute block (f integer = ?, n integer = ?) as declare i integer = 0; begin "
                           "while (i < n) do begin "
                           "insert into clienti (id, denumire, cif, sediu, judet, idfurnizor) values (10 + :i, "
                           "'Client ' || lpad(:i, 5, '0') || ' SRL', 'RO' || (1000 + :i), 'Str. Lunga ' || :i, "
                           "iif(mod(:i, 3) = 0, 'Cluj', iif(mod(:i, 3) = 1, 'Bihor', 'Alba')), :f); "
                           "insert into produse (id, tip, denumire, cod, um, pret, cotatva, idmoneda) values (1 + :i, "
                           "1, 'Produs ' || lpad(:i + 1, 5, '0'), 'P' || lpad(:i + 1, 5, '0'), 'buc', 10, 19, "
                           "1); "
                           "i = i + 1; end end"),
            {idFurnizor, randuriSituatie});
        bd::executa(
            QStringLiteral(
                "execute block (f integer = ?, n integer = ?) as declare i integer = 0; declare p integer; begin "
                "while (i < n) do begin "
                // 2024, the client's
                "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, "
                "totaltva, incasat, idmoneda, curs) values (100 + :i, 1, :f, 2, 'CM', :i + 1, "
                "dateadd(mod(:i, 365) day to date '2024-01-01'), dateadd(mod(:i, 365) + 30 day to date '2024-01-01'), "
                "100 + mod(:i, 50), 19, iif(mod(:i, 3) = 0, 119 + mod(:i, 50), iif(mod(:i, 3) = 1, 50, 0)), 1, 1); "
                "p = mod(:i + 1, n) + 1; "
                "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                "pret, "
                "tva, cotatva) values (100000 + 2 * :i, 100 + :i, 1, 'Produs ' || lpad(:i + 1, 5, '0'), "
                "'P' || lpad(:i + 1, 5, '0'), 'buc', 2, 30, 11.4, 19); "
                "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                "pret, "
                "tva, cotatva) values (100001 + 2 * :i, 100 + :i, 2, 'Produs ' || lpad(:p, 5, '0'), "
                "'P' || lpad(:p, 5, '0'), 'buc', 1, 40 + mod(:i, 50), 7.6, 19); "
                "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie, pretstoc) "
                "values (100000 + 2 * :i, 100 + :i, :i + 1, 2, 20, 20); "
                "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie, pretstoc) "
                "values (100001 + 2 * :i, 100 + :i, :p, 1, 25, 25); "
                "if (mod(:i, 3) < 2) then begin "
                "insert into chitante (id, idclient, numar, data, suma, reprezentand, idfurnizor, idmoneda, serie) "
                "values (100 + :i, 2, :i + 1, dateadd(mod(:i, 365) + 5 day to date '2024-01-01'), "
                "iif(mod(:i, 3) = 0, 119 + mod(:i, 50), 50), 'Factura CM ' || (:i + 1), :f, 1, 'CH'); "
                "insert into chitantefacturi (idfactura, idchitanta) values (100 + :i, 100 + :i); end "
                // 2025, one invoice a client, product 1 on each
                "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, "
                "totaltva, incasat, idmoneda, curs) values (20000 + :i, 1, :f, 10 + :i, 'CN', :i + 1, "
                "dateadd(mod(:i, 365) day to date '2025-01-01'), dateadd(mod(:i, 365) + 30 day to date '2025-01-01'), "
                "60, 11.4, 0, 1, 1); "
                "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                "pret, "
                "tva, cotatva) values (200000 + :i, 20000 + :i, 1, 'Produs 00001', 'P00001', 'buc', 3, 20, 11.4, 19); "
                // 2023, cancelled
                "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, totalvaloare, totaltva, "
                "anulat, idmoneda, curs) values (40000 + :i, 1, :f, 2, 'AN', :i + 1, "
                "dateadd(mod(:i, 365) day to date '2023-01-01'), 80, 15.2, 1, 1, 1); "
                "i = i + 1; end end"),
            {idFurnizor, randuriSituatie});
        // 2026: 10,000 invoices in euro, each with a line of one of 10,000 goods without a code whose name
        // carries the rate note (its price and the day's rate: 10,000 names), and its stock cost
        const int eur = int(
            bd::insereaza(QStringLiteral("insert into monezi (nume, curs) values ('EUR', 4.97) returning idmoneda")));
        bd::executa(
            QStringLiteral(
                "execute block (f integer = ?, m integer = ?, n integer = ?) as declare i integer = 0; "
                "declare curs numeric(18, 4); begin while (i < n) do begin "
                "curs = 4.9 + mod(:i, 1000) / 10000.0; "
                "insert into produse (id, tip, denumire, cod, um, pret, cotatva, idmoneda) values (20001 + :i, 1, "
                "'Marfa ' || lpad(:i + 1, 5, '0'), '', 'buc', 10, 19, 1); "
                "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, "
                "totaltva, incasat, idmoneda, curs) values (60000 + :i, 1, :f, 2, 'EU', :i + 1, "
                "dateadd(mod(:i, 365) day to date '2026-01-01'), dateadd(mod(:i, 365) + 30 day to date "
                "'2026-01-01'), 10 + mod(:i, 90), 1.9 + mod(:i, 90) * 0.19, 0, :m, :curs); "
                "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                "pret, tva, cotatva) values (300000 + :i, 60000 + :i, 1, 'Marfa ' || lpad(:i + 1, 5, '0') || ' (' || "
                "(10 + mod(:i, 90)) || '.00 EUR | 1 EUR = ' || :curs || ' RON)', '', 'buc', 1, 10 + mod(:i, 90), "
                "1.9 + mod(:i, 90) * 0.19, 19); "
                "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie, pretstoc) "
                "values (300000 + :i, 60000 + :i, 20001 + :i, 1, 30, 30); "
                "i = i + 1; end end"),
            {idFurnizor, eur, randuriSituatie});
    }
    t.commit();
    // the options' model is left as a new installation has it: the default one; the PDF into the batch folder
    QDir(f).mkpath(QStringLiteral("lot"));
    frmVizualizareRaport::folderExportPdf = QDir(f).filePath(QStringLiteral("lot"));
    // the profit statement's stock costs are read product by product: more than the default limit
    tabelsetari::RaportLimitaCitire.scrieNumar(3600);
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
void deseneazaPagini(QPdfWriter& w, QPainter& p, const Pagini& pagini) {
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

void podeaPdfWriter(const Pagini& pagini, const QString& iesire) {
    QPdfWriter w(iesire);
    w.setResolution(300);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter p(&w);
    deseneazaPagini(w, p, pagini);
}

// The floor's texts shaped ahead, as the preview shaped the program's before the operator saves: each run one
// layout for a device of the PDF's resolution, at its place there; drawing them is what is left to time.
struct BucataAsezata {
    QPointF loc;
    std::shared_ptr<QTextLayout> text;
};
using PaginiAsezate = std::vector<std::vector<BucataAsezata>>;

PaginiAsezate aseazaPagini(const Pagini& pagini) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter w(&tampon);  // only its resolution: the fonts' metrics on the page the floor draws
    w.setResolution(300);
    const double pt = w.logicalDpiY() / 72.0;
    QFont font(QStringLiteral("Tahoma"));
    QTextOption optiune;
    optiune.setWrapMode(QTextOption::NoWrap);
    PaginiAsezate r;
    for (const auto& pagina : pagini) {
        r.emplace_back();
        for (const LiniePagina& l : pagina) {
            double x = l.loc.x() * pt;
            for (const Bucata& b : l.bucati) {
                font.setPointSizeF(l.marime);
                font.setBold(b.aldin);
                auto t = std::make_shared<QTextLayout>(b.text, font, &w);
                t->setTextOption(optiune);
                t->setCacheEnabled(true);
                t->beginLayout();
                QTextLine linie = t->createLine();
                t->endLayout();
                if (!linie.isValid()) continue;
                r.back().push_back({QPointF(x, l.loc.y() * pt), t});
                x += linie.horizontalAdvance();
            }
        }
    }
    return r;
}

void deseneazaPagini(QPdfWriter& w, QPainter& p, const PaginiAsezate& pagini) {
    for (size_t i = 0; i < pagini.size(); ++i) {
        if (i > 0) w.newPage();
        for (const BucataAsezata& b : pagini[i]) b.text->draw(&p, b.loc);
    }
}

// The floor of a file the operator saves: the same page drawn into a new file beside the target, which is then
// synced, renamed over it and its folder synced, as every saved file of the program is.
bool podeaPdfPeDisc(const PaginiAsezate& pagini, const QString& iesire) {
    QString temporar;
    const int fd = creeazaTemporarPentru(iesire, permisiuniImplicite, &temporar);
    if (fd < 0) return false;
    QFile f;
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) return false;
    {
        QPdfWriter w(&f);
        w.setResolution(300);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter p(&w);
        deseneazaPagini(w, p, pagini);
    }
    f.close();
    return puneInLoc(temporar, iesire);
}

// Runs `pas` on the modal report viewer once it shows.
void laVizualizator(std::function<void(frmVizualizareRaport&)> pas) {
    QTimer::singleShot(0, [pas] {
        auto* f = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
        if (!f) return laVizualizator(pas);
        pas(*f);
    });
}

using rapoarte::Perioada;

struct Situatie {
    const char* nume;
    rapoarte::Cerere cerere;
    std::optional<Perioada> podeaProfit = {};  // its time against the floor of its reads
};

struct Masura {
    double kb = 0, pdfKb = 0, ms = 0;
    int asezari = 0, pagini = 0;
};

// One statement the user's way: the request reaches the viewer, which previews it; its PDF button's
// export is taken from the open preview. The memory it adds to the peak, its layouts, its PDF's pages.
Masura masoaraSituatia(const rapoarte::Cerere& c, int nr) {
    const QString pdf = QDir(folder).filePath(QStringLiteral("situatie-%1.pdf").arg(nr));
    QFile::remove(pdf);
    Masura m;
    const int asezariInainte = tiparire::Raport::asezari();
    laVizualizator([&](frmVizualizareRaport& f) {
        if (f.raport) f.raport->exportaPdf(pdf);
        f.close();
    });
    QElapsedTimer ceas;
    ceas.start();
    m.kb = memorieAdaugataKb([&] { frmVizualizareRaport::arata(c); });
    m.ms = double(ceas.nsecsElapsed()) / 1e6;
    m.asezari = tiparire::Raport::asezari() - asezariInainte;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const auto& l : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) m.pagini = l.mid(6).trimmed().toInt();
    m.pdfKb = double(QFileInfo(pdf).size()) / 1024;
    pastreaza(pdf);
    return m;
}

// The floor of the profit statement: the rows it reads, read straight as often as its two sources (rows and
// totals) read them: the period's sold lines with their documents and their discount lines, the catalogue,
// the period's stock costs. No matching of names, no grouping, no layout.
double podeaCitiriProfit(const Perioada& p) {
    QElapsedTimer ceas;
    ceas.start();
    double suma = 0;
    for (int k = 0; k < 2; ++k) {
        for (bd::Interogare q(
                 QStringLiteral("select x.id, x.curs, x.discountprocent, x.discountvaloare, x.totalvaloare, fp.nrcrt, "
                                "fp.codprodus, fp.produsdenumire, fp.cantitate, fp.pret, (select sum(d.pret) from "
                                "facturiproduse d where d.idfactura = fp.idfactura and d.nrcrt = fp.nrcrt + 1) as "
                                "discount from facturi x join facturiproduse fp on fp.idfactura = x.id where "
                                "x.idfurnizor = ? and x.data between ? and ? and x.anulat = 0"),
                 {idFurnizor, p.inceput, p.sfarsit});
             q.next();)
            suma +=
                q.numar(QStringLiteral("cantitate")) * q.numar(QStringLiteral("pret")) +
                double(q.text(QStringLiteral("produsdenumire")).size() + q.text(QStringLiteral("codprodus")).size());
        for (bd::Interogare q(QStringLiteral("select id, denumire, cod, um from produse where tip = 1")); q.next();)
            suma += double(q.text(QStringLiteral("denumire")).size() + q.text(QStringLiteral("cod")).size());
        for (bd::Interogare q(QStringLiteral("select s.idprodus, s.cantitate, s.pretachizitie from facturiprodusestoc "
                                             "s join facturi x on x.id = s.idfactura where x.idfurnizor = ? and "
                                             "x.data between ? and ? and x.anulat = 0"),
                              {idFurnizor, p.inceput, p.sfarsit});
             q.next();)
            suma += q.numar(QStringLiteral("cantitate")) * q.numar(QStringLiteral("pretachizitie"));
    }
    const double ms = double(ceas.nsecsElapsed()) / 1e6;
    return suma > 0 ? ms : 0;
}

QString incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

}  // namespace

// The operator's save: the invoice previewed, its PDF button's call (the file dialog answered with a name; the
// file written, synced and put in place, as a saved file is; its texts shaped by the preview's layout before)
// against the floor drawing the same texts, shaped before its timer alike, into a file synced and put in place,
// interleaved in the open preview; false when a PDF was not written.
bool masoaraSalvareaOperatorului(int repetari, const Pagini& textele) {
    const QString salvat = QDir(folder).filePath(QStringLiteral("salvat.pdf"));
    const QString podea = QDir(folder).filePath(QStringLiteral("podea-salvata.pdf"));
    const PaginiAsezate pagini = aseazaPagini(textele);
    std::vector<double> program, floor;
    bool scris = true;
    mesaje::RaspunsScriptat raspunsuri;
    laVizualizator([&](frmVizualizareRaport& f) {
        QElapsedTimer ceas;
        for (int i = 0; i < repetari && scris; ++i) {
            QFile::remove(salvat);
            raspunsuri.fisier(salvat);
            ceas.start();
            f.cmdPDF_Click();
            program.push_back(double(ceas.nsecsElapsed()) / 1e6);
            scris = QFileInfo(salvat).size() > 0;
            ceas.start();
            scris = podeaPdfPeDisc(pagini, podea) && scris;
            floor.push_back(double(ceas.nsecsElapsed()) / 1e6);
        }
        f.close();
    });
    rapoarte::CerereDocument d;
    d.mod = rapoarte::Mod::Previzualizare;
    d.idFactura = 1;
    d.idFurnizor = idFurnizor;
    d.documente = rapoarte::Documente::Facturi;
    rapoarte::arata(d);
    if (!scris || program.empty() || !raspunsuri.afisate.isEmpty()) {
        verdict::esec(QStringLiteral("PDF-ul salvat din previzualizare nu a fost scris") +
                      (raspunsuri.afisate.isEmpty() ? QString() : u' ' + raspunsuri.ultimulText()));
        return false;
    }
    pastreaza(salvat);
    pastreaza(podea);
    const double mp = mediana(program), mf = mediana(floor);
    const double raport = mf > 0 ? mp / mf : 0;
    std::printf(
        "Aceeasi factura salvata de operator cu butonul PDF al previzualizarii (scrisa, sincronizata pe disc si pusa "
        "in loc; mediana din %d): %.2f ms; podea (aceleasi texte, asezate dinainte cum previzualizarea le-a asezat "
        "pe ale programului, desenate direct cu QPdfWriter intr-un fisier sincronizat si pus in loc la fel, "
        "intercalat): %.2f ms; raport %.2f (tinta: cel mult 1.3) %s\n",
        repetari, mp, mf, raport, verdict::tinta(raport <= 1.3));
    std::fflush(stdout);
    return true;
}

// The invoice's time against its floor's, interleaved; false when a PDF was not written.
bool masoaraFactura(int repetari) {
    // the invoice: the program's PDF, once to read its text layer for the floor
    const QString iesire = QDir(folder).filePath(QStringLiteral("lot/Factura-AB - Nr 17.pdf"));
    const QString podea = QDir(folder).filePath(QStringLiteral("podea.pdf"));
    facturaPdf();
    const Pagini pagini = citesteTextul(iesire);
    std::size_t linii = 0;
    for (const auto& pg : pagini) linii += pg.size();
    if (!QFile::remove(iesire) || linii == 0) {
        verdict::esec(QStringLiteral("PDF-ul facturii nu a fost scris sau nu are text"));
        return false;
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
            verdict::esec(QStringLiteral("PDF-ul facturii nu a fost scris"));
            return false;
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
        verdict::esec(QStringLiteral("modelul facturii nu este cel implicit"));
        return false;
    }
    const double mp = mediana(program), mf = mediana(floor);
    const double raport = mf > 0 ? mp / mf : 0;
    std::printf(
        "Factura de 50 de linii, modelul implicit, salvata PDF prin cererea de tiparire (mediana din %d): %.2f ms; "
        "podea (aceleasi %zu linii de text pe %zu pagini desenate direct cu QPdfWriter, intercalat): %.2f ms; "
        "raport %.2f (tinta: cel mult 1.3) %s; memorie adaugata la varf: %.0f KB\n",
        repetari, mp, linii, pagini.size(), mf, raport, verdict::tinta(raport <= 1.3), memFactura);
    std::fflush(stdout);
    return masoaraSalvareaOperatorului(repetari, pagini);
}

namespace {
int masoara(const QTemporaryDir& dir, int repetari, const QStringList& alese, bool doarFactura);
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int repetari = 15;
    QString doar;  // --situatii 3,6: only those statements (1-based), without the invoice
    bool doarFactura = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--doar-factura") == 0) doarFactura = true;
        if (i + 1 == argc) break;
        if (std::strcmp(argv[i], "--repetari") == 0) repetari = std::max(3, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--situatii") == 0) doar = QString::fromLocal8Bit(argv[i + 1]);
    }
    const QStringList alese = doar.split(u',', Qt::SkipEmptyParts);
    instalare::pregatesteFirebird();
    QTemporaryDir dir;
    return verdict::pazit([&] { return masoara(dir, repetari, alese, doarFactura); });
}

namespace {

int masoara(const QTemporaryDir& dir, int repetari, const QStringList& alese, bool doarFactura) {
    if (!dir.isValid() || !pregatesteBaza(dir.path(), !doarFactura))
        return verdict::esec(QStringLiteral("baza de test nu a putut fi pregatita"));
    std::printf("Incarcare la inceput (/proc/loadavg): %s\n", qPrintable(incarcare()));
    // the settings file was just written: the program keeps it in memory only once it has settled (2 s), as
    // a user's has long before printing; until then every setting read would read the file again
    QThread::msleep(2200);
    if (alese.isEmpty() && !masoaraFactura(repetari)) return 1;
    if (doarFactura) return verdict::cod();

    // every statement of 10,000 rows, previewed, then exported from its viewer
    const Perioada an2023{QDate(2023, 1, 1), QDate(2023, 12, 31)}, an2024{QDate(2024, 1, 1), QDate(2024, 12, 31)},
        an2025{QDate(2025, 1, 1), QDate(2025, 12, 31)}, an2026{QDate(2026, 1, 1), QDate(2026, 12, 31)};
    rapoarte::CerereTopProduse top{idFurnizor, an2024, 1};
    top.numarProduse = randuriSituatie;
    rapoarte::CerereIncasari incasari;
    incasari.idFurnizor = idFurnizor;
    incasari.perioada = an2024;
    rapoarte::CerereProfitProduse profit;
    profit.idFurnizor = idFurnizor;
    profit.perioada = an2024;
    profit.idMoneda = 1;
    rapoarte::CerereProfitProduse profitNote = profit;
    profitNote.perioada = an2026;
    const Situatie situatii[] = {
        {"venituri", rapoarte::CerereVenituri{idFurnizor, an2024}},
        {"clienti (un client)", rapoarte::CerereClienti{idFurnizor, 2, an2024, rapoarte::CampData::Data, true,
                                                        rapoarte::FiltruFacturi::Toate}},
        {"incasari", incasari},
        {"parteneri (un partener)", rapoarte::CerereParteneri{idFurnizor, 2, an2024, rapoarte::CampData::Data,
                                                              rapoarte::OrdineIncasari::Cronologica, 1}},
        {"facturi anulate", rapoarte::CerereFacturiAnulate{idFurnizor, an2023}},
        {"top produse", top},
        {"vanzari produse (clientii unui produs)",
         rapoarte::CerereClientiProdus{QStringLiteral("P00001"), QStringLiteral("Produs 00001"), idFurnizor, an2025}},
        {"produsele unui client", rapoarte::CerereProduseClient{2, idFurnizor, an2024}},
        {"clienti (toti)", rapoarte::CerereClienti{idFurnizor, std::nullopt, an2025}},
        {"parteneri (toti)", rapoarte::CerereParteneri{idFurnizor, std::nullopt, an2025, rapoarte::CampData::Data,
                                                       rapoarte::OrdineIncasari::Cronologica, 1}},
        // last: its stock costs are read product by product
        {"profit produse", profit},
        {"profit produse (10.000 linii fara cod cu nota cursului, 10.000 denumiri)", profitNote, an2026},
    };
    // one statement of a day's rows first: the viewer's controls and the fonts are set up once a process,
    // so that each figure below is what its rows add
    masoaraSituatia(rapoarte::CerereVenituri{idFurnizor, {QDate(2024, 1, 1), QDate(2024, 1, 1)}, true}, 0);
    int esecuri = 0;
    int nr = 0;
    for (const Situatie& s : situatii) {
        ++nr;
        if (!alese.isEmpty() && !alese.contains(QString::number(nr))) continue;
        const Masura m = masoaraSituatia(s.cerere, nr);
        if (m.pagini == 0)
            return verdict::esec(QStringLiteral("situatia %1 nu a fost exportata").arg(QString::fromUtf8(s.nume)));
        const double mb = m.kb / 1024;
        const bool inMemorie = mb <= 32, oAsezare = m.asezari == 1;
        esecuri += !inMemorie + !oAsezare;
        std::printf(
            "Situatie %s: %d pagini, PDF %.0f KB; previzualizare si export PDF: memorie adaugata la varf "
            "%.1f MB (tinta: cel mult 32 MB) %s; asezari in pagina: %d (tinta: 1) %s\n",
            s.nume, m.pagini, m.pdfKb, mb, verdict::tinta(inMemorie), m.asezari, verdict::tinta(oAsezare));
        if (s.podeaProfit) {
            // the name matching grows with the lines: the statement stays within a few times its reads, the
            // layout and the drawing of its pages included (a matching of every line against every name
            // would take a hundred times them)
            const double podea = podeaCitiriProfit(*s.podeaProfit);
            const double raport = podea > 0 ? m.ms / podea : 0;
            const bool inTimp = podea > 0 && raport <= 10;
            esecuri += !inTimp;
            std::printf(
                "  timp %.0f ms; podea (aceleasi citiri, fara potrivirea numelor, fara asezare si PDF) "
                "%.0f ms; raport %.1f (tinta: cel mult 10) %s\n",
                m.ms, podea, raport, verdict::tinta(inTimp));
        }
        std::fflush(stdout);
    }
    std::printf("Incarcare la sfarsit (/proc/loadavg): %s\n", qPrintable(incarcare()));
    std::printf("Situatii: %s\n", verdict::tinta(esecuri == 0));
    modBazaDate::inchideConexiune();
    return verdict::cod();
}

}  // namespace
