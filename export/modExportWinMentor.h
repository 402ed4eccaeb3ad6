#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include "catalogue/modProduse.h"
#include "core/tabelsetari.h"

// The accounting export: a firm's documents with their partners and articles, its collections and its
// compensations as the text import files of WinMentor, packed per run into the program folder's
// "_EXPORT". The files are windows-1250 text with CR LF line ends, exactly as WinMentor reads them.
namespace modExportWinMentor {

inline const QString Iesire = QStringLiteral("IESIRE");
inline const QString Intrare = QStringLiteral("INTRARE");
inline const QString Invoice = QStringLiteral("INVOICE");
inline const QString IntrareDormelia = QStringLiteral("INTRARE-DORMELIA");
inline const QString Incasari = QStringLiteral("INCASARI");
inline const QString Compensari = QStringLiteral("COMPENSARI");

// The default period of the window: the whole month before `azi`, as "dd/MM/yyyy" texts.
std::pair<QString, QString> perioadaImplicita(const QDate& azi);
// A "dd/MM/yyyy" period text; nothing when it is no date.
std::optional<QDate> citesteData(const QString& text);

// "R" followed by "O"/"o" becomes "Ro" and the rest; "RO " anywhere becomes "Ro". Any other code stays.
// The argument gets the result too.
QString formateazaCIFExport(QString& cif);
// The first character and nine digits: the sum over positions i of (i x ANSI code) mod 9, zero-padded.
QString genereazaCodProdus(const QString& text);
// The ISBN-10 or EAN-13 check character of a book code (dashes dropped), "" for any other length.
QString calculeazaCifraControl(const QString& text);
// The accounting account of an article: the product's own, "767" for an invoicing fee without one,
// "473" for no product, "758.08" for any transport. Database errors rise.
QString getContProdus(const QString& denumire, const modProduse::DateProdus& p);
// A number as WinMentor reads it: the locale's decimal separator, no grouping, only the decimals it has.
QString numarExport(double v);
// A text fit for a file name: characters a file name cannot hold become "_".
QString numeSigur(const QString& text);

// The installation's data, from the settings.
struct BlocBanca {
    int idFurnizor = 0;
    QString cont;  // "*": any account
    QString numeBanca, simbolBanca, numeCont, localitateCont, nrCont;
};
struct RulareFacturi {
    QString tip;
    int idFurnizor = 0;
    QString serie;
    int idClient = 0;  // 0: every client
};
struct RulareIncasari {
    int idFurnizor = 0;
    QString cont;
};
struct Configuratie {
    QList<RulareFacturi> iesire, intrare, carti;  // carti: the INVOICE runs, then the INTRARE ones
    QList<RulareIncasari> incasari;
    QList<int> tipuriFaraCont;
    QHash<QString, int> tipuriConturi;
    QList<BlocBanca> banci;
    int tipCompensare = 0;
    QString partenerCompensare;
    QString gestiuneSaltele;
    QSet<int> clientiSediu;
    QStringList erori;  // settings that could not be read
};
Configuratie configuratie();
// The caption of the purchase-documents button: the supplier firm of its runs and the database it needs.
QString textButonIntrare(const Configuratie& c);
// What a button lacks before it may run, "" when nothing.
enum class Buton { Iesire, Intrare, Carti, Incasari, Compensari };
// A setting of the export as the user finds it: its caption on the options page and its name.
QString numeCamp(const tabelsetari::Setare& s);
inline const QString undeSeCompleteaza =
    QStringLiteral("Datele exportului se completeaza in Optiuni, pagina \"Export documente\".");
QString lipsuri(const Configuratie& c, Buton b);
// The bank block of a firm's account, when the installation has one.
std::optional<BlocBanca> blocBanca(const Configuratie& c, int idFurnizor, const QString& cont);

// Progress of a run (value, maximum); the window moves its bar and lets events run.
using Progres = std::function<void(int, int)>;

// The export folder of a kind and the archive folder, under the program folder.
QString folderExport(const QString& tip);
QString folderArhive();
// Creates the kind's folder and leaves its files empty. Errors rise.
void pregatesteFolderExport(const QString& tip);
// Packs the kind's folder into "_EXPORT/<nume>.ZIP" (entries of the same name replaced, the others kept)
// and deletes the folder. On failure the folder stays and the message says why.
bool arhiveazaExport(const QString& tip, const QString& nume, QString* mesaj = nullptr);

// How a run ended. Every outcome has been shown to the user when the run returns.
enum class Rezultat { Exportat, Nimic, Esuat };

// One invoice-export run (kinds IESIRE, INTRARE, INVOICE, INTRARE-DORMELIA).
Rezultat exportaFacturi(const Configuratie& c, const RulareFacturi& r, const QDate& inceput, const QDate& sfarsit,
                        bool cuPretFaraTVA, const Progres& progres = {});
// The archive name of a run (the series made safe).
QString numeArhivaFacturi(const RulareFacturi& r);
// One collections run of a firm's account; reports "Am exportat:" and the firm id when packed.
Rezultat exportaIncasari(const Configuratie& c, const RulareIncasari& r, const QDate& inceput, const QDate& sfarsit,
                         const Progres& progres = {});
// The compensations file of the working firm; reports "Am terminat!". The caller prepared the folder.
Rezultat exportaCompensari(const Configuratie& c, const QDate& inceput, const QDate& sfarsit,
                           const Progres& progres = {});

// A run is on: a second one is refused (two runs must not write one folder).
bool ruleaza();

}  // namespace modExportWinMentor
