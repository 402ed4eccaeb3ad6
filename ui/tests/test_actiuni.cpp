#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "testsupport/ferestre.h"
#include "testsupport/mediutest.h"
#include "testsupport/serverprivat.h"
#include "ui/dialoguri.h"

// The operator's actions: what one action noted of itself (told that the database's attachment broke, attaching
// no more) holds for its whole chain, a box or a window it opened included, and for nothing the operator does in
// that window.

namespace {

const EroareConexiune legaturaPierduta(QStringLiteral("select 1 from rdb$database"));

// A step of an action reporting the broken attachment, as the windows report a failure.
void raporteazaPasul() {
    mesaje::arataEroare(QStringLiteral("Eroare: \r\n") + legaturaPierduta.descriere, legaturaPierduta);
}

int mesajeLegatura(const mesaje::RaspunsScriptat& r) {
    int n = 0;
    for (const auto& m : r.afisate) n += m.text.contains(mesajLegaturaPierduta);
    return n;
}

// Runs `actiune` from the event loop, as the program's main loop runs a handler, and waits for its end.
void ruleazaActiunea(const std::function<void()>& actiune) {
    QEventLoop bucla;
    QTimer::singleShot(0, &bucla, [&] {
        actiune();
        bucla.quit();
    });
    bucla.exec();
}

// Each test's last action ends before the next test's begins.
class Actiuni : public MediuTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(terminaActiunea());
        MediuTest::TearDown();
    }
};

}  // namespace

// The action opened a modal window: under it the action's own chain keeps its marks (a timer of the window is
// still the action's), while each click or key in the window is an action of its own, told again; once the window
// closed, the chain goes on as it was, and the action after it starts clean.
TEST_F(Actiuni, IntrarileDintrOFereastraDeschisaDeActiuneSuntActiuniNoi) {
    QDialog fereastra;
    QPushButton buton(QStringLiteral("Reincarca"), &fereastra);
    QList<bool> semneLaClic;
    QObject::connect(&buton, &QPushButton::clicked, &fereastra, [&] {
        semneLaClic << mesaje::areSemn(mesaje::Semn::FaraReatasare);
        mesaje::puneSemn(mesaje::Semn::FaraReatasare);
        raporteazaPasul();
        raporteazaPasul();
    });
    bool semnInFereastra = false, semnDupa = false;
    int dupaDeschidere = -1, dupaClicuri = -1;
    ruleazaActiunea([&] {
        mesaje::puneSemn(mesaje::Semn::FaraReatasare);
        raporteazaPasul();
        raporteazaPasul();
        dupaDeschidere = mesajeLegatura(*raspunsuri);
        QTimer::singleShot(0, &fereastra, [&] {
            semnInFereastra = mesaje::areSemn(mesaje::Semn::FaraReatasare);
            QTest::mouseClick(&buton, Qt::LeftButton, {}, buton.rect().center());
            buton.setFocus();
            QTest::keyClick(&buton, Qt::Key_Return);  // the house's Enter on a button clicks it
            dupaClicuri = mesajeLegatura(*raspunsuri);
            fereastra.accept();
        });
        fereastra.exec();
        semnDupa = mesaje::areSemn(mesaje::Semn::FaraReatasare);
        raporteazaPasul();
    });
    EXPECT_EQ(dupaDeschidere, 1) << "one box for the action's chain";
    EXPECT_TRUE(semnInFereastra) << "a timer of the window runs in the action that opened it";
    EXPECT_EQ(semneLaClic, QList<bool>({false, false})) << "each input is an action of its own";
    EXPECT_EQ(dupaClicuri, 3) << "each input's action is told once";
    EXPECT_TRUE(semnDupa) << "the chain under the window lost what it noted";
    EXPECT_EQ(mesajeLegatura(*raspunsuri), 3);

    ASSERT_TRUE(terminaActiunea());
    ruleazaActiunea([&] {
        EXPECT_FALSE(mesaje::areSemn(mesaje::Semn::FaraReatasare));
        raporteazaPasul();
    });
    EXPECT_EQ(mesajeLegatura(*raspunsuri), 4) << "the next action is told again";
}

// The real box: the operator's click that closes it is an action of the box's own loop, so the rest of the chain
// that showed it stays told and shows no second box.
TEST_F(Actiuni, CutiaInchisaDeOperatorNuIncheieActiunea) {
    raspunsuri.reset();
    mesaje::instaleazaDialoguriReale();
    int cutii = 0;
    auto inchide = [&](QWidget* w) {
        ++cutii;
        auto* cutie = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(cutie);
        QAbstractButton* ok = cutie->buttons().value(0);
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    };
    ruleazaActiunea([&] {
        {
            ferestre::SoferModal sofer(inchide);
            raporteazaPasul();
            EXPECT_TRUE(sofer.aRulat());
        }
        ferestre::SoferModal alDoilea(inchide, 500);
        raporteazaPasul();
    });
    mesaje::seteazaRaspunzatorDeBaza(nullptr);
    EXPECT_EQ(cutii, 1);
}

// The box knows the broken attachment by the error's type, however the window shows it: through the log's report,
// from its own catch, or naming the error. Another error with the same words is no broken attachment.
TEST_F(Actiuni, LegaturaPierdutaSeRecunoasteDupaTip) {
    ruleazaActiunea([&] {
        for (int i = 0; i < 2; ++i) {
            modErrorHandling::raporteaza(QStringLiteral("Eroare: "), legaturaPierduta, QStringLiteral("pas"), {});
            try {
                throw EroareConexiune(QStringLiteral("select 2 from rdb$database"));
            } catch (const std::exception& e) {
                mesaje::arata(QStringLiteral("Eroare la citire: ") + QString::fromStdString(e.what()));
            }
            raporteazaPasul();
            const EroareBd aceleasiCuvinte(eroare::FaraNumar, mesajLegaturaPierduta, QStringLiteral("select 3"));
            mesaje::arataEroare(aceleasiCuvinte.descriere, aceleasiCuvinte);
        }
    });
    ASSERT_EQ(raspunsuri->afisate.size(), 3);
    EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith(QStringLiteral("Eroare: ")));
    EXPECT_EQ(raspunsuri->afisate[1].text, mesajLegaturaPierduta);
    EXPECT_EQ(raspunsuri->afisate[2].text, mesajLegaturaPierduta);
}

// What an action defers to its end runs in a fresh action, without its marks, even while the check of those marks
// still waits out the loop of a box the action showed (the editor goes on after "stored before the break" with the
// connection attached again, not with a second box saying the connection broke).
TEST_F(Actiuni, CeSeAmanaLaSfarsitulActiuniiRuleazaFaraSemneleEi) {
    std::optional<bool> semnInAmanare;
    ruleazaActiunea([&] {
        mesaje::puneSemn(mesaje::Semn::FaraReatasare);
        QEventLoop cutie;  // a box's own loop while the operator reads it
        QTimer::singleShot(0, &cutie, [&] { QTimer::singleShot(0, &cutie, &QEventLoop::quit); });
        cutie.exec();
        mesaje::laSfarsitulActiunii([&] { semnInAmanare = mesaje::areSemn(mesaje::Semn::FaraReatasare); });
    });
    ASSERT_TRUE(terminaActiunea());
    ASSERT_TRUE(semnInAmanare.has_value());
    EXPECT_FALSE(*semnInAmanare);
}
