#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace bd {

// A plain SELECT read in a read-only snapshot transaction (its own, or one the caller holds for many reads),
// through the client library on the connection's attachment. The driver starts a read-write transaction for
// every statement run outside a transaction, and its commit writes database pages; a read-only one writes none.
// Values come back as the driver gives them (types, NULLs, numeric scale), so a reader cannot tell the two apart.
// A text is prepared once per attachment and run again by later reads in any transaction; the statements
// kept for a connection go when it closes or its tables change (uita).
class CitireNativa {
public:
    using Tranzactie = quintptr;  // the client library's handle; 0 none

    // The statement run and its first row fetched; null when it is no plain read, uses a type left to the
    // driver, or fails (the caller then runs it through the driver, which reports the failure as always). A text
    // value longer than its parameter answers no rows (see textPreaLung).
    // In `tranzactie` when given (begun by incepeCitire), else in one of its own.
    static std::unique_ptr<CitireNativa> deschide(QSqlDatabase db, const QString& sql, const QVariantList& valori,
                                                  Tranzactie tranzactie = 0);
    // A read whose text value is longer than its parameter (its trailing blanks aside) answers no rows: it equals,
    // starts or contains nothing of the column the parameter stands for, where the engine refuses the read.
    // This tells it for a read the driver runs (in a transaction of the driver's).
    static bool textPreaLung(QSqlDatabase db, const QString& sql, const QVariantList& valori);
    // A read-only snapshot on the connection's attachment for many reads; 0 when it cannot begin.
    static Tranzactie incepeCitire(QSqlDatabase db);
    static void terminaCitire(Tranzactie tranzactie);
    // A read-only read-committed transaction kept on the connection's attachment, begun at its first use: each
    // read in it sees what is committed as it runs. Beginning no transaction per run of reads, it makes the
    // engine write no header page for one. It ends with uita. 0 when it cannot begin.
    static Tranzactie citireComisa(QSqlDatabase db);
    // The statements kept for the connection are let go, and its kept transaction ended (before it closes, or
    // when its tables change).
    static void uita(const QString& conexiune);
    ~CitireNativa();
    CitireNativa(const CitireNativa&) = delete;
    CitireNativa& operator=(const CitireNativa&) = delete;

    bool next();  // false past the last row and on a failed fetch
    QVariant valoare(int index) const;
    const QSqlRecord& coloane() const { return coloane_; }
    int randuriCitite() const { return randuri_; }
    const QSqlError& eroare() const { return eroare_; }  // a fetch that failed after the first row

private:
    CitireNativa() = default;
    struct Stare;
    std::unique_ptr<Stare> s_;
    QSqlRecord coloane_;
    QVariantList rand_;
    bool areRandInainte_ = false;  // the first row, fetched at open, not yet handed out
    bool sfarsit_ = false;
    int randuri_ = 0;
    QSqlError eroare_;
};

}  // namespace bd
