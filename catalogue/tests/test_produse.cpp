#include <QDate>
#include <QFile>
#include "catalogue/modProduse.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/observatorbd.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"

using namespace modProduse;
namespace ct = catalogtest;

class Produse : public BazaTest {};

TEST_F(Produse, CititoriiDupaIdSiCod) {
    ct::Produs p;
    p.denumire = QStringLiteral("Cui de 'tâmplărie'");
    p.cod = QStringLiteral("C'1");
    p.pret = 2.5;
    p.cotatva = 21;
    const int id = ct::produs(p);

    const DateProdus a = getDateProdus(id);
    EXPECT_EQ(a.id, id);
    EXPECT_EQ(a.denumire, p.denumire);
    EXPECT_EQ(a.cod, "C'1");
    EXPECT_DOUBLE_EQ(a.pret, 2.5);
    EXPECT_DOUBLE_EQ(a.cotaTVA, 21);
    EXPECT_EQ(a.idexplicatieTVA, -1) << "a null explanation reads -1 by id";
    EXPECT_EQ(getDateProdusDupaCod("C'1").id, id);
    EXPECT_EQ(getDateProdusDupaCod("C'1").idexplicatieTVA, -1);
    EXPECT_EQ(citesteProdus(id).idexplicatieTVA, 0) << "and 0 through the other readers";
    EXPECT_EQ(cautaDateProdus(p.denumire, {}).idexplicatieTVA, 0);
    EXPECT_EQ(cautaDateProdus({}, "C'1").id, id);

    EXPECT_EQ(getDateProdus(id + 100).id, -1);
    EXPECT_EQ(getDateProdusDupaCod("nimic").id, -1);
    EXPECT_EQ(getDateProdusDupaCod("").id, -1);
    EXPECT_EQ(citesteProdus(id + 100).id, 0);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());

    // a null in a required column: the trapped reader says so and gives the empty record
    bd::executa("update produse set um=null where id=?", {id});
    const DateProdus gol = getDateProdus(id);
    EXPECT_EQ(gol.id, 0);
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare incarcare date produs: "));
    EXPECT_THROW(citesteProdus(id), std::exception) << "the untrapped reader lets it rise";
}

// A product typed freely on an earlier document: not in the catalogue, priced in that document's currency.
TEST_F(Produse, CautareCuLiniiDinDocumente) {
    const int eur = ct::moneda("EUR", 4.97);
    const int doc = ct::factura(eur);
    bd::executa(
        "insert into facturiproduse(idfactura,produsdenumire,codprodus,tipprodus,produsum,cantitate,pret,cotatva) "
        "values(?,'Consultanta','',0,'ora',2,150,19)",
        {doc});
    const DateProdus p = cautaDateProdus("Consultanta", {});
    EXPECT_EQ(p.id, -1);
    EXPECT_EQ(p.idmoneda, eur);
    EXPECT_DOUBLE_EQ(p.pret, 150);
    EXPECT_EQ(p.um, "ora");
    EXPECT_EQ(p.tip, 0);
    EXPECT_EQ(p.idexplicatieTVA, 0);

    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    bd::executa(
        "insert into facturiproduse(idfactura,produsdenumire,codprodus,tipprodus,produsum,cantitate,pret,cotatva) "
        "values(?,'Fara moneda','',1,'buc',1,3,9)",
        {ct::factura()});
    EXPECT_EQ(cautaDateProdus("Fara moneda", {}).idmoneda, ron);
    EXPECT_EQ(cautaDateProdus("Nicaieri", {}).id, 0);
}

TEST_F(Produse, CautareaInColoane) {
    ct::produs("Marfa", "M1");
    ct::produs("Mar", "M2");
    ct::produs("Martie", "X");
    auto nume = [](const QList<DateProdus>& l) {
        QStringList r;
        for (const auto& p : l) r << p.denumire;
        return r;
    };
    EXPECT_EQ(nume(getProduseByDenumire("Mar", Coloana::Denumire)), QStringList{"Mar"})
        << "an equal name is the only hit";
    EXPECT_EQ(nume(getProduseByDenumire("mar", Coloana::Denumire)), (QStringList{"Mar", "Marfa", "Martie"}));
    EXPECT_EQ(nume(getProduseByDenumire("M", Coloana::Cod)), (QStringList{"Mar", "Marfa"}));
    EXPECT_TRUE(getProduseByDenumire("%", Coloana::Denumire).isEmpty()) << "no wildcards in the typed text";
    const int t = ct::produs(QStringLiteral("Țesătură fină"), QStringLiteral("ȚS-1"));
    EXPECT_EQ(nume(getProduseByDenumire(QStringLiteral("țesătură f"), Coloana::Denumire)),
              QStringList{QStringLiteral("Țesătură fină")});
    EXPECT_EQ(nume(cautaProduse(QStringLiteral("țs-"), true).produse), QStringList{QStringLiteral("Țesătură fină")});
    bd::executa("delete from produse where id=?", {t});
    EXPECT_TRUE(getProduseByDenumire(QString(400, 'a'), Coloana::Denumire).isEmpty())
        << "longer than the column: no hit, no error";
    EXPECT_EQ(nume(getListaProduse()), (QStringList{"Mar", "Marfa", "Martie"}));

    // codes first, names only when no code holds the text
    EXPECT_EQ(nume(cautaProduse("M", true).produse), (QStringList{"Mar", "Marfa"}));
    EXPECT_TRUE(cautaProduse("M", true).dupaCod);
    const RezultatCautare r = cautaProduse("tie", true);
    EXPECT_EQ(nume(r.produse), QStringList{"Martie"});
    EXPECT_FALSE(r.dupaCod);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

TEST_F(Produse, CautariDupaNumeSiDuplicate) {
    const int id = ct::produs("Vin 'rosu'", "V1");
    EXPECT_TRUE(existaProdus("Vin 'rosu'"));
    EXPECT_FALSE(existaProdus("vin 'rosu'"));
    EXPECT_EQ(getIdProdus("Vin 'rosu'"), id);
    EXPECT_EQ(getIdProdus("Bere"), 0);
    EXPECT_FALSE(existaProdusDuplicat("", Coloana::Denumire, -1));
    EXPECT_TRUE(existaProdusDuplicat("Vin 'rosu'", Coloana::Denumire, -1));
    EXPECT_FALSE(existaProdusDuplicat("Vin 'rosu'", Coloana::Denumire, id)) << "the product itself is excluded";
    EXPECT_TRUE(existaProdusDuplicat("V1", Coloana::Cod, 0));
}

TEST_F(Produse, VerificarileDeStocNumaiPentruMarfuri) {
    const int marfa = ct::produs("Marfa", "M1", 1);
    const int serviciu = ct::produs("Serviciu", "S1", 0);
    const int g = ct::gestiune(1);
    const int doc = ct::factura();
    for (int p : {marfa, serviciu}) {
        ct::lot(p, g, 1, 1, 1, QDate(2024, 1, 1));
        bd::executa("insert into stocinitial(id,idprodus,idgestiune) values(gen_id(gen_stoc_id,1),?,?)", {p, g});
        bd::executa(
            "insert into facturiprodusestoc(id,idfactura,idprodus,cantitate) "
            "values(gen_id(gen_facturiprodusestoc_id,1),?,?,1)",
            {doc, p});
    }
    EXPECT_TRUE(estePeStoc("M1", {}));
    EXPECT_TRUE(esteInStocInitial({}, "Marfa")) << "by name when there is no code";
    EXPECT_TRUE(esteFolositPeFacturi("M1", "ignorat"));
    EXPECT_FALSE(estePeStoc("S1", {}));
    EXPECT_FALSE(esteInStocInitial("S1", {}));
    EXPECT_FALSE(esteFolositPeFacturi({}, "Serviciu"));
}

TEST_F(Produse, PretPreferentialSiSchimbareaCotei) {
    const int p = ct::produs("Hartie");
    const int client = int(bd::insereaza("insert into clienti(denumire) values('Client') returning id"));
    const int altul = int(bd::insereaza("insert into clienti(denumire) values('Altul') returning id"));
    bd::executa("insert into preturidiferentiate(id,idclient,idprodus,pret) values(1,?,?,8.5)", {client, p});
    EXPECT_DOUBLE_EQ(getPretPreferential(p, client), 8.5);
    EXPECT_DOUBLE_EQ(getPretPreferential(p, altul), 0);
    schimbaCotaTVA(19, 21);
    EXPECT_DOUBLE_EQ(getDateProdus(p).cotaTVA, 21);
}

// The catalogue's rate change while another desk's write changes a product at the source rate and commits it inside
// the change's own statement (after its snapshot began): the change runs again and moves every product.
TEST_F(Produse, SchimbareaCoteiIntalnesteAltaStatieSiSeTermina) {
    QList<int> produse;
    for (int i = 0; i < 5; ++i) {
        ct::Produs p;
        p.denumire = QStringLiteral("Produs %1").arg(i);
        p.cod = QStringLiteral("P%1").arg(i);
        p.cotatva = 19;
        produse << ct::produs(p);
    }
    ComitereLaInstructiune alta(QStringLiteral("update produse set pret=pret+1 where id=?"), {produse.at(2)},
                                QStringLiteral("update produse set cotatva"));
    ASSERT_TRUE(alta.tine());
    EXPECT_NO_THROW(schimbaCotaTVA(19, 21));
    EXPECT_TRUE(alta.comisaLa()) << "the other desk committed inside the change's statement";
    EXPECT_EQ(bd::scalar("select count(*) from produse where cotatva=19").toInt(), 0);
    EXPECT_EQ(bd::scalar("select count(*) from produse where cotatva=21").toInt(), 5);
    EXPECT_DOUBLE_EQ(bd::scalar("select pret from produse where id=?", {produse.at(2)}).toDouble(),
                     ct::Produs{}.pret + 1)
        << "the other desk's change kept";
}

TEST_F(Produse, LunaSiAnul) {
    const struct {
        const char* text;
        QDate data;
        const char* asteptat;
    } cazuri[] = {
        {"Abonament #LUNA-1# #AN#", QDate(2024, 1, 15), "Abonament decembrie 2024"},
        {"#LUNA+12#/#AN+1#", QDate(2024, 1, 15), "ianuarie/2025"},
        {"#LUNA+12# #AN#", QDate(2024, 3, 10), "martie 2024"},
        {"#LUNA-1#", QDate(2024, 3, 31), "februarie"},
        {"#luna# #AN+100# #AN-99#", QDate(2024, 3, 10), "#luna# #AN+100# 1925"},
        {"#LUNA# si #LUNA#", QDate(2024, 5, 1), "mai si mai"},
        {"#LUNA+1#", QDate(2024, 12, 31), "ianuarie"},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(inlocuiesteLunaAn(QString::fromUtf8(c.text), c.data), QString::fromUtf8(c.asteptat)) << c.text;
}

// A database made before the search copy: the shipped upgrade steps add it and fill it.
TEST_F(Produse, ActualizareaAdaugaCopiaDeCautare) {
    for (const char* t : {"produse_cautare_ai", "produse_cautare_au", "produse_cautare_ad"})
        bd::executa(QStringLiteral("drop trigger ") + QLatin1String(t));
    bd::executa("drop table produsecautare");
    ct::produs("Vopsea alba", "VA1");

    QFile f(surse() + "/sql/update.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    struct Operatie {
        QString conditie;
        QStringList instructiuni;
    };
    QList<Operatie> operatii;
    int parte = 0;
    for (const QString& linie : QString::fromUtf8(f.readAll()).split('\n')) {
        if (linie.startsWith('#')) {
            if (linie.startsWith("# statements"))
                parte = 2;
            else if (linie.startsWith("# extra statements"))
                parte = 3;
            else
                operatii.append(Operatie{}), parte = 1;
            continue;
        }
        if (operatii.isEmpty()) continue;
        if (parte == 1)
            operatii.last().conditie += linie + '\n';
        else if (parte >= 2)
            operatii.last().instructiuni << linie;
    }
    auto ruleaza = [&] {
        int facute = 0;
        for (const Operatie& o : operatii) {
            if (!o.conditie.trimmed().isEmpty() && bd::scalar(o.conditie).toInt() != 1) continue;
            bd::Tranzactie t;
            for (const QString& i : o.instructiuni.join('\n').split("$$"))
                if (!i.trimmed().isEmpty()) bd::executa(i);
            t.commit();
            ++facute;
        }
        return facute;
    };
    EXPECT_EQ(ruleaza(), 3);
    EXPECT_EQ(modProduse::cautaProduse("vopsea", true).produse.size(), 1);
    EXPECT_EQ(modProduse::cautaProduse("va", true).produse.size(), 1);
    const int nou = ct::produs("Vopsea rosie");
    EXPECT_EQ(modProduse::cautaProduse("VOPSEA", false).produse.size(), 2);
    bd::executa("update produse set denumire='Lac' where id=?", {nou});
    bd::executa("delete from produse where cod='VA1'");
    EXPECT_TRUE(modProduse::cautaProduse("vopsea", false).produse.isEmpty());
    EXPECT_EQ(modProduse::cautaProduse("lac", false).produse.size(), 1);
    EXPECT_EQ(ruleaza(), 1) << "only the version step is due again";
}

// The search reads the products of the text's rarest trigrams (of the names, of the codes), then tests each as
// the scan does: for every text the rows the scan of the search copy finds, in its order, the codes still first.
namespace {

QList<int> iduri(const QList<DateProdus>& l) {
    QList<int> r;
    for (const auto& p : l) r << p.id;
    return r;
}

// What the plain scan finds; with dupaNume, the rows found by name alone (not by code) go there.
QList<int> scanare(const QString& sql, const QVariantList& v, QList<int>* dupaNume = nullptr) {
    QList<int> r;
    bd::Interogare q(sql, v);
    while (q.next()) (dupaNume && q.intreg("dupacod") == 0 ? *dupaNume : r) << int(q.intreg("id"));
    return r;
}

}  // namespace

TEST_F(Produse, TrigrameleGasescCaScanarea) {
    const std::pair<const char*, const char*> produse[] = {
        {"Zorilor vopsea alba", "ZV-100"},
        {"Vopsea alba", "VA1"},
        {"Țesătură fină", "ȚS-1"},
        {"Surub M6 zincat", "SR-M6"},
        {"Surub M6 zincat", "SR-M7"},
        {"Piulita M6", "P100200"},
        {"Lac incolor ", "L-1"},
        {"AAAAAA", nullptr},
        {"Abab abab", "ABAB"},
        {"Diblu", "100200"},
        // keys over 40 bytes, read from the copy
        {"Lac incolor lucios pentru lemn exterior.", "LAC-40"},
        {"Lac incolor lucios pentru lemn exterior 1", "LAC-41"},
        {"Țesătură fină de bumbac și mătase albă", "ȚS-2"},
        {"Vopsea lavabila pentru interior alba mata 15 litri", "VL"},
        {"Surub autoforant cap hexagonal zincat M6 x 60 mm", "SR-M6X60-ZN-AUTOFORANT-CAP-HEXAGONAL-DIN7504K"}};
    for (const auto& [d, c] : produse) ct::produs(QString::fromUtf8(d), c ? QString::fromUtf8(c) : QString());
    // a key of 40 bytes is on its rows, one longer (in bytes, not letters) is not: the search reads it from the copy
    const auto faraCheie = [](const char* denumire) {
        return bd::scalar(
                   "select count(*) from produsecautaretrigrame where cheie is null and mod(trigrama,2)=0 and "
                   "id=(select id from produse where denumire=?)",
                   {QString::fromUtf8(denumire)})
            .toInt();
    };
    EXPECT_EQ(faraCheie("Lac incolor lucios pentru lemn exterior."), 0);
    EXPECT_GT(faraCheie("Lac incolor lucios pentru lemn exterior 1"), 0);
    EXPECT_GT(faraCheie("Țesătură fină de bumbac și mătase albă"), 0);
    EXPECT_GT(
        bd::scalar("select count(*) from produsecautaretrigrame where cheie is null and mod(trigrama,2)=1").toInt(), 0)
        << "the long code's rows";
    // trigrams too common to read by the index, in 3,000 names and codes
    bd::executa(
        "execute block as declare i integer = 0; begin while (i < 3000) do begin insert into produse"
        "(denumire,cod,tip,um,pret,idmoneda,cotatva) values ('Produs ' || :i, "
        "'C ' || :i, 1, 'buc', 1, 1, 19); i = i + 1; end end");
    const QStringList texte{"zor", "zori", "zorilor v", "vopsea", "opsea a", "ALBA", "țesă", "ȚS-", "ș-1", "m6", "m6 z",
                            "sr-m", "100", "1002", "0020", "p100", "aaaa", "aaaaa", "abab", "bab ", "lac incolor ",
                            "odus 12", "produs", "c 1", "c 299", "%", "nimic", "olor", "ncolor ",
                            // names and codes over 40 bytes, alone and with shorter ones
                            "lucios pentru lemn exterior", "exterior 1", "exterior.", "mătase albă", "bumbac", "ș-2",
                            "lavabila", "mata 15 l", "zincat", "autoforant", "hexagonal-din", "din7504k", "lac-4"};
    for (const QString& t : texte) {
        EXPECT_EQ(iduri(getProduseByDenumire(t, Coloana::Denumire)), scanare(sqlCautare(Coloana::Denumire), {t}))
            << t.toStdString();
        EXPECT_EQ(iduri(getProduseByDenumire(t, Coloana::Cod)), scanare(sqlCautare(Coloana::Cod), {t}))
            << t.toStdString();
        QList<int> dupaNume;
        QList<int> dupaCod = scanare(sqlCautareCodSiDenumire(), {t, t, t}, &dupaNume);
        const RezultatCautare r = cautaProduse(t, true);
        EXPECT_EQ(iduri(r.produse), dupaCod.isEmpty() ? dupaNume : dupaCod) << t.toStdString();
        EXPECT_EQ(r.dupaCod, !dupaCod.isEmpty()) << t.toStdString();
    }
    EXPECT_EQ(iduri(cautaProduse("zorilor v", true).produse).size(), 1);
    EXPECT_TRUE(getProduseByDenumire(QString(301, 'a'), Coloana::Denumire).isEmpty());

    // the index follows a rename, a new code and a delete: the old name and code are no longer found
    const int zv = getIdProdus("Zorilor vopsea alba");
    bd::executa("update produse set denumire='Lac rosu mat', cod='LRM-9' where id=?", {zv});
    EXPECT_TRUE(cautaProduse("zorilor", true).produse.isEmpty());
    EXPECT_TRUE(cautaProduse("zv-1", true).produse.isEmpty());
    EXPECT_EQ(iduri(cautaProduse("rosu m", true).produse), QList<int>{zv});
    EXPECT_EQ(iduri(cautaProduse("lrm-", true).produse), QList<int>{zv});
    const int lung = getIdProdus("Vopsea lavabila pentru interior alba mata 15 litri");
    bd::executa("update produse set denumire='Email lucios pentru metal si lemn, culoare verde' where id=?", {lung});
    EXPECT_TRUE(cautaProduse("lavabila", true).produse.isEmpty());
    EXPECT_EQ(iduri(cautaProduse("culoare verd", true).produse), QList<int>{lung});
    bd::executa("update produse set pret=3 where id=?", {zv});
    EXPECT_EQ(iduri(cautaProduse("rosu m", true).produse), QList<int>{zv}) << "a change of another column keeps it";
    bd::executa("delete from produse where id=?", {zv});
    EXPECT_TRUE(cautaProduse("rosu m", true).produse.isEmpty());
    EXPECT_EQ(bd::scalar("select count(*) from produsecautaretrigrame where id=?", {zv}).toInt(), 0);
    // what is found is read through the index: a product whose trigrams are gone is not found by it
    const int vopsea = getIdProdus("Vopsea alba");
    bd::executa("delete from produsecautaretrigrame where id=?", {vopsea});
    EXPECT_TRUE(cautaProduse("vopsea alba", true).produse.isEmpty());
}

// Two common words whose rare trigrams come late, found in more rows than the first read of each trigram takes, in
// the names and in the codes: every text finds what the scan finds.
TEST_F(Produse, DouaCuvinteComuneGasescCaScanarea) {
    bd::executa(
        "execute block as declare i integer = 0; begin while (i < 400) do begin "
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
        "values ('Cablu Rosu ' || :i, 'CR-' || :i, 1, 'buc', 1, 1, 19); "
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
        "values ('Verde Vopsea ' || :i, 'VV-' || :i, 1, 'buc', 1, 1, 19); "
        "if (mod(i, 10) = 0) then insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
        "values ('Cablu Vopsea ' || :i, 'CR-VV-' || :i, 1, 'buc', 1, 1, 19); "
        "i = i + 1; end end");
    for (const QString& t : QStringList{"cablu vopsea", "blu vop", "cablu v", "u vopsea 1", "vopsea 39", "cr-vv",
                                        "r-vv-1", "vv-39", "rosu 3", "verde"}) {
        EXPECT_EQ(iduri(getProduseByDenumire(t, Coloana::Denumire)), scanare(sqlCautare(Coloana::Denumire), {t}))
            << t.toStdString();
        EXPECT_EQ(iduri(getProduseByDenumire(t, Coloana::Cod)), scanare(sqlCautare(Coloana::Cod), {t}))
            << t.toStdString();
        QList<int> dupaNume;
        const QList<int> dupaCod = scanare(sqlCautareCodSiDenumire(), {t, t, t}, &dupaNume);
        const RezultatCautare r = cautaProduse(t, true);
        EXPECT_EQ(iduri(r.produse), dupaCod.isEmpty() ? dupaNume : dupaCod) << t.toStdString();
    }
    EXPECT_EQ(getProduseByDenumire("cablu vopsea", Coloana::Denumire).size(), 40);
}

// The rows read through the index come in the scan's order, each once: a missing name first, names compared by
// their bytes as if padded with spaces (a tab before the end, the two forms of ș apart, a character past the basic
// plane after one inside it), equal names by id, and a name holding the text at both an even and an odd place (read
// under both its trigrams) once.
TEST_F(Produse, IndexulPastreazaOrdineaScanarii) {
    for (const char* d :
         {"xqzwv dublu", "Xqzwv", "xqzwv ", "xqzwv\t", "XQZWV!", "xqzwv qzwv", "Ășxqzwv", "Aşxqzwv", "Aș xqzwv",
          "\xF0\x9D\x90\x80 xqzwv", "\xEF\xAC\x80xqzwv", "Ţxqzwv", "xqzwv dublu", "a xqzwv b", "xqzwv"})
        ct::produs(QString::fromUtf8(d), QStringLiteral("K-%1").arg(bd::scalar("select gen_id(seq_produse_id,0) "
                                                                               "from rdb$database")
                                                                        .toInt()));
    bd::executa(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values (null,'XQZWV-1',1,'buc',1,1,19)");
    bd::executa(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values ('Zeta','xqzwv-2',1,'buc',1,1,19)");
    // the text in its code and twice in its name, at an even and an odd offset: read from three rows of the index
    bd::executa(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values ('xqzwv  xqzwv','xqzwv-3',1,'buc',1,1,"
        "19)");
    QStringList citite;
    bd::seteazaObservatorInstructiuni([&citite](const QString& sql, const QVariantList&) { citite << sql; });
    for (const QString& t : QStringList{"qzwv", "QZWV!", "xqzwv q", "v d", "zwv", "xqzw"}) {
        const QList<int> scan = scanare(sqlCautare(Coloana::Denumire), {t});
        EXPECT_EQ(iduri(getProduseByDenumire(t, Coloana::Denumire)), scan) << t.toStdString();
        EXPECT_EQ(QSet<int>(scan.begin(), scan.end()).size(), scan.size());
        QList<int> dupaNume;
        const QList<int> dupaCod = scanare(sqlCautareCodSiDenumire(), {t, t, t}, &dupaNume);
        EXPECT_EQ(iduri(cautaProduse(t, true).produse), dupaCod.isEmpty() ? dupaNume : dupaCod) << t.toStdString();
    }
    bd::seteazaObservatorInstructiuni({});
    EXPECT_TRUE(citite.filter("union all").size() >= 6) << "the names and codes were read through the index";
    EXPECT_EQ(getProduseByDenumire("qzwv", Coloana::Denumire).size(), 16);
    EXPECT_EQ(cautaProduse("xqzwv", true).produse.first().denumire, QString()) << "the code holding no name first";
}
