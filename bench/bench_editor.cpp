// The document editor on a 500-line document: adding one line, and changing the VAT mode of the document,
// each with the totals recomputed from the lines the editor holds and the grid brought up to date. The
// goal is one frame (16 ms). No database is open: the totals cannot read one.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include "core/folderprogram.h"
#include "core/sesiune.h"
#include "editor/frmEditor.h"

namespace {

constexpr int linii = 500;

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

struct Mediu {
    QTemporaryDir dir;
    Sesiune sesiune;
    frmEditor editor;
    Mediu() {
        folderprogram::seteaza(dir.path());
        instaleazaSesiune(&sesiune);
        sesiune.seteazaFirma({1, QStringLiteral("Firma"), true, false});
        editor.resize(1200, 800);
        editor.show();
        for (int i = 0; i < linii; ++i) editor.adaugaLinie(linie(i));
        QCoreApplication::processEvents();
    }
    ~Mediu() { instaleazaSesiune(nullptr); }
};

Mediu& mediu() {
    static Mediu m;
    return m;
}

void BM_AdaugaLinie(benchmark::State& st) {
    frmEditor& e = mediu().editor;
    for (auto _ : st) {
        e.adaugaLinie(linie(linii));
        QCoreApplication::processEvents();  // the grid repaints
        st.PauseTiming();
        e.document().sterge(linii);
        e.grila()->removeRow(linii);
        st.ResumeTiming();
    }
    if (e.document().numar() != linii) st.SkipWithError("the document lost its lines");
}

void BM_SchimbaModulTva(benchmark::State& st) {
    Mediu& m = mediu();
    bool platitor = true;
    for (auto _ : st) {
        platitor = !platitor;
        m.sesiune.seteazaFirma({1, QStringLiteral("Firma"), platitor, false});
        m.editor.incarcaCuFaraTva();
        m.editor.calculeazaTotal();
        QCoreApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_AdaugaLinie)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SchimbaModulTva)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
