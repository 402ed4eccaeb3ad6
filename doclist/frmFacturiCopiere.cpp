// The list's copy commands: "Copiaza" (to other clients) and the hidden "Copiere / Stornare". The rules
// are modCopiere's; this side reads the row, opens the window and shows the list again.
#include <QComboBox>
#include "core/jurnal.h"
#include "doclist/frmCopiereSablon.h"
#include "doclist/frmCopiereStornareSablon.h"
#include "doclist/frmFacturi.h"
#include "doclist/modCopiere.h"

namespace {
const QString eroareComanda = QStringLiteral("Eroare la executarea comenzii: ");
}

void frmFacturi::cmdCopiere_Click() {
    const modComenziLista::Rand r = randCurent();
    bool deschis = false;
    modErrorHandling::incearca(
        QStringLiteral("cmdCopiere_Click"),
        [&] {
            if (const auto x = modCopiere::verificaCopiere(r)) return aplicaRefuz(*x);
            frmCopiereSablon f(r.id, this);
            deschis = true;
            f.exec();
        },
        eroareComanda, mesaje::Icon::Critic);
    if (!deschis) return;
    incarcaFacturi();
    selecteazaFacturaInGrid(r.id);
}

void frmFacturi::cmdCopiereStornare_Click() {
    const modComenziLista::Rand r = randCurent();
    bool deschis = false;
    modErrorHandling::incearca(
        QStringLiteral("cmdCopiereStornare_Click"),
        [&] {
            if (const auto x = modCopiere::verificaCopiereStornare(r)) return aplicaRefuz(*x);
            frmCopiereStornareSablon f(r.id, this);
            deschis = true;
            f.exec();
        },
        eroareComanda, mesaje::Icon::Critic);
    if (!deschis) return;
    incarcaFacturi();
    selecteazaFacturaInGrid(r.id);
}
