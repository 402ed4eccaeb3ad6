#include "reports/inregistraresituatiidialog.h"
#include "reports/frmSituatieClienti.h"
#include "reports/frmSituatieIncasari.h"
#include "reports/frmSituatieParteneri.h"
#include "reports/frmSituatieProfitProduse.h"
#include "reports/frmSituatieTopProduse.h"
#include "reports/frmSituatieVanzariProduse.h"
#include "reports/frmSituatieVenituri.h"

namespace situatii {

namespace {
template <typename D>
Dialog dialog(const QString& cheie, const QString& eticheta) {
    return {cheie, eticheta, &D::staticMetaObject, [](QWidget* parinte) {
                D f(parinte);
                f.exec();
            }};
}
}  // namespace

const QList<Dialog>& dialoguri() {
    static const QList<Dialog> d = {
        dialog<frmSituatieVenituri>(QStringLiteral("SITUATII:VENITURI"), QStringLiteral("Situatii Venituri")),
        dialog<frmSituatieClienti>(QStringLiteral("SITUATII:CLIENTI"), QStringLiteral("Situatii Clienti")),
        dialog<frmSituatieIncasari>(QStringLiteral("SITUATII:INCASARI"), QStringLiteral("Situatii Incasari")),
        dialog<frmSituatieParteneri>(QStringLiteral("SITUATII:SITUATIEPARTENERI"),
                                     QStringLiteral("Situatii Parteneri")),
        dialog<frmSituatieFactAnulate>(QStringLiteral("SITUATII:SITUATIEANULARI"),
                                       QStringLiteral("Situatie Facturi Anulate")),
        dialog<frmSituatieTopProduse>(QStringLiteral("SITUATII:SITUATIETOPPRODUSE"),
                                      QStringLiteral("Situatie Top Produse")),
        dialog<frmSituatieVanzariProduse>(QStringLiteral("SITUATII:SITUATIEVANZARIPRODUSE"),
                                          QStringLiteral("Situatii Vanzari Produse")),
        dialog<frmSituatieProfitProduse>(QStringLiteral("SITUATII:SITUATIEPROFITPRODUSE"),
                                         QStringLiteral("Situatie Profit Produse")),
    };
    return d;
}

QString cheie(const QMetaObject* tip) {
    for (const Dialog& d : dialoguri())
        if (d.tip == tip) return d.cheie;
    return {};
}

}  // namespace situatii

void inregistreazaDialoguriSituatii() {
    for (const situatii::Dialog& d : situatii::dialoguri())
        comenzi::inregistreazaInMeniu(comenzi::MeniuSituatii, d.cheie, d.eticheta, d.deschide);
}
