// Client search of a client box over 100,000 clients of one firm, for the kinds of text people type: the time
// from the search call to a filled list, against a raw read of as many rows by the name index in the same run
// (cautarecaseta.h).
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
#include <vector>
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
// Set by pregatesteBaza on both of its paths and read by the lambdas of masura when they run, so
// the database must be prepared before any search is timed.
int idFurnizor = 0;

// Names are "SC <word> <word> SRL <n>" of 24 words, one in a thousand "SC Zorilor ...".
const std::vector<benchcautare::Text> texte = {
    {QStringLiteral("zorilor"), "cuvant rar"},
    {QStringLiteral("carpati dunarea"), "doua cuvinte comune"},
    {QStringLiteral("srl 1234"), "fragment de numar"},
    {QStringLiteral("ilfov n"), "judet si o litera"},
    {QStringLiteral("a g"), "trei litere"},
    {QStringLiteral("carpati"), "un cuvant comun"},
    {QStringLiteral("sc"), "scurt, toti clientii"},
    {QStringLiteral("xyzw"), "absent"},
    {QString(), "gol, toti clientii"},
};

// With `existenta` set, the database already in the folder is opened and nothing is inserted, so
// `numar` has no effect there. Otherwise a new one is filled with `numar` clients of the measured
// firm and 2000 of another. A failed connection or insert returns false.
bool pregatesteBaza(const QString& folder, int numar, bool existenta) {
    folderprogram::seteaza(folder);
    if (existenta) {
        setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
        if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
        // The name must stay the one inserted below for a new database; without such a firm the id
        // is 0 and the preparation fails.
        idFurnizor = bd::scalar(QStringLiteral("select id from furnizori where denumire='Firma'")).toInt();
        return idFurnizor > 0;
    }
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
    // The fixed seed makes a rebuilt database hold the same names, so runs of the same build stay
    // comparable.
    std::mt19937 aleator(20240305);
    // Both bounds are inclusive, hence the size less one: 24 words give indexes 0 to 23.
    std::uniform_int_distribution<int> cuvant(0, int(std::size(cuvinte)) - 1);
    std::uniform_int_distribution<int> mie(0, 999);
    // All the clients go in under one transaction instead of a commit per row; a failed insert
    // returns before the commit.
    bd::Tranzactie t;
    QSqlQuery q(bd::conexiune());
    q.prepare(QStringLiteral("insert into clienti(denumire,cif,sediu,idfurnizor,pf) values(?,?,?,?,0)"));
    // The query is prepared once and only rebound here. The number `i` gives the fiscal code and
    // the street number: 205 becomes RO1000205 at nr. 5.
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
        // mid(3) drops the leading "SC ", so "SC Alfa Beta SRL 7" becomes "SC Zorilor Alfa Beta
        // SRL 7" and can still be found by its other words.
        if (mie(aleator) == 0) nume = QStringLiteral("SC Zorilor ") + nume.mid(3);
        if (!insereaza(nume, idFurnizor, i)) return false;
    }
    // These match "zorilor" too but belong to the other firm, and they far outnumber the firm's
    // own, about 100 in 100,000. Numbering goes on from `numar`, so no fiscal code repeats.
    for (int i = 0; i < 2000; ++i)
        if (!insereaza(QStringLiteral("SC Zorilor Alta %1").arg(i), altaFirma, numar + i)) return false;
    t.commit();
    return true;
}

// Enter in a client box, against as many of the firm's clients read by the name index.
benchcautare::Masura masura() {
    // Shared because the lambda outlives this function: its copy keeps the box alive for as long
    // as the returned measure exists.
    auto combo = std::make_shared<QComboBox>();
    combo->setEditable(true);
    return {[combo](const QString& text) {
                // The text goes in first, since the search call is given only the box and not the
                // text.
                combo->setEditText(text);
                cautareClient::cautaClientCombo(combo.get(), idFurnizor, 13, true);
                return benchcautare::randuriCaseta(combo.get());
            },
            [](int randuri) {
                return benchcautare::citireBruta(
                    QStringLiteral("select first ? id,denumire from clienti where idfurnizor+0=? order by denumire"),
                    {randuri, idFurnizor});
            },
            [](const QString& text) {
                return int(modClienti::cautaClienti(text, idFurnizor, false, bd::conexiune()).size());
            }};
}

}  // namespace

int main(int argc, char** argv) {
    // masura is passed as a function, not called here: its QComboBox needs a QApplication, and
    // main has not made one.
    return benchcautare::ruleazaPazit(argc, argv, "clienti inserati", numarClienti, pregatesteBaza, masura, texte);
}
