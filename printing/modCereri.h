#pragma once
#include <QString>
#include <QVariantList>
#include <optional>
#include "ui/rapoarte.h"

// A typed report request turned into what the report viewer takes: the report's name, its mode and
// its parameters in the report's order. The fixed SQL forms are written here from the request's enums,
// each one of the texts the engine's lists admit; a county, product or warehouse goes as a
// tiparire::Fragment with its value bound. Widget-free.
namespace modCereri {

struct Apel {
    int mod = 1;  // the viewer's: 1 preview, 0 print, 2 mail
    int idModelMail = 0;
    QString nume;
    QVariantList parametri;
    bool lot = false;  // one document of a batch: the viewer is unloaded after it
    bool pdf = false;  // the batch PDF file instead of the printer
    // the date column the client and partner runners read back during the request (true: document date)
    std::optional<bool> dupaData;
};
Apel apel(const rapoarte::Cerere& c);

// The fixed texts behind the enums.
QString filtruDocumente(rapoarte::Documente d, int tip);  // "tip<>3 and tip<5"; an unknown kind throws Eroare
QString textFiltruFacturi(rapoarte::FiltruFacturi f);     // " and incasat=0", "" for all
QString filtruTipTop(bool cuAvizeNefacturate);
QString filtruTipProfit(bool cuAvizeNefacturate);

}  // namespace modCereri
