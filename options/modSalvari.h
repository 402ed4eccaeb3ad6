#pragma once
#include <QDate>
#include <QString>

// Safety copies of the database: on demand, on the schedule at start-up and before a schema upgrade.
// Every copy is Firebird's own backup of the database in use (the embedded file or the server's),
// restored as "date.fdb" and zipped alone; never the live file as it lies on disk.
namespace modGeneral {

// The private work folders of a copy under way begin so, followed by the computer's name, the process's
// mark and a random part.
inline const QString prefixFolderLucru = QStringLiteral(".tarvelo-salvare-");
// The process's id and its start time ("1234-567890"); "" when the process is gone.
QString marcaProces(qint64 pid);
// Removes from `folder` the work folders that copies of this computer left when they were killed.
void curataSalvariNeterminate(const QString& folder);

// True when the folder exists ("\" or "/" at its end accepted).
bool existaDirector(const QString& folder);

// The folder of the automatic copies: the setting DestinatieSalvari, or the program folder when the
// setting is empty or names no folder (after saying so).
QString folderSalvari();

// Zips the one file `sursa` under its bare name into a new archive at `destinatie` (".zip" added when
// the name has no extension), readable by its owner only. An archive of that name is replaced only by
// a complete new one. Throws Eroare with the zip library's message when it fails.
QString arhiveaza(const QString& sursa, const QString& destinatie);

// One safety copy; returns the archive written. numeFisier empty: today's "yyyyMMdd.zip" in the backup
// folder; otherwise a file name in that folder, or with caleExplicita the whole target path.
// Throws Eroare on any failure; nothing half-written is left at the target.
QString salveazaBazaDate(const QString& numeFisier = {}, bool caleExplicita = false);

// As salveazaBazaDate, with a failure logged and shown as "Eroare salvare de siguranta: " and its reason.
bool salveazaBazaDateCuMesaj(const QString& numeFisier = {}, bool caleExplicita = false);

// Whether the schedule asks for a copy today: SalvariSiguranta "True" and either no successful copy yet
// (UltimaSalvare) or, by FrecventaSalvari, 1 none today, 2 none since the last Monday, 3 none since the
// 1st of the month.
bool salvareScadenta(const QDate& azi);
// The scheduled copy at start-up; UltimaSalvare is written only after a copy succeeded, so a failed one
// is tried again at the next start.
void verificaSalvareAutomata();

// "Salveaza acum baza de date": asks where (any path), then copies there. False after a cancel or a
// failure (the failure already shown).
bool salveazaAcum();

}  // namespace modGeneral
