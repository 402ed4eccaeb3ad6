#pragma once
#include <QStringList>
#include "ui/fereastralista.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Lista Cote TVA": the VAT rates offered by the program; adds a rate and deletes one nothing uses.
class frmCoteTVA : public FereastraLista {
    Q_OBJECT
public:
    explicit frmCoteTVA(QWidget* parent = nullptr);
    void reject() override;  // Esc and the close box: asks when a rate was typed and not added
    int exec() override;     // closed: the editor's rates read again
    ~frmCoteTVA() override;

    void incarcaCoteTVA();
    bool cotaFolosita();
    void selecteazaCota(const QString& cota);
    void cmdAdauga_Click();
    void cmdSterge_Click();
    void grdCoteTVA_Click(int rand, int coloana);
    void cmdRefresh_Click() override;

    QTableWidget* grdCoteTVA;
    QLineEdit* txtCotaTVA;
    QPushButton* cmdAdauga;
    QPushButton* cmdSterge;

private:
    void txtCotaTVA_Change();
    QWidget* fraCota = nullptr;
    QStringList m_formular;  // the rate box as the window last set it
};
