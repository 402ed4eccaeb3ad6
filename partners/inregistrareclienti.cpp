#include "partners/inregistrareclienti.h"
#include "partners/modFirmaOnline.h"
#include "partners/frmClient.h"
#include "partners/frmClienti.h"
#include "partners/frmDelegati.h"
#include "partners/modClienti.h"
#include "partners/modJudete.h"
#include "ui/servicii.h"

void deschideAdaugareClient(QWidget* parinte) {
    frmClient f(parinte);
    f.exec();
}

bool deschideModificareClient(QWidget* parinte, int idClient) {
    frmClient f(parinte);
    if (!f.incarcaClient(idClient)) return false;
    f.exec();
    return true;
}

void inregistreazaClienti() {
    servicii::inregistreazaFereastra(QStringLiteral("CLIENTI:ADAUGA"), [](QWidget* p) { deschideAdaugareClient(p); });
    servicii::inregistreazaFereastra(QStringLiteral("CLIENTI:LISTA"), [](QWidget* p) {
        frmClienti f(p);
        f.exec();
    });
    servicii::inregistreazaFereastra(QStringLiteral("CLIENTI:DELEGATI"), [](QWidget* p) {
        frmDelegati f(p);
        f.exec();
    });
    auto& p = servicii::parteneri();
    p.incarcaJudete = [] { modClienti::incarcaJudete(); };
    p.cautaClientComboMain = [](int idFurnizor) { modClienti::cautaClientComboMain(idFurnizor); };
    p.cautareOnlineInCurs = [] { return modFirmaOnline::inCurs(); };
}
