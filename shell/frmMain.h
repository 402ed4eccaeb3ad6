#pragma once
#include <QMainWindow>
#include <functional>
#include "ui/interfatamain.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class CasetaData;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class frmSplash;

// The main window: the title banner, the command bar, the working-firm panel and the document
// editor's area. Its load runs most of the start-up work in a fixed order.
class frmMain : public QMainWindow, public InterfataMain {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;
    static QString caption();  // "Tarvelo v" + the program version

    // Form_Load: every step under one trap; a failing step is reported and the next one runs.
    void Form_Load();
    void creazaMeniu();
    void dispecer(const QString& cheie);  // the command bar's click handler
    QAction* actiune(const QString& cheie) const;

    // Working firm
    void selecteazaFurnizor(int idFurnizor) override;
    void alegereFurnizor() override;
    void incarcaFurnizorUltim();
    QString tagFurnizor() const override;
    QWidget* fereastra() override { return this; }
    int idFactCrt() const override { return m_idFactCrt; }
    void seteazaIdFactCrt(int id) { m_idFactCrt = id; }

    // Frame
    void deschideHelp();
    void deschidePaginaSuport();
    void seteazaCuloriTitlu(bool intunecat);
    bool titluIntunecat() const;
    void EmitereFacturiPeriodice(bool cursActualizat);
    void fade();
    void refreshWindow();
    void verificaRezolutie();

    // Screen size used by the resolution checks (the primary screen unless a test sets one).
    static QSize dimensiuneEcran();
    static void seteazaDimensiuneEcranTest(const QSize& s);

    frmSplash* splash = nullptr;  // the start-up splash, refreshed by the load
    int idClientDeAdaugat = -2;
    bool primaActivare = true;
    bool gataRedimensionare = true;
    bool directieFade = false;
    int opacitate = 255;

    // Title banner and command bar
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QMenuBar* mnuMeniu;
    QTimer* TimerFade;
    QCheckBox* chkNotificare;
    QPushButton* Command1;
    QScrollArea* zonaDerulare;
    QWidget* pctBackground;

    // Working-firm panel
    QGroupBox* Picture1;
    QLineEdit* txtDenumireFurnizor;
    QComboBox* cmbFurnizor;
    QLineEdit* txtCIFFurnizor;
    QLineEdit* txtNrRegComFurnizor;
    QLineEdit* txtSediuFurnizor;
    QLineEdit* txtPunctLucruFurnizor;
    QLineEdit* txtBancaFurnizor;
    QLineEdit* txtContFurnizor;
    QLineEdit* txtCapitalSocial;
    QPlainTextEdit* txtDateContactFurnizor;

    // The document editor's area and the controls the frame sets
    QGroupBox* FrameColoanaMijloc;
    QWidget* picFundalColoanaMijloc;
    QComboBox* cmbTipAct;
    QLineEdit* txtSerie;
    QLineEdit* txtNumar;
    CasetaData* txtData;
    CasetaData* txtScadenta;
    CasetaData* txtDataExpediere;
    QComboBox* cmbClient;
    QLineEdit* txtCotaTVA;
    QCheckBox* chkTaxareInversa;
    QCheckBox* chkTVALaIncasare;
    QLineEdit* txtDiscount;
    QComboBox* cmbGestiune;
    QLabel* lblGestiune;
    QComboBox* cmbProdus;
    QComboBox* cmbCotaTVAProdus;
    QComboBox* cmbExplicatieTVA;
    QComboBox* cmbModPlata;
    QComboBox* cmbModel;
    QLabel* lblFaraTva;
    QTableWidget* grdProduse;
    QPushButton* cmdInregistreaza;
    QLineEdit* txtMoneda;
    QLineEdit* txtMonedaEmitere;

    // Editor flags the load sets
    bool deschideListaDelegati = false;
    bool dialogMonedaDeschis = false;
    bool documentNou = false;

signals:
    void incarcareTerminata();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pas(const std::function<void()>& f);
    void mesajIncarcare(const QString& text);
    void incarcaFinal(bool cursActualizat);
    void cmbFurnizor_Click();
    void cmbFurnizor_LostFocus();
    void Form_Activate();
    QWidget* construiesteZonaFurnizor();
    QWidget* construiesteZonaEditor();

    int m_idFactCrt = -1;
    bool m_incarcat = false;
    bool m_inchis = false;
    bool m_cursActualizat = false;  // the rates were really downloaded at this start
};
