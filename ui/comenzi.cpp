#include "ui/comenzi.h"
#include <QHash>

namespace comenzi {

const QStringList& cuFereastra() {
    static const QStringList k = {
        FurnizoriAdauga,      FurnizoriLista,         FacturiVizualizare,    FacturiLista,      FacturiAlb,
        ClientiAdauga,        ClientiLista,           ClientiDelegati,       ClientiImport,     ProduseNomenclator,
        ChitanteGenerare,     ChitanteEditare,        ChitanteLista,         IncasariAdauga,    IncasariLista,
        SituatiiVenituri,     SituatiiClienti,        SituatiiIncasari,      SituatiiParteneri, SituatiiAnulari,
        SituatiiTopProduse,   SituatiiVanzariProduse, SituatiiProfitProduse, OptiuniOptiuni,    OptiuniMoneda,
        OptiuniCotaTva,       OptiuniSecuritate,      OptiuniUtilizatori,    ExportWinMentor,   TiparireActe,
        OptiuniMonedaEmitere, MailModelAdauga,        MailModelModifica,     FurnizoriSerii,
        FacturiPlanificare};
    return k;
}

namespace {
QHash<QString, Fereastra>& ferestre() {
    static QHash<QString, Fereastra> f;
    return f;
}
}  // namespace

void inregistreazaFereastra(const QString& cheie, Fereastra f) { ferestre().insert(cheie, std::move(f)); }
Fereastra fereastra(const QString& cheie) { return ferestre().value(cheie); }
bool areFereastra(const QString& cheie) { return static_cast<bool>(fereastra(cheie)); }

}  // namespace comenzi
