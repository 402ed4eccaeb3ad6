#pragma once
#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;

// How every window talks to the system: Enter moves to the next field, entering a field selects its
// text, the hourglass, small screens, file tests, the common dialogs (through the messages service),
// the online test and a time-stamped trace line.
namespace modGeneral {

// Key codes the windows send (the classic virtual-key numbers).
namespace tasta {
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Jos = 40;
constexpr int F4 = 115;
}

// Sends one key press (or only a release) to the widget that has the keyboard focus.
void trimiteTasta(int codTasta, bool apasata);

// Selects the whole text of a line edit, editable combo box, spin box or text edit.
void selecteazaTot(QWidget* control);

// The keyboard habits of the program's windows, for every line edit, combo box, spin box, check box
// and option button inside a window: Enter moves the focus on as Tab does, entering a text field
// selects its whole text. A combo box marked with deschideListaLaEnter drops its list on Enter
// instead. Widgets marked with proprietateEnterPropriu (the date box) handle Enter themselves.
class ObiceiuriTastatura : public QObject {
    Q_OBJECT
public:
    explicit ObiceiuriTastatura(QObject* parinte = nullptr) : QObject(parinte) {}
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;
};
inline const char* const proprietateEnterPropriu = "tarveloEnterPropriu";
inline const char* const proprietateListaLaEnter = "tarveloListaLaEnter";
// Installs the habits on every such control inside `fereastra` (call after its controls exist;
// call again for controls added later: a control is never filtered twice).
void aplicaObiceiuriTastatura(QWidget* fereastra);
void deschideListaLaEnter(QComboBox* combo, bool da = true);
// F4 on a combo box: its list drops down.
void deschideLista(QComboBox* combo);

// The application's pointer becomes the hourglass until ascundeClepsidra (not counted: one call
// restores it whatever number of calls set it).
void arataClepsidra();
void ascundeClepsidra();

// A screen narrower than 1024 and lower than 768 pixels (both).
bool esteEcranMic(const QSize& ecran);
// On a small screen (the window's own, or `ecran` when given) the window moves to the top-left corner,
// or only to the top edge.
void aliniazaEcranMic(QWidget* fereastra, QSize ecran = {});
void aliniazaSusEcranMic(QWidget* fereastra, QSize ecran = {});

// The title of the program's active window ("" when none of its windows is active).
QString getTitluFereastraActiva();

// The working firm: the main window registers where its id is read ("" when no firm is selected).
void seteazaSursaFurnizorActiv(std::function<QString()> sursa);
// 1 after the message "Nu exista furnizor activ. ..." when no working firm is selected, else 0.
int faraFurnizorActiv();
// The caption of the document header frame for the series in its tag.
QString titluSerie(const QString& serie, bool esteAviz, bool bonFiscal);

// The setting LimbaDocument: 0 Romanian, 1 English, 2 French (0 when missing).
int getLimbaDocument();

// Paths may be Windows-style and relative to the program folder ("rpt\rpt_Chitanta.dat").
bool existaFisier(const QString& cale);
// A shipped file the program cannot run without: when missing, "Eroare fatala - lipsa fisier " and the
// path, then the program ends at once.
void verificaFisierObligatoriu(const QString& cale);
// Copies every file below `din` into `in`, keeping the sub-folders (made as needed).
void copiazaFolder(const QString& din, const QString& in);
// Creates the folder's last level when missing (the parent must exist); throws Eroare when it cannot.
void creeazaDirector(const QString& cale);

// The filter text of the dialogs: pairs of description and pattern, each followed by a NUL.
QString adaugaFiltru(const QString& filtru, const QString& descriere, const QString& model = QStringLiteral("*.*"));
QString taieLaNul(const QString& text);
// The open (or save) dialog through the messages service; "" when cancelled. `filtru` is a NUL-pair
// filter text and `indexFiltru` (from 1) the pair offered first; a saved name without an extension gets
// `extensieImplicita`.
QString alegeFisier(const QString& folderInitial = {}, const QString& filtru = {}, int indexFiltru = 1,
                    const QString& extensieImplicita = {}, const QString& numeInitial = {},
                    const QString& titlu = {}, bool deschide = true);

// The computer has a network interface up with an address other than the loopback.
bool esteConectatInternet();
// Reads an XML document from a file or an http(s) address (10 s limit); true when it was read and is
// well-formed. The caller parses `xml` (external entities are never resolved).
bool incarcaXml(const QString& sursa, QByteArray& xml);

// "hh:mm:ss:ms" of the clock, the milliseconds with at least two digits.
QString getOraExacta();
// Writes text + ": " + the time stamp + CR LF, from scratch or appended; throws Eroare when it cannot.
void scrieJurnal(const QString& cale, const QString& text, bool suprascrie);

}  // namespace modGeneral
