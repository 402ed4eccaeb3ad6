// The product entry row: its controls, the product pick, the currency and the add command.
#include "editor/frmEditorIntrare.h"
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>
#include "catalogue/modCursBNR.h"
#include "catalogue/modPreturiPreferentiale.h"
#include "catalogue/modProduse.h"
#include "catalogue/modStoc.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modEditor.h"
#include "documents/modInregistrare.h"
#include "documents/pret.h"
#include "documents/tipuri.h"
#include "editor/frmEditorAntet.h"
#include "editor/frmEditorGrila.h"
#include "ui/socluri.h"

namespace editor {

namespace {
// Ceiling that adauga puts on quantity times unit price before a line is written; it is the
// largest signed 32-bit integer.
constexpr double limitaValoare = 2147483647.0;
// The text is both the name written on the tourist-tax line and the mark by which adauga finds
// that line again below its product. If it changed, tax lines already on a document under the old
// text would no longer be updated with their product.
const QString taxaStatiune = QStringLiteral("Taxa statiune");

// Reads a number typed with either decimal sign: the comma becomes a dot first, so "2,5" and "2.5"
// both give 2.5.
double valoare(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
mesaje::Raspuns intreaba(const QString& text, mesaje::Butoane b, mesaje::Icon i) { return mesaje::arata(text, b, i); }
// the decimals a stored price needs, at most 6
int zecimaleNecesare(double x) {
    // Tries 0 to 5 decimals and stops at the first rounding that gives the price back: 12.5 stops
    // at 1, 10.0833 at 4. The comparison has a tolerance because such prices have no exact binary
    // form.
    for (int z = 0; z < 6; ++z)
        if (std::fabs(modGeneral::rotunjeste(x, z) - x) < 1e-9) return z;
    // Nothing shorter reproduces the price, as with 1/3, so it gets the full six decimals.
    return 6;
}
void spune(const QString& text, mesaje::Icon i) { mesaje::arata(text, mesaje::Butoane::Ok, i); }
// Without a working firm the answer is false, so callers need no check of their own before asking.
bool platitor() { return sesiune().areFirma() && sesiune().firma()->platitorTva; }
// Runs a slot's work through the shared error handler, with the slot's own location and message
// but one common form name.
void incearca(const QString& loc, const std::function<void()>& f, const QString& mesaj) {
    modErrorHandling::incearca(loc, f, mesaj, mesaje::Icon::Implicit, QStringLiteral("frmEditor"));
}
}  // namespace

// The controls are created as children of gazda, so Qt ties their lifetime to that widget and not
// to this row. The signals are connected last, once the controls their slots touch exist.
RandIntrare::RandIntrare(QWidget* gazda, AntetEditor& antet, LiniiEditor& linii) : m_antet(antet), m_linii(linii) {
    auto caseta = [gazda](const char* nume) {
        auto* t = new QLineEdit(gazda);
        t->setObjectName(QString::fromLatin1(nume));
        return t;
    };
    auto eticheta = [gazda](const QString& text, const char* nume) {
        auto* l = new QLabel(text, gazda);
        l->setObjectName(QString::fromLatin1(nume));
        return l;
    };
    const QString sfatProdus =
        QStringLiteral("Pentru a gasi mai usor un produs scrieti denumirea lui partiala si apasati ENTER!");
    txtProdus = caseta("txtProdus");
    txtProdus->setMaxLength(250);
    txtProdus->setToolTip(sfatProdus);
    cmbProdus = new QComboBox(gazda);
    cmbProdus->setObjectName(QStringLiteral("cmbProdus"));
    cmbProdus->setEditable(true);
    // Typed text must not become an item of the list: adauga tells a picked product from a typed
    // one by comparing the text with the current item.
    cmbProdus->setInsertPolicy(QComboBox::NoInsert);
    cmbProdus->setToolTip(sfatProdus);
    // One of the two name boxes is hidden, and that choice is the row's mode: adauga takes a
    // cmbProdus that is not hidden to mean that the catalogue is in use. It asks isHidden, which
    // reflects an explicit hide, so the answer does not depend on the window being on screen.
    txtProdus->hide();
    for (QWidget* w : {static_cast<QWidget*>(txtProdus), static_cast<QWidget*>(cmbProdus)}) w->setMinimumWidth(220);
    txtUM = caseta("txtUM");
    txtUM->setMaxLength(10);
    txtUM->setText(QStringLiteral("buc"));
    txtUM->setFixedWidth(45);
    txtCantitate = caseta("txtCantitate");
    txtCantitate->setFixedWidth(60);
    lblFaraTva = eticheta(QStringLiteral("Pret unitar:"), "lblFaraTva");
    txtPret = caseta("txtPret");
    txtPret->setAlignment(Qt::AlignRight);
    txtPret->setFixedWidth(80);
    cmbMoneda = new QComboBox(gazda);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    lblCota = eticheta(QStringLiteral("TVA %:"), "lblCota");
    cmbCotaTVAProdus = new QComboBox(gazda);
    cmbCotaTVAProdus->setObjectName(QStringLiteral("cmbCotaTVAProdus"));
    cmbExplicatieTVA = new QComboBox(gazda);
    cmbExplicatieTVA->setObjectName(QStringLiteral("cmbExplicatieTVA"));
    cmbExplicatieTVA->setEditable(true);
    cmbExplicatieTVA->setInsertPolicy(QComboBox::NoInsert);
    txtDiscountProdus = caseta("txtDiscountProdus");
    txtDiscountProdus->setFixedWidth(45);
    lblExplicatieTVA = eticheta(QStringLiteral("Explicatie TVA:"), "lblExplicatieTVA");
    lblDiscountProdus = eticheta(QStringLiteral("Discount %:"), "lblDiscountProdus");
    cmdAdauga = new QPushButton(QStringLiteral("Adauga"), gazda);
    cmdAdauga->setObjectName(QStringLiteral("cmdAdauga"));

    // currentIndexChanged also fires when code moves the selection, which is why alegeProdus
    // blocks signals before it calls the slot itself. An index of -1 is ignored, so emptying the
    // selection does not wipe the unit and the price.
    QObject::connect(cmbProdus, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i >= 0)
            incearca(
                QStringLiteral("cmbProdus_Click(): "), [this] { cmbProdus_Click(); },
                QStringLiteral("Eroare incarcare produs: "));
    });
    // This has to react to changes made by code too: loading a product selects its rate, and the
    // explanation box must follow at once.
    QObject::connect(cmbCotaTVAProdus, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                     [this] { cmbCotaTVAProdus_Click(); });
    // activated is raised by the operator's choice and not by setCurrentIndex, so filling or
    // setting the box from code does not bring up the conversion question.
    QObject::connect(cmbMoneda, QOverload<int>::of(&QComboBox::activated), this, [this] {
        incearca(
            QStringLiteral("cmbMoneda_Click(): "), [this] { cmbMoneda_Click(); },
            QStringLiteral("Eroare schimbare moneda pret: "));
    });
    QObject::connect(cmdAdauga, &QPushButton::clicked, this, [this] {
        incearca(
            QStringLiteral("cmdAdauga_Click(): "), [this] { adauga(); },
            QStringLiteral("Eroare adaugare produs pe document: "));
    });
    // These two boxes are watched for focus: eventFilter uses it to decide from which price and
    // currency the next conversion starts.
    cmbMoneda->installEventFilter(this);
    txtPret->installEventFilter(this);
}

// Observes focus and passes the event on to the base class, so the boxes behave as usual.
bool RandIntrare::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        // The currency shown on entering the box is the one the price is in; cmbMoneda_Click needs
        // it after the selection has already moved to the new one.
        if (o == cmbMoneda && cmbMoneda->currentIndex() >= 0) m_idMonedaLinie = cmbMoneda->currentData().toInt();
        // entering the currency or retyping the price: conversions start from what the row says then
        if (o == cmbMoneda || o == txtPret) m_pretLaIntrareValid = false;
    }
    return QObject::eventFilter(o, e);
}

// Until a context callback is set, the row works with a default context built from the firm's VAT
// status.
RandIntrare::Context RandIntrare::ctx() const { return context ? context() : Context{false, platitor()}; }

// Collects what the free function of the same name needs: whether the row's currency is the
// document's, whether the document is a recurring invoice, and the document currency's name, rate
// and decimals. The editor:: prefix is required, since this member hides the free function.
QString RandIntrare::notaCurs(double pret, const QString& moneda, double curs) const {
    const AntetEditor::Moneda m = m_antet.moneda();
    return editor::notaCurs(pret, moneda, curs, cmbMoneda->currentData().toInt() == m.idMoneda,
                            m_antet.cmbTipAct->este(compus::Tip::FacturaPeriodica),
                            MonedaNota{modCursBNR::getNumeMoneda(m.idMoneda), m.curs, m.precizie});
}

// Picks a product from code. The signal is blocked and the slot called directly, so the data loads
// exactly once, even when the product was already the current item and no signal would come. An id
// that is not in the list selects nothing, and the load then just empties the unit and the price.
void RandIntrare::alegeProdus(int idProdus) {
    {
        const QSignalBlocker b(cmbProdus);
        cmbProdus->setCurrentIndex(cmbProdus->findData(idProdus));
    }
    cmbProdus_Click();
}

// Loads the current product again, replacing the unit, price, rate and currency in the row,
// including what was typed over them.
void RandIntrare::reincarcaProdus() { cmbProdus_Click(); }

// Acts like a choice made by the operator: with a price above zero in the row, cmbMoneda_Click
// asks whether to convert it. seteazaMoneda and pretInMoneda are the ways to change the currency
// without that question.
void RandIntrare::alegeMoneda(int idMoneda) {
    {
        const QSignalBlocker b(cmbMoneda);
        cmbMoneda->setCurrentIndex(cmbMoneda->findData(idMoneda));
    }
    cmbMoneda_Click();
}

// Converts the row's price without asking. The order matters: m_idMonedaLinie must still name the
// old currency during the conversion, so seteazaMoneda comes last.
void RandIntrare::pretInMoneda(int idMoneda) {
    if (m_idMonedaLinie != idMoneda) {
        const double pret = modGeneral::numarDinInceput(txtPret->text().trimmed());
        double nou = 0;
        try {
            nou = pret != 0 ? modCursBNR::convertesteSuma(pret, m_idMonedaLinie, idMoneda) : 0;
        } catch (const Eroare&) {
            // a currency gone from the table: no price rather than one in a currency the row no longer says
        }
        // Net prices are shown with the document's decimals, gross ones with two, as
        // incarcaDateProdus does.
        txtPret->setText(modGeneral::formateazaNumar(nou, m_preturiFaraTva ? m_antet.moneda().precizie : 2));
        // The text now comes from a conversion, so adauga must not replace it with the net price
        // remembered from the catalogue.
        m_pretCatalog.valid = false;
    }
    seteazaMoneda(idMoneda);
}

// Adds the row to the document, changes the line being modified, or merges into an identical line.
// The lines are untouched until step 8, so a return before it leaves them as they were. The row,
// the header discount and the catalogue can change earlier: the price may be rounded, the discount
// reset, a typed product stored.
void RandIntrare::adauga() {
    // 1. the checks, in order
    // the working firm comes from the session
    if (!sesiune().areFirma()) {
        spune(QStringLiteral("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!"),
              mesaje::Icon::Informatie);
        return;
    }
    const bool catalog = !cmbProdus->isHidden();
    QLineEdit* cutieNume = catalog ? cmbProdus->lineEdit() : txtProdus;
    QWidget* focusNume = catalog ? static_cast<QWidget*>(cmbProdus) : txtProdus;
    // An editable combo box keeps its current index while the operator types over the text, so the
    // index alone does not prove a pick. The text must still equal the item; otherwise the name
    // counts as typed.
    const bool ales = catalog && cmbProdus->currentIndex() >= 0 &&
                      cmbProdus->currentText() == cmbProdus->itemText(cmbProdus->currentIndex());
    modProduse::DateProdus produs;
    // The id stays -1 for a typed name; the stock check and the product code below are reached
    // only with an id above zero.
    produs.id = -1;
    if (ales) produs = modProduse::getDateProdus(cmbProdus->currentData().toInt());
    // Kind 2 is the accommodation service, which takes no product discount. The box is set to 0
    // here, before step 3 reads the discount from it.
    if (produs.tip == 2 && valoare(txtDiscountProdus->text()) > 0) {
        if (intreaba(
                QStringLiteral("Nu se poate aplica discount per produs in cazul unui produs de tip 'Serviciu cazare'! "
                               "\r\nDaca doriti sa aplicati discount per factura, accesati Optiuni -> Setari program "
                               "-> Discount/tva per factura/produs!\r\nDoriti adaugarea produsului fara discount?"),
                mesaje::Butoane::YesNo, mesaje::Icon::Informatie) != mesaje::Yes)
            return;
        txtDiscountProdus->setText(QStringLiteral("0"));
    }
    // Both calls may rewrite the price box, so they must run before p is read from it.
    rotunjestePretLaSaseZecimale();
    verificaRotunjirePret();
    const double c = valoare(cmbCotaTVAProdus->currentText());
    double p = valoare(txtPret->text());
    const double q = valoare(txtCantitate->text());
    const bool faraTva = m_preturiFaraTva;
    const std::optional<compus::Tip> tip = m_antet.cmbTipAct->tip();
    const bool bonFiscal = ctx().bonFiscal;
    // The document's currency is tested here, not the row's: a price typed in another currency is
    // converted in step 5.
    if (bonFiscal && modCursBNR::getIdMoneda(QStringLiteral("RON")) != m_antet.moneda().idMoneda) {
        spune(QStringLiteral("Nu se pot emite bonuri fiscale decat in RON!"), mesaje::Icon::Critic);
        return;
    }
    if (bonFiscal && !modProduse::existaProdus(cmbProdus->currentText())) {
        spune(catalog ? QStringLiteral("Nu se pot emite bonuri decat cu produse din nomenclator!")
                      : QStringLiteral("Nu se pot emite bonuri decat cu produse din nomenclator!\r\nPentru a activa "
                                       "nomenclatorul de produse accesati \r\nOptiuni -> Setari program -> Nomenclator "
                                       "produse!"),
              mesaje::Icon::Critic);
        return;
    }
    // Applies to gross prices: 12.34 passes and 12.345 is refused.
    if (bonFiscal && !m_preturiFaraTva && p != modGeneral::rotunjeste(p, 2)) {
        spune(QStringLiteral("Pe bonul fiscal preturile trebuie sa aiba maxim doua zecimale!"), mesaje::Icon::Critic);
        txtPret->setFocus();
        return;
    }
    // For example 50000 x 50000 = 2500000000 is refused. Both boxes go back to 0, so the same
    // values cannot be sent again by mistake.
    if (q * p > limitaValoare) {
        spune(
            QStringLiteral("Ati introdus valori prea mari la cantitate si/sau pret unitar!\r\nCantitate x Pret Unitar "
                           "trebuie sa fie mai mic decat 2147483647"),
            mesaje::Icon::Critic);
        txtCantitate->setText(QStringLiteral("0"));
        txtPret->setText(QStringLiteral("0"));
        txtCantitate->setFocus();
        return;
    }
    if (cutieNume->text().isEmpty()) {
        spune(QStringLiteral("Nu ati completat denumirea produsului sau serviciului"), mesaje::Icon::Informatie);
        focusNume->setFocus();
        return;
    }
    if (txtUM->text().isEmpty()) {
        spune(QStringLiteral("Nu ati completat unitatea de masura"), mesaje::Icon::Informatie);
        txtUM->setFocus();
        return;
    }
    // Only zero is refused: a negative quantity is how a reversal line is entered, while the price
    // itself may not be negative.
    if (q == 0) {
        spune(QStringLiteral("Nu ati completat cantitatea"), mesaje::Icon::Informatie);
        txtCantitate->setFocus();
        return;
    }
    if (p < 0) {
        spune(QStringLiteral("Pretul produsului sau serviciului nu poate fi negativ!\r\nPentru a emite facturi storno "
                             "introduceti valoarea negativa in campul Cantitate!"),
              mesaje::Icon::Atentie);
        txtPret->setFocus();
        return;
    }
    // A fiscal receipt goes through without a series.
    if (m_antet.txtSerie->text().isEmpty() && !bonFiscal) {
        spune(QStringLiteral("Nu este definita seria documentului! \rDefiniti o serie din meniul Furnizori->Lista "
                             "furnizori->Modifica"),
              mesaje::Icon::Critic);
        return;
    }
    // the line being modified, when the row holds one: the modification acts on it whatever is selected meanwhile
    const int randModificat = m_randModificat;
    // The stored index may have gone stale if lines were deleted since the row was filled, so it
    // is checked against the current number of lines before use.
    const bool modificare = randModificat >= 0;
    if (modificare && (randModificat < 0 || randModificat >= m_linii.document().numar())) return;

    // 2. stock, except on proformas and recurring invoices
    // the document's currency, rate and decimals: what its lines are written in
    const AntetEditor::Moneda monedaDoc = m_antet.moneda();
    // With nothing selected in the currency box, the price is taken to be in the document's
    // currency, and the conversion steps below are skipped.
    const int idMonedaLinie = cmbMoneda->currentIndex() >= 0 ? cmbMoneda->currentData().toInt() : monedaDoc.idMoneda;
    if (tip != compus::Tip::Proforma && tip != compus::Tip::FacturaPeriodica) {
        if (m_antet.cmbGestiune->currentIndex() < 0 && m_antet.cmbGestiune->isEnabled()) {
            spune(QStringLiteral("Nu ati selectat o gestiune de lucru!"), mesaje::Icon::Critic);
            m_antet.cmbGestiune->setFocus();
            return;
        }
        // a disabled box without a warehouse (a stored document without one) has no stock to check
        if (produs.id > 0 && produs.tip > 0 && m_antet.cmbGestiune->currentIndex() >= 0) {
            const int g = m_antet.cmbGestiune->currentData().toInt();
            modStoc::LinieStoc ls;
            ls.idProdus = produs.id;
            ls.idGestiune = g;
            // Negative quantities and documents whose context sets dinAvize skip the quantity
            // check, but the purchase price comparison further down still runs for them.
            if (q > 0 && !ctx().dinAvize) {
                // the whole quantity the document takes of the product, this line's new quantity included
                double total = q;
                // The line being modified is left out because q replaces its quantity. With lines
                // of 3 and 4 of a product, changing the 4 to 6 checks 3 + 6 = 9, not 13.
                for (int i = 0; i < m_linii.document().numar(); ++i) {
                    const Linie& l = m_linii.document().linie(i);
                    if (l.tip == TipLinie::Produs && l.idProdus == produs.id && !(modificare && i == randModificat))
                        total += l.cantitate.numar();
                }
                ls.cantitate = total;
                const double s = modStoc::getCantitateStoc(ls, g);
                if (total > s) {
                    if (s > 0)
                        spune(QStringLiteral("Stoc insuficient, in stoc exista doar ") + numarSimplu(s) +
                                  QLatin1Char(' ') + produs.um + QLatin1Char('!'),
                              mesaje::Icon::Critic);
                    else
                        spune(QStringLiteral("Produsul nu se afla pe stoc in gestiunea ") +
                                  m_antet.cmbGestiune->currentText() + QLatin1Char('!'),
                              mesaje::Icon::Critic);
                    return;
                }
            }
            // The lowest purchase price is compared in RON, so a sale price in another currency is
            // converted first. Selling below it is a question, not a refusal.
            const double m = modStoc::getPretAchizitieMinim(ls, g);
            const int ron = modCursBNR::getIdMoneda(QStringLiteral("RON"));
            const double pRon = idMonedaLinie == ron ? p : modCursBNR::convertesteSuma(p, idMonedaLinie, ron);
            if (m > pRon &&
                intreaba(QStringLiteral("Atentie! Pretul de intrare este mai mare decat pretul de iesire!\r\nDoriti in "
                                        "continuare sa adaugati produsul?"),
                         mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) != mesaje::Yes)
                return;
        }
    }

    // 3. preparation
    const double d = valoare(txtDiscountProdus->text());
    // A discount on the product and one on the whole document exclude each other: the header's is
    // reset here, and its box is disabled once the discount line is written.
    if (d > 0) m_antet.txtDiscount->setText(QStringLiteral("0"));
    const bool cuTva = ctx().cuTva;
    double net = pretNet(p, c, faraTva);
    // a catalogue price the operator left as the pick wrote it keeps its net price exactly; only a typed
    // gross price is converted
    const bool pretCatalogNeschimbat = !faraTva && ales && m_pretCatalog.valid && m_pretCatalog.idProdus == produs.id &&
                                       txtPret->text() == m_pretCatalog.text && c == m_pretCatalog.cota &&
                                       idMonedaLinie == m_pretCatalog.idMoneda && idMonedaLinie == monedaDoc.idMoneda;
    // Going back from the rounded gross price would shift the net one. A stored 10.08 at 19% is
    // 11.9952, shown as 12.00; dividing 12.00 by 1.19 gives about 10.084. With the product, text,
    // rate and currency all unchanged, 10.08 is used as stored.
    if (pretCatalogNeschimbat) net = m_pretCatalog.net;

    // a price in a currency chosen on the line: its value in the document's currency within the registration's limits,
    // checked here, where the line and the rate that converted it are known
    if (idMonedaLinie != monedaDoc.idMoneda) {
        double convertit = p;
        try {
            convertit = modCursBNR::convertesteSuma(p, idMonedaLinie, monedaDoc.idMoneda);
        } catch (const Eroare&) {
            // a currency missing from the table: the conversion below says so
        }
        // The line number for the message, counted from one: a new line on a document with 4 lines
        // is number 5, the line at index 2 is number 3.
        const int numar = modificare ? randModificat + 1 : m_linii.document().numar() + 1;
        // A result means refusal and carries the text to show. The check precedes step 4, so a
        // refused line does not leave a new product in the catalogue.
        if (const auto refuz = modInregistrare::refuzLinieInAltaMoneda(
                numar, cutieNume->text().trimmed(), q * convertit, cmbMoneda->currentText(),
                modCursBNR::getCursMoneda(idMonedaLinie), modCursBNR::getNumeMoneda(monedaDoc.idMoneda),
                monedaDoc.curs)) {
            spune(*refuz, mesaje::Icon::Critic);
            txtPret->setFocus();
            return;
        }
    }

    // 4. a product typed that the catalogue does not hold
    const bool explicatieAleasa = cmbExplicatieTVA->currentIndex() >= 0;
    // Remembered until the reset at the end, where it decides whether the product box reads the
    // catalogue again.
    bool produsMemorat = false;
    if (catalog && !ales && !modProduse::existaProdus(cmbProdus->currentText())) {
        if (intreaba(
                QStringLiteral("Produsul introdus nu se regaseste in nomenclator. Doriti sa memorati acest produs?"),
                mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) == mesaje::Yes) {
            // An explanation is stored with the product only for a zero rate; otherwise 0 goes in
            // its place.
            const bool cuExplicatie = c == 0 && explicatieAleasa;
            const QString denumire = cmbProdus->currentText().trimmed();
            // The product is stored with the net price in the row's own currency, so this has to
            // happen before step 5 converts the price.
            if (!modEditor::adaugaProdus(denumire, txtUM->text().trimmed(), net, idMonedaLinie, c,
                                         cuExplicatie ? cmbExplicatieTVA->currentData().toInt() : 0))
                spune(QStringLiteral("Produsul '") + denumire +
                          QStringLiteral("' a fost adaugat intre timp in nomenclator de pe alt calculator. Nu a fost "
                                         "memorat a doua oara; linia se adauga pe document asa cum ati scris-o."),
                      mesaje::Icon::Informatie);
            produsMemorat = true;  // in either case the catalogue holds it now
        }
    }

    // 5. a price in another currency becomes one in the working currency
    double netInainte = 0;
    if (idMonedaLinie != monedaDoc.idMoneda) {
        // Unlike the trial conversion above, an error is not caught here: it ends the method
        // before a line is written.
        const double convertit = modCursBNR::convertesteSuma(p, idMonedaLinie, monedaDoc.idMoneda);
        // The converted price passes through the box and is read back, so the line is computed
        // from the figure the operator sees. At a rate of 4.9763, 10 becomes 49.763 and, with two
        // decimals, 49.76. The net price before conversion is kept for the rate note in the name.
        txtPret->setText(modGeneral::formateazaNumar(convertit, monedaDoc.precizie));
        netInainte = net;
        p = valoare(txtPret->text());
        net = pretNet(p, c, faraTva);
    }

    // 6. name, code, product kind and the rate note
    QString nume = modGeneral::eliminaNotaCurs(catalog ? cmbProdus->currentText() : QString(), coduriMonezi());
    const QString codMoneda = cmbMoneda->currentText();
    const double cursLinie = modCursBNR::getCursMoneda(idMonedaLinie);
    QString cod;
    int tipProdus = 0;
    // A typed name has no code and kind 0, even if the same name is in the catalogue; a picked one
    // brings both from its product.
    if (!ales) {
        nume += notaCurs(netInainte, codMoneda, cursLinie);
    } else if (produs.id > 0) {
        cod = produs.cod;
        tipProdus = produs.tip;
        // Matters when one rate serves the whole document: the product's own rate then differs
        // from the one in the header. Most documents go on after the warning, a fiscal receipt
        // stops here.
        if (produs.cotaTVA != valoare(m_antet.txtCotaTVA->text()) && !tabelsetari::TVAPerProdus.da() && cuTva &&
            tip != compus::Tip::Aviz) {
            spune(QStringLiteral("Atentie! cota tva a produsului din nomenclator (") + numarSimplu(produs.cotaTVA) +
                      QStringLiteral("%) e diferita de cota unica de pe factura (") + m_antet.txtCotaTVA->text() +
                      QStringLiteral(")%!"),
                  mesaje::Icon::Atentie);
            if (bonFiscal) return;
        }
        nume += notaCurs(netInainte, codMoneda, cursLinie);
    }
    // With the plain box in use, nume started out empty and holds at most the rate note, so it is
    // appended to the typed name. In catalogue mode it is already the whole name.
    const QString numeLinie = txtProdus->isHidden() ? nume : txtProdus->text() + nume;
    // Recurring templates keep the name as entered; on other documents inlocuiesteLunaAn is
    // applied to it now.
    const QString numeScris = (tip == compus::Tip::FacturaPeriodica || tip == compus::Tip::ProformaPeriodica)
                                  ? numeLinie
                                  : modProduse::inlocuiesteLunaAn(numeLinie);

    // 7. an identical line: same code, name, price, rate and unit of measure
    int n = monedaDoc.precizie;
    double cantitateExistenta = 0;
    const QString um = txtUM->text();
    // Stays -1 while a line is being modified, so an edited line is not merged into another one
    // even if the two become alike.
    int identic = -1;
    if (!modificare)
        identic = m_linii.document().cautaLinieIdentica(cod, numeLinie, modGeneral::rotunjeste(net, n), c, platitor(),
                                                        cantitateExistenta, &um);

    // 8. writing the line
    const Suma cotaLinie = cuTva ? Suma::cu(int(c), 0) : Suma();
    const int idExplicatie = explicatieAleasa ? cmbExplicatieTVA->currentData().toInt() : 0;
    int r = -1;
    double qScris = q;
    // Set when a merge brings the quantity to zero: no line is left to price or discount, and r
    // must not be used after that.
    bool faraLinie = false;
    if (modificare) {
        r = randModificat;
        // A copy is changed and put back, so the fields not set here, such as the product id, code
        // and kind, keep their values. The kind is then read from the line, not from the row.
        Linie l = m_linii.document().linie(r);
        l.produs = numeScris;
        l.cota = cotaLinie;
        l.um = um;
        l.cantitate = Suma::simplu(q);
        l.idExplicatie = cmbCotaTVAProdus->currentText() == QLatin1String("0") && explicatieAleasa ? idExplicatie : 0;
        m_linii.document().inlocuieste(r, l);
        // The old discount was worked out on the old value. Step 9 writes a new one if the row
        // holds a percentage.
        if (m_linii.document().discountAl(r) >= 0) m_linii.document().scoateDiscount(r);
        tipProdus = l.tipProdus;
    } else if (identic < 0) {
        Linie l;
        l.produs = numeScris;
        l.cod = cod;
        l.idProdus = ales ? produs.id : -1;
        l.tipProdus = tipProdus;
        l.cota = cotaLinie;
        l.um = um;
        l.cantitate = Suma::simplu(q);
        // While one rate serves the whole document, the new line gets no explanation of its own.
        if (explicatieAleasa && tabelsetari::TVAPerProdus.da()) l.idExplicatie = idExplicatie;
        // r is the new line's index; the pricing, tax and discount steps below all rely on it.
        r = m_linii.document().adauga(l, m_linii.platitor());
        // An accommodation service brings its tourist-tax line, appended straight after it. The
        // pricing step looks for it at r + 1, so nothing may be added in between.
        if (tipProdus == 2) {
            Linie t;
            t.tip = TipLinie::TaxaStatiune;
            t.produs = taxaStatiune;
            t.idProdus = -1;
            t.cota = cuTva ? Suma::cu(0, 0) : Suma();
            t.um = um;
            t.cantitate = Suma::simplu(q);
            m_linii.document().adauga(t, m_linii.platitor());
        }
    } else {
        r = identic;
        // Quantities add up with their sign: 2 on an existing 3 gives 5, while -3 on 3 gives 0 and
        // removes the line.
        qScris = q + cantitateExistenta;
        Linie l = m_linii.document().linie(r);
        tipProdus = l.tipProdus;
        if (qScris == 0) {
            // the quantities cancel out: the line goes, with its discount and tourist-tax lines
            const bool cuTaxa =
                r + 1 < m_linii.document().numar() && m_linii.document().linie(r + 1).tip == TipLinie::TaxaStatiune;
            m_linii.document().sterge(r);
            // The index is again r: once the product line is gone, the line that followed it has
            // moved up into its place.
            if (cuTaxa) m_linii.document().sterge(r);
            faraLinie = true;
        } else {
            l.cantitate = Suma::simplu(qScris);
            m_linii.document().inlocuieste(r, l);
        }
    }

    // Starts from the row's discount; a merge may replace it below with the one the existing line
    // already had.
    double procentDiscount = d;
    QString textDiscount = txtDiscountProdus->text();
    if (!faraLinie) {
        // prices of the line and of its tourist-tax line
        bool ridicata = false;
        CeluleLinie cel;
        if (pretCatalogNeschimbat) {
            // The stored net price may need more decimals than the document shows: 10.0833 on a
            // document with two raises n to 4, so the price is not cut.
            const int zecimale = zecimaleNecesare(net);
            if (zecimale > n) {
                n = zecimale;
                ridicata = true;
            }
            // The price is passed as one without VAT although the row is in gross mode, because
            // net is the stored net price.
            cel = calculeazaLinie(net, qScris, c, true, modGeneral::formateazaNumar(net, n), n);
        } else {
            cel = calculeazaLinie(p, qScris, c, faraTva, txtPret->text(), n, &ridicata);
        }
        Linie l = m_linii.document().linie(r);
        l.pret = cel.pret;
        l.valoare = cel.valoare;
        l.tva = cel.tva;
        l.tvaUnitar = cel.tvaUnitar;
        m_linii.document().inlocuieste(r, l);
        // The neighbour is checked by its name before it is overwritten, since the next line may
        // belong to another product.
        if (tipProdus == 2 && r + 1 < m_linii.document().numar() &&
            m_linii.document().linie(r + 1).produs == taxaStatiune) {
            Linie t = m_linii.document().linie(r + 1);
            if (modificare) {
                // On a modification the tax line may still hold the old unit and VAT setting; on
                // an addition it has just received the current ones.
                t.cota = cuTva ? Suma::cu(0, 0) : Suma();
                t.um = um;
            }
            t.cantitate = Suma::simplu(qScris);
            // the tax line carries no VAT: it never raises the document's price decimals
            const double netTaxa = faraTva ? p : cel.net;  // cel.net: the catalogue's own on an unchanged pick
            const CeluleLinie ct = calculeazaTaxaStatiune(produs.procentTaxa, netTaxa, qScris, faraTva, n);
            t.pret = ct.pret;
            t.valoare = ct.valoare;
            t.tva = ct.tva;
            t.tvaUnitar = ct.tvaUnitar;
            m_linii.document().inlocuieste(r + 1, t);
        }
        // The decimals belong to the whole document, so the header takes the new number first and
        // then the other prices are written again with it.
        if (ridicata) {
            m_antet.ridicaPrecizia(n);
            m_linii.document().reformateazaPreturi(n);
            // the line just written keeps the price text of its own computation
            Linie x = m_linii.document().linie(r);
            x.pret = cel.pret;
            m_linii.document().inlocuieste(r, x);
        }
        // a merged line keeps one discount line, recomputed for its new value
        if (identic >= 0) {
            const double existent = m_linii.document().getDiscountProdus(r);
            if (existent > 0) {
                // A discount typed in the row wins; with none, the existing percentage is kept. A
                // line of 2 with 10% off that grows to 5 gets 10% of its new value, not of the old
                // one.
                if (procentDiscount <= 0) {
                    procentDiscount = existent;
                    textDiscount = m_linii.document().linie(m_linii.document().discountAl(r)).procentDiscount;
                }
                m_linii.document().scoateDiscount(r);
            }
        }
    }
    m_linii.reafiseaza();

    // 9. the per-product discount: right below its line
    if (!faraLinie && procentDiscount > 0) {
        // adaugaDiscountProdus reads the percentage from the box, so the text to use, possibly
        // taken from the merged line, is put there for the call and the operator's own is put back
        // afterwards.
        const QString salvat = txtDiscountProdus->text();
        txtDiscountProdus->setText(textDiscount);
        adaugaDiscountProdus(numeScris, m_linii.document().linie(r).valoare.numar(),
                             m_linii.document().linie(r).tva.numar(), r + 2);
        txtDiscountProdus->setText(salvat);
        m_antet.txtDiscount->setEnabled(false);
    }

    // 10. totals and reset; the currency and the warehouse stay as they are while the document has lines
    m_linii.calculeazaTotal();
    // Counted after the merge, which may have removed the last line; it decides whether the header
    // stays locked.
    const bool areLinii = m_linii.document().numar() > 0;
    // Leaves modify mode, so the next press of the button adds a line instead of overwriting this
    // one.
    seteazaRandModificat(-1);
    txtPret->clear();
    txtCantitate->clear();
    txtProdus->clear();
    cmbProdus->setEditText(QString());
    if (!txtProdus->isHidden()) {
        txtProdus->setFocus();
    } else {
        // the box keeps the catalogue it holds; only a product stored just now makes it read the catalogue again
        if (produsMemorat)
            socluri::catalog().cautaProdusComboMain();
        else
            socluri::catalog().reafiseazaProdusComboMain();
        {
            const QSignalBlocker b(cmbProdus);
            cmbProdus->setCurrentIndex(-1);
            cmbProdus->setEditText(QString());
        }
        cmbProdus->setFocus();
    }
    cmbExplicatieTVA->setCurrentIndex(-1);
    if (areLinii) {
        // The lines have been computed with this rate and document kind, so neither may change
        // while lines exist.
        m_antet.txtCotaTVA->setEnabled(false);
        m_antet.cmbTipAct->setEnabled(false);
    } else {
        m_antet.elibereazaTipSiCota();  // a merge took the last line away: as after deleting it
    }
    txtDiscountProdus->setText(QStringLiteral("0"));
    // last: what the editor knows beyond the row (a loaded document keeps its kind without lines) has the last word
    if (liniiSchimbate) liniiSchimbate(areLinii);
}

// Hands the line editor a line holding just the name, value and VAT that the discount is worked
// out from. The percentage is not a parameter: it must be in txtDiscountProdus when this is
// called.
void RandIntrare::adaugaDiscountProdus(const QString& produs, double valoareLinie, double tvaLinie, int rand) {
    Linie baza;
    baza.produs = produs;
    baza.valoare = Suma::cu(valoareLinie, 2);
    baza.tva = Suma::cu(tvaLinie, 2);
    const bool cuTva = platitor();
    const Suma cota = cuTva ? Suma::cu(int(valoare(cmbCotaTVAProdus->currentText())), 0) : Suma();
    m_linii.adaugaDiscount(baza, txtDiscountProdus->text(), cuTva, cota, coduriMonezi(), rand);
}

// Sets how the price box is read from now on: net, or with VAT included. A price already in the
// box is not converted, so the caller has to reload or retype it. The bold label marks the gross
// mode.
void RandIntrare::seteazaPreturiFaraTva(bool fara) {
    m_preturiFaraTva = fara;
    QFont f = lblFaraTva->font();
    f.setBold(!fara);
    lblFaraTva->setFont(f);
    lblFaraTva->setText(fara ? QStringLiteral("Pret unitar:") : QStringLiteral("Pret CU TVA:"));
}

// The index and the button's caption change together, so the caption tells what adauga will do.
// Any negative value becomes -1, meaning no line is being modified; the upper limit is checked in
// adauga.
void RandIntrare::seteazaRandModificat(int rand) {
    m_randModificat = rand < 0 ? -1 : rand;
    cmdAdauga->setText(m_randModificat >= 0 ? QStringLiteral("Modifica") : QStringLiteral("Adauga"));
}

// Also drops the product list itself, not just the selection, so the list must be filled again
// before a product can be picked. The rate, currency and discount stay as they are.
void RandIntrare::goleste() {
    txtProdus->clear();
    cmbProdus->clear();
    cmbProdus->setEditText(QString());
    txtUM->clear();
    txtCantitate->clear();
    txtPret->clear();
    seteazaRandModificat(-1);
}

// The codes come from the currency box in its current state; adauga and the discount use them to
// deal with the rate note inside a product name.
QStringList RandIntrare::coduriMonezi() const {
    QStringList l;
    for (int i = 0; i < cmbMoneda->count(); ++i) l << cmbMoneda->itemText(i);
    return l;
}

void RandIntrare::cmbProdus_Click() {
    incarcaDateProdus(cmbProdus->currentIndex() >= 0 ? cmbProdus->currentData().toInt() : -1);
    // Comes after the load, which fills in a price: where the price may not be edited, the row
    // shows zero instead of the catalogue's.
    if (!txtPret->isEnabled()) txtPret->setText(QStringLiteral("0.00"));
}

// Fills the row from a product. The unit, price and remembered catalogue price are cleared first,
// so an early return does not leave the previous product's values behind.
void RandIntrare::incarcaDateProdus(int id) {
    txtUM->clear();
    txtPret->clear();
    m_pretCatalog = {};
    if (!sesiune().areFirma()) return;
    const bool v = ctx().cuTva;
    if (id < 0) return;
    // A starting value that lasts only if the product's currency is missing from the box;
    // otherwise seteazaMoneda replaces it below.
    m_idMonedaLinie = modCursBNR::getIdMoneda(QStringLiteral("RON"));
    const modProduse::DateProdus p = modProduse::getDateProdus(id);
    if (p.id <= 0) return;
    txtUM->setText(p.um);
    const bool perProdus = tabelsetari::TVAPerProdus.da();
    QString cota;
    // The rate must match the text of an item in the rate box, so trailing zeros are cut: "19.00"
    // becomes "19", "9.50" becomes "9.5" and "0.00" becomes "0".
    if (v && !m_antet.cmbTipAct->este(compus::Tip::Aviz))
        cota = perProdus
                   ? modGeneral::formateazaNumar(p.cotaTVA, 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")))
                   : m_antet.txtCotaTVA->text();
    else
        cota = QStringLiteral("0");
    if (cota.isEmpty()) cota = QStringLiteral("0");
    // A change of rate runs cmbCotaTVAProdus_Click, which enables or disables the explanation box.
    // The test at the end of this method depends on that, so the rate must be set first.
    selecteazaCota(cota);
    double pret = p.pret;
    int idMoneda = p.idmoneda;
    if (m_antet.cmbClient->currentIndex() >= 0) {
        // a client's price stays in the currency it was stored in
        const auto pref = modPreturiPreferentiale::pretPreferential(p.id, m_antet.cmbClient->currentData().toInt());
        // A client's price of zero or less is ignored in favour of the catalogue's, and one stored
        // without a currency takes the product's.
        if (pref && pref->pret > 0) {
            pret = pref->pret;
            if (pref->idMoneda > 0) idMoneda = pref->idMoneda;
        }
    }
    if (m_preturiFaraTva) {
        txtPret->setText(modGeneral::formateazaNumar(pret, m_antet.moneda().precizie));
    } else {
        // The VAT is added with the rate that applies to the line: its own when rates go by
        // product, otherwise the header's. A stored 10.08 at 19% is shown as 12.00.
        const double r = valoare(perProdus ? cmbCotaTVAProdus->currentText() : m_antet.txtCotaTVA->text());
        txtPret->setText(modGeneral::formateazaNumar(pret * (1 + r / 100.0), 2));
        // the gross price shown is rounded: left unchanged, the line takes the stored net price
        m_pretCatalog = {p.id, txtPret->text(), pret, r, idMoneda, true};
    }
    seteazaMoneda(idMoneda);
    // The box is enabled just for a zero rate on a suitable document; in other cases an
    // explanation left by the previous product is cleared.
    if (p.idexplicatieTVA > 0 && cmbExplicatieTVA->isEnabled())
        selecteazaExplicatie(p.idexplicatieTVA);
    else
        cmbExplicatieTVA->setCurrentIndex(-1);
}

// The match is on the exact text, and without one the box keeps its previous rate. The trimming
// changes the caller's string too.
void RandIntrare::selecteazaCota(QString& text) {
    text = text.trimmed();
    for (int i = 0; i < cmbCotaTVAProdus->count(); ++i)
        if (cmbCotaTVAProdus->itemText(i) == text) cmbCotaTVAProdus->setCurrentIndex(i);
}

// An id that is not in the list leaves the current choice in place.
void RandIntrare::selecteazaExplicatie(int idExplicatie) {
    for (int i = 0; i < cmbExplicatieTVA->count(); ++i)
        if (cmbExplicatieTVA->itemData(i).toInt() == idExplicatie) cmbExplicatieTVA->setCurrentIndex(i);
}

void RandIntrare::incarcaCote() {
    const auto cote = modEditor::coteTVA();  // read first: a failed read leaves the box as it was
    // Clearing and refilling would otherwise run cmbCotaTVAProdus_Click on the way; the box ends
    // with no rate selected.
    const QSignalBlocker b(cmbCotaTVAProdus);
    cmbCotaTVAProdus->clear();
    for (const auto& c : cote) cmbCotaTVAProdus->addItem(c.text, c.id);
    cmbCotaTVAProdus->setCurrentIndex(-1);
}

void RandIntrare::cmbCotaTVAProdus_Click() {
    if (!sesiune().areFirma()) return;
    // an explanation goes only with a zero rate on a VAT document that is no delivery note
    const bool activa = cmbCotaTVAProdus->currentText() == QLatin1String("0") && ctx().cuTva &&
                        !m_antet.cmbTipAct->este(compus::Tip::Aviz);
    cmbExplicatieTVA->setEnabled(activa);
    lblExplicatieTVA->setEnabled(activa);
    // The selection is cleared as well as disabled, because adauga takes an index of zero or more
    // as a chosen explanation, whether or not the box is enabled.
    if (!activa) cmbExplicatieTVA->setCurrentIndex(-1);
}

void RandIntrare::rotunjestePretLaSaseZecimale() {
    // a price is stored with six decimals: one typed with more is rounded to six where the operator sees it, in the
    // box, before the line takes it
    static const QRegularExpression zecimale(QStringLiteral("^\\s*[-+]?\\d*[.,](\\d{7,})\\s*$"));
    // The pattern asks for seven or more digits after the comma or dot: "1,2345678" becomes
    // 1.234568, while 1.5, an empty box or other text is left as typed.
    if (!zecimale.match(txtPret->text()).hasMatch()) return;
    txtPret->setText(modGeneral::formateazaNumar(valoare(txtPret->text()), 6));
}

// Applies to gross prices when the setting is on. The rounding step follows the document's
// decimals: with two, it is 0.01. No offer means no question, and answering No keeps the typed
// price.
void RandIntrare::verificaRotunjirePret() {
    if (m_preturiFaraTva || !tabelsetari::ForteazaRotunjirePret.da()) return;
    const int n = m_antet.moneda().precizie;
    const auto r = ofertaRotunjire(modGeneral::numarDinInceput(txtPret->text()), n, std::pow(10.0, -n));
    if (!r) return;
    const QString rotunjit = modGeneral::formateazaNumar(*r, n);
    if (mesaje::arata(QStringLiteral("Rotunjesc pretul ") + txtPret->text() + QStringLiteral(" la ") + rotunjit +
                          QStringLiteral("?"),
                      mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) == mesaje::Yes)
        txtPret->setText(rotunjit);
}

void RandIntrare::incarcaMonezi() {
    const auto monezi = modEditor::monezi();  // read first: a failed read leaves the box as it was
    const QSignalBlocker b(cmbMoneda);
    cmbMoneda->clear();
    for (const auto& m : monezi) cmbMoneda->addItem(m.text, m.id);
    const int i = cmbMoneda->findData(m_antet.moneda().idMoneda);
    // Prefers the document's currency, then the first in the list, and selects nothing when the
    // list is empty.
    cmbMoneda->setCurrentIndex(i >= 0 ? i : (cmbMoneda->count() ? 0 : -1));
    // The selection was made with signals blocked, so the row's currency has to be recorded by
    // hand.
    if (cmbMoneda->currentIndex() >= 0) m_idMonedaLinie = cmbMoneda->currentData().toInt();
}

// Refreshes the box after the list of currencies has changed. The row's currency and code are read
// first, because incarcaMonezi selects the document's currency again. If the old one still exists
// it is restored; if not, the price keeps its figure under the newly selected currency and the
// operator is warned.
void RandIntrare::moneziSchimbate() {
    const int linie = cmbMoneda->currentIndex() >= 0 ? cmbMoneda->currentData().toInt() : m_idMonedaLinie;
    const QString cod = cmbMoneda->currentText();
    incarcaMonezi();
    const int i = cmbMoneda->findData(linie);
    if (i >= 0) {
        // the price typed stays in the currency it was typed in, whatever rate the window gave it
        const QSignalBlocker b(cmbMoneda);
        cmbMoneda->setCurrentIndex(i);
        m_idMonedaLinie = linie;
        return;
    }
    m_pretLaIntrareValid = false;
    const QString pret = txtPret->text().trimmed();
    if (!pret.isEmpty() && modGeneral::numarDinInceput(pret) > 0)
        spune(QStringLiteral("Moneda ") + cod +
                  QStringLiteral(" a pretului nu mai exista in Nomenclator monezi: pretul ") + pret +
                  QStringLiteral(" este acum in ") + cmbMoneda->currentText() +
                  QStringLiteral(". Verificati moneda si pretul liniei!"),
              mesaje::Icon::Atentie);
}

// Sets the row's currency without asking or converting. If idMoneda is not in the list, the box
// shows the first one, while m_idMonedaLinie takes altfel or, without it, stays as it was.
void RandIntrare::seteazaMoneda(int idMoneda, std::optional<int> altfel) {
    if (altfel) m_idMonedaLinie = *altfel;
    const int i = cmbMoneda->findData(idMoneda);
    const QSignalBlocker b(cmbMoneda);
    if (i >= 0) {
        cmbMoneda->setCurrentIndex(i);
        m_idMonedaLinie = idMoneda;
    } else if (cmbMoneda->count() > 0) {
        cmbMoneda->setCurrentIndex(0);
    }
    m_pretLaIntrareValid = false;
}

void RandIntrare::cmbMoneda_Click() {
    const int noua = cmbMoneda->currentData().toInt();
    const QString text = txtPret->text().trimmed();
    const double pret = modGeneral::numarDinInceput(text);
    // With no price above zero there is nothing to convert, so the new currency is accepted
    // without a question.
    if (text.isEmpty() || !(pret > 0)) {
        m_idMonedaLinie = noua;
        m_pretLaIntrareValid = false;
        return;
    }
    if (!m_pretLaIntrareValid) {
        // conversions start from the price as it was when the box was entered or last accepted
        m_pretLaIntrare = pret;
        // Later changes start again from this price and currency, not from the last rounded
        // result. At 4.9763, 100 RON becomes 20.10 EUR; converting that back would give 100.02,
        // while the kept start gives 100 again.
        m_monedaLaIntrare = m_idMonedaLinie;
        m_pretLaIntrareValid = true;
    }
    if (mesaje::arata(QStringLiteral("Doriti sa transformam pretul unitar in noua moneda?"), mesaje::Butoane::YesNo,
                      mesaje::Icon::Intrebare) == mesaje::Yes) {
        try {
            const double nou = modCursBNR::convertesteSuma(m_pretLaIntrare, m_monedaLaIntrare, noua);
            txtPret->setText(modGeneral::formateazaNumar(nou, m_antet.moneda().precizie));
        } catch (const Eroare&) {
            // a currency missing from the table leaves the price as it was
        }
    } else {
        // the typed price is now taken to be in the new currency
        m_pretLaIntrare = pret;
        m_monedaLaIntrare = noua;
    }
    m_idMonedaLinie = noua;
}

}  // namespace editor
