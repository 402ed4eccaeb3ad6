#include "core/trigrame.h"
#include <algorithm>
#include "core/bazadate.h"

namespace trigrame {

namespace {
// The rows of every trigram first read, in the index's order: fewer is an exact count, and the id of the last
// tells how thinly the trigram's rows lie.
constexpr int esantion = 16;
// Sampling every trigram of a long text costs more than it saves.
constexpr int numarateMaxim = 16;
// count * deplasare + the last id (ids are positive 32-bit): the two answers of one sample in one value
constexpr qint64 deplasare = qint64(1) << 32;
// The limit is at least one row in this many of the table's ids.
constexpr qint64 randuriPePrag = 33;
const QString mostra = QStringLiteral("(select count(*)*4294967296+coalesce(max(id),0) from (");
}  // namespace

int trigrama(const QByteArray& cheie, qsizetype i) {
    return (int(uchar(cheie[i])) << 16) | (int(uchar(cheie[i + 1])) << 8) | int(uchar(cheie[i + 2]));
}

std::optional<QByteArray> cheieAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return std::nullopt;
    return text.toLatin1().toUpper();
}

QByteArray cheie(QSqlDatabase db, const QString& text, const QString& expresie) {
    if (auto c = cheieAscii(text)) return *c;
    return bd::scalar(db, QStringLiteral("select ") + expresie + QStringLiteral(" from rdb$database"), {text})
        .toByteArray();
}

QList<QList<int>> peClase(const QByteArray& text, int pas) {
    QList<QList<int>> clase;
    if (pas < 1 || text.size() < 2 + pas) return clase;
    clase.resize(pas);
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        QList<int>& c = clase[i % pas];
        const int t = trigrama(text, i);
        if (!c.contains(t)) c.append(t);
    }
    return clase;
}

std::optional<QList<int>> celeMaiRare(const QByteArray& text, int pas, int prag, const Numarare& numarare) {
    QList<QList<int>> clase = peClase(text, pas);
    if (clase.isEmpty()) return std::nullopt;
    for (QList<int>& c : clase) c.resize(std::min<qsizetype>(c.size(), numarateMaxim));
    // Every trigram's first rows and its first id in one statement: a typed text usually holds a rare one, counted
    // exactly here.
    const QString primele = QStringLiteral("select first ? id") + numarare.din;
    QString sql = QStringLiteral("select ");
    QVariantList valori;
    for (const QList<int>& c : clase)
        for (const int t : c) {
            if (!valori.isEmpty()) sql += QStringLiteral(",");
            sql += mostra + primele + QStringLiteral(")),(select first 1 id") + numarare.din + QStringLiteral(")");
            valori << esantion << t;
            valori += numarare.valoriSuplimentare;
            valori << t;
            valori += numarare.valoriSuplimentare;
        }
    if (!numarare.idMaxim.isEmpty()) sql += QStringLiteral(",") + numarare.idMaxim;
    QList<qint64> mostre;
    qint64 idMaxim = 0;
    {
        bd::Interogare q(numarare.db, sql + QStringLiteral(" from rdb$database"), valori);
        if (!q.next()) return std::nullopt;
        for (int i = 0; i < q.coloane().count(); ++i) mostre << q.valoare(i).toLongLong();
        if (!numarare.idMaxim.isEmpty()) idMaxim = mostre.takeLast();
    }
    // the scan's cost grows with the table: so does the limit past which it is as good
    prag = int(std::max<qint64>(prag, idMaxim / randuriPePrag));
    // Per class: the fewest rows among the trigrams sampled short; where every one filled its sample, the one whose
    // sample spans the most ids (the rarest, rows being spread alike), counted unless its ids say it is far below
    // prag.
    QList<int> alese;
    QList<qsizetype> deNumarat;
    qsizetype k = 0;
    for (const QList<int>& clasa : clase) {
        int cea = -1, randuri = esantion;
        int rara = -1;
        qint64 primul = 0, ultimul = 0;
        double pasMaxim = -1;  // ids per row of the sparsest
        for (const int t : clasa) {
            const qint64 m = mostre[k], primulT = mostre[k + 1];
            k += 2;
            const int n = int(m / deplasare);
            const qint64 ultimulT = m % deplasare;
            if (n < randuri) {
                randuri = n;
                cea = t;
            } else if (n >= esantion && double(ultimulT - primulT) / (esantion - 1) > pasMaxim) {
                pasMaxim = double(ultimulT - primulT) / (esantion - 1);
                rara = t;
                primul = primulT;
                ultimul = ultimulT;
            }
        }
        if (cea < 0) {
            cea = rara;
            // the rows the sparsest would have at its spacing up to the largest id
            const double estimate =
                pasMaxim > 0 ? double(std::max(idMaxim, ultimul) - primul) / pasMaxim + 1 : double(prag);
            if (idMaxim <= 0 || estimate * 4 > prag) deNumarat << alese.size();
        }
        alese.append(cea);
    }
    if (!deNumarat.isEmpty()) {
        // counted, each up to prag, in one statement: more than that and the scan is as good
        sql = QStringLiteral("select ");
        valori.clear();
        for (const qsizetype i : deNumarat) {
            if (!valori.isEmpty()) sql += QStringLiteral(",");
            sql += QStringLiteral("(select count(*) from (") + primele + QStringLiteral("))");
            valori << prag << alese[i];
            valori += numarare.valoriSuplimentare;
        }
        bd::Interogare q(numarare.db, sql + QStringLiteral(" from rdb$database"), valori);
        if (!q.next()) return std::nullopt;
        for (int i = 0; i < q.coloane().count(); ++i)
            if (q.valoare(i).toInt() >= prag) return std::nullopt;
    }
    return alese;
}

}  // namespace trigrame
