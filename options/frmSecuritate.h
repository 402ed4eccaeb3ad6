#pragma once
#include <QDialog>
#include <optional>
#include "options/modRestrictii.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Setari de siguranta": sets, changes and removes the lock that forbids modifying and/or deleting
// records. A lock in force is changed only after its current password is given; three wrong tries
// close the window.
class frmSecuritate : public QDialog {
    Q_OBJECT
public:
    explicit frmSecuritate(QWidget* parinte = nullptr);

    // Yes when the lock is off, or on with at least one restriction.
    bool verificaCheckuri() const;
    // The focus left the current-password box; the confirmation box.
    void txtParolaVeche_LostFocus();
    void txtConfirmare_LostFocus();
    void cmdSalveaza_Click();

    QCheckBox* chkParola;
    QLabel* lblParolaVeche;
    QLineEdit* txtParolaVeche;
    QPushButton* cmdOK;
    QLabel* lblParola;
    QLineEdit* txtParola;
    QLabel* lblConfirmare;
    QLineEdit* txtConfirmare;
    QGroupBox* fraRestrictii;
    QCheckBox* chkModificare;
    QCheckBox* chkStergere;
    QPushButton* cmdSalveaza;
    QPushButton* cmdAnuleaza;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void incarca();
    void activeazaEditare(bool activ);
    std::optional<modRestrictii::Blocare> blocare_;  // the lock in force at opening
    int incercari_ = 0;                              // wrong current passwords in this opening
};
