#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include "catalogue/frmCautareProdus.h"
#include "catalogue/inregistrarecatalog.h"
#include "catalogue/modCursBNR.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "testsupport/mediutest.h"
#include "ui/grila.h"
#include "ui/interfatamain.h"
#include "ui/socluneutre.h"
#include "ui/tastatura.h"

namespace ct = catalogtest;

namespace {

QStringList intrari(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// The main window as the catalogue sees it: a visible window holding the product box and a field
// after it.
class MainFals : public InterfataMainNeutra {
public:
    // The window is shown and made active before the focus is set, since a widget in a hidden or
    // inactive window does not report having the focus, and the tests check exactly that.
    MainFals() {
        auto* l = new QVBoxLayout(&w);
        combo = new QComboBox(&w);
        combo->setObjectName("cmbProdus");
        combo->setEditable(true);
        // An editable combo box adds the typed text to its list on Enter by default, which would
        // mix with the products the search puts there.
        combo->setInsertPolicy(QComboBox::NoInsert);
        urmator = new QLineEdit(&w);
        for (QWidget* x : {static_cast<QWidget*>(combo), static_cast<QWidget*>(urmator)}) l->addWidget(x);
        w.show();
        QApplication::setActiveWindow(&w);
        combo->setFocus();
    }
    void selecteazaFurnizor(int) override {}
    void alegereFurnizor() override {}
    QWidget* fereastra() override { return &w; }
    // The search signals a failed lookup by the box's base colour, so this is what the tests
    // compare.
    QColor fundal() const { return combo->palette().color(QPalette::Base); }

    QWidget w;
    QComboBox* combo;
    QLineEdit* urmator;
};

// The editor as the catalogue sees it: its product box, and the currency codes it was given.
struct EditorFals : socluri::EditorNeutru {
    QComboBox* combo = nullptr;
    QStringList monede;  // "emitere/curenta" per showing
    QComboBox* comboProdus() override { return combo; }
    void afiseazaMonede(const QString& e, const QString& c) override { monede << e + u'/' + c; }
};

// Gives each test a fresh window and editor, both registered before the test body runs.
class CautareProdus : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        main = std::make_unique<MainFals>();
        socluri::inregistreazaPrincipala(main.get());
        editor.combo = main->combo;
        // The registration function is overloaded by socket type, so the cast names the one that
        // is meant. With a bare nullptr, as in the teardown, the call would be ambiguous.
        socluri::inregistreaza(static_cast<socluri::Editor*>(&editor));
    }
    void TearDown() override {
        // Both sockets are emptied before the window is destroyed, so that nothing can reach it
        // through a dangling pointer.
        socluri::inregistreaza(static_cast<socluri::Editor*>(nullptr));
        socluri::inregistreazaPrincipala(nullptr);
        main.reset();
        BazaTest::TearDown();
    }
    std::unique_ptr<MainFals> main;
    EditorFals editor;
};

}  // namespace

TEST_F(CautareProdus, EnterInCasetaProdusului) {
    ct::produs("Mar", "A-10");
    ct::produs("Marfa", "A-11");
    ct::produs("Martie", "B-20");
    ct::produs("Cui 'mic'", "C1");
    const QColor normal = QApplication::palette(main->combo).color(QPalette::Base);
    const QColor roz = modGeneral::culoareDinValoare(0xD5D5FE);
    // One search and its expected outcome. A selectat of -1 means that nothing is chosen; 0 means
    // a single hit, which is selected and announced.
    struct Caz {
        const char* text;
        bool silent;
        QStringList lista;
        int selectat;
        bool roz;
        bool listaDeschisa;
        bool focusMutat;
    } cazuri[] = {
        {"Mar", false, {"Mar"}, 0, false, false, true},                       // an equal name wins
        {"a-1", false, {"Mar", "Marfa"}, -1, false, true, false},             // codes first, shown by name
        {"b-20", false, {"Martie"}, 0, false, false, true},                   // one code: selected by its name
        {" ar ", false, {"Mar", "Marfa", "Martie"}, -1, false, true, false},  // no code: names containing it
        {"cui 'm", false, {"Cui 'mic'"}, 0, false, false, true},
        {"zzz", false, {}, -1, true, false, false},
        {"mar", true, {"Mar", "Marfa", "Martie"}, -1, false, false, false},  // silent: no list dropped
        {"", true, {"Cui 'mic'", "Mar", "Marfa", "Martie"}, -1, false, false, false},
    };
    // The cases share one combo box, so each starts by undoing what the one before may have left:
    // an open popup, or the focus moved to the next field.
    for (const auto& c : cazuri) {
        main->combo->hidePopup();
        main->combo->setFocus();
        // Made anew for each case, so it counts only the signals of this search.
        QSignalSpy activat(main->combo, &QComboBox::activated);
        main->combo->setEditText(QString::fromUtf8(c.text));
        // Passed by reference and set to true each time, so the check below can tell whether the
        // search has cleared it.
        bool dupaCod = true;
        modProduse::cautaProdusCombo(main->combo, 13, c.silent, dupaCod);
        // Lets pending popup and focus events be handled before the widgets are examined.
        QCoreApplication::processEvents();
        EXPECT_EQ(intrari(main->combo), c.lista) << c.text;
        EXPECT_EQ(main->combo->currentIndex(), c.selectat) << c.text;
        // A single hit must send activated once, as if the user had picked the product, so that
        // the code listening to the box reacts. Several hits or none must send nothing.
        EXPECT_EQ(activat.count(), c.selectat == 0 ? 1 : 0) << c.text;
        EXPECT_EQ(main->fundal(), c.roz ? roz : normal) << c.text;
        EXPECT_EQ(main->combo->view()->isVisible(), c.listaDeschisa) << c.text;
        EXPECT_EQ(main->urmator->hasFocus(), c.focusMutat) << c.text;
        // Only a text that is blank after trimming clears the flag; \" ar \" still has letters in
        // it and leaves it true.
        EXPECT_EQ(dupaCod, QString::fromUtf8(c.text).trimmed().isEmpty() ? false : true)
            << c.text << ": the caller's flag";
        if (c.roz) {
            // After a search without a hit the typed text stays, with the cursor behind its last
            // letter, so the user can go on correcting it.
            EXPECT_EQ(main->combo->currentText(), "zzz");
            EXPECT_EQ(main->combo->lineEdit()->cursorPosition(), 3);
        }
    }
    main->combo->hidePopup();
    // A failed search shows only in the colour and never interrupts with a message box.
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

TEST_F(CautareProdus, CuloareaSiTastaNecunoscuta) {
    const QColor roz = modGeneral::culoareDinValoare(0xD5D5FE);
    bool dupaCod = true;
    modProduse::cautaProdusCombo(main->combo, 13, true, dupaCod);  // empty text, empty catalogue
    EXPECT_EQ(main->combo->count(), 0);
    EXPECT_NE(main->fundal(), roz) << "an empty text leaves the colour";
    // Same empty catalogue, but now there is a text that was not found, and this is what turns the
    // box pink.
    main->combo->setEditText("nimic");
    modProduse::cautaProdusCombo(main->combo, 13, true, dupaCod);
    EXPECT_EQ(main->fundal(), roz);
    ct::produs("Nimic de zis");
    main->combo->setEditText("nimic");
    // The product exists by now, so the empty list can only come from the key: 65 is not Enter,
    // and the search leaves the box alone.
    modProduse::cautaProdusCombo(main->combo, 65, true, dupaCod);  // only Enter searches
    EXPECT_EQ(main->combo->count(), 0);
    modProduse::cautaProdusCombo(main->combo, 13, true, dupaCod);
    EXPECT_NE(main->fundal(), roz) << "a later search that finds turns the box back";
    // The typed part is replaced by the full name of the single product found.
    EXPECT_EQ(main->combo->currentText(), "Nimic de zis");
}

// The socket the main window calls: the silent refill of its product box and the currency labels.
TEST_F(CautareProdus, SocluCatalogului) {
    inregistreazaCatalog();
    EXPECT_TRUE(socluri::esteInregistrat("Catalog"));
    const int id = ct::produs("Singurul");
    main->combo->setEditText("ceva scris");
    // The typed text matches no product, yet the list gets the one there is: this refill does not
    // filter by what stands in the box.
    socluri::catalog().cautaProdusComboMain();
    EXPECT_EQ(intrari(main->combo), QStringList{"Singurul"});
    EXPECT_EQ(main->combo->currentIndex(), 0);
    // The item data carries the product id, which is how a chosen name leads back to its row.
    EXPECT_EQ(main->combo->itemData(0).toInt(), id);
    EXPECT_TRUE(main->combo->hasFocus()) << "silent: the focus stays";

    // Enter typed in the box searches codes first
    modGeneral::aplicaObiceiuriTastatura(&main->w);
    ct::produs("Altul", "ALT");
    main->combo->setEditText("alt");
    // Here the search is started by the key handling installed on the window, not by a direct call
    // as in the tests above.
    QTest::keyClick(main->combo, Qt::Key_Return);
    EXPECT_EQ(intrari(main->combo), QStringList{"Altul"});

    const int eur = ct::moneda("EUR", 4.97);
    // The first call sets the issue currency without saving it, the second the working currency
    // with saving. The rate of 0 is not taken literally: the session ends up with 4.97, the rate
    // stored for EUR.
    socluri::catalog().seteazaMonedaCurenta(1, 0, true, true);
    socluri::catalog().seteazaMonedaCurenta(eur, 0, false, false);
    ASSERT_FALSE(editor.monede.isEmpty());
    EXPECT_EQ(editor.monede.last(), "RON/EUR") << "the editor gets the codes, never its labels written";
    EXPECT_EQ(sesiune().idMonedaCurenta(), eur);
    EXPECT_DOUBLE_EQ(sesiune().cursCurent(), 4.97);
    EXPECT_EQ(tabelsetari::MonedaCurenta.text(), QString::number(eur));
    // The catalogue and the painting callbacks are registered globally and would outlive this
    // test, so they are cleared here for the tests that follow.
    socluri::inregistreaza(static_cast<socluri::Catalog*>(nullptr));
    modCursBNR::seteazaAfisare({});
}
