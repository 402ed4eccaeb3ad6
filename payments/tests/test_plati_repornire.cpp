#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/fundal.h"
#include "core/globale.h"
#include "core/sesiune.h"
#include "payments/frmPlati.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "testsupport/serverprivat.h"
#include "testsupport/statie.h"

// The payments window on a Firebird server of the test's own, restarted or killed under it: a lost connection is
// told as such, never as another workstation's lock, and the window's own lock lapsed meanwhile is taken back.

namespace {

class PlatiRepornireTest : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        if (!ServerTest::dinMediu().disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        const QString cale = srv_.bazaNoua(QStringLiteral("plati"));
        ASSERT_FALSE(cale.isEmpty());
        const auto r = modBazaDate::deschideConexiune(srv_.sirConexiune(cale));
        ASSERT_TRUE(r) << r.descriere.toStdString();
        ceas::seteaza(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        firma = randuri::firma(QStringLiteral("Alfa"));
        client = randuri::client(QStringLiteral("Client Unu"), firma);
        client2 = randuri::client(QStringLiteral("Client Doi"), firma);
        ron = bd::scalar(QStringLiteral("select idmoneda from monezi where nume='RON'")).toInt();
        sesiune().seteazaFirma(Sesiune::Firma{firma, QStringLiteral("Alfa"), true, false});
        sesiune().seteazaMonedaCurenta(ron, 1.0);
        globale::DateUtilizator eu;
        eu.id = randuri::utilizator(QStringLiteral("ion"));
        eu.numeUtilizator = QStringLiteral("ion");
        sesiune().seteazaUtilizator(eu);
        for (int numar : {1, 2}) factura(numar, client);
        factura(9, client2);
    }
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
        EXPECT_TRUE(terminaActiunea());
        sesiune().seteazaUtilizator({});
        modBazaDate::inchideConexiune();
        srv_.opreste();
        MediuTest::TearDown();
    }
    void factura(int numar, int idClient) const {
        documenttest::Document{.idFurnizor = firma,
                               .idClient = idClient,
                               .serie = QStringLiteral("A"),
                               .numar = numar,
                               .data = QDate(2024, 2, numar),
                               .platitor = false,
                               .idMoneda = ron,
                               .linii = {},
                               .totaluri = documenttest::Document::total(100)}
            .scrie();
    }
    static void alegeClient(frmPlati& f, int idClient) {
        const int i = f.cmbClient->findData(idClient);
        ASSERT_GE(i, 0);
        f.cmbClient->setCurrentIndex(i);
        emit f.cmbClient->activated(i);
    }
    static QStringList numere(const frmPlati& f) {
        QStringList r;
        for (int i = 0; i < f.grdFacturi->rowCount(); ++i) r.append(ferestre::celula(f.grdFacturi, i, 2));
        return r;
    }
    // The action ended; the next one starts with no box shown and no answer queued.
    void urmatoareaActiune() {
        ASSERT_TRUE(terminaActiunea());
        raspunsuri->afisate.clear();
        raspunsuri->raspunsuri.clear();
    }
    int mesajeLegatura() const {
        int n = 0;
        for (const auto& m : raspunsuri->afisate) n += m.text.contains(mesajLegaturaPierduta);
        return n;
    }
    int plati() const {
        StatieSecundara statie(QStringLiteral("numarare"));
        return statie.deschisa() ? bd::scalar(statie.db(), QStringLiteral("select count(*) from plati")).toInt() : -1;
    }

    ServerPrivat srv_;
    int firma = 0, client = 0, client2 = 0, ron = 0;
};

// A client chosen as the first action after a restart: the list could not be read, told once as a lost connection;
// no lock refusal, no lock taken, and the grid shows none of the last client's invoices. Chosen again, it is held
// and listed.
TEST_F(PlatiRepornireTest, ClientulAlesDupaRepornireNuEsteSpusBlocat) {
    frmPlati f;
    alegeClient(f, client);
    ASSERT_EQ(f.idClientBlocat(), client);
    ASSERT_EQ(numere(f), QStringList({"1", "2"}));
    ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
    urmatoareaActiune();

    alegeClient(f, client2);
    EXPECT_EQ(mesajeLegatura(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(raspunsuri->aAfisat("in curs de modificare")) << "a lost connection told as a lock";
    EXPECT_TRUE(f.emptyTable()) << numere(f).join(',').toStdString();
    EXPECT_EQ(f.idClientBlocat(), 0);
    EXPECT_TRUE(f.cmdInregistreaza->isEnabled()) << "nobody is known to hold the client";

    urmatoareaActiune();
    alegeClient(f, client2);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(numere(f), QStringList({"9"}));
    EXPECT_EQ(f.idClientBlocat(), client2);
}

// A payment registered after an outage that outlasted the lock: whether the window's renewals ran meanwhile and
// whether another workstation purged the lapsed rows, it is stored under the window's own lock, taken back, and no
// box names the window's own user as the holder.
TEST_F(PlatiRepornireTest, BlocareaProprieExpirataSeIaInapoi) {
    struct Caz {
        bool reinnoiriInPana;
        bool curatata;
    };
    int numar = 0;
    for (const Caz& c : {Caz{true, false}, Caz{true, true}, Caz{false, false}, Caz{false, true}}) {
        SCOPED_TRACE(testing::Message() << "renewals during the outage " << c.reinnoiriInPana << ", purged "
                                        << c.curatata);
        const int inainte = plati();
        frmPlati f;
        alegeClient(f, client);
        ASSERT_EQ(f.idClientBlocat(), client);
        f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
        f.txtNumar->setText(QStringLiteral("OP %1").arg(++numar));
        f.txtSuma->setText("10");
        f.cmdEstimare->click();
        ASSERT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
        if (c.reinnoiriInPana) {
            for (int i = 0; i < 3; ++i) {
                ceas::avanseaza(10);
                f.TimerLock_Timer();
                urmatoareaActiune();
            }
        }
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        ceas::avanseaza(31);
        if (c.curatata) {
            StatieSecundara statie;
            ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
            blocari::stergeBlocariExpirate(statie.db(), 30);
        }
        urmatoareaActiune();
        raspunsuri->raspuns(mesaje::Yes);
        f.cmdInregistreaza->click();
        if (!c.reinnoiriInPana) {
            // nothing used the connection since the server went: the registration finds it broken
            EXPECT_EQ(mesajeLegatura(), 1) << raspunsuri->ultimulText().toStdString();
            urmatoareaActiune();
            raspunsuri->raspuns(mesaje::Yes);
            f.cmdInregistreaza->click();
        }
        EXPECT_EQ(mesajeLegatura(), 0) << raspunsuri->ultimulText().toStdString();
        EXPECT_FALSE(raspunsuri->aAfisat("in curs de modificare")) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(plati(), inainte + 1);
        EXPECT_EQ(f.idClientBlocat(), client);
        EXPECT_EQ(blocari::verificaBlocare(client, CodOperatieBlocare::PlatiClient), std::optional<QString>("ion"));
        urmatoareaActiune();
    }
}

}  // namespace
