// Product search of a product box over 50,000 products, for the kinds of text people type: the time from Enter
// to a filled list, against a raw read of as many rows by the name index in the same run (cautarecaseta.h).
// `--nume-lungi`: a catalogue of names of 80 characters, as a shop's import brings them (the index keeps the key of
// such a name on none of its rows).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>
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
// The names' length with `--nume-lungi`.
constexpr int lungimeNumeLungi = 80;
bool numeLungi = false;

// Names are "<word> <word> <n> mm" of 24 words (with `--nume-lungi`, as many words as fill 80 characters with
// " <n> mm", the last one cut), one in a thousand "Zorilor ...", codes "P<100000 + n>": the box searches the codes
// first, then the names.
const std::vector<benchcautare::Text> texte = {
    {QStringLiteral("zorilor"), "cuvant rar"},
    {QStringLiteral("cablu vopsea"), "doua cuvinte comune"},
    {QStringLiteral("1234 mm"), "fragment de numar"},
    {QStringLiteral("teava r"), "cuvant si o litera"},
    {QStringLiteral("a g"), "trei litere"},
    {QStringLiteral("cablu"), "un cuvant comun"},
    {QStringLiteral("mm"), "scurt, toate produsele"},
    {QStringLiteral("xyzw"), "absent"},
    {QString(), "gol, tot catalogul"},
};

bool pregatesteBaza(const QString& folder, int numar, bool existenta) {
    folderprogram::seteaza(folder);
    // a database made before has the names it was made with
    const auto spuneLungimea = [] {
        std::printf("lungimea medie a numelor: %.1f caractere\n",
                    bd::scalar(QStringLiteral("select avg(cast(char_length(denumire) as double precision)) "
                                              "from produse"))
                        .toDouble());
    };
    if (existenta) {
        setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
        if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
        spuneLungimea();
        return true;
    }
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
        const QString sufix = QStringLiteral(" %1 mm").arg(i);
        QString nume = QStringLiteral("%1 %2").arg(QString::fromLatin1(cuvinte[cuvant(aleator)]),
                                                   QString::fromLatin1(cuvinte[cuvant(aleator)]));
        if (numeLungi)
            while (nume.size() + sufix.size() < lungimeNumeLungi)
                nume += QLatin1Char(' ') + QString::fromLatin1(cuvinte[cuvant(aleator)]);
        if (mie(aleator) == 0) nume = QStringLiteral("Zorilor ") + nume;
        if (numeLungi) nume.truncate(lungimeNumeLungi - sufix.size());
        nume += sufix;
        q.bindValue(0, nume);
        q.bindValue(1, QStringLiteral("P%1").arg(100000 + i));
        q.bindValue(2, 1.0 + i % 97);
        if (!q.exec()) return false;
    }
    t.commit();
    spuneLungimea();
    return true;
}

// Enter in a product box, against as many products read by the name index.
benchcautare::Masura masura() {
    auto combo = std::make_shared<QComboBox>();
    combo->setEditable(true);
    return {
        [combo](const QString& text) {
            combo->setEditText(text);
            bool dupaCod = true;
            modProduse::cautaProdusCombo(combo.get(), 13, true, dupaCod);
            return benchcautare::randuriCaseta(combo.get());
        },
        [](int randuri) {
            return benchcautare::citireBruta(
                QStringLiteral("select first ? id,denumire,cod,tip from produse order by denumire"), {randuri});
        },
        [](const QString& text) { return int(modProduse::cautaProduse(text, true, bd::conexiune()).produse.size()); }};
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--nume-lungi") == 0) numeLungi = true;
    return benchcautare::ruleazaPazit(argc, argv, "produse inserate", numarProduse, pregatesteBaza, masura, texte);
}
