#include "catalogue/socluriCatalog.h"
#include <QLineEdit>
#include <QWidget>
#include "catalogue/frmCautareProdus.h"
#include "catalogue/frmDescarcareExplicitaStoc.h"
#include "catalogue/modCursBNR.h"
#include "ui/interfatamain.h"
#include "ui/tastatura.h"

namespace {

void picteaza(const char* nume, const QString& text, const QString& cod) {
    InterfataMain* m = frmMainGlobal::instanta();
    if (!m || !m->fereastra()) return;
    auto* caseta = m->fereastra()->findChild<QLineEdit*>(QLatin1String(nume));
    if (!caseta) return;
    caseta->setText(text + cod);
    QPalette p = caseta->palette();
    p.setColor(QPalette::Text, cod == QLatin1String("RON") ? QColor(128, 128, 128) : QColor(192, 0, 0));
    caseta->setPalette(p);
}

}  // namespace

bool SocluCatalog::actualizeazaCursBNR() {
    bool reusit = false;
    modCursBNR::actualizeazaCursBNR(true, true, true, reusit);
    return reusit;
}

void SocluCatalog::initializeazaMonedaCurenta() { modCursBNR::initializeazaMonedaCurenta(); }

void SocluCatalog::seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) {
    modCursBNR::seteazaMonedaCurenta(idMoneda, curs, nuSalva, emitere);
}

void SocluCatalog::cautaProdusComboMain() { modProduse::cautaProdusComboMain(); }

void SocluCatalog::cautaProdusCombo(QComboBox* combo, bool silent, bool dupaCod) {
    modProduse::cautaProdusCombo(combo, modGeneral::tasta::Enter, silent, dupaCod);
}

bool SocluCatalog::alegeLoturi(QWidget* parinte) { return frmDescarcareExplicitaStoc::alegeLoturi(parinte); }

void instaleazaAfisareMonede() {
    modCursBNR::Afisare a;
    a.monede = [](const QString& emitere, const QString& curenta) {
        picteaza("txtMonedaEmitere", QStringLiteral("Moneda de emitere: "), emitere);
        picteaza("txtMoneda", QStringLiteral("Moneda curenta: "), curenta);
    };
    a.produsReimprospatat = [] { socluri::editor().cmbProdus_Click(); };
    modCursBNR::seteazaAfisare(std::move(a));
}
