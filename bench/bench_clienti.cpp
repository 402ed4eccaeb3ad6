// Client search of a client box over 100,000 clients of one firm: the time from the search call to a
// filled list, against a raw indexed read of about the same rows in the same run (cautarecaseta.h).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include "bench/cautarecaseta.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "partners/frmCautareClient.h"
#include "partners/modClienti.h"

namespace {

constexpr int numarClienti = 100000;
int idFurnizor = 0;
// A fragment found in about one name in a thousand, as a typed part of a name is.
const QString fragment = QStringLiteral("zorilor");

bool pregatesteBaza(const QString& folder, int numar) {
    folderprogram::seteaza(folder);
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    instalare::creeazaBazaLocala(QDir(folder).filePath(QStringLiteral("date.fdb")));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;

    idFurnizor = int(bd::insereaza(QStringLiteral("insert into furnizori(denumire) values('Firma') returning id")));
    const int altaFirma =
        int(bd::insereaza(QStringLiteral("insert into furnizori(denumire) values('Alta') returning id")));
    static const char* const cuvinte[] = {"Alfa",   "Beta",  "Carpati", "Dunarea", "Est",    "Forest",
                                          "Granit", "Horia", "Ilfov",   "Jiul",    "Krona",  "Lotus",
                                          "Mures",  "Nord",  "Olimp",   "Prut",    "Quartz", "Rapid",
                                          "Siret",  "Tisa",  "Unirea",  "Vest",    "Zarand", "Zefir"};
    std::mt19937 aleator(20240305);
    std::uniform_int_distribution<int> cuvant(0, int(std::size(cuvinte)) - 1);
    std::uniform_int_distribution<int> mie(0, 999);
    bd::Tranzactie t;
    QSqlQuery q(bd::conexiune());
    q.prepare(QStringLiteral("insert into clienti(denumire,cif,sediu,idfurnizor,pf) values(?,?,?,?,0)"));
    auto insereaza = [&](const QString& nume, int firma, int i) {
        q.bindValue(0, nume);
        q.bindValue(1, QStringLiteral("RO%1").arg(1000000 + i));
        q.bindValue(2,
                    QStringLiteral("Str. %1 nr. %2").arg(QString::fromLatin1(cuvinte[cuvant(aleator)])).arg(i % 200));
        q.bindValue(3, firma);
        return q.exec();
    };
    for (int i = 0; i < numar; ++i) {
        QString nume =
            QStringLiteral("SC %1 %2 SRL %3")
                .arg(QString::fromLatin1(cuvinte[cuvant(aleator)]), QString::fromLatin1(cuvinte[cuvant(aleator)]))
                .arg(i);
        if (mie(aleator) == 0) nume = QStringLiteral("SC Zorilor ") + nume.mid(3);
        if (!insereaza(nume, idFurnizor, i)) return false;
    }
    for (int i = 0; i < 2000; ++i)
        if (!insereaza(QStringLiteral("SC Zorilor Alta %1").arg(i), altaFirma, numar + i)) return false;
    t.commit();
    return true;
}

// Enter in a client box, against the same firm's clients whose name starts with the fragment read by the
// name index: about the rows the search finds, without its search copy.
benchcautare::Masura masura() {
    auto combo = std::make_shared<QComboBox>();
    combo->setEditable(true);
    return {[combo] {
                combo->setEditText(fragment);
                cautareClient::cautaClientCombo(combo.get(), idFurnizor, 13, true);
                return combo->count();
            },
            [] {
                return benchcautare::citireBruta(QStringLiteral("select id,denumire from clienti where denumire "
                                                                "starting with ? and idfurnizor=? order by denumire"),
                                                 {QStringLiteral("SC Zorilor"), idFurnizor});
            },
            [] { return int(modClienti::cautaClienti(fragment, idFurnizor, false, bd::conexiune()).size()); }};
}

}  // namespace

int main(int argc, char** argv) {
    return benchcautare::ruleaza(argc, argv, "clienti inserati", numarClienti, pregatesteBaza, masura);
}
