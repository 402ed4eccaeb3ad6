#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include "editor/socluriEditor.h"
#include "program/tests/editormain.h"
#include "shell/frmMain.h"
#include "testsupport/ferestre.h"
#include "ui/comenzi.h"

namespace {
// Windows of a fixed design size that still cut captions (mostly grid headers); the list only shrinks:
// a window that fits leaves it.
const QStringList ferestreDeLargit = {};
}  // namespace

// Every caption fits its control on a 1366x768 screen: the main window with a selected line, and every
// window the command keys open, each checked as it shows and then closed.
class Legende : public EditorInMainActiv {
protected:
    void TearDown() override {
        frmMain::seteazaDimensiuneEcranTest(QSize());
        frmMain::seteazaEcranDisponibilTest(QRect());
        EditorInMainActiv::TearDown();
    }
    // Checks the modal windows a call opens as they show, and the other windows it leaves open.
    QStringList verificaFerestrele(const std::function<void()>& deschide) {
        QStringList taiate;
        QSet<QWidget*> vazute;
        const QList<QWidget*> inainte = QApplication::topLevelWidgets();
        auto verifica = [&](QWidget* w) {
            vazute.insert(w);
            QCoreApplication::processEvents();
            for (const QString& t : ferestre::legendeTaiate(w)) taiate << w->windowTitle() + " / " + t;
        };
        QTimer ceas;
        ceas.setInterval(10);
        QObject::connect(&ceas, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || vazute.contains(w)) return;
            verifica(w);
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            if (w->isVisible()) w->hide();  // a window that asks before closing
        });
        ceas.start();
        deschide();
        ceas.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !inainte.contains(w) && !vazute.contains(w)) {
                verifica(w);
                w->close();
            }
        return taiate;
    }
};

TEST_F(Legende, FiecareLegendaIncapeInControlulEi) {
    frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
    frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1366, 728));
    porneste();
    fereastra().showNormal();
    fereastra().resize(1366 - 16, 728 - 38);
    QCoreApplication::processEvents();
    // a line, selected: its header sections are shown bold
    ed().controale().cmbTipAct->setCurrentIndex(1);
    ed().controale().txtProdus->setText("Consultanta");
    ed().controale().txtUM->setText("ora");
    ed().controale().txtCantitate->setText("2");
    ed().controale().txtPret->setText("50");
    ed().controale().cmdAdauga->click();
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    ed().controale().grdProduse->selectRow(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ferestre::legendeTaiate(&fereastra()), QStringList());

    for (const QString& cheie : comenzi::cuFereastra()) {
        const comenzi::Fereastra f = comenzi::fereastra(cheie);
        if (!f) continue;
        raspunsuri->raspunsuri.clear();
        const QStringList taiate = verificaFerestrele([&] { f(&fereastra()); });
        if (ferestreDeLargit.contains(cheie)) {
            EXPECT_FALSE(taiate.isEmpty()) << cheie.toStdString() << " fits now: take it off the list";
        } else {
            EXPECT_EQ(taiate, QStringList()) << cheie.toStdString();
        }
    }
}
