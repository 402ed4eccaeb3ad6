#pragma once
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>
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
    // The window's title for this run: the caption, marked while the run works on the folder's local database
    // that the operator chose at start-up in place of the stored server.
    static QString titlu();
    inline static const QString marcajLocalDoarAcum =
        QStringLiteral(" - BAZA DE DATE LOCALA, doar in aceasta rulare (documentele nu ajung pe server)");

    // Form_Load: every step under one trap; a failing step is reported and the next one runs.
    void Form_Load();
    void creazaMeniu();
    void dispecer(const QString& cheie);  // the command bar's click handler
    QAction* actiune(const QString& cheie) const;

    // Working firm: loaded here and put into the session.
    void selecteazaFurnizor(int idFurnizor) override;
    void furnizorDeLucruSalvat(int idFurnizor) override;
    void alegereFurnizor() override;
    bool alegeFurnizorDinLista(int idFurnizor) override;
    void incarcaFurnizorUltim();
    bool cotaExista(int cota);
    QWidget* fereastra() override { return this; }

    // InterfataMain
    StareEditor stareEditor() const override;
    int idFactCrt() const override;  // the editor's loaded document unless one was set here
    QComboBox* comboClient() override;
    void clientAdaugat(int idClient) override;
    int adaugaClientPentruChitanta(QWidget* parinte) override;
    void modificaClientPentruChitanta(int idClient, QWidget* parinte) override;
    void golesteCotaTVAProdus() override;
    void incarcaDelegati() override;
    bool pornireInCurs() const override { return m_inIncarcare; }

    void seteazaIdFactCrt(int id) { m_idFactCrt = id; }
    // The client-add command of the editor: the next added client is taken over.
    enum class AdaugareClient { Nesolicitata, Asteptata, Primita };
    void asteaptaClientNou() { m_adaugareClient = AdaugareClient::Asteptata; }
    AdaugareClient adaugareClient() const { return m_adaugareClient; }
    int idClientAdaugat() const { return m_idClientAdaugat; }
    // The working firm's default invoice series, and whether its VAT rate may be typed.
    QString serieFurnizor() const { return m_serieFurnizor; }
    bool cotaTvaModificabila() const { return m_cotaTvaModificabila; }

    // Frame
    void deschideHelp();
    void deschidePaginaSuport();
    void seteazaCuloriTitlu(bool intunecat);
    bool titluIntunecat() const;
    void EmitereFacturiPeriodice(bool cursActualizat);
    void fade();
    void refreshWindow();
    void verificaRezolutie();
    void seteazaSplash(frmSplash* s) { m_splash = s; }
    bool inchisa() const { return m_inchis; }  // the operator closed it (the program ends)
    bool primaActivare() const { return m_primaActivare; }
    int opacitate() const { return m_opacitate; }

    // Screen size used by the resolution checks (the primary screen unless a test sets one).
    static QSize dimensiuneEcran();
    static void seteazaDimensiuneEcranTest(const QSize& s);
    // The screen's available area (the primary screen's unless a test sets one).
    static QRect ecranDisponibil(const QWidget* w = nullptr);
    static void seteazaEcranDisponibilTest(const QRect& r);
    // The frame `cadru` (title bar included) made to fit `disponibil`: no larger, and moved inside it.
    static QRect incadreaza(const QRect& cadru, const QRect& disponibil);
    // The whole window, title bar included, on the screen; what does not fit scrolls.
    void incadreazaInEcran();

signals:
    void incarcareTerminata();
    // Each step of the fade-in, with the opacity it shows (255 at its end).
    void pasFade(int opacitate);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pas(const std::function<void()>& f);
    void mesajIncarcare(const QString& text);
    void incarcaFinal(bool cursActualizat);
    void cmbFurnizor_Click();
    void cmbFurnizor_LostFocus();
    void deschideAlegatorul();
    void Form_Activate();
    void golesteFurnizor();
    // The firm's row into the window and the session; `salvat`: the working firm again, the editor's document kept.
    void incarcaFurnizor(int idFurnizor, bool salvat);
    QWidget* construiesteZonaFurnizor();
    QWidget* construiesteZonaEditor();
    QDate dataDocument() const { return stareEditor().dataDocument.value_or(QDate()); }

    frmSplash* m_splash = nullptr;  // the start-up splash, refreshed by the load
    QPointer<frmSplash> m_despre;   // the open about box, raised rather than opened twice
    AdaugareClient m_adaugareClient = AdaugareClient::Nesolicitata;
    int m_idClientAdaugat = 0;
    QString m_serieFurnizor;
    bool m_cotaTvaModificabila = false;
    bool m_primaActivare = true;
    bool m_gataRedimensionare = true;
    bool m_incadrare = false;  // a fit in progress: its own resize does not start another
    bool m_afisata = false;    // shown once: the first show chose between maximised and fitted
    bool m_directieFade = false;
    int m_opacitate = 255;
    QElapsedTimer m_ceasFade;  // since the fade began
    qint64 m_msFade = 0;       // its milliseconds already shown
    bool deschideListaDelegati = false;
    bool dialogMonedaDeschis = false;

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

    // The document editor's area; the frame asks the Editor socket for the rest
    QWidget* m_zonaEditor = nullptr;

    int m_idFactCrt = -1;
    bool m_incarcat = false;
    bool m_inIncarcare = false;                         // from Form_Load until the start's number is shown
    std::optional<std::pair<int, bool>> m_cotaPornire;  // the start's VAT rate check, dropped when it ends
    bool m_inchis = false;
    bool m_cursActualizat = false;  // the rates were really downloaded at this start
};
