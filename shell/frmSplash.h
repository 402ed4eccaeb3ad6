#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

// The start-up window with its status lines; shown again as the about box.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    void refreshStatusIncarcare(const QString& mesaj);  // "OK!" after the last line, then mesaj
    void seteazaInterfata();
    void arataCaDespre();  // about box: "X" shown, status box hidden, content shown

    QTextEdit* txtStatusIncarcare;
    QLabel* lblVersiune;
    QLabel* lblTitlu;
    QLabel* lblTitluUmbra;
    QLabel* Label5;
    QLabel* lblContinut;
    QPushButton* cmdIesire;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
