// The list's commands that change documents: cancel and register again, modify, delete, and the one
// button that reverses, converts a proforma, invoices delivery notes or suspends a template. The rules
// are modComenziLista's; this side reads the rows and acts on the list and the editor.
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include "core/clepsidra.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "doclist/frmFacturi.h"
#include "doclist/modelListaDocumente.h"
#include "documents/modConversie.h"
#include "ui/socluri.h"

using namespace modComenziLista;

scriere::Chei& frmFacturi::chei() {
    static scriere::Chei c;
    return c;
}

Rand frmFacturi::randComanda(int rand) const {
    Rand r;
    if (rand < 0 || rand >= model_->randuri().size()) return r;
    const modListaDocumente::RandDocument& d = model_->randuri()[rand];
    r.id = d.id;
    r.serie = d.serie;
    r.numar = d.text(modListaDocumente::ColNumar);
    r.data = d.text(modListaDocumente::ColData);
    r.tip = d.tip;
    r.totalPlata = d.totalPlata;
    return r;
}

Rand frmFacturi::randCurent() const { return randComanda(grdFacturi->currentIndex().row()); }

void frmFacturi::aplicaRefuz(const Refuz& r) {
    modComenziLista::arata(r);
    // an action that lost its connection reads nothing more: the next one, attached again, reads the list
    if (r.dupa == Dupa::Reincarca && mesaje::areSemn(mesaje::Semn::FaraReatasare))
        mesaje::laSfarsitulActiunii([w = QPointer<frmFacturi>(this), id = idCurent()] {
            if (!w || w->incarcareInCurs) return;
            w->incarcaFacturi();
            w->selecteazaFacturaInGrid(id);
        });
    else if (r.dupa == Dupa::Reincarca)
        incarcaFacturi();
    else if (r.dupa == Dupa::ToateStarile)
        cmbStareDoc->setCurrentIndex(0);  // the list reloads when the filter changes
}

void frmFacturi::cmdAnuleaza_Click() {
    const bool anulare = comandaAnulare_ == ComandaAnulare::Anuleaza;
    const Rand r = randCurent();
    bool facut = false;
    modErrorHandling::incearca(
        QStringLiteral("cmdAnuleaza_Click"),
        [&] {
            // one key per document and direction, kept until the change is known stored
            scriere::Cheie& cheie = chei().pentru(continutAnulare(r, anulare));
            if (const auto x = facutaInainte(r, anulare, cheie)) return aplicaRefuz(*x);
            if (const auto x = verificaAnulare(r, anulare)) return aplicaRefuz(*x);
            if (mesaje::intreabaImplicitNu(intrebareAnulare(r, anulare)) != mesaje::Yes) return;
            const BlocareComanda blocare(r);
            if (blocare.refuz()) return aplicaRefuz(*blocare.refuz());
            std::optional<Refuz> lipsa;
            {
                const Clepsidra c;
                lipsa = anuleaza(r, anulare, cheie);
            }
            if (lipsa) return aplicaRefuz(*lipsa);
            facut = true;
        },
        anulare ? QStringLiteral("Eroare anulare document: ") : QStringLiteral("Eroare reinregistrare document: "),
        mesaje::Icon::Critic);
    if (!facut) return;
    selecteazaRand(0);
    incarcaFacturi();
    selecteazaFacturaInGrid(r.id);
    seteazaTitluri();
}

void frmFacturi::cmdModificare_Click() {
    const Rand r = randCurent();
    bool incarcat = false;
    modErrorHandling::incearca(
        QStringLiteral("cmdModificare_Click"),
        [&] {
            if (const auto x = verificaModificare(r)) return aplicaRefuz(*x);
            if (const auto x = verificaBlocareDocument(r)) return aplicaRefuz(*x);
            if (const auto x = verificaModificareDupaBlocare(r)) return aplicaRefuz(*x);
            // the document composed in the editor goes only when its operator says so
            if (!socluri::editor().permiteInlocuirea(QStringLiteral("Modificarea documentului selectat"))) return;
            // the editor takes the lock in one step and keeps it while it holds the document
            incarcat = socluri::editor().modificaFactura(r.id, false);
        },
        QStringLiteral("Eroare incarcare document pentru modificare: "), mesaje::Icon::Critic);
    if (incarcat) accept();
}

void frmFacturi::cmdSterge_Click() {
    const Rand curent = randCurent();
    // earlier documents stay deleted when a later one stops the command: the list is read again after it, whatever
    // stopped it (not from a destructor, where a failed read could not be told)
    bool reincarca = false;
    modErrorHandling::incearca(
        QStringLiteral("cmdSterge_Click"),
        [&] {
            if (const auto x = verificaStergereInceput(curent)) return aplicaRefuz(*x);
            incarcaTot();  // the block may reach rows of pages still coming
            QList<Rand> bloc;
            for (int rand : randuriSelectate()) bloc << randComanda(rand);
            reincarca = true;
            for (const Rand& r : bloc) {
                if (r.numar.isEmpty()) continue;
                if (const auto x = verificaStergere(r)) return modComenziLista::arata(*x);
                if (mesaje::intreabaImplicitNu(intrebareStergere(r)) != mesaje::Yes) return;
                const BlocareComanda blocare(r);
                if (blocare.refuz()) return modComenziLista::arata(*blocare.refuz());
                const Clepsidra c;
                if (const auto x = sterge(r)) return modComenziLista::arata(*x);
            }
        },
        QStringLiteral("Eroare stergere document: "), mesaje::Icon::Critic);
    if (reincarca) incarcaFacturi();
}

void frmFacturi::cmdStornare_Click() {
    const Rand r = randCurent();
    switch (comandaStornare_) {
        case ComandaStornare::Storneaza:
            return stornare(r);
        case ComandaStornare::Transforma:
            return transformare(r);
        case ComandaStornare::SuspendaEmitere:
            if (r.id > 0)
                socluri::facturareAutomata().arataSuspendari(this, r.id);
            else
                mesaje::arata(
                    QStringLiteral("Trebuie sa selectati o factura periodica din tabel pentru a suspenda emiterea!"),
                    mesaje::Butoane::Ok, mesaje::Icon::Atentie);
            return;
        case ComandaStornare::GenereazaFactura:
            return facturaDinAvize();
    }
}

void frmFacturi::stornare(const Rand& r) {
    enum { Nimic, Partial, Integral } rezultat = Nimic;
    modErrorHandling::incearca(
        QStringLiteral("cmdStornare_Click"),
        [&] {
            if (const auto x = verificaStornare(r)) return aplicaRefuz(*x);
            if (!socluri::editor().permiteInlocuirea(QStringLiteral("Stornarea documentului selectat"))) return;
            if (mesaje::intreabaImplicitNu(intrebareStornare(r)) != mesaje::Yes) return;
            if (const auto x = verificaBlocareDocument(r)) return aplicaRefuz(*x);
            // the editor takes the lock in one step; from here on the reversal is the editor's
            if (!socluri::editor().stornareAutomata(r.id)) return;
            if (mesaje::intreaba(intrebareStornareIntegrala()) != mesaje::Yes) {
                rezultat = Partial;
                return;
            }
            socluri::editor().inregistreazaAutomat();
            rezultat = Integral;
        },
        QStringLiteral("Eroare stornare document: "), mesaje::Icon::Critic);
    if (rezultat == Partial) {
        accept();
    } else if (rezultat == Integral) {
        incarcaFacturi();
        selecteazaFacturaInGrid(r.id);
        Form_Activate();
    }
}

void frmFacturi::transformare(const Rand& r) {
    bool incercat = false;
    modErrorHandling::incearca(
        QStringLiteral("cmdStornare_Click"),
        [&] {
            // one key per proforma, kept until its conversion is known stored: its repeat asks the journal first
            scriere::Cheie& cheie = chei().pentru(scriere::amprenta({QStringLiteral("transformare"), r.id}));
            if (modFacturi::transformataInainte(cheie)) {
                incercat = true;
                return;
            }
            if (const auto x = verificaTransformare(r)) return aplicaRefuz(*x);
            const QString serie = modListaDocumente::getSerieFacturi(sesiune().idFirma());
            if (mesaje::intreabaImplicitNu(intrebareTransformare(r, serie)) != mesaje::Yes) return;
            const BlocareComanda blocare(r);
            if (blocare.refuz()) return aplicaRefuz(*blocare.refuz());
            const Clepsidra c;
            incercat = true;
            modFacturi::transformaProforma(serie, r.id, cheie);
        },
        QStringLiteral("Eroare la transformarea facturii proforma: "), mesaje::Icon::Critic);
    if (!incercat) return;
    // also after a refusal inside: the list shows what the database holds now
    incarcaFacturi();
    selecteazaFacturaInGrid(r.id);
}

void frmFacturi::facturaDinAvize() {
    bool pornit = false;
    modErrorHandling::incearca(
        QStringLiteral("cmdStornare_Click"),
        [&] {
            incarcaTot();
            QList<Rand> bloc;
            for (int rand : randuriSelectate()) bloc << randComanda(rand);
            QList<int> idAvize;
            bool clientiDiferiti = false;
            if (const auto x = verificaAvize(bloc, idAvize, clientiDiferiti)) return aplicaRefuz(*x);
            if (const auto x = verificaBlocareDocument(randCurent())) return aplicaRefuz(*x);
            if (!socluri::editor().permiteInlocuirea(QStringLiteral("Generarea facturii din avizele selectate")))
                return;
            socluri::editor().genereazaFacturaDinAvize(idAvize);
            pornit = true;
        },
        QStringLiteral("Eroare generare factura din avize: "), mesaje::Icon::Critic);
    if (pornit) accept();
}
