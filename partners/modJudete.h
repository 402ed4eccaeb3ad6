#pragma once
#include <QString>
#include <array>

class QComboBox;

// The county table: 42 county names and a blank last place, filled once at start-up and read by
// every window that offers a county.
namespace modClienti {

constexpr int numarJudete = 43;
// Places 0 to 41 the county names, place 42 the empty text (the blank choice).
extern std::array<QString, numarJudete> judete;

// Writes the 42 names; place 42 stays empty.
void incarcaJudete();

// Fills a county list with the 43 places in order. With cuJudetImplicit the entry equal to the setting
// JudetImplicit (exactly, case included) is selected; with none equal, or without it, nothing is.
void incarcaComboJudete(QComboBox* cmbJudet, bool cuJudetImplicit);
// Selects the entry whose text equals judet exactly; with none equal nothing is selected.
void selecteazaJudet(QComboBox* cmbJudet, const QString& judet);

}  // namespace modClienti
