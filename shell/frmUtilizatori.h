#pragma once
#include <QDialog>
#include <QStringList>
#include "shell/modUtilizatori.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Utilizatorii sistemului": the list of users and the add/modify/delete form. Passwords are never
// shown: the list marks a user that has one, and an empty password box on modify keeps it; the box
// "Sterge parola" beside it removes the password of the user being modified.
class frmUtilizatori : public QDialog {
    Q_OBJECT
public:
    explicit frmUtilizatori(QWidget* parent = nullptr);
    void reject() override;  // Esc and the close box: asks when the user form was changed

    void incarcaUtilizatori();
    bool emptyTable() const;
    void selecteazaUtilizator(int rand);
    bool valideazaFormular();
    void citesteFormular();
    void golesteFormular();
    bool modModificare() const { return m_modificare; }
    const modUtilizatori::DateUtilizator& utilizator() const { return m_utilizator; }

    void cmdAdauga_Click();
    void cmdAnuleaza_Click();
    void cmdSterge_Click();
    // After an add while the administrator has no password: says so and, on Yes, opens the
    // administrator for modify with the focus in the password box.
    void propuneParolaAdministrator();

    static inline const QString mascaParola = QStringLiteral("******");

    QLabel* lblUtilizatori;
    QTableWidget* grdUtilizatori;
    QGroupBox* fraUtilizator;
    QLabel* lblNumeUtilizator;
    QLineEdit* txtNumeUtilizator;
    QLabel* lblParola;
    QLineEdit* txtParola;
    QCheckBox* chkStergeParola;
    QLabel* lblNume;
    QLineEdit* txtNume;
    QLabel* lblCNP;
    QLineEdit* txtCNP;
    QPushButton* cmdAdauga;
    QPushButton* cmdAnuleaza;
    QPushButton* cmdSterge;

private:
    void arataUtilizator();
    modUtilizatori::DateUtilizator m_utilizator;
    bool m_modificare = false;
    QStringList m_formular;  // the user form as the window last filled or emptied it
};
