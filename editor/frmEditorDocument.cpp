// The editor as a whole: the new-document reset, the state other windows read, the field rules, the
// balloon hints, the currency labels and the extra document text.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>
#include "catalogue/modCursBNR.h"
#include "core/cautari.h"
#include "core/ceas.h"
#include "core/date.h"
#include "core/globale.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modEditor.h"
#include "documents/pret.h"
#include "documents/tipuri.h"
#include "editor/frmAlteInfo.h"
#include "editor/frmEditor.h"
#include "partners/modFurnizori.h"
#include "ui/balon.h"
#include "ui/comenzi.h"
#include "ui/socluri.h"
#include "ui/txtdata.h"

using namespace editor;

namespace {
const QString formatData = QStringLiteral("dd/MM/yyyy");
const QString mesajDiscount =
    QStringLiteral("Eroare procent discount. Verificati valoarea introdusa (sa fie intre 0-100)!");

void spune(const QString& text, mesaje::Icon i) { mesaje::arata(text, mesaje::Butoane::Ok, i); }
QString cuPunct(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}
// The whole part of a text's leading number, written without decimals.
QString parteIntreaga(const QString& text) {
    return QString::number(std::floor(modGeneral::numarDinInceput(text)), 'f', 0);
}
// The days of the setting ZileScadenta; an absent or non-numeric value adds none.
int zileScadenta() { return int(std::floor(modGeneral::numarDinInceput(tabelsetari::ZileScadenta.text()))); }
}  // namespace

// ---- New document ----

void frmEditor::facturaNoua(int precedent) { facturaNoua(ComboTip::tipLaRand(precedent)); }

void frmEditor::facturaNoua(std::optional<compus::Tip> tip) {
    m_cheie.scrisa();
    m_linii.document().seteazaDiscountProdus(0, 0);
    inregistrareConfirmata = false;
    m_planificare = {};
    m_planificare.dataInitiala = ceas::azi();
    m_modificareInCurs = false;
    seteazaDiscount();
    m_antet.txtCotaTVA->setEnabled(!m_faraCotaTva);
    m_antet.txtCotaTVA->setReadOnly(!firmaPlatitoare());
    arataAntetNou();
    m_intrare.txtDiscountProdus->setText(QStringLiteral("0"));
    m_antet.txtZileScadenta->setText(tabelsetari::ZileScadenta.text());
    m_intrare.txtPret->setEnabled(true);
    m_intrare.txtCantitate->clear();
    blocheazaGestiune(false);
    m_stornareInCurs = false;
    faraScadenta = false;
    m_antet.txtNumar->setEnabled(true);
    m_antet.cmbTipAct->setEnabled(true);
    // the entry row back to adding
    m_intrare.seteazaRandModificat(-1);
    incarcaTipAct();
    socluri::tiparire().incarcaModeleMail();
    m_antet.cmbTipAct->seteazaTip(tip);  // the kind switch lays the kind out
    // a new document starts in the session's working currency, rate and decimals, until its first line
    m_antet.monedaProprie.reset();
    m_cursRefuzat.reset();
    // the issue currency: RON by its code, whatever id it carries
    const int ron = modCursBNR::getIdMoneda(QStringLiteral("RON"));
    if (ron > 0) socluri::catalog().seteazaMonedaCurenta(ron, 0, false, true);
    arataMonedaDocument();
    m_intrare.seteazaMoneda(m_antet.moneda().idMoneda);
    m_idMonedaLucru = m_antet.moneda().idMoneda;
    m_intrare.lblFaraTva->setText(preturiFaraTva() ? QStringLiteral("Pret unitar:") : QStringLiteral("Pret CU TVA:"));
    m_antet.incarcaMentiuniAvize();
    blocheazaMoneda(false);
    // warehouses the stock program made meanwhile are offered from the next document on
    incarcaGestiuni();
    blocheazaGestiune(false);
    m_linii.document().goleste();
    m_linii.reafiseaza();
    m_intrare.cmbProdus->setEditText(QString());
    socluri::catalog().cautaProdusComboMain();
    QCoreApplication::processEvents();
    if (tip != compus::Tip::FacturaPeriodica && tip != compus::Tip::ProformaPeriodica && !m_facturaDinAvize &&
        !m_inregistrareAutomata)
        m_antet.txtData->setFocus();
    scadentaAutomata = true;
    if (sesiune().areFirma()) {
        if (const auto i = modEditor::intocmitor(sesiune().idFirma())) {
            if (i->nume) m_antet.txtIntocmitNume->setText(*i->nume);
            if (i->cnp) m_antet.txtIntocmitCNP->setText(*i->cnp);
        }
    }
    retineIntocmitor();
}

void frmEditor::arataAntetNou(bool firmaNoua) {
    // Every header field as a document nobody filled says it, but what a new document keeps: the client
    // (reloaded, with its delegates), the warehouse, the VAT rate and regime, the prepared-by person (the
    // firm's row may replace it below), the kind's series and the number (the kind switch proposes the next).
    // Another firm keeps the rate, the prepared-by person, the series and the number its selection wrote.
    const compus::Antet acum = m_antet.antet();
    const QDate azi = ceas::azi();
    m_scadentaPropusa = azi.addDays(zileScadenta());
    compus::Antet a = compus::antetGol();
    if (firmaNoua) {
        a.tvaLaIncasare = sesiune().areFirma() && sesiune().firma()->tvaLaIncasare;
        a.serie = m_antet.txtSerie->text();
    } else {
        a.idClient = acum.idClient;
        a.numeClient = acum.numeClient;
        a.idGestiune = acum.idGestiune;
        a.tvaLaIncasare = acum.tvaLaIncasare;
        a.serie = m_serieTip;
    }
    a.cotaTva = acum.cotaTva;
    a.intocmitNume = acum.intocmitNume;
    a.intocmitCnp = acum.intocmitCnp;
    a.numar = acum.numar;
    a.data = azi;
    a.scadenta = *m_scadentaPropusa;
    a.dataExpediere = azi;
    m_datePropuse = {azi, azi};
    const QString clientScris = firmaNoua ? QString() : m_antet.cmbClient->currentText();
    m_antet.arata(a);
    if (firmaNoua) {
        // the firm chooser, still open, lets no client's choice load: the last firm's client goes all the same
        incarcaDateClient(-1);
        coloreaza(m_antet.cmbClient, false);
    }
    if (a.idClient < 0 && !clientScris.isEmpty()) {
        // a client's name typed and not chosen stays in the box, as a chosen one stays chosen
        const QSignalBlocker b(m_antet.cmbClient);
        m_antet.cmbClient->setEditText(clientScris);
    }
    incarcaDelegati();  // as the client's reload leaves them, not as the last document had them
    retineIntocmitor();
}

void frmEditor::firmaSchimbata(const socluri::Editor::Firma& f) {
    m_antet.txtSerie->setText(f.serie);
    m_antet.chkTaxareInversa->setChecked(false);
    m_antet.txtCotaTVA->setText(f.cotaTva);
    if (f.platitorTva) m_antet.potrivesteTaxareaInversa();
    m_antet.txtCotaTVA->setReadOnly(!f.platitorTva);
    m_antet.txtCotaTVA->setEnabled(f.platitorTva);
    if (f.platitorTva) {
        m_intrare.cmbCotaTVAProdus->setEnabled(true);
        m_antet.potrivesteTaxareaInversa();
    }
    // the entry row's rate: the firm's default, until a product brings its own
    {
        QString cota = f.cotaTva;
        m_intrare.cmbCotaTVAProdus->setCurrentIndex(-1);
        m_intrare.selecteazaCota(cota);
    }
    incarcaIntocmitor();
    {
        const QSignalBlocker b(m_antet.cmbClient);
        m_antet.cmbClient->clear();
    }
    m_intrare.cmbProdus->setPalette(QApplication::palette(m_intrare.cmbProdus));
    // the firm's next number, or (at the start, before it is known) the box as it is, even empty
    const QString numar = f.numar.value_or(m_antet.txtNumar->text());
    arataAntetNou(true);
    m_antet.txtNumar->setText(numar);
    m_numarTastat = false;
    m_linii.initializeaza(f.platitorTva);
    m_linii.calculeazaTotal();
    if (m_incarcat.id <= 0 && !m_modificareInCurs) {
        // the lines went: nothing of the last document's currency, rate, decimals or locks passes to the next one
        const bool aveaMoneda = m_antet.monedaProprie.has_value();
        m_antet.monedaProprie.reset();
        m_cursRefuzat.reset();
        blocheazaMoneda(false);
        blocheazaGestiune(false);
        m_antet.cmbTipAct->setEnabled(true);
        if (aveaMoneda) arataMonedaDocument();
        m_intrare.seteazaMoneda(m_antet.moneda().idMoneda);
        m_idMonedaLucru = m_antet.moneda().idMoneda;
    }
}

void frmEditor::firmaSalvata(const socluri::Editor::Firma& f) {
    // a VAT status the save changed reaches a new document's rate while no line holds one; the operator is told
    const bool nou = m_incarcat.id <= 0 && !m_modificareInCurs && m_linii.document().numar() == 0;
    if (nou && m_antet.txtCotaTVA->isReadOnly() == f.platitorTva) {
        const QString inainte = m_antet.txtCotaTVA->text();
        m_antet.chkTaxareInversa->setChecked(false);
        m_antet.txtCotaTVA->setText(f.cotaTva);
        m_antet.txtCotaTVA->setReadOnly(!f.platitorTva);
        m_antet.txtCotaTVA->setEnabled(f.platitorTva);
        if (f.platitorTva) m_antet.potrivesteTaxareaInversa();
        m_linii.initializeaza(f.platitorTva);
        m_linii.calculeazaTotal();
        if (m_antet.txtCotaTVA->text() != inainte)
            mesaje::arata(QStringLiteral("Furnizorul de lucru a devenit ") +
                              (f.platitorTva ? QStringLiteral("platitor") : QStringLiteral("neplatitor")) +
                              QStringLiteral(" de TVA: cota TVA a documentului curent este acum ") +
                              (f.cotaTva.isEmpty() ? QStringLiteral("necompletata") : f.cotaTva) + QLatin1Char('.'),
                          mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    }
    // the entry row's rate: the firm's default, until a product brings its own
    {
        QString cota = f.cotaTva;
        m_intrare.cmbCotaTVAProdus->setCurrentIndex(-1);
        m_intrare.selecteazaCota(cota);
    }
    incarcaCuFaraTva();
    reaplicaPastrandDocumentul();
}

void frmEditor::zileScadentaSchimbate() {
    if (m_incarcat.id > 0 || m_modificareInCurs || !scadentaAutomata) return;
    const auto data = m_antet.txtData->data();
    if (!data || !m_scadentaPropusa || m_antet.txtScadenta->data() != m_scadentaPropusa) return;
    m_scadentaPropusa = data->addDays(zileScadenta());
    m_antet.txtScadenta->seteazaData(*m_scadentaPropusa);
}

void frmEditor::retineIntocmitor() {
    m_intocmitPrimit = {m_antet.txtIntocmitNume->text(), m_antet.txtIntocmitCNP->text()};
}

void frmEditor::incarcaIntocmitor() {
    if (!sesiune().areFirma()) {
        m_antet.txtIntocmitNume->clear();
        m_antet.txtIntocmitCNP->clear();
        retineIntocmitor();
        return;
    }
    QString nume, cnp;
    modFurnizori::getIntocmitor(sesiune().idFirma(), nume, cnp);
    m_antet.txtIntocmitNume->setText(nume);
    m_antet.txtIntocmitCNP->setText(cnp);
    retineIntocmitor();
}

// ---- State read by other windows ----

InterfataMain::StareEditor frmEditor::stareEditor() const {
    InterfataMain::StareEditor s;
    s.documentCuLinii = m_linii.document().numar() > 0;
    using Document = InterfataMain::StareEditor::Document;
    s.document = idFactCrtIncarcat() > 0 || m_modificareInCurs ? Document::Incarcat
                 : tipTinutDeDocument()                        ? Document::NouCuLinii
                                                               : Document::Liber;
    s.clientAles = m_antet.cmbClient->currentIndex() >= 0;  // the list has no blank first entry
    if (!s.clientAles) s.textClientNeales = m_antet.cmbClient->currentText();
    s.dataDocument = m_antet.txtData->data();
    s.dateDeOperator = areDateDeOperator();
    if (m_antet.monedaProprie) {
        s.idMonedaDocument = m_antet.monedaProprie->idMoneda;
        s.cursDocument = m_antet.monedaProprie->curs;
    }
    return s;
}

bool frmEditor::areDateDeOperator() const {
    // lines, a loaded document, delivery notes, a schedule, or any field typed against a new document's
    const editor::StareDocument s = stareDocument();
    return tipTinutDeDocument() || m_planificare.areLuniSiZile() || editor::tastat(s, stareNoua(s));
}

editor::StareDocument frmEditor::stareNoua(const editor::StareDocument& s) const {
    // the empty header, then what a new document shows beyond it; a field not named here is the empty header's
    compus::Antet a = compus::antetGol();
    a.data = m_datePropuse.first;
    a.dataExpediere = m_datePropuse.second;
    a.scadenta = s.scadentaPropusa.value_or(QDate());
    // a receipt's kind lays out "numerar" itself
    const auto tip = m_antet.cmbTipAct->tip();
    if (tip && aranjeaza(ComboTip::descriere(*tip).cheie, *tip, ContextAranjare{}).moduriRestranse)
        a.modPlata = QStringLiteral("numerar");
    // a cash document is due on its date, which the editor sets once its payment box is left
    if (s.antet.modPlata.contains(QLatin1String("numerar")) && s.antet.scadenta == s.antet.data)
        a.scadenta = s.antet.data;
    // a delegate chosen from the client's list is the client's, its papers as the editor filled them; a typed one is
    // the operator's
    if (s.antet.idDelegat >= 0) {
        a.idDelegat = s.antet.idDelegat;
        a.delegat = s.antet.delegat;
    }
    a.biSeria = s.hartiiPrimite.biSeria;
    a.biNumar = s.hartiiPrimite.biNumar;
    a.mijlocTransport = s.hartiiPrimite.mijlocTransport;
    a.intocmitNume = m_intocmitPrimit.first;
    a.intocmitCnp = m_intocmitPrimit.second;
    const bool periodic = tip == compus::Tip::FacturaPeriodica || tip == compus::Tip::ProformaPeriodica;
    return editor::StareDocument{
        .antet = a,
        .clientScris = QString(),
        .serie = s.serie,
        .numar = s.numar,
        .numarBon = s.numarBon,
        .numarTastat = false,
        .numarBonTastat = false,
        .taxareInversa = s.taxareInversa,
        .zileScadenta = periodic ? tabelsetari::ZileScadenta.text() : s.zileScadenta,
        .hartiiPrimite = s.hartiiPrimite,
        .monedaProprie = s.monedaProprie,
        .scadentaPropusa = s.scadentaPropusa,
    };
}

frmEditor::Stare frmEditor::stare() const {
    Stare s;
    s.tip = m_antet.cmbTipAct->tip();
    s.idFurnizor = sesiune().areFirma() ? sesiune().idFirma() : 0;
    const bool clientAles =
        m_antet.cmbClient->currentIndex() >= 0 &&
        m_antet.cmbClient->currentText() == m_antet.cmbClient->itemText(m_antet.cmbClient->currentIndex());
    s.idClient = clientAles ? m_antet.cmbClient->currentData().toInt() : -1;
    s.client = m_antet.cmbClient->currentText();
    s.idGestiune = m_antet.cmbGestiune->currentIndex() >= 0 ? m_antet.cmbGestiune->currentData().toInt() : -1;
    s.numarLinii = m_linii.document().numar();
    ContextTotal ctx;
    ctx.cuTva = documentCuTva();
    ctx.aviz = m_antet.cmbTipAct->este(compus::Tip::Aviz);
    ctx.cotaBlocata = m_antet.txtCotaTVA->isReadOnly();
    QString d = m_antet.txtDiscount->text();
    d.replace(QLatin1Char(','), QLatin1Char('.'));
    ctx.discountFactura = modGeneral::numarDinInceput(d);
    s.totaluri = m_linii.document().totaluri(ctx);
    s.bonFiscal = m_bonFiscal;
    s.modificareInCurs = m_modificareInCurs;
    s.stornareInCurs = m_stornareInCurs;
    s.monedaBlocata = cmbMoneda_Locked;
    s.idimport = m_antet.idImport;
    s.serie = m_antet.txtSerie->text();
    s.numar = m_antet.txtNumar->text();
    s.data = m_antet.txtData->data();
    return s;
}

// ---- Field rules ----

void frmEditor::campIntrat(QObject* o) {
    if (o == m_intrare.txtCantitate)
        m_cantitateLaIntrare = modGeneral::numarDinInceput(cuPunct(m_intrare.txtCantitate->text()));
}

void frmEditor::campParasit(QObject* o) {
    auto text = [](QLineEdit* t, const QString& v) {
        if (t->text() != v) t->setText(v);
    };
    auto pas = [this](const char* loc, const char* mesaj, const std::function<void()>& f) {
        incearca(QString::fromLatin1(loc), f, QString::fromLatin1(mesaj));
    };
    if (o == m_antet.txtNumar)
        pas("txtNumar_LostFocus(): ", "Eroare verificare numar document: ", [this] { txtNumar_LostFocus(); });
    else if (o == m_antet.txtData)
        pas("txtData_LostFocus(): ", "Eroare verificare data document: ", [this] { txtData_LostFocus(); });
    else if (o == m_antet.txtScadenta) {
        if (!m_antet.txtScadenta->data()) {
            spune(QStringLiteral("Verificati data introdusa!"), mesaje::Icon::Informatie);
            m_antet.txtScadenta->setFocus();
        }
    } else if (o == m_antet.txtDataExpediere)
        modGeneral::valideazaData(m_antet.txtDataExpediere);
    else if (o == m_antet.txtZileScadenta)
        text(m_antet.txtZileScadenta, parteIntreaga(m_antet.txtZileScadenta->text()));
    else if (o == m_antet.txtCotaTVA)
        pas("txtCotaTVA_LostFocus(): ", "Eroare verificare cota TVA: ", [this] { txtCotaTVA_LostFocus(); });
    else if (o == m_antet.txtDiscount)
        txtDiscount_LostFocus();
    else if (o == m_intrare.txtDiscountProdus)
        txtDiscountProdus_LostFocus();
    else if (o == m_antet.txtPenalizare)
        text(m_antet.txtPenalizare,
             modGeneral::formateazaNumar(modGeneral::numarDinInceput(cuPunct(m_antet.txtPenalizare->text())), 2));
    else if (o == m_antet.txtContract)
        text(m_antet.txtContract, m_antet.txtContract->text().trimmed().left(50));
    else if (o == m_antet.txtIntocmitNume || o == m_antet.txtIntocmitCNP) {
        const bool nume = o == m_antet.txtIntocmitNume;
        QLineEdit* t = nume ? m_antet.txtIntocmitNume : m_antet.txtIntocmitCNP;
        text(t, nume ? modGeneral::schimbaMajuscule(t->text(), QStringLiteral("title")).left(100)
                     : t->text().trimmed().left(13));
        // a wait box taking the window from the field, inside another field's write, is no leave of it
        if (sesiune().areFirma() && !bd::inScriereLimitata())
            pas("txtIntocmit_LostFocus(): ", "Eroare salvare intocmit de: ", [&] {
                if (nume)
                    modEditor::salveazaIntocmitNume(sesiune().idFirma(), t->text());
                else
                    modEditor::salveazaIntocmitCnp(sesiune().idFirma(), t->text());
            });
    } else if (o == m_antet.txtMijlocTransport)
        text(m_antet.txtMijlocTransport,
             modGeneral::schimbaMajuscule(m_antet.txtMijlocTransport->text(), QStringLiteral("upper")).left(20));
    else if (o == m_antet.txtBISeria)
        text(m_antet.txtBISeria,
             modGeneral::schimbaMajuscule(m_antet.txtBISeria->text(), QStringLiteral("upper")).left(4));
    else if (o == m_antet.txtBINumar)
        text(m_antet.txtBINumar,
             modGeneral::schimbaMajuscule(m_antet.txtBINumar->text(), QStringLiteral("upper")).left(15));
    else if (o == m_intrare.txtProdus)
        text(m_intrare.txtProdus, m_intrare.txtProdus->text().trimmed().left(250));
    else if (o == m_intrare.txtUM)
        text(m_intrare.txtUM, m_intrare.txtUM->text().trimmed().left(10));
    else if (o == m_intrare.txtCantitate)
        txtCantitate_LostFocus();
    else if (o == m_intrare.txtPret)
        txtPret_LostFocus();
}

void frmEditor::txtNumar_LostFocus() {
    const double v = std::floor(modGeneral::numarDinInceput(m_antet.txtNumar->text()));
    m_antet.txtNumar->setText(QString::number(v, 'f', 0));
    if (!sesiune().areFirma()) return;
    const bool inFata = window()->isActiveWindow() || QApplication::activeWindow() == nullptr;
    if (v > 2147483647.0) {
        spune(QStringLiteral("Numar factura prea mare! Numarul maxim admis e 2147483647"), mesaje::Icon::Critic);
        if (inFata) m_antet.txtNumar->setFocus();
        return;
    }
    if (v <= 0) {
        spune(QStringLiteral("Numar incorect!"), mesaje::Icon::Critic);
        if (inFata) m_antet.txtNumar->setFocus();
        return;
    }
    const bool proforma = m_antet.cmbTipAct->este(compus::Tip::Proforma),
               aviz = m_antet.cmbTipAct->este(compus::Tip::Aviz);
    const Familie familie = proforma ? Familie::Proforma : aviz ? Familie::Aviz : Familie::Factura;
    const int an = int(modGeneral::numarDinInceput(m_antet.txtData->textData().right(4)));
    const auto gasit =
        modEditor::dataDocumentExistent(m_antet.txtSerie->text(), an, familie, sesiune().idFirma(), qlonglong(v));
    if (!gasit) return;
    spune(QStringLiteral("Exista factura/avizul cu numarul ") + QString::number(v, 'f', 0) +
              QStringLiteral(" inregistrata in data ") + gasit->toString(formatData) +
              QStringLiteral(".\r\nVerificati numarul documentului!"),
          mesaje::Icon::Informatie);
    if (!inFata) return;
    m_antet.txtNumar->setFocus();
    m_antet.txtNumar->setText(QString::number(modFurnizori::getNumarUrmator(
        sesiune().idFirma(), familie, QString(), m_antet.txtData->data().value_or(QDate()))));
}

void frmEditor::txtData_LostFocus() {
    const auto d = m_antet.txtData->data();
    if (!d) {
        spune(QStringLiteral("Verificati data introdusa!"), mesaje::Icon::Informatie);
        m_antet.txtData->setFocus();
        return;
    }
    if (scadentaAutomata) {
        m_scadentaPropusa = d->addDays(zileScadenta());
        m_antet.txtScadenta->seteazaData(*m_scadentaPropusa);
    }
    if (const auto e = m_antet.txtDataExpediere->data(); e && *e != *d) m_antet.txtDataExpediere->seteazaData(*d);
}

void frmEditor::txtCotaTVA_LostFocus() {
    // the locked box of a firm without VAT holds 0: passing through it must not make 0 the default rate
    if (m_antet.txtCotaTVA->isReadOnly()) return;
    const double v = std::floor(modGeneral::numarDinInceput(m_antet.txtCotaTVA->text()));
    m_antet.txtCotaTVA->setText(QString::number(v, 'f', 0));
    if (v >= 0 && v <= 100 && modGeneral::existaCotaTVA(int(v))) {
        QString c = m_antet.txtCotaTVA->text();
        m_intrare.selecteazaCota(c);
        // the default of the next documents comes from a new one only: a loaded document's rate is its own
        if (!m_modificareInCurs && idFactCrtIncarcat() <= 0) tabelsetari::CotaTVA.scrieText(m_antet.txtCotaTVA->text());
        return;
    }
    spune(QStringLiteral("Cota TVA nu este valida. Verificati valoarea introdusa!"), mesaje::Icon::Informatie);
    m_antet.txtCotaTVA->setText(tabelsetari::CotaTVA.text());
    m_antet.potrivesteTaxareaInversa();
}

void frmEditor::txtDiscount_LostFocus() {
    // a comma is no decimal point here: "2,5" reads as 2
    const double v = modGeneral::numarDinInceput(m_antet.txtDiscount->text());
    m_antet.txtDiscount->setText(modGeneral::formateazaNumar(v, 2));
    if (v >= 0 && v <= 100) {
        seteazaDiscount();
        if (sesiune().areFirma()) m_linii.calculeazaTotal();
        return;
    }
    spune(mesajDiscount, mesaje::Icon::Informatie);
    m_antet.txtDiscount->setText(QStringLiteral("0"));
}

void frmEditor::txtDiscountProdus_LostFocus() {
    const double v = modGeneral::numarDinInceput(cuPunct(m_intrare.txtDiscountProdus->text()));
    m_intrare.txtDiscountProdus->setText(modGeneral::formateazaNumar(v, 2));
    if (v >= 0 && v <= 100) return;
    spune(mesajDiscount, mesaje::Icon::Informatie);
    m_intrare.txtDiscountProdus->setText(QStringLiteral("0"));
}

void frmEditor::txtCantitate_LostFocus() {
    const double v = modGeneral::rotunjeste(modGeneral::numarDinInceput(cuPunct(m_intrare.txtCantitate->text())), 3);
    if (!m_intrare.txtCantitate->text().isEmpty())
        m_intrare.txtCantitate->setText(v == std::floor(v) ? QString::number(v, 'f', 0)
                                                           : modGeneral::formateazaNumar(v, 3));
    if (m_intrare.randModificat() >= 0 && m_stornareInCurs &&
        (std::fabs(v) > std::fabs(m_cantitateLaIntrare) || v >= 0)) {
        spune(QStringLiteral("Cantitatea introdusa e mai mare decat cea permisa pentru stornare!"),
              mesaje::Icon::Critic);
        m_intrare.txtCantitate->setText(numarSimplu(m_cantitateLaIntrare));
    }
}

void frmEditor::txtPret_LostFocus() {
    if (m_intrare.txtPret->text().isEmpty()) return;
    const double v = modGeneral::numarDinInceput(cuPunct(m_intrare.txtPret->text()));
    m_intrare.txtPret->setText(modGeneral::formateazaNumar(v, preturiFaraTva() ? m_antet.moneda().precizie : 2));
}

void frmEditor::elibereazaMoneda() {
    // a new document with no lines again takes the session's working values; a loaded one keeps its own
    if (m_mod != compus::Mod::Nou || m_modificareInCurs || !m_antet.monedaProprie) return;
    m_antet.monedaProprie.reset();
    m_cursRefuzat.reset();
    arataMonedaDocument();
}

void frmEditor::seteazaMonedaDocument(int idMoneda, double curs, int precizie) {
    m_antet.monedaProprie = AntetEditor::Moneda{idMoneda, curs > 0 ? curs : 1, std::clamp(precizie, 2, 6)};
    arataMonedaDocument();
}

void frmEditor::cursuriSchimbate() {
    // a new document with lines keeps the rate it was priced at unless the operator takes the table's new one; a
    // loaded document keeps its stored rate (its lei, and a reversal's, stay its source's)
    if (m_mod != compus::Mod::Nou || m_modificareInCurs || !m_antet.monedaProprie) return;
    AntetEditor::Moneda& m = *m_antet.monedaProprie;
    const double nou = modCursBNR::getCursMoneda(m.idMoneda);
    const double nou4 = modGeneral::rotunjeste(nou, 4);
    if (!(nou > 0) || nou4 == modGeneral::rotunjeste(m.curs, 4)) return;
    // an answer holds until the table's rate changes again
    if (m_cursRefuzat == nou4) return;
    const QString cod = modCursBNR::getNumeMoneda(m.idMoneda);
    // the default keeps the rate the lines were priced at
    if (mesaje::intreabaImplicitNu(QStringLiteral("Cursul monedei ") + cod +
                                   QStringLiteral(" s-a schimbat in Nomenclator monezi: ") +
                                   numarSimplu(modGeneral::rotunjeste(nou, 4)) + QStringLiteral(" in loc de ") +
                                   numarSimplu(modGeneral::rotunjeste(m.curs, 4)) +
                                   QStringLiteral(", cursul documentului curent. Doriti ca documentul curent sa fie "
                                                  "inregistrat la cursul nou? Preturile liniilor raman in ") +
                                   cod + QLatin1Char('.')) == mesaje::Yes) {
        m.curs = nou;
        m_cursRefuzat.reset();
    } else {
        m_cursRefuzat = nou4;
    }
}

void frmEditor::monedaDeLucruSchimbata() {
    const int id = sesiune().idMonedaCurenta();
    if (id <= 0 || id == m_idMonedaLucru) return;
    m_idMonedaLucru = id;
    // the document's currency is fixed at its first line; before it, a line is typed in the working one
    if (m_antet.monedaProprie || m_linii.document().numar() > 0) return;
    m_intrare.seteazaMoneda(id);
}

void frmEditor::arataMonedaDocument() {
    // the labels repainted as the catalogue paints them, the issue currency left as it is; the "Moneda curenta" label
    // then says the document's currency (`SocluEditor::afiseazaMonede`)
    socluri::catalog().seteazaMonedaCurenta(sesiune().idMonedaEmitere(), 0, true, true);
}

// ---- Balloon hints ----

namespace {
// Nothing is rebuilt while a modal window is open over the main window.
bool fereastraBlocata(QWidget* w) {
    QWidget* modal = QApplication::activeModalWidget();
    return !w->window()->isEnabled() || (modal && modal != w->window());
}
CTooltip* balonNou(CTooltip*& vechi, QWidget* control, const QString& titlu, const QString& text, QObject* parinte) {
    delete vechi;  // the earlier hint goes with its object
    auto* b = new CTooltip(parinte);
    b->setParentControl(control);
    b->setText(text);
    b->setStyle(CTooltip::TTBalloon);
    b->setCentered(true);
    b->setBackColor(QColor(0xFF, 0xFF, 0xFF));
    b->setForeColor(QColor(0, 0, 0));
    if (!text.trimmed().isEmpty()) b->setTitle(titlu);
    b->Create();
    vechi = b;
    return b;
}
}  // namespace

void frmEditor::afiseazaBalonClient() {
    if (fereastraBlocata(this) || !sesiune().areFirma() || m_antet.cmbClient->currentIndex() < 0) return;
    QString text;
    try {
        const auto f = modEditor::ultimaFacturaClient(sesiune().idFirma(), m_antet.cmbClient->currentData().toInt());
        if (!f) {
            text = QStringLiteral("Nu exista facturi inregistrate pentru clientul selectat");
        } else if (f->linii.isEmpty()) {
            text = QStringLiteral("Eroare in baza de date!");
        } else {
            const QString linie = QStringLiteral("-----------------------");
            text = QStringLiteral("Factura seria ") + f->serie + QStringLiteral(" nr. ") + QString::number(f->numar) +
                   QStringLiteral(" din ") + f->data.toString(formatData) + QStringLiteral("\r\n") + linie +
                   QStringLiteral("\r\n");
            for (const auto& l : f->linii)
                text += QString::number(l.nrcrt) + QStringLiteral(". ") + l.denumire + QStringLiteral("\r\n");
            // the total in the document's own currency
            text += linie + QStringLiteral("\r\nTotal: ") + numarSimplu(f->totalValoare) + QLatin1Char(' ') +
                    (f->moneda.isEmpty() ? QStringLiteral("RON") : f->moneda);
        }
    } catch (const std::exception&) {
        return;  // the hint attached before stays
    }
    balonNou(m_balonClient, m_antet.cmbClient, QStringLiteral("Ultima factura pt ") + m_antet.cmbClient->currentText(),
             text, this);
}

void frmEditor::afiseazaBalonGestiune() {
    if (fereastraBlocata(this)) return;
    balonNou(m_balonGestiune, m_antet.cmbGestiune, QStringLiteral("Selectati o gestiune din care se scade stocul"),
             QStringLiteral("Selectati gestiunea din care se vor scadea produsele din stoc.\r\nGestiunile se pot "
                            "adauga/modifica din aplicatia Morvana.\r\n"),
             this);
}

// ---- Currency labels ----

void frmEditor::hoverMoneda(QObject* o, bool intra) {
    auto aspect = [](QLineEdit* t, bool hover) {
        QFont f = t->font();
        f.setUnderline(hover);
        t->setFont(f);
        QPalette p = t->palette();
        p.setColor(QPalette::Text, hover ? QColor(0, 0, 128) : QApplication::palette().color(QPalette::Highlight));
        t->setPalette(p);
    };
    if (!intra) {
        aspect(static_cast<QLineEdit*>(o), false);
        static_cast<QWidget*>(o)->unsetCursor();
        return;
    }
    if (o == txtMoneda) {
        aspect(txtMoneda, false);
        aspect(txtMonedaEmitere, false);
        if (m_dialogMonedaDeschis) return;
        txtMoneda->setCursor(m_linii.document().numar() == 0 ? Qt::UpArrowCursor : Qt::ForbiddenCursor);
        aspect(txtMoneda, true);
    } else {
        txtMonedaEmitere->setCursor(Qt::UpArrowCursor);
        aspect(txtMonedaEmitere, true);
        aspect(txtMoneda, false);
    }
}

void frmEditor::txtMoneda_Click(bool emitere) {
    m_dialogMonedaDeschis = true;
    QLineEdit* t = emitere ? txtMonedaEmitere : txtMoneda;
    t->unsetCursor();
    hoverMoneda(t, false);
    if (auto f = comenzi::fereastra(emitere ? comenzi::OptiuniMonedaEmitere : comenzi::OptiuniMoneda)) f(window());
    m_dialogMonedaDeschis = false;
    monedaDeLucruSchimbata();
}

// ---- Extra document text ----

void frmEditor::cmdAlteInfo_Click() {
    frmAlteInfo f(m_antet.alteInfo, window());
    f.exec();
    m_antet.alteInfo = f.text();
}
