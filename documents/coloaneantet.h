#pragma once
#include <QDate>
#include <QString>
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
    {"idmodelemail", &Antet::idModelEmail},
};
// clang-format on

}  // namespace compus
