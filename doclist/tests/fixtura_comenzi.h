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
class ListaRetea : public ServerBazaTest {
protected:
    void SetUp() override {
        ServerBazaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(deschideConexiuneaProgramului());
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
        ServerBazaTest::TearDown();
    }
    int firma_ = 0, client_ = 0;
};
