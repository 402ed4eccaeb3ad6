#pragma once
#include "ui/fereastralista.h"
#include "ui/interfatamain.h"

class frmFurnizor;
class QLabel;
class QPushButton;
class QTableWidget;

// What the firm windows look at in the main window's editor before the working firm changes.
namespace stareEditor {
InterfataMain::StareEditor stare();  // the neutral state while there is no main window
// The firm becomes the working one as the firm chooser makes it (the main window shows it).
void faFurnizorDeLucru(int idFurnizor);
// "Nu se poate schimba furnizorul in timp ce modificati un document!" while a document is being
// modified; the question about losing the document's data while one is composed. True to go on.
bool poateSchimbaFurnizorul();
// The firm editor's offer to make an added firm the working one goes through the two above.
void ataseaza(frmFurnizor& f);
}  // namespace stareEditor

// "Lista Furnizori": every issuing firm; add, modify, delete, make the working firm, batch printing.
class frmFurnizori : public FereastraLista {
    Q_OBJECT
public:
    explicit frmFurnizori(QWidget* parent = nullptr);
    ~frmFurnizori() override;

    void incarcaFurnizori();
    // The firm of the current row; -1 when no row is selected (its first column is empty).
    int idFurnizorSelectat() const;
    QString denumireSelectata() const;
    // Makes the row of that firm the current row, the whole row highlighted; false when absent.
    bool selecteazaRandFurnizor(int id);

    void cmdAdauga_Click();
    void cmdModifica_Click();
    void cmdSterge_Click();
    void cmdSelecteaza_Click();
    void cmdTiparireActe_Click();
    void cmdRefresh_Click() override { incarcaFurnizori(); }

    QLabel* lblFurnizori;
    QTableWidget* grdFurnizori;
    QPushButton* cmdAdauga;
    QPushButton* cmdModifica;
    QPushButton* cmdSterge;
    QPushButton* cmdTiparireActe;
    QPushButton* cmdSelecteaza;

protected:
    void Form_Activate() override;

private:
    void activeaza();
};
