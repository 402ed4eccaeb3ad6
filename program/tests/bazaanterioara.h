#pragma once
// A database made with an earlier release's scripts (program/tests/fixtures/release-1 or release-1.1, the
// sql/ folder as that release shipped it), open, with the shipped "update.dat" in the program folder so the program's
// own upgrade can bring it up to date.
#include <QDir>
#include <QFile>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/versiune.h"
#include "testsupport/mediutest.h"

class BazaReleaseAnterior : public MediuTest {
protected:
    // The folder of the release whose scripts make the database: release-1 (1.0) or release-1.1.
    virtual QString release() const { return "release-1"; }
    void SetUp() override {
        MediuTest::SetUp();
        bd::creeazaBazaDate(cale("date.fdb"), "SYSDBA", {});
        faraAsteptareaDiscului(cale("date.fdb"));
        ASSERT_TRUE(setari::scrie("ConnectionString", instalare::conexiuneImplicita));
        ASSERT_TRUE(setari::scrie("ModLucru", "Local"));
        ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita))
            << modBazaDate::ultimaEroareDescriere.toStdString();
        const QDir vechi(QDir(surse()).filePath("program/tests/fixtures/" + release()));
        for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql"}) bd::ruleazaScript(vechi.filePath(s));
        globale::versiuneProgram = TARVELO_VERSIUNE;
        ASSERT_TRUE(QDir().mkpath(cale("salvari")));
        ASSERT_TRUE(setari::scrie("DestinatieSalvari", cale("salvari")));
        ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    }
    void TearDown() override {
        modBazaDate::inchideConexiune();
        globale::versiuneProgram.clear();
        MediuTest::TearDown();
    }
};

// The release just before this one.
class BazaRelease11 : public BazaReleaseAnterior {
protected:
    QString release() const override { return "release-1.1"; }
};
