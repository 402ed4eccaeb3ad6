#pragma once
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/tests/fixtura_documente.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "ui/socluri.h"

// The documents' fixture as the list's commands see it: today 15/06/2024, the firm (a VAT payer) in the
// session and the test's editor double registered in place of the editor.
class ListaCuEditorTest : public DocumenteTest {
protected:
    virtual socluri::Editor& editorDublura() = 0;
    void SetUp() override {
        DocumenteTest::SetUp();
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        Sesiune::Firma f;
        f.id = firma;
        f.platitorTva = true;
        sesiune().seteazaFirma(f);
        socluri::inregistreaza(&editorDublura());
    }
    void TearDown() override {
        socluri::inregistreaza(static_cast<socluri::Editor*>(nullptr));
        sesiune().golesteFirma();
        ceas::reseteaza();
        DocumenteTest::TearDown();
    }
};

// "Retea": a database on the test Firebird server, this workstation on `conexiune`, another one on a
// second connection.
class ListaRetea : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        srv_ = ServerTest::dinMediu();
        if (!srv_.disponibil()) GTEST_SKIP() << "no test Firebird server";
        const QString cale = srv_.bazaNoua("lista-", folder());
        ASSERT_FALSE(cale.isEmpty());
        folderServer_ = QFileInfo(cale).path();
        ASSERT_TRUE(modBazaDate::deschideConexiune(srv_.sirConexiune(cale)))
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
