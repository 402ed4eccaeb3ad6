#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include "core/eroare.h"

// The one program-wide connection `conexiune` to "date.fdb" (embedded for a local path, a Firebird
// server for host/port:folder) and the helpers every module sends its SQL through.
// Every value goes in as a bound parameter (?); table and column names only from fixed names in code.
namespace bd {

inline const QString numeConexiune = QStringLiteral("conexiune");
// The program's connection. A statement that finds its attachment broken (the server restarted, the network
// dropped the link, an administrator ended it) closes it, lets the workers' kept attachments go and throws
// EroareConexiune; the rest of that action fails at once, and the first call of the next action attaches again
// with the same parameters. A statement on another connection that finds its attachment broken closes that one.
QSqlDatabase conexiune();
// The program's connection is closed after its attachment broke and not yet attached again.
bool legaturaPierduta();
// A connection opened or closed on purpose forgets the break.
void uitaLegaturaPierduta();
// Runs `f` each time the program's connection has attached on the UI thread (the start's open, and the first
// statement after a break), before the statement that attached it: what the desk must ask the server before any
// other work of the action (the writes whose outcome a break hid). Not run again from inside itself.
void laAtasare(std::function<void(QSqlDatabase)> f);
// A second connection named `nume` to the database `sursa` has open (same file or server, user and
// options), opened: the editor's edit lock, a second workstation, tests. An open one of that name to
// the same database is handed back as it is. Throws EroareBd when it does not open. Use it on the
// thread that made it; inchideConexiuneNoua closes and removes it.
QSqlDatabase conexiuneNoua(const QString& nume, QSqlDatabase sursa = conexiune());
void inchideConexiuneNoua(const QString& nume);
// Closes a connection with what the driver keeps of its attachment: the native reads' statements and the driver's
// own transaction, rolled back first. A close alone leaves that transaction's handle in the driver, which then
// begins no other on any later attachment (a write cut by a broken link would stop every write after it).
void inchide(QSqlDatabase db);

struct InterogarePregatita;
class CitireNativa;
class Tranzactie;

// One statement with its values, read by field name. Throws EroareBd on failure.
// Inside a Tranzactie a statement is prepared once and run again for every later use of the same text in that
// transaction (a registration's lines); outside one, a SELECT reads in a read-only transaction of its own, which
// writes no database page, and any other statement runs in the driver's own transaction (inside a bounded write, in a
// Tranzactie of its own, committed as the driver's would be: its waits are bounded as the write's are).
class Interogare {
public:
    explicit Interogare(const QString& sql, const QVariantList& valori = {});
    Interogare(QSqlDatabase db, const QString& sql, const QVariantList& valori = {});  // on another connection
    ~Interogare();
    Interogare(const Interogare&) = delete;
    Interogare& operator=(const Interogare&) = delete;
    // false past the last row; a fetch that fails throws (EroareConexiune on a broken attachment, else EroareBd)
    bool next();
    QVariant valoare(const QString& camp) const;  // case-insensitive field name
    QVariant valoare(int index) const;
    QString text(const QString& camp) const;      // NULL reads as ""
    qlonglong intreg(const QString& camp) const;  // NULL reads as 0
    double numar(const QString& camp) const;      // NULL reads as 0
    bool esteNull(const QString& camp) const;
    int randuriAfectate() const;
    QSqlRecord coloane() const;  // the columns' names and types
    QSqlError eroare() const;    // why next() stopped early, NoError at the end of the rows
    void termina();              // the rows are no longer wanted: the statement's transaction ends now

private:
    void terminaProprie();
    std::unique_ptr<Tranzactie> proprie_;             // the statement's own transaction inside a bounded write
    std::shared_ptr<InterogarePregatita> pregatita_;  // the transaction's statement, held while this one runs it
    std::unique_ptr<QSqlQuery> propriu_;              // a statement of its own otherwise
    std::unique_ptr<CitireNativa> nativ_;             // or a read outside any transaction
    QSqlDatabase db_;
    QString sql_;
    QSqlQuery* q_ = nullptr;
    // the columns, read once: the driver describes every column again on each record()
    mutable QSqlRecord coloane_;
    mutable bool areColoane_ = false;
    // a name's column, found once per statement: a reader asks the same names at every row
    mutable QHash<QString, int> indici_;
};

// Another workstation changed a row this transaction writes or locks (an update conflict, a deadlock, a
// lock conflict): what was read is stale and the transaction is lost. A unique-key violation is not one.
bool esteConflictActualizare(const std::exception& e);
// A unique key the statement could not take because a committed row holds it: a rule the database keeps (one code,
// one name), which the writer tells in its own words.
bool esteCheieLuata(const std::exception& e);
// A foreign key the statement broke (the engine checks it against every transaction's work): `cheie` the key's name
// in upper case (fk_<table>_<column>, sql/schema.sql), `stergere` true when a row still named was to be deleted, false
// when the row written names one that is gone. Nothing when the failure is no such violation.
struct CheieStraina {
    QString cheie;
    bool stergere = false;
};
std::optional<CheieStraina> cheieStraina(const std::exception& e);

int executa(const QString& sql, const QVariantList& valori = {});      // rows affected
QVariant scalar(const QString& sql, const QVariantList& valori = {});  // first column of first row; invalid when none
qlonglong insereaza(const QString& sqlReturning, const QVariantList& valori = {});  // INSERT ... RETURNING id
// The same on another connection (a lock's, a second workstation's).
int executa(QSqlDatabase db, const QString& sql, const QVariantList& valori = {});
QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& valori = {});
qlonglong insereaza(QSqlDatabase db, const QString& sqlReturning, const QVariantList& valori = {});

// Begins a transaction on the connection (`conexiune` by default); rolls back on destruction unless
// committed. Prepare statements after the guard exists: they then run inside it. Begun inside a bounded write
// (cuAsteptareLimitata), its waits on rows another transaction holds are ended by the engine after a second.
// A guard made while another guard holds the connection's transaction open joins it: its commit does
// nothing, the outer guard decides. A joined guard ended uncommitted (destroyed or rolled back) marks
// the transaction failed: the outer commit then rolls back and throws instead of committing half the work.
// A Tranzactie is open on the connection (a new one would join it).
bool tranzactieDeschisa(QSqlDatabase db);
// A transaction begun on the driver itself (QSqlDatabase::transaction), outside the guards: while it is
// declared open, reads on the connection run in it and not in a read-only transaction of their own.
void declaraTranzactieDriver(QSqlDatabase db, bool deschisa);

// A run of reads (a report's drawing) in one read-only snapshot that writes nothing: while it is open and no
// other transaction is, every SELECT on the connection reads in it. A statement the native reader leaves to
// the driver begins a driver transaction, rolled back at the end, in which the statements after it run.
// Made while a transaction is open, it leaves the reads to that one.
// `Comis`: each read sees what is committed as it runs, in the transaction kept on the attachment for it
// (CitireNativa::citireComisa): a check that the writing transaction repeats begins no transaction of its own.
enum class VedereCitire { Instantaneu, Comis };
class CitireComuna {
public:
    explicit CitireComuna(QSqlDatabase db = conexiune(), VedereCitire vedere = VedereCitire::Instantaneu);
    ~CitireComuna();
    CitireComuna(const CitireComuna&) = delete;
    CitireComuna& operator=(const CitireComuna&) = delete;

private:
    QSqlDatabase db_;
    bool proprie_ = false;
    bool pastrata_ = false;  // the attachment's kept transaction: it stays open
};

// Rows of a text key inserted, each claiming its key, all in one transaction and one commit, within one deadline of
// `secunde` for rows of the same keys other transactions still hold (the driver's transactions wait for as long as
// those live), the wait shown once it passed a second. `sql` is an insert with the key as its one parameter. Facuta:
// claimed; Existenta: a committed row holds the key (or the key was held and the holder ended); Ocupata: a live
// transaction still held it when the deadline came. A broken attachment throws EroareConexiune, any other failure
// EroareBd.
enum class Revendicare { Facuta, Existenta, Ocupata };
QList<Revendicare> insereazaChei(QSqlDatabase db, const QString& sql, const QStringList& chei, int secunde);

// Who holds the rows a bounded write waited for, as far as the desk can tell from the row: another operation (of this
// desk or another), this desk's link lost earlier (its attachment, which the server keeps with its transaction), or
// either of them (the engine did not name the holder, or the server could not be asked).
enum class Detinator { AltaOperatie, LegaturaPierduta, Nestiut };
// A write met another desk's change under way that it must let end first (a product's code change or delete, told by
// its mark): its try ended there, nothing of it kept. A bounded write waits for it as for a held row (shown in the
// words `motiv`, within its bound, `incheiata()` asked, in a read of its own, until that change is over) and then runs
// the write again; cut at its bound, it rises as this error, whose words say what holds the write and when to make it
// again.
struct SchimbareInCurs : EroareNefacuta {
    QString motiv;
    std::function<bool()> incheiata;
    SchimbareInCurs(const QString& motiv, const QString& cauza, const QString& cand, std::function<bool()> f)
        : EroareNefacuta(eroare::DateOcupate, cauza, cand,
                         QStringLiteral("Nu s-a facut nimic: repetati operatia ") + cand + u'.'),
          motiv(motiv),
          incheiata(std::move(f)) {}
};
// How many times `db`'s attachment waited on a row another transaction held (the engine's own count), read in a look
// of its own; nothing when it cannot be read.
std::optional<qint64> asteptariAtasare(QSqlDatabase db);
// A statement of a bounded write failed on a foreign key another desk's row meets (`inainte`: the attachment's waits,
// asteptariAtasare, read before the statement). The engine ends its wait on a row not committed yet with the same words
// as it refuses one committed since: when the statement waited (or that cannot be told) the try ends there as a wait on
// a held row, counted against the write's bound, shown, and run again; else this returns (a row committed since the
// write's view began: the writer runs again at once). Outside a bounded write limited in the engine it returns.
void cheieAsteptata(QSqlDatabase db, std::optional<qint64> inainte);
// Runs the write `f` on `db` so that it waits at most `secunde` in all on rows other transactions hold. Its
// transactions have each such wait ended by the engine after a second: a statement so ended ends the try (`f`'s
// transaction rolls back), the wait is shown from its first second and counted each second with its bound and what
// holds the rows (mesaje::arataAsteptarea, the windows painted and the keys typed kept from them) and `f` runs again,
// until it ends or the bound is reached: true then, the write cut and nothing of it kept, `detinator` the holder of
// its last wait. A try that met another desk's change under way (SchimbareInCurs) waits for its end the same way, a
// second at most before it counts, and runs again; cut at the bound while that change still runs, the SchimbareInCurs
// rises instead of a true. A statement that does not wait on another's row is never cut,
// however long it works. `f` must begin and end its own transaction and ask nothing. Inside a transaction already open
// on `db` (not begun so), or where the driver's transaction cannot be begun so, it runs once and a statement still
// under way at the bound is cancelled (a commit never). `msAsteptate`: how long it waited.
bool cuAsteptareLimitata(QSqlDatabase db, int secunde, const std::function<void()>& f, qint64* msAsteptate = nullptr,
                         Detinator* detinator = nullptr);
// The text the wait shows after `ms` of it, at most `msLimita` in all (`motiv`: what is awaited).
QString textAsteptare(qint64 ms, qint64 msLimita, const QString& motiv = asteptare::altaOperatie().motiv());
// What a bounded write waits for, in the wait's words, by who holds its rows.
QString motivAsteptare(Detinator d);

// The program's connection to a server: its attachment is noted at each attach (its id, process and start, which no
// other attachment shares, and the database's identity). When its link breaks, the server keeps that attachment, and
// the rows its transaction holds, until it notices (hours on a link that vanished); the desk keeps it noted in the
// program folder (core/atasaripierdute.h) and ends it itself as soon as it reaches the server again (the next attach,
// this run's or the next start's, before the writes pending since the break are asked for; the check right after a
// loss), only the attachment that matches it whole, which rolls its transaction back: a commit still on its way then
// fails. Niciuna: none to end; Terminata: ended (or already gone); Ramasa: one could not be ended (refused, or still
// there after a few seconds), its rows may still be held. A failed end is told in error.log once in a run; one the
// link breaking again cut (the server stopping or restarting ends that attachment too) as looked at again at the next
// attach.
enum class AtasarePierduta { Niciuna, Terminata, Ramasa };
AtasarePierduta terminaAtasarilePierdute(QSqlDatabase db);
// A noted lost attachment of this desk to the database of the program's connection is still on the server with a
// transaction open that may write, so it may hold the rows a write waited for: the server is asked (on the UI thread,
// each look a snapshot of its own; one found gone is let go). False when none is; true, as noted, when the server
// cannot be asked.
bool atasarePierdutaRamasa();

class Tranzactie {
public:
    Tranzactie();
    explicit Tranzactie(QSqlDatabase db);
    ~Tranzactie();
    void commit();
    void rollback();
    bool esteInclusa() const { return inclusa_; }  // joined an open transaction
    Tranzactie(const Tranzactie&) = delete;
    Tranzactie& operator=(const Tranzactie&) = delete;

private:
    void termina(bool reusit);
    QSqlDatabase db_;
    bool activa_ = false;
    bool inclusa_ = false;
    bool limitata_ = false;  // begun by a bounded write, its waits ended by the engine (core/tranzactiedriver.h)
    bool nativa_ = false;    // the driver's, committed natively (core/tranzactiedriver.h)
};

// The embedded engine opens a database file (and its lock files) without closing them at exec, and holds an
// exclusive lock on the file's open description: a process started while it is open (by the program, or by a
// library it uses) would keep that lock past the program's close, and the next attach of the same file (the start
// after the first start made it) would fail until that process ended. Every descriptor of this process is marked to
// close at exec; run after each attach or creation the program makes.
void descriptoriFaraMostenire();

// Creates a new empty database file (UTF8, dialect 3) and loads the scripts into it.
// `tinta` is a local path, or host/port:path for a server. Throws Eroare on failure.
void creeazaBazaDate(const QString& tinta, const QString& utilizator, const QString& parola);
// Runs an SQL script (isql style: ';' ends a statement, SET TERM changes it) on `conexiune`.
void ruleazaScript(const QString& fisierScript);
QStringList imparteScript(const QString& text);

// The scripts a new "date.fdb" is made from, in order (the stock program's tables included unless told).
QStringList scripturiSchema(bool cuTabeleGestiune = true);

}  // namespace bd

namespace modBazaDate {

// Connection string parts, as stored in ConnectionString (DRIVER;UID;PWD;DBNAME;CLIENT).
struct PartiConexiune {
    QString utilizator, parola, dbname;
    bool server = false;
    QString host;
    int port = 3050;
    QString cale;   // local: absolute path; server: the path on the server
    QString refuz;  // why the string cannot be opened as it stands ("portul ..."), "" when it can
};
PartiConexiune parseaza(const QString& sir);
QString valoareCheie(const QString& sir, const QString& cheie);  // "" when the key is absent

extern bool conexiuneDeschisa;

// The outcome of opening the connection: true, or the engine's error number and its description.
struct RezultatConectare {
    bool reusita = false;
    long numar = 0;
    QString descriere;  // in the operator's words
    QString textMotor;  // the engine's own text of a refusal, for the error log only
    explicit operator bool() const { return reusita; }
};

RezultatConectare deschideConexiune(const QString& sir);
// Begins the open of `sir` on a worker thread, so that the UI goes on meanwhile (the splash while the engine
// attaches); the next deschideConexiune of the same string takes its result, and one of another string or
// inchideConexiune lets it go first. Nothing touches the program's connection in between.
void incepeDeschidereaConexiunii(const QString& sir);
// A local database that the embedded engine of another process holds open (a second start of the
// program over the same folder): the engine's lock on the file, held while this process has it closed. False for a
// server's database.
bool bazaLocalaFolositaDeAltProces(const QString& sir);
inline const QString mesajProgramPornit = QStringLiteral(
    "Tarvelo este deja pornit pe acest calculator!\r\n"
    "Baza de date locala este folosita de programul deschis. Reveniti la fereastra lui "
    "sau inchideti-l inainte de a-l porni din nou.");
bool inchideConexiune();
void salveazaSetariConexiune(bool server, const QString& host, const QString& port, const QString& folder);
void citesteSetariConexiune(QString& host, QString& port, QString& folder);
QString getConexiuneDateReale();
QString getConexiuneRaport();
// Pure forms of the rewrites, on a given stored string (for the settings-based ones above).
QString rescrieConexiune(const QString& sir, bool server, const QString& host, const QString& port,
                         const QString& folder);
void imparteConexiune(const QString& sir, QString& host, QString& port, QString& folder);
QString conexiuneRaport(const QString& sir, const QString& folderProgram);

// The caller's condition uses ? for its values.
bool existaValoare(const QString& coloana, const QString& tabela, const QString& conditie,
                   const QVariantList& valori = {});
bool esteUltimulId(qlonglong id, const QString& tabela);
qlonglong numaraInregistrari(const QString& tabela);
bool existaTabela(const QString& tabela);
bool existaColoana(const QString& tabela, const QString& coloana);

}  // namespace modBazaDate
