#pragma once
#include <QSqlDatabase>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "documents/modInregistrare.h"
#include "testsupport/statie.h"

// Another desk's write, on a thread and connection of its own, bounded as the program's are: its answer, or nothing
// when it was cut at the bound (it waited on rows this desk's open transaction holds: nothing kept).
template <class R>
std::optional<R> peAltaStatie(const std::function<R(QSqlDatabase)>& scrie) {
    const QSqlDatabase sursa = bd::conexiune();
    std::optional<R> r;
    std::exception_ptr eroare;
    std::thread fir([&] {
        StatieSecundara statie(QStringLiteral("inregistrareAltaStatie"), sursa);
        if (!statie.deschisa()) {
            eroare = std::make_exception_ptr(Eroare(0, QStringLiteral("statia nu s-a deschis")));
            return;
        }
        try {
            bd::scrieLimitat([&] { r = scrie(statie.db()); }, statie.db());
        } catch (const std::exception& e) {
            r.reset();
            if (!bd::taiataLaAsteptare(e)) eroare = std::current_exception();
        }
    });
    fir.join();
    if (eroare) std::rethrow_exception(eroare);
    return r;
}

// Another desk's registration, as the editor sends it without a new delegate (header-only: only tests that link
// documents_mod include it).
inline std::optional<modInregistrare::Scriere> inregistreazaPeAltaStatie(const compus::DocumentCompus& d) {
    return peAltaStatie<modInregistrare::Scriere>([&](QSqlDatabase db) {
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        return modInregistrare::scrieDocument(d, o, db);
    });
}
