#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include "core/tabelsetari.h"
#include "options/modImprimanta.h"

// The options dialog's values: every setting it edits read by the setting's own rule, and the save
// that writes them back in one pass, all or nothing.
namespace modOptiuni {

// The fixed lists of the dialog.
inline const QStringList zecimale = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                     QStringLiteral("6")};
inline const QStringList limbi = {QStringLiteral("Romana"), QStringLiteral("Engleza"), QStringLiteral("Franceza")};
inline const QStringList modele = {QStringLiteral("Model 1"), QStringLiteral("Model 2"), QStringLiteral("Model 3"),
                                   QStringLiteral("Model 4"), QStringLiteral("Model 5")};
inline const QStringList frecvente = {QStringLiteral("zilnic"), QStringLiteral("saptamanal"), QStringLiteral("lunar")};
inline const QString faraCasaMarcat = QStringLiteral("Nici o casa de marcat");
inline const QStringList programeCasa = {QStringLiteral("DATPRINT"), QStringLiteral("FPRINT")};
inline const QStringList versiuniProgram = {QStringLiteral("Mai veche de 2.96"), QStringLiteral("2.96 sau mai noua")};
inline const QStringList moduriLucru = {QStringLiteral("Local"), QStringLiteral("Retea")};
inline const QString textPreferentialImplicit = QStringLiteral("Curs schimb: BNR+2%");
inline const QString mesajEroareSalvare = QStringLiteral("Eroare salvare optiuni: ");
inline const QString mesajRestart =
    QStringLiteral("Daca ati efectuat modificari la optiunile de retea va rugam sa restartati programul!");
// The network page's line while the run works on the folder's local database chosen at start-up in place of the
// stored server (Sesiune::localDoarInAceastaRulare): the page shows the stored settings, which a save keeps.
inline const QString mesajLocalDoarAcum = QStringLiteral(
    "In aceasta rulare programul lucreaza pe baza de date locala din folderul programului, aleasa la pornire in "
    "locul bazei de date de pe server, care nu a putut fi deschisa. Documentele emise acum raman in baza de date "
    "locala, cu numerotarea ei, si nu ajung pe server. Mai jos sunt setarile stocate: la urmatoarea pornire "
    "programul incearca din nou serverul.");
inline const QString mesajNomenclator =
    QStringLiteral("Tarvelo Stocuri nu poate opera fara nomenclatorul de produse activat!");

// What the dialog's controls hold. Lists hold the selected entry's text ("" when none is selected)
// or its position (-1 when none is).
struct Valori {
    int zecimale = 2;  // 2 to 6
    bool actualizareCurs = false;
    QString sus, stanga, dreapta, jos;  // margins in whole millimetres, as typed
    bool explicatiiProdus = false, preturiRON = false, textPreferential = false;
    QString textPreferentialValoare;
    QString zileScadenta;
    bool sumaCuSpatii = true, resetareNumerotare = false, tiparireDupaInregistrare = true;
    bool valoareAviz = true, clientiGlobali = true;
    QString judet;
    bool nomenclatorActiv = true;
    bool tvaPerProdus = false, discountPerProdus = false;
    bool preturiFaraTva = true, forteazaRotunjire = false;
    bool salvariSiguranta = true;
    int frecventa = -1;  // 0 zilnic, 1 saptamanal, 2 lunar
    QString destinatieSalvari;
    int modelFactura = 0;  // 0 one invoice a page, 1 invoice and receipt, 2 two invoices
    int limba = 0;
    int model = 0;
    bool logo = false, ora = false, codProdus = false, chitantaChitanta = false;
    QString casaMarcat;  // "" for "Nici o casa de marcat"
    QString caleBon, mesajBon;
    bool separatorZecimale = false;
    QString programCasa, versiuneProgram;  // "" while the list is hidden or has no selection
    bool exportWinMentor = false, majuscule = false;
    QStringList dateExport;  // the export's installation data, in the order of tabelsetari::campuriExport
    bool penalizari = false;
    QString intervalPenalizari;
    QString mailServer, mailPort, mailUsername, mailParola, mailDestinatieCopie;
    bool mailSSL = false, copieMail = false, serverAutentificare = true;
    QString modLucru = QStringLiteral("Local");
    QString ip, port, cale;  // the server part of ConnectionString
    bool descarcareExplicita = false;

    bool operator==(const Valori&) const = default;
};

// Every value as stored, by each setting's rule. The mail password is the stored one in clear.
Valori citeste();
// Whether the catalogue's setting is stored at all: a new installation has none yet, and its dialog's INACTIV is no
// choice of the operator's (the save stores "True" without the warning).
bool nomenclatorStocat();
// Host, port and folder of the stored connection string (all empty for a local database).
void serverStocat(QString& ip, QString& port, QString& cale);

// The cash register's lists: the program of a DATECS type (the stored one when it is in the list,
// else "DATPRINT"; "" for every other type) and the version of the DATPRINT program (the stored one
// when it is in the list, else the first; "" for every other program).
bool esteDatecs(const QString& tip);
QString programPentruTip(const QString& tip, const QString& programStocat);
QString versiunePentruProgram(const QString& program, const QString& versiuneStocata);

// Conversions of the boxes.
QString mmDinTwips(double twips);             // 851 -> "15"
long long twipsDinMm(const QString& text);    // the leading number times 56.7, halves away from zero
QString normalizeazaMargine(const QString&);  // a number made whole and positive; "0" for a text that is none
QString normalizeazaZile(const QString&);     // the leading number made whole and positive
QString intervalPenalizari(const QString&);   // the leading number's whole part, towards minus infinity

// One write of the save.
struct Scriere {
    const tabelsetari::Setare* setare;
    QString text;
};

// The writes of a save in their order. `imprimanta`: the current printer, nothing when none is
// installed. Throws Eroare when a value cannot be made ready (the mail password cannot be encrypted).
QList<Scriere> scrieri(const Valori& v, const std::optional<modImprimanta::Imprimanta>& imprimanta);

// Where the save reads and writes: the settings store; a failing one in tests.
class Depozit {
public:
    virtual ~Depozit() = default;
    virtual QString citeste(const tabelsetari::Setare& s);
    virtual bool scrie(const tabelsetari::Setare& s, const QString& text, QString* eroare);
};

struct Rezultat {
    bool salvat = false;
    QString eroare;               // why nothing was saved
    bool reteaSchimbata = false;  // work mode or database location really changed
};

// The save: every value made ready first, then written in order; when a write fails, the writes
// already made are put back, the failure logged and shown as "Eroare salvare optiuni: " and its
// reason. After a save the precision and its rounding step in memory follow the new value.
Rezultat salveaza(const Valori& v, const std::optional<modImprimanta::Imprimanta>& imprimanta,
                  Depozit* depozit = nullptr);

// The names of the server's three parts in a refusal, as the boxes of the page "Retea" show them.
inline const std::array<QString, 3> numeCaseteServer = {QStringLiteral("adresa serverului"), QStringLiteral("portul"),
                                                        QStringLiteral("folderul bazei de date")};

}  // namespace modOptiuni
