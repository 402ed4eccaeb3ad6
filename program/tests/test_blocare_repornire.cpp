#include <QtCore/qtestsupport_core.h>
#include <QPushButton>
#include <QTableWidget>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/fundal.h"
#include "core/globale.h"
#include "core/sesiune.h"
#include "editor/socluriEditor.h"
#include "program/tests/mainpeserver.h"
#include "testsupport/documenttest.h"
#include "testsupport/randuri.h"
#include "testsupport/serverprivat.h"
#include "testsupport/statie.h"
#include "ui/socluri.h"

// A document open for modification in the real main window's editor, on a Firebird server of the test's own that
// restarts or is killed under the editor's lock: the lock is renewed once the server answers, and a lock lost
// meanwhile is told at once, not at the save.
class BlocareEditorRepornire : public MainPeServerPrivat {
protected:
    BlocareEditorRepornire() : MainPeServerPrivat("blocare") {}
    void SetUp() override {
        MainPeServerPrivat::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        globale::DateUtilizator ion;
        ion.id = randuri::utilizator("ion");
        ion.numeUtilizator = "ion";
        sesiune().seteazaUtilizator(ion);
        maria = randuri::utilizator("maria");
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    }
    void TearDown() override {
        MainPeServerPrivat::TearDown();
        bd::inchideConexiuneNoua(QStringLiteral("blocari_editor"));
    }
    // The program's connection, broken by the server's end, attached again as the next action does.
    static void reataseazaProgramul() {
        try {
            bd::scalar(QStringLiteral("select 1 from rdb$database"));
        } catch (const EroareConexiune&) {}
        ASSERT_TRUE(terminaActiunea());
    }
    int deschide(int numar) {
        const int idf = documenttest::Document{.idFurnizor = idFirma, .idClient = idClient, .numar = numar}.scrie();
        EXPECT_TRUE(socluri::editor().modificaFactura(idf, false)) << raspunsuri->ultimulText().toStdString();
        return idf;
    }

    int maria = 0;
};

TEST_F(BlocareEditorRepornire, BlocareaSeReinnoiesteDupaRepornire) {
    const int idf = deschide(5);
    BlocareEditare* b = ed().blocare();
    ASSERT_TRUE(b && b->activa());
    ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
    ceas::avanseaza(10);
    b->reinnoieste();
    EXPECT_FALSE(b->faraLegatura());
    EXPECT_FALSE(b->reinnoireEsuata());
    EXPECT_TRUE(b->seReinnoieste());
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    // the other workstation, purging first as a load does, finds it held
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    blocari::stergeBlocariExpirate(statie.db(), 30);
    int detinator = 0;
    EXPECT_FALSE(blocari::adaugaBlocare(statie.db(), maria, idf, CodOperatieBlocare::Document, false, &detinator));
    EXPECT_EQ(detinator, sesiune().utilizator().id);
}

// The server killed and away past the purge: another workstation purged the lock and opened the document, or only
// purged it. The first renewal that reaches the server tells it at once, and the document stays as it was shown.
TEST_F(BlocareEditorRepornire, BlocareaPierdutaInPanaSeSpuneIndata) {
    struct Caz {
        bool altaStatieIa;
        QString mesaj;
    };
    const Caz cazuri[] = {
        {true,
         "Factura/avizul este in curs de modificare de catre utilizatorul maria!!!\n"
         "Operatia curenta nu se mai poate efectua!"},
        {false,
         "Blocarea pentru editare a facturii/avizului a expirat. Factura/avizul poate fi modificat si de pe alt "
         "calculator.\nOperatia curenta nu se mai poate efectua!"},
    };
    int numar = 10;
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.altaStatieIa);
        const int idf = deschide(++numar);
        BlocareEditare* b = ed().blocare();
        ASSERT_TRUE(b && b->activa() && b->idOperand() == idf);
        const QStringList aratat = documentulEditorului();
        raspunsuri->afisate.clear();
        ASSERT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
        ceas::avanseaza(10);
        b->reinnoieste();
        EXPECT_TRUE(b->faraLegatura());
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "nothing is known of the lock while the server is away";
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        reataseazaProgramul();
        ceas::avanseaza(31);
        {
            StatieSecundara statie;
            ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
            blocari::stergeBlocariExpirate(statie.db(), 30);
            if (c.altaStatieIa) {
                ASSERT_TRUE(blocari::adaugaBlocare(statie.db(), maria, idf, CodOperatieBlocare::Document));
            }
        }
        ceas::avanseaza(10);
        b->reinnoieste();
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->afisate[0].text, c.mesaj);
        EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
        EXPECT_FALSE(b->seReinnoieste());
        EXPECT_TRUE(ed().modificareInCurs()) << "the operator decides what to do with what was typed";
        EXPECT_EQ(documentulEditorului(), aratat);
        b->reinnoieste();
        EXPECT_EQ(raspunsuri->afisate.size(), 1) << "told once";
        ASSERT_TRUE(terminaActiunea());
        ed().anuleazaModificari(false);
        ASSERT_TRUE(terminaActiunea());
        raspunsuri->afisate.clear();
    }
}
