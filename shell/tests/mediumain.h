#pragma once
#include <memory>
#include "shell/frmMain.h"
#include "core/globale.h"
#include "testsupport/mediutest.h"
#include "shell/modMain.h"
#include "ui/servicii.h"
#include "core/versiune.h"

// A main window over a fresh database: a Romanian locale, no network, a large screen and no
// other subsystem's entries filled, so what a test sees comes from the shell alone.
class MainTest : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        servicii::editor() = servicii::Editor{};
        servicii::catalog() = servicii::Catalog{};
        servicii::parteneri() = servicii::Parteneri{};
        servicii::altele() = servicii::Altele{};
        globale::versiuneProgram = TARVELO_VERSIUNE;
        globale::utilizatorCurent = {};
        modMain::seteazaPrescurtareTaraTest("ROU");
        modMain::seteazaTestOnline([] { return false; });
        frmMain::seteazaDimensiuneEcranTest(QSize(1280, 1024));
    }
    void TearDown() override {
        w.reset();
        modMain::seteazaPrescurtareTaraTest("");
        modMain::seteazaTestOnline({});
        frmMain::seteazaDimensiuneEcranTest(QSize());
        BazaTest::TearDown();
    }
    frmMain& fereastra() {
        if (!w) w = std::make_unique<frmMain>();
        return *w;
    }
    std::unique_ptr<frmMain> w;
};
