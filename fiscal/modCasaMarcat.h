#pragma once
#include <QChar>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The exchange with the cash-register programs: the receipt file in each device's dialect, the
// hand-over into the exchange folder with its archive copy, the wait for the answer file and its
// judgement. File operations that fail throw Eroare (core/eroare.h); callers run them through
// modErrorHandling::incearca.
namespace modCasaMarcat {

enum class Casa { Niciuna, Partner, Datecs6, Datecs7, Eltrade, Orgtech, ActivaRoyal };

// The device of a `CasaMarcat` value (fixed texts, case counts); Niciuna for any other text.
Casa casa(const QString& tipCasaMarcat);
bool esteDatecs(Casa c);
// "Tarvelo.inp" for DATECS, "Tarvelo.bon" for the others, "" for none.
QString fisierBon(const QString& tipCasaMarcat);
// The answer file whose arrival ends the wait ("" for none), and every answer file the device leaves.
QString fisierRaspuns(const QString& tipCasaMarcat);
QStringList fisiereRaspuns(const QString& tipCasaMarcat);

// How numbers are written: from the settings SeparatorZecimaleBon, ProgramCasaMarcat,
// ProgramCasaMarcatVersiune and the machine's regional decimal separator.
struct Dialect {
    bool cuSeparator = true;             // SeparatorZecimaleBon not "False"
    bool fprint = false;                 // ProgramCasaMarcat "FPRINT"
    bool versiuneVeche = false;          // ProgramCasaMarcatVersiune "Mai veche de 2.96"
    QChar separator = QLatin1Char('.');  // regional decimal separator
    static Dialect dinSetari();
};

// Number forms of the exchange files.
QString simplu(double v, QChar separator);             // shortest text, at most 15 significant digits
QString fix(double v, int zecimale, QChar separator);  // rounded half away from zero, all decimals

// One receipt line in a device's dialect, without its line end; "" when the device writes none.
// Texts lose what could start a new line or field of the dialect.
QString linieDeschidere(Casa c);
QString linieInchidere(Casa c);
QString linieVanzare(Casa c, const Dialect& d, int idProdus, const QString& denumire, double pret, double cantitate,
                     int cod1, int cod2, int cotaTva, const QString& um);
QString linieDiscount(Casa c, const Dialect& d, double procent);
QString linieTotal(Casa c, const Dialect& d, int codPlata, double suma);
QString linieText(Casa c, const Dialect& d, const QString& text);
// The DATECS VAT class and the ELTRADE VAT code of a whole-percent rate.
int clasaDatecs(Casa c, int cotaTva);
int codEltrade(int cotaTva);
// The payment code written with the total, from the payment mode text.
int codPlata(const QString& modPlata, Casa c, bool fprint);

// The work file: a relative name lies in the program folder.
QString caleLucru(const QString& fisier);

// Writers of the work file, each line in the ANSI code page with CR LF. A device type they do not
// know gets no line.
void incepeBon(const QString& fisier, const QString& tipCasaMarcat);
void scrieLinieBon(const QString& fisier, const QString& tipCasaMarcat, const QString& tip, const QVariantList& valori);
void scrieLinieVanzare(const QString& fisier, const QString& tipCasaMarcat, int idProdus, const QString& denumire,
                       double pret, double cantitate, int cod1, int cod2, int cotaTva, const QString& um);
void scrieLinieDiscount(const QString& fisier, const QString& tipCasaMarcat, double procent);
void scrieLinieTotal(const QString& fisier, const QString& tipCasaMarcat, int codPlata, double suma);
void scrieLinieText(const QString& fisier, const QString& tipCasaMarcat, const QString& text);
void incheieBon(const QString& fisier, const QString& tipCasaMarcat);

// A receipt as the registration hands it over.
struct LinieBon {
    int idProdus = 0;  // catalogue id, 0 when the name is not in the catalogue
    QString denumire;
    double pretCuTva = 0;  // unit price with VAT
    double cantitate = 0;
    int cotaTva = 0;  // whole percent; 0 for a firm that pays no VAT
    QString um;
    // The line's own discount, VAT included, as a positive amount (0: none). It is written right
    // after the line as a sale line of quantity -1 at the line's VAT rate.
    double discountCuTva = 0;
    QString denumireDiscount;  // empty: "discount " + denumire
};
struct Bon {
    QList<LinieBon> linii;
    double discountProcent = 0;  // the document's discount; a line only when above 0
    int codPlata = 1;            // codPlata() of the payment mode
    double total = 0;            // the amount the customer pays
    QString mesaj;               // MesajSuplimentarBon; a line only when not empty
};
// The whole work file: opening line, sale lines, discount, total, text, closing line.
void scrieBon(const QString& fisier, const QString& tipCasaMarcat, const Bon& bon);

// The exchange folder of the setting CaleBonFiscal, ending in "/".
QString folderSchimb();
// The archive name of a receipt handed over at that moment: "12.03.2026-9_5 nr.17.bon".
QString numeArhiva(const QDateTime& moment, long long numarBon);

struct Asteptare {
    int verificari = 15;  // checks for the answer file, the first at once
    int pauzaMs = 1000;   // between two checks
    int asezareMs = 50;   // between two looks at the size of an answer the device may still be writing
};
// The wait of a hand-over that names none: the program's 15 checks a second apart, unless a test
// shortened it; {} puts the program's back.
const Asteptare& asteptareImplicita();
void seteazaAsteptareImplicita(const Asteptare& a);
struct Rezultat {
    bool tiparit = false;
    QString motiv;  // why not, as the operator reads it ("" when printed)
};

// Hands the work file over and waits for the device's answer, judged once. Every answer file of the
// device is removed before the hand-over, so an old answer is never taken for this receipt's.
Rezultat sendBon(const QString& tipCasaMarcat, const QString& fisier, long long numarBon,
                 const Asteptare& asteptare = asteptareImplicita());
// The judgement of the answer files in the exchange folder: "" when printed, else the reason.
// The FPRINT answer is removed once read.
QString citesteRaspunsCasa(const QString& tipCasaMarcat);
QString citesteRaspunsCasa(const QString& tipCasaMarcat, const QString& folder, bool fprint,
                           int asezareMs = Asteptare{}.asezareMs);

// The judgement of an answer's bytes for PARTNER, ORGTECH and DATECS (the devices whose answer is
// read): "" when printed, else the reason. A binary or oversized answer is unreadable.
QString judecaRaspuns(Casa c, const QByteArray& continut);

// The answer file's text as the judgement reads it: fields separated by commas and line ends,
// blanks around them and enclosing double quotes dropped, joined without separator.
QString campuriRaspuns(const QByteArray& continut);

// The next receipt number of the working firm (the session's).
int getNumarBonUrmator();

// Reasons and messages.
inline const QString textNepornit = QStringLiteral("Nu este pus in functiune programul casei de marcat!");
inline const QString textEroriBon = QStringLiteral("Bonul contine erori.");
inline const QString textInCurs = QStringLiteral("Bon fiscal in curs de tiparire!");
inline const QString textAsteptareCasa = QStringLiteral("Se asteapta raspunsul casei de marcat\u2026");
QString textNepornitDatecs();
QString textRaspunsNecitit(const QString& fisier);

}  // namespace modCasaMarcat
