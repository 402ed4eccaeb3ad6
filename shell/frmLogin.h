#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window: user name and password; three wrong tries, "Iesire", or closing it in any
// other way end the program at once.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdIesire_Click();
    int incercariEsuate() const { return m_incercari; }
    bool acceptat() const { return m_acceptat; }

    QGroupBox* fraAutentificare;
    QLabel* lblUtilizator;
    QLabel* lblParola;
    QLineEdit* txtUtilizator;
    QLineEdit* txtParola;
    QPushButton* cmdOK;
    QPushButton* cmdIesire;

    static constexpr int maxIncercari = 3;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int m_incercari = 0;
    bool m_acceptat = false;
};
