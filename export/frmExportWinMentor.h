#pragma once
#include <QDialog>
#include <QList>
#include <optional>
#include <utility>
#include "export/modExportWinMentor.h"

class CasetaData;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

// "Export WinMentor": the firm's documents, partners, articles and payments of a period as WinMentor's
// import files, each button running the installation's fixed list of runs.
class frmExportWinMentor : public QDialog {
    Q_OBJECT
public:
    explicit frmExportWinMentor(QWidget* parinte = nullptr);

    void cmdExportaFacturiIesire_Click();
    void cmdExportaFacturiIntrare_Click();
    void cmdExportaFacturiIntrareExterne_Click();
    void cmdExportIncasari_Click();
    void cmdExportCompensari_Click();

    QGroupBox* Frame3;
    CasetaData* txtDataInitiala;
    CasetaData* txtDataFinala;
    QProgressBar* pBar;
    QPushButton* cmdExportIncasari;
    QPushButton* cmdExportaFacturiIesire;
    QPushButton* cmdExportaFacturiIntrareExterne;
    QPushButton* cmdExportaFacturiIntrare;
    QPushButton* cmdExportCompensari;
    QLabel* Label2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The period of the boxes and the installation's data, or nothing after saying what is missing.
    std::optional<std::pair<QDate, QDate>> pregateste(modExportWinMentor::Buton b, modExportWinMentor::Configuratie& c);
    void ruleazaFacturi(const QList<modExportWinMentor::RulareFacturi>& rulari, const QDate& inceput,
                        const QDate& sfarsit, const modExportWinMentor::Configuratie& c);
    void activeaza(bool da);
    void progres(int valoare, int maxim);
    QList<QPushButton*> butoane() const;
};
