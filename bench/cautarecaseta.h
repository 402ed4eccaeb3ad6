#pragma once
// The frame shared by the box-search benchmarks: a scratch database, then the box's search (from the
// search call to the box holding its hits) and its floor (a raw indexed read of the same rows through the
// driver, no search copy, no box) timed alternately in the same run, each call on its own clock; printed
// with their medians, means and 95th percentiles and the ratio against the goal (at the bench's own number of
// rows: the box's median at most 3 times the floor's, its p95 at most 50 ms). A 10 ms timer watches how late the
// UI thread answers during the box's searches: each search is held to a 100 ms stall at any size (PASS/FAIL).
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <vector>
#include "bench/paznicui.h"
#include "core/bazadate.h"
#include "core/instalare.h"

namespace benchcautare {

struct Masura {
    std::function<int()> caseta;  // the box's search; how many rows the box holds
    std::function<int()> podea;   // the raw indexed read; how many rows it read
    // the box's own statements on the program's connection, no worker and no box: what the worker adds (shown,
    // not a goal)
    std::function<int()> cautare;
};

// The floor's read: the statement through the driver alone, every row's id and name taken; the rows read.
inline int citireBruta(const QString& sql, const QVariantList& valori) {
    QSqlQuery q(bd::conexiune());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (int i = 0; i < valori.size(); ++i) q.bindValue(i, valori[i]);
    q.exec();
    std::vector<std::pair<int, QString>> lista;
    while (q.next()) lista.emplace_back(q.value(0).toInt(), q.value(1).toString());
    return int(lista.size());
}

inline double centila(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}
inline double medie(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

// Prepares the database with `pregatesteBaza` in a scratch folder, then times the box against its floor
// (goal: the box's median at most 3 times the floor's and its p95 at most 50 ms at `numar` rows, no stall of the UI
// over 100 ms at any number).
// <program> [--repetari N] [--numar N]   (default 200 of each; `numar` rows made, the bench's own default)
inline int ruleaza(int argc, char** argv, const char* ce, int numar, bool (*pregatesteBaza)(const QString&, int),
                   const std::function<Masura()>& masura) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes, also into a file
    QApplication app(argc, argv);
    int repetari = 200;
    const int numarImplicit = numar;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--repetari") == 0)
            repetari = std::max(5, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--numar") == 0)
            numar = std::max(1000, std::atoi(argv[i + 1]));
    instalare::pregatesteFirebird();
    std::printf("incarcare: %s\n", qPrintable(incarcare()));
    std::printf(
        "tinta: mediana casetei cel mult 3 x podeaua si p95 cel mult 50 ms la %d randuri; niciun blocaj al "
        "interfetei peste 100 ms\n",
        numarImplicit);
    QTemporaryDir dir;
    QElapsedTimer ceas;
    ceas.start();
    if (!dir.isValid() || !pregatesteBaza(dir.path(), numar)) {
        std::fprintf(stderr, "Baza de test nu a putut fi pregatita\n");
        return 1;
    }
    std::printf("%d %s in %.1f s\n", numar, ce, double(ceas.elapsed()) / 1000.0);
    {
        const Masura m = masura();
        std::vector<double> caseta, podea, cautare;
        int randuriCaseta = m.caseta(), randuriPodea = m.podea();  // one of each first: a warm cache for both
        // the UI thread's longest silence during a box's search: every late tick of a 10 ms timer
        PaznicUi paznic;
        for (int i = 0; i < repetari; ++i) {
            app.processEvents();
            paznic.porneste();
            ceas.start();
            randuriCaseta = m.caseta();
            caseta.push_back(double(ceas.nsecsElapsed()) / 1e6);
            paznic.opreste();
            ceas.start();
            randuriPodea = m.podea();
            podea.push_back(double(ceas.nsecsElapsed()) / 1e6);
            if (m.cautare) {
                ceas.start();
                m.cautare();
                cautare.push_back(double(ceas.nsecsElapsed()) / 1e6);
            }
        }
        const double mc = centila(caseta, 0.5), mp = centila(podea, 0.5), p95 = centila(caseta, 0.95);
        std::printf("Cautare in caseta (%d randuri): mediana %.2f ms, medie %.2f ms, p95 %.2f ms\n", randuriCaseta, mc,
                    medie(caseta), p95);
        std::printf("Podea, citire bruta pe index (%d randuri): mediana %.2f ms, medie %.2f ms, p95 %.2f ms\n",
                    randuriPodea, mp, medie(podea), centila(podea, 0.95));
        if (!cautare.empty())
            std::printf(
                "Aceeasi cautare pe conexiunea programului, fara fir si fara caseta: mediana %.2f ms, p95 %.2f ms\n",
                centila(cautare, 0.5), centila(cautare, 0.95));
        const double raport = mp > 0 ? mc / mp : 0;
        const bool timp = raport <= 3.0 && p95 <= 50.0, blocaj = paznic.blocaj <= 100;
        std::printf(
            "Raport caseta / podea (mediane, %d repetari intercalate): %.2f, p95 %.2f ms (tinta: cel mult 3 si "
            "50 ms) %s\n",
            repetari, raport, p95,
            numar <= numarImplicit ? (timp ? "PASS" : "FAIL") : "(tinta se aplica la numarul implicit)");
        std::printf("Blocaj maxim al interfetei in cautare: %.0f ms (limita 100) %s\n", paznic.blocaj,
                    blocaj ? "PASS" : "FAIL");
        std::printf("incarcare: %s; rezultat: %s\n", qPrintable(incarcare()),
                    blocaj && (timp || numar > numarImplicit) ? "PASS" : "FAIL");
    }
    modBazaDate::inchideConexiune();
    return 0;
}

}  // namespace benchcautare
