#pragma once
#include <QDate>
#include "documents/documentcompus.h"
#include "documents/modInregistrare.h"

// An invoice of one service line (100 + 19 % VAT) in series AB: for races about numbers, not stock.
inline compus::DocumentCompus facturaServicii(int firma, int client, const QDate& data) {
    compus::DocumentCompus d;
    d.idFurnizor = firma;
    d.firmaPlatitoare = true;
    d.idClient = client;
    compus::Linie l;
    l.produs = QStringLiteral("Abonament");
    l.cantitate = 1;
    l.pret = l.valoare = 100;
    l.tva = 19;
    l.cotaTva = 19;
    d.linii = {l};
    d.serie = QStringLiteral("AB");
    d.data = data;
    return d;
}

// The writer's options of a test's desk that keeps no new delegate.
inline modInregistrare::OptiuniScriere faraDelegat() {
    modInregistrare::OptiuniScriere o;
    o.cuDelegatNou = false;
    return o;
}
