#pragma once
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Moneda curenta" / "Moneda de emitere": picks the working or the issue currency; the choice takes
// effect at once.
class frmMoneda : public QDialog {
    Q_OBJECT
public:
    // `emitere`: the issue currency, else the working one.
    explicit frmMoneda(bool emitere, QWidget* parent = nullptr);

    void cmbMoneda_Click();
    void cmdMonezi_Click();
    bool blocata() const { return m_blocata; }

    QGroupBox* cadru;
    QComboBox* cmbMoneda;
    QLabel* LabelCurs;
    QLineEdit* txtCurs;
    QPushButton* cmdMonezi;
    QPushButton* cmdInchide;

private:
    bool m_emitere = false;
    bool m_primaSelectie = false;
    bool m_blocata = false;
};
