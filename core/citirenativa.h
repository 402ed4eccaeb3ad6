#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace bd {

// A plain SELECT read in a read-only snapshot transaction of its own, through the client library on the
// connection's attachment. The driver starts a read-write transaction for every statement run outside a
// transaction, and its commit writes database pages; a read-only one writes none.
// Values come back as the driver gives them (types, NULLs, numeric scale), so a reader cannot tell the two apart.
class CitireNativa {
public:
    // The statement run and its first row fetched; null when it is no plain read, uses a type left to the
    // driver, or fails (the caller then runs it through the driver, which reports the failure as always).
    static std::unique_ptr<CitireNativa> deschide(QSqlDatabase db, const QString& sql, const QVariantList& valori);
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
