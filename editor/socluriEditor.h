/*
 * Implements the main window's editor interface over a frmEditor that it refers to but does not
 * keep alive. The calls fall into three groups: news pushed in, such as a saved company or changed
 * VAT rates, questions answered back, and commands that act on a document. The two questions that
 * return an optional can be left without an answer. Callers share the single object that
 * socluEditor() returns.
 */
#pragma once
#include <QPointer>
#include "editor/frmEditor.h"
#include "ui/socluri.h"

// The editor's socket: what the main window asks of its document editor.
class SocluEditor : public socluri::Editor {
public:
    QWidget* zonaEditor(QWidget* parinte) override;
    frmEditor* zona() const { return m_zona.data(); }

    void initializeaza(const Pornire& p) override;
    void pornireTerminata(bool tvaLaIncasare) override;
    void firmaSchimbata(const Firma& f) override;
    void firmaSalvata(const Firma& f) override;
    void firmaIncarcata() override;
    void seteazaNumar(const QString& numar) override;
    void documentReasezat() override;
    void regimTvaSchimbat() override;
    void optiuniSchimbate(bool clientiGlobaliSchimbati) override;
    void clientiSchimbati() override;
    void clientAdaugat(int idClient, bool pentruChitanta) override;
    void delegatiSchimbati() override;
    void coteTvaSchimbate() override;
    void moneziSchimbate() override;
    void explicatiiTvaSchimbate() override;
    void produsSchimbat() override;
    void golesteProdus() override;
    void golesteCotaTVAProdus() override;
    void fereastraActivata(bool prima) override;
    std::optional<bool> preturiFaraTva() override;
    int idFactCrt() override;
    std::optional<InterfataMain::StareEditor> stare() override;
    bool modificaFactura(int idFactura, bool storn) override;
    bool stornareAutomata(int idFactura) override;
    bool inregistreazaAutomat() override;
    void genereazaFacturaDinAvize(const QList<int>& idAvize) override;
    bool permiteInlocuirea(const QString& cauza) override;
    bool planificare(modFacturiPeriodice::Planificare& p) override;
    void seteazaPlanificare(const modFacturiPeriodice::Planificare& p) override;
    void afiseazaMonede(const QString& codEmitere, const QString& codCurenta) override;
    void afiseazaModeleMail(const QList<QPair<QString, int>>& modele, int idAles) override;
    int modelMailAles() override;
    QComboBox* comboProdus() override;
    QComboBox* comboClient() override;

private:
    // A QPointer goes back to null by itself when the widget it watches is destroyed, for instance
    // by its parent. So zona() does not return a dangling pointer, but it can return null, before
    // an editor is set as well as after it is gone.
    QPointer<frmEditor> m_zona;
};

// The one socket of the program.
SocluEditor& socluEditor();
