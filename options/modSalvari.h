#pragma once
#include <QDate>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include "core/copiebd.h"
#include "core/eroare.h"

class QThread;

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

// The archive's deflate level: the fastest, chosen by measure (bench_salvare); a database's pages shrink
// little more at higher levels, for several times the time.
inline constexpr int nivelCompresie = 1;

// A copy under way reports the percent done and the step's text; false stops it.
using ProgresSalvare = std::function<bool(int procent, const QString& etapa)>;
// A copy stopped at the operator's request.
struct SalvareAnulata : Eroare {
    SalvareAnulata() : Eroare(eroare::FaraNumar, QStringLiteral("Salvare anulata")) {}
};
// What a copy needs from the thread that owns the connection and the settings.
struct PregatireSalvare {
    QString tinta;  // the archive's whole path
    copiebd::Sursa sursa;
    qint64 marime = 0;   // the database's size, for the progress
    QString numeFisier;  // as asked, for the log
};
// Picks the target as salveazaBazaDate does (the missing-folder message included) and reads the
// connection. Throws Eroare.
PregatireSalvare pregatesteSalvare(const QString& numeFisier = {}, bool caleExplicita = false);
// The copy itself, on any thread; returns the archive written. Throws Eroare, SalvareAnulata when
// progres stopped it; nothing half-written is left at the target either way.
QString executaSalvare(const PregatireSalvare& p, const ProgresSalvare& progres = {});
// Logs a failed copy and shows "Eroare salvare de siguranta: " and its reason.
void raporteazaEsec(const std::exception& e, const QString& numeFisier);
// The message of a copy the operator stopped. A scheduled copy stays due: the message says it is made at the
// next start, and a line in the log keeps the cancel even when the message went by unread.
void anuntaAnulare(bool programata = false);

// One copy on a thread of its own, the window free meanwhile. Prepared at construction, on the calling
// thread (which throws Eroare as pregatesteSalvare); signals arrive on the thread that made it.
class SalvareInFundal : public QObject {
    Q_OBJECT
public:
    enum Rezultat { Reusita, Anulata, Esuata };
    explicit SalvareInFundal(const QString& numeFisier = {}, bool caleExplicita = false, QObject* parinte = nullptr);
    // A run still going is stopped and awaited.
    ~SalvareInFundal() override;
    void porneste();
    // Stops the run at its next step; it ends with Anulata unless its archive was already in place.
    void anuleaza();
    bool ruleaza() const;
    const PregatireSalvare& pregatire() const { return pregatire_; }
    // Called on the run's own thread at every step, before the stop is heard and the step signalled
    // (to watch a run in progress).
    std::function<void(int procent, const QString& etapa)> observator;

signals:
    void progres(int procent, const QString& etapa);
    // arhiva set when Reusita; numar and descriere the failure's when Esuata.
    void terminata(int rezultat, const QString& arhiva, long numar, const QString& descriere);

private:
    PregatireSalvare pregatire_;
    QThread* fir_ = nullptr;
    std::atomic<bool> anulata_{false};
    int ultimulProcent_ = -1;
    QString ultimaEtapa_;
};

// One safety copy, on the calling thread; returns the archive written. numeFisier empty: today's "yyyyMMdd.zip" in the
// backup folder; otherwise a file name in that folder, or with caleExplicita the whole target path. Throws Eroare on
// any failure; nothing half-written is left at the target.
QString salveazaBazaDate(const QString& numeFisier = {}, bool caleExplicita = false);

// As salveazaBazaDate, with a failure logged and shown as "Eroare salvare de siguranta: " and its reason.
bool salveazaBazaDateCuMesaj(const QString& numeFisier = {}, bool caleExplicita = false);

// Whether the schedule asks for a copy today: SalvariSiguranta "True" and either no successful copy yet
// (UltimaSalvare) or, by FrecventaSalvari, 1 none today, 2 none since the last Monday, 3 none since the
// 1st of the month.
bool salvareScadenta(const QDate& azi);
// Records `zi` as the day of the last scheduled copy that succeeded.
void inregistreazaSalvareProgramata(const QDate& zi);
// The scheduled copy at start-up; UltimaSalvare is written only after a copy succeeded, so a failed one
// is tried again at the next start.
void verificaSalvareAutomata();

// The target the operator picks for "Salveaza acum baza de date" (any path); "" after a cancel.
QString alegeDestinatie();
// "Salveaza acum baza de date": asks where (any path), then copies there. False after a cancel or a
// failure (the failure already shown).
bool salveazaAcum();

}  // namespace modGeneral
