/*
 * Answers the editor's questions with one query per call, keeping nothing between calls. Questions
 * about a single firm or document fall back to a neutral value when no row matches, while the list
 * readers return an empty list. Ids travel as bound parameters; the one piece of SQL text put
 * together at run time is the series column.
 */
#include "editor/modEditor.h"
#include <QHash>
#include "core/bazadate.h"
#include "core/numere.h"

namespace modEditor {

QString getSerieCurenta(const QString& tip, int idFurnizor) {
    // the column comes from this fixed list only
    static const QHash<QString, QString> coloane = {{QStringLiteral("facturi"), QStringLiteral("seriefacturi")},
                                                    {QStringLiteral("proforme"), QStringLiteral("serieproforme")},
                                                    {QStringLiteral("avize"), QStringLiteral("serieavize")},
                                                    {QStringLiteral("chitante"), QStringLiteral("seriechitante")}};
    // A column name cannot be bound with a question mark, so it is pasted into the text. The
    // lookup must therefore come first: an unlisted kind returns before any SQL is built.
    const auto it = coloane.constFind(tip);
    if (it == coloane.constEnd()) return {};
    bd::Interogare q(QStringLiteral("select %1 as seria from furnizori where id=?").arg(*it), {idFurnizor});
    return q.next() ? q.text(QStringLiteral("seria")) : QString();
}

long getNumarBonUrmator(int idFurnizor) {
    if (idFurnizor <= 0) return 1;
    bd::Interogare q(QStringLiteral("select nrmaxbon from furnizori where id=?"), {idFurnizor});
    if (!q.next() || q.esteNull(QStringLiteral("nrmaxbon"))) return 1;
    const qlonglong v = q.intreg(QStringLiteral("nrmaxbon"));
    // The value is read in 64 bits and tested before adding, since long may have only 32. A stored
    // 2147483646 still gives 2147483647; from 2147483647 on, numbering restarts at 1.
    if (v >= 2147483647LL) return 1;
    return long(v + 1);
}

bool esteCuTVA(int idFactura) {
    bd::Interogare q(QStringLiteral("select areTva from facturi where id=?"), {idFactura});
    return q.next() && !q.esteNull(QStringLiteral("areTva")) && q.numar(QStringLiteral("areTva")) > 0;
}

QStringList mentiuniStocate(int idFurnizor) {
    QStringList l;
    // Null and empty mentions are left out, so they offer no blank choice. Ordering by 1 means by
    // the first selected column, the mention itself.
    bd::Interogare q(QStringLiteral("select distinct observatii from facturi where observatii is not null and "
                                    "observatii<>'' and tip=5 and idFurnizor=? order by 1 asc"),
                     {idFurnizor});
    while (q.next()) l << q.text(QStringLiteral("observatii"));
    return l;
}

QList<Element> explicatiiTVA() {
    QList<Element> l;
    bd::Interogare q(QStringLiteral("select id,denumire from explicatiitva order by denumire"));
    while (q.next()) l.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    return l;
}

QList<Element> coteTVA() {
    QList<Element> l;
    bd::Interogare q(QStringLiteral("select id,cota from cotetva order by cota"));
    while (q.next()) {
        // Formatted with two decimals, then cut only when both are zero: 19.00 becomes 19, while
        // 9.50 keeps its text.
        QString t = modGeneral::formateazaNumar(q.numar(QStringLiteral("cota")), 2);
        if (t.endsWith(QLatin1String(".00"))) t.chop(3);
        l.append({int(q.intreg(QStringLiteral("id"))), t});
    }
    return l;
}

QList<Element> monezi() {
    QList<Element> l;
    bd::Interogare q(QStringLiteral("select idmoneda,nume from monezi order by idmoneda"));
    while (q.next()) l.append({int(q.intreg(QStringLiteral("idmoneda"))), q.text(QStringLiteral("nume"))});
    return l;
}

QList<Element> clienti(int idFurnizor, bool globali) {
    QList<Element> l;
    // The query and its bound values are chosen by the same flag and must stay paired: the global
    // text has no placeholder, so its list is empty.
    bd::Interogare q(globali ? QStringLiteral("select denumire,id from clienti order by denumire")
                             : QStringLiteral("select denumire,id from clienti where idfurnizor=? order by denumire"),
                     globali ? QVariantList{} : QVariantList{idFurnizor});
    while (q.next()) l.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    return l;
}

}  // namespace modEditor
