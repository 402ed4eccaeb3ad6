/*
 * Builds the input boxes of a document's header and converts between them and the two value types
 * the rest of the code passes around, compus::Antet and StareDocument. antet() reads the boxes
 * into a header and arata() writes one back; stare() and refaStarea() do the same for a snapshot
 * that also keeps raw texts the header cannot hold. What the boxes do not carry sits in members
 * shared by these paths: alteInfo, idImport, hartiiPrimite and monedaProprie. The kind combo must
 * be set before a header is shown, since the remarks go to a different box for Aviz. tastat()
 * compares two snapshots to tell whether the operator has entered anything.
 */
#include "editor/frmEditorAntet.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <iterator>
#include "catalogue/modCursBNR.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/coloaneantet.h"
#include "documents/modEditor.h"
#include "documents/modIncarcare.h"
#include "ui/txtdata.h"

using namespace editor;

namespace {
// The combo's rows, top to bottom.
constexpr compus::Tip randuriTip[] = {
    compus::Tip::Factura,          compus::Tip::Proforma,   compus::Tip::Aviz,
    compus::Tip::BonFiscal,        compus::Tip::FacturaBon, compus::Tip::FacturaPeriodica,
    compus::Tip::ProformaPeriodica};

// Two, two and four blanks between the slashes, shown by arataData in place of an invalid date.
const QString mascaGoala = QStringLiteral("  /  /    ");

// Takes a decimal comma as well as a point: "19,5" is parsed as "19.5". Each comma is replaced, so
// no comma is treated as a thousands separator.
double numar(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
// A document number as typed: its leading whole number, 0 when it is none or does not fit.
qint32 numarDocument(const QString& text) {
    const double n = modGeneral::numarDinInceput(text);
    // Written as !(n > 0) so that NaN is refused along with zero and negatives. The upper bound
    // must be tested before the cast, because converting a double outside the range of qint32 is
    // undefined.
    if (!(n > 0) || modGeneral::depasesteLong(text) || n > 2147483647.0) return 0;
    return qint32(n);
}
// A receipt number: the whole box a positive 32-bit number, else 0.
qint32 numarExact(const QString& text) {
    bool ok = false;
    // toLongLong refuses trailing text and an empty box, so "12a" gives 0. Parsing in 64 bits lets
    // 2147483648 be read whole and then refused by the range, with no wrap.
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok && n > 0 && n <= 2147483647LL ? qint32(n) : 0;
}
// The entry chosen by the list, -1 when the box holds a typed text.
int ales(const QComboBox* c) {
    // An editable combo can keep its current index while the operator types over the text.
    // Comparing the text with the row's own stops an old row's id from being paired with a newly
    // typed name.
    const int i = c->currentIndex();
    return i >= 0 && c->currentText() == c->itemText(i) ? i : -1;
}
void arataData(CasetaData* c, const QDate& d) {
    if (d.isValid())
        c->seteazaData(d);
    else
        c->seteazaTextData(mascaGoala);
}
// Selects without emitting signals. An id not in the list gives index -1 and an empty box, which
// antet() then reports as warehouse -1.
void alegeDupaId(QComboBox* c, int id) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(c->findData(id));
    if (c->currentIndex() < 0) c->setEditText(QString());
}
}  // namespace

// Adds the rows in the order of randuriTip, so a row's index is also its index in that array;
// tipLaRand() and rand() depend on this. Qt selects the first row added to an empty combo, hence
// the reset to -1 at the end, all with signals blocked.
void ComboTip::incarca() {
    const QSignalBlocker b(this);
    clear();
    for (compus::Tip t : randuriTip) addItem(descriere(t).intrare);
    setCurrentIndex(-1);
}

std::optional<compus::Tip> ComboTip::tipLaRand(int rand) {
    // Row -1, the combo's "nothing chosen", comes back as no kind.
    if (rand < 0 || rand >= int(std::size(randuriTip))) return std::nullopt;
    return randuriTip[rand];
}

// The inverse of tipLaRand(): Aviz gives 2, and no kind or one that has no row gives -1.
int ComboTip::rand(std::optional<compus::Tip> t) {
    if (!t) return -1;
    const auto it = std::find(std::begin(randuriTip), std::end(randuriTip), *t);
    return it == std::end(randuriTip) ? -1 : int(it - std::begin(randuriTip));
}

const TipAct& ComboTip::descriere(compus::Tip t) { return tipAct(t); }

std::optional<compus::Tip> ComboTip::tip() const { return tipLaRand(currentIndex()); }

// Signals are not blocked here, so a change of row reaches whatever is connected to the combo. No
// kind clears the choice.
void ComboTip::seteazaTip(std::optional<compus::Tip> t) { setCurrentIndex(rand(t)); }

// Each control is created as a child of gazda, which owns and deletes it through Qt's parent rule;
// the members are plain pointers to them.
AntetEditor::AntetEditor(QWidget* gazda) : m_gazda(gazda) {
    auto caseta = [gazda](const char* nume, int max = 0) {
        auto* t = new QLineEdit(gazda);
        t->setObjectName(QString::fromLatin1(nume));
        if (max > 0) t->setMaxLength(max);
        return t;
    };
    auto lista = [gazda](QComboBox* c, const char* nume, bool editabil) {
        c->setObjectName(QString::fromLatin1(nume));
        c->setEditable(editabil);
        // NoInsert keeps a text confirmed with Enter from becoming a row. ales() could otherwise
        // take a typed name for an entry of the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    auto data = [gazda](const char* nume) {
        auto* c = new CasetaData(gazda);
        c->setObjectName(QString::fromLatin1(nume));
        return c;
    };
    auto bifa = [gazda](const char* nume, const char* text) {
        auto* c = new QCheckBox(QString::fromLatin1(text), gazda);
        c->setObjectName(QString::fromLatin1(nume));
        return c;
    };
    // The cast is valid because lista() returns the very pointer it was given, here a new
    // ComboTip.
    cmbTipAct = static_cast<ComboTip*>(lista(new ComboTip(gazda), "cmbTipAct", false));
    txtSerie = caseta("txtSerie");
    // The series box stays hidden but is still the place where the series is kept: antet() and
    // stare() read it from here.
    txtSerie->hide();
    txtNumar = caseta("txtNumar");
    txtData = data("txtData");
    txtCotaTVA = caseta("txtCotaTVA");
    txtCotaTVA->setFixedWidth(40);
    chkTVALaIncasare = bifa("chkTVALaIncasare", "TVA la incasare");
    chkTaxareInversa = bifa("chkTaxareInversa", "Taxare inversa");
    txtDiscount = caseta("txtDiscount");
    txtDiscount->setFixedWidth(50);
    txtScadenta = data("txtScadenta");
    txtZileScadenta = caseta("txtZileScadenta");
    txtZileScadenta->setFixedWidth(40);
    txtPenalizare = caseta("txtPenalizare");
    txtPenalizare->setFixedWidth(50);
    cmbModPlata = lista(new QComboBox(gazda), "cmbModPlata", true);
    txtContract = caseta("txtContract");
    txtNrBon = caseta("txtNrBon");
    txtNrAviz = caseta("txtNrAviz");
    cmbObs = lista(new QComboBox(gazda), "cmbObs", true);
    cmbModel = lista(new QComboBox(gazda), "cmbModel", false);
    cmbClient = lista(new QComboBox(gazda), "cmbClient", true);
    cmbClient->setToolTip(
        QStringLiteral("Pentru a gasi mai usor un client scrieti denumirea lui partiala si apasati ENTER!"));
    cmbDelegat = lista(new QComboBox(gazda), "cmbDelegat", true);
    txtBISeria = caseta("txtBISeria");
    txtBINumar = caseta("txtBINumar");
    txtMijlocTransport = caseta("txtMijlocTransport");
    txtDataExpediere = data("txtDataExpediere");
    txtIntocmitNume = caseta("txtIntocmitNume", 50);
    txtIntocmitCNP = caseta("txtIntocmitCNP", 50);
    cmbGestiune = lista(new QComboBox(gazda), "cmbGestiune", true);

    // the middle frame's rows: the boxes above, a text box for a field with none of its own
    m_controaleRanduri = {{rand::Document, cmbTipAct},
                          {rand::Numar, txtNumar},
                          {rand::Data, txtData},
                          {rand::CotaTva, txtCotaTVA},
                          {rand::Discount, txtDiscount},
                          {rand::Scadenta, txtScadenta},
                          {rand::ZileScadenta, txtZileScadenta},
                          {rand::Penalizare, txtPenalizare},
                          {rand::ModPlata, cmbModPlata},
                          {rand::Contract, txtContract},
                          {rand::NumarBon, txtNrBon},
                          {rand::NrAviz, txtNrAviz},
                          {rand::Mentiuni, cmbObs},
                          {rand::ModelEmail, cmbModel}};
    // Completes the map from row key to control. A row with a header field but no box listed above
    // gets a line edit named "txt" plus its key; a row with neither stays without a control, and
    // controls that are not line edits get no length limit.
    for (const RandAntet& r : randuriAntet) {
        const QString cheie = QString::fromLatin1(r.cheie);
        QWidget* c = m_controaleRanduri.value(cheie);
        if (!c && r.camp) m_controaleRanduri.insert(cheie, c = caseta(("txt" + cheie).toLatin1().constData()));
        if (auto* t = qobject_cast<QLineEdit*>(c); t && r.lungime > 0) t->setMaxLength(r.lungime);
    }
}

// Finds the row whose pointer to member equals camp, then its control by key. A field that has no
// row gives nullptr, which text() and seteazaText() tolerate because qobject_cast of a null
// pointer is null.
QWidget* AntetEditor::control(const compus::CampAntet& camp) const {
    for (const RandAntet& r : randuriAntet)
        if (r.camp == camp) return controlRand(QString::fromLatin1(r.cheie));
    return nullptr;
}

QString AntetEditor::text(const compus::CampAntet& camp) const {
    QWidget* c = control(camp);
    if (auto* t = qobject_cast<QLineEdit*>(c)) return t->text();
    if (auto* l = qobject_cast<QComboBox*>(c)) return l->currentText();
    return {};
}

// For a combo only the edit text changes, not the current index, and a combo that is not editable
// ignores the call.
void AntetEditor::seteazaText(const compus::CampAntet& camp, const QString& text) {
    QWidget* c = control(camp);
    if (auto* t = qobject_cast<QLineEdit*>(c)) t->setText(text);
    if (auto* l = qobject_cast<QComboBox*>(c)) l->setEditText(text);
}

// Reads the boxes afresh on each call and changes nothing. A client name that was typed but not
// chosen gives idClient -1 and a null name; the text itself is kept by stare() in clientScris.
compus::Antet AntetEditor::antet() const {
    const compus::Tip tip = cmbTipAct->tipSauFactura();
    const bool bonFiscal = tip == compus::Tip::BonFiscal || tip == compus::Tip::FacturaBon;
    const Sesiune& s = sesiune();
    const Moneda m = moneda();
    const int client = ales(cmbClient);
    const int delegat = ales(cmbDelegat);
    QDate data = txtData->data().value_or(QDate());
    // The two kinds with a receipt take today's date when the box has no valid one; for the other
    // kinds the date stays invalid.
    if (bonFiscal && !data.isValid()) data = ceas::azi();
    // No e-mail model (0) when none is chosen, or when the stored code is that of an Aviz. That
    // code depends on the reverse charge box as well as on the kind.
    const bool faraModel = cmbModel->currentText().trimmed().isEmpty() || cmbModel->currentIndex() < 0 ||
                           compus::codStocat(tip, chkTaxareInversa->isChecked()) == CodTipAct::Aviz;
    // BonFiscal needs the whole number box to be a number, while other kinds accept a leading one.
    // The penalty flag uses isVisibleTo(m_gazda), which answers for the row itself even while the
    // window is not on screen. The remarks come from cmbObs for an Aviz and from txtNrAviz
    // otherwise; arataCampuri() must keep the same split.
    return compus::Antet{
        .idFurnizor = s.idFirma(),
        .firmaPlatitoare = s.areFirma() && s.firma()->platitorTva,
        .idClient = client >= 0 ? cmbClient->itemData(client).toInt() : -1,
        .numeClient = client >= 0 ? cmbClient->currentText() : QString(),
        .serie = txtSerie->text(),
        .numar = tip == compus::Tip::BonFiscal ? numarExact(txtNumar->text()) : numarDocument(txtNumar->text()),
        .data = data,
        .scadenta = txtScadenta->data().value_or(QDate()),
        .dataExpediere = txtDataExpediere->data().value_or(QDate()),
        .numarBon = tip == compus::Tip::FacturaBon ? numarExact(txtNrBon->text()) : 0,
        .gestiuneActiva = cmbGestiune->isEnabled() && cmbGestiune->count() > 0,  // no warehouses: no stock
        .idGestiune = cmbGestiune->currentIndex() >= 0 ? cmbGestiune->currentData().toInt() : -1,
        .cuPenalizare = txtPenalizare->isVisibleTo(m_gazda),
        .penalizare = numar(txtPenalizare->text()),
        .delegat = cmbDelegat->currentText(),
        .idDelegat = delegat >= 0 ? cmbDelegat->itemData(delegat).toInt() : -1,
        .biSeria = txtBISeria->text(),
        .biNumar = txtBINumar->text(),
        .mijlocTransport = txtMijlocTransport->text(),
        // an empty rate box is no rate (the receipt refuses it), not a rate of 0
        .cotaTva = txtCotaTVA->text().trimmed().isEmpty() ? qQNaN() : numar(txtCotaTVA->text()),
        .discountProcent = numar(txtDiscount->text()),
        .modPlata = cmbModPlata->currentText(),
        .contract = txtContract->text(),
        .intocmitNume = txtIntocmitNume->text(),
        .intocmitCnp = txtIntocmitCNP->text(),
        .observatii = tip == compus::Tip::Aviz ? cmbObs->currentText() : txtNrAviz->text(),
        .idModelEmail = faraModel ? 0 : cmbModel->currentData().toInt(),
        .tvaLaIncasare = chkTVALaIncasare->isChecked(),
        .alteInfo = alteInfo,
        .idMoneda = m.idMoneda,
        .curs = m.curs,
        .precizie = m.precizie,
        .idImport = idImport,
        .anulat = false,
    };
}

compus::DocumentCompus::HartiiDelegat AntetEditor::hartii() const {
    return {txtBISeria->text(), txtBINumar->text(), txtMijlocTransport->text()};
}

// The document's own currency wins once fixed. Until then the session's values are used, with
// currency 1 and rate 1 in place of values that are not positive, and decimals held between 2 and
// 6: a session precision of 0 gives 2, one of 8 gives 6.
AntetEditor::Moneda AntetEditor::moneda() const {
    if (monedaProprie) return *monedaProprie;
    const Sesiune& s = sesiune();
    return {s.idMonedaCurenta() > 0 ? s.idMonedaCurenta() : 1, s.cursCurent() > 0 ? s.cursCurent() : 1,
            std::clamp(s.precizie(), 2, 6)};
}

// Fixes the currency, rate and decimals for this document, after which changes in the session no
// longer reach it. Further calls do nothing, so the rate is looked up once.
void AntetEditor::fixeazaMoneda() {
    if (monedaProprie) return;
    Moneda m = moneda();
    // the table's rate now, the document's own; the session's working values stay the session's
    if (sesiune().idMonedaCurenta() > 0)
        if (const double curs = modCursBNR::getCursMoneda(m.idMoneda); curs > 0) m.curs = curs;
    monedaProprie = m;
}

void AntetEditor::ridicaPrecizia(int zecimale) {
    fixeazaMoneda();
    // The current precision is the lower bound, so decimals can rise but not fall: from 3, asking
    // for 2 keeps 3, 5 gives 5 and 9 gives 6. fixeazaMoneda() must come first, as it makes sure
    // the optional holds a value.
    monedaProprie->precizie = std::clamp(zecimale, monedaProprie->precizie, 6);
}

// The order matters: clientAles runs after the client is selected and before the fields are
// filled, so the header's own values replace whatever the callback put in the same boxes.
void AntetEditor::arata(const compus::Antet& a) {
    arataClient(a);
    if (clientAles) clientAles();
    arataCampuri(a);
    retineHartii();  // the delegate's papers as shown are filled, not typed
}

void AntetEditor::arataClient(const compus::Antet& a) {
    const QSignalBlocker b(cmbClient);
    // by its id while its name is the same: two clients may share a name
    int i = a.idClient > 0 ? cmbClient->findData(a.idClient) : -1;
    // The id counts only while its row still has the header's name. With a header of id 7 "Alfa",
    // row 7 now "Beta" and row 9 "Alfa", row 9 is selected and antet() will then report id 9.
    if (i >= 0 && cmbClient->itemText(i) != a.numeClient) i = -1;
    // The test is for null, not empty, because antet() leaves the name null when no client is
    // chosen.
    if (i < 0 && !a.numeClient.isNull()) i = cmbClient->findText(a.numeClient, Qt::MatchExactly);
    // A client of the header missing from the list is added with its id, so the document still
    // shows it and reads it back.
    if (i < 0 && !a.numeClient.isNull() && a.idClient > 0) {
        cmbClient->addItem(a.numeClient, a.idClient);
        i = cmbClient->count() - 1;
    }
    cmbClient->setCurrentIndex(i);
    if (i < 0) cmbClient->setEditText(QString());
}

// Fills all but the client, which arataClient() must handle. Boxes other than the warehouse and
// the delegate are set with their signals live.
void AntetEditor::arataCampuri(const compus::Antet& a) {
    static_assert(compus::numarCampuriAntet == 34,
                  "a new field of compus::Antet: show it here (a text row of editor::randuriAntet: seteazaText), "
                  "antet() reads it back (text), then raise this count");
    txtSerie->setText(a.serie);
    txtNumar->setText(QString::number(a.numar));
    arataData(txtData, a.data);
    arataData(txtScadenta, a.scadenta);
    arataData(txtDataExpediere, a.dataExpediere);
    // No receipt number shows as an empty box, which antet() reads back as 0.
    txtNrBon->setText(a.numarBon > 0 ? QString::number(a.numarBon) : QString());
    selecteazaGestiune(a.idGestiune);
    txtPenalizare->setText(modIncarcare::text(a.penalizare));
    {
        // the delegate as the header names it, its papers as the header says them (not as its list has them)
        const QSignalBlocker b(cmbDelegat);
        // With a known id the box shows the list's name; otherwise the header's name is put in as
        // typed text, and antet() gives idDelegat -1.
        if (const int i = a.idDelegat > 0 ? cmbDelegat->findData(a.idDelegat) : -1; i >= 0) {
            cmbDelegat->setCurrentIndex(i);
        } else {
            cmbDelegat->setCurrentIndex(-1);
            cmbDelegat->setEditText(a.delegat);
        }
    }
    txtBISeria->setText(a.biSeria);
    txtBINumar->setText(a.biNumar);
    txtMijlocTransport->setText(a.mijlocTransport);
    // The counterpart of antet(), where an empty box means NaN: a missing rate stays missing and
    // does not turn into 0.
    txtCotaTVA->setText(std::isnan(a.cotaTva) ? QString() : modIncarcare::text(a.cotaTva));
    txtDiscount->setText(modIncarcare::text(a.discountProcent));
    // A payment mode absent from the list is shown as typed text, so it is not lost.
    cmbModPlata->setCurrentIndex(cmbModPlata->findText(a.modPlata, Qt::MatchExactly));
    if (cmbModPlata->currentIndex() < 0) cmbModPlata->setEditText(a.modPlata);
    txtContract->setText(a.contract);
    txtIntocmitNume->setText(a.intocmitNume);
    txtIntocmitCNP->setText(a.intocmitCnp);
    // Decided by the kind now in the combo, as the header filled by antet() carries none. With the
    // wrong kind set, the remarks would land in the other box.
    if (cmbTipAct->este(compus::Tip::Aviz)) {
        cmbObs->setEditText(a.observatii);
        txtNrAviz->clear();
    } else {
        txtNrAviz->setText(a.observatii);
    }
    cmbModel->setCurrentIndex(a.idModelEmail > 0 ? cmbModel->findData(a.idModelEmail) : -1);
    chkTVALaIncasare->setChecked(a.tvaLaIncasare);
    // antet() takes these two from the members, so they must be replaced with each header shown or
    // the previous document's values would pass into this one.
    alteInfo = a.alteInfo;
    idImport = a.idImport;
}

// Keeps raw texts beside the header because reading loses them. An empty number box becomes numar
// 0, which arataCampuri() would show as "0"; the saved text brings back the empty box.
StareDocument AntetEditor::stare() const {
    const compus::Antet a = antet();
    return StareDocument{
        .antet = a,
        .clientScris = a.idClient < 0 ? cmbClient->currentText() : QString(),
        .serie = txtSerie->text(),
        .numar = txtNumar->text(),
        .numarBon = txtNrBon->text(),
        .numarTastat = false,     // the editor's own (frmEditor::stareDocument)
        .numarBonTastat = false,  // likewise
        .taxareInversa = chkTaxareInversa->isChecked(),
        .zileScadenta = txtZileScadenta->text(),
        .hartiiPrimite = hartiiPrimite,
        .monedaProprie = monedaProprie,
        .scadentaPropusa = std::nullopt,  // the editor's own
    };
}

// The header goes in first and the raw texts over it, since arataCampuri() writes the same boxes.
// clientAles is not called, and the papers received come from the snapshot instead of being taken
// again from the boxes. The kind is the caller's to set beforehand.
void AntetEditor::refaStarea(const StareDocument& s) {
    arataClient(s.antet);
    arataCampuri(s.antet);
    // arataClient() leaves the box empty when no client was chosen, so a half-typed name is put
    // back here.
    if (s.antet.idClient < 0) {
        const QSignalBlocker b(cmbClient);
        cmbClient->setEditText(s.clientScris);
    }
    txtSerie->setText(s.serie);
    txtNumar->setText(s.numar);
    txtNrBon->setText(s.numarBon);
    chkTaxareInversa->setChecked(s.taxareInversa);
    txtZileScadenta->setText(s.zileScadenta);
    hartiiPrimite = s.hartiiPrimite;
    monedaProprie = s.monedaProprie;
}

void AntetEditor::incarcaClienti() {
    const QSignalBlocker b(cmbClient);
    cmbClient->clear();
    const bool globali = tabelsetari::ClientiGlobali.da();
    // Returns with the list already emptied: with no firm and no global clients there is nothing
    // to offer, and the old firm's clients must not remain.
    if (!sesiune().areFirma() && !globali) return;
    for (const auto& c : modEditor::clienti(sesiune().idFirma(), globali)) cmbClient->addItem(c.text, c.id);
    // Undoes Qt's automatic choice of the first row, so that no client is taken as chosen after a
    // reload.
    cmbClient->setCurrentIndex(-1);
    cmbClient->setEditText(QString());
}

void AntetEditor::selecteazaClient(int idClient) {
    const QSignalBlocker b(cmbClient);
    cmbClient->setCurrentIndex(cmbClient->findData(idClient));
}

// Selects silently and then calls clientAles once; selecteazaClient() alone changes the box
// without telling the editor.
void AntetEditor::alegeClient(int idClient) {
    selecteazaClient(idClient);
    if (clientAles) clientAles();
}

void AntetEditor::selecteazaGestiune(int id) { alegeDupaId(cmbGestiune, id); }

void AntetEditor::incarcaModuriPlata(bool restrans) {
    // a kind's own list with none chosen: a receipt's "numerar" never passes to the next kind
    cmbModPlata->clear();
    cmbModPlata->addItems(moduriPlata(restrans));
    cmbModPlata->setCurrentIndex(-1);
    cmbModPlata->setEditText(QString());
}

void AntetEditor::selecteazaModPlata(const QString& modPlata) {
    // A mode not in the list leaves the box as it was. If the same text appears twice, the last
    // row wins, as the loop does not stop at a match.
    for (int i = 0; i < cmbModPlata->count(); ++i)
        if (cmbModPlata->itemText(i) == modPlata) cmbModPlata->setCurrentIndex(i);
}

void AntetEditor::incarcaMentiuniAvize() {
    cmbObs->clear();
    cmbObs->addItems(
        mentiuniAvize(sesiune().areFirma() ? modEditor::mentiuniStocate(sesiune().idFirma()) : QStringList()));
    // No remark is preselected, so one gets into an Aviz only when chosen, typed or shown from a
    // header.
    cmbObs->setCurrentIndex(-1);
}

void AntetEditor::elibereazaTipSiCota() {
    // The rate box stays disabled while VAT is set per product, and also while the box is
    // read-only; the kind is enabled in either case.
    txtCotaTVA->setEnabled(!tabelsetari::TVAPerProdus.da() && !txtCotaTVA->isReadOnly());
    cmbTipAct->setEnabled(true);
}

void AntetEditor::potrivesteTaxareaInversa() {
    const bool zero = txtCotaTVA->text().trimmed() == QLatin1String("0");
    // Cleared before being hidden: a tick left on an invisible box would still count in antet()
    // and stare(). The text must be exactly "0" apart from blanks around it, so an empty rate also
    // clears the tick.
    if (!zero) chkTaxareInversa->setChecked(false);
    chkTaxareInversa->setVisible(zero);
}

namespace {
using compus::Antet;
// The header fields the editor fills itself, so the operator's work is never in them: the firm and its regime; the
// client (a client alone is none: the start and a registration leave one chosen); the kind's series; the number and
// the receipt number (proposals, judged by whether they were typed); the warehouse, the VAT rate and its regime,
// which a new document keeps as they are; the penalty's row, the layout's; the currency, rate and decimals (the
// session's, or the document's own from its first line, which is work of its own).
constexpr compus::CampAntet campuriAleEditorului[] = {
    &Antet::idFurnizor, &Antet::firmaPlatitoare, &Antet::idClient,       &Antet::numeClient, &Antet::serie,
    &Antet::numar,      &Antet::numarBon,        &Antet::gestiuneActiva, &Antet::idGestiune, &Antet::cuPenalizare,
    &Antet::cotaTva,    &Antet::tvaLaIncasare,   &Antet::idMoneda,       &Antet::curs,       &Antet::precizie,
};

// Blanks at either end do not count as the operator's work.
bool egal(const QString& a, const QString& b) { return a.trimmed() == b.trimmed(); }
// NaN differs from itself under ==, so without the second test two values both missing would look
// like a change.
bool egal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
// Serves the remaining types, such as dates, whole numbers and flags. For QString and double the
// compiler prefers the plain overloads above.
template <class T>
bool egal(const T& a, const T& b) {
    return a == b;
}

// Every header field is in coloaneAntet or campuriCuConversie (their own check): all of them but the editor's are
// compared.
bool antetTastat(const Antet& a, const Antet& nou) {
    // Tells whether one field differs, answering false at once for the editor's own. The visit
    // unpacks the pointer to member, and the field's type then picks the egal() to use.
    const auto diferit = [&](const compus::CampAntet& camp) {
        if (std::find(std::begin(campuriAleEditorului), std::end(campuriAleEditorului), camp) !=
            std::end(campuriAleEditorului))
            return false;
        return std::visit([&](auto m) { return !egal(a.*m, nou.*m); }, camp);
    };
    // A column holds its field in a variant of its own, so it is first converted to CampAntet,
    // which lets the same test serve both tables.
    for (const compus::ColoanaAntet& c : compus::coloaneAntet)
        if (diferit(std::visit([](auto m) -> compus::CampAntet { return m; }, c.camp))) return true;
    return std::any_of(std::begin(compus::campuriCuConversie), std::end(compus::campuriCuConversie), diferit);
}
}  // namespace

// nou is the state to measure against, such as that of a new document. Choosing a client from the
// list does not count, while a client name typed and not chosen does, through clientScris. stare()
// sets both number flags to false, so the caller must fill them in for a typed number to be
// noticed.
bool editor::tastat(const StareDocument& s, const StareDocument& nou) {
    static_assert(compus::detaliu::numarCampuri<StareDocument>() == 12,
                  "a new field of editor::StareDocument: compare it here, or name it below as the editor's with why, "
                  "then raise this count");
    // the editor's own: serie (the kind's), hartiiPrimite and scadentaPropusa (what the papers and the due date are
    // judged against), monedaProprie (its first line's), taxareInversa (a new document keeps it with its rate);
    // numar and numarBon count as typed through their flags
    return antetTastat(s.antet, nou.antet) || !egal(s.clientScris, nou.clientScris) ||
           s.numarTastat != nou.numarTastat || s.numarBonTastat != nou.numarBonTastat ||
           !egal(s.zileScadenta, nou.zileScadenta);
}
