/*
 * Looks up a stored document with a single query whose family condition is spliced in as SQL text,
 * while the searched values are bound as parameters.
 */
#include "doclist/modVizualizareFactura.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/numerotare.h"

namespace modVizualizareFactura {

QString filtruFamilie(int tipSerie) { return numerotare::conditie(numerotare::dupaSerie(tipSerie)); }

int gasesteDocument(const QString& serie, qint64 numar, int an, int idFurnizor, int tipSerie) {
    // The number is bound as an int below, so one outside that range counts as not found.
    if (numar < INT_MIN || numar > INT_MAX) return 0;
    bd::Interogare q(QStringLiteral("select first 1 id from facturi where serie=? and numar=? and idfurnizor=? and "
                                    "extract(year from data)=? and ") +
                         filtruFamilie(tipSerie) + QStringLiteral(" order by id"),
                     {serie, int(numar), idFurnizor, an});
    return q.next() ? int(q.intreg(QStringLiteral("id"))) : 0;
}

}  // namespace modVizualizareFactura
