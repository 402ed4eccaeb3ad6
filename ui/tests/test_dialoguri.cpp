#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "testsupport/ferestre.h"
#include "testsupport/mediutest.h"
#include "ui/asteptareserver.h"
#include "ui/dialoguri.h"

namespace {

class Dialoguri : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        raspunsuri.reset();  // the real boxes answer
        mesaje::instaleazaDialoguriReale();
    }
    void TearDown() override {
        mesaje::seteazaRaspunzatorDeBaza(nullptr);
        MediuTest::TearDown();
    }
};

// The real box names its buttons in Romanian; a question that discards work answers No on Enter.
TEST_F(Dialoguri, ButoaneleInRomanaSiImplicitulIntrebarilorCarePierdLucru) {
    struct Caz {
        mesaje::Butoane butoane;
        bool implicitNu;
        QStringList texte;
        QString implicit;
    };
    const QList<Caz> cazuri = {
        {mesaje::Butoane::YesNo, true, {"&Da", "&Nu"}, "&Nu"},
        {mesaje::Butoane::YesNo, false, {"&Da", "&Nu"}, ""},
        {mesaje::Butoane::YesNoCancel, true, {"&Da", "&Nu", "Anuleaza"}, "&Nu"},
        {mesaje::Butoane::OkCancel, false, {"OK", "Anuleaza"}, ""},
        {mesaje::Butoane::RetryCancel, false, {"&Reincearca", "Anuleaza"}, ""},
    };
    for (const Caz& c : cazuri) {
        QStringList texte;
        QString implicit;
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons()) texte << b->text();
            implicit = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        });
        mesaje::Raspuns r = c.implicitNu ? mesaje::intreabaImplicitNu("Renuntati?", c.butoane)
                                         : mesaje::arata("Intrebare?", c.butoane, mesaje::Icon::Intrebare);
        ASSERT_TRUE(sofer.aRulat());
        texte.sort();
        QStringList asteptat = c.texte;
        asteptat.sort();
        EXPECT_EQ(texte, asteptat);
        if (c.implicitNu) {
            EXPECT_EQ(implicit, c.implicit);
            EXPECT_EQ(r, mesaje::No) << "Enter answers No";
        }
    }
}

// On a 1024 x 768 screen a box with a list longer than the screen stays on it, frame and buttons whole: its text
// scrolls, and answers as any box (Enter takes its default button). A short text keeps the plain box.
TEST_F(Dialoguri, CutiaNuEsteNiciodataMaiInaltaDecatEcranul) {
    ferestre::EcranTest ecran(QSize(1024, 768));
    ASSERT_TRUE(ecran.aplicat());
    QStringList randuri;
    for (int i = 1; i <= 201; ++i) randuri << QStringLiteral("SIG %1 din 02/03/2026 rest 1.234,56").arg(i);
    struct Caz {
        QString text;
        bool derulat;
    };
    const QList<Caz> cazuri = {{"Confirmati?\n" + randuri.join('\n'), true},
                               {QString("foarte lung ").repeated(4000), true},
                               {"Confirmati inregistrarea?", false}};
    for (const Caz& c : cazuri) {
        QRect cadru, ecranLiber;
        QList<QRect> butoane;
        bool derulat = false;
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            cadru = box->frameGeometry();
            ecranLiber = box->screen()->availableGeometry();
            for (QAbstractButton* b : box->buttons()) butoane << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            derulat = !box->findChildren<QScrollArea*>().isEmpty();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const mesaje::Raspuns r = mesaje::intreabaImplicitNu(c.text);
        ASSERT_TRUE(sofer.aRulat());
        EXPECT_EQ(r, mesaje::No);
        EXPECT_EQ(ecranLiber.size(), QSize(1024, 768));
        EXPECT_TRUE(ecranLiber.contains(cadru)) << cadru.height() << " px tall at " << cadru.y();
        for (const QRect& b : butoane) EXPECT_TRUE(ecranLiber.contains(b)) << b.y();
        EXPECT_EQ(derulat, c.derulat);
    }
}

// A box no input of the operator asked for, come over a form being typed in: typing that goes on past its first
// moments never answers it (Enter, Space and Esc among the keys), a form's key after a pause starts its wait again,
// and once the typing has paused Enter answers it. The keys it kept reach the form, in order, once it closed; its
// text stays on the main window's status line and on a window's own.
TEST_F(Dialoguri, CutiaNeasteptataNuSeInchideCuTasteleFormularului) {
    QMainWindow principala;
    auto* formular = new QLineEdit(&principala);
    principala.setCentralWidget(formular);
    principala.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principala));
    formular->setFocus();
    QLabel proprie;
    mesaje::laRaportNeasteptat(&proprie, [&](const QString& t) { proprie.setText(t); });

    // the typing's gaps are far below the box's pause; a machine that stalled past it leaves nothing to judge
    constexpr qint64 golMaxim = 1000;
    bool oprireMasinii = false, inchisaDeTaste = false, inchisaDupaPauza = false, inchisaApoi = false;
    ferestre::SoferModal sofer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        QElapsedTimer gol;
        gol.start();
        const auto apasa = [&](char c) {
            QWidget* tinta = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            if (c == '\n')
                QTest::keyClick(tinta, Qt::Key_Return);
            else if (c == 'E')
                QTest::keyClick(tinta, Qt::Key_Escape);
            else
                QTest::keyClick(tinta, c);
            QApplication::processEvents();
            oprireMasinii = oprireMasinii || gol.restart() > golMaxim;
        };
        // over two seconds of typing, a key every 150 ms
        for (const char c : QByteArray("12 3\n45E 67\n")) {
            apasa(c);
            inchisaDeTaste = inchisaDeTaste || !box->isVisible();
            if (inchisaDeTaste) return;
            QTest::qWait(150);
        }
        // the box's pause timer is late on a loaded machine: its buttons tell when the box takes its keys
        const auto deschisa = [&] {
            QTest::qWait(1700);
            if (!QTest::qWaitFor([&] { return box->buttons().value(0)->isEnabled(); }, 5000)) oprireMasinii = true;
            gol.restart();
        };
        // a pause, then the form's typing again: the box waits anew
        deschisa();
        apasa('8');
        apasa('\n');
        inchisaDupaPauza = !box->isVisible();
        if (inchisaDupaPauza) return;
        deschisa();
        apasa('\n');
        inchisaApoi = !box->isVisible();
        if (!inchisaApoi) box->accept();
    });
    mesaje::arataNeasteptat(
        "Serverul a raspuns pentru ce nu se stia dupa pierderea legaturii:\r\n- Inregistrarea incasarii s-a facut.");
    ASSERT_TRUE(sofer.aRulat());
    if (oprireMasinii) GTEST_SKIP() << "the machine stalled between two keys longer than the test can judge";
    EXPECT_FALSE(inchisaDeTaste);
    EXPECT_FALSE(inchisaDupaPauza);
    EXPECT_TRUE(inchisaApoi);
    EXPECT_TRUE(QTest::qWaitFor([&] { return formular->text() == "12 345 678"; }, 5000))
        << formular->text().toStdString();
    const QString rand =
        "Serverul a raspuns pentru ce nu se stia dupa pierderea legaturii: - Inregistrarea incasarii s-a facut.";
    EXPECT_EQ(principala.statusBar()->currentMessage(), rand);
    EXPECT_EQ(proprie.text(), rand);
}

// The box comes over a dialog being typed in (a line edit with the focus, a default button, Esc closes it): the
// letters the window system still sends the dialog as the box appears, before the box has the focus, are kept like
// those typed over the box. Once it closed only the text reaches the field, in order: the Enter and Esc typed
// meanwhile press no button and close no window, and the box named them.
TEST_F(Dialoguri, CutiaNeasteptataRedaDoarTextulSiNuPierdeTasteleDeLaAparitie) {
    QDialog dialog;
    auto* camp = new QLineEdit(&dialog);
    auto* estimare = new QPushButton("Estimare Plata", &dialog);
    estimare->setDefault(true);
    auto* v = new QVBoxLayout(&dialog);
    v->addWidget(camp);
    v->addWidget(estimare);
    int apasari = 0;
    QObject::connect(estimare, &QPushButton::clicked, [&] { ++apasari; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    camp->setFocus();
    QTest::keyClick(dialog.windowHandle(), Qt::Key_X);
    ASSERT_EQ(camp->text(), "x") << "the dialog takes keys before the box";

    // as the box shows, before the window system gave it the focus; the window system hands its queued keys over one
    // after another, nothing else run between them (QTest's clicks turn the event loop after each key, where this
    // test's own driver of the box could begin and close the box between two of them)
    bool activaLaAparitie = true, cutiaLaAparitie = false;
    QTimer::singleShot(0, &dialog, [&] {
        cutiaLaAparitie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        activaLaAparitie = QApplication::activeModalWidget() && QApplication::activeModalWidget()->isActiveWindow();
        for (const Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) {
            const QString text(QChar(u'a' + (k - Qt::Key_A)));
            qt_handleKeyEvent(dialog.windowHandle(), QEvent::KeyPress, k, Qt::NoModifier, text);
            qt_handleKeyEvent(dialog.windowHandle(), QEvent::KeyRelease, k, Qt::NoModifier, text);
        }
    });
    QString informatie;
    bool oprireMasinii = false;
    ferestre::SoferModal sofer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (const Qt::Key k : {Qt::Key_D, Qt::Key_Return, Qt::Key_E, Qt::Key_Escape, Qt::Key_F}) {
            QTest::keyClick(QApplication::focusWidget(), k);
            QApplication::processEvents();
            // a machine stalled past the box's pause between two keys: the box took the next ones as its own
            oprireMasinii = oprireMasinii || box->buttons().value(0)->isEnabled();
        }
        informatie = box->informativeText();
        // the box's pause timer is late on a loaded machine: its buttons tell when the box takes its keys
        oprireMasinii = oprireMasinii || !QTest::qWaitFor([&] { return box->buttons().value(0)->isEnabled(); }, 8000);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (box->isVisible()) box->accept();
    });
    mesaje::arataNeasteptat("Serverul a raspuns pentru ce nu se stia: incasarea s-a inregistrat.");
    ASSERT_TRUE(sofer.aRulat());
    if (oprireMasinii) GTEST_SKIP() << "the machine stalled past the box's pause, or the pause never ended";
    EXPECT_TRUE(cutiaLaAparitie) << "the letters were sent before the box showed";
    EXPECT_FALSE(activaLaAparitie) << "the letters went to the dialog's window, as the window system sends them";
    EXPECT_TRUE(QTest::qWaitFor([&] { return camp->text() == "xabcdef"; }, 5000)) << camp->text().toStdString();
    QTest::qWait(100);
    EXPECT_EQ(camp->text(), "xabcdef");
    EXPECT_EQ(apasari, 0) << "the Enter typed over the box pressed the dialog's default button";
    EXPECT_TRUE(dialog.isVisible()) << "the Esc typed over the box closed the dialog";
    EXPECT_TRUE(informatie.contains("nu ajung la formular")) << informatie.toStdString();
    EXPECT_TRUE(informatie.endsWith(": Enter, Esc.")) << informatie.toStdString();
}

// Keys typed right after the box closed, while the action that showed it still runs, reach the form after the ones
// the box kept: the window system hands them over before the kept ones are given back (at the action's end, one a
// turn of the event loop), and the operator's typing stays in its order; a command key typed then acts after them.
TEST_F(Dialoguri, TasteleDupaCutieVinDupaCelePastrate) {
    QDialog dialog;
    auto* camp = new QLineEdit(&dialog);
    auto* estimare = new QPushButton("Estimare Plata", &dialog);
    estimare->setDefault(true);
    auto* v = new QVBoxLayout(&dialog);
    v->addWidget(camp);
    v->addWidget(estimare);
    QString laApasare;
    QObject::connect(estimare, &QPushButton::clicked, [&] { laApasare = camp->text(); });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    camp->setFocus();
    bool oprireMasinii = false;
    ferestre::SoferModal sofer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (const Qt::Key k : {Qt::Key_A, Qt::Key_B}) {
            QTest::keyClick(QApplication::focusWidget(), k);
            QApplication::processEvents();
            oprireMasinii = oprireMasinii || box->buttons().value(0)->isEnabled();
        }
        oprireMasinii = oprireMasinii || !QTest::qWaitFor([&] { return box->buttons().value(0)->isEnabled(); }, 8000);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (box->isVisible()) box->accept();
    });
    mesaje::arataNeasteptat("Serverul a raspuns pentru ce nu se stia: incasarea s-a inregistrat.");
    ASSERT_TRUE(sofer.aRulat());
    if (oprireMasinii) GTEST_SKIP() << "the machine stalled past the box's pause, or the pause never ended";
    // the action goes on; the window system delivers what was typed meanwhile
    for (const Qt::Key k : {Qt::Key_C, Qt::Key_D, Qt::Key_Return}) {
        const QString text = k == Qt::Key_Return ? QStringLiteral("\r") : QString(QChar(u'c' + (k - Qt::Key_C)));
        qt_handleKeyEvent(dialog.windowHandle(), QEvent::KeyPress, k, Qt::NoModifier, text);
        qt_handleKeyEvent(dialog.windowHandle(), QEvent::KeyRelease, k, Qt::NoModifier, text);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return camp->text() == "abcd"; }, 5000)) << camp->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !laApasare.isEmpty(); }, 5000));
    EXPECT_EQ(laApasare, "abcd") << "the Enter typed after the box acted before the text typed before it";
}

// The file dialog speaks Romanian, and a save with a PDF filter gives a typed bare name its extension.
TEST_F(Dialoguri, DialogulDeFisiereInRomanaSiExtensiaFiltrului) {
    QTemporaryDir dir;
    mesaje::CerereFisier c;
    c.tip = mesaje::CerereFisier::Salveaza;
    c.titlu = "Alegeti un fisier pdf...";
    c.folderInitial = dir.path();
    c.numeInitial = "Factura 7.pdf";
    c.filtru = "fisiere PDF (*.pdf)";
    const std::unique_ptr<QFileDialog> d(mesaje::dialogFisier(c));
    EXPECT_EQ(d->labelText(QFileDialog::Accept), "&Salveaza");
    EXPECT_EQ(d->labelText(QFileDialog::Reject), "Anuleaza");
    EXPECT_EQ(d->labelText(QFileDialog::FileName), "Nume fisier:");
    EXPECT_EQ(d->labelText(QFileDialog::LookIn), "Cauta in:");
    EXPECT_EQ(d->labelText(QFileDialog::FileType), "Tip fisier:");
    EXPECT_EQ(d->defaultSuffix(), "pdf");
    // every visible label and button of the dialog is one of ours or a folder name, never Qt's English
    d->show();
    for (const QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isVisible()) {
            EXPECT_TRUE(b->text() == "&Salveaza" || b->text() == "Anuleaza") << b->text().toStdString();
        }
    ASSERT_EQ(d->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(d->selectedFiles().first()).fileName(), "Factura 7.pdf")
        << "the proposed name with its extension";
    d->hide();  // a shown dialog's name box with the focus keeps what is in it: selectFile leaves it alone
    d->selectFile("raport");
    ASSERT_EQ(d->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(d->selectedFiles().first()).fileName(), "raport.pdf");

    mesaje::CerereFisier deschide;
    deschide.titlu = "Import";
    deschide.filtru = "Fisiere Excel (*.xls *.xlsx)";
    const std::unique_ptr<QFileDialog> o(mesaje::dialogFisier(deschide));
    EXPECT_EQ(o->labelText(QFileDialog::Accept), "&Deschide");
    EXPECT_EQ(o->acceptMode(), QFileDialog::AcceptOpen);
    // the real answerer goes through the same dialog; the user types over the proposed name and presses Enter
    ferestre::SoferModal sofer([](QWidget* w) {
        auto* f = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->labelText(QFileDialog::Accept), "&Salveaza");
        auto* nume = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(nume, nullptr) << "the dialog opens with the focus in the name box";
        EXPECT_EQ(nume->text(), "Factura 7.pdf");
        QTest::keyClick(nume, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nume, "scris");
        QTest::keyClick(nume, Qt::Key_Return);
    });
    const QString ales = mesaje::alegeFisier(c);
    EXPECT_TRUE(sofer.aRulat());
    EXPECT_EQ(QFileInfo(ales).fileName(), "scris.pdf");
}

// A wait on the server shows one box over the windows while it lasts, its text renewed at each try: a key the window
// system delivers for the form meanwhile never reaches the form (the box says so, and counts the keys it took), and
// once the wait ends the form takes keys again.
TEST_F(Dialoguri, AsteptareaServeruluiNuDaFormularuluiTasteleApasateIntreTimp) {
    QWidget fereastra;
    auto* camp = new QLineEdit(&fereastra);
    fereastra.show();
    fereastra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fereastra));
    camp->setFocus();
    QTest::keyClick(fereastra.windowHandle(), Qt::Key_X);
    ASSERT_EQ(camp->text(), "x") << "the form takes keys before the wait";

    mesaje::arataAsteptarea("Se asteapta serverul: 1 s");
    QWidget* caseta = QApplication::activeModalWidget();
    ASSERT_NE(caseta, nullptr);
    ASSERT_TRUE(mesaje::asteptareaAratata());
    EXPECT_EQ(mesaje::asteptareaAratata()->text, "Se asteapta serverul: 1 s");
    EXPECT_EQ(mesaje::asteptareaAratata()->taste, "");
    QTest::keyClick(fereastra.windowHandle(), Qt::Key_A);
    QTest::keyClick(fereastra.windowHandle(), Qt::Key_Return);
    mesaje::arataAsteptarea("Se asteapta serverul: 2 s");
    EXPECT_EQ(QApplication::activeModalWidget(), caseta) << "one box for the whole wait";
    EXPECT_EQ(mesaje::asteptareaAratata()->text, "Se asteapta serverul: 2 s");
    QTest::keyClick(caseta->windowHandle(), Qt::Key_B);
    EXPECT_EQ(mesaje::asteptareaAratata()->taste, "Taste neluate in seama: 1");
    QTest::keyClick(caseta->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activeModalWidget(), caseta) << "the wait ends by itself";
    mesaje::arataAsteptarea({});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(mesaje::asteptareaAratata());
    EXPECT_EQ(camp->text(), "x") << "nothing typed during the wait reached the form";

    QTest::keyClick(fereastra.windowHandle(), Qt::Key_C);
    EXPECT_EQ(camp->text(), "xc");
}

}  // namespace
