#pragma once
#include <QMainWindow>

// The main window: hosts the document editor and the command bar.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    static QString caption();  // "Tarvelo v" + the program version

protected:
    void closeEvent(QCloseEvent* e) override;
};
