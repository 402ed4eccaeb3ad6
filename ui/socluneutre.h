#pragma once
#include "ui/socluri.h"

namespace socluri {

// What answers until a subsystem registers its socket: nothing done, or the plainest answer (no
// editor area, no document, no number, false). Test doubles derive from these to answer only what they record.
class EditorNeutru : public Editor {
public:
    void incarcaCoteTVAProdus() override {}
    void incarcaComboMonezi() override {}
    void incarcaSetariImplicite() override {}
    void incarcaCuFaraTva() override {}
    std::optional<bool> preturiFaraTva() override { return std::nullopt; }
    void incarcaTipAct() override {}
    void incarcaExplicatiiTVA() override {}
    void seteazaNomenclator() override {}
    void cmbTipAct_Click() override {}
    void incarcaIntocmitor() override {}
    void cmbClient_Click() override {}
    void calculeazaTotal() override {}
    void incarcaGestiuni() override {}
    void incarcaClienti() override {}
    void cmbProdus_Click() override {}
    void afiseazaBalonGestiune() override {}
    void aplicaTipActPrimaActivare() override {}
    void incarcaModuriPlata(bool restrans) override { (void)restrans; }
    void seteazaDiscount() override {}
    void txtCotaTVA_KeyUp(int cheie) override { (void)cheie; }
    void initializeazaGrid(bool platitorTva) override { (void)platitorTva; }
    void seteazaTitluSerie() override {}
    QWidget* zonaEditor(QWidget* parinte) override {
        (void)parinte;
        return nullptr;
    }
    void clientAdaugat(int idClient) override { (void)idClient; }
    void incarcaDelegati() override {}
    void facturaNoua(int precedent) override { (void)precedent; }
    void afiseazaBalonClient() override {}
    void activeazaIntroducereProduse(bool activ) override { (void)activ; }
    void selecteazaGestiune(int idGestiune) override { (void)idGestiune; }
    bool monedaBlocata() override { return false; }
    int idFactCrt() override { return -1; }
    std::optional<InterfataMain::StareEditor> stare() override { return std::nullopt; }
    bool documentCompus(compus::DocumentCompus& d) override {
        (void)d;
        return false;
    }
    void documentInregistrat() override {}
    bool modificaFactura(int idFactura, bool storn) override {
        (void)idFactura, (void)storn;
        return false;
    }
    void anuleazaModificari(bool intreaba) override { (void)intreaba; }
    void genereazaFacturaDinAvize(const QList<int>& idAvize) override { (void)idAvize; }
    bool inregistreazaDocument() override { return false; }
    void afiseazaMonede(const QString& codEmitere, const QString& codCurenta) override {
        (void)codEmitere, (void)codCurenta;
    }
    void afiseazaModeleMail(const QList<QPair<QString, int>>& modele, int idAles) override {
        (void)modele, (void)idAles;
    }
    int modelMailAles() override { return 0; }
    QComboBox* comboProdus() override { return nullptr; }
    QComboBox* comboClient() override { return nullptr; }
    void seteazaDate(std::optional<QDate> data, std::optional<QDate> scadenta,
                     std::optional<QDate> expediere) override {
        (void)data, (void)scadenta, (void)expediere;
    }
    void seteazaCotaTva(const QString& cota) override { (void)cota; }
    void permiteCotaTva(bool da) override { (void)da; }
    void seteazaDiscountDocument(const QString& discount) override { (void)discount; }
    void bifeazaTvaLaIncasare() override {}
    void arataGestiunea() override {}
    void selecteazaPrimulTip() override {}
    void golesteProdus() override {}
    void seteazaNumar(const QString& numar) override { (void)numar; }
    void seteazaSerieFirma(const QString& serie) override { (void)serie; }
    void golesteClienti() override {}
    void golesteCotaTVAProdus() override {}
    bool planificare(modFacturiPeriodice::Planificare& p) override { return (void)p, false; }
    void seteazaPlanificare(const modFacturiPeriodice::Planificare& p) override { (void)p; }
};

class CatalogNeutru : public Catalog {
public:
    bool actualizeazaCursBNR() override { return false; }
    void initializeazaMonedaCurenta() override {}
    void seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) override {
        (void)idMoneda, (void)curs, (void)nuSalva, (void)emitere;
    }
    void cautaProdusComboMain() override {}
    void reafiseazaProdusComboMain() override {}
    void cautaProdusCombo(QComboBox* combo, bool silent, bool dupaCod) override {
        (void)combo, (void)silent, (void)dupaCod;
    }
    bool alegeLoturi(QWidget* parinte, modStoc::AlegereLoturi& alegere) override {
        (void)parinte, (void)alegere;
        return false;
    }
};

class ParteneriNeutru : public Parteneri {
public:
    void incarcaJudete() override {}
    long getNumarUrmatorFactura(int idFurnizor, const QDate& data) override {
        (void)idFurnizor, (void)data;
        return 0;
    }
    bool areTVALaIncasare(int idFurnizor) override {
        (void)idFurnizor;
        return false;
    }
    void cautaClientComboMain(int idFurnizor) override { (void)idFurnizor; }
    bool cautareOnlineInCurs() override { return false; }
    void cautaClientCombo(QComboBox* combo, int idFurnizor, bool silent) override {
        (void)combo, (void)idFurnizor, (void)silent;
    }
    int idFurnizorListaCurent(QWidget* lista) override {
        (void)lista;
        return 0;
    }
    bool modificaClient(QWidget* parinte, int idClient) override {
        (void)parinte, (void)idClient;
        return false;
    }
};

class TiparireNeutru : public Tiparire {
public:
    void incarcaModeleMail() override {}
    void incarcaImprimanta() override {}
};

class FacturareAutomataNeutru : public FacturareAutomata {
public:
    bool existaFacturiPeriodiceDeEmis() override { return false; }
    void arataFacturiPeriodice(QWidget* parinte, bool cursActualizat) override { (void)parinte, (void)cursActualizat; }
    void emiteFacturiPenalizare(int idFurnizor) override { (void)idFurnizor; }
    void arataSuspendari(QWidget* parinte, int idFactura) override { (void)parinte, (void)idFactura; }
};

class InregistrareNeutru : public Inregistrare {
public:
    RezultatInregistrare inregistreaza(const compus::DocumentCompus& d) override {
        (void)d;
        return {};
    }
};

class SalvariNeutru : public Salvari {
public:
    void verificaSalvareAutomata() override {}
};

}  // namespace socluri
