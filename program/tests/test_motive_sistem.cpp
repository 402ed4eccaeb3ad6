#include <signal.h>
#include <sys/resource.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <functional>
#include "core/eroare.h"
#include "core/sesiune.h"
#include "options/modSalvari.h"
#include "printing/modRapoarte.h"
#include "printing/motorraport.h"
#include "spreadsheet/foaiecalcul.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"

namespace {

// While it lives, a file this process writes cannot grow past `octeti` (the write fails with EFBIG, the signal
// ignored): a disk that fills, for a process that may write anywhere.
class FisiereMici {
public:
    explicit FisiereMici(rlim_t octeti) {
        ::getrlimit(RLIMIT_FSIZE, &vechi_);
        semnal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit nou = vechi_;
        nou.rlim_cur = octeti;
        ::setrlimit(RLIMIT_FSIZE, &nou);
    }
    ~FisiereMici() {
        ::setrlimit(RLIMIT_FSIZE, &vechi_);
        ::signal(SIGXFSZ, semnal_);
    }

private:
    rlimit vechi_{};
    sighandler_t semnal_ = SIG_DFL;
};

class MotiveSistem : public BazaTest {
protected:
    QByteArray jurnal() const {
        QFile f(cale("error.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

// A failure of the system under the program (a file that cannot grow, a workbook the library cannot read) is told to
// the operator in Romanian, where it used to carry the C library's English; the system's own text goes to error.log.
TEST_F(MotiveSistem, CauzaInRomanaTextulSistemuluiInJurnal) {
    const int firma = randuri::firma(QStringLiteral("Alfa Comert SRL"), QStringLiteral("RO123456"));
    sesiune().seteazaFirma({firma, QStringLiteral("Alfa Comert SRL"), true, false});
    // laid out once, with the database, before any file is limited: what follows only writes
    tiparire::Raport raport = modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_situatie_client.dat"));
    modRapoarte::completeazaCampuri(raport,
                                    {{QStringLiteral("{?idfurnizor}"), firma},
                                     {QStringLiteral("{?idclient}"), 0},
                                     {QStringLiteral("{?dataini}"), QDate(2024, 1, 1)},
                                     {QStringLiteral("{?datasf}"), QDate(2024, 1, 31)}},
                                    false);
    raport.pastreazaAsezarea();
    raport.exportaPdf(cale("intai.pdf"));
    ASSERT_GT(QFileInfo(cale("intai.pdf")).size(), 8192);
    // a copy's source the archive cannot shrink below the limit
    QByteArray aleator(256 * 1024, Qt::Uninitialized);
    for (char& c : aleator) c = char(QRandomGenerator::global()->generate());
    {
        QFile f(cale("copie.fdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aleator);
    }
    {
        QFile f(cale("stricat.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("PK\x03\x04", 4) + QByteArray(600, 'z'));
    }
    struct Caz {
        const char* loc;
        std::function<void()> actiune;
        QString romana;     // what the operator reads
        QByteArray sistem;  // the system's text, in error.log
    };
    const Caz cazuri[] = {
        {"PDF", [&] { raport.exportaPdf(cale("al doilea.pdf")); }, "fisierul este prea mare", "File too large"},
        {"copia de siguranta", [&] { modGeneral::arhiveaza(cale("copie.fdb"), cale("copie.zip")); },
         "fisierul este prea mare", "File too large"},
        {"registrul salvat",
         [&] {
             foaiecalcul::RegistruNou r;
             for (int i = 1; i <= 2000; ++i) r.scrie(i, 1, QString::fromLatin1(aleator.mid(i * 64, 64).toHex()));
             r.salveaza(cale("registru.xlsx"));
         },
         "registrul nu poate fi scris", "Zip generic error"},
        {"registrul citit", [&] { foaiecalcul::citesteRegistru(cale("stricat.xlsx")); },
         "fisierul nu este o arhiva zip", "Not a zip archive"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.loc);
        QFile::remove(cale("error.log"));
        QString aratat;
        {
            const FisiereMici mici(4096);
            try {
                c.actiune();
                ADD_FAILURE() << "no failure";
            } catch (const Eroare& e) {
                aratat = e.descriere;
            }
        }
        EXPECT_TRUE(aratat.contains(c.romana)) << aratat.toStdString();
        for (const char* englez : {"File too large", "Not a zip archive", "zip error", "Write error", "No such file"})
            EXPECT_FALSE(aratat.contains(QLatin1String(englez))) << aratat.toStdString();
        EXPECT_TRUE(jurnal().contains(c.sistem)) << jurnal().toStdString();
    }
}
