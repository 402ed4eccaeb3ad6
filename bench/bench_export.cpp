// An "IESIRE" export run over 20,000 documents with 100,000 lines (partners, articles, invoices,
// packed into its archive), against the floor of the same run's raw reads (the documents and their
// lines, every column the run reads, unordered as the run reads them: it orders them itself; the clients
// and the catalogue it looks up) and the same bytes written as plain files and packed into an archive at
// the archive library's default level (zip -6), in the same process.
// The goal: median at most 2 times the floor. The run goes the window's way: with the progress callback
// the export window passes (its progress bar moved and the events processed, a few times a second).
//
// Rounds: --ture=N (default 3).
#include <ibase.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "export/frmExportWinMentor.h"
#include "export/modExportWinMentor.h"
#include "export/tests/verificapachet.h"

namespace {

constexpr int documente = 20000, liniiPeDocument = 5, clienti = 200, produse = 2000;

void genereaza() {
    bd::Tranzactie t;
    bd::executa(QStringLiteral("insert into furnizori (id, denumire, cif) values (1, 'Firma Bench SRL', 'RO1')"));
    bd::executa(
        QStringLiteral(
            "execute block as declare i int = 1; begin while (i <= %1) do begin "
            "insert into clienti (id, denumire, cif, sediu, judet, pf, idfurnizor) values (:i, 'Client ' || :i, "
            "'RO' || (1000 + :i), 'Str. Mare ' || :i || ', Iasi', 'Iasi', iif(mod(:i, 5) = 0, 1, 0), 1); "
            "i = i + 1; end end")
            .arg(clienti));
    bd::executa(QStringLiteral(
                    "execute block as declare i int = 0; begin while (i < %1) do begin "
                    "insert into produse (id, tip, denumire, cod, um, pret, cotatva, cont, idmoneda) values (:i + 1, "
                    "mod(:i, 2), 'Produs ' || :i, 'P' || :i, 'buc', 10.5, 19, '', 1); i = i + 1; end end")
                    .arg(produse));
    bd::executa(
        QStringLiteral(
            "execute block as declare i int = 1; declare j int; declare p int; begin while (i <= %1) do begin "
            "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, discountprocent, "
            "anulat, "
            "idmoneda) values (:i, 1, 1, mod(:i, %3) + 1, 'AB', :i, dateadd(mod(:i, 31) day to date '2024-03-01'), "
            "dateadd(30 day to date '2024-04-01'), iif(mod(:i, 7) = 0, 10, 0), iif(mod(:i, 50) = 0, 1, 0), 1); "
            "j = 1; while (j <= %2) do begin p = mod(:i * 7 + :j * 13, %4); "
            "insert into facturiproduse (id, idfactura, produsdenumire, codprodus, produsum, cantitate, pret, tva, "
            "cotatva, tipprodus) values ((:i - 1) * %2 + :j, :i, iif(mod(:i, 10) = 0 and :j = 1, 'Liber ' || mod(:i, "
            "100), "
            "'Produs ' || :p), iif(mod(:i, 10) = 0 and :j = 1, null, 'P' || :p), 'buc', 2.5, 10.5, 4.99, 19, 1); "
            "j = j + 1; end i = i + 1; end end")
            .arg(documente)
            .arg(liniiPeDocument)
            .arg(clienti)
            .arg(produse));
    t.commit();
}

// The floor: the run's selections read column by column, and its bytes written as plain files and packed
// into an archive. No engine sort: the run asks for none (a sort of the wide lines spills to disk and would
// dwarf the reads).
double podea(const QList<QByteArray>& fisiere) {
    QElapsedTimer t;
    t.start();
    const QVariantList valori{1, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("AB")};
    const QString conditie = QStringLiteral(
        " where x.idfurnizor=? and x.data>=? and x.data<=? and x.serie=? and x.tip<7 and x.tip<>3 and x.tip<>6 "
        "and not (x.tip=5 and coalesce(x.avizfacturat,0)<>0)");
    qint64 suma = 0;
    const auto citeste = [&suma](const QString& sql, const QVariantList& v, std::initializer_list<const char*> c) {
        bd::Interogare q(sql, v);
        while (q.next())
            for (const char* n : c) suma += q.valoare(QLatin1String(n)).toString().size();
    };
    citeste(QStringLiteral("select x.id,x.serie,x.numar,x.data,x.scadenta,x.anulat,x.idclient,x.idfurnizor,"
                           "x.discountprocent,x.idmoneda,x.curs,m.nume from facturi x left join monezi m on "
                           "m.idmoneda=x.idmoneda") +
                conditie,
            valori,
            {"id", "serie", "numar", "data", "scadenta", "anulat", "idclient", "idfurnizor", "discountprocent",
             "idmoneda", "curs", "nume"});
    citeste(QStringLiteral("select l.id,l.idfactura,l.produsdenumire,l.codprodus,l.produsum,l.cantitate,l.pret,"
                           "l.tva,l.cotatva from facturiproduse l join facturi x on x.id=l.idfactura") +
                conditie,
            valori,
            {"id", "idfactura", "produsdenumire", "codprodus", "produsum", "cantitate", "pret", "tva", "cotatva"});
    citeste(QStringLiteral("select id,denumire,cif,sediu,judet,pf from clienti where idfurnizor=?"), {1},
            {"id", "denumire", "cif", "sediu", "judet", "pf"});
    citeste(QStringLiteral("select id,denumire,cod,um,pret,cotatva,tip,procenttaxa,cont from produse"), {},
            {"id", "denumire", "cod", "um", "pret", "cotatva", "tip", "procenttaxa", "cont"});
    QStringList nume{QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("-6"),
                     folderprogram::cale() + QStringLiteral("/podea.zip")};
    QFile::remove(nume.last());
    for (int i = 0; i < fisiere.size(); ++i) {
        QFile f(folderprogram::cale() + QStringLiteral("/podea%1.txt").arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(fisiere[i]) != fisiere[i].size()) return -1;
        nume << f.fileName();
    }
    if (QProcess::execute(QStringLiteral("zip"), nume) != 0) return -1;
    // a floor that read nothing times nothing
    if (suma == 0) return -1;
    return t.elapsed() / 1000.0;
}

int masoara(int ture);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int ture = 3;
    for (const QString& a : app.arguments())
        if (a.startsWith(QLatin1String("--ture="))) ture = std::max(1, a.mid(7).toInt());
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));

    QTemporaryDir dir(QDir(QDir::currentPath()).filePath(QStringLiteral("bench-export-XXXXXX")));
    folderprogram::seteaza(dir.path());
    instalare::pregatesteFirebird();
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(dir.path()).filePath(QStringLiteral("sql")));
    instalare::creeazaBazaLocala(QDir(dir.path()).filePath(QStringLiteral("date.fdb")));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita))
        return verdict::esec(QStringLiteral("baza nu a putut fi deschisa"));
    const int cod = verdict::pazit([&] { return masoara(ture); });
    // the engine stops before its lock folder, inside the temporary folder, goes: otherwise it aborts at exit
    modBazaDate::inchideConexiune();
    QSqlDatabase::removeDatabase(bd::numeConexiune);
    fb_shutdown(0, fb_shutrsn_app_stopped);
    return cod;
}

namespace {

int masoara(int ture) {
    QElapsedTimer t;
    tabelsetari::ExportWinMentorGestiuneSaltele.scrieText(QStringLiteral("SALTELE"));
    t.start();
    genereaza();
    std::printf("baza: %d acte, %d linii in %.1f s\n", documente, documente * liniiPeDocument, t.elapsed() / 1000.0);

    using namespace modExportWinMentor;
    const Configuratie c = configuratie();
    const RulareFacturi r{Iesire, 1, QStringLiteral("AB"), 0};
    std::vector<double> rulari, podele;
    QProgressBar bara;
    bara.show();
    const Progres progres = frmExportWinMentor::progresPeBara(&bara);
    for (int i = 0; i < ture; ++i) {
        QFile::remove(folderArhive() + QLatin1Char('/') + numeArhivaFacturi(r) + QStringLiteral(".ZIP"));
        t.restart();
        if (exportaFacturi(c, r, QDate(2024, 3, 1), QDate(2024, 3, 31), true, progres) != Rezultat::Exportat) {
            return verdict::esec(QStringLiteral("exportul nu s-a facut"));
        }
        rulari.push_back(t.elapsed() / 1000.0);
        const auto pachet = verificapachet::citesteArhiva(folderArhive() + QLatin1Char('/') + numeArhivaFacturi(r) +
                                                          QStringLiteral(".ZIP"));
        QList<QByteArray> fisiere;
        qint64 total = 0;
        for (const QByteArray& b : pachet) {
            fisiere << b;
            total += b.size();
        }
        const double p = podea(fisiere);
        if (p < 0) {
            return verdict::esec(
                QStringLiteral("podeaua nu a citit nimic sau nu si-a putut scrie fisierele (zip instalat?)"));
        }
        podele.push_back(p);
        std::printf("rulare: %.2f s (%.1f MB scrisi), podea: %.2f s\n", rulari.back(), total / 1048576.0,
                    podele.back());
    }
    const double m = mediana(rulari), p = mediana(podele);
    std::printf("mediane: rulare %.2f s, podea %.2f s, raport %.2f (tinta <= 2) %s\n", m, p, m / p,
                verdict::tinta(m / p <= 2));
    std::fflush(stdout);
    return verdict::cod();
}

}  // namespace
