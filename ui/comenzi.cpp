/*
 * Keeps two process-wide tables: the window opener of each command key, and the entries that
 * commands add to menus by name. inregistreazaInMeniu fills both, while inregistreazaFereastra
 * fills the openers alone. Callers get copies, so later registrations show only when they ask
 * again.
 */
#include "ui/comenzi.h"
#include <QHash>

namespace comenzi {

namespace {
// each menu's registered entries, by the menu's name
QHash<QString, QList<IntrareMeniu>>& meniuri() {
    // Built on the first call, so the table exists whenever a registration runs.
    static QHash<QString, QList<IntrareMeniu>> m;
    return m;
}
}  // namespace

QStringList cuFereastra() {
    static const QStringList k = {FurnizoriAdauga,   FurnizoriLista,     FacturiVizualizare,   FacturiLista,
                                  FacturiAlb,        ClientiAdauga,      ClientiLista,         ClientiDelegati,
                                  ClientiImport,     ProduseNomenclator, ChitanteGenerare,     ChitanteEditare,
                                  ChitanteLista,     IncasariAdauga,     IncasariLista,        OptiuniOptiuni,
                                  OptiuniMoneda,     OptiuniCotaTva,     OptiuniSecuritate,    OptiuniUtilizatori,
                                  ExportWinMentor,   TiparireActe,       OptiuniMonedaEmitere, MailModelAdauga,
                                  MailModelModifica, FurnizoriSerii,     FacturiPlanificare};
    // Copied so that the fixed list does not grow; menu keys are added afresh on each call, with
    // the menus in no fixed order.
    QStringList toate = k;
    for (const QList<IntrareMeniu>& m : std::as_const(meniuri()))
        for (const IntrareMeniu& i : m) toate.append(i.cheie);
    return toate;
}

namespace {
QHash<QString, Fereastra>& ferestre() {
    static QHash<QString, Fereastra> f;
    return f;
}
}  // namespace

void inregistreazaFereastra(const QString& cheie, Fereastra f) { ferestre().insert(cheie, std::move(f)); }
// An unknown key yields an empty function, which areFereastra turns into false.
Fereastra fereastra(const QString& cheie) { return ferestre().value(cheie); }
bool areFereastra(const QString& cheie) { return static_cast<bool>(fereastra(cheie)); }

void inregistreazaInMeniu(const QString& meniu, const QString& cheie, const QString& eticheta, Fereastra f) {
    inregistreazaFereastra(cheie, std::move(f));
    QList<IntrareMeniu>& intrari = meniuri()[meniu];
    for (IntrareMeniu& i : intrari)
        if (i.cheie == cheie) {
            // The opener was already replaced above; only the caption changes here, so A, B and
            // then A again stay in the order A, B.
            i.eticheta = eticheta;
            return;
        }
    intrari.append({cheie, eticheta});
}

QList<IntrareMeniu> intrariMeniu(const QString& meniu) { return meniuri().value(meniu); }

}  // namespace comenzi
