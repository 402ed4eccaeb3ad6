#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include "catalogue/frmCoteTVA.h"
#include "catalogue/frmNomenclator.h"
#include "core/bazadate.h"
#include "mail/frmModelMail.h"
#include "options/frmOptiuni.h"
#include "partners/frmDelegati.h"
#include "partners/frmSeriiDocumente.h"
#include "payments/frmEditareChitanta.h"
#include "program/tests/editormain.h"
#include "recurring/frmPlanificareFacturi.h"
#include "recurring/frmSuspendareEmitere.h"
#include "shell/frmUtilizatori.h"
#include "ui/controale.h"

namespace {
// An editor window, how the operator changes its form, and its button that empties the form (none
// where the window has no such button).
struct Editor {
    const char* nume;
    std::function<std::unique_ptr<QDialog>()> deschide;
    std::function<void(QDialog&)> modifica;
    std::function<QPushButton*(QDialog&)> anuleaza;
};

template <class F>
F& ca(QDialog& d) {
    return static_cast<F&>(d);
}

void adaugaText(QLineEdit* t) { t->setText(t->text() + QStringLiteral("7")); }

modFacturiPeriodice::Planificare planificare() {
    modFacturiPeriodice::Planificare p;
    p.luni = {3};
    p.zile = {1};
    p.dataInitiala = QDate(2024, 3, 10);
    p.dataFinala = QDate(2099, 1, 1);
    return p;
}
}  // namespace

// Every editor window with a form the operator fills asks "Renuntati la modificari?" (No the default)
// before Esc, the close box or its cancel button loses a change; an unchanged form goes without a question.
class Renuntare : public EditorInMainActiv {};

TEST_F(Renuntare, EditoareleIntreabaInainteSaPiardaModificarile) {
    porneste();
    const QList<Editor> editoare = {
        {"produse", [] { return std::make_unique<frmNomenclator>(); },
         [](QDialog& d) { adaugaText(ca<frmNomenclator>(d).txtDenumire); },
         [](QDialog& d) { return ca<frmNomenclator>(d).cmdAnuleaza; }},
        {"delegati", [] { return std::make_unique<frmDelegati>(); },
         [](QDialog& d) { adaugaText(ca<frmDelegati>(d).txtNume); },
         [](QDialog& d) { return ca<frmDelegati>(d).cmdAnuleaza; }},
        {"cote TVA", [] { return std::make_unique<frmCoteTVA>(); },
         [](QDialog& d) { adaugaText(ca<frmCoteTVA>(d).txtCotaTVA); }, nullptr},
        {"utilizatori", [] { return std::make_unique<frmUtilizatori>(); },
         [](QDialog& d) { adaugaText(ca<frmUtilizatori>(d).txtNume); },
         [](QDialog& d) { return ca<frmUtilizatori>(d).cmdAnuleaza; }},
        {"optiuni", [] { return std::make_unique<frmOptiuni>(); },
         [](QDialog& d) { adaugaText(ca<frmOptiuni>(d).txtPenalizari); },
         [](QDialog& d) { return ca<frmOptiuni>(d).cmdAnuleaza; }},
        {"model e-mail", [] { return std::make_unique<frmModelMail>(0); },
         [](QDialog& d) { adaugaText(ca<frmModelMail>(d).txtSubiect); },
         [](QDialog& d) { return ca<frmModelMail>(d).cmdAnuleaza; }},
        {"chitanta", [] { return std::make_unique<frmEditareChitanta>(); },
         [](QDialog& d) { adaugaText(ca<frmEditareChitanta>(d).txtReprezentand); }, nullptr},
        {"planificare", [] { return std::make_unique<frmPlanificareFacturi>(planificare(), false); },
         [](QDialog& d) { ca<frmPlanificareFacturi>(d).lstZile->item(4)->setSelected(true); }, nullptr},
        {"serii", [this] { return std::make_unique<frmSeriiDocumente>(idFirma); },
         [](QDialog& d) {
             auto& f = ca<frmSeriiDocumente>(d);
             f.cmdAdauga_Click();  // a new series: its box opens empty
             f.txtSerieNoua->setText(QStringLiteral("ZZ"));
         },
         nullptr},
        {"suspendare", [] { return std::make_unique<frmSuspendareEmitere>(0); },
         [](QDialog& d) {
             auto& f = ca<frmSuspendareEmitere>(d);
             f.cmdSalveaza_Click();  // a new period: the boxes open empty
             f.txtExplicatie->setPlainText(QStringLiteral("concediu"));
         },
         [](QDialog& d) { return ca<frmSuspendareEmitere>(d).cmdAnuleaza; }},
    };
    for (const Editor& e : editoare) {
        SCOPED_TRACE(e.nume);
        std::unique_ptr<QDialog> d = e.deschide();
        d->show();
        QCoreApplication::processEvents();
        raspunsuri->afisate.clear();
        raspunsuri->raspunsuri.clear();
        QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible()) << "unchanged: it closes at once";
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

        d->show();
        QCoreApplication::processEvents();
        e.modifica(*d);
        const QStringList modificat = controale::valoriControale(d.get());
        QTest::keyClick(d.get(), Qt::Key_Escape);  // the default answer: No
        EXPECT_TRUE(d->isVisible()) << "No keeps the window";
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->ultimulText(), "Renuntati la modificari?");
        EXPECT_TRUE(raspunsuri->afisate.last().implicitNu);
        d->close();  // the close box asks the same
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(raspunsuri->afisate.size(), 2);
        if (e.anuleaza && e.anuleaza(*d)->isEnabled()) {
            e.anuleaza(*d)->click();
            EXPECT_EQ(raspunsuri->afisate.size(), 3);
        }
        EXPECT_EQ(controale::valoriControale(d.get()), modificat) << "what was typed stays";
        raspunsuri->raspuns(mesaje::Yes);
        d->close();
        EXPECT_FALSE(d->isVisible()) << "Yes lets the changes go";
    }
}

// The cancel button of a list window's form empties it once the operator agrees; the form the window
// itself fills (a product picked from the list) is no change. Esc in a series being typed asks too.
TEST_F(Renuntare, AnulareaFormularuluiDinLista) {
    porneste();
    bd::insereaza(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
        "values('Consultanta','C-1',0,'ora',50,1,19) returning id");
    frmNomenclator f;
    f.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.emptyTable());
    f.grdProduse->setCurrentCell(0, 0);
    f.selecteazaProdus();
    EXPECT_EQ(f.txtDenumire->text(), "Consultanta");
    raspunsuri->afisate.clear();
    f.txtPret->setText("60");
    f.cmdAnuleaza->click();
    EXPECT_EQ(f.txtPret->text(), "60") << "No keeps the typed price";
    EXPECT_EQ(raspunsuri->ultimulText(), "Renuntati la modificari?");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAnuleaza->click();
    EXPECT_EQ(f.txtDenumire->text(), "");
    EXPECT_TRUE(f.isVisible()) << "the list stays open";

    f.selecteazaProdus();
    raspunsuri->afisate.clear();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "a picked product unchanged closes without a question";

    // Esc in a series being typed closes the box only once the operator agrees
    frmSeriiDocumente serii(idFirma);
    serii.show();
    QCoreApplication::processEvents();
    serii.cmdAdauga_Click();
    serii.txtSerieNoua->setText("ZZ");
    raspunsuri->afisate.clear();
    QTest::keyClick(serii.txtSerieNoua, Qt::Key_Escape);
    EXPECT_TRUE(serii.txtSerieNoua->isVisible());
    EXPECT_EQ(serii.txtSerieNoua->text(), "ZZ");
    EXPECT_EQ(raspunsuri->ultimulText(), "Renuntati la modificari?");
    raspunsuri->raspuns(mesaje::Yes);
    QTest::keyClick(serii.txtSerieNoua, Qt::Key_Escape);
    EXPECT_FALSE(serii.txtSerieNoua->isVisible());
    EXPECT_TRUE(serii.isVisible()) << "the window stays";
}
