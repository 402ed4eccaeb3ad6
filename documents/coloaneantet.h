#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <cstddef>
#include <iterator>
#include <variant>
#include "documents/documentcompus.h"

namespace compus {

// The header columns of facturi stored just as the document says them: the writer (`coloaneFactura`) writes
// every row and the reader (`citeste`) reads every row back, so that such a new column is one row here.
// A text is written empty when null, a date NULL when invalid, a whole number as it is.
struct ColoanaAntet {
    const char* coloana;  // fixed names only: they go into the statements
    std::variant<QString Antet::*, QDate Antet::*, int Antet::*> camp;
    bool nulPastrat = false;  // a text read back NULL stays a null QString (else an empty one)
    // the table whose row the number names (its foreign key): 0, none, is written NULL, which reads back 0
    const char* tabelReferit = nullptr;
};

// clang-format off
inline constexpr ColoanaAntet coloaneAntet[] = {
    {"serie", &Antet::serie, true},
    {"numar", &Antet::numar},
    {"data", &Antet::data},
    {"scadenta", &Antet::scadenta},
    {"expedieredata", &Antet::dataExpediere},
    {"modplata", &Antet::modPlata},
    {"contract", &Antet::contract},
    {"intocmitnume", &Antet::intocmitNume},
    {"intocmitcnp", &Antet::intocmitCnp},
    {"observatii", &Antet::observatii, true},
    {"idmodelemail", &Antet::idModelEmail, false, "modelemail"},
};

// The header fields that are no row above: the writer (`coloaneFactura`) and the reader (`citesteAntet`)
// convert each on its own, or it is another table's column, or it is not stored.
using CampAntet = std::variant<QString Antet::*, QDate Antet::*, int Antet::*, bool Antet::*, double Antet::*,
                               qlonglong Antet::*>;
inline constexpr CampAntet campuriCuConversie[] = {
    &Antet::idFurnizor, &Antet::firmaPlatitoare, &Antet::idClient, &Antet::numeClient,
    &Antet::numarBon, &Antet::gestiuneActiva, &Antet::idGestiune, &Antet::cuPenalizare, &Antet::penalizare,
    &Antet::delegat, &Antet::idDelegat, &Antet::biSeria, &Antet::biNumar, &Antet::mijlocTransport,
    &Antet::cotaTva, &Antet::discountProcent, &Antet::tvaLaIncasare, &Antet::alteInfo,
    &Antet::idMoneda, &Antet::curs, &Antet::precizie, &Antet::idImport, &Antet::anulat,
};
// clang-format on

namespace detaliu {
// Every field named once in the two lists: a field counted twice would hide a field left out.
consteval bool fiecareCampOData() {
    std::array<CampAntet, std::size(coloaneAntet) + std::size(campuriCuConversie)> toate{};
    std::size_t n = 0;
    for (const ColoanaAntet& c : coloaneAntet) toate[n++] = std::visit([](auto m) -> CampAntet { return m; }, c.camp);
    for (const CampAntet& c : campuriCuConversie) toate[n++] = c;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (toate[i] == toate[j]) return false;
    return true;
}
}  // namespace detaliu
static_assert(detaliu::fiecareCampOData(),
              "a field of compus::Antet is named twice in coloaneAntet and campuriCuConversie");
static_assert(std::size(coloaneAntet) + std::size(campuriCuConversie) == numarCampuriAntet,
              "a field of compus::Antet is in neither list: a column of facturi stored as the document says it is a "
              "row of coloaneAntet (written and read back with no more code); else name it in campuriCuConversie "
              "and write it in coloaneFactura, read it in citesteAntet");

}  // namespace compus
