/*
 * Gives every socket interface a concrete class that does nothing, so callers can use a socket
 * without testing whether one is registered. Commands have empty bodies, while queries return the
 * value their interface reserves for "none", "unknown" or "not done". The classes hold no state,
 * so one shared object of each is enough and the order of calls does not matter. A new pure method
 * in an interface needs its answer here too, or the class turns abstract and activ no longer
 * compiles.
 */
#pragma once
#include "ui/socluri.h"

namespace socluri {

// What answers until a subsystem registers its socket: nothing done, or the plainest answer (no
// editor area, no document, no number, false). Test doubles derive from these to answer only what they record.
class EditorNeutru : public Editor {
public:
    QWidget* zonaEditor(QWidget*) override { return nullptr; }
    void initializeaza(const Pornire&) override {}
    void pornireTerminata(bool) override {}
    void firmaSchimbata(const Firma&) override {}
    void firmaSalvata(const Firma&) override {}
    void firmaIncarcata() override {}
    void seteazaNumar(const QString&) override {}
    void documentReasezat() override {}
    void regimTvaSchimbat() override {}
    void optiuniSchimbate(bool) override {}
    void clientiSchimbati() override {}
    void clientAdaugat(int, bool) override {}
    void delegatiSchimbati() override {}
    void coteTvaSchimbate() override {}
    void moneziSchimbate() override {}
    void explicatiiTvaSchimbate() override {}
    void produsSchimbat() override {}
    void golesteProdus() override {}
    void golesteCotaTVAProdus() override {}
    void fereastraActivata(bool) override {}
    // Empty rather than false: false would claim that prices are typed with VAT.
    std::optional<bool> preturiFaraTva() override { return std::nullopt; }
    // The interface's mark for no open document is -1, not 0.
    int idFactCrt() override { return -1; }
    std::optional<InterfataMain::StareEditor> stare() override { return std::nullopt; }
    // False tells the caller that nothing was loaded, so there is no document to go on with.
    bool modificaFactura(int, bool) override { return false; }
    bool stornareAutomata(int) override { return false; }
    bool inregistreazaAutomat() override { return false; }
    void genereazaFacturaDinAvize(const QList<int>&) override {}
    // The one query here that answers true: with no editor there is no work to lose, so the
    // replacement need not be held back.
    bool permiteInlocuirea(const QString&) override { return true; }
    // The caller's Planificare is left as it came, so its fields mean something only after a true
    // answer.
    bool planificare(modFacturiPeriodice::Planificare&) override { return false; }
    void seteazaPlanificare(const modFacturiPeriodice::Planificare&) override {}
    void afiseazaMonede(const QString&, const QString&) override {}
    void afiseazaModeleMail(const QList<QPair<QString, int>>&, int) override {}
    int modelMailAles() override { return 0; }
    // Callers must test the box for nullptr before they search in it.
    QComboBox* comboProdus() override { return nullptr; }
    QComboBox* comboClient() override { return nullptr; }
};

class CatalogNeutru : public Catalog {
public:
    bool actualizeazaCursBNR() override { return false; }
    void initializeazaMonedaCurenta() override {}
    // Parameters keep their names as documentation; the casts to void stop the unused-parameter
    // warnings.
    void seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) override {
        (void)idMoneda, (void)curs, (void)nuSalva, (void)emitere;
    }
    void cautaProdusComboMain() override {}
    void reafiseazaProdusComboMain() override {}
    void cautaProdusCombo(QComboBox* combo, bool silent, bool dupaCod) override {
        (void)combo, (void)silent, (void)dupaCod;
    }
    // The request is left unfilled, and false is the same answer as when the operator does not
    // save.
    bool alegeLoturi(QWidget* parinte, modStoc::AlegereLoturi& alegere) override {
        (void)parinte, (void)alegere;
        return false;
    }
};

class ParteneriNeutru : public Parteneri {
public:
    void incarcaJudete() override {}
    long getNumarUrmatorFactura(int idFurnizor, const QDate& data, const QString& serie) override {
        (void)idFurnizor, (void)data, (void)serie;
        // Zero stands for an unknown number, so it must not be used as a document's number.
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
        // Reads as an editor that did not open, so the caller has no change to pick up.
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
        // The empty braces apply the member defaults: stare is Refuzat, idFactura 0, linie -1. The
        // default on stare matters, since Inregistrat is the enumerator with value 0 and plain
        // zeroing would report a stored document.
        return {};
    }
};

class SalvariNeutru : public Salvari {
public:
    void verificaSalvareAutomata() override {}
};

}  // namespace socluri
