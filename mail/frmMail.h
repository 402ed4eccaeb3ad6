#pragma once
#include <QDialog>
#include <functional>
#include "mail/modMail.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Trimitere eMail": the compose window of the mail of a report. The user picks a template or types
// the fields and sends; the window also owns the template lists of the other windows (the main
// window's template box).
class frmMail : public QDialog {
    Q_OBJECT
public:
    // The compose window of the message `mesaj`, which it fills; the template idModelCurent preselected.
    frmMail(email& mesaj, int idModelCurent, QWidget* parinte = nullptr);

    // The mail of the report on show: compose window on (the template idModelCurent preselected) or
    // off (the template idModel gives the sender, subject and text).
    static void sendMail(const modMail::RaportMail& r, bool cuFereastra, int idModel, int idModelCurent,
                         QWidget* parinte = nullptr);

    // Template lists (a combo box of names with the ids as item data) of any window.
    static void incarcaModele(int idPrecedent, QComboBox* cmbModel);
    static void selecteazaModelEmail(int id, QComboBox* cmbModel);
    // The selected template opens in the template editor; the list is reloaded on saving.
    static void modificaModel(QComboBox* cmbModel, QWidget* parinte);
    // A new template in the template editor; the list is reloaded on saving.
    static void adaugaModel(QComboBox* cmbModel, QWidget* parinte);
    // The same for a list of another window, known by the template it has chosen (0 none: refused
    // with a message) and told the saved template's id.
    static void modificaModel(int idModel, QWidget* parinte, const std::function<void(int idModel)>& salvat);
    static void adaugaModel(QWidget* parinte, const std::function<void(int idModel)>& salvat);

    void curataInterfata();
    void completeazaDinModel(int id);
    void preiaDestinatar();
    void trimiteMesaj();

    QLineEdit* txtSursa;
    QLineEdit* txtDestinatar;
    QLineEdit* txtSubiect;
    QPlainTextEdit* txtText;
    QComboBox* cmbModel;
    QPushButton* cmdAdaugaModel;
    QPushButton* cmdModificaModel;
    QPushButton* cmdTrimite;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    email& mesaj_;
    void cmbModel_Click();
    void transferaCampuri();
};
