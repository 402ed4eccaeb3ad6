// The register command: the editor's document as a DocumentCompus, handed to the registration socket,
// and what the editor does with the answer.
#include "editor/frmEditorInregistrare.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include "catalogue/modCursBNR.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "documents/tipuri.h"
#include "editor/frmEditor.h"
#include "editor/frmEditorIncarcare.h"
#include "ui/txtdata.h"

using namespace editor;

compus::DocumentCompus editor::documentCompus(const compus::Antet& antet, const Document& linii, const Compunere& c) {
    compus::DocumentCompus d(antet);
    d.tip = c.tip;
    d.taxareInversa = c.taxareInversa;
    d.mod = c.mod;
    d.incarcat = c.incarcat;
    d.numarCorectat = c.numarCorectat;
    d.automat = c.automat;
    d.hartiiPrimite = c.hartiiPrimite;
    // a new document (one built from delivery notes too: it goes at today's rate) takes the working rate to four
    // decimals; one loaded (modified, reversed) keeps the rate it came with whole, so that its lei are its source's
    if (c.mod == compus::Mod::Nou) d.curs = modGeneral::rotunjeste(d.curs, 4);
    for (const Linie& l : linii.linii()) {
        compus::Linie b;
        b.tip = l.tip;
        b.produs = l.produs;
        b.cod = l.cod;
        b.idProdus = l.tip == TipLinie::Discount ? -1 : l.idProdus;
        b.tipProdus = l.tipProdus;
        b.um = l.um;
        b.cantitate = l.cantitate.numar();
        b.pret = l.pret.numar();
        b.valoare = l.valoare.numar();
        b.tva = l.tva.numar();
        b.tvaUnitar = l.tvaUnitar.numar();
        b.cotaTva = l.cota.numar();
        b.idExplicatie = l.idExplicatie;
        d.linii.append(b);
    }
    if (d.periodic()) {
        const Sesiune& s = sesiune();
        d.planificare = c.planificare;
        d.planificare.definita = true;
        d.planificare.zileScadenta = c.zileScadenta;
        d.planificare.idMonedaEmitere = s.idMonedaEmitere() > 0 ? s.idMonedaEmitere() : 1;
        d.incarcat.arePlanificare = c.planificare.areLuniSiZile();
    }
    if (c.cheie) {
        d.cheieScriere = c.cheie->pentru(scriere::amprenta(d));
    }
    return d;
}

Predare editor::inregistreaza(const compus::Antet& antet, const Document& linii, const Compunere& c) {
    Predare p{documentCompus(antet, linii, c), {}};
    p.rezultat = socluri::inregistrare().inregistreaza(p.document);
    return p;
}

Compunere frmEditor::compunere(const StareDocument& s) const {
    Compunere c;
    c.tip = m_antet.cmbTipAct->tipSauFactura();
    c.taxareInversa = s.taxareInversa;
    c.mod = m_mod;
    c.incarcat = m_incarcat;
    c.incarcat.subBlocare =
        m_incarcat.id > 0 && m_blocare && m_blocare->activa() && m_blocare->idOperand() == m_incarcat.id;
    c.numarCorectat = m_numarCorectat;
    c.automat = m_inregistrareAutomata;
    c.planificare = m_planificare;
    c.zileScadenta = int(modGeneral::numarDinInceput(s.zileScadenta));
    c.hartiiPrimite = s.hartiiPrimite;
    return c;
}

compus::DocumentCompus frmEditor::documentCompus() const {
    const StareDocument s = stareDocument();
    return editor::documentCompus(s.antet, m_linii.document(), compunere(s));
}

QWidget* frmEditor::controlCamp(compus::Camp c) {
    using compus::Camp;
    switch (c) {
        case Camp::Client:
            return m_antet.cmbClient;
        case Camp::Produs:
            return m_intrare.txtProdus->isVisibleTo(this) ? static_cast<QWidget*>(m_intrare.txtProdus)
                                                          : m_intrare.cmbProdus;
        case Camp::Numar:
            return m_antet.txtNumar;
        case Camp::NumarBon:
            return m_antet.txtNrBon;
        case Camp::Scadenta:
            return m_antet.txtScadenta;
        case Camp::Gestiune:
            return m_antet.cmbGestiune;
        case Camp::Penalizare:
            return m_antet.txtPenalizare;
        case Camp::Delegat:
            return m_antet.cmbDelegat;
        case Camp::Linie:  // the grid, the refused line selected: changed there by a double click, or deleted
            return m_linii.grdProduse;
        case Camp::Niciunul:
            break;
    }
    return nullptr;
}

void frmEditor::cmdInregistreaza_Click() {
    // the checks before the write read the database too: a break there is told as the write's own, the document kept
    bool stearsa = false;
    if (!modErrorHandling::incearca(
            QStringLiteral("cmdInregistreaza"),
            [&] {
                stearsa = monedaDocumentuluiStearsa();
                // a rate another desk saved or a download brought since the lines were priced is asked, never taken
                // unseen
                if (!stearsa && !m_inregistrareAutomata) cursuriSchimbate();
            },
            QStringLiteral("Eroare inregistrare document: "), mesaje::Icon::Implicit, QStringLiteral("frmEditor")))
        return;
    if (stearsa) {
        // its box is locked while lines hold prices in that currency, which no rate converts any more
        mesaje::arata(modInregistrare::mesajMonedaDocumentuluiStearsa, mesaje::Butoane::Ok, mesaje::Icon::Critic);
        m_linii.grdProduse->setFocus();
        return;
    }
    const StareDocument s = stareDocument();
    Compunere c = compunere(s);
    c.cheie = &m_cheie;
    const auto [d, r] = editor::inregistreaza(s.antet, m_linii.document(), c);
    if (r.stare == socluri::RezultatInregistrare::Inregistrat)
        m_cheie.inregistrata();  // a next registration, even of the same content, is a new write
    if (r.stare == socluri::RezultatInregistrare::Inregistrat && r.dupaPierdere) {
        // stored before the connection broke: the editor goes on once the next action has the connection back
        mesaje::laSfarsitulActiunii([e = QPointer<frmEditor>(this), d, id = r.idFactura] {
            if (e)
                e->incearca(
                    QStringLiteral("cmdInregistreaza"), [&] { e->inregistrat(d, id); },
                    QStringLiteral("Eroare afisare document inregistrat: "));
        });
        return;
    }
    if (r.stare == socluri::RezultatInregistrare::Inregistrat) {
        inregistrat(d, r.idFactura);
        return;
    }
    if (r.numarCorectat) m_numarCorectat = true;
    if (r.numarPropus > 0)
        (r.camp == compus::Camp::NumarBon ? m_antet.txtNrBon : m_antet.txtNumar)
            ->setText(QString::number(r.numarPropus));
    // a client refused (deleted by another desk meanwhile): the list as stored, the box empty for another choice
    if (r.camp == compus::Camp::Client) clientiReincarcati(false);
    // a delegate refused (deleted by another desk meanwhile): likewise, with its papers gone from the boxes
    if (r.camp == compus::Camp::Delegat && r.stare == socluri::RezultatInregistrare::Refuzat) incarcaDelegati(false);
    if (r.camp == compus::Camp::Linie && m_facturaDinAvize) {
        // the notes' grid is locked: the line without a price comes into the row for its price
        urmatorulPretNul();
        if (m_intrare.txtPret->isEnabled()) m_intrare.txtPret->setFocus();
        return;
    }
    if (r.camp == compus::Camp::Linie && r.linie >= 0 && r.linie < m_linii.document().numar())
        m_linii.grdProduse->setCurrentCell(r.linie, 1);
    if (QWidget* w = controlCamp(r.camp)) w->setFocus();
}

bool frmEditor::monedaDocumentuluiStearsa() const {
    return m_mod == compus::Mod::Nou && !m_modificareInCurs && m_antet.monedaProprie &&
           m_linii.document().numar() > 0 && modCursBNR::getNumeMoneda(m_antet.monedaProprie->idMoneda).isEmpty();
}

void frmEditor::inregistrat(const compus::DocumentCompus& d, int idFactura) {
    m_numarCorectat = false;
    // what was issued, also for an operator who does not preview it
    const int numar = idFactura > 0 ? modFacturi::getNumarDocument(idFactura) : -1;
    if (numar >= 0) {
        // the kind stored: a modification keeps the one it was loaded with
        const compus::Tip tip = d.mod == compus::Mod::Modificare && d.incarcat.tipStocat > 0 && !d.periodic()
                                    ? IncarcareEditor::tip(d)
                                    : d.tip;
        const QString fel = ComboTip::descriere(tip).intrare;
        const QString serie = d.serie.trimmed();
        mesaje::arataStare(QStringLiteral("Inregistrat: ") + fel + QLatin1Char(' ') +
                           (serie.isEmpty() ? QString() : serie + QLatin1Char(' ')) + QStringLiteral("nr. ") +
                           QString::number(numar));
    }
    dupaInregistrare(d);
}

void frmEditor::dupaInregistrare(const compus::DocumentCompus& d) {
    // the next document takes the session's working currency, rate and decimals, not this one's
    m_antet.monedaProprie.reset();
    if (d.tip == compus::Tip::BonFiscal) {
        // the next receipt, with the next number proposed
        m_linii.initializeaza(firmaPlatitoare());
        facturaNoua(m_antet.cmbTipAct->tipSauFactura());
        cmbTipAct_Click();
        m_incarcat = {};
        return;
    }
    if (d.tip == compus::Tip::FacturaBon) {
        m_linii.initializeaza(d.firmaPlatitoare);
        facturaNoua(compus::Tip::FacturaBon);
        cmbTipAct_Click();
        return;
    }
    // the editor, empty, for the next document of the same kind and client
    m_antet.incarcaClienti();
    if (d.mod == compus::Mod::Nou &&
        (d.tip == compus::Tip::Factura || d.tip == compus::Tip::Proforma || d.tip == compus::Tip::Aviz)) {
        const int i = m_antet.cmbClient->findData(d.idClient);
        m_antet.cmbClient->setCurrentIndex(i);
        if (i >= 0) cmbClient_Click();
    }
    documentInregistrat();
    // as after the cancel: nothing the last document locked or filled stays
    documentNouDupaIncarcare();
    cmbTipAct_Click();
    m_linii.calculeazaTotal();
}
