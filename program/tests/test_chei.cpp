#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include "core/bazadate.h"
#include "testsupport/mediutest.h"

// Every column of a new database that names another table's row has its keeper: a foreign key (sql/schema.sql), which
// the engine checks against every transaction's work, or a line below saying why a key cannot serve. A column named
// like a reference (id<something>, or one of the others named below) added without either fails here.
class CheiStraine : public BazaTest {};

namespace {

const char* const importul = "the order's number in the shop it was imported from, no row of this database";
const char* const jurnalul =
    "the write journal: it outlives the document, receipt or payment it names (a lost answer is found by it)";
const char* const copia = "a copy of clienti.idfurnizor kept by the client's triggers, which the client's key keeps";
const char* const gestiunea =
    "a warehouse of the separate stock program (sql/gestiune.sql), whose tables a database may lack";

// table.column: why it has no foreign key
const QHash<QString, const char*> faraCheie = {
    {"FACTURI.IDIMPORT", importul},
    {"FACTURIPRODUSE.IDIMPORT", importul},
    {"CLIENTI.IDIMPORT", importul},
    {"FACTURI.IDGESTIUNE", gestiunea},
    {"STOC.IDGESTIUNE", gestiunea},
    {"SCRIERICONFIRMATE.IDFACTURA", jurnalul},
    {"SCRIERICONFIRMATE.IDCHITANTA", jurnalul},
    {"SCRIERICONFIRMATE.IDPLATA", jurnalul},
    {"CLIENTICAUTARE.IDFURNIZOR", copia},
    {"CLIENTICAUTARETRIGRAME.IDFURNIZOR", copia},
    {"BLOCARI.IDOPERAND", "the locked record of any kind (idoperatie says which table's): no one key can name it"},
    {"BLOCARI.IDOPERATIE", "a kind of operation (CodOperatieBlocare), no row"},
    {"BLOCARI.IDUTILIZATOR",
     "the session's user, 0 when the firm works without users (no row); a lock lives minutes and is purged"},
    {"FACTURI.AVIZFACTURAT",
     "a delivery note's invoice, 0 for none in every report's statement; set by a conditional update that counts its "
     "rows in the invoice's own write (modFacturi::marcheazaAvizeFacturate) and cleared by the invoice's delete in "
     "its transaction (elibereazaAvize)"},
    {"PLATI.DOCUMENT",
     "the payment's kind (CodDocumentPlata); tipuridocplati only names the kinds and is never "
     "changed by the program"},
};
// the references whose name does not start with "id"
const QStringList altele = {"FACTURI.AVIZFACTURAT", "PLATI.DOCUMENT"};

// The tables of the separate stock program (`sql/gestiune.sql` of the source tree `surse`): kept by that program.
QStringList tabeleGestiune(const QString& surse) {
    QFile f(surse + QStringLiteral("/sql/gestiune.sql"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r;
    static const QRegularExpression tabel(QStringLiteral("CREATE TABLE (\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (auto m = tabel.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) r << m.next().captured(1).toUpper();
    return r;
}

}  // namespace

TEST_F(CheiStraine, FiecareReferintaAreCheiaSauMotivulEi) {
    const QStringList gestiune = tabeleGestiune(surse());
    ASSERT_TRUE(gestiune.contains("GESTIUNI"));
    QStringList referinte, cuCheie;
    {
        // a table's own key (monezi.idmoneda) names no other row
        bd::Interogare q(
            "select trim(rf.rdb$relation_name) t, trim(rf.rdb$field_name) c from rdb$relation_fields rf "
            "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
            "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null and not exists ("
            "select 1 from rdb$relation_constraints k join rdb$index_segments s on s.rdb$index_name = k.rdb$index_name "
            "where k.rdb$relation_name = rf.rdb$relation_name and k.rdb$constraint_type = 'PRIMARY KEY' "
            "and s.rdb$field_name = rf.rdb$field_name)");
        while (q.next()) {
            const QString t = q.text("t"), c = q.text("c"), x = t + '.' + c;
            if (gestiune.contains(t)) continue;
            if ((c.startsWith("ID") && c.size() > 2) || altele.contains(x)) referinte << x;
        }
    }
    {
        bd::Interogare q(
            "select trim(k.rdb$relation_name) t, trim(s.rdb$field_name) c from rdb$relation_constraints k "
            "join rdb$index_segments s on s.rdb$index_name = k.rdb$index_name "
            "where k.rdb$constraint_type = 'FOREIGN KEY'");
        while (q.next()) cuCheie << q.text("t") + '.' + q.text("c");
    }
    ASSERT_GT(referinte.size(), 40);
    QStringList faraPaza;
    for (const QString& x : referinte)
        if (!cuCheie.contains(x) && !faraCheie.contains(x)) faraPaza << x;
    EXPECT_TRUE(faraPaza.isEmpty()) << "columns naming another row with neither a foreign key nor a reason here:\n"
                                    << faraPaza.join('\n').toStdString();
    // an exemption stays true: its column is there and still has no key
    for (auto it = faraCheie.cbegin(); it != faraCheie.cend(); ++it) {
        EXPECT_TRUE(referinte.contains(it.key())) << it.key().toStdString() << " is no column of a new database";
        EXPECT_FALSE(cuCheie.contains(it.key())) << it.key().toStdString() << " has a key: drop its exemption";
    }
}
