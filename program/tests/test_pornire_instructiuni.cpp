#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVariantList>
#include <cstdio>
#include "core/bazadate.h"
#include "core/setari.h"
#include "program/tests/editormain.h"

// The statements the main window's start-up runs, counted through the database's observer.
class InstructiuniPornire : public EditorInMainActiv {
protected:
    struct Instructiune {
        QString sql;
        QVariantList valori;
        bool operator==(const Instructiune&) const = default;
    };
    void TearDown() override {
        bd::seteazaObservatorInstructiuni({});
        EditorInMainActiv::TearDown();
    }
    void observa() {
        bd::seteazaObservatorInstructiuni(
            [this](const QString& sql, const QVariantList& valori) { rulate.append({sql, valori}); });
    }
    QList<Instructiune> rulate;
};

// One firm, a few products: each query of the start runs once, the next number is computed once.
TEST_F(InstructiuniPornire, FiecareInterogareOSinguraData) {
    setari::scrie("NomenclatorProduse", "True");
    for (const char* p : {"Dulap", "Masa", "Scaun"})
        bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,?,0,'buc',10,1,19)",
                    {p, QString(p).left(3)});
    observa();
    porneste();
    bd::seteazaObservatorInstructiuni({});
    QStringList repetate;
    int numere = 0;
    for (qsizetype i = 0; i < rulate.size(); ++i) {
        std::fprintf(stderr, "%s\n", qPrintable(rulate[i].sql));
        if (rulate[i].sql.contains("facturi") && rulate[i].sql.contains("max(", Qt::CaseInsensitive)) ++numere;
        if (rulate.indexOf(rulate[i]) < i && !repetate.contains(rulate[i].sql)) repetate << rulate[i].sql;
    }
    EXPECT_TRUE(repetate.isEmpty()) << repetate.join("\n").toStdString();
    EXPECT_EQ(numere, 1) << "the next number is computed once";
    EXPECT_LE(rulate.size(), 1000);
}
