#include <gtest/gtest.h>
#include <QSignalSpy>
#include "core/sesiune.h"

// The price precision stays within 2 to 6 decimals and its rounding step follows it; the currencies
// signal only a real change, so a listener never redraws for nothing.
TEST(Sesiune, PreciziaSiMonedele) {
    Sesiune s;
    EXPECT_EQ(s.precizie(), 2);
    EXPECT_DOUBLE_EQ(s.pasRotunjire(), 0.01);
    QSignalSpy precizie(&s, &Sesiune::precizieSchimbata);
    const QList<std::pair<int, int>> cazuri{{4, 4}, {6, 6}, {9, 6}, {1, 2}, {-3, 2}, {3, 3}};
    for (const auto& [ceruta, pastrata] : cazuri) {
        s.seteazaPrecizie(ceruta);
        EXPECT_EQ(s.precizie(), pastrata) << ceruta;
        double pas = 1;
        for (int i = 0; i < pastrata; ++i) pas /= 10;
        EXPECT_DOUBLE_EQ(s.pasRotunjire(), pas) << ceruta;
    }
    EXPECT_EQ(precizie.count(), 4) << "9 after 6 and -3 after 1 change nothing";

    QSignalSpy moneda(&s, &Sesiune::monedaSchimbata);
    s.seteazaMonedaCurenta(3, 4.97);
    s.seteazaMonedaCurenta(3, 4.97);
    s.seteazaMonedaEmitere(1);  // already the issue currency
    EXPECT_EQ(moneda.count(), 1);
    s.seteazaMonedaCurenta(3, 5.01);  // a new rate for the same currency is a change
    s.seteazaMonedaEmitere(3);
    EXPECT_EQ(moneda.count(), 3);
    EXPECT_EQ(s.idMonedaCurenta(), 3);
    EXPECT_DOUBLE_EQ(s.cursCurent(), 5.01);
    EXPECT_EQ(s.idMonedaEmitere(), 3);
}
