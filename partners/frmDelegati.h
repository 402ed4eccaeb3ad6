#pragma once
#include <QStringList>
#include "ui/fereastralista.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Lista Delegati": every client, the selected client's delegates and every global delegate; add,
// modify, delete, mark and unmark global.
class frmDelegati : public FereastraLista {
    Q_OBJECT
public:
    explicit frmDelegati(QWidget* parent = nullptr);
    void reject() override;  // Esc and the close box: asks when the delegate box was changed
    ~frmDelegati() override;

    void incarcaClienti();
    void incarcaDelegati();
    void incarcaDelegatiGlobali();
    bool existaDelegat(int id);

    void grdDelegati_Click();
    void cmdAdauga_Click();
    void cmdAnuleaza_Click();
    void cmdSterge_Click();
    void cmdDelegatGlobal_Click();
    void cmdStergeGlobal_Click();
    void cmdRefresh_Click() override;

    QLabel* lblClienti;
    QTableWidget* grdClienti;
    QLabel* lblDelegati;
    QTableWidget* grdDelegati;
    QGroupBox* fraDelegat;
    QLineEdit* txtNume;
    QLineEdit* txtBISerie;
    QLineEdit* txtBINumar;
    QLineEdit* txtMijlocTransport;
    QPushButton* cmdAdauga;
    QPushButton* cmdAnuleaza;
    QPushButton* cmdSterge;
    QPushButton* cmdDelegatGlobal;
    QLabel* lblGlobali;
    QTableWidget* grdDelegatiGlobali;
    QPushButton* cmdStergeGlobal;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Text of a cell of the current data row ("" when there is none), and whether such a row has a name.
    static QString celulaCurenta(const QTableWidget* g, int coloana);
    static bool areRandCuNume(const QTableWidget* g);
    void pregatesteGrilaDelegati(QTableWidget* g);
    bool m_seIncarca = false;
    bool m_modificare = false;  // the delegate box edits the selected delegate instead of adding one
    QStringList m_formular;     // the delegate box as the window last filled or emptied it
};
