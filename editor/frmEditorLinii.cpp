// The grid's line commands: the warehouse held by the lines, room for a line, discounts and the entry's enabling.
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

// While lines hold the warehouse the box is locked. Unlocking brings it back only if it has
// entries, so fill the list before calling with false.
void frmEditor::blocheazaGestiune(bool da) {
    m_gestiuneBlocata = da;
    // a firm without warehouses sells without stock: nothing to choose
    const bool activ = !da && m_antet.cmbGestiune->count() > 0;
    m_antet.cmbGestiune->setEnabled(activ);
    lblGestiune->setEnabled(activ);
}

// Every line row rewritten from the document; the total rows below them rebuilt.
void frmEditor::faLocGrid(int rand) {
    // Rows count from 1 here; zero or a negative row leaves the document and the grid untouched.
    if (rand < 1) return;
    Linie gol;
    gol.idProdus = -1;
    // A row past the last line appends, any other goes in before the line now there. With 3 lines,
    // row 4 appends, while row 2 inserts at index 1 and pushes the old second line down.
    if (rand > m_linii.document().numar())
        m_linii.document().adauga(gol, m_linii.platitor());
    else
        m_linii.document().insereaza(rand - 1, gol, m_linii.platitor());
    m_linii.reafiseaza();
}

// Finds discount lines by the lowercase word in their product text, so a line whose text is
// written otherwise stays even at value zero.
void frmEditor::eliminaDiscountZero() {
    // The index moves on only when nothing was deleted: a deletion brings the next line to the
    // same index, and stepping past it would leave the second of two adjacent zero discounts
    // unchecked.
    for (int i = 0; i < m_linii.document().numar();) {
        const Linie& l = m_linii.document().linie(i);
        if (l.produs.contains(QLatin1String("discount")) && l.valoare.numar() == 0)
            m_linii.document().sterge(i);
        else
            ++i;
    }
    m_linii.reafiseaza();
}

// A given value decides the document discount box directly; without one the box is open when
// discounts are not kept per product.
void frmEditor::seteazaDiscount(std::optional<bool> fortat) {
    m_antet.txtDiscount->setEnabled(fortat ? *fortat : !tabelsetari::DiscountPerProdus.da());
    // The two discounts exclude each other: the row's own opens only when the document's is
    // closed, and on a delivery note it stays closed in both cases.
    const bool produs = !m_antet.txtDiscount->isEnabled() && !m_antet.cmbTipAct->este(compus::Tip::Aviz);
    m_intrare.txtDiscountProdus->setEnabled(produs);
    m_intrare.lblDiscountProdus->setEnabled(produs);
}

// Passing true also opens the row's discount box, whatever seteazaDiscount decided, so that method
// has to run afterwards for its rule to hold.
void frmEditor::activeazaIntroducereProduse(bool activ) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_intrare.cmdAdauga, m_linii.grdProduse, m_intrare.cmbProdus,
                                                      m_intrare.txtProdus, m_intrare.cmbCotaTVAProdus, m_intrare.txtUM,
                                                      m_intrare.txtCantitate, m_intrare.txtPret, m_intrare.cmbMoneda,
                                                      m_intrare.txtDiscountProdus, m_intrare.cmbExplicatieTVA})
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
        // The firm's current series are put in the series list before the window opens on it.
        // Kinds with an empty series are skipped, and without a firm the whole step is.
        for (const auto& s : serii) {
            const QString serie = modEditor::getSerieCurenta(s.first, id);
            if (!serie.isEmpty()) modSerii::adaugaSerie(id, serie, s.second);
        }
    }
    if (auto f = comenzi::fereastra(comenzi::FurnizoriSerii)) f(window());
    reaplicaPastrandDocumentul();
}
