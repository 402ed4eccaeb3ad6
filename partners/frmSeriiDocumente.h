#pragma once
#include <QDialog>
#include <QStringList>
#include "partners/modSerii.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Definire serii documente": a firm's series per document kind, added, renamed, deleted and made
// current through the series store. The opener names the firm (a firm not yet saved by the pending series
// its editor owns) and reads the current series back afterwards.
class frmSeriiDocumente : public QDialog {
    Q_OBJECT
public:
    explicit frmSeriiDocumente(modSerii::Firma firma, QWidget* parent = nullptr);
    void reject() override;  // Esc and the close box: asks when a series being typed was changed

    // Opening: the kinds listed, the first chosen, its series loaded (run once, when first shown).
    void Form_Load();
    void incarcaTipuriDocument();
    void incarcaSerii();
    // "Facturi" 1, "Proforme" 3, "Avize" 5, "Chitante" 0 (the chosen kind when no text is given).
    int getTipDocument(const QString& text = QString()) const;

    void cmdAdauga_Click();
    void cmdModifica_Click();
    void cmdSterge_Click();
    void cmdImplicita_Click();
    void cmdOK_Click();
    void arataEditare(bool arata);

    enum class Mod { Niciunul, Adaugare, Redenumire };
    Mod mod() const { return m_mod; }

    QGroupBox* fraSerii;
    QLabel* lblTipDocument;
    QComboBox* cmbTipDocument;
    QLabel* lblSerii;
    QListWidget* lstSerii;
    QPushButton* cmdAdauga;
    QPushButton* cmdModifica;
    QPushButton* cmdSterge;
    QPushButton* cmdImplicita;
    QLineEdit* txtSerieNoua;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString serieSelectata() const;
    void raporteaza(const std::exception& e, const QString& procedura);
    const modSerii::Firma m_firma;
    Mod m_mod = Mod::Niciunul;
    bool m_incarcat = false;
    QStringList m_formular;  // the series box as an add or rename opened it; empty when none is open
};
