/*
 * Runs the program's mail against a test SMTP server and a real test database. The invoice tests
 * share one path: a fixture stores the mail settings, a template and a firm, a report runner fills
 * the viewer's frame, and the message the server received is checked for subject, recipient and
 * PDF. The other tests follow the template list from the database through the printing and editor
 * sockets to the editor's control, and check that the upgrade creates the template table again.
 * The server has to be started before the fixture is prepared, because its port goes into the
 * settings.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include "core/bazadate.h"
#include "core/parolamail.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "editor/socluriEditor.h"
#include "mail/frmMail.h"
#include "mail/frmModelMail.h"
#include "mail/inregistraremail.h"
#include "mail/modMail.h"
#include "mail/tests/serversmtp.h"
#include "printing/frmVizualizareRaport.h"
#include "program/inregistrare.h"
#include "recurring/socluriRecurente.h"
#include "shell/modUpdateBd.h"
#include "shell/tests/mediumain.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "ui/comenzi.h"
#include "ui/socluri.h"

using namespace tabelsetari;

// The mail as the program wires it: the viewer's mail command, the main window's template list,
// and the upgrade that brings the template table.
class MailInProgram : public MainTest {
protected:
    // A configured mail server, a firm, the sample template as rpt_proba and an invoice runner over it.
    int pregateste(const ServerSmtpTest& server) {
        MailServer.scrieText(QStringLiteral("127.0.0.1"));
        MailPort.scrieText(QString::number(server.port()));
        MailUsername.scrieText(QStringLiteral("u"));
        EXPECT_TRUE(modGeneral::scrieParolaMail(QStringLiteral("p")));
        // The leading 0 asks for a new record, and the returned id is what callers pass on as the
        // template. The "-" recipient does not show up in the sent messages: the tests find the
        // client's address alone there.
        const int idModel = modMail::salveazaModel({0, QStringLiteral("Lunar"), QStringLiteral("facturi@firma.test"),
                                                    QStringLiteral("-"), QStringLiteral("Factura lunii"),
                                                    QStringLiteral("Atașat factura.")});
        // Id 1 is the value the runner gives to {?idfurnizor}, so this name is the text that a
        // correctly filled PDF must contain.
        bd::executa(QStringLiteral("insert into furnizori (id, denumire) values (1, 'Firma Expeditoare SRL')"));
        QDir().mkpath(cale("rpt"));
        // QFile::copy creates no folders, so the rpt folder is made first. The copy takes the name
        // that factura opens.
        EXPECT_TRUE(
            QFile::copy(surse() + QStringLiteral("/printing/tests/sablon_proba.dat"), cale("rpt/rpt_proba.dat")));
        inregistreazaSubsistemele();
        return idModel;
    }
    // An invoice runner over the sample template, run in the viewer's frame.
    static void factura(rapoarte::Mod mod, int idDocument, int idModelMail = 0) {
        const frmVizualizareRaport::Iesire iesire{mod, idModelMail};
        frmVizualizareRaport::executa([&](frmVizualizareRaport& f) {
            // The frame is filled before finalizeaza, which does what the requested mode asks with
            // the report and the fields set here.
            f.raport = modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_proba.dat"));
            modRapoarte::completeazaCampuri(*f.raport, {{QStringLiteral("{?idfurnizor}"), 1}}, false);
            f.titluRaport = QStringLiteral("Factura");
            // This text comes back twice: at the end of the "eMail-ul a fost trimis!" box, and in
            // the attachment's name, "ABC nr.123 01.02.2024 ACME Factura.pdf".
            f.descriereRaport = QStringLiteral("ABC nr.123 01.02.2024 ACME");
            f.esteFactura = true;
            // The address keeps its closing semicolon in the compose window's recipient box, while
            // the server receives it without one.
            f.emailClient = QStringLiteral("client@acme.test;");
            f.idDocument = idDocument;
            f.finalizeaza(iesire, modRapoarte::Fel::Factura, QStringLiteral("Factura"));
        });
    }
    void TearDown() override {
        // The viewer is one shared instance that outlives a test body, so it is unloaded here,
        // before the base class takes down the environment it ran in.
        frmVizualizareRaport::descarca();
        MainTest::TearDown();
    }
};

// Sends an invoice in mail mode and reads the PDF back as text, so that an attachment with the
// right header but without the firm's data fails too.
TEST_F(MailInProgram, FacturaPrevizualizataPleacaPeMailCuModelul) {
    ServerSmtpTest server;
    ASSERT_TRUE(server.pornit()) << server.eroare().toStdString();
    const int idModel = pregateste(server);
    ASSERT_GE(idModel, 1);
    // the mail mode of a request: its template, without the compose window
    factura(rapoarte::Mod::Mail, 10, idModel);

    const auto primite = server.mesaje();
    ASSERT_EQ(primite.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(primite[0]["mail_from"].toString(), "facturi@firma.test");
    EXPECT_EQ(ServerSmtpTest::destinatari(primite[0]), QStringList{"client@acme.test"});
    EXPECT_EQ(primite[0]["subject"].toString(), "Factura lunii");
    EXPECT_EQ(ServerSmtpTest::numeAtasament(primite[0]), "ABC nr.123 01.02.2024 ACME Factura.pdf");
    const QByteArray pdf = ServerSmtpTest::atasament(primite[0]);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    QFile f(cale("primit.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    // Closing flushes the buffered bytes, so pdftotext, a separate process, reads the whole file.
    f.close();
    QProcess p;
    // The "-" makes pdftotext write to standard output. If the tool cannot run, the output is
    // empty and the check on the firm's name fails.
    p.start(QStringLiteral("pdftotext"), {cale("primit.pdf"), QStringLiteral("-")});
    p.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains("Firma Expeditoare SRL"));
    EXPECT_EQ(raspunsuri->ultimulText(), "eMail-ul a fost trimis! >ABC nr.123 01.02.2024 ACME");
}

// An issued recurring invoice goes out with its template's mail template through the program's report
// request, whatever that template's id (the first one, 1, included), with its PDF and no compose window.
TEST_F(MailInProgram, FacturaPeriodicaEmisaPleacaPeMailCuModelulSablonului) {
    ServerSmtpTest server;
    ASSERT_TRUE(server.pornit()) << server.eroare().toStdString();
    const int idModel = pregateste(server);
    ASSERT_EQ(idModel, 1) << "the first mail template: the id the old request took for a preview";
    // an issued invoice to a client with an address, printed by the real runner
    bd::executa(
        QStringLiteral("insert into clienti (id, denumire, email, idfurnizor) values (1, 'ACME', "
                       "'client@acme.test', 1)"));
    const int id = documenttest::Document{.idFurnizor = 1,
                                          .idClient = 1,
                                          .serie = QStringLiteral("ABC"),
                                          .numar = 123,
                                          .data = QDate(2024, 2, 1),
                                          .scadenta = QDate(2024, 3, 1)}
                       .scrie();  // 100 + 19
    // The cast gives null when another kind of socket is registered, and the callback may be
    // unset. Both are ruled out before the call.
    auto* soclu = dynamic_cast<SocluFacturareAutomata*>(&socluri::facturareAutomata());
    ASSERT_TRUE(soclu && soclu->trimiteMail);
    EXPECT_TRUE(soclu->trimiteMail(id, 1, idModel));
    // The server's count is read after this call as well, so exactly one message also shows that
    // template 0 sent nothing.
    EXPECT_FALSE(soclu->trimiteMail(id, 1, 0)) << "0: the template mails nothing";

    const auto primite = server.mesaje();
    ASSERT_EQ(primite.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(primite[0]["subject"].toString(), "Factura lunii");
    EXPECT_EQ(ServerSmtpTest::destinatari(primite[0]), QStringList{"client@acme.test"});
    EXPECT_TRUE(ServerSmtpTest::atasament(primite[0]).startsWith("%PDF"));
    // The loaded check comes first, so instanta() is reached only when a viewer is already there.
    EXPECT_FALSE(frmVizualizareRaport::incarcat() && frmVizualizareRaport::instanta().isVisible())
        << "no preview shown";
}

// Walks two nested modal windows: the preview, then the compose window opened from it. An ASSERT
// inside a driver's lambda leaves only that lambda, so the compus flag tells the test body whether
// the inner one got through.
TEST_F(MailInProgram, ButonulEmailAlPrevizualizariiDeschideFereastraCuModelulFacturii) {
    ServerSmtpTest server;
    ASSERT_TRUE(server.pornit()) << server.eroare().toStdString();
    const int idModel = pregateste(server);
    const int id = documenttest::Document{.idFurnizor = 1, .idModelEmail = idModel}.scrie();
    bool compus = false;
    ferestre::SoferModal previzualizare([&](QWidget* w) {
        auto* v = qobject_cast<frmVizualizareRaport*>(w);
        ASSERT_TRUE(v);
        // The inner driver has to be in place before the click on cmdMail, because that click
        // opens the compose window modally. Only afterwards is the preview itself closed with
        // reject().
        ferestre::SoferModal fereastraMail([&](QWidget* m) {
            auto* f = qobject_cast<frmMail*>(m);
            ASSERT_TRUE(f);
            compus = true;
            EXPECT_EQ(f->cmbModel->currentText(), "Lunar") << "the invoice's template is preselected";
            EXPECT_EQ(f->txtDestinatar->text(), "client@acme.test;");
            f->cmdTrimite->click();
        });
        v->cmdMail->click();
        v->reject();
    });
    // No template id is passed, only the invoice's id. The preselected "Lunar" is the template
    // stored on that invoice.
    factura(rapoarte::Mod::Previzualizare, id);
    EXPECT_TRUE(compus);
    const auto primite = server.mesaje();
    ASSERT_EQ(primite.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(primite[0]["subject"].toString(), "Factura lunii");
    EXPECT_TRUE(ServerSmtpTest::atasament(primite[0]).startsWith("%PDF"));
    EXPECT_EQ(raspunsuri->ultimulText(), "eMail-ul a fost trimis! >ABC nr.123 01.02.2024 ACME");
}

// The template list reaches the editor as values through its socket; mail writes no control of it.
TEST_F(MailInProgram, ListaDeModeleAjungeLaEditor) {
    // B is saved before A, so the expected order A, B cannot be mere insertion order.
    modMail::salveazaModel({0, QStringLiteral("B"), QStringLiteral("s@x.ro"), QStringLiteral("d@x.ro"), {}, {}});
    modMail::salveazaModel({0, QStringLiteral("A"), QStringLiteral("s@x.ro"), QStringLiteral("d@x.ro"), {}, {}});
    SocluriTest s;
    s.inregistreaza();
    struct EditorModele : socluri::EditorNeutru {
        QList<QPair<QString, int>> modele;
        // Starts at -1 so that the expected 0 can only come from a call to afiseazaModeleMail.
        int ales = -1;
        void afiseazaModeleMail(const QList<QPair<QString, int>>& m, int idAles) override {
            modele = m;
            ales = idAles;
        }
    } editor;
    // The cast selects the editor overload of inregistreaza, as the null pointer's cast does
    // further down.
    socluri::inregistreaza(static_cast<socluri::Editor*>(&editor));
    // Has to follow s.inregistreaza(): mail adds its part to the printing socket already
    // registered, and the printer call still has to reach that socket's journal.
    inregistreazaMail();  // over the printing socket, as the program does
    socluri::tiparire().incarcaImprimanta();
    EXPECT_EQ(s.jurnal, QStringList{"incarcaImprimanta"}) << "the printer stays the printing socket's";
    socluri::tiparire().incarcaModeleMail();
    // The editor is a local object, so it is unregistered before the first ASSERT that could leave
    // the test early and keep a dangling pointer registered.
    socluri::inregistreaza(static_cast<socluri::Editor*>(nullptr));
    ASSERT_EQ(editor.modele.size(), 2);
    EXPECT_EQ(editor.modele[0].first, "A");
    EXPECT_EQ(editor.modele[1].first, "B");
    EXPECT_EQ(editor.ales, 0) << "none selected";
}

// Takes the database back to a state without the template table, runs the version check, and shows
// that a template can be stored and read again.
TEST_F(MailInProgram, ActualizareaAduceTabelaModelelor) {
    // a database from before the table: no key names it either
    bd::executa(QStringLiteral("alter table facturi drop constraint fk_facturi_modelemail"));
    // Firebird refuses to drop a table that a foreign key still references, so the constraint on
    // facturi goes first.
    bd::executa(QStringLiteral("drop table modelemail"));
    bd::executa(QStringLiteral("drop generator gen_modelemail_id"));
    // The lowered version is what makes the check below treat the database as due for an upgrade.
    bd::executa(QStringLiteral("update software set versiunebd='0.9'"));
    ASSERT_TRUE(QDir().mkpath(cale("salvari")));
    ASSERT_TRUE(setari::scrie("DestinatieSalvari", cale("salvari")));
    ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    // Saving a new template exercises the restored table, and reading its text back shows that the
    // stored row is complete.
    const int id =
        modMail::salveazaModel({0, QStringLiteral("Dupa actualizare"), QStringLiteral("s@x.ro"),
                                QStringLiteral("d@x.ro"), QStringLiteral("Subiect"), QStringLiteral("Text lung")});
    EXPECT_GE(id, 1);
    EXPECT_EQ(modMail::citesteModel(id)->text, "Text lung");
}

// The editor's template buttons: the chosen template opens, and the saved one comes back selected in
// the editor's list, both through the editor's socket.
TEST_F(MailInProgram, ButoaneleDeModelAleEditorului) {
    const int idB =
        modMail::salveazaModel({0, QStringLiteral("B"), QStringLiteral("s@x.ro"), QStringLiteral("d@x.ro"), {}, {}});
    modMail::salveazaModel({0, QStringLiteral("A"), QStringLiteral("s@x.ro"), QStringLiteral("d@x.ro"), {}, {}});
    inregistreazaSubsistemele();
    fereastra();
    socluri::tiparire().incarcaModeleMail();
    auto* lista = socluEditor().zona()->controale().cmbModel;
    ASSERT_EQ(lista->count(), 2);
    const auto modifica = comenzi::fereastra(comenzi::MailModelModifica);
    ASSERT_TRUE(modifica);
    // Nothing is selected in the list yet, so the command answers with a box and opens no dialog;
    // no driver is installed at this point.
    modifica(&fereastra());
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati selectat un model!");

    // The row is found by its id because B, though saved first, stands second in the list, after
    // A.
    lista->setCurrentIndex(lista->findData(idB));
    ferestre::SoferModal s([&](QWidget* w) {
        auto* e = qobject_cast<frmModelMail*>(w);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->txtNumeModel->text(), "B");
        e->txtNumeModel->setText(QStringLiteral("C"));
        e->cmdSalveaza->click();
    });
    modifica(&fereastra());
    EXPECT_TRUE(s.aRulat());
    EXPECT_EQ(lista->currentText(), "C");
    // The same id under the new name shows that the save changed the existing record and did not
    // add another.
    EXPECT_EQ(lista->currentData().toInt(), idB);
    EXPECT_EQ(lista->itemText(0), "A");

    ferestre::SoferModal nou([&](QWidget* w) {
        auto* e = qobject_cast<frmModelMail*>(w);
        ASSERT_TRUE(e);
        e->txtNumeModel->setText(QStringLiteral("Nou"));
        e->txtSursa->setText(QStringLiteral("s@x.ro"));
        e->txtDestinatar->setText(QStringLiteral("d@x.ro"));
        e->cmdSalveaza->click();
    });
    comenzi::fereastra(comenzi::MailModelAdauga)(&fereastra());
    // The list grows from two rows to three and the new one is selected, so adding reloads the
    // control without a further call from the test.
    EXPECT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->currentText(), "Nou");
}
