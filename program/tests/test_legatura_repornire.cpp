#include <QtCore/qtestsupport_core.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "catalogue/frmNomenclator.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/fundal.h"
#include "core/jurnal.h"
#include "core/observatorbd.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "doclist/frmFacturi.h"
#include "doclist/frmVizualizareFactura.h"
#include "doclist/modelListaDocumente.h"
#include "editor/socluriEditor.h"
#include "partners/frmCautareClient.h"
#include "payments/frmChitante.h"
#include "payments/frmEditareChitanta.h"
#include "payments/frmEditarePlati.h"
#include "payments/frmPlati.h"
#include "payments/modPlati.h"
#include "program/inregistrare.h"
#include "program/tests/mainpeserver.h"
#include "shell/tests/mediumain.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "testsupport/serverprivat.h"
#include "ui/comenzi.h"
#include "ui/dialoguri.h"
#include "ui/tastatura.h"
#include "ui/txtdata.h"

// The program on a Firebird server of the test's own, restarted between two actions of each kind: the first
// action after the restart is told once that the connection was lost, the next one works as before.
class RepornireInProgram : public MainPeServerPrivat {
protected:
    RepornireInProgram() : MainPeServerPrivat("program") {}
    // The server restarted under the program: every attachment it had is broken.
    void reporneste() {
        ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
        raspunsuri->afisate.clear();
        raspunsuri->raspunsuri.clear();
    }
    int mesajeLegatura() const {
        int n = 0;
        for (const auto& m : raspunsuri->afisate) n += m.text.contains(mesajLegaturaPierduta);
        return n;
    }
    void compune(const QString& numar) {
        MainCuFirma::compune(numar);
        ed().linii().calculeazaTotal();
    }
    // The first action after the restart opens the window of `cheie`, from the main window's event loop as a menu
    // entry does; `inFereastra` is the operator at work in it, through the window's own clicks.
    void deschideDupaRepornire(const QString& cheie, const std::function<void(QWidget*)>& inFereastra) {
        reporneste();
        deschide(cheie, inFereastra);
    }
    // Opens the window of `cheie` from the main window's event loop, as a menu entry does.
    void deschide(const QString& cheie, const std::function<void(QWidget*)>& inFereastra) {
        ferestre::SoferModal sofer(inFereastra, 60000);
        QEventLoop bucla;
        QTimer::singleShot(0, &fereastra(), [&] {
            comenzi::fereastra(cheie)(&fereastra());
            bucla.quit();
        });
        bucla.exec();
        EXPECT_TRUE(sofer.aRulat());
    }
    static void apasa(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }
};

// An invoice composed while the server restarts: registering it fails with one box and leaves it in the
// editor as typed; registered again, it is stored once.
TEST_F(RepornireInProgram, InregistrareaPastreazaDocumentulSiSeFaceODataDupaRepornire) {
    compune("7");
    const QStringList compus = documentulEditorului();
    reporneste();
    inregistreaza();
    EXPECT_EQ(mesajeLegatura(), 1) << raspunsuri->ultimulText().toStdString();
    for (const auto& m : raspunsuri->afisate)
        EXPECT_FALSE(m.text.contains("Error ")) << "the driver's text shown: " << m.text.toStdString();
    EXPECT_EQ(documentulEditorului(), compus) << "the editor lost what was typed";

    urmatoareaActiune();
    inregistreaza();
    EXPECT_EQ(mesajeLegatura(), 0) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(raspunsuri->stari.last(), "Inregistrat: Factura AB nr. 7");
    EXPECT_EQ(randuri::numara("select count(*) from facturi where numar=7 and serie='AB'"), 1);
    EXPECT_EQ(randuri::numara("select count(*) from facturiproduse fp join facturi f on f.id=fp.idfactura "
                              "where f.numar=7 and fp.produsdenumire='Consultanta'"),
              1);
}

// The server killed (SIGKILL) while the registration writes the invoice's lines: one box, in Romanian; the server
// back, the invoice registered again in the same process is stored once, and the next one after it.
TEST_F(RepornireInProgram, InregistrareaTaiataDeServerulOmoratSeFaceDupaRepornire) {
    compune("8");
    bool omorat = false;
    bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
        if (omorat || !sql.startsWith("insert into facturiproduse(", Qt::CaseInsensitive)) return;
        omorat = true;
        EXPECT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
    });
    inregistreaza();
    bd::seteazaObservatorInstructiuni({});
    ASSERT_TRUE(omorat) << "the registration wrote no line";
    EXPECT_EQ(mesajeLegatura(), 1) << raspunsuri->ultimulText().toStdString();
    ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();

    urmatoareaActiune();
    inregistreaza();
    for (const auto& m : raspunsuri->afisate)
        EXPECT_FALSE(m.text.contains("Eroare")) << "a failure after the restart: " << m.text.toStdString();
    EXPECT_EQ(raspunsuri->stari.last(), "Inregistrat: Factura AB nr. 8");
    EXPECT_EQ(randuri::numara("select count(*) from facturi where numar=8 and serie='AB'"), 1);
    EXPECT_EQ(randuri::numara("select count(*) from facturiproduse fp join facturi f on f.id=fp.idfactura "
                              "where f.numar=8 and fp.produsdenumire='Consultanta'"),
              1);

    urmatoareaActiune();
    compune("9");
    // the same sale again: a second one, as the operator says when asked
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(raspunsuri->stari.last(), "Inregistrat: Factura AB nr. 9");
    EXPECT_EQ(randuri::numara("select count(*) from facturi where numar=9 and serie='AB'"), 1);
}

// A reload after a restart, and the list window opened after one: told once that the list could not be read,
// and the window shows it; the next reload reads the documents.
TEST_F(RepornireInProgram, ListaDupaRepornireSpuneCaNuAPututFiCititaApoiCiteste) {
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    const int id = documenttest::Document{.idFurnizor = idFirma, .idClient = idClient, .numar = 5}.scrie();
    {
        frmFacturi f;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarca(); }, 60000));
        ASSERT_EQ(f.model().randuri().size(), 1);
        EXPECT_FALSE(f.listaNecitita());
        reporneste();
        f.incarcaFacturi();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarca(); }, 60000));
        EXPECT_EQ(mesajeLegatura(), 1);
        EXPECT_TRUE(f.listaNecitita());
        EXPECT_TRUE(f.lblNecitita->isVisibleTo(&f));
        EXPECT_TRUE(f.model().randuri().isEmpty()) << "the rows of the read before stay under the line";
        urmatoareaActiune();
        f.incarcaFacturi();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarca(); }, 60000));
        EXPECT_FALSE(f.listaNecitita());
        ASSERT_EQ(f.model().randuri().size(), 1);
        EXPECT_EQ(f.model().randuri()[0].id, id);
    }
    urmatoareaActiune();

    // opened after the restart: the window's reads all fail, told in one box
    reporneste();
    {
        frmFacturi f;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarca(); }, 60000));
        EXPECT_EQ(mesajeLegatura(), 1);
        EXPECT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(f.listaNecitita());
        EXPECT_TRUE(f.model().randuri().isEmpty());
    }
    urmatoareaActiune();
    frmFacturi f;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarca(); }, 60000));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(f.listaNecitita());
    EXPECT_EQ(f.model().randuri().size(), 1);
}

// The client box's search on a worker: the one after the restart answers, with no box.
TEST_F(RepornireInProgram, CautareaClientuluiRaspundeDupaRepornire) {
    QComboBox box;
    box.setEditable(true);
    auto cauta = [&] {
        box.clear();
        box.setEditText("Client");
        cautareClient::cautaClientCombo(&box, idFirma, modGeneral::tasta::Enter, true);
        return box.currentData().toInt();
    };
    ASSERT_EQ(cauta(), idClient);
    reporneste();
    EXPECT_EQ(cauta(), idClient);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(cauta(), idClient);
}

// Payments after a restart: the first read is told once, then the list reads and a payment is registered; a
// registration that is the first action after a restart is refused with the box and stored once when repeated.
TEST_F(RepornireInProgram, IncasarileDupaRepornire) {
    const int f1 = facturaDeIncasat(12), f2 = facturaDeIncasat(13);
    auto cerere = [&](const QString& numar, int idFactura) {
        return ordinDePlata(numar, idFactura, idFactura == f1 ? 12 : 13, "100");
    };
    EXPECT_TRUE(modPlati::listaPlati(idFirma).isEmpty());
    reporneste();
    EXPECT_THROW(modPlati::listaPlati(idFirma), EroareConexiune);
    urmatoareaActiune();
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_EQ(modPlati::inregistreaza(cerere("OP 1", f1)).stare, modPlati::Rezultat::Inregistrat)
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(modPlati::listaPlati(idFirma).size(), 1);

    reporneste();
    raspunsuri->raspuns(mesaje::Yes);
    // reported as the payments window reports a failed registration
    EXPECT_FALSE(modErrorHandling::incearca(
        "cmdInregistreaza_Click", [&] { modPlati::inregistreaza(cerere("OP 2", f2)); }, "Eroare inregistrare plata: "));
    EXPECT_EQ(mesajeLegatura(), 1) << raspunsuri->ultimulText().toStdString();
    urmatoareaActiune();
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_EQ(modPlati::inregistreaza(cerere("OP 2", f2)).stare, modPlati::Rezultat::Inregistrat)
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(randuri::numara("select count(*) from plati where numar='OP 2'"), 1);
    EXPECT_EQ(modPlati::listaPlati(idFirma).size(), 2);
}

// With the server stopped, each window's first box names what it was doing when the connection failed, never a
// bare "Eroare: " or the list's command in general: the receipts list, the payments list, the document viewer and
// the free receipt at their opening, and the list's Modifica, which reads the document for its modification.
TEST_F(RepornireInProgram, CuServerulOpritFiecareCutieSpuneCeFacea) {
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    documenttest::Document{.idFurnizor = idFirma, .idClient = idClient, .numar = 5}.scrie();
    frmFacturi lista;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lista.seIncarca(); }, 60000));
    ASSERT_EQ(lista.model().randuri().size(), 1);
    ASSERT_TRUE(srv_.opreste()) << srv_.eroare().toStdString();
    urmatoareaActiune();

    struct Caz {
        const char* ce;
        std::function<void()> actiune;
        QString inceput;  // how the action's box begins
    };
    const Caz cazuri[] = {
        {"Lista Chitante", [] { frmChitante f; }, "Eroare incarcare serii si monede ale chitantelor: \r\n"},
        {"Lista incasari inregistrate", [] { frmEditarePlati f; }, "Eroare incarcare tipuri de documente: \r\n"},
        {"Vizualizare documente", [] { frmVizualizareFactura f; }, "Eroare incarcare serie implicita: \r\n"},
        {"Editare manuala chitanta", [] { frmEditareChitanta f; }, "Eroare incarcare numar chitanta urmator: \r\n"},
        {"the list's Modifica",
         [&] {
             lista.grdFacturi->setCurrentIndex(lista.grdFacturi->model()->index(0, 0));
             lista.cmdModificare_Click();
         },
         "Eroare incarcare document pentru modificare: \r\n"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.ce);
        c.actiune();
        ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(raspunsuri->afisate[0].text, c.inceput + mesajLegaturaPierduta);
        EXPECT_FALSE(ed().modificareInCurs()) << "nothing reached the editor";
        urmatoareaActiune();
    }
    ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
}

// The list window opened by the first action after a restart: told once at its opening; then its reload, a
// command and a search by number each work at the first click, each one an action of its own.
TEST_F(RepornireInProgram, ListaDeschisaDupaRepornireLucreazaLaUrmatorulClic) {
    tabelsetari::ModLucru.scrieText("Retea");  // the reload button shows
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    const int id = documenttest::Document{.idFurnizor = idFirma, .idClient = idClient, .numar = 5}.scrie();
    int laDeschidere = -1, dupaReincarcare = -1;
    deschideDupaRepornire(comenzi::FacturiLista, [&](QWidget* w) {
        auto* f = qobject_cast<frmFacturi*>(w);
        ASSERT_TRUE(f);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f->seIncarca(); }, 60000));
        EXPECT_TRUE(f->listaNecitita());
        laDeschidere = mesajeLegatura();
        raspunsuri->afisate.clear();

        apasa(f->cmdRefresh);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f->seIncarca(); }, 60000));
        dupaReincarcare = int(f->model().randuri().size());
        EXPECT_FALSE(f->listaNecitita());

        f->grdFacturi->setCurrentIndex(f->grdFacturi->model()->index(0, 0));
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f->cmdAnuleaza);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f->seIncarca(); }, 60000));
        f->reject();
    });
    EXPECT_EQ(laDeschidere, 1) << "the opening's failures are told in one box";
    EXPECT_EQ(dupaReincarcare, 1) << "the reload read nothing";
    EXPECT_EQ(mesajeLegatura(), 0) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->aAfisat("Confirmati anularea"))
        << "the cancel asked nothing: " << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {id}).toInt(), 1);
}

// The list (its first screen read in place, and a product's search on its worker) and the products window, open
// when the server restarts: the first click on reload is told once, in the real box the operator closes with a
// click, that the connection was lost; every click after that box reads again.
TEST_F(RepornireInProgram, ReincarcareaDupaCutiaLegaturiiPierduteCitesteLaFiecareClic) {
    tabelsetari::ModLucru.scrieText("Retea");  // the reload button shows
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    documenttest::Document{.idFurnizor = idFirma, .idClient = idClient, .numar = 5}.scrie();
    bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Ciment','C1',1,'sac',1,1,19)");
    struct Caz {
        const char* nume;
        QString cheie;
        std::function<void(QWidget*)> pregateste;
        std::function<int(QWidget*)> randuri;  // the rows the window shows; -1 for a list it says it could not read
    };
    auto randuriLista = [](QWidget* w) {
        auto* f = qobject_cast<frmFacturi*>(w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f->seIncarca(); }, 60000));
        return f->listaNecitita() ? -1 : int(f->model().randuri().size());
    };
    const Caz cazuri[] = {
        {"the list", comenzi::FacturiLista, [](QWidget*) {}, randuriLista},
        {"the list searching a product", comenzi::FacturiLista,
         [](QWidget* w) {
             auto* f = qobject_cast<frmFacturi*>(w);
             f->chkProdus->click();
             f->txtProdus->setText("Serviciu");
             f->txtProdus_LostFocus();
         },
         randuriLista},
        {"the products window", comenzi::ProduseNomenclator, [](QWidget*) {},
         [](QWidget* w) {
             auto* f = qobject_cast<frmNomenclator*>(w);
             return f->emptyTable() ? 0 : f->grdProduse->rowCount();
         }},
    };
    sesiune().seteazaModLucru(Sesiune::ModLucru::Retea);
    mesaje::instaleazaDialoguriReale();
    mesaje::instaleazaRaspunzator(nullptr);
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        QList<QStringList> cutii;
        QList<int> randuri;
        int laDeschidere = -1;
        deschide(c.cheie, [&](QWidget* w) {
            struct Inchide {
                QWidget* w;
                ~Inchide() { w->close(); }
            } inchideLaSfarsit{w};
            auto* l = qobject_cast<FereastraLista*>(w);
            ASSERT_TRUE(l);
            c.pregateste(w);
            laDeschidere = c.randuri(w);
            reporneste();
            for (int clic = 0; clic < 3; ++clic) {
                // the operator closes every box with a click on its button
                QStringList texte;
                QTimer inchide;
                QObject::connect(&inchide, &QTimer::timeout, [&] {
                    auto* cutie = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!cutie || !cutie->isVisible() || !cutie->isActiveWindow()) return;
                    texte << cutie->text();
                    QAbstractButton* ok = cutie->buttons().value(0);
                    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                });
                inchide.start(10);
                // as the operator sees it: the window active again and its button shown
                ASSERT_TRUE(QTest::qWaitFor([&] { return l->isActiveWindow() && l->cmdRefresh->isVisible(); }))
                    << "click " << clic << ": the window is not active again after the box";
                apasa(l->cmdRefresh);
                randuri << c.randuri(w);
                // the click's handler returned to the window's loop: what it set going ends there
                ASSERT_TRUE(terminaActiunea());
                inchide.stop();
                cutii << texte;
            }
        });
        EXPECT_EQ(laDeschidere, 1);
        ASSERT_EQ(cutii.size(), 3);
        EXPECT_EQ(cutii[0].size(), 1) << cutii[0].join(" | ").toStdString();
        EXPECT_TRUE(cutii[0].value(0).contains(mesajLegaturaPierduta)) << cutii[0].join(" | ").toStdString();
        EXPECT_TRUE(cutii[1].isEmpty()) << cutii[1].join(" | ").toStdString();
        EXPECT_TRUE(cutii[2].isEmpty()) << cutii[2].join(" | ").toStdString();
        EXPECT_EQ(randuri.mid(1), QList<int>({1, 1})) << "a click after the box read nothing";
        ASSERT_TRUE(terminaActiunea());
    }
    mesaje::instaleazaRaspunzator(raspunsuri.get());
    mesaje::seteazaRaspunzatorDeBaza(nullptr);
    sesiune().seteazaModLucru(Sesiune::ModLucru::Local);
}

// The payments window opened blank by the first action after a restart reads its lists again at the operator's next
// touch of them (an action of its own, which attaches again), without a box.
TEST_F(RepornireInProgram, IncasareDeschisaDupaRepornireSeCitesteLaAtingereaListelor) {
    tabelsetari::ModLucru.scrieText("Retea");
    bool goala = false;
    deschideDupaRepornire(comenzi::IncasariAdauga, [&](QWidget* w) {
        auto* f = qobject_cast<frmPlati*>(w);
        ASSERT_TRUE(f);
        goala = f->cmbClient->count() == 0 && f->cmbDocument->count() == 0;
        raspunsuri->afisate.clear();
        QTest::mouseClick(f->cmbClient->lineEdit(), Qt::LeftButton);
        EXPECT_GE(f->cmbClient->findData(idClient), 0);
        EXPECT_EQ(f->cmbDocument->currentIndex(), 1) << "the window's default document";
        EXPECT_EQ(f->cmbMoneda->currentText(), "RON");
        f->reject();
    });
    EXPECT_TRUE(goala) << "the window read at its opening";
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// The payments window opened by the first action after a restart is blank; its reload, the next action, fills its
// clients, payment documents and currencies.
TEST_F(RepornireInProgram, IncasareDeschisaDupaRepornireSeCompleteazaLaReincarcare) {
    tabelsetari::ModLucru.scrieText("Retea");
    QStringList goale, dupa;
    auto goala = [](const QComboBox* c) { return c->count() == 0; };
    deschideDupaRepornire(comenzi::IncasariAdauga, [&](QWidget* w) {
        auto* f = qobject_cast<frmPlati*>(w);
        ASSERT_TRUE(f);
        for (const QComboBox* c : {f->cmbClient, f->cmbDocument, f->cmbMoneda})
            if (goala(c)) goale << c->objectName();
        EXPECT_EQ(mesajeLegatura(), 1);
        raspunsuri->afisate.clear();
        apasa(f->cmdRefresh);
        EXPECT_GE(f->cmbClient->findData(idClient), 0);
        EXPECT_EQ(f->cmbDocument->currentIndex(), 1) << "the window's default document";
        EXPECT_EQ(f->cmbMoneda->currentText(), "RON");
        for (const QComboBox* c : {f->cmbClient, f->cmbDocument, f->cmbMoneda})
            if (goala(c)) dupa << c->objectName();
        f->reject();
    });
    EXPECT_EQ(goale, QStringList({"cmbClient", "cmbDocument", "cmbMoneda"})) << "the window read at its opening";
    EXPECT_TRUE(dupa.isEmpty()) << dupa.join(", ").toStdString();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// A window whose close refreshes the editor, closed by the operator (Esc) after the server link broke under it (the
// server restarted, or killed): the program goes on, the document composed in the editor stays as it was (its header
// and lines) and the lost link is told once, naming what was being done; the next action reads again. The currencies
// window is reached from the menu and from the products window while the invoice has no line yet (with a line both
// refuse it).
TEST_F(RepornireInProgram, FereastraInchisaDupaLegaturaPierdutaPastreazaDocumentul) {
    struct Caz {
        const char* nume;
        QString cheie;
        QStringList clicuri;  // the controls clicked, each in the window that opened over the last
        bool cuLinie;
    };
    const Caz cazuri[] = {
        {"Cote TVA", comenzi::OptiuniCotaTva, {}, true},
        {"Moneda curenta > Nomenclator monezi", comenzi::OptiuniMoneda, {"cmdMonezi"}, false},
        {"Nomenclator produse > Monede...", comenzi::ProduseNomenclator, {"Label2"}, false},
        {"Nomenclator produse", comenzi::ProduseNomenclator, {}, true},
    };
    int numar = 20;
    for (const Caz& c : cazuri) {
        for (const bool omorat : {false, true}) {
            SCOPED_TRACE(std::string(c.nume) + (omorat ? ", server killed" : ", server restarted"));
            ed().facturaNoua(0);
            if (c.cuLinie) {
                compune(QString::number(++numar));
            } else {
                ed().antetEditor().alegeClient(idClient);
                ed().controale().txtNumar->setText(QString::number(++numar));
            }
            // what the operator sees, the entry row's lists of rates and currencies included
            const auto aratat = [&] {
                QStringList r = documentulEditorului();
                for (const QComboBox* b : {ed().controale().cmbCotaTVAProdus, ed().controale().cmbMoneda})
                    for (int i = 0; i < b->count(); ++i) r << b->itemText(i);
                return r;
            };
            const QStringList compus = aratat();
            ASSERT_EQ(ed().linii().document().numar(), c.cuLinie ? 1 : 0);
            urmatoareaActiune();
            QStringList cutii;  // every box of the case
            QList<int> spuse;   // the lost link told by each window's close in turn, the one the link broke under first
            const auto inchisa = [&] {
                spuse << mesajeLegatura();
                for (const auto& m : raspunsuri->afisate) cutii << m.text;
                raspunsuri->afisate.clear();
            };
            // each window in turn: the last one's link cut, then Esc; the ones under it closed once it returned
            std::function<void(QWidget*, qsizetype)> inFereastra = [&](QWidget* w, qsizetype pas) {
                if (pas == c.clicuri.size()) {
                    if (omorat) {
                        ASSERT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
                    } else {
                        reporneste();
                    }
                    QTest::keyClick(w, Qt::Key_Escape);
                    return;
                }
                auto* control = w->findChild<QWidget*>(c.clicuri[pas]);
                ASSERT_TRUE(control) << c.clicuri[pas].toStdString();
                ferestre::SoferModal urmatoarea([&](QWidget* u) { inFereastra(u, pas + 1); }, 60000);
                QTest::mouseClick(control, Qt::LeftButton);
                EXPECT_TRUE(urmatoarea.aRulat());
                inchisa();
                if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
            };
            deschide(c.cheie, [&](QWidget* w) { inFereastra(w, 0); });
            inchisa();
            EXPECT_EQ(aratat(), compus) << "the editor lost what was composed";
            // told once by the close the link broke under; a window closed after it tells it once more only while the
            // server is still away (its close is the next action, which attaches again)
            ASSERT_FALSE(spuse.isEmpty());
            EXPECT_EQ(spuse[0], 1) << cutii.join(" | ").toStdString();
            for (qsizetype i = 1; i < spuse.size(); ++i)
                EXPECT_LE(spuse[i], omorat ? 1 : 0) << cutii.join(" | ").toStdString();
            // each box names what was being done
            for (const QString& t : cutii)
                EXPECT_TRUE(t.startsWith("Eroare ") && !t.startsWith("Eroare neprevazuta")) << t.toStdString();
            if (omorat) {
                ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
            }
            urmatoareaActiune();
            socluri::editor().moneziSchimbate();
            socluri::editor().coteTvaSchimbate();
            EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
            EXPECT_GT(ed().controale().cmbCotaTVAProdus->count(), 0);
        }
    }
}
