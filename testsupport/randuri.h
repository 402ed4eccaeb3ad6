#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Rows for tests, with defaults for every column a test does not care about; each returns the new id.
namespace randuri {

// A firm with its four series (serieFacturi + "P", "A", "C" for the others).
int firma(const QString& denumire, const QString& cif = {}, const QString& serieFacturi = QStringLiteral("AB"));
// A client; no firm means a client of every firm.
int client(const QString& denumire, const QVariant& idFurnizor = {});
// A series of a firm (tipDocument from coduri.h CodTipSerie).
int serie(int idFurnizor, const QString& serie, int tipDocument);
// A user; the password as stored (a hash, or "" for none).
int utilizator(const QString& numeUtilizator, const QString& parolaStocata = {});
// The first column of a count query.
int numara(const QString& sql, const QVariantList& valori = {});

// A column renamed away while the guard lives, so that the statements reading it fail. The expression indexes that name
// it (the engine refuses the rename while one is active) are made inactive meanwhile, never dropped: the engine's
// garbage collector, cleaning the table's old row versions on a thread of its own at that moment, reads a dropped
// index's definition after the drop took it away, stops at an internal check (167, "invalid SEND request") and closes
// the database's file, so that every later write of the test fails ("I/O error during \"write\" ... - Success"); an
// inactive index keeps its definition and the collector leaves it alone. `tabel` and `coloana` are the test's fixed
// names.
class ColoanaLipsa {
public:
    ColoanaLipsa(const QString& tabel, const QString& coloana);
    ~ColoanaLipsa();
    ColoanaLipsa(const ColoanaLipsa&) = delete;
    ColoanaLipsa& operator=(const ColoanaLipsa&) = delete;

private:
    QString tabel_, coloana_;
    QStringList indexuri_;  // the expression indexes made inactive
};

}  // namespace randuri
