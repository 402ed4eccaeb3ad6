#include <QAction>
#include <QMenu>
#include <QSet>
#include <algorithm>
#include "program/tests/editormain.h"
#include "reports/inregistraresituatiidialog.h"
#include "testsupport/ferestre.h"
#include "ui/comenzi.h"

class MeniuSituatii : public EditorInMainActiv {};

// Every report dialog's row, walked on the running main window: its key has its window, its entry stands
// in " Situatii " with the row's caption, and the entry opens the row's dialog.
TEST_F(MeniuSituatii, FiecareDialogEsteInregistratInMeniuSiSeDeschideDinEl) {
    porneste();
    QMenu* meniu = fereastra().findChild<QMenu*>(comenzi::MeniuSituatii);
    ASSERT_NE(meniu, nullptr);
    QStringList inMeniu, randuri;
    for (QAction* a : meniu->actions()) inMeniu << a->data().toString();
    for (const situatii::Dialog& d : situatii::dialoguri()) randuri << d.cheie;
    EXPECT_EQ(inMeniu, randuri) << "the menu lists the rows, in their order";
    EXPECT_EQ(QSet<QString>(randuri.begin(), randuri.end()).size(), randuri.size()) << "a key in two rows";

    for (const situatii::Dialog& d : situatii::dialoguri()) {
        const std::string k = d.cheie.toStdString();
        EXPECT_TRUE(comenzi::areFereastra(d.cheie)) << k;
        EXPECT_TRUE(comenzi::cuFereastra().contains(d.cheie)) << k;
        EXPECT_EQ(situatii::cheie(d.tip), d.cheie) << k << ": one row per dialog class";
        QAction* a = fereastra().actiune(d.cheie);
        ASSERT_NE(a, nullptr) << k;
        EXPECT_EQ(a->text(), d.eticheta) << k;
        QString deschis;
        ferestre::SoferModal sofer([&](QWidget* w) {
            deschis = QString::fromLatin1(w->metaObject()->className());
            w->close();
        });
        a->trigger();
        EXPECT_EQ(deschis, QString::fromLatin1(d.tip->className())) << k;
    }
}

// The keys and captions the operator knows stay as they were, in their order (a new row may stand anywhere).
TEST_F(MeniuSituatii, CheileSiLegendeleRaman) {
    const QList<std::pair<QString, QString>> asteptate = {
        {"SITUATII:VENITURI", "Situatii Venituri"},
        {"SITUATII:CLIENTI", "Situatii Clienti"},
        {"SITUATII:INCASARI", "Situatii Incasari"},
        {"SITUATII:SITUATIEPARTENERI", "Situatii Parteneri"},
        {"SITUATII:SITUATIEANULARI", "Situatie Facturi Anulate"},
        {"SITUATII:SITUATIETOPPRODUSE", "Situatie Top Produse"},
        {"SITUATII:SITUATIEVANZARIPRODUSE", "Situatii Vanzari Produse"},
        {"SITUATII:SITUATIEPROFITPRODUSE", "Situatie Profit Produse"}};
    QList<std::pair<QString, QString>> randuri;
    for (const situatii::Dialog& d : situatii::dialoguri())
        if (std::any_of(asteptate.begin(), asteptate.end(), [&](const auto& a) { return a.first == d.cheie; }))
            randuri.append({d.cheie, d.eticheta});
    EXPECT_EQ(randuri, asteptate);
}
