#pragma once
#include <QDialog>
#include <functional>
#include <memory>
#include "options/modSalvari.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a safety copy that runs on a thread of its own: the step, a bar and "Anuleaza"; the
// rest of the program stays usable. It closes itself when the copy ends: silently after a success, with
// the failure's message or the cancel's notice otherwise. "Anuleaza" is no default button and takes no
// keyboard focus: an Enter or Space meant for another window's message never cancels a copy; a click, its
// mnemonic or Esc do.
class frmSalvari : public QDialog {
    Q_OBJECT
public:
    // dupa, when given, hears whether the archive was written, before the window closes.
    // programata: the scheduled copy of the start, whose cancel says it stays due.
    frmSalvari(std::unique_ptr<modGeneral::SalvareInFundal> salvare, std::function<void(bool)> dupa = {},
               QWidget* parinte = nullptr, bool programata = false);
    ~frmSalvari() override;
    // Prepares one copy, opens its window (deleted when it closes) and starts it. A failure of the
    // preparation is shown as the copy's own and gives nullptr.
    static frmSalvari* porneste(const QString& numeFisier, bool caleExplicita, QWidget* parinte,
                                std::function<void(bool)> dupa = {}, bool programata = false);

    modGeneral::SalvareInFundal& salvare() { return *salvare_; }
    void cmdAnuleaza_Click();

    QLabel* lblEtapa;
    QProgressBar* prgSalvare;
    QPushButton* cmdAnuleaza;

signals:
    // rezultat: a modGeneral::SalvareInFundal::Rezultat.
    void incheiata(int rezultat);

protected:
    // Closing the window while the copy runs asks for its cancel; the window goes when the copy ends.
    void reject() override;

private:
    void laSfarsit(int rezultat, long numar, const QString& descriere);
    std::unique_ptr<modGeneral::SalvareInFundal> salvare_;
    std::function<void(bool)> dupa_;
    bool programata_ = false;
    bool gata_ = false;
};
