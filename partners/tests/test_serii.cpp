#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include "core/blocari.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "partners/frmSeriiDocumente.h"
#include "partners/modFurnizori.h"
#include "partners/modSerii.h"
#include "partners/tests/test_furnizori_fixture.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

using namespace fixtura;

namespace {
QStringList listaFereastra(const frmSeriiDocumente& f) {
    QStringList l;
    for (int i = 0; i < f.lstSerii->count(); ++i) l << f.lstSerii->item(i)->text();
    return l;
}
QString selectata(const frmSeriiDocumente& f) {
    const auto* i = f.lstSerii->currentItem();
    return i && i->isSelected() ? i->text() : QString();
}
}  // namespace

class Serii : public FurnizoriTest {};

TEST_F(Serii, SeriiNesalvateAsteaptaSiSeScriuLaAdaugareaFirmei) {
    using modSerii::adaugaSerie;
    modSerii::SeriiNesalvate n;
    EXPECT_TRUE(adaugaSerie(n, "AB", CodTipSerie::Facturi));
    EXPECT_TRUE(adaugaSerie(n, "AX", CodTipSerie::Facturi));
    EXPECT_FALSE(adaugaSerie(n, "AB", CodTipSerie::Facturi));  // exact duplicate
    EXPECT_FALSE(adaugaSerie(n, "", CodTipSerie::Facturi));
    EXPECT_TRUE(adaugaSerie(n, "ab", CodTipSerie::Facturi));   // compared with case
    EXPECT_TRUE(adaugaSerie(n, "AB", CodTipSerie::Chitante));  // same text, other kind
    EXPECT_TRUE(adaugaSerie(n, "TMP", CodTipSerie::Proforme));
    EXPECT_TRUE(modSerii::stergeSerie(n, "ab", CodTipSerie::Facturi));
    modSerii::redenumesteSerie(n, "TMP", "PRO", CodTipSerie::Proforme);
    modSerii::seteazaSerieImplicita(n, "AX", CodTipSerie::Facturi);
    EXPECT_EQ(modSerii::listaSerii(n, CodTipSerie::Facturi), QStringList({"AB", "AX"}));
    EXPECT_EQ(modSerii::getSerieImplicita(n, CodTipSerie::Facturi), "AX");
    EXPECT_EQ(numara("select count(*) from serii"), 0);  // nothing written yet

    modFurnizori::DateFurnizor d;
    d.denumire = "Firma Noua SRL";
    d.cif = "RO123";
    d.nrregcom = "J40/1/2020";
    d.sediu = "Bucuresti";
    d.seriefacturi = "AX";
    d.serieproforme = "PRO";
    d.serieavize = "AXA";
    d.seriechitante = "AXC";
    const int id = modFurnizori::salveazaFurnizor(std::nullopt, d, "", "", nullptr, n);

    // pending ones kind by kind in the order added, then the boxes' series not yet there
    QStringList scrise;
    bd::Interogare q("select serie,tipdocument from serii where idfurnizor=? order by id", {id});
    while (q.next()) scrise << q.text("serie") + "/" + q.text("tipdocument");
    EXPECT_EQ(scrise, QStringList({"AB/0", "AB/1", "AX/1", "PRO/3", "AXA/5", "AXC/0"}));
    EXPECT_EQ(modSerii::getSerieImplicita(id, CodTipSerie::Facturi), "AX");
}

TEST_F(Serii, ASuta_SiDouaSerieNesalvataEsteRefuzataCuMesaj) {
    modSerii::SeriiNesalvate n;
    for (int i = 0; i < modSerii::maxSeriiNesalvate; ++i)
        ASSERT_TRUE(modSerii::adaugaSerie(n, QString("S%1").arg(i), CodTipSerie::Facturi));
    EXPECT_THROW(modSerii::adaugaSerie(n, "PESTE", CodTipSerie::Facturi), Eroare);
    EXPECT_EQ(n.numar(CodTipSerie::Facturi), modSerii::maxSeriiNesalvate);
    // the other kinds still have room
    EXPECT_TRUE(modSerii::adaugaSerie(n, "PESTE", CodTipSerie::Avize));

    frmSeriiDocumente f(n);
    f.Form_Load();
    f.cmdAdauga_Click();
    f.txtSerieNoua->setText("peste");
    f.cmdOK_Click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Se pot defini cel mult 101 serii"));
    EXPECT_EQ(f.mod(), frmSeriiDocumente::Mod::Adaugare);  // the edit box stays open
    EXPECT_EQ(f.lstSerii->count(), modSerii::maxSeriiNesalvate);
}

TEST_F(Serii, StergereaRefuzataCatTimpDocumentelePoartaSeria) {
    const int id = firma("Alfa");
    const int alta = firma("Beta");
    for (const char* s : {"AB", "CD"}) modSerii::adaugaSerie(id, s, CodTipSerie::Facturi);
    modSerii::adaugaSerie(id, "CH", CodTipSerie::Chitante);
    document(id, CodTipAct::FacturaTaxareInversa, "AB", 1, QDate(2024, 1, 1));
    document(id, CodTipAct::Proforma, "CD", 1, QDate(2024, 1, 1));   // a proforma does not hold an invoice series
    document(alta, CodTipAct::Factura, "PR", 1, QDate(2024, 1, 1));  // another firm's document
    modSerii::adaugaSerie(id, "PR", CodTipSerie::Proforme);  // after the proforma: its series is not one of them
    chitanta(id, "CH", 1);

    EXPECT_FALSE(modSerii::stergeSerie(id, "AB", CodTipSerie::Facturi));
    EXPECT_FALSE(modSerii::stergeSerie(id, "CH", CodTipSerie::Chitante));
    EXPECT_TRUE(modSerii::stergeSerie(id, "CD", CodTipSerie::Facturi));
    EXPECT_TRUE(modSerii::stergeSerie(id, "PR", CodTipSerie::Proforme));
    EXPECT_EQ(modSerii::listaSerii(id, CodTipSerie::Facturi), QStringList({"AB"}));
    EXPECT_TRUE(modSerii::listaSerii(id, CodTipSerie::Proforme).isEmpty());
}

TEST_F(Serii, RedenumireaMutaDocumenteleSeriei) {
    const int id = firma("Alfa", "", "AB");
    const int alta = firma("Beta", "", "AB");
    modSerii::adaugaSerie(id, "AB", CodTipSerie::Facturi);
    modSerii::adaugaSerie(id, "AB", CodTipSerie::Proforme);
    const int f1 = document(id, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 1));
    const int f2 = document(id, CodTipAct::FacturaDinProforma, "AB", 2, QDate(2024, 1, 1));
    const int pro = document(id, CodTipAct::Proforma, "AB", 1, QDate(2024, 1, 1));
    const int strain = document(alta, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 1));

    modSerii::redenumesteSerie(id, "AB", "XY", CodTipSerie::Facturi);
    auto serie = [](int idFactura) {
        return bd::scalar("select serie from facturi where id=?", {idFactura}).toString();
    };
    EXPECT_EQ(serie(f1), "XY");
    EXPECT_EQ(serie(f2), "XY");
    EXPECT_EQ(serie(pro), "AB");
    EXPECT_EQ(serie(strain), "AB");
    EXPECT_EQ(modSerii::listaSerii(id, CodTipSerie::Facturi), QStringList({"XY"}));
    EXPECT_EQ(modSerii::listaSerii(id, CodTipSerie::Proforme), QStringList({"AB"}));
    EXPECT_EQ(modSerii::getSerieImplicita(id, CodTipSerie::Facturi), "XY");  // the current series follows
    EXPECT_EQ(modSerii::getSerieImplicita(alta, CodTipSerie::Facturi), "AB");
    EXPECT_EQ(modSerii::getSerieImplicita(9999, CodTipSerie::Facturi), "");
}

TEST_F(Serii, FereastraListeazaSelecteazaSiSchimba) {
    const int id = firma("Alfa", "", "B");
    for (const char* s : {"C", "A", "B"}) modSerii::adaugaSerie(id, s, CodTipSerie::Facturi);
    modSerii::adaugaSerie(id, "R1", CodTipSerie::Chitante);
    bd::executa("update furnizori set seriechitante=null where id=?", {id});

    frmSeriiDocumente f(id);
    f.Form_Load();
    EXPECT_EQ(listaFereastra(f), QStringList({"A", "B", "C"}));
    EXPECT_EQ(selectata(f), "B");

    // one series of a kind becomes current when shown
    f.cmbTipDocument->setCurrentText("Chitante");
    EXPECT_EQ(selectata(f), "R1");
    EXPECT_EQ(modSerii::getSerieImplicita(id, CodTipSerie::Chitante), "R1");
    f.cmbTipDocument->setCurrentText("Facturi");

    // the current series cannot go; another one can
    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Seria curenta nu se poate sterge!");
    f.lstSerii->setCurrentRow(2);
    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Stergere efectuata!");
    EXPECT_EQ(listaFereastra(f), QStringList({"A", "B"}));

    // typed lower case, stored upper case
    f.cmdAdauga_Click();
    f.txtSerieNoua->setText("ab");
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Serie adaugata!");
    EXPECT_EQ(listaFereastra(f), QStringList({"A", "AB", "B"}));
    EXPECT_FALSE(f.txtSerieNoua->isVisibleTo(&f));

    // rename: to an existing text is refused; No keeps the edit box with its text
    f.lstSerii->setCurrentRow(0);
    f.cmdModifica_Click();
    f.txtSerieNoua->setText("B");
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Seria 'B' exista deja!");
    f.txtSerieNoua->setText("Z");
    raspunsuri->raspuns(mesaje::No);
    f.cmdOK_Click();
    EXPECT_EQ(f.mod(), frmSeriiDocumente::Mod::Redenumire);
    EXPECT_EQ(f.txtSerieNoua->text(), "Z");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Serie modificata!");
    EXPECT_EQ(listaFereastra(f), QStringList({"AB", "B", "Z"}));

    // making a series current closes the window
    f.lstSerii->setCurrentRow(2);
    f.cmdImplicita_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Serie curenta schimbata!");
    EXPECT_EQ(modSerii::getSerieImplicita(id, CodTipSerie::Facturi), "Z");
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(Serii, FereastraPentruFirmaNesalvataPastreazaSeriaCurenta) {
    modSerii::SeriiNesalvate n;
    modSerii::adaugaSerie(n, "P1", CodTipSerie::Proforme);
    modSerii::adaugaSerie(n, "P2", CodTipSerie::Proforme);
    {
        frmSeriiDocumente f(n);
        f.Form_Load();
        f.cmbTipDocument->setCurrentText("Proforme");
        EXPECT_EQ(listaFereastra(f), QStringList({"P1", "P2"}));
        EXPECT_EQ(selectata(f), "");
        f.cmdImplicita_Click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati selectat o serie!");
        f.lstSerii->setCurrentRow(1);
        f.cmdImplicita_Click();
    }
    frmSeriiDocumente f(n);
    f.Form_Load();
    f.cmbTipDocument->setCurrentText("Proforme");
    EXPECT_EQ(selectata(f), "P2");
    EXPECT_EQ(n.serieCurenta(CodTipSerie::Proforme), "P2");
}

// Two workstations add the same series at the same moment: both find it missing, only the first stores
// it. Here the other workstation commits it after this one's transaction began, so the check cannot see
// it and the unique key refuses the second row; the window shows its usual refusal.
TEST_F(Serii, AceeasiSerieDeLaDouaStatiiSeStocheazaOData) {
    const int id = firma("Alfa", "", "B");
    ASSERT_TRUE(modSerii::adaugaSerie(id, "B", CodTipSerie::Facturi));
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    const QString insert = "insert into serii(id,serie,tipdocument,idfurnizor) values (gen_id(GEN_SERII_ID,1),?,?,?)";
    {
        bd::Tranzactie t;
        EXPECT_FALSE(modSerii::existaSerie(id, CodTipSerie::Facturi, "AB"));
        bd::executa(statie.db(), insert, {"AB", CodTipSerie::Facturi, id});  // committed by itself
        EXPECT_FALSE(modSerii::existaSerie(id, CodTipSerie::Facturi, "AB")) << "not seen by this transaction";
        EXPECT_FALSE(modSerii::adaugaSerie(id, "AB", CodTipSerie::Facturi));
    }
    EXPECT_EQ(numara("select count(*) from serii where idfurnizor=? and serie='AB'", {id}), 1);

    frmSeriiDocumente f(id);
    f.Form_Load();
    {
        bd::Tranzactie t;
        modSerii::existaSerie(id, CodTipSerie::Facturi, "CD");
        bd::executa(statie.db(), insert, {"CD", CodTipSerie::Facturi, id});
        f.cmdAdauga_Click();
        f.txtSerieNoua->setText("CD");
        f.cmdOK_Click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Seria 'CD' exista deja!");
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
    }
    EXPECT_EQ(numara("select count(*) from serii where idfurnizor=? and serie='CD'", {id}), 1);

    // a rename to a series the other workstation just stored changes nothing, documents included
    document(id, 1, "B", 1, QDate(2024, 1, 2));
    {
        bd::Tranzactie t;
        modSerii::existaSerie(id, CodTipSerie::Facturi, "EF");
        bd::executa(statie.db(), insert, {"EF", CodTipSerie::Facturi, id});
        EXPECT_FALSE(modSerii::redenumesteSerie(id, "B", "EF", CodTipSerie::Facturi));
    }
    EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=? and serie='B'", {id}), 1);
    EXPECT_EQ(modSerii::getSerieImplicita(id, CodTipSerie::Facturi), "B");
}

// A document of the series open in an editor on another desk (its edit lock): the rename is refused in the window,
// naming the document and who holds it, nothing changed; once the editor lets go it goes through.
TEST_F(Serii, RedenumireaRefuzataCatTimpUnEditorTineUnDocumentAlSeriei) {
    const int id = firma("Alfa", "", "AB");
    modSerii::adaugaSerie(id, "AB", CodTipSerie::Facturi);
    const int f1 = document(id, CodTipAct::Factura, "AB", 41, QDate(2024, 1, 15));
    ASSERT_EQ(randuri::utilizator("eu"), 1);  // the session's user, here
    const int maria = randuri::utilizator("maria");
    StatieSecundara a("editorulAltei");
    ASSERT_TRUE(a.deschisa());
    ASSERT_TRUE(blocari::adaugaBlocare(a.db(), maria, f1, CodOperatieBlocare::Document));

    frmSeriiDocumente f(id);
    f.Form_Load();
    ASSERT_EQ(selectata(f), "AB");
    f.cmdModifica_Click();
    f.txtSerieNoua->setText("AX");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Seria nu se poate modifica: documentul cu seria AB nr. 41 din 15/01/2024 este in curs de modificare de "
              "catre utilizatorul maria!!!\r\nModificati seria dupa ce utilizatorul inchide documentul.");
    // out of editing, the stored name shown
    EXPECT_EQ(f.mod(), frmSeriiDocumente::Mod::Niciunul);
    EXPECT_EQ(selectata(f), "AB");
    EXPECT_EQ(bd::scalar("select serie from facturi where id=?", {f1}).toString(), "AB");
    EXPECT_EQ(modSerii::listaSerii(id, CodTipSerie::Facturi), QStringList({"AB"}));

    // held by this desk's own editor: the operator is told to close it there, not to wait for a user
    blocari::stergeBlocare(a.db(), maria, f1, CodOperatieBlocare::Document);
    ASSERT_TRUE(blocari::adaugaBlocare(bd::conexiune(), 1, f1, CodOperatieBlocare::Document));
    f.cmdModifica_Click();
    f.txtSerieNoua->setText("AX");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Seria nu se poate modifica: documentul cu seria AB nr. 41 din 15/01/2024 este deschis in editorul "
              "acestui calculator!!!\r\nInchideti intai documentul din editor (inregistrati-l sau anulati), apoi "
              "modificati seria.");
    EXPECT_EQ(f.mod(), frmSeriiDocumente::Mod::Niciunul);
    EXPECT_EQ(bd::scalar("select serie from facturi where id=?", {f1}).toString(), "AB");

    blocari::stergeBlocare(bd::conexiune(), 1, f1, CodOperatieBlocare::Document);
    f.cmdModifica_Click();
    f.txtSerieNoua->setText("AX");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Serie modificata!");
    EXPECT_EQ(bd::scalar("select serie from facturi where id=?", {f1}).toString(), "AX");
}

// A rename while another desk holds one of the series' documents waits a bounded time, then is cut whole: neither the
// documents nor the series changed.
TEST_F(Serii, RedenumireaPesteUnDocumentTinutEsteLimitata) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const int id = firma("Alfa", "", "AB");
    modSerii::adaugaSerie(id, "AB", CodTipSerie::Facturi);
    const int f1 = document(id, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 1));
    StatieSecundara a("altaStatie");
    ASSERT_TRUE(a.deschisa());
    ASSERT_TRUE(a.db().transaction());
    bd::executa(a.db(), "update facturi set numar=numar where id=?", {f1});
    EXPECT_THROW(modSerii::redenumesteSerie(id, "AB", "XY", CodTipSerie::Facturi), EroareDateOcupate);
    ASSERT_FALSE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(modSerii::listaSerii(id, CodTipSerie::Facturi), QStringList({"AB"}));
    ASSERT_TRUE(a.db().rollback());
    EXPECT_TRUE(modSerii::redenumesteSerie(id, "AB", "XY", CodTipSerie::Facturi));
    EXPECT_EQ(bd::scalar("select serie from facturi where id=?", {f1}).toString(), "XY");
}

// The same rename typed in the window: once cut, the box leaves editing and shows the series as stored, so Esc
// then closes the window without a question about the text that was not stored.
TEST_F(Serii, RedenumireaTaiataInFereastraLasaEditareaCuSeriaStocata) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const int id = firma("Alfa", "", "AB");
    modSerii::adaugaSerie(id, "AB", CodTipSerie::Facturi);
    const int f1 = document(id, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 1));
    frmSeriiDocumente f(id);
    f.show();
    ASSERT_EQ(selectata(f), "AB");
    RanduriTinute altaStatie("update facturi set numar=numar where id=?", {f1});
    ASSERT_TRUE(altaStatie.tine());
    f.cmdModifica->click();
    QTest::keyClicks(f.txtSerieNoua, "xy");
    raspunsuri->afisate.clear();
    raspunsuri->asteptari.clear();
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdOK->click();
    EXPECT_FALSE(altaStatie.expirat());
    ASSERT_TRUE(taiereaSpusa(*raspunsuri, EroareDateOcupate().descriere, 2));
    EXPECT_EQ(f.mod(), frmSeriiDocumente::Mod::Niciunul);
    EXPECT_FALSE(f.txtSerieNoua->isVisible());
    EXPECT_TRUE(f.cmdModifica->isEnabled());
    EXPECT_EQ(listaFereastra(f), QStringList({"AB"}));
    EXPECT_EQ(selectata(f), "AB");

    raspunsuri->afisate.clear();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Escape);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    altaStatie.elibereaza();
    EXPECT_EQ(bd::scalar("select serie from facturi where id=?", {f1}).toString(), "AB");
}
