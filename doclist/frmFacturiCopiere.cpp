// The list's copy commands: "Copiaza" (to other clients) and the hidden "Copiere / Stornare". The rules
// are modCopiere's; this side reads the row, opens the window and shows the list again.
#include <QComboBox>
#include "core/jurnal.h"
#include "doclist/frmCopiereSablon.h"
#include "doclist/frmCopiereStornareSablon.h"
#include "doclist/frmFacturi.h"
#include "doclist/modCopiere.h"

namespace {
const QString eroareComanda = QStringLiteral("Eroare copiere document: ");
}

template <class Fereastra>
void frmFacturi::deschideCopiere(const QString& comanda,
                                 std::optional<modComenziLista::Refuz> (*verifica)(const modComenziLista::Rand&)) {
    const modComenziLista::Rand r = randCurent();
    bool deschis = false;
    modErrorHandling::incearca(
        comanda,
        [&] {
            if (const auto x = verifica(r)) return aplicaRefuz(*x);
            Fereastra f(r.id, this);
            f.folosesteChei(chei());
            deschis = true;
            f.exec();
        },
        eroareComanda, mesaje::Icon::Critic);
    if (!deschis) return;
    incarcaFacturi();
    selecteazaFacturaInGrid(r.id);
}

void frmFacturi::cmdCopiere_Click() {
    deschideCopiere<frmCopiereSablon>(QStringLiteral("cmdCopiere_Click"), &modCopiere::verificaCopiere);
}

void frmFacturi::cmdCopiereStornare_Click() {
    deschideCopiere<frmCopiereStornareSablon>(QStringLiteral("cmdCopiereStornare_Click"),
                                              &modCopiere::verificaCopiereStornare);
}
