#pragma once
#include <QList>
#include <QString>
#include "core/bazadate.h"

// The VAT-rate table cotetva: adding and deleting a rate, the use checks before a delete, and the two
// bulk changes that follow a new legal rate (the catalogue's, in modProduse, and the recurring
// templates'). Errors rise to the windows.
namespace modCoteTVA {

// Rates added by hand are whole numbers from 0 to 99.
constexpr int cotaMaxima = 99;

bool existaCota(double cota);
// The rate window's grid, lowest rate first.
struct RandCota {
    double cota = 0;
    int id = 0;
};
QList<RandCota> listaCote();

// What uses a rate, checked in this order; Nefolosita when nothing does.
enum class Folosire { Nefolosita, Produse, Documente, LiniiDocumente };
Folosire cotaFolosita(double cota);
QString mesajFolosire(Folosire f);  // the refusal the rate window shows; "" for Nefolosita

// Each in a transaction of its own.
void adaugaCota(int cota);
void stergeCota(double cota);

// Moves the non-cancelled recurring templates at rate `sursa` to `destinatie`, in one transaction: of
// their lines only those at `sursa` change rate, every line's VAT is recomputed and rounded to 2
// decimals, and the templates' VAT totals are summed again from their lines. Equal rates only
// recompute the amounts.
void schimbaCoteTVAPeriodice(double sursa, double destinatie);

}  // namespace modCoteTVA
