// A stored document back in the editor for modification or reversal, its edit lock, the cancel of a
// modification, and the invoice built from delivery notes.
#include "editor/frmEditorIncarcare.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include "catalogue/modCursBNR.h"
#include "catalogue/modProduse.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturaDinAvize.h"
#include "documents/modIncarcare.h"
#include "documents/modInregistrare.h"
#include "documents/tipuri.h"
#include "editor/frmEditor.h"
#include "partners/modFurnizori.h"
#include "ui/socluri.h"
#include "ui/txtdata.h"

using namespace editor;

namespace {
const QString formatData = QStringLiteral("dd/MM/yyyy");
const QString butonModificare = QStringLiteral("&Valideaza modificari");
const QString butonStornare = QStringLiteral("&Valideaza stornare");
const QString faraFirma =
    QStringLiteral("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru");

const QString nuSeMaiPoate = QStringLiteral("\nOperatia curenta nu se mai poate efectua!");
QString mesajBlocat(const QString& utilizator) {
    return QStringLiteral("Factura/avizul este in curs de modificare de catre ") + blocari::textDetinator(utilizator) +
           QStringLiteral("!!!") + nuSeMaiPoate;
}
double valoare(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
}  // namespace

void frmEditor::documentInregistrat() {
    const bool incarcat = idFactCrtIncarcat() > 0;
    m_incarcat = {};
    m_antet.alteInfo.clear();
    if (incarcat && m_blocare && m_blocare->activa()) {
        m_blocare->elibereaza();
        iesiDinIncarcare();
    }
}

void frmEditor::iesiDinIncarcare() {
    m_modificareInCurs = false;
    m_mod = compus::Mod::Nou;
    m_stornareInCurs = false;
    m_antet.txtNumar->setEnabled(true);
    m_antet.cmbTipAct->setEnabled(true);
    blocheazaGestiune(false);
    // the next document starts from the session's working currency, rate and decimals
    m_antet.monedaProprie.reset();
}

void frmEditor::golesteStareIncarcare() {
    if (m_blocare) m_blocare->elibereaza();
    m_incarcat = {};
    m_facturaDinAvize = false;
}

bool frmEditor::iaBlocare(int idf) {
    if (!m_blocare) {
        // no "continue anyway" on a document: another holder, even one that appeared after the check
        // below, refuses the load
        m_blocare = new BlocareEditare(CodOperatieBlocare::Document, {}, this);
        connect(m_blocare, &BlocareEditare::reinnoireNereusita, this, &frmEditor::blocarePierduta);
    }
    const QSqlDatabase db = modIncarcare::conexiuneBlocari();
    m_blocare->seteazaConexiune(db);
    blocari::stergeBlocariExpirate(db, 30);
    // any row of the document's lock refuses, the same user's from another workstation included
    if (const auto cine = blocari::verificaBlocare(db, idf, CodOperatieBlocare::Document)) {
        mesaje::arata(mesajBlocat(*cine), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return false;
    }
    if (m_blocare->ia(idf)) return true;
    // taken between the check and the take: named by the row that refused it
    mesaje::arata(mesajBlocat(blocari::numeDetinator(db, m_blocare->detinatorRefuz())), mesaje::Butoane::Ok,
                  mesaje::Icon::Critic);
    return false;
}

void frmEditor::blocarePierduta() {
    const int cine = m_blocare->luataDe();
    QString text = modInregistrare::mesajBlocareExpirata();
    if (cine != 0) {
        QString nume;
        try {
            nume = blocari::numeDetinator(modIncarcare::conexiuneBlocari(), cine);
        } catch (const std::exception&) {}
        text = mesajBlocat(nume);
    }
    modErrorHandling::scrieEroare(QStringLiteral("0"), text, QStringLiteral("frmEditor.blocare"),
                                  QStringLiteral("idOperand: ") + QString::number(m_blocare->idOperand()));
    mesaje::arata(text, mesaje::Butoane::Ok, mesaje::Icon::Critic);
}

bool frmEditor::modificaFactura(int idf, bool storn) {
    if (!sesiune().areFirma()) {
        mesaje::arata(faraFirma, mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return false;
    }
    bool incarcat = false;
    const QString mesaj = storn ? QStringLiteral("Eroare incarcare document pentru stornare: ")
                                : QStringLiteral("Eroare incarcare document pentru modificare: ");
    modErrorHandling::incearca(
        QStringLiteral("modificaFactura"),
        [&] {
            const auto d = modIncarcare::citesteDocument(idf, sesiune().idFirma());
            if (!d)
                throw Eroare(eroare::FaraNumar,
                             QStringLiteral("Documentul nu exista sau nu apartine furnizorului curent."));
            if (idFactCrtIncarcat() > 0 && idFactCrtIncarcat() != idf) anuleazaModificari(false);
            const bool tinut = m_blocare && m_blocare->activa() && m_blocare->idOperand() == idf;
            if (!tinut && !iaBlocare(idf)) return;
            // what the list checked before its question, read again under the lock: a cancel, a collection or a
            // reversal another desk made meanwhile refuses the load in the list's words
            modInregistrare::Refuz refuz;
            if (modInregistrare::refuzDocumentIncarcat(idf, storn ? compus::Mod::Stornare : compus::Mod::Modificare,
                                                       refuz)) {
                if (!tinut) m_blocare->elibereaza();
                mesaje::arata(refuz.mesaj, mesaje::Butoane::Ok, refuz.icon);
                return;
            }
            try {
                aplicaDocument(*d, storn);
            } catch (...) {
                // nothing of a half-loaded document stays: the lock, its renewal and the editor go back
                try {
                    anuleazaModificari(false);
                } catch (...) {
                    golesteStareIncarcare();
                }
                throw;
            }
            incarcat = true;
        },
        mesaj);
    return incarcat;
}

void frmEditor::aplicaDocument(const compus::DocumentCompus& d, bool storn) {
    const bool platitor = firmaPlatitoare();
    const bool automat = m_inregistrareAutomata;
    const int tip = d.incarcat.tipStocat;
    m_cheie.scrisa();

    // 1. the loaded state
    m_modificareInCurs = true;
    m_incarcat.id = d.incarcat.id;
    m_incarcat.tipStocat = tip;
    m_incarcat.loturi = d.incarcat.loturi;
    incarcaSetariImplicite(false);  // the number is the document's, set below
    scadentaAutomata = false;
    const QString buton = storn ? butonStornare : butonModificare;
    cmdInregistreaza->setText(buton);
    m_antet.txtNumar->setEnabled(false);
    m_antet.cmbTipAct->setEnabled(false);
    m_antet.chkTaxareInversa->setEnabled(false);
    blocheazaMoneda(true);
    // 2. no leftover delivery-note layout
    m_linii.modAviz(false, firmaPlatitoare());
    // 3. warehouse
    blocheazaGestiune(true);
    // 5. the document's own currency, rate and decimals, whatever the session's working ones are or become
    seteazaMonedaDocument(d.idMoneda, d.curs, d.precizie);
    m_linii.initializeaza(d.firmaPlatitoare);
    // 6. 7. the VAT controls and the price label
    const bool perProdus = platitor && tabelsetari::TVAPerProdus.da();
    if (!d.firmaPlatitoare) {
        QString zero = QStringLiteral("0");
        m_intrare.selecteazaCota(zero);
    } else if (perProdus) {
        m_intrare.cmbCotaTVAProdus->setEnabled(true);
        m_intrare.lblCota->setEnabled(true);
    } else {
        QString c = modIncarcare::text(d.cotaTva);
        m_intrare.selecteazaCota(c);
    }
    const bool fara = !d.firmaPlatitoare || tabelsetari::PreturiFaraTva.text() == QLatin1String("True");
    m_intrare.seteazaPreturiFaraTva(fara);
    // 9. number
    const QString numar = storn ? QString::number(modFurnizori::getNumarUrmator(sesiune().idFirma(), Familie::Factura,
                                                                                QString(), ceas::azi()))
                                : QString::number(d.numar);
    // 10. to 12. the kind
    m_antet.cmbTipAct->seteazaTip(IncarcareEditor::tip(d));
    bool valoriAviz = true;
    if (tip == CodTipAct::Aviz) {
        m_linii.modAviz(true, firmaPlatitoare());
        QString zero = QStringLiteral("0");
        m_intrare.selecteazaCota(zero);
        if (!tabelsetari::ValoareAviz.da()) {
            valoriAviz =
                modIncarcare::arePreturiNenule(d) &&
                mesaje::arata(QStringLiteral("Avizul curent are valoare diferita de 0. Doriti afisarea valorii?"),
                              mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) == mesaje::Yes;
        }
        m_antet.incarcaMentiuniAvize();
    }
    // 15. origin
    if (storn && automat) {
        // the list's reversal: the origin is the invoice being reversed
        m_incarcat.origine.serie = d.serie;
        m_incarcat.origine.numar = d.numar;
        m_incarcat.origine.data = d.data;
        m_incarcat.origine.idProvenienta = d.incarcat.id;
        m_incarcat.stornoCuOrigine = false;
    } else if (!automat) {
        m_incarcat.origine = d.incarcat.origine;
        m_incarcat.stornoCuOrigine = d.incarcat.origine.data.isValid();
    }
    if (tip == CodTipAct::FacturaDinProforma) m_incarcat.stornoCuOrigine = false;
    // 16. due date
    faraScadenta = !automat && !d.scadenta.isValid();
    // 17. the entry row in the document's currency
    m_intrare.seteazaMoneda(d.idMoneda);
    // 19. reverse charge
    if (tip == CodTipAct::Factura) m_antet.chkTaxareInversa->setChecked(false);
    if (tip == CodTipAct::FacturaTaxareInversa) m_antet.chkTaxareInversa->setChecked(true);
    // 20. to 23. the header as the load shows it: a reversal is a new document of today, in the series
    // its kind proposes; a payment mode no longer offered, the e-mail template of a document that is no
    // template and the VAT-on-collection box (not stored) stay as the editor has them
    IncarcareEditor(m_antet, m_linii).arataAntet(d, {storn, automat, numar.toInt()});
    // 24. to 27. the VAT box
    m_antet.txtCotaTVA->setReadOnly(!d.firmaPlatitoare);
    if (!perProdus && tip < CodTipAct::Aviz && modIncarcare::areCoteTvaMultiple(d)) {
        m_intrare.cmbCotaTVAProdus->setEnabled(true);
        m_intrare.lblCota->setEnabled(true);
    }
    m_antet.txtCotaTVA->setEnabled(false);
    // 28. 29. the lines; discount lines bring their sums along
    const bool cuLinii = IncarcareEditor(m_antet, m_linii).arataLinii(d, storn, platitor, [](const QString& cod) {
        const int id = modProduse::getDateProdusDupaCod(cod).id;
        return id > 0 ? id : -1;
    });
    if (cuLinii) {
        if (m_linii.document().totalDiscountProdus() > 0)
            seteazaDiscount(false);
        else
            seteazaDiscount();
        m_stornareInCurs = storn;
        m_incarcat.totalInitial = d.incarcat.totalInitial;
    }
    // 30. 31. the kind's layout, then what the load set for the document put back
    m_linii.calculeazaTotal();
    const QString serie = m_antet.txtSerie->text();
    seteazaInterfataTipAct(ComboTip::descriere(m_antet.cmbTipAct->tipSauFactura()).cheie);
    // the layout enables the VAT box for a new document: a loaded one's rate is its lines'
    m_antet.txtCotaTVA->setEnabled(false);
    cmdInregistreaza->setText(buton);
    m_mod = storn ? compus::Mod::Stornare : compus::Mod::Modificare;
    m_antet.txtNumar->setText(numar);
    m_antet.txtNumar->setEnabled(false);
    m_antet.cmbTipAct->setEnabled(false);
    if (!storn) m_antet.txtSerie->setText(serie);
    if (tip == CodTipAct::FacturaPeriodica) {
        // a template has no number; its due days, e-mail template and issue currency are its own
        m_antet.txtNumar->setText(QStringLiteral("0"));
        m_antet.txtZileScadenta->setText(QString::number(d.incarcat.sablon ? d.incarcat.sablon->zileScadenta : 0));
        m_planificare = modFacturiPeriodice::incarcaPlanificare(d.incarcat.id);
        if (d.incarcat.sablon && d.incarcat.sablon->idMonedaEmitere > 0)
            socluri::catalog().seteazaMonedaCurenta(d.incarcat.sablon->idMonedaEmitere, 0, true, true);
    }
    if (tip == CodTipAct::Aviz) {
        for (Coloana c : {Coloana::Pret, Coloana::Valoare})
            if (const int k = m_linii.coloana(c); k >= 0) m_linii.grdProduse->setColumnHidden(k, !valoriAviz);
        m_intrare.txtPret->setEnabled(valoriAviz);
        m_intrare.lblFaraTva->setEnabled(valoriAviz);
    }
    m_serieTip = m_antet.txtSerie->text();
    FrameColoanaMijloc->setTitle(QStringLiteral("Factura seria ") + m_antet.txtSerie->text());
    blocheazaMoneda(true);
}

void frmEditor::anuleazaModificari(bool intreaba) {
    // 1. 2.
    if (!sesiune().areFirma()) {
        mesaje::arata(faraFirma, mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    if (intreaba && mesaje::intreabaImplicitNu(QStringLiteral("Sunteti sigur ca doriti sa anulati modificarile?"),
                                               mesaje::Butoane::YesNo, mesaje::Icon::Informatie) != mesaje::Yes)
        return;
    // 3. 4. the lock goes at once
    golesteStareIncarcare();
    m_inregistrareAutomata = false;
    documentNouDupaIncarcare();
}

// The editor as a new document leaves it, whatever the last one locked or filled: the VAT box, the entry row,
// the kind, warehouse and currency free again (the session's working currency, rate and precision), then the
// new-document reset of the current kind.
void frmEditor::documentNouDupaIncarcare() {
    // 5. the lines and their VAT explanations go with the grid
    const bool platitor = firmaPlatitoare();
    m_linii.initializeaza(platitor);
    // 7. the VAT box of a new document
    if (platitor) {
        m_antet.txtCotaTVA->setText(tabelsetari::CotaTVA.text());
        m_antet.potrivesteTaxareaInversa();
        m_antet.txtCotaTVA->setReadOnly(false);
        m_antet.txtCotaTVA->setEnabled(true);
        m_faraCotaTva = false;
        m_antet.potrivesteTaxareaInversa();
        m_intrare.cmbCotaTVAProdus->setEnabled(true);
    } else {
        m_antet.txtCotaTVA->setText(QStringLiteral("0"));
        m_antet.txtCotaTVA->setReadOnly(true);
        m_antet.txtCotaTVA->setEnabled(false);
        m_faraCotaTva = true;
    }
    // 8. 9.
    incarcaCuFaraTva();
    activeazaIntroducereProduse(true);
    m_linii.initializeaza(platitor);
    // 12. 15. (the precision before the reset, which writes the prices with it)
    m_facturaDinAvize = false;
    iesiDinIncarcare();
    // 14. the entry row emptied before the reset, which fills the product box with the catalogue again
    m_intrare.goleste();
    // 13. a new document of the selected kind
    facturaNoua(m_antet.cmbTipAct->tipSauFactura());
}

void frmEditor::genereazaFacturaDinAvize(const QList<int>& idAvize) {
    if (idAvize.isEmpty() || !sesiune().areFirma()) return;
    // 1. 2. before the reset, so that it leaves the focus alone
    m_facturaDinAvize = true;
    facturaNoua(compus::Tip::Factura);
    m_facturaDinAvize = true;
    // 3.
    const bool platitor = firmaPlatitoare();
    m_antet.cmbTipAct->setEnabled(false);
    modFacturaDinAvize::Parametri p;
    p.dataDocument = m_antet.txtData->data().value_or(ceas::azi());
    p.platitor = platitor;
    p.tvaPerProdus = platitor && tabelsetari::TVAPerProdus.da();
    p.cotaTvaDocument = valoare(m_antet.txtCotaTVA->text());
    p.zileScadenta = int(std::floor(modGeneral::numarDinInceput(tabelsetari::ZileScadenta.text())));
    p.precizie = m_antet.moneda().precizie;
    const modFacturaDinAvize::Factura f = modFacturaDinAvize::genereazaFacturaDinAvize(idAvize, p);
    // 4. 5.
    m_antet.txtScadenta->seteazaData(f.scadenta);
    m_antet.txtDiscount->setText(QString::number(f.discountProcent));
    // 6. the first note's currency, at its rate: the invoice's own
    if (f.idMoneda > 0) {
        seteazaMonedaDocument(f.idMoneda, f.curs, p.precizie);
        m_intrare.seteazaMoneda(f.idMoneda);
    }
    // 7. 8. the client
    m_linii.document().goleste();
    m_antet.alegeClient(f.idClient);
    // 9. 10.
    blocheazaGestiune(true);
    m_antet.selecteazaGestiune(f.idGestiune > 0 ? f.idGestiune : -1);
    activeazaIntroducereProduse(false);
    // 11. to 19.
    for (const Linie& l : f.linii) m_linii.document().adauga(l, platitor);
    // 20.
    m_antet.txtNrAviz->setText(f.nrAviz);
    m_incarcat.dinAvize = true;
    for (const QString& id : f.listaAvize.split(u',', Qt::SkipEmptyParts)) m_incarcat.avize.append(id.toInt());
    // 21.
    m_linii.reafiseaza();
    blocheazaMoneda(!f.linii.isEmpty());
    // the notes' lines hold the rate, as a typed line does
    if (!f.linii.isEmpty()) m_antet.txtCotaTVA->setEnabled(false);
    cautaPretNul();
    // notes without prices: the price of the first such line is typed next (focus kept for when the list closes)
    if (m_intrare.txtPret->isEnabled() && valoare(m_intrare.txtPret->text()) == 0) m_intrare.txtPret->setFocus();
}

compus::Tip IncarcareEditor::tip(const compus::DocumentCompus& d) {
    switch (d.incarcat.tipStocat) {
        case CodTipAct::Proforma:
            return compus::Tip::Proforma;
        case CodTipAct::Aviz:
            return compus::Tip::Aviz;
        case CodTipAct::FacturaPeriodica:
            return d.incarcat.sablon && d.incarcat.sablon->tipFactura == 1 ? compus::Tip::FacturaPeriodica
                                                                           : compus::Tip::ProformaPeriodica;
        default:
            return compus::Tip::Factura;
    }
}

void IncarcareEditor::arataAntet(const compus::DocumentCompus& d, const FelIncarcare& fel) {
    const int tip = d.incarcat.tipStocat;
    const compus::Antet acum = m_antet.antet();
    compus::Antet a = d.antet();
    if (fel.storn && !d.serie.isNull()) a.serie = acum.serie;
    a.numar = fel.numar;
    a.data = fel.storn || !d.data.isValid() ? ceas::azi() : d.data;
    if (fel.automat) a.scadenta = a.data;
    a.dataExpediere = !fel.storn && d.dataExpediere.isValid() ? d.dataExpediere : ceas::azi();
    a.numarBon = 0;
    if (m_antet.cmbModPlata->findText(a.modPlata, Qt::MatchExactly) < 0) a.modPlata.clear();
    if (tip != CodTipAct::Aviz && tip != CodTipAct::Factura && tip != CodTipAct::FacturaTaxareInversa &&
        tip != CodTipAct::FacturaDinProforma)
        a.observatii.clear();
    if (tip != CodTipAct::FacturaPeriodica)
        a.idModelEmail = m_antet.cmbModel->currentIndex() >= 0 ? m_antet.cmbModel->currentData().toInt() : 0;
    a.tvaLaIncasare = acum.tvaLaIncasare;
    // a modification keeps the accounting import's id; a reversal is a new document
    if (fel.storn) a.idImport = 0;
    m_antet.arata(a);
}

bool IncarcareEditor::arataLinii(const compus::DocumentCompus& d, bool storn, bool platitor,
                                 const std::function<int(const QString&)>& idProdusDupaCod) {
    const QList<Linie> linii = modIncarcare::liniiEditor(d, storn, d.firmaPlatitoare, idProdusDupaCod);
    if (linii.isEmpty()) return false;
    m_linii.document().goleste();
    for (const Linie& l : linii) m_linii.document().adauga(l, platitor);
    m_linii.reafiseaza();
    return true;
}
