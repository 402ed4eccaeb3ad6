#include "editor/socluriEditor.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include "ui/controale.h"
#include "ui/txtdata.h"

QWidget* SocluEditor::zonaEditor(QWidget* parinte) {
    m_zona = new frmEditor(parinte);
    return m_zona;
}

#define PE_ZONA(apel) \
    if (m_zona) m_zona->apel

void SocluEditor::incarcaCoteTVAProdus() { PE_ZONA(incarcaCoteTVAProdus()); }
void SocluEditor::incarcaComboMonezi() { PE_ZONA(incarcaComboMonezi()); }
void SocluEditor::incarcaSetariImplicite() { PE_ZONA(incarcaSetariImplicite()); }
void SocluEditor::incarcaCuFaraTva() { PE_ZONA(incarcaCuFaraTva()); }
void SocluEditor::incarcaTipAct() { PE_ZONA(incarcaTipAct()); }
void SocluEditor::incarcaExplicatiiTVA() { PE_ZONA(incarcaExplicatiiTVA()); }
void SocluEditor::seteazaNomenclator() { PE_ZONA(seteazaNomenclator()); }
void SocluEditor::cmbTipAct_Click() { PE_ZONA(cmbTipAct_Click()); }
void SocluEditor::cmbClient_Click() { PE_ZONA(cmbClient_Click()); }
void SocluEditor::calculeazaTotal() { PE_ZONA(calculeazaTotal()); }
void SocluEditor::incarcaGestiuni() { PE_ZONA(incarcaGestiuni()); }
void SocluEditor::incarcaClienti() { PE_ZONA(incarcaClienti()); }
void SocluEditor::cmbProdus_Click() { PE_ZONA(cmbProdus_Click()); }
void SocluEditor::aplicaTipActPrimaActivare() { PE_ZONA(reaplicaTipAct()); }
void SocluEditor::incarcaModuriPlata(bool restrans) { PE_ZONA(incarcaModuriPlata(restrans)); }
void SocluEditor::txtCotaTVA_KeyUp(int) { PE_ZONA(txtCotaTVA_KeyUp()); }
void SocluEditor::initializeazaGrid(bool platitorTva) { PE_ZONA(initializeazaGrid(platitorTva)); }
void SocluEditor::seteazaTitluSerie() { PE_ZONA(seteazaTitluSerie()); }
void SocluEditor::clientAdaugat(int idClient) { PE_ZONA(clientAdaugat(idClient)); }
void SocluEditor::incarcaDelegati() { PE_ZONA(incarcaDelegati()); }
void SocluEditor::incarcaIntocmitor() { PE_ZONA(incarcaIntocmitor()); }
void SocluEditor::afiseazaBalonGestiune() { PE_ZONA(afiseazaBalonGestiune()); }
void SocluEditor::afiseazaBalonClient() { PE_ZONA(afiseazaBalonClient()); }
void SocluEditor::seteazaDiscount() { PE_ZONA(seteazaDiscount()); }
void SocluEditor::facturaNoua(int precedent) { PE_ZONA(facturaNoua(precedent)); }
void SocluEditor::activeazaIntroducereProduse(bool activ) { PE_ZONA(activeazaIntroducereProduse(activ)); }
void SocluEditor::selecteazaGestiune(int idGestiune) { PE_ZONA(selecteazaGestiune(idGestiune)); }
bool SocluEditor::monedaBlocata() { return m_zona && m_zona->cmbMoneda_Locked; }
std::optional<bool> SocluEditor::preturiFaraTva() {
    if (!m_zona) return std::nullopt;
    return m_zona->preturiFaraTva();
}

int SocluEditor::idFactCrt() { return m_zona ? m_zona->idFactCrtIncarcat() : -1; }

std::optional<InterfataMain::StareEditor> SocluEditor::stare() {
    if (!m_zona) return std::nullopt;
    return m_zona->stareEditor();
}

bool SocluEditor::documentCompus(compus::DocumentCompus& d) {
    if (!m_zona) return false;
    d = m_zona->documentCompus();
    return true;
}

void SocluEditor::documentInregistrat() {
    if (m_zona) m_zona->documentInregistrat();
}
bool SocluEditor::modificaFactura(int idFactura, bool storn) {
    return m_zona && m_zona->modificaFactura(idFactura, storn);
}
void SocluEditor::anuleazaModificari(bool intreaba) { PE_ZONA(anuleazaModificari(intreaba)); }
void SocluEditor::genereazaFacturaDinAvize(const QList<int>& idAvize) { PE_ZONA(genereazaFacturaDinAvize(idAvize)); }
bool SocluEditor::inregistreazaDocument() {
    if (!m_zona) return false;
    const int inainte = m_zona->idFactCrtIncarcat();
    m_zona->cmdInregistreaza_Click();
    // a stored document lets go of the one it replaced or reversed
    return inainte > 0 && m_zona->idFactCrtIncarcat() <= 0;
}

SocluEditor& socluEditor() {
    static SocluEditor s;
    return s;
}

// The currency labels: grey for the lei, red for a foreign currency.
void SocluEditor::afiseazaMonede(const QString& codEmitere, const QString& codCurenta) {
    if (!m_zona) return;
    auto picteaza = [](QLineEdit* caseta, const QString& text, const QString& cod) {
        if (!caseta) return;
        caseta->setText(text + cod);
        caseta->setMinimumWidth(controale::latimePentruText(caseta, caseta->text()));
        QPalette p = caseta->palette();
        p.setColor(QPalette::Text, cod == QLatin1String("RON") ? QColor(128, 128, 128) : QColor(192, 0, 0));
        caseta->setPalette(p);
    };
    picteaza(m_zona->txtMonedaEmitere, QStringLiteral("Moneda de emitere: "), codEmitere);
    picteaza(m_zona->txtMoneda, QStringLiteral("Moneda curenta: "), codCurenta);
}

void SocluEditor::afiseazaModeleMail(const QList<QPair<QString, int>>& modele, int idAles) {
    QComboBox* c = m_zona ? m_zona->cmbModel : nullptr;
    if (!c) return;
    {
        const QSignalBlocker b(c);
        c->clear();
        for (const auto& [nume, id] : modele) c->addItem(nume, id);
        c->setCurrentIndex(-1);
    }
    c->setCurrentIndex(idAles > 0 ? c->findData(idAles) : -1);
}

int SocluEditor::modelMailAles() {
    QComboBox* c = m_zona ? m_zona->cmbModel : nullptr;
    return c && c->currentIndex() >= 0 ? c->currentData().toInt() : 0;
}

QComboBox* SocluEditor::comboProdus() { return m_zona ? m_zona->cmbProdus : nullptr; }
QComboBox* SocluEditor::comboClient() { return m_zona ? m_zona->cmbClient : nullptr; }

void SocluEditor::seteazaDate(std::optional<QDate> data, std::optional<QDate> scadenta,
                              std::optional<QDate> expediere) {
    if (!m_zona) return;
    if (data) m_zona->txtData->seteazaData(*data);
    if (scadenta) m_zona->txtScadenta->seteazaData(*scadenta);
    if (expediere) m_zona->txtDataExpediere->seteazaData(*expediere);
}

void SocluEditor::seteazaCotaTva(const QString& cota) { PE_ZONA(txtCotaTVA->setText(cota)); }

void SocluEditor::permiteCotaTva(bool da) {
    if (!m_zona) return;
    m_zona->txtCotaTVA->setReadOnly(!da);
    m_zona->txtCotaTVA->setEnabled(da);
    if (da) m_zona->cmbCotaTVAProdus->setEnabled(true);
}

void SocluEditor::seteazaDiscountDocument(const QString& discount) { PE_ZONA(txtDiscount->setText(discount)); }
void SocluEditor::bifeazaTvaLaIncasare() { PE_ZONA(chkTVALaIncasare->setChecked(true)); }

void SocluEditor::arataGestiunea() {
    if (!m_zona) return;
    m_zona->cmbGestiune->show();
    m_zona->lblGestiune->show();
}

void SocluEditor::selecteazaPrimulTip() {
    if (m_zona && m_zona->cmbTipAct->count() > 0) m_zona->cmbTipAct->setCurrentIndex(0);
}

void SocluEditor::golesteProdus() { PE_ZONA(cmbProdus->setCurrentIndex(-1)); }
void SocluEditor::seteazaNumar(const QString& numar) { PE_ZONA(txtNumar->setText(numar)); }

void SocluEditor::seteazaSerieFirma(const QString& serie) {
    if (!m_zona) return;
    m_zona->txtSerie->setText(serie);
    m_zona->chkTaxareInversa->setChecked(false);
}

void SocluEditor::golesteClienti() {
    if (!m_zona) return;
    m_zona->cmbClient->clear();
    // the marks of a missing choice go with the firm
    m_zona->cmbClient->setPalette(QApplication::palette(m_zona->cmbClient));
    m_zona->cmbProdus->setPalette(QApplication::palette(m_zona->cmbProdus));
}

void SocluEditor::golesteCotaTVAProdus() { PE_ZONA(cmbCotaTVAProdus->setCurrentIndex(-1)); }
bool SocluEditor::planificare(modFacturiPeriodice::Planificare& p) {
    if (!m_zona) return false;
    p = m_zona->planificare();
    return true;
}
void SocluEditor::seteazaPlanificare(const modFacturiPeriodice::Planificare& p) {
    if (m_zona) m_zona->seteazaPlanificare(p);
}
