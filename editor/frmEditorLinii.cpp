// The entry row's command: adding, merging and modifying a line, its tourist-tax and discount lines.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include "catalogue/modCursBNR.h"
#include "catalogue/modProduse.h"
#include "catalogue/modStoc.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modEditor.h"
#include "documents/pret.h"
#include "documents/tipuri.h"
#include "editor/frmEditor.h"
#include "partners/modSerii.h"
#include "ui/comenzi.h"
#include "ui/socluri.h"

using namespace editor;

namespace {
constexpr double limitaValoare = 2147483647.0;
const QString taxaStatiune = QStringLiteral("Taxa statiune");

double valoare(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
mesaje::Raspuns intreaba(const QString& text, mesaje::Butoane b, mesaje::Icon i) { return mesaje::arata(text, b, i); }
// the decimals a stored price needs, at most 6
int zecimaleNecesare(double x) {
    for (int z = 0; z < 6; ++z)
        if (std::fabs(modGeneral::rotunjeste(x, z) - x) < 1e-9) return z;
    return 6;
}
void spune(const QString& text, mesaje::Icon i) { mesaje::arata(text, mesaje::Butoane::Ok, i); }
}  // namespace

bool frmEditor::esteRandModificat(int rand) const { return m_randModificat >= 0 && m_randModificat == rand; }

void frmEditor::blocheazaGestiune(bool da) {
    m_gestiuneBlocata = da;
    // a firm without warehouses sells without stock: nothing to choose
    const bool activ = !da && m_antet.cmbGestiune->count() > 0;
    m_antet.cmbGestiune->setEnabled(activ);
    lblGestiune->setEnabled(activ);
}

// Every line row rewritten from the document; the total rows below them rebuilt.
QString frmEditor::getNotaCurs(double pret, const QString& moneda, double curs) const {
    return editor::notaCurs(pret, moneda, curs, cmbMoneda->currentData().toInt() == sesiune().idMonedaCurenta(),
                            m_antet.cmbTipAct->este(compus::Tip::FacturaPeriodica));
}

void frmEditor::cmdAdauga_Click() {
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
    const bool ales = catalog && cmbProdus->currentIndex() >= 0 &&
                      cmbProdus->currentText() == cmbProdus->itemText(cmbProdus->currentIndex());
    modProduse::DateProdus produs;
    produs.id = -1;
    if (ales) produs = modProduse::getDateProdus(cmbProdus->currentData().toInt());
    if (produs.tip == 2 && valoare(txtDiscountProdus->text()) > 0) {
        if (intreaba(
                QStringLiteral("Nu se poate aplica discount per produs in cazul unui produs de tip 'Serviciu cazare'! "
                               "\r\nDaca doriti sa aplicati discount per factura, accesati Optiuni -> Setari program "
                               "-> Discount/tva per factura/produs!\r\nDoriti adaugarea produsului fara discount?"),
                mesaje::Butoane::YesNo, mesaje::Icon::Informatie) != mesaje::Yes)
            return;
        txtDiscountProdus->setText(QStringLiteral("0"));
    }
    verificaRotunjirePret();
    const double c = valoare(cmbCotaTVAProdus->currentText());
    double p = valoare(txtPret->text());
    const double q = valoare(txtCantitate->text());
    const bool faraTva = preturiFaraTva();
    const std::optional<compus::Tip> tip = m_antet.cmbTipAct->tip();
    if (m_bonFiscal && modCursBNR::getIdMoneda(QStringLiteral("RON")) != sesiune().idMonedaCurenta()) {
        spune(QStringLiteral("Nu se pot emite bonuri fiscale decat in RON!"), mesaje::Icon::Critic);
        return;
    }
    if (m_bonFiscal && !modProduse::existaProdus(cmbProdus->currentText())) {
        spune(catalog ? QStringLiteral("Nu se pot emite bonuri decat cu produse din nomenclator!")
                      : QStringLiteral("Nu se pot emite bonuri decat cu produse din nomenclator!\r\nPentru a activa "
                                       "nomenclatorul de produse accesati \r\nOptiuni -> Setari program -> Nomenclator "
                                       "produse!"),
              mesaje::Icon::Critic);
        return;
    }
    if (m_bonFiscal && !preturiFaraTva() &&
        p != modGeneral::rotunjeste(p, 2)) {
        spune(QStringLiteral("Pe bonul fiscal preturile trebuie sa aiba maxim doua zecimale!"), mesaje::Icon::Critic);
        txtPret->setFocus();
        return;
    }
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
    if (m_antet.txtSerie->text().isEmpty() && !m_bonFiscal) {
        spune(QStringLiteral("Nu este definita seria documentului! \rDefiniti o serie din meniul Furnizori->Lista "
                             "furnizori->Modifica"),
              mesaje::Icon::Critic);
        return;
    }
    // the line being modified, when the row holds one: the modification acts on it whatever is selected meanwhile
    const int randModificat = m_randModificat;
    const bool modificare = randModificat >= 0;
    if (modificare && (randModificat < 0 || randModificat >= m_linii.document().numar())) return;

    // 2. stock, except on proformas and recurring invoices
    const int idMonedaLinie =
        cmbMoneda->currentIndex() >= 0 ? cmbMoneda->currentData().toInt() : sesiune().idMonedaCurenta();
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
            if (q > 0) {
                // the whole quantity the document takes of the product, this line's new quantity included
                double total = q;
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
                        spune(QStringLiteral("Produsul nu se afla pe stoc in gestiunea ") + m_antet.cmbGestiune->currentText() +
                                  QLatin1Char('!'),
                              mesaje::Icon::Critic);
                    return;
                }
            }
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
    if (d > 0) m_antet.txtDiscount->setText(QStringLiteral("0"));
    const bool cuTva = documentCuTva();
    double net = pretNet(p, c, faraTva);
    // a catalogue price the operator left as the pick wrote it keeps its net price exactly; only a typed
    // gross price is converted
    const bool pretCatalogNeschimbat = !faraTva && ales && m_pretCatalog.valid && m_pretCatalog.idProdus == produs.id &&
                                       txtPret->text() == m_pretCatalog.text && c == m_pretCatalog.cota &&
                                       idMonedaLinie == m_pretCatalog.idMoneda &&
                                       idMonedaLinie == sesiune().idMonedaCurenta();
    if (pretCatalogNeschimbat) net = m_pretCatalog.net;

    // 4. a product typed that the catalogue does not hold
    const bool explicatieAleasa = cmbExplicatieTVA->currentIndex() >= 0;
    bool produsMemorat = false;
    if (catalog && !ales && !modProduse::existaProdus(cmbProdus->currentText())) {
        if (intreaba(
                QStringLiteral("Produsul introdus nu se regaseste in nomenclator. Doriti sa memorati acest produs?"),
                mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) == mesaje::Yes) {
            const bool cuExplicatie = c == 0 && explicatieAleasa;
            modEditor::adaugaProdus(cmbProdus->currentText().trimmed(), txtUM->text().trimmed(), net, idMonedaLinie, c,
                                    cuExplicatie ? cmbExplicatieTVA->currentData().toInt() : 0);
            produsMemorat = true;
        }
    }

    // 5. a price in another currency becomes one in the working currency
    double netInainte = 0;
    if (idMonedaLinie != sesiune().idMonedaCurenta()) {
        const double convertit = modCursBNR::convertesteSuma(p, idMonedaLinie, sesiune().idMonedaCurenta());
        txtPret->setText(modGeneral::formateazaNumar(convertit, sesiune().precizie()));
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
    if (!ales) {
        nume += getNotaCurs(netInainte, codMoneda, cursLinie);
    } else if (produs.id > 0) {
        cod = produs.cod;
        tipProdus = produs.tip;
        if (produs.cotaTVA != valoare(m_antet.txtCotaTVA->text()) && !tabelsetari::TVAPerProdus.da() && cuTva &&
            tip != compus::Tip::Aviz) {
            spune(QStringLiteral("Atentie! cota tva a produsului din nomenclator (") + numarSimplu(produs.cotaTVA) +
                      QStringLiteral("%) e diferita de cota unica de pe factura (") + m_antet.txtCotaTVA->text() +
                      QStringLiteral(")%!"),
                  mesaje::Icon::Atentie);
            if (m_bonFiscal) return;
        }
        nume += getNotaCurs(netInainte, codMoneda, cursLinie);
    }
    const QString numeLinie = txtProdus->isHidden() ? nume : txtProdus->text() + nume;
    const QString numeScris = (tip == compus::Tip::FacturaPeriodica || tip == compus::Tip::ProformaPeriodica)
                                  ? numeLinie : modProduse::inlocuiesteLunaAn(numeLinie);

    // 7. an identical line: same code, name, price, rate and unit of measure
    int n = sesiune().precizie();
    double cantitateExistenta = 0;
    const QString um = txtUM->text();
    int identic = -1;
    if (!modificare)
        identic = m_linii.document().cautaLinieIdentica(cod, numeLinie, modGeneral::rotunjeste(net, n), c, firmaPlatitoare(),
                                           cantitateExistenta, &um);

    // 8. writing the line
    const Suma cotaLinie = cuTva ? Suma::cu(int(c), 0) : Suma();
    const int idExplicatie = explicatieAleasa ? cmbExplicatieTVA->currentData().toInt() : 0;
    int r = -1;
    double qScris = q;
    bool faraLinie = false;
    if (modificare) {
        r = randModificat;
        Linie l = m_linii.document().linie(r);
        l.produs = numeScris;
        l.cota = cotaLinie;
        l.um = um;
        l.cantitate = Suma::simplu(q);
        l.idExplicatie = cmbCotaTVAProdus->currentText() == QLatin1String("0") && explicatieAleasa ? idExplicatie : 0;
        m_linii.document().inlocuieste(r, l);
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
        if (explicatieAleasa && tabelsetari::TVAPerProdus.da()) l.idExplicatie = idExplicatie;
        r = m_linii.document().adauga(l, m_linii.platitor());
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
        qScris = q + cantitateExistenta;
        Linie l = m_linii.document().linie(r);
        tipProdus = l.tipProdus;
        if (qScris == 0) {
            // the quantities cancel out: the line goes, with its discount and tourist-tax lines
            const bool cuTaxa = r + 1 < m_linii.document().numar() && m_linii.document().linie(r + 1).tip == TipLinie::TaxaStatiune;
            m_linii.document().sterge(r);
            if (cuTaxa) m_linii.document().sterge(r);
            faraLinie = true;
        } else {
            l.cantitate = Suma::simplu(qScris);
            m_linii.document().inlocuieste(r, l);
        }
    }

    double procentDiscount = d;
    QString textDiscount = txtDiscountProdus->text();
    if (!faraLinie) {
        // prices of the line and of its tourist-tax line
        bool ridicata = false;
        CeluleLinie cel;
        if (pretCatalogNeschimbat) {
            const int zecimale = zecimaleNecesare(net);
            if (zecimale > n) {
                n = zecimale;
                ridicata = true;
            }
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
        if (tipProdus == 2 && r + 1 < m_linii.document().numar() && m_linii.document().linie(r + 1).produs == taxaStatiune) {
            Linie t = m_linii.document().linie(r + 1);
            if (modificare) {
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
        if (ridicata) {
            sesiune().seteazaPrecizie(n);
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
        const QString salvat = txtDiscountProdus->text();
        txtDiscountProdus->setText(textDiscount);
        adaugaDiscountProdus(numeScris, m_linii.document().linie(r).valoare.numar(), m_linii.document().linie(r).tva.numar(), r + 2);
        txtDiscountProdus->setText(salvat);
        m_antet.txtDiscount->setEnabled(false);
    }

    // 10. totals and reset; the currency and the warehouse stay as they are while the document has lines
    m_linii.calculeazaTotal();
    const bool areLinii = m_linii.document().numar() > 0;
    blocheazaMoneda(areLinii);
    blocheazaGestiune(areLinii);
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
        m_antet.txtCotaTVA->setEnabled(false);
        m_antet.cmbTipAct->setEnabled(false);
    } else {
        // a merge took the last line away: as after deleting it
        m_antet.txtCotaTVA->setEnabled(!tabelsetari::TVAPerProdus.da() && !m_antet.txtCotaTVA->isReadOnly());
        m_antet.cmbTipAct->setEnabled(true);
    }
    txtDiscountProdus->setText(QStringLiteral("0"));
}

void frmEditor::adaugaDiscountProdus(const QString& produs, double valoareLinie, double tvaLinie, int rand) {
    Linie baza;
    baza.produs = produs;
    baza.valoare = Suma::cu(valoareLinie, 2);
    baza.tva = Suma::cu(tvaLinie, 2);
    const bool platitor = firmaPlatitoare();
    const Suma cota = platitor ? Suma::cu(int(valoare(cmbCotaTVAProdus->currentText())), 0) : Suma();
    m_linii.adaugaDiscount(baza, txtDiscountProdus->text(), platitor, cota, coduriMonezi(), rand);
}

void frmEditor::faLocGrid(int rand) {
    if (rand < 1) return;
    Linie gol;
    gol.idProdus = -1;
    if (rand > m_linii.document().numar())
        m_linii.document().adauga(gol, m_linii.platitor());
    else
        m_linii.document().insereaza(rand - 1, gol, m_linii.platitor());
    m_linii.reafiseaza();
}

void frmEditor::eliminaDiscountZero() {
    for (int i = 0; i < m_linii.document().numar();) {
        const Linie& l = m_linii.document().linie(i);
        if (l.produs.contains(QLatin1String("discount")) && l.valoare.numar() == 0)
            m_linii.document().sterge(i);
        else
            ++i;
    }
    m_linii.reafiseaza();
}

void frmEditor::seteazaDiscount(std::optional<bool> fortat) {
    m_antet.txtDiscount->setEnabled(fortat ? *fortat : !tabelsetari::DiscountPerProdus.da());
    const bool produs = !m_antet.txtDiscount->isEnabled() && !m_antet.cmbTipAct->este(compus::Tip::Aviz);
    txtDiscountProdus->setEnabled(produs);
    lblDiscountProdus->setEnabled(produs);
}

void frmEditor::activeazaIntroducereProduse(bool activ) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdAdauga, m_linii.grdProduse, cmbProdus, txtProdus, cmbCotaTVAProdus, txtUM,
                                         txtCantitate, txtPret, cmbMoneda, txtDiscountProdus, cmbExplicatieTVA})
        w->setEnabled(activ);
}

void frmEditor::deschideSeriiDocumente() {
    unsetCursor();
    const int id = sesiune().areFirma() ? sesiune().idFirma() : 0;
    if (id > 0) {
        const QList<QPair<QString, int>> serii = {{QStringLiteral("facturi"), 1},
                                                  {QStringLiteral("proforme"), 3},
                                                  {QStringLiteral("avize"), 5},
                                                  {QStringLiteral("chitante"), 0}};
        for (const auto& s : serii) {
            const QString serie = modEditor::getSerieCurenta(s.first, id);
            if (!serie.isEmpty()) modSerii::adaugaSerie(id, serie, s.second);
        }
    }
    if (auto f = comenzi::fereastra(comenzi::FurnizoriSerii)) f(window());
    cmbTipAct_Click();
}
