#pragma once
#include <QPointer>
#include "editor/frmEditor.h"
#include "ui/socluri.h"

// The editor's socket: what the main window asks of its document editor.
class SocluEditor : public socluri::Editor {
public:
    QWidget* zonaEditor(QWidget* parinte) override;
    frmEditor* zona() const { return m_zona.data(); }

    void incarcaCoteTVAProdus() override;
    void incarcaComboMonezi() override;
    void incarcaSetariImplicite() override;
    void incarcaCuFaraTva() override;
    void incarcaTipAct() override;
    void incarcaExplicatiiTVA() override;
    void seteazaNomenclator() override;
    void cmbTipAct_Click() override;
    void cmbClient_Click() override;
    void calculeazaTotal() override;
    void incarcaGestiuni() override;
    void incarcaClienti() override;
    void cmbProdus_Click() override;
    void aplicaTipActPrimaActivare() override;
    void incarcaModuriPlata(bool restrans) override;
    void txtCotaTVA_KeyUp(int cheie) override;
    void initializeazaGrid(bool platitorTva) override;
    void seteazaTitluSerie() override;
    void clientAdaugat(int idClient) override;
    void incarcaDelegati() override;
    void incarcaIntocmitor() override;
    void afiseazaBalonGestiune() override;
    void afiseazaBalonClient() override;
    void seteazaDiscount() override;
    void facturaNoua(int precedent) override;
    void activeazaIntroducereProduse(bool activ) override;
    void selecteazaGestiune(int idGestiune) override;
    bool monedaBlocata() override;
    int idFactCrt() override;
    std::optional<bool> preturiFaraTva() override;
    bool documentCompus(compus::DocumentCompus& d) override;
    std::optional<InterfataMain::StareEditor> stare() override;
    void documentInregistrat() override;
    bool modificaFactura(int idFactura, bool storn) override;
    void anuleazaModificari(bool intreaba) override;
    void genereazaFacturaDinAvize(const QList<int>& idAvize) override;
    bool inregistreazaDocument() override;
    void afiseazaMonede(const QString& codEmitere, const QString& codCurenta) override;
    void afiseazaModeleMail(const QList<QPair<QString, int>>& modele, int idAles) override;
    int modelMailAles() override;
    QComboBox* comboProdus() override;
    QComboBox* comboClient() override;
    void seteazaDate(std::optional<QDate> data, std::optional<QDate> scadenta, std::optional<QDate> expediere) override;
    void seteazaCotaTva(const QString& cota) override;
    void permiteCotaTva(bool da) override;
    void seteazaDiscountDocument(const QString& discount) override;
    void bifeazaTvaLaIncasare() override;
    void arataGestiunea() override;
    void selecteazaPrimulTip() override;
    void golesteProdus() override;
    void seteazaNumar(const QString& numar) override;
    void seteazaSerieFirma(const QString& serie) override;
    void golesteClienti() override;
    void golesteCotaTVAProdus() override;
    bool planificare(modFacturiPeriodice::Planificare& p) override;
    void seteazaPlanificare(const modFacturiPeriodice::Planificare& p) override;

private:
    QPointer<frmEditor> m_zona;
};

// The one socket of the program.
SocluEditor& socluEditor();
