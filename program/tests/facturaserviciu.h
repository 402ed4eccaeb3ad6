#pragma once
// The real main window on a working firm "Firma Test" (series "AB", a VAT payer) with one client, loaded as the
// program starts it, and the one-line service invoice its registration tests compose.
#include <QLineEdit>
#include <QString>
#include "core/bazadate.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "editor/socluriEditor.h"
#include "program/inregistrare.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"
#include "ui/txtdata.h"

// Two loaves of bread at 5 lei and 19 % VAT, a fiscal receipt's line: from the catalogue as goods when its id is
// given.
inline editor::Linie liniePaine(int idProdus = -1) {
    editor::Linie l;
    l.produs = "Paine";
    if (idProdus > 0) {
        l.idProdus = idProdus;
        l.tipProdus = 1;
    }
    l.cota = "19";
    l.um = "buc";
    l.cantitate = "2";
    l.pret = "5";
    l.valoare = "10.00";
    l.tva = "1.9";
    l.tvaUnitar = "0.95";
    return l;
}

class MainCuFirma : public MainTest {
protected:
    // On the connection the test opened.
    void incarcaFirma() {
        idFirma = randuri::firma("Firma Test", {}, "AB");
        bd::executa("update furnizori set platitortva=1 where id=?", {idFirma});
        idClient = randuri::client("Client Unu", idFirma);
        incarcaFereastra();
    }
    // The main window loaded on the firm idFirma, as the program starts it.
    void incarcaFereastra() {
        tabelsetari::UltimFurnizor.scrieText(QString::number(idFirma));
        if (tabelsetari::ZileScadenta.text().isEmpty()) setari::scrie("ZileScadenta", "30");
        if (tabelsetari::CotaTVA.text().isEmpty()) setari::scrie("CotaTVA", "19");
        inregistreazaSubsistemele();
        fereastra().Form_Load();
        ASSERT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    }
    frmEditor& ed() { return *socluEditor().zona(); }
    // Two hours of "Consultanta" to the client, numbered and dated.
    void compune(const QString& numar) {
        ed().antetEditor().alegeClient(idClient);
        editor::Linie l;
        l.produs = "Consultanta";
        l.cota = "19";
        l.um = "ora";
        l.cantitate = "2";
        l.pret = "50.00";
        l.valoare = "100.00";
        l.tva = "19.00";
        ed().linii().adauga(l);
        ed().controale().txtNumar->setText(numar);
        ed().controale().txtData->setText("10/03/2024");
        ed().controale().txtScadenta->setText("10/04/2024");
    }
    int idFirma = 0, idClient = 0;
};
