/*
 * Drives the main window from its start-up load to a product search, against products and a
 * currency inserted into the database first. The load has to carry the stored currency setting
 * into the session and the currency boxes, and the catalogue into the product box. A code typed
 * there must then leave one product.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include "core/bazadate.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "editor/socluriEditor.h"
#include "program/inregistrare.h"
#include "shell/tests/mediumain.h"

// The catalogue registered as in the program, driving the real main window.
class CatalogInMain : public MainTest {};

TEST_F(CatalogInMain, MonedeleSiCasetaProdusuluiLaIncarcare) {
    const int eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',4.97) returning idmoneda"));
    bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Surub','S-1',1,'buc',1,1,19)");
    bd::executa(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Piulita','P-1',1,'buc',1,1,19)");
    // Written before Form_Load, because the checks below expect the load itself to make EUR, at
    // 4.97, the session's currency.
    setari::scrie("MonedaCurenta", QString::number(eur));
    inregistreazaSubsistemele();
    fereastra().Form_Load();

    auto* moneda = socluEditor().zona()->controale().txtMoneda;
    auto* emitere = socluEditor().zona()->controale().txtMonedaEmitere;
    EXPECT_EQ(moneda->text(), "Moneda curenta: EUR");
    EXPECT_EQ(moneda->palette().color(QPalette::Text), QColor(192, 0, 0));
    EXPECT_EQ(emitere->text(), "Moneda de emitere: RON");
    EXPECT_EQ(sesiune().idMonedaCurenta(), eur);
    EXPECT_DOUBLE_EQ(sesiune().cursCurent(), 4.97);

    auto* produs = socluEditor().zona()->controale().cmbProdus;
    EXPECT_EQ(produs->count(), 2) << "the whole catalogue, loaded silently";
    // Typed in lower case although the stored code is S-1, so the match must ignore case.
    produs->setEditText("s-1");
    QTest::keyClick(produs, Qt::Key_Return);
    EXPECT_EQ(produs->count(), 1);
    EXPECT_EQ(produs->currentText(), "Surub") << "a code typed in the box selects its product by name";
}
