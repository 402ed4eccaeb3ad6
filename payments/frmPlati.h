#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QTimer>
#include <memory>
#include "documents/cheiescriere.h"
#include "payments/modAlocare.h"
#include "ui/fereastralista.h"

class BlocareEditare;
class CasetaData;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Incasari": one payment of a client spread over its open invoices by the estimate or by hand, and
// registered; the client's payments are held by this workstation (lock kind 2) while they are listed.
class frmPlati : public FereastraLista {
    Q_OBJECT
public:
    explicit frmPlati(QWidget* parinte = nullptr);
    ~frmPlati() override;

    void incarcaClienti();
    void incarcaTipuriDocument(const QString& nume);
    bool incarcaClient(int idClient);  // false: the invoices could not be read (told), none listed
    void incarcaComanda(qint64 idComanda);
    void restDePlata();
    bool emptyTable() const;
    void sareInOchi(bool pornit);
    // Disables (true) or enables the payment document, the buttons, the invoices and the allocation option:
    // disabled while the listed client's payments are held by another workstation.
    void dezactivareInterfata(bool val);
    void cmdEstimare_Click();
    void cmdAnuleaza_Click();
    void cmdInregistreaza_Click();
    void cmdAuto_Click();
    void cmdBagaIDuri_Click();
    void lstIDuriComenzi_Click();
    void cmbDocument_Click();
    // The client box is left: the client's lock is taken (or refused, naming the holder).
    void cmbClient_Validate();
    int idClientBlocat() const { return m_idClientBlocat; }
    void TimerLock_Timer();  // one renewal of the client's lock, as its timer does it
    bool clipeste(int i) const { return m_clipeste[i]; }
    void timer_Tick();
    // The allocation editor over row r's "Valoare incasata".
    void deschideEditor(int r);
    void txtEdit_KeyUp();
    bool txtEdit_Enter();
    void txtEdit_LostFocus();
    // A header click: the grid sorted by column col, each invoice keeping its allocation and loaded remainder.
    void grdFacturi_SortareAntet(int col);
    // The client list reloaded (the selection is lost); the grid keeps its rows.
    void cmdRefresh_Click() override;
    // The client lock on another connection than `conexiune` (a second workstation in tests).
    void seteazaConexiuneBlocare(QSqlDatabase db);

    QComboBox *cmbClient, *cmbTipFacturi, *cmbDocument, *cmbMoneda;
    QRadioButton *optSumaRestanta, *optAcoperireIntegrala;
    QTableWidget* grdFacturi;
    QLineEdit *txtEdit, *txtNumar, *txtSuma, *txtIDComanda;
    CasetaData* txtData;
    QLabel *lblTOTAL, *lblDeIncasat, *lblIncasat, *lblStatusBar;
    QPushButton *cmdEstimare, *cmdAnuleaza, *cmdInregistreaza, *cmdAuto, *cmdBagaIDurileComenzilorInLista;
    QListWidget* lstIDuriComenzi;
    QTimer Timer;

private:
    // The currencies and payment documents, the working currency and the default document chosen.
    void incarcaMoneziSiDocumente();
    void reincarca();
    // A payment found stored after the connection broke, once the action is over: the client's invoices read again
    // and the status line says it was stored (or that they could not be read).
    void arataInregistrata(int idClient);
    void arataFacturi();
    void seteazaCelula(int r, int c, const QString& text, bool rosu, bool aldin);
    double valoareCelula(int r, int c) const;
    void verificaRestTotal();
    // Takes client id's payments lock; refused (naming the holder) when another workstation holds it.
    bool iaBlocareClient(int id, const QString& nume);
    // The user name of the lock's holder; "" when it cannot be named (0, a user since deleted, the database away).
    QString numeDetinator(int idDetinator) const;
    int clientComanda() const;  // the one client of the listed invoices; 0 when none or several
    bool eventFilter(QObject* o, QEvent* e) override;
    QList<modAlocare::Factura> m_facturi;
    std::unique_ptr<BlocareEditare> m_blocare;
    QWidget *m_fraDocument = nullptr, *m_fraButoane = nullptr, *m_fraFacturi = nullptr, *m_fraOptiune = nullptr;
    int m_idClientBlocat = 0;
    bool m_clipeste[2] = {false, false};
    int m_randEditor = -1;
    double m_sumaAnterioara = 0;
    bool m_incarcare = false;
    // the opening could not read its lists (the database out of reach): the operator's next touch of them reads again
    bool m_necitita = false;
    bool m_sortare = false;  // the rows move under a header click: no editor follows
    // the status line tells the registration just made until an amount is typed or allocated again
    bool m_inregistrata = false;
    // the key of the payment being registered: a repeat of it after a lost answer stores it once, another payment
    // is a write of its own
    scriere::Cheie m_cheie;
};
