#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// File tests, the common dialogs (through the messages service), the online test and a time-stamped
// trace line.
namespace modGeneral {

// The working firm is the session's: 1 after the message "Nu exista furnizor activ. ..." when no working firm is
// selected, else 0.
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
// `copiaza` copies one file (QFile::copy when empty, which syncs each file to the disk).
void copiazaFolder(const QString& din, const QString& in,
                   const std::function<bool(const QString&, const QString&)>& copiaza = {});
// Creates the folder's last level when missing (the parent must exist); throws Eroare when it cannot.
void creeazaDirector(const QString& cale);

// The filter text of the dialogs: pairs of description and pattern, each followed by a NUL.
QString adaugaFiltru(const QString& filtru, const QString& descriere, const QString& model = QStringLiteral("*.*"));
QString taieLaNul(const QString& text);
// The open (or save) dialog through the messages service; "" when cancelled. `filtru` is a NUL-pair
// filter text and `indexFiltru` (from 1) the pair offered first; a saved name without an extension gets
// `extensieImplicita`.
QString alegeFisier(const QString& folderInitial = {}, const QString& filtru = {}, int indexFiltru = 1,
                    const QString& extensieImplicita = {}, const QString& numeInitial = {}, const QString& titlu = {},
                    bool deschide = true);

// The computer has a network interface up with an address other than the loopback.
bool esteConectatInternet();
// Reads an XML document from a file or an http(s) address (10 s limit); true when it was read and is
// well-formed. The caller parses `xml` (external entities are never resolved).
bool incarcaXml(const QString& sursa, QByteArray& xml);

// "hh:mm:ss:ms" of the clock, the milliseconds with at least two digits.
QString getOraExacta();
// Writes text + ": " + the time stamp + CR LF, from scratch or appended (a link at the name is replaced, never
// written through); throws Eroare when it cannot.
void scrieJurnal(const QString& cale, const QString& text, bool suprascrie);

}  // namespace modGeneral
