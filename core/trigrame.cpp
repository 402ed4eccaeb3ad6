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

QList<std::optional<QList<int>>> celeMaiRare(const QList<Cerere>& cereri) {
    QList<std::optional<QList<int>>> raspuns(cereri.size());
    if (cereri.isEmpty()) return raspuns;
    const QSqlDatabase db = cereri.first().numarare.db;
    QList<QList<QList<int>>> clase;  // of each request
    // Every trigram's first rows and its first id, of every request, in one statement: a typed text usually holds
    // a rare one, counted exactly here.
    QString sql = QStringLiteral("select ");
    QVariantList valori;
    bool primaColoana = true;
    auto coloana = [&sql, &primaColoana] {
        if (!primaColoana) sql += QStringLiteral(",");
        primaColoana = false;
    };
    for (const Cerere& c : cereri) {
        clase.append(peClase(c.text, c.pas));
        QList<QList<int>>& ale = clase.last();
        if (ale.isEmpty()) continue;
        for (QList<int>& clasa : ale) clasa.resize(std::min<qsizetype>(clasa.size(), numarateMaxim));
        const QString primele = QStringLiteral("select first ? id") + c.numarare.din;
        for (const QList<int>& clasa : ale)
            for (const int t : clasa) {
                coloana();
                sql +=
                    mostra + primele + QStringLiteral(")),(select first 1 id") + c.numarare.din + QStringLiteral(")");
                valori << esantion << t;
                valori += c.numarare.valoriSuplimentare;
                valori << t;
                valori += c.numarare.valoriSuplimentare;
            }
        if (!c.numarare.idMaxim.isEmpty()) {
            coloana();
            sql += c.numarare.idMaxim;
        }
    }
    if (valori.isEmpty()) return raspuns;
    QList<qint64> mostre;
    {
        bd::Interogare q(db, sql + QStringLiteral(" from rdb$database"), valori);
        if (!q.next()) return raspuns;
        for (int i = 0; i < q.coloane().count(); ++i) mostre << q.valoare(i).toLongLong();
    }
    // Per class: the fewest rows among the trigrams sampled short; where every one filled its sample, the one whose
    // sample spans the most ids (the rarest, rows being spread alike), counted unless its ids say it is well below
    // the limit.
    struct Numarat {
        qsizetype cerere;
        int trigrama;
        int prag;
    };
    QList<Numarat> deNumarat;
    qsizetype k = 0;
    for (qsizetype r = 0; r < cereri.size(); ++r) {
        const Cerere& c = cereri[r];
        if (clase[r].isEmpty()) continue;
        const qsizetype inceput = k;
        for (const QList<int>& clasa : clase[r]) k += 2 * clasa.size();
        const qint64 idMaxim = c.numarare.idMaxim.isEmpty() ? 0 : mostre[k++];
        // the scan's cost grows with the table: so does the limit past which it is as good
        const int prag = int(std::max<qint64>(c.prag, idMaxim / randuriPePrag));
        qsizetype j = inceput;
        QList<int> alese;
        for (const QList<int>& clasa : clase[r]) {
            int cea = -1, randuri = esantion;
            int rara = -1;
            qint64 primul = 0, ultimul = 0;
            double pasMaxim = -1;  // ids per row of the sparsest
            for (const int t : clasa) {
                const qint64 m = mostre[j], primulT = mostre[j + 1];
                j += 2;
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
                if (idMaxim <= 0 || estimate * 2 > prag) deNumarat.append({r, cea, prag});
            }
            alese.append(cea);
        }
        raspuns[r] = alese;
    }
    if (!deNumarat.isEmpty()) {
        // counted, each up to its limit, in one statement: more than that and the scan is as good
        sql = QStringLiteral("select ");
        valori.clear();
        for (const Numarat& n : std::as_const(deNumarat)) {
            if (!valori.isEmpty()) sql += QStringLiteral(",");
            sql += QStringLiteral("(select count(*) from (select first ? id") + cereri[n.cerere].numarare.din +
                   QStringLiteral("))");
            valori << n.prag << n.trigrama;
            valori += cereri[n.cerere].numarare.valoriSuplimentare;
        }
        bd::Interogare q(db, sql + QStringLiteral(" from rdb$database"), valori);
        if (!q.next()) return QList<std::optional<QList<int>>>(cereri.size());
        for (int i = 0; i < q.coloane().count(); ++i)
            if (q.valoare(i).toInt() >= deNumarat[i].prag) raspuns[deNumarat[i].cerere].reset();
    }
    return raspuns;
}

std::optional<QList<int>> celeMaiRare(const QByteArray& text, int pas, int prag, const Numarare& numarare) {
    return celeMaiRare(QList<Cerere>{{text, pas, prag, numarare}}).first();
}

}  // namespace trigrame
