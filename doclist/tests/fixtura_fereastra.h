#pragma once
#include <QtCore/qtestsupport_core.h>
#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QTableView>
#include "core/ceas.h"
#include "doclist/frmFacturi.h"
#include "doclist/modelListaDocumente.h"
#include "doclist/tests/fixtura_lista.h"
#include "printing/tests/vizualizatorinregistrat.h"
#include "testsupport/ferestre.h"
#include "ui/rapoarte.h"
#include "ui/socluneutre.h"

// The list window over the fixture's documents, today 15/06/2024, with an editor that may hold a stored
// document and the report requests recorded as the viewer gets them.
class FereastraTest : public ListaTest {
protected:
    struct EditorFals : socluri::EditorNeutru {
        int id = -1;
        int idFactCrt() override { return id; }
    };

    void SetUp() override {
        ListaTest::SetUp();
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        socluri::inregistreaza(&editor);
        rapoarte::inregistreaza(&vizualizator);
    }
    void TearDown() override {
        rapoarte::inregistreaza(nullptr);
        socluri::inregistreaza(static_cast<socluri::Editor*>(nullptr));
        ceas::reseteaza();
        ListaTest::TearDown();
    }
    // A reload read on a worker: its answer waited for (the bound only catches a hang).
    static void asteapta(const frmFacturi& f) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarca(); }, 60000));
    }
    static void asteaptaMentiunile(const frmFacturi& f) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarcaMentiuni(); }, 60000));
    }
    // The ids of the list's rows, by fixture name.
    static QStringList nume(const frmFacturi& f, const QMap<QString, int>& d) {
        QStringList r;
        for (const auto& rd : f.model().randuri()) r << d.key(rd.id, QStringLiteral("?%1").arg(rd.id));
        return r;
    }
    QString celula(const frmFacturi& f, int rand, int col) {
        return f.model().data(f.model().index(rand, col)).toString();
    }
    void alegeRand(frmFacturi& f, int rand) {
        f.grdFacturi->selectionModel()->setCurrentIndex(
            f.model().index(rand, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    EditorFals editor;
    // the typed requests as the viewer gets them
    QList<rapoarte::Cerere> cereri;
    VizualizatorInregistrat vizualizator{[this](const rapoarte::Cerere& c) { cereri.append(c); }};
    // the i-th request, of the type it must be
    template <typename T>
    T cerere(qsizetype i) const {
        return std::get<T>(cereri.at(i));
    }
};
