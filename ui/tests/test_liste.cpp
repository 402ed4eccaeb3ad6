#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include "core/bazadate.h"
#include "core/iesire.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "testsupport/mediutest.h"
#include "ui/balon.h"
#include "ui/fereastralista.h"
#include "ui/grila.h"

namespace {

using Rand = QStringList;

void umple(QTableWidget* g, const QList<Rand>& randuri) {
    g->setRowCount(0);
    g->setColumnCount(int(randuri.first().size()));
    g->setRowCount(int(randuri.size()));
    for (int r = 0; r < randuri.size(); ++r)
        for (int c = 0; c < randuri[r].size(); ++c) g->setItem(r, c, new QTableWidgetItem(randuri[r][c]));
}

QStringList coloana(const QTableWidget* g, int c) {
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r) l << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return l;
}

// The demo rows: number, date, client, id (last, hidden).
const QList<Rand> randuriDemo = {
    {"10", "15/01/2024", "Ștefan SRL", "1"}, {"9", "01/02/2024", "ana", "2"}, {"100", "", "Beta", "3"},
    {"-2.5", "5/3/2023", "alfa", "4"},       {"", "31/12/2023", "Zeta", "5"},
};

// A small list window as the program's list windows use the helpers.
class frmListaDemo : public FereastraLista {
public:
    explicit frmListaDemo(const QSize& marime = QSize(700, 500)) : FereastraLista(marime) {
        setWindowTitle("Lista demo");
        grdDemo = new QTableWidget(pctBackground);
        grdDemo->setObjectName("grdDemo");
        grdDemo->setGeometry(8, 8, 600, 300);
        modGeneral::pregatesteGrila(grdDemo);
        modGeneral::conecteazaSortare(grdDemo);
        modMouseWheel::ataseazaRotita(grdDemo);
        incarca();
    }
    void incarca() {
        umple(grdDemo, randuriDemo);
        modGeneral::seteazaFormatAntet(grdDemo, ">Numar|^Data|<Client|ID");
        modGeneral::coloreazaRanduri(grdDemo);
        modGeneral::seteazaLatimiColoane(grdDemo, {1500, 1500, 3000, 0});
    }
    void cmdRefresh_Click() override {
        ++reincarcari;
        incarca();
    }
    QTableWidget* grdDemo;
    int reincarcari = 0;
    int activari = 0;

protected:
    void Form_Activate() override { ++activari; }
};

void clickAntet(QTableWidget* g, int col) {
    QHeaderView* h = g->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2));
}

void roteste(QWidget* w, int delta, Qt::Orientation o = Qt::Vertical) {
    const QPoint p(w->width() / 2, w->height() / 2);
    const QPoint unghi = o == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), unghi, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

class Liste : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        modGeneral::coloanaSortata = 0;
        modGeneral::ordineSortare = 0;
    }
};

}  // namespace

TEST_F(Liste, SortareDupaAntetNumereDateTexte) {
    struct Caz {
        int col;
        QStringList crescator;  // ids after the first click
        QStringList descrescator;
    };
    const QList<Caz> cazuri = {
        // empty first, then numbers by value (not as texts: 9 before 10 before 100)
        {0, {"5", "4", "2", "1", "3"}, {"3", "1", "2", "4", "5"}},
        // by date, the empty cell first; 5/3/2023 is a date of 2023
        {1, {"3", "4", "5", "1", "2"}, {"2", "1", "5", "4", "3"}},
        // Romanian order, case aside: Ș after S and before T
        {2, {"4", "2", "3", "1", "5"}, {"5", "1", "3", "2", "4"}},
    };
    frmListaDemo w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.col);
        w.incarca();
        modGeneral::coloanaSortata = 0;
        modGeneral::ordineSortare = 0;
        if (c.col == 0) modGeneral::ordineSortare = 2;  // a descending sort last: the next is ascending
        clickAntet(w.grdDemo, c.col);
        EXPECT_EQ(coloana(w.grdDemo, 3), c.crescator);
        if (c.col == 1) {
            // rows move whole, and the sorted date column reads in the display form
            EXPECT_EQ(coloana(w.grdDemo, 1), QStringList({"", "05/03/2023", "31/12/2023", "15/01/2024", "01/02/2024"}));
            EXPECT_EQ(coloana(w.grdDemo, 2), QStringList({"Beta", "alfa", "Zeta", "Ștefan SRL", "ana"}));
        }
        EXPECT_EQ(modGeneral::coloanaSortata, c.col);
        EXPECT_EQ(modGeneral::ordineSortare, 1);
        clickAntet(w.grdDemo, c.col);
        EXPECT_EQ(coloana(w.grdDemo, 3), c.descrescator);
        EXPECT_EQ(modGeneral::ordineSortare, 2);
        clickAntet(w.grdDemo, c.col);
        EXPECT_EQ(coloana(w.grdDemo, 3), c.crescator);
    }
}

TEST_F(Liste, StareaSortariiEComunaTuturorGrilelor) {
    QTableWidget a, b;
    umple(&a, randuriDemo);
    umple(&b, randuriDemo);
    // the first sort of the run is ascending, also on column 0
    modGeneral::sorteazaGrid(0, &a, true);
    EXPECT_EQ(coloana(&a, 3), QStringList({"5", "4", "2", "1", "3"}));
    modGeneral::sorteazaGrid(2, &a, true);
    EXPECT_EQ(modGeneral::ordineSortare, 1);
    // column 2 of another grid after column 2 of the first: descending
    modGeneral::sorteazaGrid(2, &b, true);
    EXPECT_EQ(coloana(&b, 3), QStringList({"5", "1", "3", "2", "4"}));
    EXPECT_EQ(modGeneral::ordineSortare, 2);
    // a column out of range changes nothing and ends nothing
    modGeneral::sorteazaGrid(7, &b, true);
    modGeneral::sorteazaGrid(-1, &b, true);
    EXPECT_EQ(modGeneral::coloanaSortata, 2);
    EXPECT_EQ(coloana(&b, 3), QStringList({"5", "1", "3", "2", "4"}));
}

TEST_F(Liste, ColoanaDeDateCuCeluleCareNuSuntDate) {
    QTableWidget g;
    umple(&g,
          {{"01/02/2024", "1"}, {"abc", "2"}, {"15/01/2024", "3"}, {"", "4"}, {"2024-01-01", "5"}, {"1/1/2024", "6"}});
    // a cell that is no date sorts as empty and keeps its text; the program goes on
    EXPECT_NO_THROW(modGeneral::sorteazaGrid(0, &g, false));
    EXPECT_EQ(coloana(&g, 1), QStringList({"2", "4", "5", "6", "3", "1"}));
    EXPECT_EQ(coloana(&g, 0), QStringList({"abc", "", "2024-01-01", "01/01/2024", "15/01/2024", "01/02/2024"}));

    // known by the first (non-empty) cell alone: one that is no valid date sorts the column as texts
    const QList<std::pair<QString, QStringList>> cazuri = {{"x", {"3", "2", "1"}},
                                                           {"31/04/2024", {"3", "2", "1"}},
                                                           {"01/01/2101", {"1", "3", "2"}},
                                                           {"01/01/2100", {"2", "3", "1"}}};
    for (const auto& [primul, asteptat] : cazuri) {
        umple(&g, {{primul, "1"}, {"15/01/2024", "2"}, {"01/02/2024", "3"}});
        modGeneral::coloanaSortata = 1;
        modGeneral::sorteazaGrid(0, &g, false);
        EXPECT_EQ(coloana(&g, 1), asteptat) << primul.toStdString();
    }
}

TEST_F(Liste, DupaSortareRandurileSuntReumbriteSiPrimulSelectat) {
    QTableWidget g;
    modGeneral::pregatesteGrila(&g);
    umple(&g, randuriDemo);
    modGeneral::sorteazaGrid(2, &g, true);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c)
            EXPECT_EQ(g.item(r, c)->background().color(),
                      r % 2 ? modGeneral::culoareRandGri : modGeneral::culoareRandAlb);
    EXPECT_EQ(g.currentRow(), 0);
    ASSERT_EQ(g.selectedRanges().size(), 1);
    EXPECT_EQ(g.selectedRanges()[0].topRow(), 0);
    EXPECT_EQ(g.selectedRanges()[0].bottomRow(), 0);
    EXPECT_EQ(g.selectedRanges()[0].leftColumn(), 0);
    EXPECT_EQ(g.selectedRanges()[0].rightColumn(), 2);  // not the id column

    // one data row: not shaded again
    umple(&g, {{"a", "1"}});
    modGeneral::sorteazaGrid(0, &g, false);
    EXPECT_EQ(g.item(0, 0)->background().style(), Qt::NoBrush);
}

TEST_F(Liste, UmbrireLatimiSiFormatAntet) {
    QTableWidget g;
    modGeneral::pregatesteGrila(&g);
    umple(&g, {{"a", "1", "x"}, {"b", "2", "y"}, {"c", "3", "z"}});
    delete g.takeItem(1, 1);  // a missing cell is shaded too
    modGeneral::coloreazaRanduri(&g, QColor(255, 255, 255), modGeneral::culoareDinValoare(0xD6D6D6));
    EXPECT_EQ(g.item(0, 1)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(g.item(1, 1)->background().color(), QColor(214, 214, 214));
    EXPECT_EQ(g.item(2, 2)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(g.palette().color(QPalette::Inactive, QPalette::Highlight), modGeneral::culoareDinValoare(0xFEA17D));
    EXPECT_EQ(modGeneral::culoareDinValoare(0xFEA17D), QColor(125, 161, 254));

    modGeneral::seteazaLatimiColoane(&g, {1500, 0, 1000.4, 2000});  // the fourth has no column
    EXPECT_EQ(g.columnWidth(0), 100);
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.columnWidth(2), 67);
    EXPECT_EQ(g.columnCount(), 3);
    modGeneral::seteazaLatimiColoane(&g, {1500, 600});
    EXPECT_FALSE(g.isColumnHidden(1));
    EXPECT_EQ(g.columnWidth(1), 40);

    g.setColumnCount(5);
    modGeneral::seteazaFormatAntet(&g, "^Serie|>Total|Client|ID");
    ASSERT_EQ(g.columnCount(), 5);
    EXPECT_EQ(g.model()->headerData(4, Qt::Horizontal).toString(), "");  // past the format: no caption
    EXPECT_EQ(g.horizontalHeaderItem(0)->text(), "Serie");
    EXPECT_EQ(g.horizontalHeaderItem(2)->text(), "Client");
    EXPECT_EQ(g.horizontalHeaderItem(3)->text(), "ID");
    EXPECT_EQ(g.item(0, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(g.item(2, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(g.item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(Liste, NormalizareDate) {
    QTableWidget g;
    umple(&g, {{"5/3/2024"}, {""}, {"15/1/2024"}, {"01/12/2024"}, {"fara"}});
    modGeneral::normalizeazaDateGrid(&g, 0);
    EXPECT_EQ(coloana(&g, 0), QStringList({"05/03/2024", "", "15/01/2024", "01/12/2024", "fara"}));
}

class ListeBaza : public BazaTest {};

TEST_F(ListeBaza, GrilaDinInterogare) {
    QTableWidget g;
    modGeneral::seteazaFormatAntet(&g, "^Data|>Suma|<Nume|ID");
    bd::Interogare q(
        "select cast(? as date) as data, cast(? as numeric(15,2)) as suma, cast(? as varchar(20)) as nume, "
        "cast(null as integer) as id from rdb$database "
        "union all select cast('2023-12-31' as date), cast(-3 as numeric(15,2)), 'x', 7 from rdb$database",
        {QDate(2024, 3, 5), 1234.5, QString("Țară")});
    modGeneral::incarcaGrila(&g, q);
    ASSERT_EQ(g.rowCount(), 2);
    ASSERT_EQ(g.columnCount(), 4);
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "Suma");
    EXPECT_EQ(coloana(&g, 0), QStringList({"05/03/2024", "31/12/2023"}));
    EXPECT_EQ(coloana(&g, 1), QStringList({"1234.5", "-3"}));
    EXPECT_EQ(coloana(&g, 2), QStringList({"Țară", "x"}));
    EXPECT_EQ(coloana(&g, 3), QStringList({"", "7"}));
    // the format's alignment reaches the new cells
    EXPECT_EQ(g.item(1, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    bd::Interogare gol("select denumire, id from clienti where id = ?", {-1});
    modGeneral::incarcaGrila(&g, gol);
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.columnCount(), 2);
    EXPECT_EQ(coloana(&g, 0), QStringList({""}));
}

TEST_F(Liste, RotitaPeGrila) {
    QTableWidget g(100, 2);
    modGeneral::pregatesteGrila(&g);
    g.resize(300, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    ASSERT_TRUE(modMouseWheel::ataseazaRotita(&g));
    ASSERT_TRUE(modMouseWheel::ataseazaRotita(&g));  // twice: still one filter
    EXPECT_EQ(g.findChildren<QObject*>("modMouseWheel", Qt::FindDirectChildrenOnly).size(), 1);
    QScrollBar* bara = g.verticalScrollBar();
    const int pagina = bara->pageStep();
    ASSERT_GT(pagina, 1);

    struct Caz {
        int delta;
        int valoare;  // after the turn, from 10
    };
    const QList<Caz> cazuri = {{-120, 11}, {120, 9}, {-240, 10 + pagina}, {240, 10 - pagina}, {360, 10 - pagina}};
    for (const Caz& c : cazuri) {
        bara->setValue(10);
        roteste(g.viewport(), c.delta);
        EXPECT_EQ(bara->value(), c.valoare) << c.delta;
    }
    // a fine wheel: one line for each whole notch gathered
    bara->setValue(10);
    roteste(g.viewport(), -60);
    EXPECT_EQ(bara->value(), 10);
    roteste(g.viewport(), -60);
    EXPECT_EQ(bara->value(), 11);
    roteste(g.viewport(), 30);  // the other way starts afresh
    roteste(g.viewport(), -90);
    EXPECT_EQ(bara->value(), 11);

    modMouseWheel::detaseazaRotita(&g);
    EXPECT_FALSE(modMouseWheel::esteAtasata(&g));
    bara->setValue(10);
    roteste(g.viewport(), -120);
    EXPECT_EQ(bara->value(), 10 + QApplication::wheelScrollLines());  // the grid's own wheel again
}

// A session in a given work mode, installed while it lives.
struct SesiuneInstalata : Sesiune {
    explicit SesiuneInstalata(ModLucru m) {
        seteazaModLucru(m);
        instaleazaSesiune(this);
    }
    ~SesiuneInstalata() override { instaleazaSesiune(nullptr); }
};

// The button follows the run's work mode in the session: a run on the local database chosen at start-up in place
// of the stored server ("Retea" stored, the session local) has none.
TEST_F(Liste, ButonulRefreshDoarInModRetea) {
    struct Caz {
        QString stocat;
        Sesiune::ModLucru rulare;
    };
    for (const Caz& c : {Caz{"Local", Sesiune::ModLucru::Local}, Caz{"Retea", Sesiune::ModLucru::Retea},
                         Caz{"", Sesiune::ModLucru::Local}, Caz{"Retea", Sesiune::ModLucru::Local}}) {
        SCOPED_TRACE(c.stocat.toStdString() + (c.rulare == Sesiune::ModLucru::Retea ? " retea" : " local"));
        ASSERT_TRUE(modGeneral::scrieSetare("ModLucru", c.stocat));
        const SesiuneInstalata rulare(c.rulare);
        frmListaDemo w;
        EXPECT_FALSE(w.picBtn->isVisible());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const bool retea = c.rulare == Sesiune::ModLucru::Retea;
        EXPECT_EQ(w.picBtn->isVisible(), retea);
        EXPECT_GE(w.activari, 1);
        EXPECT_EQ(w.picBtn->parentWidget(), &w);  // stays put while the content scrolls

        // another window active: the button hides; back: it shows again
        QWidget alta;
        alta.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&alta));
        EXPECT_FALSE(w.picBtn->isVisible());
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.picBtn->isVisible(), retea);
    }
}

TEST_F(Liste, ButonulRefreshReincarcaSiStaInColtulDreaptaSus) {
    const SesiuneInstalata retea(Sesiune::ModLucru::Retea);
    frmListaDemo w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    modGeneral::sorteazaGrid(2, w.grdDemo, true);
    ASSERT_NE(coloana(w.grdDemo, 3), QStringList({"1", "2", "3", "4", "5"}));
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(w.reincarcari, 1);
    EXPECT_EQ(coloana(w.grdDemo, 3), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(w.cmdRefresh->icon().pixmap(17, 17).size(), QSize(17, 17));

    auto coltDreapta = [&] {
        const QWidget* v = w.m_cScroll->viewport();
        return v->mapTo(&w, QPoint(v->width(), 0)).x();
    };
    EXPECT_EQ(w.picBtn->geometry().right() + 1, coltDreapta() - 4);
    EXPECT_LE(w.picBtn->y(), 4);
    w.resize(500, 300);  // smaller than the content: scroll bars, the button left of the vertical one
    QApplication::processEvents();
    EXPECT_TRUE(w.m_cScroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(w.picBtn->geometry().right() + 1, coltDreapta() - 4);
    EXPECT_LT(w.picBtn->geometry().right(), w.m_cScroll->verticalScrollBar()->mapTo(&w, QPoint(0, 0)).x());
}

TEST_F(Liste, DerulareaFerestreiSiRotita) {
    frmListaDemo w(QSize(700, 900));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.resize(600, 400);
    QApplication::processEvents();
    QScrollBar* v = w.m_cScroll->verticalScrollBar();
    ASSERT_TRUE(v->isVisible());
    // a notch over the window (not over the grid): 3 lines of 8 pixels
    QLabel eticheta("x", w.pctBackground);
    eticheta.setGeometry(10, 600, 50, 20);
    roteste(w.m_cScroll->viewport(), -120);
    EXPECT_EQ(v->value(), 24);
    EXPECT_EQ(w.pctBackground->y(), -24);
    // over the grid the grid scrolls, not the window
    roteste(w.grdDemo->viewport(), -120);
    EXPECT_EQ(v->value(), 24);
}

TEST_F(Liste, PotrivireaPeEcran) {
    struct Caz {
        QSize cadru, ecran, disponibil;
        modGeneral::PotrivireEcran p;
    };
    const QList<Caz> cazuri = {
        // large screen: never changed
        {{1400, 900}, {1280, 1024}, {1280, 984}, {-1, -1, false, false}},
        {{900, 700}, {1024, 768}, {1024, 728}, {-1, -1, false, false}},
        // narrow but high enough: only the width, no move (the screen is not small both ways)
        {{900, 700}, {800, 800}, {800, 800}, {799, -1, false, false}},
        // low but wide: the height the taskbar leaves, whatever the window's own height
        {{500, 300}, {1280, 720}, {1280, 680}, {-1, 680, false, false}},
        // small both ways: width, height and the top-left corner
        {{1000, 700}, {800, 600}, {800, 560}, {799, 560, true, true}},
        {{700, 700}, {800, 600}, {800, 560}, {-1, 560, false, true}},
    };
    for (const Caz& c : cazuri) {
        const auto p = modGeneral::calculeazaPotrivire(c.cadru, c.ecran, c.disponibil);
        EXPECT_EQ(p.latime, c.p.latime);
        EXPECT_EQ(p.inaltime, c.p.inaltime);
        EXPECT_EQ(p.mutaStangaSus, c.p.mutaStangaSus);
        EXPECT_EQ(p.mutaSus, c.p.mutaSus);
    }

    // a real window wider than the (narrow) test screen takes the screen's width and scrolls sideways
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    ASSERT_LT(ecran.width(), 1024);
    frmListaDemo w(QSize(ecran.width() + 100, 500));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry().width(), ecran.width() - 1);
    QScrollBar* h = w.m_cScroll->horizontalScrollBar();
    EXPECT_TRUE(h->isVisible());
    h->setValue(50);
    EXPECT_EQ(w.pctBackground->x(), -50);
    // the guard: a resize while it is down does nothing; up, it fits the window
    QWidget simplu;
    simplu.resize(ecran.width() + 50, 400);
    simplu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&simplu));
    bool gata = false;
    modGeneral::potrivesteFormaEcran(&simplu, gata);
    EXPECT_FALSE(gata);
    EXPECT_EQ(simplu.width(), ecran.width() + 50);
    gata = true;
    modGeneral::potrivesteFormaEcran(&simplu, gata);
    EXPECT_TRUE(gata);
    EXPECT_EQ(simplu.frameGeometry().width(), ecran.width() - 1);
}

TEST_F(Liste, AranjareControale) {
    QWidget f;
    QList<QWidget*> c;
    for (int i = 0; i < 6; ++i) {
        auto* w = new QLineEdit(&f);
        w->setGeometry(10 + i, 0, 100, 20);  // 300 twips high
        c << w;
    }
    // three label/field pairs, vertically, from 120 twips (8 pixels); the middle pair hidden
    c[2]->hide();
    c[3]->hide();
    modGeneral::aranjeazaControale(6000, "V", 0, 2, 120, c);
    EXPECT_EQ(c[0]->y(), 8);
    EXPECT_EQ(c[1]->y(), 8);
    EXPECT_EQ(c[4]->y(), c[2]->y());  // the third pair takes the middle pair's row
    EXPECT_EQ(c[2]->y(), qRound((300 + 120 + 50) / 15.0));
    EXPECT_EQ(c[0]->x(), 10);  // the other axis keeps its place
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());

    // one a group, horizontally: a row 50 twips apart, centred when no start is given
    QList<QWidget*> rand = {c[0], c[1], c[5]};
    for (QWidget* w : rand) w->setFixedWidth(60);  // 900 twips
    modGeneral::aranjeazaControale(4000, "O", 0, 1, 0, rand);
    const int primul = qRound((4000 - 2700 - 50) / 2.0 / 15);
    EXPECT_EQ(c[0]->x(), primul);
    EXPECT_EQ(c[1]->x(), qRound((primul * 15 + 900 + 50) / 15.0));
    EXPECT_EQ(c[5]->x(), qRound((c[1]->x() * 15 + 900 + 50) / 15.0));

    // too little room: "Eroare!", laid out anyway; a start past the end only hides
    modGeneral::aranjeazaControale(1000, "O", 0, 1, 30, rand);
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare!"));
    EXPECT_EQ(c[0]->x(), 2);
    modGeneral::aranjeazaControale(1000, "O", 5, 1, 30, rand);
    EXPECT_TRUE(c[0]->isHidden() && c[1]->isHidden() && c[5]->isHidden());
}

TEST_F(Liste, SelectareTextCombo) {
    QComboBox cb;
    cb.addItems({"Numerar", "OP", "numerar", "Card"});
    cb.setCurrentIndex(3);
    QString t = "  numerar ";
    modGeneral::selecteazaTextCombo(t, &cb);
    EXPECT_EQ(t, "numerar");
    EXPECT_EQ(cb.currentIndex(), 2);  // letter case counts
    t = "Alt";
    modGeneral::selecteazaTextCombo(t, &cb);
    EXPECT_EQ(cb.currentIndex(), 2);
    cb.addItem("OP");
    t = "OP";
    modGeneral::selecteazaTextCombo(t, &cb);
    EXPECT_EQ(cb.currentIndex(), 4);  // the last equal item
}

TEST_F(Liste, BalonPesteControl) {
    CTooltip fara;
    EXPECT_TRUE(fara.Create());  // no control: nothing made
    EXPECT_EQ(fara.fereastra(), nullptr);

    QWidget f;
    auto* txt = new QLineEdit(&f);
    txt->setGeometry(50, 50, 200, 24);
    f.resize(400, 300);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    CTooltip t;
    t.setParentControl(txt);
    t.setText("Clientul nu exista.\r\nApasati Enter pentru cautare.");
    ASSERT_TRUE(t.Create());
    QPointer<FereastraBalon> plain = t.fereastra();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->esteBalon());
    EXPECT_EQ(plain->linii(), QStringList({"Clientul nu exista.", "Apasati Enter pentru cautare."}));
    EXPECT_EQ(plain->titlu(), "");
    // colours left alone are the system's
    EXPECT_EQ(plain->culoareFundal(), QToolTip::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(plain->culoareText(), CTooltip::systemToolTipForeColor());

    // as the editor's hints: balloon, centred, white on black text, a title
    t.setStyle(CTooltip::TTBalloon);
    t.setCentered(true);
    t.setBackColor(modGeneral::culoareDinValoare(0xFFFFFF));
    t.setForeColor(QColor(0, 0, 0));
    t.setTitle("Client");
    ASSERT_TRUE(t.Create());
    EXPECT_TRUE(plain.isNull());  // the earlier tip window is gone
    EXPECT_EQ(f.findChildren<FereastraBalon*>().size(), 1);
    FereastraBalon* b = t.fereastra();
    EXPECT_TRUE(b->esteBalon());
    EXPECT_EQ(b->titlu(), "Client");
    EXPECT_EQ(b->culoareFundal(), QColor(255, 255, 255));
    EXPECT_EQ(b->culoareText(), QColor(0, 0, 0));

    t.setMultiLine(false);
    ASSERT_TRUE(t.Create());
    EXPECT_EQ(t.fereastra()->linii().size(), 1);
    t.setMultiLine(true);
    ASSERT_TRUE(t.Create());

    // resting on the control shows it, centred under the control; leaving hides it
    t.seteazaIntarzieri(20, 5000);
    QEnterEvent intrare(QPointF(5, 5), QPointF(5, 5), txt->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(txt, &intrare);
    EXPECT_FALSE(t.fereastra()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.fereastra()->isVisible(); }, 60000));
    const QPoint josCentru = txt->mapToGlobal(QPoint(txt->width() / 2, txt->height()));
    EXPECT_EQ(t.fereastra()->y(), josCentru.y());
    EXPECT_NEAR(t.fereastra()->x() + t.fereastra()->width() / 2, josCentru.x(), 1);
    QEvent iesireMouse(QEvent::Leave);
    QApplication::sendEvent(txt, &iesireMouse);
    EXPECT_FALSE(t.fereastra()->isVisible());

    // and it stays shown only for its time; its showing is counted, not looked for: a loaded machine may
    // show and hide it within one pass of the event loop
    struct Aratari : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) ++n;
            return false;
        }
    } aratari;
    t.fereastra()->installEventFilter(&aratari);
    t.seteazaIntarzieri(10, 50);
    QApplication::sendEvent(txt, &intrare);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aratari.n > 0; }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.fereastra()->isVisible(); }, 60000));
    EXPECT_EQ(aratari.n, 1);
    t.fereastra()->removeEventFilter(&aratari);
}
