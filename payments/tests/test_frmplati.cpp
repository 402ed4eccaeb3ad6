#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <utility>
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/globale.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "documents/modInregistrare.h"
#include "payments/frmEditarePlati.h"
#include "payments/frmPlati.h"
#include "payments/tests/fixtura_incasari.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"
#include "ui/fereastralista.h"

class FereastraPlati : public IncasariTest {
protected:
    void SetUp() override {
        IncasariTest::SetUp();
        sesiune().seteazaMonedaCurenta(ron, 1.0);
        a = cuScadenta(1, 100, QDate(2024, 3, 1));
        b = cuScadenta(2, 50, QDate(2024, 3, 1));
        c = cuScadenta(3, 80, QDate(2024, 3, 15));
    }
    int cuScadenta(int numar, double total, const QDate& scadenta) {
        const int id = factura(numar, total, 0, 0, 0, QDate(2024, 2, numar));
        bd::executa("update facturi set scadenta=? where id=?", {scadenta, id});
        return id;
    }
    static void alegeClient(frmPlati& f, int idClient) {
        const int i = f.cmbClient->findData(idClient);
        ASSERT_GE(i, 0);
        f.cmbClient->setCurrentIndex(i);
        emit f.cmbClient->activated(i);
    }
    static QStringList coloana(const frmPlati& f, int c) {
        QStringList r;
        for (int i = 0; i < f.grdFacturi->rowCount(); ++i) r.append(ferestre::celula(f.grdFacturi, i, c));
        return r;
    }
    // "ion" works at this workstation until the test ends; returns the id of "ana", another workstation's user
    int lucreazaIon() {
        const int ana = randuri::utilizator("ana");
        globale::DateUtilizator eu;
        eu.id = randuri::utilizator("ion");
        eu.numeUtilizator = "ion";
        sesiune().seteazaUtilizator(eu);
        m_utilizatorSchimbat = true;
        return ana;
    }
    void TearDown() override {
        if (m_utilizatorSchimbat) sesiune().seteazaUtilizator({});
        IncasariTest::TearDown();
    }
    int a = 0, b = 0, c = 0;
    bool m_utilizatorSchimbat = false;
};

TEST_F(FereastraPlati, EstimareaPeFereastra) {
    struct Caz {
        bool ceaMaiMare;
        const char* suma;
        QStringList numere, alocari, resturi;
        const char *incasat, *deIncasat, *status;
    } cazuri[] = {
        {true,
         "120",
         {"1", "2", "3"},
         {"100.00", "20.00", "0.00"},
         {"0.00", "30.00", "80.00"},
         "120.00",
         "110.00",
         "Rest de alocat: 0.00"},
        {false,
         "120",
         {"2", "1", "3"},
         {"50.00", "70.00", "0.00"},
         {"0.00", "30.00", "80.00"},
         "120.00",
         "110.00",
         "Rest de alocat: 0.00"},
        {true,
         "300",
         {"1", "2", "3"},
         {"100.00", "50.00", "80.00"},
         {"0.00", "0.00", "0.00"},
         "230.00",
         "0.00",
         "Rest de alocat: 70.00"},
    };
    for (const Caz& k : cazuri) {
        frmPlati f;
        (k.ceaMaiMare ? f.optSumaRestanta : f.optAcoperireIntegrala)->setChecked(true);
        alegeClient(f, client);
        EXPECT_EQ(coloana(f, 2), k.numere);
        f.txtSuma->setText(k.suma);
        f.cmdEstimare->click();
        EXPECT_EQ(coloana(f, 6), k.alocari) << k.suma;
        EXPECT_EQ(coloana(f, 3), k.resturi) << k.suma;
        EXPECT_EQ(f.lblIncasat->text(), k.incasat);
        EXPECT_EQ(f.lblDeIncasat->text(), k.deIncasat);
        EXPECT_EQ(f.lblStatusBar->text(), k.status);
        EXPECT_FALSE(f.cmdEstimare->isEnabled());
        EXPECT_TRUE(f.cmdAnuleaza->isEnabled());
    }
    // a client without open invoices
    frmPlati f;
    alegeClient(f, client2);
    f.txtSuma->setText("100");
    f.cmdEstimare->click();
    EXPECT_EQ(f.lblStatusBar->text(), "Rest de alocat: 100.00");
    EXPECT_TRUE(f.emptyTable());
}

// The invoice date and the due date show in one form, dd/MM/yyyy; an invoice without a due date shows none.
TEST_F(FereastraPlati, DateleFacturilorIntrUnSingurFormat) {
    bd::executa("update facturi set scadenta=? where id=?", {QDate(2027, 1, 16), c});
    const int faraScadenta = factura(4, 10, 0, 0, 0, QDate(2024, 2, 4));
    bd::executa("update facturi set scadenta=null where id=?", {faraScadenta});
    frmPlati f;
    alegeClient(f, client);
    QHash<QString, QStringList> dupaNumar;
    for (int r = 0; r < f.grdFacturi->rowCount(); ++r)
        dupaNumar.insert(ferestre::celula(f.grdFacturi, r, 2),
                         {ferestre::celula(f.grdFacturi, r, 0), ferestre::celula(f.grdFacturi, r, 4)});
    EXPECT_EQ(dupaNumar.value("1"), QStringList({"01/02/2024", "01/03/2024"}));
    EXPECT_EQ(dupaNumar.value("3"), QStringList({"03/02/2024", "16/01/2027"}));
    EXPECT_EQ(dupaNumar.value("4"), QStringList({"04/02/2024", ""}));
}

// On a 1024 x 768 screen the window fits whole, its frame included, and every control shows whole, the order panel's
// long button as well: nothing scrolls or is cut. (The test screen is smaller: the content keeps its size, which is
// the window's on a screen where it fits.)
TEST_F(FereastraPlati, IncapeIntregPeUnEcranDe1024Pe768) {
    frmPlati f;
    f.show();
    QApplication::processEvents();
    const QSize continut = f.pctBackground->size();
    const QSize cadru(2 * 8, 32 + 8);  // a window's frame and title bar, generously
    const QSize ecran(1024, 768), disponibil(1024, 768 - 40);
    EXPECT_LE(continut.width() + cadru.width(), ecran.width());
    EXPECT_LE(continut.height() + cadru.height(), disponibil.height());
    const modGeneral::PotrivireEcran p = modGeneral::calculeazaPotrivire(continut + cadru, ecran, disponibil);
    EXPECT_EQ(p.latime, -1);
    EXPECT_EQ(p.inaltime, -1);
    const QRect fond = f.pctBackground->rect();
    for (QWidget* w : f.pctBackground->findChildren<QWidget*>()) {
        if (w->isHidden() || w->parentWidget() == f.grdFacturi->viewport() || w->window() != &f) continue;
        const QRect r(w->mapTo(f.pctBackground, QPoint(0, 0)), w->size());
        EXPECT_TRUE(fond.contains(r)) << w->objectName().toStdString() << " " << w->metaObject()->className();
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.txtIDComanda, f.cmdBagaIDurileComenzilorInLista, f.lstIDuriComenzi})
        EXPECT_GE(w->width(), w->sizeHint().width() / 2) << w->objectName().toStdString();
    EXPECT_GE(f.cmdBagaIDurileComenzilorInLista->width(), f.cmdBagaIDurileComenzilorInLista->sizeHint().width());
}

TEST_F(FereastraPlati, EditorulDeAlocareSiClipirea) {
    frmPlati f;
    alegeClient(f, client);
    f.txtSuma->setText("100");
    const int r = 2;  // the invoice of 80
    struct Caz {
        const char* text;
        bool enter, acceptat;
        const char *rest, *alocare;
    } cazuri[] = {
        {"30", true, true, "50.00", "30.00"},
        {"90", true, false, "80.00", "0.00"},
        {"-20", true, true, "100.00", "-20.00"},
        {"12,5", false, true, "67.50", "12.50"},
    };
    for (const Caz& k : cazuri) {
        f.deschideEditor(r);
        ASSERT_FALSE(f.txtEdit->isHidden());
        f.txtEdit->setText(k.text);
        f.txtEdit_KeyUp();
        raspunsuri->afisate.clear();
        if (k.enter) {
            EXPECT_EQ(f.txtEdit_Enter(), k.acceptat) << k.text;
        }
        if (!k.acceptat) {
            EXPECT_EQ(raspunsuri->ultimulText(), "Valoare de incasat este negativa!");
            EXPECT_EQ(raspunsuri->afisate.last().titlu, "Incasat>De Incasat");
            EXPECT_EQ(f.txtEdit->text(), "0");
            f.txtEdit_KeyUp();
        }
        if (!k.enter || !k.acceptat) f.txtEdit_LostFocus();
        EXPECT_EQ(ferestre::celula(f.grdFacturi, r, 3), k.rest) << k.text;
        EXPECT_EQ(ferestre::celula(f.grdFacturi, r, 6), k.alocare) << k.text;
        EXPECT_TRUE(f.txtEdit->isHidden());
    }
    // after an estimate gave it 80, typing 80 again is accepted
    f.txtSuma->setText("230");
    f.cmdAnuleaza->click();
    f.cmdEstimare->click();
    f.deschideEditor(r);
    f.txtEdit->setText("80");
    EXPECT_TRUE(f.txtEdit_Enter());
    // the amount box empty: no editor
    f.txtSuma->clear();
    raspunsuri->afisate.clear();
    f.deschideEditor(0);
    EXPECT_EQ(raspunsuri->ultimulText(), "Introduceti suma platita!");
    EXPECT_TRUE(f.txtEdit->isHidden());

    // 500 over 230 remaining blinks; 200 stops it at the next tick
    f.cmdAnuleaza_Click();
    ASSERT_EQ(f.lblDeIncasat->text(), "230.00");
    f.txtSuma->setText("500");
    emit f.txtSuma->textEdited("500");
    EXPECT_TRUE(f.Timer.isActive());
    f.timer_Tick();
    EXPECT_TRUE(f.lblDeIncasat->styleSheet().contains("red"));
    f.txtSuma->setText("200");
    emit f.txtSuma->textEdited("200");
    f.restDePlata();
    EXPECT_FALSE(f.clipeste(0));
    EXPECT_TRUE(f.Timer.isActive()) << "a cleared flag counts at the next tick";
    f.timer_Tick();
    EXPECT_FALSE(f.Timer.isActive());
}

TEST_F(FereastraPlati, AutoInregistreazaRestulListat) {
    frmPlati f;
    alegeClient(f, client);
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    f.txtNumar->setText("OP 5");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAuto->click();
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    EXPECT_DOUBLE_EQ(incasat(b), 50);
    EXPECT_DOUBLE_EQ(incasat(c), 80);
    EXPECT_EQ(f.lblStatusBar->text(), "Incasarea a fost inregistrata cu succes.");
    EXPECT_TRUE(f.emptyTable()) << "paid invoices leave the open list";
}

// After a registration the client's invoices are read again and the status line keeps saying it was stored, until an
// amount is typed for the next payment.
TEST_F(FereastraPlati, InregistrareaRamaneSpusaPanaLaUrmatoareaSuma) {
    frmPlati f;
    alegeClient(f, client);
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    f.txtNumar->setText("OP 8");
    f.txtSuma->setText("30");
    f.cmdEstimare->click();
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdInregistreaza->click();
    EXPECT_EQ(coloana(f, 3), (QStringList{"70.00", "50.00", "80.00"})) << "the invoices as stored";
    EXPECT_EQ(f.lblStatusBar->text(), "Incasarea a fost inregistrata cu succes.");
    f.cmdAnuleaza->click();
    EXPECT_EQ(f.lblStatusBar->text(), "Incasarea a fost inregistrata cu succes.") << "nothing typed yet";
    f.txtSuma->setText("10");
    f.cmdEstimare->click();
    EXPECT_EQ(f.lblStatusBar->text(), "Rest de alocat: 0.00");
}

TEST_F(FereastraPlati, BlocareaClientuluiPeDouaStatii) {
    const int ana = lucreazaIon();
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    ASSERT_TRUE(blocari::adaugaBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient));
    {
        frmPlati f;
        alegeClient(f, client);
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Platile pentru clientul Client Unu sunt in curs de modificare de catre utilizatorul ana!!!\r\n"
                  "Va rugam sa asteptati pana cand utilizatorul termina de operat!");
        EXPECT_EQ(f.idClientBlocat(), 0);
        EXPECT_FALSE(f.emptyTable()) << "the refused client stays listed";
    }
    blocari::stergeBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient);
    const int x2 = factura(9, 10, 0, client2);
    (void)x2;
    frmPlati f;
    alegeClient(f, client);
    EXPECT_EQ(f.idClientBlocat(), client);
    EXPECT_TRUE(blocari::existaBlocare(client, CodOperatieBlocare::PlatiClient));
    // the other workstation is refused
    EXPECT_FALSE(blocari::adaugaBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient));
    // two minutes, renewed all along whatever has the focus: still held
    ceas::seteaza(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    f.TimerLock_Timer();
    for (int i = 0; i < 12; ++i) {
        ceas::avanseaza(10);
        f.TimerLock_Timer();
        blocari::stergeBlocariExpirate(30);
        ASSERT_TRUE(blocari::existaBlocare(client, CodOperatieBlocare::PlatiClient)) << i;
    }
    EXPECT_FALSE(blocari::adaugaBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient));
    // X -> Y frees X at once
    alegeClient(f, client2);
    EXPECT_EQ(f.idClientBlocat(), client2);
    EXPECT_FALSE(blocari::existaBlocare(client, CodOperatieBlocare::PlatiClient));
    EXPECT_TRUE(blocari::adaugaBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient));
    // a registration whose lock was taken meanwhile is refused and writes nothing
    bd::executa("delete from blocari");
    ASSERT_TRUE(blocari::adaugaBlocare(statie.db(), ana, client2, CodOperatieBlocare::PlatiClient));
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    f.txtNumar->setText("OP 6");
    f.txtSuma->setText("10");
    f.cmdEstimare->click();
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdInregistreaza->click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Platile pentru clientul Client Doi"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
}

// The client is chosen while the currency lists none of its invoices; the currency changed then lists them.
// The window holds the client from its choice: its own payment goes through; a second workstation
// holding the client refuses the choice by name, and the invoices then listed take no payment.
TEST_F(FereastraPlati, ClientulAlesInAltaMonedaRamaneAlFerestrei) {
    const int ana = lucreazaIon();
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    const QString refuz =
        "Platile pentru clientul Client Unu sunt in curs de modificare de catre utilizatorul ana!!!"
        "\r\nVa rugam sa asteptati pana cand utilizatorul termina de operat!";
    for (const bool altaStatie : {false, true}) {
        SCOPED_TRACE(altaStatie);
        if (altaStatie) {
            ASSERT_TRUE(blocari::adaugaBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient));
        }
        const int platiInainte = randuri::numara("select count(*) from plati");
        {
            frmPlati f;
            f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findData(eur));
            raspunsuri->afisate.clear();
            alegeClient(f, client);
            ASSERT_TRUE(f.emptyTable());
            EXPECT_EQ(f.idClientBlocat(), altaStatie ? 0 : client);
            if (altaStatie) {
                EXPECT_EQ(raspunsuri->ultimulText(), refuz);
            }
            f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findData(ron));
            ASSERT_FALSE(f.emptyTable());
            f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
            f.txtNumar->setText("OP 3");
            f.txtSuma->setText("120");
            EXPECT_EQ(f.cmdEstimare->isEnabled(), !altaStatie);
            EXPECT_EQ(f.cmdInregistreaza->isEnabled(), !altaStatie);
            f.cmdEstimare->click();
            raspunsuri->afisate.clear();
            raspunsuri->raspuns(mesaje::Yes);
            f.cmdInregistreaza->click();
            EXPECT_FALSE(raspunsuri->aAfisat("sunt in curs de modificare")) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(randuri::numara("select count(*) from plati"), platiInainte + (altaStatie ? 0 : 1));
        }
        EXPECT_EQ(blocari::existaBlocare(client, CodOperatieBlocare::PlatiClient), altaStatie)
            << "the window let go of its own lock only";
    }
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    EXPECT_DOUBLE_EQ(incasat(b), 20);
}

// A client held by another workstation: its choice is refused, the client stays chosen and listed, but no
// amount can be typed, estimated or registered for it until the window holds a client again.
TEST_F(FereastraPlati, ClientulRefuzatNuPrimesteIncasari) {
    const int ana = lucreazaIon();
    factura(9, 10, 0, client2);
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    ASSERT_TRUE(blocari::adaugaBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient));
    frmPlati f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    const QList<QWidget*> introducere{f.txtSuma, f.txtNumar,         f.cmbDocument, f.cmbMoneda,      f.cmdEstimare,
                                      f.cmdAuto, f.cmdInregistreaza, f.grdFacturi,  f.optSumaRestanta};
    const auto incercaPlata = [&] {
        f.txtSuma->clear();
        QTest::keyClicks(f.txtSuma, "120");
        QTest::mouseClick(f.cmdEstimare, Qt::LeftButton);
        QTest::mouseClick(f.cmdInregistreaza, Qt::LeftButton);
    };
    for (int runda = 0; runda < 2; ++runda) {  // refused again when chosen again after another client
        SCOPED_TRACE(runda);
        raspunsuri->afisate.clear();
        alegeClient(f, client);
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Platile pentru clientul Client Unu sunt in curs de modificare de catre utilizatorul ana!!!\r\n"
                  "Va rugam sa asteptati pana cand utilizatorul termina de operat!");
        EXPECT_EQ(f.cmbClient->currentData().toInt(), client) << "the refused client stays chosen";
        EXPECT_EQ(coloana(f, 2), QStringList({"1", "2", "3"})) << "and listed";
        EXPECT_EQ(f.idClientBlocat(), 0);
        for (const QWidget* w : introducere) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.cmbClient->isEnabled());
        EXPECT_TRUE(f.cmbTipFacturi->isEnabled());
        incercaPlata();
        EXPECT_EQ(f.txtSuma->text(), "");
        EXPECT_EQ(coloana(f, 6), QStringList({"0.00", "0.00", "0.00"}));
        EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
        EXPECT_EQ(randuri::numara("select count(*) from blocari where idutilizator<>?", {ana}), 0);
        // another client is held at once, and with it the entry comes back
        alegeClient(f, client2);
        EXPECT_EQ(f.idClientBlocat(), client2);
        for (const QWidget* w : introducere) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    // once the other workstation lets go, the client is taken and paid
    blocari::stergeBlocare(statie.db(), ana, client, CodOperatieBlocare::PlatiClient);
    alegeClient(f, client);
    ASSERT_EQ(f.idClientBlocat(), client);
    f.txtNumar->setText("OP 4");
    raspunsuri->raspuns(mesaje::Yes);
    incercaPlata();
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 1);
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    EXPECT_DOUBLE_EQ(incasat(b), 20);
}

// The refusal names the holder as stored; a holder that cannot be named (a user since deleted) is
// another workstation, both when the client is chosen and when a registration finds its lock taken.
TEST_F(FereastraPlati, RefuzulNumesteDetinatorulSauAltaStatie) {
    const int ana = lucreazaIon();
    const int plecat = randuri::utilizator("plecat");
    bd::executa("delete from utilizatori where id=?", {plecat});
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    const std::pair<int, QString> cazuri[] = {{ana, "utilizatorul ana"}, {plecat, "alta statie de lucru"}};
    for (const auto& [detinator, cine] : cazuri) {
        SCOPED_TRACE(cine.toStdString());
        const QString refuz = "Platile pentru clientul Client Unu sunt in curs de modificare de catre " + cine +
                              "!!!\r\nVa rugam sa asteptati pana cand utilizatorul termina de operat!";
        bd::executa("delete from blocari");
        ASSERT_TRUE(blocari::adaugaBlocare(statie.db(), detinator, client, CodOperatieBlocare::PlatiClient));
        {
            frmPlati f;
            raspunsuri->afisate.clear();
            alegeClient(f, client);
            EXPECT_EQ(raspunsuri->ultimulText(), refuz);
        }
        blocari::stergeBlocare(statie.db(), detinator, client, CodOperatieBlocare::PlatiClient);
        frmPlati f;
        alegeClient(f, client);
        ASSERT_EQ(f.idClientBlocat(), client);
        f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
        f.txtNumar->setText("OP 5");
        f.txtSuma->setText("10");
        f.cmdEstimare->click();
        // the window's rows lapse and the other workstation takes the client
        bd::executa("delete from blocari");
        ASSERT_TRUE(blocari::adaugaBlocare(statie.db(), detinator, client, CodOperatieBlocare::PlatiClient));
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::Yes);
        f.cmdInregistreaza->click();
        EXPECT_EQ(raspunsuri->ultimulText(), refuz);
        EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
        EXPECT_FALSE(f.cmdInregistreaza->isEnabled());
        EXPECT_EQ(f.idClientBlocat(), 0);
    }
}

TEST_F(FereastraPlati, ListaIncasarilorAnuleaza) {
    frmPlati p;
    alegeClient(p, client);
    p.cmbDocument->setCurrentIndex(p.cmbDocument->findText("Ordin de plata"));
    p.txtNumar->setText("OP 7");
    p.txtSuma->setText("120");
    p.cmdEstimare->click();
    raspunsuri->raspuns(mesaje::Yes);
    p.cmdInregistreaza->click();
    ASSERT_EQ(randuri::numara("select count(*) from plati"), 1);
    sesiune().seteazaDrepturi(true, true);
    frmEditarePlati l;
    ASSERT_EQ(ferestre::celula(l.grdDocumente, 0, 1), "OP 7");
    EXPECT_EQ(l.grdFacturi->rowCount(), 2);
    // "Chitanta" as the type of a bank payment is refused
    l.cmbDocument->setCurrentIndex(l.cmbDocument->findText("Chitanta"));
    l.cmdSalvare->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se poate modifica tipul documentului in chitanta!");
    raspunsuri->raspuns(mesaje::Yes);
    l.cmdAnuleaza->click();
    EXPECT_TRUE(raspunsuri->afisate.last().text.endsWith("\r\nSuma: 120.00 ?"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_DOUBLE_EQ(incasat(a), 0);
    EXPECT_DOUBLE_EQ(incasat(b), 0);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
    raspunsuri->afisate.clear();
    l.cmdAnuleaza->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati un document pentru a-l anula");
}

// An invoice of the payment held by another transaction (another desk's, or a lost link the desk cannot end): the
// cancel waits a bounded time with the wait shown, is cut with one box naming the cause, changes nothing, and goes
// through once the other has ended.
TEST_F(FereastraPlati, AnulareaPeRanduriTinuteAsteaptaLimitatSiSeReia) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    frmPlati p;
    alegeClient(p, client);
    p.cmbDocument->setCurrentIndex(p.cmbDocument->findText("Ordin de plata"));
    p.txtNumar->setText("OP 7");
    p.txtSuma->setText("120");
    p.cmdEstimare->click();
    raspunsuri->raspuns(mesaje::Yes);
    p.cmdInregistreaza->click();
    ASSERT_EQ(randuri::numara("select count(*) from plati"), 1);
    sesiune().seteazaDrepturi(true, true);
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("altaStatie")); });
    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
    ASSERT_TRUE(alta.transaction());
    bd::executa(alta, "update facturi set incasat=incasat where id=?", {b});
    frmEditarePlati l;
    ASSERT_EQ(ferestre::celula(l.grdDocumente, 0, 1), "OP 7");
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes);
    l.cmdAnuleaza->click();
    // the question, then the cut
    ASSERT_TRUE(taiereaSpusa(*raspunsuri, scriere::EroareDateOcupate().descriere, 2));
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    EXPECT_DOUBLE_EQ(incasat(b), 20);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 1);
    EXPECT_EQ(randuri::numara("select count(*) from platifacturi"), 2);

    ASSERT_TRUE(alta.rollback());
    raspunsuri->afisate.clear();
    raspunsuri->asteptari.clear();
    raspunsuri->raspuns(mesaje::Yes);
    l.cmdAnuleaza->click();
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(raspunsuri->afisate.size(), 1) << "the question alone: " << raspunsuri->ultimulText().toStdString();
    EXPECT_DOUBLE_EQ(incasat(a), 0);
    EXPECT_DOUBLE_EQ(incasat(b), 0);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
}

// A payment type typed as the collection is written is stored as the field is left. The payment's number changed
// in the payments list while another desk holds its row: the save waits a bounded time with the wait shown, is cut
// with one box naming the cause, changes nothing, and goes through once the other has ended.
TEST_F(FereastraPlati, TipulNouSiModificareaPlatiiPeRandTinutAsteaptaLimitat) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    frmPlati p;
    alegeClient(p, client);
    p.cmbDocument->setEditText("Cambie");
    QFocusEvent iesire(QEvent::FocusOut);
    QApplication::sendEvent(p.cmbDocument, &iesire);
    ASSERT_EQ(randuri::numara("select count(*) from tipuridocplati where denumire='Cambie'"), 1);
    EXPECT_EQ(p.cmbDocument->currentText(), "Cambie");
    p.txtNumar->setText("BO 1");
    p.txtSuma->setText("120");
    p.cmdEstimare->click();
    raspunsuri->raspuns(mesaje::Yes);
    p.cmdInregistreaza->click();
    ASSERT_EQ(randuri::numara("select count(*) from plati"), 1);
    const int idPlata = bd::scalar("select id from plati").toInt();
    sesiune().seteazaDrepturi(true, true);
    frmEditarePlati l;
    ASSERT_EQ(ferestre::celula(l.grdDocumente, 0, 1), "BO 1");
    const auto numar = [&] { return bd::scalar("select numar from plati where id=?", {idPlata}).toString(); };
    {
        RanduriTinute altaStatie("update plati set numar=numar where id=?", {idPlata});
        ASSERT_TRUE(altaStatie.tine());
        l.txtNumar->setText("BO 2");
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();
        l.cmdSalvare->click();
        EXPECT_FALSE(altaStatie.expirat()) << "the window waited for the other desk";
        ASSERT_TRUE(taiereaSpusa(*raspunsuri, scriere::EroareDateOcupate().descriere, 1));
        EXPECT_EQ(numar(), "BO 1");
    }
    raspunsuri->afisate.clear();
    raspunsuri->asteptari.clear();
    l.txtNumar->setText("BO 2");
    l.cmdSalvare->click();
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(numar(), "BO 2");
}

TEST_F(FereastraPlati, SortareaPastreazaAlocarileSiRestulFiecareiFacturi) {
    frmPlati f;
    alegeClient(f, client);
    f.txtSuma->setText("120");
    f.cmdEstimare->click();
    ASSERT_EQ(coloana(f, 6), (QStringList{"100.00", "20.00", "0.00"}));
    // the editor open on the invoice of 80 (row 2) while the grid is sorted
    f.deschideEditor(2);
    f.txtEdit->setText("30");
    f.txtEdit_KeyUp();
    // by number, descending (a click on an ascending column turns it)
    auto* antet = f.grdFacturi->horizontalHeader();
    emit antet->sectionClicked(2);
    if (coloana(f, 2).first() != "3") emit antet->sectionClicked(2);
    ASSERT_EQ(coloana(f, 2), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(coloana(f, 7), (QStringList{QString::number(c), QString::number(b), QString::number(a)}));
    EXPECT_EQ(coloana(f, 6), (QStringList{"0.00", "20.00", "100.00"})) << "each allocation stays with its invoice";
    EXPECT_EQ(coloana(f, 3), (QStringList{"50.00", "30.00", "0.00"}));
    // the open editor still belongs to the invoice of 80, now on row 0
    ASSERT_TRUE(f.txtEdit_Enter());
    EXPECT_EQ(ferestre::celula(f.grdFacturi, 0, 6), "30.00");
    EXPECT_EQ(ferestre::celula(f.grdFacturi, 0, 3), "50.00");
    EXPECT_EQ(f.lblIncasat->text(), "150.00");
    // a hand allocation is checked against the remainder the sorted row's invoice was loaded with:
    // 90 on the invoice of 100 (now row 2) leaves 10, it is not refused against the 80 of the first row
    f.txtSuma->setText("140");
    f.deschideEditor(2);
    f.txtEdit->setText("90");
    raspunsuri->afisate.clear();
    EXPECT_TRUE(f.txtEdit_Enter()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(ferestre::celula(f.grdFacturi, 2, 3), "10.00");
    // the registration pays each invoice what its own row shows
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    f.txtNumar->setText("OP 9");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdInregistreaza->click();
    EXPECT_DOUBLE_EQ(incasat(a), 90);
    EXPECT_DOUBLE_EQ(incasat(b), 20);
    EXPECT_DOUBLE_EQ(incasat(c), 30);
}

TEST_F(FereastraPlati, ClientAdaugatAjungeInListaLaReimprospatare) {
    frmPlati f;
    alegeClient(f, client);
    ASSERT_EQ(f.grdFacturi->rowCount(), 3);
    // a client added meanwhile (the main window's add-client command, or another workstation):
    // the window takes no hand-back, its list follows at the refresh
    const int nou = randuri::client(QStringLiteral("Client Nou"), firma);
    EXPECT_LT(f.cmbClient->findData(nou), 0);
    f.cmdRefresh_Click();
    EXPECT_GE(f.cmbClient->findData(nou), 0);
    EXPECT_EQ(f.cmbClient->currentIndex(), -1) << "the selection is lost";
    EXPECT_EQ(coloana(f, 2), (QStringList{"1", "2", "3"})) << "the grid keeps its rows";
    // a window opened afterwards lists it from the start
    frmPlati g;
    EXPECT_GE(g.cmbClient->findData(nou), 0);
}

TEST_F(FereastraPlati, DubluClicPeFacturaPlatitaOArata) {
    frmPlati p;
    alegeClient(p, client);
    p.cmbDocument->setCurrentIndex(p.cmbDocument->findText("Ordin de plata"));
    p.txtNumar->setText("OP 8");
    p.txtSuma->setText("120");
    p.cmdEstimare->click();
    raspunsuri->raspuns(mesaje::Yes);
    p.cmdInregistreaza->click();
    ASSERT_EQ(randuri::numara("select count(*) from plati"), 1);
    tabelsetari::TextPreferential.scrieDaNu(true);
    tabelsetari::TextPreferentialValoare.scrieText(QStringLiteral("Pret preferential"));
    bd::executa("update facturi set aretva=1 where id=?", {a});
    frmEditarePlati l;
    ASSERT_EQ(l.grdFacturi->rowCount(), 2);
    const int r = ferestre::celula(l.grdFacturi, 0, 6).toInt() == a ? 0 : 1;
    emit l.grdFacturi->cellDoubleClicked(r, 1);
    ASSERT_EQ(vizualizator.documente.size(), 1);
    const rapoarte::CerereDocument d = vizualizator.documente.first();
    EXPECT_EQ(d.mod, rapoarte::Mod::Previzualizare);
    EXPECT_EQ(d.idFactura, a);
    EXPECT_EQ(d.idFurnizor, firma);
    EXPECT_EQ(d.documente, rapoarte::Documente::Facturi);
    EXPECT_TRUE(d.cuTva);
    EXPECT_FALSE(d.tvaPerProdus);
    EXPECT_EQ(d.textPreferential, "Pret preferential");
    // the invoice's stored VAT layout, whatever the firm's status became since
    sesiune().seteazaFirma(Sesiune::Firma{firma, QStringLiteral("Alfa"), false, false});
    tabelsetari::TextPreferential.scrieDaNu(false);
    l.grdFacturi_DblClick(r);
    ASSERT_EQ(vizualizator.documente.size(), 2);
    EXPECT_TRUE(vizualizator.documente.last().cuTva) << "stored with VAT";
    EXPECT_TRUE(vizualizator.documente.last().textPreferential.isEmpty());
    sesiune().seteazaFirma(Sesiune::Firma{firma, QStringLiteral("Alfa"), true, false});
    bd::executa("update facturi set aretva=0 where id=?", {a});
    l.grdFacturi_DblClick(r);
    ASSERT_EQ(vizualizator.documente.size(), 3);
    EXPECT_FALSE(vizualizator.documente.last().cuTva) << "stored without VAT";
    // a blank row previews nothing
    bd::executa("delete from platifacturi");
    l.cmdRefresh_Click();
    ASSERT_TRUE(ferestre::celula(l.grdFacturi, 0, 0).isEmpty());
    l.grdFacturi_DblClick(0);
    l.grdFacturi_DblClick(-1);
    EXPECT_EQ(vizualizator.documente.size(), 3);
}

// "Total incasat:" adds the amounts of the payments selected by the mouse, a shift-click extending the
// rows, and shows the sum whole at 1366x768.
TEST_F(FereastraPlati, TotalIncasatAlPlatilorSelectate) {
    for (const auto& [numar, suma] : {std::pair{"OP 7", "120"}, {"OP 8", "30.5"}}) {
        frmPlati p;
        alegeClient(p, client);
        p.cmbDocument->setCurrentIndex(p.cmbDocument->findText("Ordin de plata"));
        p.txtNumar->setText(numar);
        p.txtSuma->setText(suma);
        p.cmdEstimare->click();
        raspunsuri->raspuns(mesaje::Yes);
        p.cmdInregistreaza->click();
    }
    ASSERT_EQ(randuri::numara("select count(*) from plati"), 2);
    frmEditarePlati l;
    l.resize(1366 - 16, 728 - 38);
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    QTableWidget* g = l.grdDocumente;
    ASSERT_EQ(g->rowCount(), 2);
    auto clic = [&](int rand, Qt::KeyboardModifiers taste = {}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, taste, g->visualRect(g->model()->index(rand, 1)).center());
        QCoreApplication::processEvents();
    };
    clic(1);
    EXPECT_EQ(l.lblTotalIncasat->text(), ferestre::celula(g, 1, 4));
    clic(0);
    EXPECT_EQ(l.lblTotalIncasat->text(), ferestre::celula(g, 0, 4));
    clic(1, Qt::ShiftModifier);
    EXPECT_EQ(l.lblTotalIncasat->text(), "150.50");
    EXPECT_TRUE(l.lblTotalIncasat->isVisible());
    EXPECT_EQ(ferestre::legendeTaiate(&l), QStringList());
}

// Payments in two currencies selected together: the total is in lei, each at its invoices' stored rate.
TEST_F(FereastraPlati, TotalIncasatInLeiLaCursulFiecareiPlati) {
    const int euro = factura(20, 1000, 0, 0, eur);
    bd::executa("update facturi set curs=5 where id=?", {euro});
    const int op = bd::scalar("select id from tipuridocplati where denumire='Ordin de plata'").toInt();
    const auto plata = [&](int idFactura, double suma, int idMoneda, const QDate& data) {
        modInregistrare::Incasare i;
        i.idFurnizor = firma;
        i.data = data;
        i.idMoneda = idMoneda;
        i.suma = suma;
        i.alocari = {{idFactura, suma}};
        i.cuChitanta = false;
        i.document = op;
        i.numarPlata = "OP";
        ASSERT_EQ(modInregistrare::scrieIncasare(i).stare, modInregistrare::ScriereIncasare::Scris);
    };
    plata(a, 100, ron, QDate(2024, 3, 3));
    plata(euro, 459.80, eur, QDate(2024, 3, 2));
    plata(b, 42, ron, QDate(2024, 3, 1));
    frmEditarePlati l;
    ASSERT_EQ(l.grdDocumente->rowCount(), 3);
    EXPECT_EQ(ferestre::celula(l.grdDocumente, 1, 4), "459.80");
    l.grdDocumente->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 5), true);
    EXPECT_EQ(l.lblTotalIncasat->text(), "2441.00");
    bool legenda = false;
    for (const QLabel* e : l.findChildren<QLabel*>()) legenda = legenda || e->text() == "Total incasat (lei):";
    EXPECT_TRUE(legenda);
    // the header's order moves the rows: the euro payment is still counted in lei
    emit l.grdDocumente->horizontalHeader()->sectionClicked(4);
    int randEuro = -1;
    for (int r = 0; r < 3; ++r)
        if (ferestre::celula(l.grdDocumente, r, 4) == "459.80") randEuro = r;
    ASSERT_GE(randEuro, 0);
    ASSERT_NE(randEuro, 1) << "the order moved it";
    l.grdDocumente->setCurrentCell(randEuro, 0);
    EXPECT_EQ(l.lblTotalIncasat->text(), "2299.00");
}

// Three partial payments of 100.00 EUR of one invoice at 4.97715: together they are what the statements show the
// invoice collected, 300.00 EUR in lei by the one definition, 1,493.15 (never three times 497.72, 1,493.16); with a
// payment in lei of another invoice beside them, that one's amount added.
TEST_F(FereastraPlati, TotalIncasatEsteCelAlSituatiilor) {
    const int euro = documenttest::Document{.idFurnizor = firma,
                                            .idClient = client,
                                            .serie = "A",
                                            .numar = 20,
                                            .platitor = false,
                                            .idMoneda = eur,
                                            .curs = 4.97715,
                                            .linii = {},
                                            .totaluri = documenttest::Document::total(1000)}
                         .scrie();
    const int op = bd::scalar("select id from tipuridocplati where denumire='Ordin de plata'").toInt();
    const auto plata = [&](int idFactura, double suma, int idMoneda, int zi) {
        modInregistrare::Incasare i;
        i.idFurnizor = firma;
        i.data = QDate(2024, 3, zi);
        i.idMoneda = idMoneda;
        i.suma = suma;
        i.alocari = {{idFactura, suma}};
        i.cuChitanta = false;
        i.document = op;
        i.numarPlata = QStringLiteral("OP %1").arg(zi);
        ASSERT_EQ(modInregistrare::scrieIncasare(i).stare, modInregistrare::ScriereIncasare::Scris);
    };
    for (const int zi : {1, 2, 3}) plata(euro, 100, eur, zi);
    const double situatii = bd::scalar("select " + expresiiSql::inLei("incasat", "coalesce(nullif(curs, 0), 1)") +
                                           " from facturi where id=?",
                                       {euro})
                                .toDouble();
    ASSERT_DOUBLE_EQ(situatii, 1493.15);
    frmEditarePlati l;
    ASSERT_EQ(l.grdDocumente->rowCount(), 3);
    l.grdDocumente->selectAll();
    EXPECT_EQ(l.lblTotalIncasat->text(), "1493.15");
    l.grdDocumente->setCurrentCell(1, 0);
    EXPECT_EQ(l.lblTotalIncasat->text(), "497.72") << "one payment alone";

    plata(a, 42, ron, 4);
    l.cmdRefresh_Click();
    ASSERT_EQ(l.grdDocumente->rowCount(), 4);
    l.grdDocumente->selectAll();
    EXPECT_EQ(l.lblTotalIncasat->text(), "1535.15");
}

// 500 lei paid over invoices of two clients: the list shows the payment once and "Total incasat" counts
// it once, whether the selection is the row or the whole list.
TEST_F(FereastraPlati, PlataPeDoiClientiSeNumaraOdata) {
    const int doi = factura(30, 300, 0, client2);
    modInregistrare::Incasare i;
    i.idFurnizor = firma;
    i.data = QDate(2024, 3, 4);
    i.idMoneda = ron;
    i.suma = 500;
    i.alocari = {{a, 100}, {doi, 300}, {c, 80}, {b, 20}};
    i.cuChitanta = false;
    i.document = bd::scalar("select id from tipuridocplati where denumire='Ordin de plata'").toInt();
    i.numarPlata = "OP 9";
    ASSERT_EQ(modInregistrare::scrieIncasare(i).stare, modInregistrare::ScriereIncasare::Scris);
    frmEditarePlati l;
    ASSERT_EQ(l.grdDocumente->rowCount(), 1);
    EXPECT_EQ(ferestre::celula(l.grdDocumente, 0, 3), "Client Unu");
    EXPECT_EQ(ferestre::celula(l.grdDocumente, 0, 4), "500.00");
    EXPECT_EQ(l.grdFacturi->rowCount(), 4) << "every invoice it paid, of both clients";
    l.grdDocumente->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 5), false);
    l.grdDocumente->selectAll();
    EXPECT_EQ(l.lblTotalIncasat->text(), "500.00");
}

// The keyboard moves the current cell: the allocation editor opens over the new row, as a click opens it.
TEST_F(FereastraPlati, EditorulDeAlocareUrmeazaTastatura) {
    frmPlati f;
    alegeClient(f, client);
    f.txtSuma->setText("100");
    f.show();
    QApplication::setActiveWindow(&f);
    f.grdFacturi->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.grdFacturi->hasFocus(); }));
    ASSERT_EQ(f.grdFacturi->currentRow(), 0);
    EXPECT_TRUE(f.txtEdit->isHidden()) << "the list's own load opens nothing";
    QTest::keyClick(f.grdFacturi, Qt::Key_Down);
    ASSERT_FALSE(f.txtEdit->isHidden());
    EXPECT_EQ(f.txtEdit->geometry(), f.grdFacturi->visualItemRect(f.grdFacturi->item(1, 6)));
    // typed and confirmed without the mouse
    QTest::keyClicks(f.txtEdit, "20");
    f.txtEdit_KeyUp();
    ASSERT_TRUE(f.txtEdit_Enter());
    EXPECT_EQ(ferestre::celula(f.grdFacturi, 1, 6), "20.00");
    EXPECT_EQ(f.lblIncasat->text(), "20.00");
    // a header click moves rows, not the operator: no editor
    f.grdFacturi->setFocus();
    emit f.grdFacturi->horizontalHeader()->sectionClicked(2);
    EXPECT_TRUE(f.txtEdit->isHidden());
}

// A read that fails names what the window was doing: its opening, a client's invoices.
TEST_F(FereastraPlati, EroareaNumesteCitireaEsuata) {
    struct Caz {
        QString tabel, coloana, mesaj;
        bool alegeClient;
    };
    const Caz cazuri[] = {
        {"tipuridocplati", "denumire", "Eroare deschidere fereastra incasari: ", false},
        {"monezi", "nume", "Eroare deschidere fereastra incasari: ", false},
        {"facturi", "scadenta", "Eroare incarcare facturi client: ", true},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.mesaj.toStdString());
        raspunsuri->afisate.clear();
        {
            randuri::ColoanaLipsa lipsa(c.tabel, c.coloana);
            frmPlati f;
            if (c.alegeClient) alegeClient(f, client);
        }
        EXPECT_TRUE(raspunsuri->aAfisat(c.mesaj)) << raspunsuri->ultimulText().toStdString();
        for (const auto& m : raspunsuri->afisate) EXPECT_FALSE(m.text.startsWith("Eroare: ")) << m.text.toStdString();
    }
}

// Large amounts read to the ban wherever the window shows them: an allocation estimated or typed, what is left of the
// invoice, its collected amount once stored, the confirmation; no binary digits past the two decimals.
TEST_F(FereastraPlati, SumeleMariSeArataLaBan) {
    const int mare = factura(7, 2585794569.05, 0, client2);
    frmPlati f;
    alegeClient(f, client2);
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    const struct {
        bool estimata;
        QString suma, rest, anterior;
    } plati[] = {{true, "1234567.89", "2584560001.16", "0.00"}, {false, "2584560001.16", "0.00", "1234567.89"}};
    int numar = 0;
    for (const auto& p : plati) {
        SCOPED_TRACE(p.suma.toStdString());
        ASSERT_EQ(f.grdFacturi->rowCount(), 1);
        EXPECT_EQ(ferestre::celula(f.grdFacturi, 0, 5), p.anterior);
        f.txtSuma->setText(p.suma);
        if (p.estimata) {
            f.cmdEstimare->click();
        } else {
            f.deschideEditor(0);
            f.txtEdit->setText(p.suma);
            f.txtEdit_KeyUp();
            ASSERT_TRUE(f.txtEdit_Enter());
        }
        EXPECT_EQ(ferestre::celula(f.grdFacturi, 0, 6), p.suma);
        EXPECT_EQ(ferestre::celula(f.grdFacturi, 0, 3), p.rest);
        EXPECT_EQ(f.lblIncasat->text(), p.suma);
        EXPECT_EQ(f.lblStatusBar->text(), "Rest de alocat: 0.00");
        f.txtNumar->setText(QStringLiteral("OP %1").arg(++numar));
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::Yes);
        f.cmdInregistreaza->click();
        ASSERT_FALSE(raspunsuri->afisate.isEmpty());
        EXPECT_EQ(raspunsuri->afisate.first().text, "Ati operat urmatoarea incasare:\r\nFactura: A7 , Suma: " + p.suma +
                                                        "\r\nTotal: " + p.suma +
                                                        "\r\nConfirmati corectitudinea datelor ?");
        if (&p == &plati[0]) continue;
        // paid in full: listed among all the invoices, with what it collected
        f.cmbTipFacturi->setCurrentIndex(f.cmbTipFacturi->findText("Toate facturile"));
        ASSERT_EQ(f.grdFacturi->rowCount(), 1);
        EXPECT_EQ(ferestre::celula(f.grdFacturi, 0, 5), "2585794569.05");
    }
    EXPECT_DOUBLE_EQ(incasat(mare), 2585794569.05);
}
