#include "core/trigrame.h"
#include <algorithm>
#include "core/bazadate.h"

namespace trigrame {

namespace {
// The rows every trigram is first counted up to.
constexpr int primaNumarare = 64;
// Counting every trigram of a long text costs more than it saves.
constexpr int numarateMaxim = 8;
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
    // First every trigram counted up to a few rows in one statement: a typed text usually holds a rare one.
    QString sql = QStringLiteral("select ");
    QVariantList valori;
    for (const QList<int>& c : clase)
        for (const int t : c) {
            if (!valori.isEmpty()) sql += QStringLiteral(",");
            sql += QStringLiteral("(") + numarare.sql + QStringLiteral(")");
            valori << primaNumarare << t;
            valori += numarare.valoriSuplimentare;
        }
    QList<int> numarate;
    {
        bd::Interogare q(numarare.db, sql + QStringLiteral(" from rdb$database"), valori);
        if (!q.next()) return std::nullopt;
        for (int i = 0; i < q.coloane().count(); ++i) numarate << q.valoare(i).toInt();
    }
    QList<int> alese;
    qsizetype k = 0;
    for (const QList<int>& clasa : clase) {
        int cea = -1, randuri = prag;
        for (const int t : clasa) {
            const int n = numarate[k++];
            if (n < std::min(randuri, primaNumarare)) {
                randuri = n;
                cea = t;
            }
        }
        // every trigram of the class in that many rows: counted further, each no further than the best so far
        if (cea < 0)
            for (const int t : clasa) {
                QVariantList v{randuri, t};
                v += numarare.valoriSuplimentare;
                bd::Interogare q(numarare.db, numarare.sql, v);
                const int n = q.next() ? q.valoare(0).toInt() : 0;
                if (n < randuri) {
                    randuri = n;
                    cea = t;
                }
            }
        if (cea < 0) return std::nullopt;
        alese.append(cea);
    }
    return alese;
}

}  // namespace trigrame
