#pragma once
#include <QDialog>
#include "catalogue/modAlegereLoturi.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// "Alegeti produsul ce se scade din stoc": for each product of the registration's lot choice the operator
// chooses the quantities taken from each price pair of the warehouse. A save leaves the lots in the
// choice and accepts the dialog; a close rejects it and leaves no lots.
class frmDescarcareExplicitaStoc : public QDialog {
    Q_OBJECT
public:
    explicit frmDescarcareExplicitaStoc(modStoc::AlegereLoturi& alegere, QWidget* parent = nullptr);

    void incarcaProduseFactura();
    void incarcaStocProdus(int idProdus);
    void salveazaCantitatiProdus();
    void afiseazaCantitatiProdus();
    void cmdSalveaza_Click();
    bool salvat() const { return m_salvat; }
    int idProdusAfisat() const { return m_idProdus; }
    const modAlegereLoturi::Alegeri& alegeri() const { return m_alegeri; }

    QTableWidget* grdProduseFactura;
    QLabel* lblProdus;
    QTableWidget* grdProduseStoc;
    QPushButton* cmdSalveaza;

    // Shows the picker over `parinte`; true when the operator saved (the registration goes on), false
    // when the window was closed (the registration stops).
    static bool alegeLoturi(QWidget* parinte, modStoc::AlegereLoturi& alegere);

private:
    void valideazaCantitate(QTableWidgetItem* it);
    int pereche(int rand) const;  // index in m_perechi of a grid row; -1 none

    modStoc::AlegereLoturi& m_alegere;
    modAlegereLoturi::Alegeri m_alegeri;
    QList<modAlegereLoturi::PerechePret> m_perechi;  // the pairs the stock grid shows, by row
    int m_idProdus = -1;
    int m_idGestiune = 0;
    bool m_salvat = false;
    bool m_seIncarca = false;
};
