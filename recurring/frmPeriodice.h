#pragma once
#include <QDialog>
#include "recurring/modFacturiPeriodice.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Lista facturi periodice de emis": the due templates of every firm, each marked for issue; the
// operator unmarks what waits, may update the rates, and issues the marked ones in one run.
class frmPeriodice : public QDialog {
    Q_OBJECT
public:
    explicit frmPeriodice(QWidget* parinte = nullptr, modFacturiPeriodice::TrimiteMail mail = {});
    void setCursBNRActualizat(bool actualizat);
    // Loads the due list; false (reported) when it could not be read.
    bool incarcaFacturiPeriodiceDeEmis();
    void marcheazaToate(bool marcat);
    QList<int> getSabloaneSelectate() const;

    QLabel* lblCurs;
    QPushButton* cmdActualizeazaCurs;
    QCheckBox* chkSelecteaza;
    QTableWidget* grdFacturi;
    QTableWidget* grdContinutFactura;
    QPushButton* cmdEmite;
    QPushButton* cmdContinua;
    QPushButton* cmdRefresh;
    QCheckBox* chkTrimitePeEmail;

    enum Coloana { Selectare, Furnizor, Client, Suma, Moneda, Observatii, Id };

private:
    void incarcaLabelCurs();
    void incarcaContinut();
    void cmdEmite_Click();
    bool m_cursBNRActualizat = false;
    modFacturiPeriodice::TrimiteMail m_mail;
};
