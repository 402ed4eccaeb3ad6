#pragma once
#include <QSqlDatabase>
#include <exception>
#include <optional>
#include <thread>
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "documents/modInregistrare.h"
#include "testsupport/statie.h"

// Another desk's registration, on a thread and connection of its own, bounded as the program's are: its answer, or
// nothing when it was cut at the bound (it waited on rows this desk's open transaction holds: nothing kept).
// Header-only: only tests that link documents_mod include it.
inline std::optional<modInregistrare::Scriere> inregistreazaPeAltaStatie(const compus::DocumentCompus& d) {
    const QSqlDatabase sursa = bd::conexiune();
    std::optional<modInregistrare::Scriere> r;
    std::exception_ptr eroare;
    std::thread fir([&] {
        StatieSecundara statie(QStringLiteral("inregistrareAltaStatie"), sursa);
        if (!statie.deschisa()) {
            eroare = std::make_exception_ptr(Eroare(0, QStringLiteral("statia nu s-a deschis")));
            return;
        }
        try {
            modInregistrare::OptiuniScriere o;
            o.cuDelegatNou = false;
            bd::scrieLimitat([&] { r = modInregistrare::scrieDocument(d, o, statie.db()); }, statie.db());
        } catch (const std::exception& e) {
            r.reset();
            if (!bd::taiataLaAsteptare(e)) eroare = std::current_exception();
        }
    });
    fir.join();
    if (eroare) std::rethrow_exception(eroare);
    return r;
}
