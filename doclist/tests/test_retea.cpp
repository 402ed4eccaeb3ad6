#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "doclist/frmFacturi.h"
#include "doclist/modelListaDocumente.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

// "Retea": a database on the test Firebird server, this workstation on `conexiune`, another one on a
// second connection.
class ListaRetea : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        srv_ = ServerTest::dinMediu();
        if (!srv_.disponibil()) GTEST_SKIP() << "no test Firebird server";
        folderServer_ = QDir(srv_.folder).filePath("lista-" + QFileInfo(folder()).fileName());
        ASSERT_TRUE(QDir().mkpath(folderServer_));
        const QString cale = QDir(folderServer_).filePath("date.fdb");
        ASSERT_TRUE(copiazaBazaNoua(cale));
        QFile::setPermissions(cale, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                        QFile::ReadOther | QFile::WriteOther);
        ASSERT_TRUE(modBazaDate::deschideConexiune("DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=" + srv_.parola +
                                                   ";DBNAME=" + srv_.host + "/" + srv_.port + ":" + cale +
                                                   ";CLIENT=fbclient.dll"))
            << modBazaDate::ultimaEroareDescriere.toStdString();
        tabelsetari::ModLucru.scrieText("Retea");
        sesiune().seteazaModLucru(Sesiune::ModLucru::Retea);
        firma_ = randuri::firma("Alfa");
        client_ = randuri::client("Client Unu", firma_);
        Sesiune::Firma f;
        f.id = firma_;
        sesiune().seteazaFirma(f);
    }
    void TearDown() override {
        sesiune().golesteFirma();
        sesiune().seteazaModLucru(Sesiune::ModLucru::Local);
        modBazaDate::inchideConexiune();
        if (!folderServer_.isEmpty()) QDir(folderServer_).removeRecursively();
        MediuTest::TearDown();
    }
    ServerTest srv_;
    QString folderServer_;
    int firma_ = 0, client_ = 0;
};

TEST_F(ListaRetea, DocumentulAltelStatiiApareDupaReimprospatare) {
    frmFacturi f;
    EXPECT_TRUE(f.model().esteGol());
    StatieSecundara statia2;
    ASSERT_TRUE(statia2.deschisa()) << statia2.eroare().toStdString();
    const int id = int(bd::insereaza(statia2.db(),
                                     "insert into facturi(tip,idfurnizor,idclient,numar,data,serie,idmoneda) "
                                     "values(1,?,?,7,current_date,'AB',(select min(idmoneda) from monezi)) "
                                     "returning id",
                                     {firma_, client_}));
    EXPECT_TRUE(f.model().esteGol()) << "the list shows the database as it was loaded";
    f.cmdRefresh_Click();
    ASSERT_EQ(f.model().randuri().size(), 1);
    EXPECT_EQ(f.idCurent(), id);
    EXPECT_EQ(f.numarCurent(), "7");
}
