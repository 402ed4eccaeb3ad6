#pragma once
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include "core/mesaje.h"

// A second workstation: another connection, under its own name, to the database `conexiune` has
// open (same file or server, same user). Closed and removed on destruction.
class StatieSecundara {
public:
    explicit StatieSecundara(const QString& nume = QStringLiteral("statia2"));
    // The same, made on a thread of its own (which uses it alone): to the database `sursa`, a connection of another
    // thread, names.
    StatieSecundara(const QString& nume, const QSqlDatabase& sursa);
    ~StatieSecundara();
    QSqlDatabase db() const;
    bool deschisa() const;
    QString eroare() const;  // why it did not open
    const QString& nume() const { return nume_; }
    StatieSecundara(const StatieSecundara&) = delete;
    StatieSecundara& operator=(const StatieSecundara&) = delete;

private:
    QString nume_;
};

// Rows another workstation holds in a transaction of its own, from a thread of its own: a write of the program that
// waits for them without a bound then holds up the test only until `msCelMult` has passed (the holder lets go by
// itself), never for good. `sql` (an update, insert or delete, its values bound) runs in the holder's transaction; the
// holder rolls back when the test lets go or at the deadline, whichever comes first.
class RanduriTinute {
public:
    RanduriTinute(const QString& sql, const QVariantList& valori, int msCelMult = 30000);
    ~RanduriTinute();                    // lets go and waits for its thread
    bool tine() const { return tine_; }  // the statement changed a row and its transaction is open
    // let go at the deadline, not by the test: whoever waited for the rows waited as long as they were held
    bool expirat() const { return expirat_; }
    void elibereaza();  // returns once the holder's transaction has rolled back
    RanduriTinute(const RanduriTinute&) = delete;
    RanduriTinute& operator=(const RanduriTinute&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool eliberat_ = false;
    std::atomic<bool> tine_{false}, expirat_{false};
    std::thread fir_;
};

// Rows another desk changes in a transaction of its own, from a thread of its own, committed as soon as a statement of
// another attachment that begins with `inceput` runs (it waits on them, or is about to meet them): that desk's commit
// placed inside this desk's statement, after its snapshot began. Committed at `msCelMult` at the latest; `comisaLa()`
// tells whether it was the statement that set it off.
class ComitereLaInstructiune {
public:
    ComitereLaInstructiune(const QString& sql, const QVariantList& valori, const QString& inceput,
                           int msCelMult = 30000);
    ~ComitereLaInstructiune();  // waits for its thread
    bool tine() const { return tine_; }
    bool comisaLa() const { return comisaLa_; }
    ComitereLaInstructiune(const ComitereLaInstructiune&) = delete;
    ComitereLaInstructiune& operator=(const ComitereLaInstructiune&) = delete;

private:
    std::atomic<bool> tine_{false}, comisaLa_{false};
    std::thread fir_;
};

// Another desk's write `sql` (its values bound) that meets rows this desk's open transaction holds, from a thread and
// connection of its own, in a transaction without a lock time-out: it waits on those rows as long as they are held,
// then commits. The constructor returns once the statement is seen running in the server's monitoring tables (at
// `msCelMult` at the latest), so that this desk's next statement meets that write under way; the destructor waits for
// it to end (this desk's transaction must end first).
class ScriereInAsteptare {
public:
    ScriereInAsteptare(const QString& sql, const QVariantList& valori, int msCelMult = 30000);
    ~ScriereInAsteptare();
    bool vazuta() const { return vazuta_; }            // seen running before the constructor returned
    const QString& eroare() const { return eroare_; }  // its statement's or commit's failure, once ended
    ScriereInAsteptare(const ScriereInAsteptare&) = delete;
    ScriereInAsteptare& operator=(const ScriereInAsteptare&) = delete;

private:
    std::atomic<bool> vazuta_{false};
    QString eroare_;
    std::thread fir_;
};

// Rows another desk holds while this desk's bounded write waits on them, the verdict taken at the event it judges and
// never at a time a loaded machine may overrun: held until the write's wait is shown, then let go there
// (`Apoi::Elibereaza`: the write goes on and goes through) or held on (`Apoi::Tine`: the write's bound passes and it
// is cut, its wait shown first; the rows are let go when this ends). The writes' bound is `secunde` while it lives.
// The test's answerer `r` hears every box and wait as without it, and is put back at the end.
class TinuteLaAsteptare {
public:
    enum class Apoi { Elibereaza, Tine };
    TinuteLaAsteptare(mesaje::RaspunsScriptat& r, const QString& sql, const QVariantList& valori, Apoi apoi,
                      int secunde = 2);
    ~TinuteLaAsteptare();
    bool tine() const { return randuri_.tine(); }  // the statement changed a row and its transaction is open
    bool asteptareVazuta() const { return vazuta_; }
    // the rows were held for as long as the write waited: never let go at their holder's deadline
    bool laTimp() const { return !randuri_.expirat(); }
    TinuteLaAsteptare(const TinuteLaAsteptare&) = delete;
    TinuteLaAsteptare& operator=(const TinuteLaAsteptare&) = delete;

private:
    struct Intermediar : mesaje::Raspunzator {
        mesaje::RaspunsScriptat* r = nullptr;
        std::function<void()> laAsteptare;
        mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override { return r->raspunde(m); }
        QString alegeFisier(const mesaje::CerereFisier& c) override { return r->alegeFisier(c); }
        mesaje::AlegereTiparire alegeImprimanta(const mesaje::CerereTiparire& c) override {
            return r->alegeImprimanta(c);
        }
        void stare(const QString& text) override { r->stare(text); }
        void asteapta(const QString& text) override;
    };
    mesaje::RaspunsScriptat& r_;
    RanduriTinute randuri_;
    Intermediar intermediar_;
    int secundeVechi_;
    bool vazuta_ = false;
};

// What a write cut at its bound leaves on screen: the wait box shown, then closed, and `casete` boxes in all (a
// question asked before it included), the last naming `cauza`.
::testing::AssertionResult taiereaSpusa(const mesaje::RaspunsScriptat& r, const QString& cauza, int casete);
