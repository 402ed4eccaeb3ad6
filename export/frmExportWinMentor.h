#pragma once
#include <QDialog>
#include <QList>
#include <optional>
#include <utility>
#include "export/modExportWinMentor.h"
#include "export/modImportMagazin.h"

class CasetaData;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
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
    // The in-house tools
    void cmdImportQuondel_Click();
    void cmdImportDormelia_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdVerificaIntrariIesiriDormelia_Click();
    void lstEroriDifDormelia_DblClick();

    // Each character folded into its base letter and its separate accent (a buffer of two characters):
    // the letter alone with doarLitera, else what the buffer holds before its first NUL. "" for "".
    static QString Diacritics(const QString& text, bool doarLitera);
    // The text before its first NUL; without one, the text without leading and trailing blanks.
    static QString StripNull(const QString& text);
    // A run's progress on a bar: the bar moves and the events run a few times a second, not at every
    // row, and always at the first and the last step.
    static modExportWinMentor::Progres progresPeBara(QProgressBar* bara);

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
    QLineEdit* txtIDComanda;
    QCheckBox* chkIaOricumFactura;
    QPushButton* cmdImportQuondel;
    QPushButton* cmdImportDormelia;
    QLineEdit* idstart;
    QLineEdit* idstop;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;
    QLineEdit* txtCodDeVerificat;
    QPushButton* cmdVerificaIntrariIesiriDormelia;
    QListWidget* lstEroriDifDormelia;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The period of the boxes and the installation's data, or nothing after saying what is missing.
    std::optional<std::pair<QDate, QDate>> pregateste(modExportWinMentor::Buton b, modExportWinMentor::Configuratie& c);
    void ruleazaFacturi(const QList<modExportWinMentor::RulareFacturi>& rulari, const QDate& inceput,
                        const QDate& sfarsit, const modExportWinMentor::Configuratie& c);
    // Both period boxes as dates, or nothing after saying which is wrong.
    std::optional<std::pair<QDate, QDate>> perioada();
    void importaMagazin(modImportMagazin::Magazin m);
    void activeaza(bool da);
    QList<QPushButton*> butoane() const;
};
