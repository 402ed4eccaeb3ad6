/*
 * Checks that the price offer gets from the catalogue to the report viewer once the program's
 * subsystems are registered. The test goes two ways: a direct print request whose PDF is read back
 * as text, then the catalogue form's own offer command, whose viewer window is caught and closed.
 * The viewer's settings and the registered report handler are static, so the fixture resets them
 * after each test.
 */
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include "catalogue/frmNomenclator.h"
#include "core/bazadate.h"
#include "printing/frmVizualizareRaport.h"
#include "program/inregistrare.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"
#include "ui/rapoarte.h"

// The statements and the offer as the program wires them: the catalogue's offer reaches the viewer.
class SituatiiInProgram : public MainTest {
protected:
    void TearDown() override {
        frmVizualizareRaport::descarca();
        frmVizualizareRaport::iesireImprimanta.clear();
        frmVizualizareRaport::sendMail = nullptr;
        rapoarte::inregistreaza(nullptr);
        MainTest::TearDown();
    }
    static QString textPdf(const QString& fisier) {
        // Waits for the tool to end before reading; without output the text is empty and the
        // caller's expectation fails.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fisier, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(SituatiiInProgram, OfertaDinNomenclatorAjungeLaVizualizare) {
    inregistreazaSubsistemele();

    const int firma = randuri::firma(QStringLiteral("Alfa Comert SRL"));
    sesiune_.seteazaFirma({firma, QStringLiteral("Alfa Comert SRL"), true, false});
    bd::executa(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Surub M6','S-6',1,'buc',0.35,1,19)");

    frmVizualizareRaport::iesireImprimanta = cale("oferta.pdf");
    rapoarte::arata(rapoarte::CerereOferta{rapoarte::Mod::Tiparire, firma, QDate::currentDate()});
    const QString text = textPdf(cale("oferta.pdf"));
    EXPECT_TRUE(text.contains("OFERTA DE PRETURI") && text.contains("Surub M6")) << text.toStdString();

    QString caption;
    // Queues itself again until the viewer is the active modal window, so it is a named function
    // that can refer to itself.
    std::function<void()> inchide = [&] {
        auto* f = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
        if (!f) {
            QTimer::singleShot(0, inchide);
            return;
        }
        caption = f->windowTitle();
        f->close();
    };
    // Queued before the click, because the modal viewer would otherwise hold the test with nothing
    // to close it.
    QTimer::singleShot(0, inchide);
    frmNomenclator n;
    n.lblOferta_Click();
    EXPECT_EQ(caption, "Oferta preturi");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}
