/*
 * Supplies sample requests for tests that must go through every kind of report. fiecare walks the
 * alternatives of rapoarte::Cerere by index, picks the pentru overload through a type tag and
 * passes each sample to the callback, wrapped as a Cerere. The samples take their ids and period
 * from a Date that the caller fills from its own rows. Kinds with two layouts return a sample for
 * each.
 */
#pragma once
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>
#include "ui/rapoarte.h"

// Requests of every kind, built from a fixture's rows, that reach every layout of their kind: a request type
// added to rapoarte::Cerere without its examples here does not build, so the tests that walk them all meet it.
namespace exemple {

using namespace rapoarte;

// The ids are copied into the requests as they stand, so a field the caller leaves at 0 asks for
// row 0. Only gestiune starts from 1.
struct Date {
    int firma = 0, client = 0, factura = 0, chitanta = 0, moneda = 0, produs = 0, gestiune = 1;
    QString codProdus, denumireProdus;
    Perioada perioada;
};

// The type_identity argument carries no data: it selects the overload, since functions cannot be
// overloaded by return type alone. Fields not set here keep the request's own defaults.
inline std::vector<CerereDocument> pentru(std::type_identity<CerereDocument>, const Date& d) {
    CerereDocument c;
    c.idFactura = d.factura;
    c.idFurnizor = d.firma;
    return {c};
}
inline std::vector<CerereChitanta> pentru(std::type_identity<CerereChitanta>, const Date& d) {
    return {{Mod::Previzualizare, d.chitanta, d.firma}};
}
inline std::vector<CererePlic> pentru(std::type_identity<CererePlic>, const Date& d) {
    return {{Mod::Previzualizare, d.factura}};
}
// The offer has a single date, taken from the end of the period.
inline std::vector<CerereOferta> pentru(std::type_identity<CerereOferta>, const Date& d) {
    return {{Mod::Previzualizare, d.firma, d.perioada.sfarsit}};
}
inline std::vector<CerereVenituri> pentru(std::type_identity<CerereVenituri>, const Date& d) {
    return {{d.firma, d.perioada, true}, {d.firma, d.perioada, false}};
}
inline std::vector<CerereFacturiAnulate> pentru(std::type_identity<CerereFacturiAnulate>, const Date& d) {
    return {{d.firma, d.perioada, true}, {d.firma, d.perioada, false}};
}
inline std::vector<CerereClienti> pentru(std::type_identity<CerereClienti>, const Date& d) {
    std::vector<CerereClienti> l;
    // Two VAT choices by two client choices give four requests: with VAT for one client, with VAT
    // for all, then the same pair without VAT.
    for (const bool cuTva : {true, false})
        for (const std::optional<int> client : {std::optional<int>(d.client), std::optional<int>()})
            l.push_back({d.firma, client, d.perioada, CampData::Data, true, FiltruFacturi::Toate, cuTva});
    return l;
}
inline std::vector<CerereIncasari> pentru(std::type_identity<CerereIncasari>, const Date& d) {
    return {{d.firma, d.perioada, CampData::Data, false, OrdineIncasari::Cronologica, {}, true},
            {d.firma, d.perioada, CampData::Data, false, OrdineIncasari::Cronologica, {}, false}};
}
// The one-client layout first, then the one for all partners, chosen by the empty client.
inline std::vector<CerereParteneri> pentru(std::type_identity<CerereParteneri>, const Date& d) {
    return {{d.firma, d.client, d.perioada, CampData::Data, OrdineIncasari::Cronologica, d.moneda},
            {d.firma, std::nullopt, d.perioada, CampData::Data, OrdineIncasari::Cronologica, d.moneda}};
}
inline std::vector<CerereTopProduse> pentru(std::type_identity<CerereTopProduse>, const Date& d) {
    return {{d.firma, d.perioada, d.moneda, 10, OrdineTop::Valorica, true}};
}
// The first sample leaves out product and gestiune; the second binds both and reverses the order,
// so the optional conditions are met in both forms.
inline std::vector<CerereProfitProduse> pentru(std::type_identity<CerereProfitProduse>, const Date& d) {
    return {{d.firma, d.perioada, d.moneda, OrdineProfit::Alfabetica, false, true, std::nullopt, std::nullopt},
            {d.firma, d.perioada, d.moneda, OrdineProfit::Valorica, true, false, d.produs, d.gestiune}};
}
inline std::vector<CerereClientiProdus> pentru(std::type_identity<CerereClientiProdus>, const Date& d) {
    return {{d.codProdus, d.denumireProdus, d.firma, d.perioada}};
}
inline std::vector<CerereProduseClient> pentru(std::type_identity<CerereProduseClient>, const Date& d) {
    return {{d.client, d.firma, d.perioada}};
}

// Calls f with every example of every alternative of rapoarte::Cerere, in the variant's order.
template <typename F>
void fiecare(const Date& d, F&& f) {
    // The index sequence is as long as the variant, so a new alternative joins the walk by itself,
    // and the comma fold runs the calls from left to right.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using T = std::variant_alternative_t<I, Cerere>;
                // A missing overload stops the build at this call; the assertion below stops one
                // that returns samples of another type.
                const auto l = pentru(std::type_identity<T>{}, d);
                static_assert(std::is_same_v<typename decltype(l)::value_type, T>);
                for (const T& c : l) f(Cerere(c));
            }(),
            ...);
    }
    (std::make_index_sequence<std::variant_size_v<Cerere>>{});
}

}  // namespace exemple
