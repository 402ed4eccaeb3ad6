#pragma once
#include "ui/fereastralista.h"

class frmMain;
class QLabel;
class QPushButton;
class QTableWidget;

// What the firm windows look at in the main window's editor before the working firm changes.
namespace stareEditor {
frmMain* principal();           // nullptr while there is no main window
bool documentCuLinii();         // the document grid holds lines (more than 3 rows)
bool documentInModificare();    // a stored document is being modified
bool clientAles();              // a client beyond the list's first entry is chosen
// The firm becomes the working one as the firm chooser makes it: the header, the VAT controls and
// the price label.
void faFurnizorDeLucru(int idFurnizor);
// "Nu se poate schimba furnizorul in timp ce modificati un document!" while a document is being
// modified; the question about losing the document's data while one is composed. True to go on.
bool poateSchimbaFurnizorul();
}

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

    // The batch-printing window of the documents of the firm in the current row; it reads
    // idFurnizorSelectat() of the list it is given as parent.
    static inline const QString cheieTiparireActe = QStringLiteral("TIPARIRE:ACTE");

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
