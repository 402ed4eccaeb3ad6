#include "documents/socluriDocumente.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <cmath>
#include "catalogue/modStoc.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"

using namespace modInregistrare;

namespace {

template <typename W>
W* control(QWidget* zona, const char* nume) {
    return zona->findChild<W*>(QString::fromLatin1(nume));
}
QString text(QWidget* zona, const char* nume) {
    if (auto* l = control<QLineEdit>(zona, nume)) return l->text();
    if (auto* c = control<QComboBox>(zona, nume)) return c->currentText();
    return {};
}
double numar(const QString& t) {
    QString s = t;
    modGeneral::inlocuiesteVirgula(s);
    return modGeneral::numarDinInceput(s);
}

// The grid's columns by their keys (the header items carry them).
struct Grila {
    QTableWidget* g = nullptr;
    QHash<QString, int> col;
    explicit Grila(QTableWidget* t) : g(t) {
        for (int i = 0; g && i < g->columnCount(); ++i)
            if (auto* h = g->horizontalHeaderItem(i)) col.insert(h->data(Qt::UserRole).toString().toUpper(), i);
    }
    QString celula(int rand, const char* cheie) const {
        const int c = col.value(QString::fromLatin1(cheie), -1);
        if (!g || c < 0) return {};
        const QTableWidgetItem* it = g->item(rand, c);
        return it ? it->text() : QString();
    }
};

}  // namespace

DocumentEditor SocluInregistrare::citesteEditor(QWidget* zona) {
    DocumentEditor d;
    auto* tip = control<QComboBox>(zona, "cmbTipAct");
    d.indexTip = tip ? tip->currentIndex() : 0;
    if (auto* c = control<QCheckBox>(zona, "chkTaxareInversa")) d.taxareInversa = c->isChecked();
    d.bonFiscal = d.indexTip == 3 || d.indexTip == 4;
    if (auto* b = control<QPushButton>(zona, "cmdInregistreaza")) d.butonText = b->text();
    d.mod = modDinButon(d.butonText);
    const socluri::DocumentIncarcat inc = socluri::editor().documentIncarcat();
    d.idFactCrt = inc.id;
    d.tipIncarcat = inc.tip;
    d.stornoCuOrigine = inc.stornoCuOrigine;
    d.nrProvenienta = inc.nrProvenienta;
    d.dataProvenienta = inc.dataProvenienta;
    d.totalDocumentInitial = inc.totalDocumentInitial;
    d.facturaDinAvize = inc.facturaDinAvize;
    for (const QString& id : inc.listaAvize.split(u',', Qt::SkipEmptyParts)) d.listaAvize.append(id.toInt());
    d.inregistrareAutomata = globale::inregistrareAutomata;

    const Sesiune& s = sesiune();
    d.idFurnizor = s.idFirma();
    d.firmaPlatitoare = s.firma() && s.firma()->platitorTva;
    if (auto* c = control<QComboBox>(zona, "cmbClient");
        c && c->currentIndex() >= 0 && c->currentText() == c->itemText(c->currentIndex())) {
        d.idClient = c->currentData().toInt();
        d.numeClient = c->currentText();
    }

    // the lines, then the three total rows
    const Grila g(control<QTableWidget>(zona, "grdProduse"));
    QVariantList expl;
    QMetaObject::invokeMethod(zona, "explicatiiTvaLinii", Qt::DirectConnection, Q_RETURN_ARG(QVariantList, expl));
    const int randuri = g.g ? g.g->rowCount() : 0;
    for (int r = 0; r < randuri - 3; ++r) {
        Linie l;
        l.nrCrt = g.celula(r, "NRCRT");
        l.produs = g.celula(r, "PRODUS");
        l.cod = g.celula(r, "COD");
        l.tipProdus = int(numar(g.celula(r, "TIP")));
        const QString id = g.celula(r, "IDPRODUS");
        l.idProdus = id.isEmpty() ? -1 : int(std::lround(numar(id)));
        l.um = g.celula(r, "UM");
        l.cantitate = numar(g.celula(r, "CANTITATE"));
        l.pret = numar(g.celula(r, "PRET"));
        l.tva = numar(g.celula(r, "TVA"));
        l.cotaTva = numar(g.celula(r, "COTATVA"));
        l.idExplicatie = r < expl.size() ? expl[r].toInt() : 0;
        d.linii.append(l);
    }
    if (randuri >= 3) {
        d.totalValoareText = g.celula(randuri - 3, "VALOARE");
        d.totalValoare = numar(d.totalValoareText);
        d.totalTva = numar(g.celula(randuri - 3, "TVA"));
        d.discountValoare = numar(g.celula(randuri - 2, "VALOARE"));
        d.discountTva = numar(g.celula(randuri - 2, "TVA"));
        d.totalDePlata =
            d.indexTip == 2 ? numar(g.celula(randuri - 1, "VALOARE")) : numar(g.celula(randuri - 1, "TVA"));
    }

    d.serie = text(zona, "txtSerie");
    if (auto* f = control<QGroupBox>(zona, "FrameColoanaMijloc")) d.serieCadru = f->property("Tag").toString();
    d.numar = text(zona, "txtNumar");
    d.data = text(zona, "txtData");
    d.scadenta = text(zona, "txtScadenta");
    d.dataExpediere = text(zona, "txtDataExpediere");
    if (auto* c = control<QComboBox>(zona, "cmbGestiune")) {
        d.gestiuneActiva = c->isEnabled() && c->count() > 0;  // a firm without warehouses sells without stock
        d.idGestiune = c->currentIndex() >= 0 ? c->currentData().toInt() : -1;
    }
    if (auto* p = control<QLineEdit>(zona, "txtPenalizare")) {
        d.penalizareVizibila = p->isVisibleTo(zona);
        d.penalizare = p->text();
    }
    d.arePlanificare = inc.arePlanificare;
    if (auto* c = control<QComboBox>(zona, "cmbDelegat")) {
        d.delegat = c->currentText();
        const int i = c->currentIndex();
        d.idDelegat = i >= 0 && c->itemText(i) == d.delegat ? c->itemData(i).toInt() : -1;
    }
    d.biSeria = text(zona, "txtBISeria");
    d.biNumar = text(zona, "txtBINumar");
    d.mijlocTransport = text(zona, "txtMijlocTransport");
    d.cotaTva = text(zona, "txtCotaTVA");
    d.discountProcent = text(zona, "txtDiscount");
    d.modPlata = text(zona, "cmbModPlata");
    d.contract = text(zona, "txtContract");
    d.intocmitNume = text(zona, "txtIntocmitNume");
    d.intocmitCnp = text(zona, "txtIntocmitCNP");
    d.observatii = d.indexTip == 2 ? text(zona, "cmbObs") : text(zona, "txtNrAviz");
    if (auto* c = control<QComboBox>(zona, "cmbModel")) {
        const bool gol = c->currentText().trimmed().isEmpty();
        const int tipDoc = stabilesteTipDocument(d.indexTip, d.taxareInversa).tip;
        d.idModelEmail = gol || tipDoc == 5 || c->currentIndex() < 0 ? 0 : c->currentData().toInt();
    }
    if (auto* c = control<QCheckBox>(zona, "chkTVALaIncasare")) d.tvaLaIncasare = c->isChecked();
    d.alteInfo = inc.alteInfo;
    d.idMoneda = globale::idMonedaCurenta > 0 ? globale::idMonedaCurenta : 1;
    d.curs = globale::cursCurent > 0 ? globale::cursCurent : 1;
    d.precizie = globale::precizieCalcul >= 2 ? globale::precizieCalcul : 2;
    return d;
}

void SocluInregistrare::cmdInregistreaza_Click(QWidget* zona) {
    if (!zona) return;
    DocumentEditor d = citesteEditor(zona);
    d.numarCorectat = m_numarCorectat;
    if (d.indexTip == 3) {
        // the plain fiscal receipt goes to the cash register, which this program does not drive yet
        mesaje::arata(QStringLiteral("Bonul fiscal nu poate fi tiparit din aceasta versiune a programului."),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    Optiuni o;
    o.alegeLoturi = [zona] { return socluri::catalog().alegeLoturi(zona->window()); };
    const Rezultat r = cmdInregistreaza(d, o);
    if (r.stare != Rezultat::Inregistrat) {
        if (r.numarCorectat) {
            m_numarCorectat = true;
            if (r.numarPropus > 0)
                if (auto* n = control<QLineEdit>(zona, "txtNumar")) n->setText(QString::number(r.numarPropus));
        }
        QWidget* focus = nullptr;
        if (r.focus == QLatin1String("produs")) {
            auto* t = control<QWidget>(zona, "txtProdus");
            focus = t && t->isVisibleTo(zona) ? t : control<QWidget>(zona, "cmbProdus");
        } else if (!r.focus.isEmpty()) {
            focus = zona->findChild<QWidget*>(r.focus);
        }
        if (focus) focus->setFocus();
        return;
    }
    m_numarCorectat = false;

    // printing after registration: never for a template or a registration without questions
    const int tip = d.mod == Mod::Modificare ? d.tipIncarcat : stabilesteTipDocument(d.indexTip, d.taxareInversa).tip;
    if (arataRaport && tip != 6 && !d.inregistrareAutomata && tabelsetari::TiparireDupaInregistrare.da()) {
        const QString preferential =
            tabelsetari::TextPreferential.da() ? tabelsetari::TextPreferentialValoare.text() : QString();
        const QString filtru =
            QString(d.indexTip == 1 ? "tip=3" : "tip<>3") + (d.indexTip == 2 ? " and tip=5" : " and tip<5");
        const bool cuTva = modFacturi::esteCuTVA(r.idFactura);
        modErrorHandling::incearca(QStringLiteral("cmdInregistreaza"), [&] {
            if (d.indexTip != 2 && cuTva)
                arataRaport(QStringLiteral("factura"), {r.idFactura, QString::number(d.idFurnizor), filtru,
                                                        tabelsetari::TVAPerProdus.da() ? 1 : 0, preferential});
            else
                arataRaport(QStringLiteral("facturaN"),
                            {r.idFactura, QString::number(d.idFurnizor), filtru, preferential});
            if (r.idChitanta > 0 && tabelsetari::TiparireFacturaChitanta.text() == QLatin1String("False"))
                arataRaport(QStringLiteral("chitanta"), {r.idChitanta, QString::number(d.idFurnizor)});
        });
    }

    // the editor, empty, for the next document of the same kind
    socluri::Editor& e = socluri::editor();
    e.incarcaClienti();
    if (d.mod != Mod::Modificare && (d.butonText == butonFactura || d.butonText == butonAviz))
        if (auto* c = control<QComboBox>(zona, "cmbClient")) {
            const int i = c->findData(d.idClient);
            c->setCurrentIndex(i);
            if (i >= 0) e.cmbClient_Click();
        }
    e.documentInregistrat();
    e.initializeazaGrid(d.firmaPlatitoare);
    e.cmbTipAct_Click();
    e.calculeazaTotal();
}

SocluInregistrare& socluInregistrare() {
    static SocluInregistrare s;
    return s;
}
