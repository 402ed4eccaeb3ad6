#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "core/bazadate.h"
#include "core/setari.h"
#include "program/tests/editormain.h"

// Lines entered by the add command of the real main window, in both entry modes.
class LiniiFaraScrieri : public EditorInMainActiv {
protected:
    static qlonglong paginiScrise() {
        return bd::scalar("select mon$page_writes from mon$io_stats where mon$stat_group = 0").toLongLong();
    }
    int linii() { return ed().linii().document().numar(); }
    void adaugaCantitate(const QString& cantitate) {
        ed().controale().txtCantitate->setText(cantitate);
        ed().controale().cmdAdauga->click();
        QCoreApplication::processEvents();
    }
    QComboBox* caseta() { return ed().controale().cmbProdus; }
    QStringList produseInCaseta() {
        QStringList r;
        for (int i = 0; i < caseta()->count(); ++i) r << caseta()->itemText(i);
        return r;
    }
};

// Entering a line reads what it needs and writes no database page, with names typed freely and with
// products picked from the catalogue box.
class LiniiFaraScrieriMod : public LiniiFaraScrieri, public ::testing::WithParamInterface<bool> {};

TEST_P(LiniiFaraScrieriMod, OLinieNuScriePagini) {
    const bool catalog = GetParam();
    setari::scrie("NomenclatorProduse", catalog ? "True" : "False");
    const int masa =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                          "values('Masa','M-1',1,'buc',100,1,19) returning id"));
    porneste();
    ASSERT_EQ(caseta()->isHidden(), !catalog);
    const qlonglong inainte = paginiScrise();
    for (int i = 0; i < 3; ++i) {
        if (catalog) {
            caseta()->setCurrentIndex(caseta()->findData(masa));
            ASSERT_GE(caseta()->currentIndex(), 0);
        } else {
            ed().controale().txtProdus->setText(QString("Serviciu %1").arg(i));
            ed().controale().txtUM->setText("ora");
            ed().controale().txtPret->setText("12.5");
        }
        adaugaCantitate("2");
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(linii(), catalog ? 1 : 3) << "the same product merges into its line";
    EXPECT_EQ(paginiScrise(), inainte) << "entering lines wrote database pages";
}
INSTANTIATE_TEST_SUITE_P(Moduri, LiniiFaraScrieriMod, ::testing::Values(false, true));

// The product box keeps the catalogue it read: a search shows its finds, and after the line the whole list
// is back without reading the catalogue again; a product stored from the line is read in.
TEST_F(LiniiFaraScrieri, CasetaProduselorIsiPastreazaCatalogul) {
    setari::scrie("NomenclatorProduse", "True");
    for (const char* p : {"Dulap", "Masa", "Scaun"})
        bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,?,0,'buc',10,1,19)",
                    {p, QString(p).left(3)});
    porneste();
    ASSERT_EQ(produseInCaseta(), (QStringList{"Dulap", "Masa", "Scaun"}));
    const QAbstractItemModel* catalogul = caseta()->model();
    // another workstation adds a product meanwhile
    bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Raft','R',0,'buc',5,1,19)");

    caseta()->setFocus();
    caseta()->lineEdit()->setText("Scau");
    QTest::keyClick(caseta()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(produseInCaseta(), QStringList{"Scaun"}) << "the search shows its finds";
    ASSERT_EQ(caseta()->currentText(), "Scaun");
    adaugaCantitate("1");
    ASSERT_EQ(linii(), 1);
    EXPECT_EQ(ed().linii().document().linie(0).produs, "Scaun");
    EXPECT_EQ(caseta()->model(), catalogul) << "the catalogue list is the one the box kept";
    EXPECT_EQ(produseInCaseta(), (QStringList{"Dulap", "Masa", "Scaun"})) << "not read again after the line";
    EXPECT_EQ(caseta()->currentIndex(), -1);
    EXPECT_TRUE(caseta()->currentText().isEmpty());

    // a picked product after a line, and one more line
    caseta()->setCurrentIndex(caseta()->findText("Masa"));
    adaugaCantitate("2");
    ASSERT_EQ(linii(), 2);
    EXPECT_EQ(ed().linii().document().linie(1).produs, "Masa");
    EXPECT_EQ(produseInCaseta(), (QStringList{"Dulap", "Masa", "Scaun"}));

    // a name the catalogue lacks, stored at the operator's yes: the box reads the catalogue again
    caseta()->setEditText("Etajera");
    ed().controale().txtUM->setText("buc");
    ed().controale().txtPret->setText("30");
    raspunsuri->raspuns(mesaje::Yes);
    adaugaCantitate("1");
    ASSERT_EQ(linii(), 3);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Produsul introdus nu se regaseste in nomenclator. Doriti sa memorati acest produs?");
    EXPECT_EQ(produseInCaseta(), (QStringList{"Dulap", "Etajera", "Masa", "Raft", "Scaun"}));
}
