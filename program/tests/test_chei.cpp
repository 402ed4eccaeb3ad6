#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "testsupport/mediutest.h"

// Every column of a new database that names another table's row has its keeper: a foreign key (sql/schema.sql), which
// the engine checks against every transaction's work, or a line below naming what keeps it instead, or why nothing
// need. A reference by id is a column named id<something> (a primary key's column too: a claim row's client names a
// client as much as a document's does); a reference by text is a series (serie, serie<kind>) or a line's product code
// (codprodus). One added without either fails here.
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
    {"MONEZI.IDMONEDA", "the currency's own primary key: it names no other row"},
    {"FACTURI.IDIMPORT", importul},
    {"FACTURIPRODUSE.IDIMPORT", importul},
    {"CLIENTI.IDIMPORT", importul},
    {"FACTURI.IDGESTIUNE", gestiunea},
    {"STOC.IDGESTIUNE", gestiunea},
    {"SCRIERICONFIRMATE.IDFACTURA", jurnalul},
    {"SCRIERICONFIRMATE.IDCHITANTA", jurnalul},
    {"SCRIERICONFIRMATE.IDPLATA", jurnalul},
    {"SCRIERICONFIRMATE.SERIE", jurnalul},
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
    // by text
    {"SERII.SERIE", "the series itself: the row the other series columns name"},
    {"FACTURI.SERIE",
     "kept by the one writer: it takes the numbering row of the series and checks the series after it "
     "(modInregistrare::referintaStearsa), and the series' rename and delete take that row first (modSerii); "
     "StergeriIntreTimp.SeriaStearsaSauPrimulEiDocument"},
    {"CHITANTE.SERIE",
     "kept by the one writer: it takes the numbering row of the series and checks the series after it "
     "(modInregistrare::scrieIncasare), and the series' rename and delete take that row first (modSerii)"},
    {"NUMEROTARE.SERIE",
     "the numbering row of a series, made by the writer under the document it numbers and taken first by the "
     "series' rename and delete; it holds no data"},
    {"FURNIZORI.SERIEFACTURI",
     "the firm's current series of a kind, the editor's default: the series' rename moves "
     "it (modSerii::redenumesteSerie), and a document in a series gone is refused by its "
     "writer (FACTURI.SERIE, CHITANTE.SERIE)"},
    {"FURNIZORI.SERIEPROFORME", "as FURNIZORI.SERIEFACTURI"},
    {"FURNIZORI.SERIEAVIZE", "as FURNIZORI.SERIEFACTURI"},
    {"FURNIZORI.SERIECHITANTE", "as FURNIZORI.SERIEFACTURI"},
};
// the references by id whose name does not start with "id"
const QStringList altele = {"FACTURI.AVIZFACTURAT", "PLATI.DOCUMENT"};

// Whether a column, by its name, names another table's row.
bool esteReferinta(const QString& tabel, const QString& coloana) {
    if (coloana.startsWith("ID") && coloana.size() > 2) return true;         // by id
    if (coloana.startsWith("SERIE") || coloana == "CODPRODUS") return true;  // by text
    return altele.contains(tabel + '.' + coloana);
}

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

namespace {

// The columns of the database open that name another row (by their names, see esteReferinta), and of them those with
// neither a foreign key nor a line in faraCheie.
struct Referinte {
    QStringList toate, cuCheie, faraPaza;
};

Referinte citesteReferinte(const QStringList& gestiune) {
    Referinte r;
    {
        bd::Interogare q(
            "select trim(rf.rdb$relation_name) t, trim(rf.rdb$field_name) c from rdb$relation_fields rf "
            "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
            "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null");
        while (q.next()) {
            const QString t = q.text("t"), c = q.text("c");
            if (!gestiune.contains(t) && esteReferinta(t, c)) r.toate << t + '.' + c;
        }
    }
    {
        bd::Interogare q(
            "select trim(k.rdb$relation_name) t, trim(s.rdb$field_name) c from rdb$relation_constraints k "
            "join rdb$index_segments s on s.rdb$index_name = k.rdb$index_name "
            "where k.rdb$constraint_type = 'FOREIGN KEY'");
        while (q.next()) r.cuCheie << q.text("t") + '.' + q.text("c");
    }
    for (const QString& x : std::as_const(r.toate))
        if (!r.cuCheie.contains(x) && !faraCheie.contains(x)) r.faraPaza << x;
    return r;
}

}  // namespace

TEST_F(CheiStraine, FiecareReferintaAreCheiaSauMotivulEi) {
    const QStringList gestiune = tabeleGestiune(surse());
    ASSERT_TRUE(gestiune.contains("GESTIUNI"));
    const Referinte r = citesteReferinte(gestiune);
    ASSERT_GT(r.toate.size(), 50);
    EXPECT_TRUE(r.faraPaza.isEmpty()) << "columns naming another row with neither a foreign key nor a reason here:\n"
                                      << r.faraPaza.join('\n').toStdString();
    // an exemption stays true: its column is there and still has no key
    for (auto it = faraCheie.cbegin(); it != faraCheie.cend(); ++it) {
        EXPECT_TRUE(r.toate.contains(it.key())) << it.key().toStdString() << " is no column of a new database";
        EXPECT_FALSE(r.cuCheie.contains(it.key())) << it.key().toStdString() << " has a key: drop its exemption";
    }
    // what it catches: a key dropped from a primary key's column, a new series or product code without a keeper
    const struct {
        const char* schimbare;
        const char* prinsa;
    } cazuri[] = {
        {"alter table penalizarizilnice drop constraint fk_penzilnice_client", "PENALIZARIZILNICE.IDCLIENT"},
        {"alter table facturiproduse drop constraint fk_fproduse_factura", "FACTURIPRODUSE.IDFACTURA"},
        {"alter table plati add serie varchar(20)", "PLATI.SERIE"},
        {"alter table stoc add codprodus varchar(50)", "STOC.CODPRODUS"},
    };
    for (const auto& c : cazuri) {
        bd::executa(QString::fromLatin1(c.schimbare));
        EXPECT_TRUE(citesteReferinte(gestiune).faraPaza.contains(QString::fromLatin1(c.prinsa))) << c.schimbare;
    }
}

// Where the program never stores "none" the column refuses it, whatever road writes: a product's and a receipt's
// currency. A row written without the column takes 1, a new database's RON.
TEST_F(CheiStraine, MonedaProdusuluiSiAChitanteiNuLipsesteNiciodata) {
    bd::executa("insert into furnizori(id,denumire) values(77,'Alfa')");
    const struct {
        const char *cuNimic, *faraColoana, *citeste;
    } cazuri[] = {
        {"insert into produse(id,denumire,idmoneda) values(1,'P',null)",
         "insert into produse(id,denumire) values(2,'Q')", "select idmoneda from produse where id=2"},
        {"insert into chitante(id,idfurnizor,numar,idmoneda) values(1,77,1,null)",
         "insert into chitante(id,idfurnizor,numar) values(2,77,2)", "select idmoneda from chitante where id=2"},
    };
    for (const auto& c : cazuri) {
        EXPECT_THROW(bd::executa(QString::fromLatin1(c.cuNimic)), EroareBd) << c.cuNimic;
        bd::executa(QString::fromLatin1(c.faraColoana));
        EXPECT_EQ(bd::scalar(QString::fromLatin1(c.citeste)).toInt(), 1) << c.faraColoana;
        EXPECT_EQ(bd::scalar("select nume from monezi where idmoneda=1").toString(), "RON");
    }
}
