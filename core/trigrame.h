#pragma once
#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

// The substring index of the search copies (clienticautaretrigrame, produsecautaretrigrame): a key's
// distinct byte trigrams, as the database's trigrame_cheie writes them, at the starts 1, 1 + pas, ... of
// the key. A search reads the rows of its rarest trigram instead of every key, then confirms each with the
// same containment test as the scan, so both give the same rows.
namespace trigrame {

// The three bytes at `i` as one number: b1 * 65536 + b2 * 256 + b3.
int trigrama(const QByteArray& cheie, qsizetype i);

// The search key of a text of plain ASCII, as the database's UPPER makes it; nothing for any other text (the
// database's own UPPER then answers).
std::optional<QByteArray> cheieAscii(const QString& text);

// The search key of a text: cheieAscii's, or else the database's `expresie` (one value, the text) for it.
QByteArray cheie(QSqlDatabase db, const QString& text, const QString& expresie);

// The typed text's distinct trigrams by the class of their start modulo `pas`: a key holding the text has
// every trigram of one class at a kept start. Empty when the text is too short for every class to hold one.
QList<QList<int>> peClase(const QByteArray& text, int pas);

// How the rows of one trigram are read in the index's order: `din` follows "select first ? id" and gives the rows of
// the trigram that is its first value (further values after it, e.g. the firm), ordered as the index keeps them, e.g.
// " from clienticautaretrigrame where trigrama=? and idfurnizor=? order by trigrama,idfurnizor,id".
// `idMaxim`: an expression of about the largest id the rows may hold (the table's generator), or empty.
struct Numarare {
    QSqlDatabase db;
    QString din;
    QVariantList valoriSuplimentare;
    QString idMaxim;
};

// The trigram with the fewest rows in each class, or nothing when the text is too short or a class holds only
// trigrams found in `prag` rows or more: then the scan costs no more. Common trigrams are never counted to their
// end: every trigram's first rows are read at once, and where all have that many, the one whose rows lie the
// sparsest among the ids (the rarest, rows being spread alike) is taken, counted up to `prag` unless its spacing
// up to `idMaxim` puts it well below. With `idMaxim`, the limit is at least a 33rd of it: the scan costs more in a
// larger table.
std::optional<QList<int>> celeMaiRare(const QByteArray& text, int pas, int prag, const Numarare& numarare);

// The same for several texts or columns at once, each answer in its request's place, the samples of all in one
// statement (on the first request's connection).
struct Cerere {
    QByteArray text;
    int pas;
    int prag;
    Numarare numarare;
};
QList<std::optional<QList<int>>> celeMaiRare(const QList<Cerere>& cereri);

}  // namespace trigrame
