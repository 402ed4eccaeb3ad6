#pragma once
#include <QByteArray>
#include <QList>
#include <algorithm>

// The order of a search's scan, "order by <name>||'', id", kept by the searches that read their few hits unsorted:
// the engine's sort of a search's wide rows costs more than the search.
namespace ordinescanare {

// A row's place in that order: its name as UTF-8 (`nul` when it has none) and its id; `index` says where the row is.
struct Loc {
    QByteArray nume;
    bool nul = false;
    int id = 0;
    qsizetype index = 0;
};

// A missing name comes first; names compare by their UTF-8 bytes as if the shorter were padded with spaces, as the
// database compares them; equal names by id.
bool inainte(const Loc& a, const Loc& b);

// `lista` in that order; `loc(element, its index)` gives an element's name and id (its index is filled here).
template <class T, class F>
void sorteaza(QList<T>& lista, F loc) {
    QList<Loc> locuri;
    locuri.reserve(lista.size());
    for (qsizetype i = 0; i < lista.size(); ++i) {
        locuri.append(loc(std::as_const(lista)[i], i));
        locuri.last().index = i;
    }
    std::sort(locuri.begin(), locuri.end(), inainte);
    QList<T> sortata;
    sortata.reserve(lista.size());
    for (const Loc& l : std::as_const(locuri)) sortata.append(std::move(lista[l.index]));
    lista = std::move(sortata);
}

}  // namespace ordinescanare
