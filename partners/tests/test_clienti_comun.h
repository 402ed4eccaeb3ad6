#pragma once
#include <QDate>
#include <QLineEdit>
#include <QVariant>
#include <memory>
#include <utility>
#include "core/bazadate.h"
#include "core/globale.h"
#include "partners/modClienti.h"
#include "partners/modJudete.h"
#include "partners/tests/test_mainfals.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "ui/socluri.h"

// A database with firms, clients and a logged-in user, and a main window when a test asks for one.
class ClientiTest : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        globale::DateUtilizator ana;
        ana.id = utilizator(QStringLiteral("ana"));
        ana.numeUtilizator = QStringLiteral("ana");
        sesiune_->seteazaUtilizator(ana);
        modClienti::incarcaJudete();
        firma1 = furnizor(QStringLiteral("Firma Unu"));
        firma2 = furnizor(QStringLiteral("Firma Doi"));
        // This delegate belongs to no client and is global. It is the first row in the table, so
        // the plain select below finds its id.
        bd::executa(
            QStringLiteral("insert into delegati(idclient,nume,binumar,biseria,mijloctransport,delegati.\"GLOBAL\") "
                           "values(null,'','','','',1)"));
        idDelegatGol = bd::scalar(QStringLiteral("select id from delegati")).toInt();
    }
    void TearDown() override {
        // The registry holds a raw pointer, so it is cleared before reset() destroys the window.
        socluri::inregistreazaPrincipala(nullptr);
        principal_.reset();
        // The cast picks the overload for the editor, since a bare nullptr would not say which
        // kind of registration to clear.
        socluri::inregistreaza(static_cast<socluri::Editor*>(nullptr));
        BazaTest::TearDown();
    }

    static int utilizator(const QString& nume) {
        return int(bd::insereaza(QStringLiteral("insert into utilizatori(id,numeutilizator,parola) "
                                                "values(gen_id(GEN_UTILIZATORI_ID,1),?,'') returning id"),
                                 {nume}));
    }
    static int furnizor(const QString& nume) {
        return int(bd::insereaza(QStringLiteral("insert into furnizori(denumire) values(?) returning id"), {nume}));
    }
    // A client with the given columns (fixed names of this test) beside its name and firm.
    static int client(const QString& nume, int idFurnizor, const QList<std::pair<QString, QVariant>>& alte = {}) {
        // Columns and placeholders grow together: one extra pair for cif gives
        // "denumire,idfurnizor,cif" and "?,?,?". Values are bound, but column names go into the
        // SQL text as they are.
        QString coloane = QStringLiteral("denumire,idfurnizor");
        QString valori = QStringLiteral("?,?");
        QVariantList v{nume, idFurnizor};
        for (const auto& [col, val] : alte) {
            coloane += ',' + col;
            valori += QStringLiteral(",?");
            v << val;
        }
        return int(bd::insereaza(QStringLiteral("insert into clienti(") + coloane + QStringLiteral(") values(") +
                                     valori + QStringLiteral(") returning id"),
                                 v));
    }
    static int delegat(int idClient, const QString& nume, bool global = false) {
        return int(
            bd::insereaza(QStringLiteral("insert into delegati(idclient,nume,biseria,binumar,mijloctransport,"
                                         "delegati.\"GLOBAL\") values(?,?,'AB','123456','B-01-XYZ',?) returning id"),
                          {idClient, nume, global ? 1 : 0}));
    }
    // An idDelegat of 0 is written as -1, meaning no delegate.
    static int document(int idClient, int idFurnizor, int tip, int idDelegat = 0, int numar = 7) {
        return documenttest::Document{.idFurnizor = idFurnizor,
                                      .idClient = idClient,
                                      .serie = QStringLiteral("FCT"),
                                      .numar = numar,
                                      .data = QDate(2024, 3, 5),
                                      .idDelegat = idDelegat > 0 ? idDelegat : -1,
                                      .cod = tip}
            .scrie();
    }

    // The main window, with the firm as the working firm (none for 0).
    MainFals& principal(int idFurnizor) {
        // A second call keeps the same window and changes just the working firm.
        if (!principal_) {
            principal_ = std::make_unique<MainFals>();
            socluri::inregistreazaPrincipala(principal_.get());
        }
        faFirmaDeLucru(idFurnizor);
        return *principal_;
    }

    SesiuneTest sesiune_;
    int firma1 = 0, firma2 = 0, idDelegatGol = 0;
    std::unique_ptr<MainFals> principal_;
};
