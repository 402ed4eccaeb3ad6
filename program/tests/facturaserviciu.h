#pragma once
// The editor composes a one-line service invoice to a client, numbered and dated, as the registration tests of
// the main window register it.
#include <QLineEdit>
#include <QString>
#include "editor/socluriEditor.h"
#include "ui/txtdata.h"

inline void compuneFacturaServiciu(frmEditor& ed, int idClient, const QString& numar) {
    ed.antetEditor().alegeClient(idClient);
    editor::Linie l;
    l.produs = "Consultanta";
    l.cota = "19";
    l.um = "ora";
    l.cantitate = "2";
    l.pret = "50.00";
    l.valoare = "100.00";
    l.tva = "19.00";
    ed.linii().adauga(l);
    ed.controale().txtNumar->setText(numar);
    ed.controale().txtData->setText("10/03/2024");
    ed.controale().txtScadenta->setText("10/04/2024");
}
