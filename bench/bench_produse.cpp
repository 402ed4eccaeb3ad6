// Product search of a product box over 50,000 products: the time from Enter to a filled list, against
// a raw indexed read of the same rows in the same run (cautarecaseta.h).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include "bench/cautarecaseta.h"
#include "catalogue/frmCautareProdus.h"
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"

namespace {

constexpr int numarProduse = 50000;
// A fragment found in about one name in a thousand and in no code, as a typed part of a name is: the box
// searches the codes first, then the names.
const QString fragment = QStringLiteral("zorilor");

bool pregatesteBaza(const QString& folder, int numar) {
    folderprogram::seteaza(folder);
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    instalare::creeazaBazaLocala(QDir(folder).filePath(QStringLiteral("date.fdb")));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;

    static const char* const cuvinte[] = {"Surub",    "Piulita",  "Cablu",   "Vopsea", "Lac",       "Ciment",
                                          "Caramida", "Teava",    "Robinet", "Dop",    "Garnitura", "Banda",
                                          "Adeziv",   "Silicon",  "Diblu",   "Cuie",   "Tabla",     "Profil",
                                          "Placa",    "Grunduri", "Mortar",  "Gresie", "Faianta",   "Parchet"};
    std::mt19937 aleator(20240305);
    std::uniform_int_distribution<int> cuvant(0, int(std::size(cuvinte)) - 1);
    std::uniform_int_distribution<int> mie(0, 999);
    bd::Tranzactie t;
    QSqlQuery q(bd::conexiune());
    q.prepare(
        QStringLiteral("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,?,1,'buc',?,1,19)"));
    for (int i = 0; i < numar; ++i) {
        QString nume =
            QStringLiteral("%1 %2 %3 mm")
                .arg(QString::fromLatin1(cuvinte[cuvant(aleator)]), QString::fromLatin1(cuvinte[cuvant(aleator)]))
                .arg(i);
        if (mie(aleator) == 0) nume = QStringLiteral("Zorilor ") + nume;
        q.bindValue(0, nume);
        q.bindValue(1, QStringLiteral("P%1").arg(100000 + i));
        q.bindValue(2, 1.0 + i % 97);
        if (!q.exec()) return false;
    }
    t.commit();
    return true;
}

// Enter in a product box, against the products whose name starts with the fragment read by the name index:
// the rows the search finds, without its search copy.
benchcautare::Masura masura() {
    auto combo = std::make_shared<QComboBox>();
    combo->setEditable(true);
    return {[combo] {
                combo->setEditText(fragment);
                bool dupaCod = true;
                modProduse::cautaProdusCombo(combo.get(), 13, true, dupaCod);
                return combo->count();
            },
            [] {
                return benchcautare::citireBruta(QStringLiteral("select id,denumire,cod,tip from produse where "
                                                                "denumire starting with ? order by denumire"),
                                                 {QStringLiteral("Zorilor")});
            },
            [] { return int(modProduse::cautaProduse(fragment, true, bd::conexiune()).produse.size()); }};
}

}  // namespace

int main(int argc, char** argv) {
    return benchcautare::ruleaza(argc, argv, "produse inserate", numarProduse, pregatesteBaza, masura);
}
