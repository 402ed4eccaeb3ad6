#pragma once
// The frame shared by the box-search benchmarks: a scratch database, the two benchmarks BM_SqlBrut and
// BM_CautareCaseta registered by the caller, and the ratio between them against the goal.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include "core/bazadate.h"
#include "core/instalare.h"

namespace benchcautare {

// Remembers each benchmark's mean time per iteration for the ratio printed at the end.
class Raportor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            std::string nume = r.benchmark_name();
            nume = nume.substr(0, nume.find('/'));
            timpi[nume] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> timpi;  // milliseconds
};

// Prepares the database with `pregatesteBaza` in a scratch folder, runs the benchmarks and prints the
// box search against the raw SQL (goal: at most 3 times and under 50 ms).
inline int ruleaza(int argc, char** argv, const char* ce, int numar, bool (*pregatesteBaza)(const QString&)) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    instalare::pregatesteFirebird();
    QTemporaryDir dir;
    QElapsedTimer ceas;
    ceas.start();
    if (!dir.isValid() || !pregatesteBaza(dir.path())) {
        std::fprintf(stderr, "Baza de test nu a putut fi pregatita\n");
        return 1;
    }
    std::printf("%d %s in %.1f s\n", numar, ce, ceas.elapsed() / 1000.0);
    Raportor r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const auto brut = r.timpi.find("BM_SqlBrut"), caseta = r.timpi.find("BM_CautareCaseta");
    if (brut != r.timpi.end() && caseta != r.timpi.end() && brut->second > 0) {
        const double raport = caseta->second / brut->second;
        std::printf("Cautare in caseta: %.2f ms, SQL brut: %.2f ms, raport %.2f (tinta: cel mult 3 si sub 50 ms) %s\n",
                    caseta->second, brut->second, raport, raport <= 3.0 && caseta->second < 50.0 ? "ATINSA" : "RATATA");
    }
    modBazaDate::inchideConexiune();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchcautare
