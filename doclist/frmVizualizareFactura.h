#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

// "Vizualizare Document": one document of the working firm found by series, number, year and kind,
// shown in the report viewer; the window stays open for the next lookup.
class frmVizualizareFactura : public QDialog {
    Q_OBJECT
public:
    explicit frmVizualizareFactura(QWidget* parent = nullptr);

    int getTipSerie() const;  // 1, 3, 5 for the chosen kind; 0 when none is chosen
    void optiuneAleasa();     // the series of the newly chosen kind replaces the typed one
    void txtAn_LostFocus();
    void cmdVizualizare_Click();

    QLineEdit* txtSerie;
    QLineEdit* txtNumar;
    QLineEdit* txtAn;
    QRadioButton* optNormala;
    QRadioButton* optProforma;
    QRadioButton* optAviz;
    QPushButton* cmdVizualizare;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
