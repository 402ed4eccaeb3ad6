#pragma once
#include <QString>
#include "ui/rapoarte.h"

// The fixed SQL texts behind a typed request's enums, each one of the texts the engine's lists admit.
// What varies (a county, a product, a warehouse) never goes here: the runners bind it. Widget-free.
namespace modCereri {

QString filtruDocumente(rapoarte::Documente d, int tip);  // "tip<>3 and tip<5"; an unknown kind throws Eroare
QString textFiltruFacturi(rapoarte::FiltruFacturi f);     // " and incasat=0", "" for all
QString filtruNeincasate(bool doarNeincasate);            // the receipts statement's: "" for all
QString filtruTipTop(bool cuAvizeNefacturate);
QString filtruTipProfit(bool cuAvizeNefacturate);
QString coloanaData(rapoarte::CampData c);  // "data", "scadenta"
QString ordineIncasari(rapoarte::OrdineIncasari o);
QString ordineParteneri(const rapoarte::CerereParteneri& c);  // all partners: by name
QString ordineTop(rapoarte::OrdineTop o);
QString ordineProfit(rapoarte::OrdineProfit o, bool inversa);

}  // namespace modCereri
