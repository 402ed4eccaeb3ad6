#include <QApplication>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/tests/ajutor.h"

using modRapoarte::Fel;
using V = QVariantList;

namespace {
// Runs `pas` on the modal window once it is shown.
void candEsteModal(std::function<void(frmVizualizareRaport&)> pas) {
    QTimer::singleShot(0, [pas] {
        auto* f = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
        if (!f) {
            candEsteModal(pas);
            return;
        }
        pas(*f);
    });
}
}  // namespace

class Vizualizare : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        QFile::copy(sursaTest("sablon_proba.dat"), cale("rpt/rpt_proba.dat"));
        idFirma = firmaTest(QStringLiteral("Firma Vizualizata"), {}, 0);
        // a runner as the printouts write theirs: open, fill, finish by mode
        for (const char* nume : {"factura", "chitanta", "situatie_venituri", "situatie_venituriN", "plicC7"}) {
            frmVizualizareRaport::inregistreazaRunner(
                QString::fromLatin1(nume), [this](frmVizualizareRaport& f, const frmVizualizareRaport::Cerere& c) {
                    cereri.append(c);
                    f.raport = modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_proba.dat"));
                    modRapoarte::completeazaCampuri(*f.raport, {{QStringLiteral("{?idfurnizor}"), idFirma}}, false);
                    f.titluRaport = QStringLiteral("Factura");
                    f.descriereRaport = QStringLiteral("ABC nr.123 01.02.2024 ACME");
                    if (c.nume == QLatin1String("factura")) {
                        f.esteFactura = true;
                        f.idDocument = c.valori[0].toInt();
                    }
                    const Fel fel = *&modRapoarte::gaseste(c.nume)->fel;
                    f.finalizeaza(c, fel, QStringLiteral("Previzualizare ") + c.nume, cale("lot.pdf"));
                });
        }
        frmVizualizareRaport::sendMail = [this](frmVizualizareRaport& f, bool cuFereastra, int idModel, int curent) {
            mailuri.append({cuFereastra, idModel, curent, int(f.idDocument)});
        };
        frmVizualizareRaport::iesireImprimanta = cale("imprimanta.pdf");
    }
    void TearDown() override {
        frmVizualizareRaport::descarca();
        frmVizualizareRaport::sendMail = nullptr;
        frmVizualizareRaport::exportActePdf = false;
        frmVizualizareRaport::iesireImprimanta.clear();
        BazaTest::TearDown();
    }
    int idFirma = 0;
    QList<frmVizualizareRaport::Cerere> cereri;
    struct Mail {
        bool cuFereastra;
        int idModel, curent, idDocument;
    };
    QList<Mail> mailuri;
};

TEST_F(Vizualizare, ParametriiSeConvertescSauRefuzaInainteDeRunner) {
    // every report name converts its listed parameters from text
    for (const auto& d : modRapoarte::tabelRapoarte()) {
        V param;
        for (auto t : d.parametri)
            param << (t == modRapoarte::TipValoare::Data ? QVariant("2024-01-31") : QVariant("7"));
        const V v = modRapoarte::convertesteParametri(d, param + V{"in plus"});
        ASSERT_EQ(v.size(), d.parametri.size()) << d.nume.toStdString();
        for (int i = 0; i < v.size(); ++i) {
            if (d.parametri[i] == modRapoarte::TipValoare::Data)
                EXPECT_EQ(v[i].toDate(), QDate(2024, 1, 31));
            else if (d.parametri[i] == modRapoarte::TipValoare::Text)
                EXPECT_EQ(v[i].toString(), "7");
            else
                EXPECT_EQ(v[i].toInt(), 7);
        }
        // the optional last ones may be left out, no other
        EXPECT_EQ(modRapoarte::convertesteParametri(d, param.mid(0, param.size() - d.optionale)).size(),
                  d.parametri.size() - d.optionale)
            << d.nume.toStdString();
        EXPECT_THROW(modRapoarte::convertesteParametri(d, param.mid(0, param.size() - d.optionale - 1)), Eroare)
            << d.nume.toStdString();
    }
    const auto* factura = modRapoarte::gaseste("factura");
    const struct {
        V param;
    } rele[] = {{{"1x", 2, "tip<5", 1, ""}},
                {{1, 2, "tip<5", 40000, ""}},
                {{1.5, 2, "t", 1, ""}},
                {{3000000000.0, 2, "t", 1, ""}},
                {{QVariant(), 2, "t", 1, ""}}};
    for (const auto& r : rele) EXPECT_THROW(modRapoarte::convertesteParametri(*factura, r.param), Eroare);
    EXPECT_THROW(modRapoarte::convertesteParametri(*modRapoarte::gaseste("oferta"), {1, "31.02.2024"}), Eroare);

    // the request: "factura" with four parameters ends before the runner; "chitanta" with three ignores the third
    EXPECT_THROW(frmVizualizareRaport::Arata(1, "factura", {1, idFirma, "(tip<>3 and tip<5)", 1}), Eroare);
    EXPECT_TRUE(cereri.isEmpty());
    frmVizualizareRaport::Arata(0, "chitanta", {"5", idFirma, "nimic"});
    ASSERT_EQ(cereri.size(), 1);
    EXPECT_EQ(cereri[0].valori, V({5, idFirma}));
}

TEST_F(Vizualizare, NumeNecunoscutNuFaceNimic) {
    for (const char* n : {"Factura", "FACTURA", "factura ", "rpt_factura", ""}) {
        frmVizualizareRaport::Arata(1, QString::fromLatin1(n), {1, idFirma, "t", 1, ""});
        EXPECT_FALSE(frmVizualizareRaport::incarcat()) << n;
    }
    EXPECT_TRUE(cereri.isEmpty());
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

TEST_F(Vizualizare, ModurileFiecaruiRaport) {
    // print: one copy on the printer (a PDF printer here)
    frmVizualizareRaport::Arata(0, "factura", {10, idFirma, "(tip<>3 and tip<5)", 1, ""});
    EXPECT_TRUE(textPdf(cale("imprimanta.pdf")).contains("Furnizor: Firma Vizualizata"));
    EXPECT_TRUE(frmVizualizareRaport::incarcat());  // kept loaded until the caller unloads it
    EXPECT_FALSE(frmVizualizareRaport::instanta().raport.has_value());
    EXPECT_EQ(frmVizualizareRaport::instanta().idDocument, 10);
    // batch export: invoices and receipts to the batch file, an envelope still printed
    QFile::remove(cale("imprimanta.pdf"));
    frmVizualizareRaport::exportActePdf = true;
    frmVizualizareRaport::Arata(0, "chitanta", {3, idFirma});
    EXPECT_TRUE(QFile::exists(cale("lot.pdf")));
    EXPECT_FALSE(QFile::exists(cale("imprimanta.pdf")));
    frmVizualizareRaport::Arata(0, "plicC7", {3});
    EXPECT_TRUE(QFile::exists(cale("imprimanta.pdf")));
    frmVizualizareRaport::exportActePdf = false;

    // mail: invoices only; the mail template apart from the mode, so template 1 can be used
    frmVizualizareRaport::Arata(2, "factura", {11, idFirma, "t", 1, ""}, 1);
    frmVizualizareRaport::Arata(5, "factura", {12, idFirma, "t", 1, ""});
    frmVizualizareRaport::Arata(2, "chitanta", {3, idFirma});
    frmVizualizareRaport::Arata(2, "plicC7", {3});
    ASSERT_EQ(mailuri.size(), 2);
    EXPECT_FALSE(mailuri[0].cuFereastra);
    EXPECT_EQ(mailuri[0].idModel, 1);
    EXPECT_EQ(mailuri[0].idDocument, 11);
    EXPECT_EQ(mailuri[1].idModel, 5);
    // any other mode: prepared and released
    frmVizualizareRaport::Arata(-1, "factura", {13, idFirma, "t", 1, ""});
    EXPECT_FALSE(frmVizualizareRaport::instanta().raport.has_value());
    EXPECT_EQ(cereri.size(), 8);
    EXPECT_TRUE(cereri[0].cuTva);
}

TEST_F(Vizualizare, SituatiileSePrevizualizeazaOricareArFiModulEscInchide) {
    int aratate = 0;
    for (int mod : {0, 1, 3}) {
        candEsteModal([&](frmVizualizareRaport& f) {
            ++aratate;
            EXPECT_EQ(f.windowTitle(), "Previzualizare situatie_venituriN");
            EXPECT_GE(f.crviewer->pageCount(), 1);
            EXPECT_EQ(f.cmdPDF->text(), "PDF");
            EXPECT_EQ(f.cmdMail->text(), "eMail");
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // no hourglass over the preview
            QWidget* w = mod == 3 ? static_cast<QWidget*>(f.cmdMail) : mod == 0 ? static_cast<QWidget*>(f.cmdPDF) : &f;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        frmVizualizareRaport::Arata(mod, "situatie_venituriN", {idFirma, "2024-01-01", "2024-01-31"});
        EXPECT_FALSE(frmVizualizareRaport::incarcat());  // closing the preview unloads the window
    }
    EXPECT_EQ(aratate, 3);
    EXPECT_FALSE(cereri.last().cuTva);
    EXPECT_TRUE(mailuri.isEmpty());  // Esc on "eMail" sends nothing
}

TEST_F(Vizualizare, ButonulPdfPropuneNumeleSiScrieFisierulAles) {
    bd::executa("insert into facturi (id, tip, idfurnizor, idmodelemail) values (?, 1, ?, ?)", {21, idFirma, 4});
    const QString ales = cale("ales fara extensie");
    raspunsuri->fisier(ales).fisier(QString()).fisier(cale("lipsa/x.pdf"));
    candEsteModal([&](frmVizualizareRaport& f) {
        f.cmdPDF->click();  // chosen file
        f.cmdPDF->click();  // cancelled
        f.cmdPDF->click();  // a folder that does not exist: the error is shown
        f.cmdMail->click();
        f.reject();
    });
    frmVizualizareRaport::Arata(1, "factura", {21, idFirma, "(tip<>3 and tip<5)", 0, "text"});
    ASSERT_EQ(raspunsuri->cereri.size(), 3);
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    EXPECT_TRUE(raspunsuri->afisate.last().text.contains("lipsa/x.pdf"));
    EXPECT_EQ(raspunsuri->cereri[0].titlu, "Alegeti un fisier pdf...");
    EXPECT_EQ(raspunsuri->cereri[0].numeInitial, "ABC nr.123 01.02.2024 ACME Factura.pdf");
    EXPECT_EQ(raspunsuri->cereri[0].tip, mesaje::CerereFisier::Salveaza);
    EXPECT_FALSE(raspunsuri->aAfisat("ABC nr.123 01.02.2024 ACME Factura")) << "no box only repeating the name";
    EXPECT_FALSE(QFile::exists(ales));
    EXPECT_TRUE(textPdf(ales + ".pdf").contains("Furnizor: Firma Vizualizata"));  // a bare name gets its extension
    EXPECT_EQ(QDir::currentPath(), QDir(folderprogram::cale()).absolutePath());
    ASSERT_EQ(mailuri.size(), 1);
    EXPECT_TRUE(mailuri[0].cuFereastra);
    EXPECT_EQ(mailuri[0].idModel, 0);
    EXPECT_EQ(mailuri[0].curent, 4);  // the document's mail template goes to the compose window
}

TEST_F(Vizualizare, EroareaRunneruluiAjungeLaApelantFaraFereastra) {
    frmVizualizareRaport::inregistreazaRunner(
        "chitanta", [](frmVizualizareRaport& f, const frmVizualizareRaport::Cerere& c) {
            f.raport = modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_lipsa.dat"));
            f.finalizeaza(c, Fel::Chitanta, "x");
        });
    EXPECT_THROW(frmVizualizareRaport::Arata(1, "chitanta", {1, idFirma}), Eroare);
    EXPECT_FALSE(frmVizualizareRaport::instanta().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the pointer is back after an error
    // a failing query while the preview is drawn: the window is not shown either
    frmVizualizareRaport::inregistreazaRunner(
        "chitanta", [](frmVizualizareRaport& f, const frmVizualizareRaport::Cerere& c) {
            f.raport = tiparire::Raport(
                tiparire::citesteSablonDinText("<raport><sursa nume='s' sql='select nimic from "
                                               "tabela_lipsa'/><sectiune nume='d' tip='detaliu' inaltime='5' "
                                               "sursa='s'/></raport>",
                                               "rpt/rpt_x.dat"));
            f.finalizeaza(c, Fel::Chitanta, "x");
        });
    EXPECT_THROW(frmVizualizareRaport::Arata(1, "chitanta", {1, idFirma}), Eroare);
    EXPECT_FALSE(frmVizualizareRaport::instanta().isVisible());
    // a printer that does not exist
    frmVizualizareRaport::iesireImprimanta.clear();
    modRapoarte::seteazaImprimantaCurenta(QStringLiteral("Imprimanta inexistenta"));
    EXPECT_THROW(frmVizualizareRaport::Arata(0, "factura", {1, idFirma, "t", 1, ""}), Eroare);
    modRapoarte::seteazaImprimantaCurenta(QString());
}

TEST_F(Vizualizare, FisierulDinLotNuSuprascrie) {
    const QString f1 = modRapoarte::numeFisierLot(folder(), "Factura", "AB", "12", 2024);
    EXPECT_EQ(f1, QDir(folder()).filePath("Factura-AB - Nr 12.pdf"));
    QFile(f1).open(QIODevice::WriteOnly);
    const QString f2 = modRapoarte::numeFisierLot(folder(), "Factura", "AB", "12", 2024);
    EXPECT_EQ(f2, QDir(folder()).filePath("Factura-AB - Nr 12 2024.pdf"));
    QFile(f2).open(QIODevice::WriteOnly);
    EXPECT_EQ(modRapoarte::numeFisierLot(folder(), "Factura", "AB", "12", 2024),
              QDir(folder()).filePath("Factura-AB - Nr 12 2024 (2).pdf"));
    EXPECT_EQ(modRapoarte::numeFisierLot(folder(), "Factura", "../x", "1", 2024),
              QDir(folder()).filePath("Factura-.._x - Nr 1.pdf"));
}

// Ctrl+P in the preview opens the print dialog; the pages printed at the printer's resolution read as
// the export does; the printer chosen is proposed again for the rest of the session; a cancelled
// dialog prints nothing.
TEST_F(Vizualizare, TiparireaDinPrevizualizare) {
    mesaje::RaspunsScriptat r;
    r.imprimanta({true, QStringLiteral("Imprimanta Birou"), cale("tiparit.pdf"), 1});
    Sesiune s;
    instaleazaSesiune(&s);
    candEsteModal([&](frmVizualizareRaport& f) {
        EXPECT_EQ(f.cmdTiparire->shortcut(), QKeySequence(QKeySequence::Print));
        f.activateWindow();
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        if (r.cereriTiparire.isEmpty()) f.cmdTiparire->trigger();  // a platform without key focus
        f.cmdTiparire->trigger();                                  // cancelled: nothing more
        f.raport->exportaPdf(cale("export.pdf"));
        f.reject();
    });
    frmVizualizareRaport::Arata(1, "factura", {21, idFirma, "(tip<>3 and tip<5)", 0, "text"});
    instaleazaSesiune(nullptr);
    ASSERT_EQ(r.cereriTiparire.size(), 2);
    EXPECT_EQ(r.cereriTiparire[0].imprimanta, "");
    EXPECT_EQ(r.cereriTiparire[1].imprimanta, "Imprimanta Birou");
    ASSERT_TRUE(QFile::exists(cale("tiparit.pdf")));
    const QString tiparit = textPdf(cale("tiparit.pdf"));
    EXPECT_EQ(tiparit, textPdf(cale("export.pdf")));
    EXPECT_EQ(paginiPdf(cale("tiparit.pdf")), paginiPdf(cale("export.pdf")));
    EXPECT_TRUE(tiparit.contains("Firma Vizualizata"));
}
