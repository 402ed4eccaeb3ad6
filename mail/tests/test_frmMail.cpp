/*
 * Operates the compose window and the template editor through their widgets and checks the message
 * boxes, the database and what the local SMTP server received. The windows are modal, so a
 * SoferModal holding the steps is set up first, and the call that opens the window comes after it.
 * SetUp() stores working mail settings, two templates and a report whose export writes a small
 * PDF. inFereastra() then runs a test's steps inside a compose window for that report.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "core/bazadate.h"
#include "core/parolamail.h"
#include "core/tabelsetari.h"
#include "mail/frmMail.h"
#include "mail/frmModelMail.h"
#include "mail/modMail.h"
#include "mail/tests/serversmtp.h"
#include "testsupport/ferestre.h"

using namespace tabelsetari;

// The compose window and the template editor, driven as the user does.
class FereastraMail : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        server = &ServerSimpluComun::server();
        if (!server->pornit()) TARVELO_FARA_SERVER(server->motiv());
        MailServer.scrieText(QStringLiteral("127.0.0.1"));
        MailPort.scrieText(QString::number(server->port()));
        MailUsername.scrieText(QStringLiteral("u"));
        ASSERT_TRUE(modGeneral::scrieParolaMail(QStringLiteral("p")));
        MailDestinatie.scrieText(QStringLiteral("implicit@firma.test"));
        // Id 0 makes salveazaModel() insert a new template and return its id. The recipient "-"
        // stands for the document's own recipients. "B document" is stored before "A fix", so name
        // order differs from the order of the ids and the tests can tell which one a list follows.
        idDocument =
            modMail::salveazaModel({0, QStringLiteral("B document"), QStringLiteral("facturi@firma.test"),
                                    QStringLiteral("-"), QStringLiteral("Factura"), QStringLiteral("Text document")});
        idFix = modMail::salveazaModel({0, QStringLiteral("A fix"), QStringLiteral("oferte@firma.test"),
                                        QStringLiteral("fix@client.test"), QStringLiteral("Oferta"),
                                        QStringLiteral("Text fix")});
        raport.titlu = QStringLiteral("Factura");
        raport.descriere = QStringLiteral("ABC nr.7");
        raport.esteFactura = true;
        raport.emailClient = QStringLiteral("client@santier.test;");
        // Stands in for the real export: it counts the calls and writes the PDF to the path it is
        // given. The counter lets a test prove that a refused send never reached the export.
        raport.exportaPdf = [this](const QString& fisier) {
            ++exporturi;
            QFile f(fisier);
            f.open(QIODevice::WriteOnly);
            f.write(continutPdf());
        };
    }
    static frmMail* compune(QWidget* w) { return qobject_cast<frmMail*>(w); }
    // Opens the compose window over the mail of `raport` and runs `pas` in it.
    void inFereastra(int idModelCurent, std::function<void(frmMail&)> pas) {
        // A failed ASSERT inside the lambda leaves just the lambda, and a window that never opened
        // would run no checks at all. This flag turns that second case into a failure.
        bool rulat = false;
        ferestre::SoferModal s([&](QWidget* w) {
            rulat = true;
            frmMail* f = compune(w);
            ASSERT_TRUE(f);
            pas(*f);
            // Steps that send close the window themselves. In the other cases it must be closed
            // here, or sendMail() would not return from its modal window.
            if (f->isVisible()) f->reject();
        });
        // The second argument asks for the window, and the current template goes in as the last
        // one; the third, used for sending without a window, stays 0.
        frmMail::sendMail(raport, true, 0, idModelCurent);
        EXPECT_TRUE(rulat);
    }
    ServerSmtpTest* server = nullptr;
    int idDocument = 0, idFix = 0, exporturi = 0;
    modMail::RaportMail raport;
};

TEST_F(FereastraMail, ModelulDocumentuluiIaDestinatariiDocumentuluiSiSeTrimite) {
    inFereastra(idDocument, [&](frmMail& f) {
        EXPECT_EQ(f.windowTitle(), "Trimitere eMail");
        EXPECT_EQ(f.cmbModel->count(), 2);
        EXPECT_EQ(f.cmbModel->currentText(), "B document");
        EXPECT_EQ(f.txtDestinatar->text(), "client@santier.test;") << "the recipient \"-\" is the document's";
        EXPECT_EQ(f.txtSursa->text(), "facturi@firma.test");
        EXPECT_EQ(f.txtSubiect->text(), "Factura");
        // Edited in the window after the template filled it in; the server must receive this text
        // and not the template's "Text document".
        f.txtText->setPlainText(QStringLiteral("Text schimbat, cu diacritice: șț"));
        f.cmdTrimite->click();
        EXPECT_FALSE(f.isVisible());
    });
    const auto primite = server->mesaje();
    ASSERT_EQ(primite.size(), 1);
    // The closing semicolon in the client's address field adds no empty recipient.
    EXPECT_EQ(ServerSmtpTest::destinatari(primite[0]), QStringList{"client@santier.test"});
    EXPECT_EQ(primite[0]["text"].toString(), "Text schimbat, cu diacritice: șț");
    // The box shows the outcome, then " >" and the report's description, which tells the operator
    // which document it concerns.
    EXPECT_EQ(raspunsuri->ultimulText(), "eMail-ul a fost trimis! >ABC nr.7");
}

TEST_F(FereastraMail, AlegereaModeluluiInlocuiesteDestinatarulSiVerificarile) {
    raport.esteFactura = false;  // a receipt: the default destination
    // Id 0 matches no template, so nothing is selected and the sender stays blank.
    inFereastra(0, [&](frmMail& f) {
        EXPECT_EQ(f.cmbModel->currentIndex(), -1);
        EXPECT_TRUE(f.txtSursa->text().isEmpty());
        f.txtDestinatar->setText(QStringLiteral("scris@mana.test"));
        f.cmbModel->setCurrentIndex(f.cmbModel->findData(idFix));
        EXPECT_EQ(f.txtDestinatar->text(), "fix@client.test");
        f.cmbModel->setCurrentIndex(f.cmbModel->findData(idDocument));
        EXPECT_EQ(f.txtDestinatar->text(), "implicit@firma.test");
        f.txtDestinatar->clear();
        QTest::mouseDClick(f.txtDestinatar, Qt::LeftButton);
        EXPECT_EQ(f.txtDestinatar->text(), "implicit@firma.test") << "a double click brings the document's recipients";

        // The checks run one at a time, recipient first. Filling it in and clearing the sender
        // moves on to the second warning, and the window stays open after both.
        f.txtDestinatar->clear();
        f.cmdTrimite->click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Destinatia nu poate fi vida!");
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
        f.txtDestinatar->setText(QStringLiteral("d@x.ro"));
        f.txtSursa->clear();
        f.cmdTrimite->click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Sursa nu poate fi vida!");
        EXPECT_EQ(raspunsuri->afisate.last().titlu, "Tarvelo");
        EXPECT_TRUE(f.isVisible());
        // closed by its close box
    });
    EXPECT_TRUE(server->mesaje().isEmpty());
    EXPECT_EQ(exporturi, 0);
    // The two entries are the warnings above; closing the window without sending adds none.
    EXPECT_EQ(raspunsuri->afisate.size(), 2) << "no outcome message";
}

TEST_F(FereastraMail, SetariIncompleteLasaFereastraDeschisa) {
    ServerAutentificare.scrieDaNu(true);  // a server that asks for a login, and none is set
    // Just the user name is emptied. The password saved by SetUp() remains, so half a login is
    // enough to count as not configured.
    MailUsername.scrieText({});
    inFereastra(idFix, [&](frmMail& f) {
        f.cmdTrimite->click();
        EXPECT_EQ(raspunsuri->ultimulText(), modMail::mesajNeconfigurat);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_TRUE(server->mesaje().isEmpty());
}

TEST_F(FereastraMail, ModelNouDinFereastraSeSelecteazaSiCompleteaza) {
    inFereastra(idDocument, [&](frmMail& f) {
        bool editor = false;
        // This driver must exist before the click on cmdAdaugaModel further down, because that
        // click does not return until the editor is closed.
        ferestre::SoferModal s([&](QWidget* w) {
            auto* e = qobject_cast<frmModelMail*>(w);
            ASSERT_TRUE(e);
            editor = true;
            EXPECT_EQ(e->windowTitle(), "Model eMail");
            EXPECT_TRUE(e->txtNumeModel->text().isEmpty());
            e->cmdSalveaza->click();
            EXPECT_EQ(raspunsuri->ultimulText(), "Numele modelului nu poate fi vid!");
            // The quotes in the name would break an SQL statement put together from text; the
            // query at the end finds the row through a parameter.
            e->txtNumeModel->setText(QStringLiteral("C nou 'citat'"));
            e->txtSursa->setText(QStringLiteral("nou@firma.test"));
            e->cmdSalveaza->click();
            EXPECT_EQ(raspunsuri->ultimulText(), "Destinatia nu poate fi vida!")
                << "the recipient is checked before the sender";
            e->txtDestinatar->setText(QStringLiteral("nou@client.test"));
            e->txtSubiect->setText(QStringLiteral("Subiect nou"));
            e->cmdSalveaza->click();
            EXPECT_EQ(raspunsuri->ultimulText(), "Model salvat!");
        });
        // By the time this returns the editor has saved, and the window must have reloaded its
        // list, from 2 templates to 3, selected the new one and filled its fields from it.
        f.cmdAdaugaModel->click();
        EXPECT_TRUE(editor);
        EXPECT_EQ(f.cmbModel->count(), 3);
        EXPECT_EQ(f.cmbModel->currentText(), "C nou 'citat'");
        EXPECT_EQ(f.txtSursa->text(), "nou@firma.test");
        EXPECT_EQ(f.txtDestinatar->text(), "nou@client.test");
        // the template just saved is the current one
        EXPECT_EQ(
            bd::scalar(QStringLiteral("select id from modelemail where nume = ?"), {QStringLiteral("C nou 'citat'")})
                .toInt(),
            f.cmbModel->currentData().toInt());
    });
    EXPECT_EQ(bd::scalar(QStringLiteral("select count(*) from modelemail")).toInt(), 3);
}

TEST_F(FereastraMail, ModificareaModeluluiSelectat) {
    // The functions tested here are static and work on any combo box, so no compose window is
    // needed.
    QComboBox lista;
    frmMail::incarcaModele(0, &lista);
    EXPECT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.currentIndex(), -1);
    // With nothing selected no editor opens, which is why no driver is set up yet.
    frmMail::modificaModel(&lista, nullptr);
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati selectat un model!");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);

    frmMail::selecteazaModelEmail(idFix, &lista);
    EXPECT_EQ(lista.currentText(), "A fix");
    ferestre::SoferModal s([&](QWidget* w) {
        auto* e = qobject_cast<frmModelMail*>(w);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->txtNumeModel->text(), "A fix");
        EXPECT_EQ(e->txtDestinatar->text(), "fix@client.test");
        // The new name moves the template from first place to second, after "B document". The
        // selection has to follow the id: keeping the old row would leave "B document" selected.
        e->txtNumeModel->setText(QStringLiteral("Z fix"));
        e->cmdSalveaza->click();
    });
    frmMail::modificaModel(&lista, nullptr);
    EXPECT_EQ(lista.currentText(), "Z fix");
    EXPECT_EQ(lista.itemText(1), "Z fix") << "reloaded in name order";
    EXPECT_EQ(bd::scalar(QStringLiteral("select count(*) from modelemail")).toInt(), 2);

    ferestre::SoferModal anuleaza([&](QWidget* w) {
        auto* e = qobject_cast<frmModelMail*>(w);
        ASSERT_TRUE(e);
        e->txtNumeModel->setText(QStringLiteral("Nu se salveaza"));
        // The answer has to be queued before the click, since the question is asked and answered
        // within it.
        raspunsuri->raspuns(mesaje::Yes);  // the change goes once the operator agrees
        e->cmdAnuleaza->click();
    });
    frmMail::modificaModel(&lista, nullptr);
    EXPECT_EQ(raspunsuri->ultimulText(), "Renuntati la modificari?");
    // Read from the database, which must still hold the earlier saved name and not the abandoned
    // one.
    EXPECT_EQ(modMail::citesteModel(idFix)->nume, "Z fix");

    bd::executa(QStringLiteral("delete from modelemail"));
    // The list still shows the old entries at this point, and the id asked for no longer exists.
    // Loading must clear the list and accept the missing id.
    frmMail::incarcaModele(idFix, &lista);
    EXPECT_EQ(lista.count(), 0);
}
