#pragma once
// The frame shared by the box-search benchmarks: a scratch database, then for each text of a table the box's
// search (from the search call to the box holding its hits) and its floor (a raw read of as many rows by the
// name index, through the driver, no search copy, no box) timed alternately in the same run, each call on its own
// clock; printed with their medians and 95th percentiles, the ratio and the UI thread's longest stall. Goals (at
// the bench's own number of rows): a text whose answer is at most 200 rows, the box's median at most 3 times its
// floor's and its p95 at most 50 ms; every text at any size, no stall of the UI thread over 100 ms of its own (the
// silence less the time the thread waited for a processor the machine's other work held, which a loaded machine adds
// and a free one does not; both printed). Each PASS/FAIL, with the database file's size.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <vector>
#include "bench/paznicui.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "ui/modelcaseta.h"

namespace benchcautare {

// One typed text of the table and what kind of text it is.
struct Text {
    QString text;
    const char* fel;
};

struct Masura {
    std::function<int(const QString&)> caseta;  // the box's search of a text; how many rows the box holds
    std::function<int(int)> podea;              // the raw read of that many rows by the name index; rows read
    // the box's own statements on the program's connection, no worker and no box: what the worker and the box add
    // (shown, not a goal)
    std::function<int(const QString&)> cautare;
};

// The floor's read: the statement prepared and run through the driver alone, every row's id and name taken. A
// statement that fails throws: a floor that read nothing would make any box look slow, or a failed box fast.
inline int citireBruta(const QString& sql, const QVariantList& valori) {
    QSqlQuery q(bd::conexiune());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw EroareBd(eroare::FaraNumar, q.lastError().text(), sql);
    for (int i = 0; i < valori.size(); ++i) q.bindValue(i, valori[i]);
    if (!q.exec()) throw EroareBd(eroare::FaraNumar, q.lastError().text(), sql);
    std::vector<std::pair<int, QString>> lista;
    while (q.next()) lista.emplace_back(q.value(0).toInt(), q.value(1).toString());
    return int(lista.size());
}

// The entries a box holds, those its list has not shown yet included.
inline int randuriCaseta(QComboBox* combo) {
    if (auto* m = dynamic_cast<ModelCaseta*>(combo->model())) return int(m->intrari().size());
    return combo->count();
}

// The database file's size, as "<MB> MB (<bytes> octeti)".
inline QString marimeBaza(const QString& folder) {
    const qint64 octeti = QFileInfo(QDir(folder).filePath(QStringLiteral("date.fdb"))).size();
    return QStringLiteral("%1 MB (%2 octeti)").arg(double(octeti) / (1024.0 * 1024.0), 0, 'f', 1).arg(octeti);
}

inline double centila(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

// A small answer is held to its floor; every answer to the UI's stall.
constexpr int randuriMici = 200;
// A text's searches stop after this much of the box's time (at least `repetariMinime` of them, unless fewer were
// asked for): a text that matches everything would otherwise take minutes.
constexpr double timpPeText = 20000;
constexpr int repetariMinime = 10;

// Prepares the database with `pregatesteBaza` (a new one in a scratch folder, or the one `--baza DIR` made
// before: then `pregatesteBaza` only opens it), then times each text's box against its floor.
// <program> [--repetari N] [--numar N] [--baza DIR] [--text T]...   (default 200 searches of each text of the table,
// or of the texts given; `numar` rows made)
inline int ruleaza(int argc, char** argv, const char* ce, int numar, bool (*pregatesteBaza)(const QString&, int, bool),
                   const std::function<Masura()>& masura, const std::vector<Text>& texte);
inline int ruleazaPazit(int argc, char** argv, const char* ce, int numar,
                        bool (*pregatesteBaza)(const QString&, int, bool), const std::function<Masura()>& masura,
                        const std::vector<Text>& texte) {
    return verdict::pazit([&] { return ruleaza(argc, argv, ce, numar, pregatesteBaza, masura, texte); });
}
inline int ruleaza(int argc, char** argv, const char* ce, int numar, bool (*pregatesteBaza)(const QString&, int, bool),
                   const std::function<Masura()>& masura, const std::vector<Text>& texte) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes, also into a file
    QApplication app(argc, argv);
    int repetari = 200;
    const int numarImplicit = numar;
    QString folderBaza;
    QStringList alese;  // only these texts of the table
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--repetari") == 0)
            repetari = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--numar") == 0)
            numar = std::max(1000, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--baza") == 0)
            folderBaza = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--text") == 0)
            alese << QString::fromLocal8Bit(argv[i + 1]);
    instalare::pregatesteFirebird();
    std::printf("incarcare: %s\n", qPrintable(incarcare()));
    std::printf(
        "tinta: la %d randuri, un text cu cel mult %d randuri gasite: mediana casetei cel mult 3 x podeaua si p95 "
        "cel mult 50 ms; orice text, la orice numar: niciun blocaj propriu al interfetei peste 100 ms (tacerea "
        "firului interfetei fara timpul in care a asteptat un procesor ocupat de alte programe)\n",
        numarImplicit, randuriMici);
    QTemporaryDir temporar;
    const QString folder = folderBaza.isEmpty() ? temporar.path() : folderBaza;
    const bool existenta = QFileInfo::exists(QDir(folder).filePath(QStringLiteral("date.fdb")));
    if (!folderBaza.isEmpty()) QDir().mkpath(folder);
    QElapsedTimer ceas;
    ceas.start();
    if ((folderBaza.isEmpty() && !temporar.isValid()) || !pregatesteBaza(folder, numar, existenta))
        return verdict::esec(QStringLiteral("baza de test nu a putut fi pregatita"));
    // a search that failed tells the operator in a box: here that fails the run
    mesaje::RaspunsScriptat raspunsuri;
    // a database made before is judged at the size it was made with, whatever --numar says now
    QFile marime(QDir(folder).filePath(QStringLiteral("randuri.txt")));
    if (!existenta) {
        std::printf("%d %s in %.1f s\n", numar, ce, double(ceas.elapsed()) / 1000.0);
        if (marime.open(QIODevice::WriteOnly)) marime.write(QByteArray::number(numar));
    } else if (marime.open(QIODevice::ReadOnly)) {
        bool ok = false;
        if (const int n = marime.readAll().trimmed().toInt(&ok); ok) numar = n;
        std::printf("baza facuta inainte: %d %s\n", numar, ce);
    }
    std::printf("baza: %s\n", qPrintable(marimeBaza(folder)));
    const bool cuTinta = numar <= numarImplicit;
    bool toate = true;
    {
        const Masura m = masura();
        std::printf("%-18s %-24s %8s %24s %12s %8s %34s %14s %s\n", "text", "fel", "randuri", "caseta mediana / p95",
                    "podea med.", "raport", "blocaj maxim (asteptand procesor)", "blocaj propriu", "rezultat");
        for (const Text& t : texte) {
            if (!alese.isEmpty() && !alese.contains(t.text)) continue;
            std::vector<double> caseta, podea, cautare;
            int randuri = m.caseta(t.text);  // one of each first: a warm cache for both
            m.podea(randuri);
            // the UI thread's longest silence during the box's searches: every late tick of a 10 ms timer
            PaznicUi paznic;
            double timp = 0;
            for (int i = 0; i < repetari && (i < std::min(repetari, repetariMinime) || timp < timpPeText); ++i) {
                app.processEvents();
                paznic.porneste();
                ceas.start();
                randuri = m.caseta(t.text);
                caseta.push_back(double(ceas.nsecsElapsed()) / 1e6);
                paznic.opreste();
                timp += caseta.back();
                ceas.start();
                m.podea(randuri);
                podea.push_back(double(ceas.nsecsElapsed()) / 1e6);
                if (m.cautare) {
                    ceas.start();
                    m.cautare(t.text);
                    cautare.push_back(double(ceas.nsecsElapsed()) / 1e6);
                }
            }
            if (!raspunsuri.afisate.isEmpty())
                return verdict::esec(
                    QStringLiteral("cautarea \"%1\" a afisat: %2").arg(t.text, raspunsuri.ultimulText()));
            const double mc = centila(caseta, 0.5), mp = centila(podea, 0.5), p95 = centila(caseta, 0.95);
            const double raport = mp > 0 ? mc / mp : 0;
            const bool mic = randuri <= randuriMici;
            const bool timpBun = !mic || !cuTinta || (raport <= 3.0 && p95 <= 50.0);
            const bool blocajBun = paznic.blocajPropriu <= 100;
            toate = toate && timpBun && blocajBun;
            std::printf("%-18s %-24s %8d %11.2f / %8.2f ms %9.2f ms %8.2f %17.0f ms (%5.0f ms) %11.0f ms %s%s\n",
                        qPrintable(QLatin1Char('"') + t.text + QLatin1Char('"')), t.fel, randuri, mc, p95, mp, raport,
                        paznic.blocaj, paznic.asteptareBlocaj, paznic.blocajPropriu,
                        verdict::tinta(timpBun && blocajBun), mic && cuTinta ? "" : " (doar blocajul)");
            if (!cautare.empty())
                std::printf(
                    "%-18s   aceeasi cautare pe conexiunea programului, fara fir si fara caseta: mediana "
                    "%.2f ms, p95 %.2f ms; %zu repetari\n",
                    "", centila(cautare, 0.5), centila(cautare, 0.95), caseta.size());
        }
    }
    std::printf("incarcare: %s; baza: %s; rezultat: %s\n", qPrintable(incarcare()), qPrintable(marimeBaza(folder)),
                verdict::tinta(toate));
    modBazaDate::inchideConexiune();
    return verdict::cod();
}

}  // namespace benchcautare
