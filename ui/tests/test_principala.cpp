#include <gtest/gtest.h>
#include <QWidget>
#include "ui/interfatamain.h"

namespace {
struct MainCuFereastra : InterfataMainNeutra {
    QWidget w;
    QWidget* fereastra() override { return &w; }
    int idFactCrt() const override { return 12; }
};
}  // namespace

// Other folders reach the main window only through the registered one, and without one the neutral
// main window answers: no window, no document, nothing shown.
TEST(FereastraPrincipala, NeutraPanaLaInregistrareSiVizibilaDoarCandSeArata) {
    socluri::inregistreazaPrincipala(nullptr);
    EXPECT_FALSE(socluri::arePrincipala());
    EXPECT_FALSE(socluri::principalaVizibila());
    EXPECT_EQ(socluri::principala().idFactCrt(), -1);
    EXPECT_EQ(socluri::principala().comboClient(), nullptr);
    EXPECT_FALSE(socluri::principala().stareEditor().documentCuLinii);

    MainCuFereastra m;
    socluri::inregistreazaPrincipala(&m);
    EXPECT_TRUE(socluri::arePrincipala());
    EXPECT_EQ(socluri::principala().idFactCrt(), 12);
    EXPECT_FALSE(socluri::principalaVizibila()) << "registered but not shown";
    m.w.show();
    EXPECT_TRUE(socluri::principalaVizibila());
    socluri::inregistreazaPrincipala(nullptr);
    EXPECT_EQ(socluri::principala().idFactCrt(), -1);
}
