#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QVariantList>
#include <functional>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/observatorbd.h"
#include "core/setari.h"
#include "program/tests/editormain.h"

// The statements the main window's start-up runs, counted through the database's observer.
class InstructiuniPornire : public EditorInMainActiv {
protected:
    struct Instructiune {
        QString sql;
        QVariantList valori;
        bool peFirulFerestrei = true;  // run on the window's thread, on its own connection
        bool operator==(const Instructiune&) const = default;
    };
    void TearDown() override {
        bd::seteazaObservatorInstructiuni({});
        EditorInMainActiv::TearDown();
    }
    void observa() {
        bd::seteazaObservatorInstructiuni([this](const QString& sql, const QVariantList& valori) {
            const bool peFir = QThread::currentThread() == QCoreApplication::instance()->thread();
            QMutexLocker l(&m);
            rulate.append({sql, valori, peFir});
        });
    }
    QMutex m;  // a worker's statements are told on its thread
    QList<Instructiune> rulate;
};

// One firm, a few products: the start runs a bounded number of statements, neither the whole catalogue nor
// a second computation of the next number among them (the editor's kind steps leave it to the shell). The
// figures are today's: a start that needs more has crept back.
TEST_F(InstructiuniPornire, NumarulDeInstructiuniAlPornirii) {
    setari::scrie("NomenclatorProduse", "True");
    for (const char* p : {"Dulap", "Masa", "Scaun"})
        bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,?,0,'buc',10,1,19)",
                    {p, QString(p).left(3)});
    observa();
    porneste();
    bd::seteazaObservatorInstructiuni({});
    int numere = 0;
    for (const Instructiune& i : rulate)
        if (i.sql.startsWith("select max(numar) from facturi")) ++numere;
    EXPECT_EQ(numere, 1) << "the next number: once, by the shell after its automatic invoices";
    EXPECT_LE(rulate.size(), 29) << "the firm's row and the start's statements";
    EXPECT_EQ(ed().controale().txtNumar->text(), "1");
}

// A catalogue larger than the box's first page: the start reads that page only; the box's first use
// brings the whole catalogue, and a product past the first page is found by typing and Enter.
TEST_F(InstructiuniPornire, CasetaProduselorCitesteCatalogulLaPrimaFolosire) {
    setari::scrie("NomenclatorProduse", "True");
    constexpr int produse = 700;
    bd::executa(
        "execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do begin "
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values ('Produs ' || "
        "lpad(cast(:i as varchar(10)), 4, '0'), 'P' || :i, 0, 'buc', 10, 1, 19); i = i + 1; end end",
        {produse});
    observa();
    porneste();
    bd::seteazaObservatorInstructiuni({});
    QComboBox* caseta = ed().controale().cmbProdus;
    for (const Instructiune& i : rulate)
        EXPECT_FALSE(i.sql.startsWith("select id,denumire,cod,tip from produse")) << "the whole catalogue at start";
    ASSERT_GT(caseta->count(), 0);
    ASSERT_LT(caseta->count(), produse) << "the first page only";

    struct Caz {
        const char* cum;
        std::function<void()> fa;
        QString gasit;
    };
    const QList<Caz> cazuri = {
        {"typed and Enter",
         [&] {
             caseta->lineEdit()->setFocus();
             QTest::keyClicks(caseta->lineEdit(), "Produs 0650");
             QTest::keyClick(caseta->lineEdit(), Qt::Key_Return);
         },
         "Produs 0650"},
        {"the code typed and Enter",
         [&] {
             caseta->lineEdit()->setFocus();
             caseta->lineEdit()->clear();
             QTest::keyClicks(caseta->lineEdit(), "P699");
             QTest::keyClick(caseta->lineEdit(), Qt::Key_Return);
         },
         "Produs 0699"},
    };
    for (const Caz& c : cazuri) {
        c.fa();
        QCoreApplication::processEvents();
        EXPECT_EQ(caseta->currentText(), c.gasit) << c.cum;
        EXPECT_EQ(ed().controale().txtUM->text(), "buc") << c.cum << ": the pick fills the line";
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

    // back to the whole list after a line: every product is there
    socluri::catalog().cautaProdusComboMain();
    ed().controale().txtCantitate->setFocus();
    caseta->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(caseta->count(), produse) << "the first use reads the rest";
    EXPECT_GE(caseta->findText("Produs 0699"), 0);
}

// What the start already holds is not read again: the firm's series of the kind shown once (the first
// activation keeps it) and not again for the next number, the firm's cash-accounting mark and its being
// there from the firm's row, the table SOFTWARE looked up once, a currency's name and rate in one read, and
// no lock cleanup write with nothing expired. An expired lock is still removed. Nothing runs on a worker's
// attachment of its own: the client list is read in place before the window shows.
TEST_F(InstructiuniPornire, PornireaNuCitesteDinNouCeStie) {
    bd::executa("insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) values(1,7,99,?,1,0)",
                {QDateTime(QDate(2000, 1, 1), QTime(0, 0))});
    observa();
    porneste();
    bd::seteazaObservatorInstructiuni({});
    struct Caz {
        const char* inceput;
        int ori;
    };
    for (const Caz& c :
         {Caz{"select seriefacturi as seria from furnizori", 1}, Caz{"select seriefacturi from furnizori", 0},
          Caz{"select max(numar) from facturi", 1}, Caz{"select tvalaincasare from furnizori", 0},
          Caz{"select count(*) from furnizori", 0}, Caz{"select rdb$relation_name from rdb$relations", 0},
          Caz{"select curs from monezi", 0}, Caz{"delete from blocari", 1}}) {
        int n = 0;
        for (const Instructiune& i : rulate)
            if (i.sql.startsWith(QLatin1String(c.inceput), Qt::CaseInsensitive)) ++n;
        EXPECT_EQ(n, c.ori) << c.inceput;
    }
    for (const Instructiune& i : rulate) EXPECT_TRUE(i.peFirulFerestrei) << i.sql.toStdString();
    EXPECT_EQ(ed().controale().txtNumar->text(), "1");
    EXPECT_EQ(bd::scalar("select count(*) from blocari").toInt(), 0);
    EXPECT_EQ(ed().controale().txtSerie->text(), "AB");

    // a second cleanup with nothing left to remove writes nothing
    rulate.clear();
    observa();
    blocari::stergeBlocariExpirate(30);
    bd::seteazaObservatorInstructiuni({});
    for (const Instructiune& i : rulate) EXPECT_FALSE(i.sql.startsWith("delete")) << i.sql.toStdString();
}
