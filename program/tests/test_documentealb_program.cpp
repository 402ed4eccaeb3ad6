/*
 * Opens the blank-documents window from its command in the main window and follows it through
 * numbering, preview and closing. Everything happens inside nested modal windows: a driver handles
 * the first, and a timer started there closes each viewer. The database and the editor are checked
 * once the command returns.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "doclist/frmDocumenteAlb.h"
#include "printing/frmVizualizareRaport.h"
#include "program/tests/editormain.h"
#include "testsupport/ferestre.h"
#include "ui/comenzi.h"

class DocumenteAlbInMain : public EditorInMainActiv {
protected:
    void SetUp() override {
        EditorInMainActiv::SetUp();
        // Set after the base set-up and before porneste(), so the program starts with the clock
        // already at 15 March 2024.
        ceas::seteaza(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        porneste();
    }
    void TearDown() override {
        ceas::reseteaza();
        EditorInMainActiv::TearDown();
    }
};

// From the command bar: the window over the editor, two blank invoices previewed one after the other in
// the blank layout, and the editor proposing the number after them once the window closes.
TEST_F(DocumenteAlbInMain, DinBaraDeComenziInregistreazaSiVizualizeaza) {
    QAction* a = fereastra().actiune(comenzi::FacturiAlb);
    ASSERT_NE(a, nullptr);
    QStringList vizualizate;
    bool intalnit = false;
    // Must exist before the command is triggered, as trigger() returns only after the window
    // closes. A failed ASSERT in here leaves just the lambda, hence the intalnit check afterwards.
    ferestre::SoferModal sofer([&](QWidget* w) {
        auto* f = qobject_cast<frmDocumenteAlb*>(w);
        ASSERT_NE(f, nullptr);
        intalnit = true;
        EXPECT_EQ(f->parentWidget(), &fereastra());
        EXPECT_EQ(f->txtSerie->text(), "AB");
        EXPECT_EQ(f->txtNumarInitial->text(), "1");
        f->txtNumarFinal->setText(QStringLiteral("2"));
        QTimer inchide;
        // Ticks every 10 ms while the click below is still running, and does nothing when the
        // active modal window is no viewer.
        QObject::connect(&inchide, &QTimer::timeout, [&] {
            auto* v = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
            if (!v) return;
            vizualizate << v->windowTitle();
            if (v->raport) {
                EXPECT_TRUE(v->raport->neplasate().isEmpty());
            }
            v->close();
        });
        inchide.start(10);
        f->cmdVizualizare->click();
        inchide.stop();
        // Numbers 1 and 2 are used up, so the window offers 3.
        EXPECT_EQ(f->txtNumarInitial->text(), "3");
        w->close();
    });
    a->trigger();
    ASSERT_TRUE(intalnit);
    EXPECT_EQ(vizualizate.size(), 2) << "the next number waits for the viewer to close";
    EXPECT_EQ(randuri::numara("select count(*) from facturi where idclient is null and serie='AB' and tip=1"), 2);
    EXPECT_EQ(ed().controale().txtNumar->text(), "3");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}
