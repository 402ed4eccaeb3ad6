#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QObject;
class QWidget;

// Every message box, question and file or folder dialog of the program goes through here,
// titled with the main window's caption. Tests install a scripted answerer.
namespace mesaje {

enum class Butoane { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
// Every box shows an icon. Implicit: the caller names none, and the box takes its kind's (iconAles).
enum class Icon { Implicit, Informatie, Intrebare, Atentie, Critic };
// Values as the classic message-box answers, so stored habits and comparisons read alike.
enum Raspuns { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Mesaj {
    QString text;
    QString titlu;
    Butoane butoane = Butoane::Ok;
    Icon icon = Icon::Implicit;
    bool implicitNu = false;  // Enter answers No: a question whose Yes discards work
    // shown without the operator's action: keys typed for the window under it in its first moments do not answer it
    bool faraTaste = false;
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
    // A wait on the server shown while it lasts ("" ends it); nothing without windows.
    virtual void asteapta(const QString&) {}
};

// The icon a box shows: the one asked for, else its kind's: a question's (buttons other than Ok), a report's
// (Informatie), or, for a failure (`eroare`), the critical one.
Icon iconAles(Butoane b, Icon i, bool eroare = false);

// The caption every box carries (the main window's caption).
void seteazaTitlu(const QString& titlu);
QString titlu();

// A report (an Ok box) shown while a broken attachment's error (EroareConexiune) is handled, in its catch, is that
// error's box: see arataEroare.
Raspuns arata(const QString& text, Butoane b = Butoane::Ok, Icon i = Icon::Implicit, const QString& titluPropriu = {});
// A box reporting the failure `e` (the text holds its description). A broken attachment's (EroareConexiune) is told
// once per action: the later ones of the same action are skipped, answered as raspunsImplicit. An operation not made
// (EroareNefacuta: a write cut at its bound) is told in its own words alone, with the warning icon.
Raspuns arataEroare(const QString& text, const std::exception& e, Butoane b = Butoane::Ok, Icon i = Icon::Implicit);
inline Raspuns intreaba(const QString& text, Icon i = Icon::Intrebare) { return arata(text, Butoane::YesNo, i); }
// A report no input of the operator asked for (what the server answered later): keys typed for the form under it do
// not close it unread (they reach the form once it closed), and its text stays on the status line too (the main
// window's at once, a window's own once the action that reported it has ended: `laRaportNeasteptat`).
Raspuns arataNeasteptat(const QString& text, Icon i = Icon::Informatie);
// `arata` puts such a report's text on the status line of `fereastra`'s own, while `fereastra` lives.
void laRaportNeasteptat(QObject* fereastra, std::function<void(const QString&)> arata);
// A question whose Yes discards the operator's work, or deletes or changes what is stored: No is the default answer.
Raspuns intreabaImplicitNu(const QString& text, Butoane b = Butoane::YesNo, Icon i = Icon::Intrebare,
                           const QString& titluPropriu = {});
QString alegeFisier(const CerereFisier& c);
AlegereTiparire alegeImprimanta(const CerereTiparire& c);
// A line in the main window's status line, "" to clear it: what was done or what is awaited.
void arataStare(const QString& text);
// A wait on the server that lasts (a write on rows another operation holds), while the UI thread waits between its
// tries: `text` shown over the windows, which are painted meanwhile, and the keys typed kept from them; each call lets
// the event loop run a moment. "" ends it.
void arataAsteptarea(const QString& text);

// The operator's action: what one input (a click, a key, delivered to a widget) sets going, up to its handler's
// return to the event loop that ran it. A nested loop inside it (a box's, a wait's, a modal window's) does not end it,
// but an input handled there is an action of its own, and so is each later input: a window the action opened
// serves the operator as the main window does. Once that loop ends the outer action is the one running again. A
// handler no input started (a timer's, the start's, a test's call) is an action that ends as it returns.
// What an action noted of itself, forgotten when it ends; only the UI thread has actions.
enum class Semn : unsigned {
    LegaturaSpusa = 1,  // the operator was told the database's attachment broke
    FaraReatasare = 2,  // the program's connection attaches no more in it
};
bool areSemn(Semn s);
void puneSemn(Semn s);
int actiuniNeincheiate();  // marked actions whose end was not seen yet (tests: the next action begins after them)
// An input of the operator, about to be delivered to a widget (the application's notify): it begins an action.
void intrareOperator();
// Runs `f` once the current action has ended (what needs the next action's connection, attached again after a
// break); at once where there is no application.
void laSfarsitulActiunii(std::function<void()> f);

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
    void asteapta(const QString& text) override { asteptari.append(text); }
    QString ultimulText() const { return afisate.isEmpty() ? QString() : afisate.last().text; }
    bool aAfisat(const QString& fragment) const;

    QList<Raspuns> raspunsuri;
    QStringList fisiere;
    QList<Mesaj> afisate;
    QList<CerereFisier> cereri;
    QList<AlegereTiparire> imprimante;
    QList<CerereTiparire> cereriTiparire;
    QStringList stari;      // every status line shown, "" for a clearing
    QStringList asteptari;  // every wait shown, "" for its end
};

}  // namespace mesaje
