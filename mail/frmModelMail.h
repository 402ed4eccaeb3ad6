#pragma once
#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Model eMail": adds or changes one mail template (idModel; 0 or less is a new one). On saving it
// signals the saved template's id, so the window that opened it reloads its list.
class frmModelMail : public QDialog {
    Q_OBJECT
public:
    explicit frmModelMail(int idModel, QWidget* parinte = nullptr);
    void reject() override;  // Esc, the close box and "Anuleaza": asks when the form was changed
    int idModel() const { return idModel_; }

    void incarcaModel();
    void salveazaModel();

    QLineEdit* txtNumeModel;
    QLineEdit* txtSursa;
    QLineEdit* txtDestinatar;
    QLineEdit* txtSubiect;
    QPlainTextEdit* txtText;
    QPushButton* cmdSalveaza;
    QPushButton* cmdAnuleaza;

signals:
    void modelSalvat(int idModel);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cmdSalveaza_Click();
    int idModel_;
    QStringList valoriLaDeschidere_;  // the form as shown: what a close compares
};
