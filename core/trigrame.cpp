#include "core/trigrame.h"
#include <algorithm>
#include "core/bazadate.h"

namespace trigrame {

namespace {
// A class's trigram found in this few rows is good enough: the rest are not counted.
constexpr int destulDeRar = 16;
// Counting every trigram of a long text costs more than it saves.
constexpr int numarateMaxim = 8;
}  // namespace

int trigrama(const QByteArray& cheie, qsizetype i) {
    return (int(uchar(cheie[i])) << 16) | (int(uchar(cheie[i + 1])) << 8) | int(uchar(cheie[i + 2]));
}

QList<QList<int>> peClase(const QByteArray& text, int pas) {
    QList<QList<int>> clase;
    if (pas < 1 || text.size() < 2 + pas) return clase;
    clase.resize(pas);
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        QList<int>& c = clase[i % pas];
        const int t = trigrama(text, i);
        if (!c.contains(t)) c.append(t);
    }
    return clase;
}

std::optional<QList<int>> celeMaiRare(const QByteArray& text, int pas, int prag, const Numarare& numarare) {
    const QList<QList<int>> clase = peClase(text, pas);
    if (clase.isEmpty()) return std::nullopt;
    QList<int> alese;
    for (const QList<int>& clasa : clase) {
        int cea = -1, randuri = prag;
        for (qsizetype i = 0; i < clasa.size() && i < numarateMaxim && randuri > destulDeRar; ++i) {
            // counted no further than the best so far: a commoner trigram stops early
            QVariantList valori{randuri, clasa[i]};
            valori += numarare.valoriSuplimentare;
            bd::Interogare q(numarare.db, numarare.sql, valori);
            const int n = q.next() ? q.valoare(0).toInt() : 0;
            if (n < randuri) {
                randuri = n;
                cea = clasa[i];
            }
        }
        if (cea < 0) return std::nullopt;
        alese.append(cea);
    }
    return alese;
}

}  // namespace trigrame
