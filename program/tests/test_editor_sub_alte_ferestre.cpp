#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/setari.h"
#include "editor/socluriEditor.h"
#include "options/frmOptiuni.h"
#include "partners/frmClient.h"
#include "partners/frmClienti.h"
#include "partners/frmFurnizori.h"
#include "program/tests/editormain.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "ui/comenzi.h"
#include "ui/txtdata.h"

// A document in the editor (loaded for modification or reversal, or being composed) while another window of the
// program saves clients, options or the working firm: it is stored with the client, series, number and date the
// editor showed.
class EditorSubAlteFerestre : public EditorInMainActiv {
protected:
    void SetUp() override {
        EditorInMainActiv::SetUp();
        ceas::seteaza(QDateTime(QDate(2026, 5, 20), QTime(9, 30)));
    }
    void TearDown() override {
        ceas::reseteaza();
        EditorInMainActiv::TearDown();
    }
    void porneste() {
        setari::scrie("ClientiGlobali", "False");
        setari::scrie("NomenclatorProduse", "True");  // as the options window saves it
        EditorInMainActiv::porneste();
        const int alta = randuri::firma("Firma Beta", {}, "BB");
        // another firm's clients sort before the working firm's
        randuri::client("Alfa SRL", alta);
        randuri::client("Beta SRL", alta);
        delta = randuri::client("Delta SRL", idFirma);
        randuri::client("Zeta SRL", idFirma);
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        ed().antetEditor().incarcaClienti();
    }
    // What the editor shows of the document, or what is stored of it: client, series, number, date.
    struct Antet {
        int idClient;
        QString serie;
        int numar;
        QDate data;
        bool operator==(const Antet&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Antet& a) {
        return o << a.idClient << " " << a.serie.toStdString() << " " << a.numar << " "
                 << a.data.toString("dd/MM/yyyy").toStdString();
    }
    Antet aratat() {
        const auto& c = ed().controale();
        const bool ales = c.cmbClient->currentIndex() >= 0 &&
                          c.cmbClient->currentText() == c.cmbClient->itemText(c.cmbClient->currentIndex());
        return {ales ? c.cmbClient->currentData().toInt() : -1, c.txtSerie->text(), c.txtNumar->text().toInt(),
                c.txtData->data().value_or(QDate())};
    }
    Antet stocat(int id) {
        bd::Interogare q("select idclient,serie,numar,data from facturi where id=?", {id});
        if (!q.next()) return {};
        return {int(q.intreg("idclient")), q.text("serie"), int(q.intreg("numar")), q.valoare("data").toDate()};
    }
    // An invoice of the working firm's "Delta SRL", AB numar of 15/01/2024, one line of goods.
    int factura(int numar) {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = delta,
                                      .numar = numar,
                                      .data = QDate(2024, 1, 15),
                                      .idMoneda = ron,
                                      .linii = {{.produs = QStringLiteral("Ciment"),
                                                 .cantitate = 3,
                                                 .pret = 10,
                                                 .tipProdus = CodTipProdus::Marfa}}}
            .scrie();
    }
    void tasteaza(const QString& text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!text.isEmpty()) {
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // One line of "Var" typed from the product box (a list or a text box, as the catalogue's option says), its
    // quantity typed, the rest taken with Enter, then the add button.
    void linie(const QString& cantitate) {
        const auto& c = ed().controale();
        (c.txtProdus->isHidden() ? static_cast<QWidget*>(c.cmbProdus) : c.txtProdus)->setFocus();
        tasteaza("Var");
        for (int i = 0; i < 10 && focus() != "cmdAdauga"; ++i) {
            if (focus() == "txtCantitate")
                tasteaza(cantitate);
            else if (focus() == "txtPret")
                tasteaza("12");
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        ASSERT_EQ(focus(), "cmdAdauga");
        QTest::keyClick(c.cmdAdauga, Qt::Key_Return);
    }
    void stergeLiniile() {
        auto* g = ed().controale().grdProduse;
        while (ed().linii().document().numar() > 0) {
            const int n = ed().linii().document().numar();
            g->setCurrentCell(0, 1);
            raspunsuri->raspuns(mesaje::Yes);
            QTest::keyRelease(g, Qt::Key_Delete);
            ASSERT_LT(ed().linii().document().numar(), n);
        }
    }
    // Opens a window of the main menu and runs `actiune` on it while it shows (the window closed after).
    void meniu(const QString& cheie, const std::function<void(QDialog*)>& actiune) {
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_NE(d, nullptr);
            actiune(d);
            if (d->isVisible()) d->reject();
        });
        QApplication::setActiveWindow(&fereastra());
        QCoreApplication::processEvents();
        fereastra().actiune(cheie)->trigger();
        QApplication::setActiveWindow(&fereastra());
        QCoreApplication::processEvents();
        ASSERT_TRUE(sofer.aRulat()) << cheie.toStdString();
    }
    // The client list's row of `nume` made current.
    static void alegeRand(frmClienti* l, const QString& nume) {
        for (int r = 0; r < l->grdClienti->rowCount(); ++r)
            if (ferestre::celula(l->grdClienti, r, 0) == nume) {
                l->grdClienti->setCurrentCell(r, 0);
                l->grdClienti->selectRow(r);
                return;
            }
        ADD_FAILURE() << "no row " << nume.toStdString();
    }
    int delta = 0, ron = 0, numar = 40;
};

// Each other window's save, and none (the control), with a modification, a reversal and a new invoice in the editor:
// the editor shows the same client, series, number and date after it, and the document is stored with them.
TEST_F(EditorSubAlteFerestre, DocumentulSeInregistreazaCuAntetulAratat) {
    bd::executa("insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) values ('Var','V1',1,12,19,'buc',1)");
    porneste();
    const QString refuzFurnizor = QStringLiteral("Nu se poate modifica furnizorul in timp ce modificati un document!");
    // a new document's refusal says what to do
    const QString refuzFurnizorNou = QStringLiteral(
        "Nu se poate modifica furnizorul cat timp documentul nou din editor are produse! Inregistrati sau anulati "
        "documentul, apoi modificati furnizorul.");
    struct Drum {
        const char* nume;
        std::function<void()> ruleaza;
        QString mesaj;  // the last box the road shows, "" none
    };
    const QList<Drum> drumuri = {
        {"control", [] {}, {}},
        {"Clienti globali",
         [&] {
             meniu(comenzi::OptiuniOptiuni, [](QDialog* d) {
                 auto* o = static_cast<frmOptiuni*>(d);
                 o->optClientiGlobali->setChecked(true);
                 o->optNomenclatorActiv->setChecked(true);
                 o->cmdSalveaza->click();
             });
             ASSERT_TRUE(tabelsetari::ClientiGlobali.da());
         },
         {}},
        {"client salvat neschimbat",
         [&] {
             meniu(comenzi::ClientiLista, [&](QDialog* d) {
                 auto* l = static_cast<frmClienti*>(d);
                 alegeRand(l, "Delta SRL");
                 ferestre::SoferModal client([](QWidget* w) { static_cast<frmClient*>(w)->cmdOK->click(); });
                 l->cmdModifica->click();
                 EXPECT_TRUE(client.aRulat());
             });
         },
         {}},
        {"client sters",
         [&] {
             meniu(comenzi::ClientiLista, [&](QDialog* d) {
                 auto* l = static_cast<frmClienti*>(d);
                 alegeRand(l, "Zeta SRL");
                 raspunsuri->raspuns(mesaje::Yes);
                 l->cmdSterge->click();
             });
             ASSERT_EQ(randuri::numara("select count(*) from clienti where denumire='Zeta SRL'"), 0);
         },
         QStringLiteral("Confirmati stergerea clientului 'Zeta SRL' ?")},
        {"furnizorul de lucru salvat",
         [&] {
             meniu(comenzi::FurnizoriLista, [&](QDialog* d) {
                 auto* l = static_cast<frmFurnizori*>(d);
                 ASSERT_TRUE(l->selecteazaRandFurnizor(idFirma));
                 // the firm's window must not open; were it to, it is closed unsaved
                 ferestre::SoferModal firma([](QWidget* w) { w->close(); });
                 l->cmdModifica->click();
                 EXPECT_FALSE(firma.aRulat()) << "the firm's window opened";
             });
         },
         refuzFurnizor},
    };
    enum class Fel { Modificare, Stornare, Nou };
    int cantitate = 0;
    for (const Drum& d : drumuri) {
        for (const Fel fel : {Fel::Modificare, Fel::Stornare, Fel::Nou}) {
            SCOPED_TRACE(std::string(d.nume) + (fel == Fel::Modificare ? " / modificare"
                                                : fel == Fel::Stornare ? " / stornare"
                                                                       : " / nou"));
            setari::scrie("ClientiGlobali", "False");
            if (randuri::numara("select count(*) from clienti where denumire='Zeta SRL'") == 0)
                randuri::client("Zeta SRL", idFirma);
            ed().antetEditor().incarcaClienti();
            int idf = 0;
            if (fel == Fel::Nou) {
                ed().antetEditor().alegeClient(delta);
                linie(QString::number(++cantitate));  // no two alike: a repeat is refused as one
            } else {
                idf = factura(++numar);
                ASSERT_TRUE(socluri::editor().modificaFactura(idf, fel == Fel::Stornare))
                    << raspunsuri->ultimulText().toStdString();
                // the loaded lines deleted: the firm's window is no longer refused for them
                stergeLiniile();
            }
            const Antet inainte = aratat();
            ASSERT_EQ(inainte.idClient, delta);
            raspunsuri->afisate.clear();
            d.ruleaza();
            if (d.mesaj.isEmpty()) {
                EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
            } else {
                EXPECT_EQ(raspunsuri->ultimulText(),
                          fel == Fel::Nou && d.mesaj == refuzFurnizor ? refuzFurnizorNou : d.mesaj);
            }
            EXPECT_EQ(aratat(), inainte) << "what the editor shows";
            if (fel != Fel::Nou) linie(QString::number(fel == Fel::Stornare ? -++cantitate : ++cantitate));
            const int ultim = bd::scalar("select coalesce(max(id),0) from facturi").toInt();
            raspunsuri->afisate.clear();
            raspunsuri->raspunsuri.clear();
            raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
            ed().controale().cmdInregistreaza->click();
            raspunsuri->raspunsuri.clear();
            const int id =
                bd::scalar("select coalesce(max(id),0) from facturi where id>? or id=?", {ultim, idf}).toInt();
            ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(
                randuri::numara("select count(*) from facturiproduse where idfactura=? and produsdenumire='Var'", {id}),
                1)
                << "registered: " << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(stocat(id), inainte) << raspunsuri->ultimulText().toStdString();
            ASSERT_FALSE(ed().modificareInCurs()) << raspunsuri->ultimulText().toStdString();
        }
    }
}

// A chosen client no longer listed after another window's save leaves the box only with a box saying why; a loaded
// document keeps its own client as its load shows it, listed or not.
TEST_F(EditorSubAlteFerestre, ClientulCareNuMaiEsteInListaPleacaCuUnMesaj) {
    porneste();
    const int beta = randuri::client("Beta Doi SRL", randuri::firma("Firma Gama", {}, "GG"));
    const auto& c = ed().controale();
    auto globali = [&](bool da) {
        meniu(comenzi::OptiuniOptiuni, [da](QDialog* d) {
            auto* o = static_cast<frmOptiuni*>(d);
            (da ? o->optClientiGlobali : o->optClientiSeparati)->setChecked(true);
            o->optNomenclatorActiv->setChecked(true);
            o->cmdSalveaza->click();
        });
    };

    // a new document's client deleted in the client window
    ed().antetEditor().alegeClient(bd::scalar("select id from clienti where denumire='Zeta SRL'").toInt());
    ASSERT_EQ(c.cmbClient->currentText(), "Zeta SRL");
    raspunsuri->afisate.clear();
    meniu(comenzi::ClientiLista, [&](QDialog* d) {
        alegeRand(static_cast<frmClienti*>(d), "Zeta SRL");
        raspunsuri->raspuns(mesaje::Yes);
        static_cast<frmClienti*>(d)->cmdSterge->click();
    });
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Clientul 'Zeta SRL' a fost sters si a fost scos de pe document. Alegeti clientul din nou.");
    EXPECT_EQ(c.cmbClient->currentIndex(), -1);
    EXPECT_EQ(c.cmbClient->currentText(), "");

    // another firm's client chosen while the clients are global, then the clients made the firm's own
    globali(true);
    ed().antetEditor().alegeClient(beta);
    ASSERT_EQ(c.cmbClient->currentText(), "Beta Doi SRL");
    raspunsuri->afisate.clear();
    globali(false);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Clientul 'Beta Doi SRL' nu mai este in lista clientilor furnizorului de lucru (clientii nu mai sunt "
              "globali) si a fost scos de pe document. Alegeti clientul din nou.");
    EXPECT_EQ(c.cmbClient->currentIndex(), -1);

    // a loaded invoice of that client keeps it
    const int idf = documenttest::Document{.idFurnizor = idFirma,
                                           .idClient = beta,
                                           .numar = 70,
                                           .idMoneda = ron,
                                           .linii = {{.produs = QStringLiteral("Ciment")}}}
                        .scrie();
    globali(true);
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false)) << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(aratat().idClient, beta);
    raspunsuri->afisate.clear();
    globali(false);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(aratat().idClient, beta);
    EXPECT_EQ(c.cmbClient->currentText(), "Beta Doi SRL");
}
