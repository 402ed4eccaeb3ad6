/*
 * Checks how the list behaves when another workstation, played by a second database connection,
 * works on the same documents. One test shows that a loaded list changes only on refresh, the
 * other that a lock held elsewhere stops the commands until it lapses. Time comes from a clock the
 * lock test sets by hand, so the lapse needs no waiting.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "doclist/frmFacturi.h"
#include "doclist/modComenziLista.h"
#include "doclist/modelListaDocumente.h"
#include "doclist/tests/fixtura_comenzi.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

TEST_F(ListaRetea, DocumentulAltelStatiiApareDupaReimprospatare) {
    // The window is opened before the document exists, so its first load finds nothing.
    frmFacturi f;
    EXPECT_TRUE(f.model().esteGol());
    StatieSecundara statia2;
    ASSERT_TRUE(statia2.deschisa()) << statia2.eroare().toStdString();
    documenttest::Document d;
    d.idFurnizor = firma_;
    d.idClient = client_;
    d.numar = 7;
    d.data = ceas::azi();
    d.idMoneda = bd::scalar(statia2.db(), QStringLiteral("select min(idmoneda) from monezi")).toInt();
    const int id = d.scrie(statia2.db());
    EXPECT_TRUE(f.model().esteGol()) << "the list shows the database as it was loaded";
    f.cmdRefresh_Click();
    ASSERT_EQ(f.model().randuri().size(), 1);
    EXPECT_EQ(f.idCurent(), id);
    EXPECT_EQ(f.numarCurent(), "7");
}

// While another workstation modifies a document, every command of this one is refused naming the
// holder; once that lock lapses (31 s without renewal) the command passes.
TEST_F(ListaRetea, DocumentulInModificarePeAltaStatieEsteRefuzatPanaExpiraBlocarea) {
    using namespace modComenziLista;
    // Set before the lock is taken, because the lock's age is counted from this time.
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    documenttest::Document proforma;
    // A proforma, so that the last of the four commands below is a conversion, not a reversal.
    proforma.tip = compus::Tip::Proforma;
    proforma.idFurnizor = firma_;
    proforma.idClient = client_;
    proforma.numar = 7;
    proforma.data = QDate(2024, 6, 1);
    proforma.idMoneda = bd::scalar(QStringLiteral("select min(idmoneda) from monezi")).toInt();
    const int id = proforma.scrie();
    const int maria = randuri::utilizator("maria");
    StatieSecundara statia2;
    ASSERT_TRUE(statia2.deschisa()) << statia2.eroare().toStdString();
    ASSERT_TRUE(blocari::adaugaBlocare(statia2.db(), maria, id, CodOperatieBlocare::Document));

    const QString mesaj =
        "Factura/avizul cu seria AB nr. 7 din 01/06/2024 este in curs de modificare de catre "
        "utilizatorul maria!!!\r\nVa rugam sa asteptati pana cand utilizatorul termina de "
        "modificat factura!";
    frmFacturi f;
    f.incarcaTot();
    f.selecteazaFacturaInGrid(id);
    const Rand r = f.randCurent();
    ASSERT_EQ(r.id, id);
    // An assertion, because the next line reads the message out of the result.
    ASSERT_TRUE(verificaBlocareDocument(r));
    EXPECT_EQ(verificaBlocareDocument(r)->mesaj, mesaj);
    {
        const BlocareComanda b(r);
        ASSERT_TRUE(b.refuz());
        EXPECT_EQ(b.refuz()->mesaj, mesaj);
    }
    // each window command: cancel, modify, delete, convert
    for (auto comanda : {&frmFacturi::cmdAnuleaza_Click, &frmFacturi::cmdModificare_Click, &frmFacturi::cmdSterge_Click,
                         &frmFacturi::cmdStornare_Click}) {
        // The confirmation is answered with Yes, so a command that does nothing was stopped by the
        // lock, not by the user.
        raspunsuri->raspuns(mesaje::Yes);
        // Emptied before each command, so the text checked below can only be its own.
        raspunsuri->afisate.clear();
        (f.*comanda)();
        EXPECT_EQ(raspunsuri->ultimulText(), mesaj);
        f.selecteazaFacturaInGrid(id);
    }
    // Still stored as type 3 and not cancelled: neither deleted, nor converted, nor cancelled.
    EXPECT_EQ(bd::scalar("select tip from facturi where id=?", {id}).toInt(), 3);
    EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {id}).toInt(), 0);

    // 31 s without renewal: the lock lapses and the command passes
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0, 31)));
    EXPECT_FALSE(verificaBlocareDocument(r));
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAnuleaza_Click();
    EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {id}).toInt(), 1);
    // The lapsed lock of the other user is gone, and so is the one the command took for itself.
    EXPECT_EQ(randuri::numara("select count(*) from blocari"), 0);
    ceas::reseteaza();
}
