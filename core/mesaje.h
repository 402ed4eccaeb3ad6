#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Every message box, question and file or folder dialog of the program goes through here,
// titled with the main window's caption. Tests install a scripted answerer.
namespace mesaje {

enum class Butoane { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { Nimic, Informatie, Intrebare, Atentie, Critic };
// Values as the classic message-box answers, so stored habits and comparisons read alike.
enum Raspuns { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Mesaj {
    QString text;
    QString titlu;
    Butoane butoane = Butoane::Ok;
    Icon icon = Icon::Nimic;
    bool implicitNu = false;  // Enter answers No: a question whose Yes discards work
};

struct CerereFisier {
    enum Tip { Deschide, Salveaza, Folder } tip = Deschide;
    QString titlu;
    QString folderInitial;
    QString filtru;       // Qt filter text, "Fisiere Excel (*.xls *.xlsx)"
    QString numeInitial;  // proposed file name
};

// The print dialog: the printer proposed, and what the operator chose.
struct CerereTiparire {
    QString titlu;
    QString imprimanta;  // proposed; empty: the system's default
    int pagini = 0;
};
struct AlegereTiparire {
    bool acceptat = false;
    QString imprimanta;  // the printer chosen
    QString fisierPdf;   // not empty: printed into this PDF file instead
    int copii = 1;
};

class Raspunzator {
public:
    virtual ~Raspunzator() = default;
    virtual Raspuns raspunde(const Mesaj& m) = 0;
    virtual QString alegeFisier(const CerereFisier& c) = 0;  // empty when cancelled
    // Not accepted unless an answerer has a print dialog.
    virtual AlegereTiparire alegeImprimanta(const CerereTiparire&) { return {}; }
    // The main window's status line ("" clears it); nowhere without windows.
    virtual void stare(const QString&) {}
};

// The caption every box carries (the main window's caption).
void seteazaTitlu(const QString& titlu);
QString titlu();

Raspuns arata(const QString& text, Butoane b = Butoane::Ok, Icon i = Icon::Nimic, const QString& titluPropriu = {});
inline Raspuns intreaba(const QString& text, Icon i = Icon::Intrebare) { return arata(text, Butoane::YesNo, i); }
// A question whose Yes discards the operator's work: No is the default answer.
Raspuns intreabaImplicitNu(const QString& text, Butoane b = Butoane::YesNo, Icon i = Icon::Intrebare);
QString alegeFisier(const CerereFisier& c);
AlegereTiparire alegeImprimanta(const CerereTiparire& c);
// A line in the main window's status line, "" to clear it: what was done or what is awaited.
void arataStare(const QString& text);

// Runs f once the handler running now has returned to the event loop that called it, or to an outer one: the
// action's chain of calls is over (a nested loop inside it, a box's or a wait's, does not end it).
void laSfarsitulActiunii(std::function<void()> f);
int actiuniNeincheiate();  // the waits above not yet run (tests: the next action begins after them)
// A box telling the operator the database's attachment broke (its text holds mesajLegaturaPierduta) is shown once
// per action: the later ones of the same action's chain are skipped, answered as raspunsImplicit.

// nullptr restores the default: the real dialogs once the program installed them, else no box at all.
void instaleazaRaspunzator(Raspunzator* r);
// The default answerer (the program's real dialogs); nullptr: no box at all.
void seteazaRaspunzatorDeBaza(Raspunzator* r);
// The answer that changes nothing: Ok, No or Cancel, whichever the box has (Abort for Abort/Retry/Ignore).
Raspuns raspunsImplicit(Butoane b);

// For tests: answers from a queue (with the queue empty: Ok, No or Cancel, whichever the box has),
// records every box shown and every file request.
class RaspunsScriptat : public Raspunzator {
public:
    RaspunsScriptat();
    ~RaspunsScriptat() override;
    RaspunsScriptat& raspuns(Raspuns r) {
        raspunsuri.append(r);
        return *this;
    }
    RaspunsScriptat& fisier(const QString& f) {
        fisiere.append(f);
        return *this;
    }
    RaspunsScriptat& imprimanta(const AlegereTiparire& a) {
        imprimante.append(a);
        return *this;
    }
    Raspuns raspunde(const Mesaj& m) override;
    QString alegeFisier(const CerereFisier& c) override;
    // the queued choices; with none queued the dialog is cancelled
    AlegereTiparire alegeImprimanta(const CerereTiparire& c) override;
    void stare(const QString& text) override { stari.append(text); }
    QString ultimulText() const { return afisate.isEmpty() ? QString() : afisate.last().text; }
    bool aAfisat(const QString& fragment) const;

    QList<Raspuns> raspunsuri;
    QStringList fisiere;
    QList<Mesaj> afisate;
    QList<CerereFisier> cereri;
    QList<AlegereTiparire> imprimante;
    QList<CerereTiparire> cereriTiparire;
    QStringList stari;  // every status line shown, "" for a clearing
};

}  // namespace mesaje
