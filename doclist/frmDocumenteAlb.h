#pragma once
#include <QDialog>

class CasetaData;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Tiparire document in alb": a range of consecutive numbers of one kind in the working firm's current
// series registered as blank documents (no client, lines or amounts), each sent to the printer or the
// viewer in the blank layout right after it is stored.
class frmDocumenteAlb : public QDialog {
    Q_OBJECT
public:
    explicit frmDocumenteAlb(QWidget* parent = nullptr);

    int getTipDocument() const;  // 1 invoice, 3 proforma, 5 delivery note; 0 when none is chosen
    static QString getDenumireTip(int tip, bool pentruSerie);
    void incarcaSerie();
    void propuneNumere();
    void txtSerii_Click();
    // The early duplicate test of a number box: false (after the message) when the number exists.
    bool verificaNumar(QLineEdit* caseta);
    void inregistreazaDocumente(bool tipareste);
    void tiparesteDocument(bool tipareste, int idFactura);

    QLineEdit* txtSerie;
    QLabel* txtSerii;
    QLineEdit* txtNumarInitial;
    QLineEdit* txtNumarFinal;
    CasetaData* txtData;
    QRadioButton* optNormala;
    QRadioButton* optProforma;
    QRadioButton* optAviz;
    QPushButton* cmdTiparire;
    QPushButton* cmdVizualizare;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int idFurnizor_ = 0;
};
