#pragma once
#include <QString>
#include <array>

// The county table: 42 county names and a blank last place, filled once at start-up and read by
// every window that offers a county.
namespace modClienti {

constexpr int numarJudete = 43;
// Places 0 to 41 the county names, place 42 the empty text (the blank choice).
extern std::array<QString, numarJudete> judete;

// Writes the 42 names; place 42 stays empty.
void incarcaJudete();

}  // namespace modClienti
