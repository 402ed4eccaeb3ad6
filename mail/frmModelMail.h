#pragma once
#include <QComboBox>
#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Model eMail": adds or changes one mail template (frmMail::idModelCurent; 0 or less is a new one).
// On saving, the template list of the window that opened it is reloaded with the saved template selected.
class frmModelMail : public QDialog {
    Q_OBJECT
public:
    frmModelMail(QComboBox* listaDeReincarcat, QWidget* parinte = nullptr);

    void incarcaModel();
    void salveazaModel();

    QLineEdit* txtNumeModel;
    QLineEdit* txtSursa;
    QLineEdit* txtDestinatar;
    QLineEdit* txtSubiect;
    QPlainTextEdit* txtText;
    QPushButton* cmdSalveaza;
    QPushButton* cmdAnuleaza;

private:
    void cmdSalveaza_Click();
    QPointer<QComboBox> lista_;
};
