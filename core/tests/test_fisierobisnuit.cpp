#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "core/fisierobisnuit.h"
#include "testsupport/mediutest.h"

class FisierObisnuit : public MediuTest {};

// What is no ordinary file is refused at once (a FIFO with no writer, a device that never ends, a
// folder), a link only where links are refused, and no more than the cap is read.
TEST_F(FisierObisnuit, DoarFisiereObisnuiteSiPanaLaPlafon) {
    const QString fifo = cale("fifo"), text = cale("text.txt"), legatura = cale("legatura"), zero = cale("zero");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'a'));
    }
    ASSERT_TRUE(QFile::link(text, legatura));
    ASSERT_TRUE(QFile::link("/dev/zero", zero));

    QString motiv;
    bool intreg = true;
    EXPECT_FALSE(citesteFisierObisnuit(fifo, 100, false, &motiv));
    EXPECT_EQ(motiv, "nu este un fisier obisnuit");
    EXPECT_FALSE(citesteFisierObisnuit(zero, 100, false, &motiv));
    EXPECT_FALSE(citesteFisierObisnuit("/dev/zero", 100, false, &motiv));
    EXPECT_FALSE(citesteFisierObisnuit(folder(), 100, false, &motiv));
    EXPECT_FALSE(citesteFisierObisnuit(cale("lipsa"), 100, false, &motiv));
    EXPECT_EQ(motiv, "nu exista");
    EXPECT_FALSE(citesteFisierObisnuit(legatura, 100, true, &motiv));
    EXPECT_EQ(motiv, "este o legatura simbolica");

    auto b = citesteFisierObisnuit(legatura, 100, false, &motiv, &intreg);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 100);
    EXPECT_FALSE(intreg);
    b = citesteFisierObisnuit(text, 5000, true, &motiv, &intreg);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 5000);
    EXPECT_TRUE(intreg);
}

// A capped read takes what the device holds: a small file under a large cap allocates about its size,
// a file past the cap stops one byte over it, and a device read in pieces (a process's output) is
// gathered whole.
TEST_F(FisierObisnuit, CitireaCuPlafonAlocaCatTineFisierul) {
    const QString text = cale("mic.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A=1\nB=2\n");
    }
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray mic = citestePanaLa(f, 256ll * 1024 * 1024);
    EXPECT_EQ(mic, "A=1\nB=2\n");
    EXPECT_LT(mic.capacity(), 1024);
    f.seek(0);
    EXPECT_EQ(citestePanaLa(f, 3), "A=1\n");  // one over the cap tells the caller it was too large

    QFile mare(cale("mare.bin"));
    ASSERT_TRUE(mare.open(QIODevice::ReadWrite));
    mare.write(QByteArray(200 * 1024 + 7, 'x'));
    mare.seek(0);
    EXPECT_EQ(citestePanaLa(mare, 1024 * 1024).size(), 200 * 1024 + 7);
    mare.seek(0);
    EXPECT_EQ(citestePanaLa(mare, 100 * 1024).size(), 100 * 1024 + 1);

    QFile fifo;
    const QString tub = cale("tub");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tub).constData(), 0600), 0);
    const pid_t copil = ::fork();
    if (copil == 0) {
        const QByteArray bucati(300 * 1024, 'y');
        FILE* s = ::fopen(QFile::encodeName(tub).constData(), "w");
        if (s) {
            ::fwrite(bucati.constData(), 1, bucati.size(), s);
            ::fclose(s);
        }
        ::_exit(0);
    }
    fifo.setFileName(tub);
    ASSERT_TRUE(fifo.open(QIODevice::ReadOnly));
    EXPECT_EQ(citestePanaLa(fifo, 1024 * 1024).size(), 300 * 1024);
    fifo.close();
    int stare = 0;
    ::waitpid(copil, &stare, 0);
}

namespace {
QByteArray continut(const QString& c) {
    QFile f(c);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nu se citeste>");
}
// What lstat says of the name itself: 'f' file, 'l' link, 'd' folder, 'p' FIFO, '-' nothing.
char fel(const QString& c) {
    struct stat st {};
    if (::lstat(QFile::encodeName(c).constData(), &st) != 0) return '-';
    return S_ISREG(st.st_mode)    ? 'f'
           : S_ISLNK(st.st_mode)  ? 'l'
           : S_ISDIR(st.st_mode)  ? 'd'
           : S_ISFIFO(st.st_mode) ? 'p'
                                  : '?';
}
mode_t modul(const QString& c) {
    struct stat st {};
    ::lstat(QFile::encodeName(c).constData(), &st);
    return st.st_mode & 07777;
}
mode_t umaskul() {
    const mode_t u = ::umask(0);
    ::umask(u);
    return u;
}
void scrie(const QString& c, const QByteArray& b) {
    QFile f(c);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
QStringList temporareRamase(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}
}  // namespace

// Whatever is at the name, a link included, the whole content lands in an ordinary file there with the mode asked
// for; what a link pointed to (a file, a missing file, a folder, all outside the program folder) is left as it was.
TEST_F(FisierObisnuit, ScriereaIntreagaInlocuiesteLegaturaFaraSaOUrmeze) {
    QTemporaryDir afara;
    const QString tinta = afara.filePath("tinta"), lipsa = afara.filePath("lipsa"), dosar = afara.filePath("dosar");
    scrie(tinta, "al altcuiva");
    ASSERT_TRUE(QDir().mkpath(dosar));
    QByteArray mare(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < mare.size(); ++i) mare[i] = char(i * 131 % 251);

    struct Caz {
        const char* nume;
        QString legatura;  // empty: no link
        QByteArray inainte;
        QFileDevice::Permissions permisiuni;
        mode_t mod;
    };
    const QList<Caz> cazuri{
        {"legatura la un fisier", tinta, {}, QFileDevice::ReadOwner | QFileDevice::WriteOwner, 0600},
        {"legatura la un fisier lipsa", lipsa, {}, permisiuniImplicite, 0666},
        {"legatura la un folder",
         dosar,
         {},
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
         0640},
        {"fisier doar de citit", {}, "vechi", QFileDevice::ReadOwner | QFileDevice::WriteOwner, 0600},
        {"nimic", {}, {}, permisiuniImplicite | QFileDevice::ExeOwner, 0766},
    };
    int n = 0;
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const QString nume = cale(QStringLiteral("scris %1.dat").arg(++n));
        if (!c.legatura.isEmpty()) {
            ASSERT_TRUE(QFile::link(c.legatura, nume));
        }
        if (!c.inainte.isEmpty()) {
            scrie(nume, c.inainte);
            ASSERT_EQ(::chmod(QFile::encodeName(nume).constData(), 0444), 0);
        }
        QString motiv;
        ASSERT_TRUE(scrieFisierIntreg(nume, mare, c.permisiuni, &motiv)) << motiv.toStdString();
        EXPECT_EQ(fel(nume), 'f');
        EXPECT_TRUE(continut(nume) == mare);
        EXPECT_EQ(modul(nume), c.mod & ~umaskul());
    }
    EXPECT_EQ(continut(tinta), "al altcuiva");
    EXPECT_EQ(fel(lipsa), '-');
    EXPECT_TRUE(QDir(dosar).isEmpty());
    EXPECT_EQ(temporareRamase(folder()), QStringList());
    // an empty content is a file too, and the mode kept is that of the file the name holds, never a link's target
    ASSERT_EQ(::chmod(QFile::encodeName(tinta).constData(), 0640), 0);
    const QString gol = cale("gol.dat");
    ASSERT_TRUE(QFile::link(tinta, gol));
    EXPECT_EQ(permisiuniDePastrat(gol, QFileDevice::ReadOwner), QFileDevice::ReadOwner);
    EXPECT_TRUE(scrieFisierIntreg(gol, {}, permisiuniDePastrat(cale("scris 1.dat"), {})));
    EXPECT_EQ(fel(gol), 'f');
    EXPECT_EQ(QFileInfo(gol).size(), 0);
    EXPECT_EQ(modul(gol), 0600 & ~umaskul());
}

// A folder, a FIFO or a device at the name, or a folder that cannot take a file, is refused at once: nothing
// written, nothing waited for, no temporary file left. Opening to append refuses these and a link as well.
TEST_F(FisierObisnuit, CeNuEsteFisierSauLegaturaEsteRefuzat) {
    const QString dosar = cale("dosar"), fifo = cale("fifo"), fisier = cale("fisier"), legatura = cale("legatura");
    ASSERT_TRUE(QDir().mkpath(dosar));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    scrie(fisier, "pastrat");
    ASSERT_TRUE(QFile::link(fisier, legatura));
    // a folder that cannot be written even by root: its path goes through an ordinary file
    const QString subFisier = fisier + QStringLiteral("/nou.dat");

    struct Caz {
        QString nume;
        char felDupa;
        bool scriereRefuzata, deschidereRefuzata;
    };
    const QList<Caz> cazuri{
        {dosar, 'd', true, true},     {fifo, 'p', true, true},      {QStringLiteral("/dev/null"), '?', true, true},
        {subFisier, '-', true, true}, {legatura, 'l', false, true},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume.toStdString());
        QString motiv;
        const int fd = deschideFaraLegatura(c.nume, O_WRONLY | O_APPEND | O_CREAT, 0666, &motiv);
        if (fd >= 0) ::close(fd);
        EXPECT_EQ(fd < 0, c.deschidereRefuzata);
        if (c.deschidereRefuzata) {
            EXPECT_FALSE(motiv.isEmpty());
        }
        if (c.scriereRefuzata) {
            motiv.clear();
            EXPECT_FALSE(scrieFisierIntreg(c.nume, "nou", permisiuniImplicite, &motiv));
            EXPECT_FALSE(motiv.isEmpty());
        }
        EXPECT_EQ(fel(c.nume), c.felDupa);
    }
    EXPECT_TRUE(QDir(dosar).isEmpty());
    EXPECT_EQ(continut(fisier), "pastrat");
    EXPECT_EQ(temporareRamase(folder()), QStringList());
}

// A streamed file lands the same way whether it waits for the disk or not (a PDF the operator saves, a mail's
// attachment): a link at the name is replaced, its target untouched; a folder that took the name meanwhile is
// refused, and no temporary file is left.
TEST_F(FisierObisnuit, ScriereaInDouaPartiInlocuiesteLegaturaCuSauFaraDisc) {
    const QString tinta = cale("tinta.pdf");
    scrie(tinta, "al altcuiva");
    for (const PeDisc peDisc : {PeDisc::Da, PeDisc::Nu}) {
        const QString sufix = peDisc == PeDisc::Da ? QStringLiteral("da") : QStringLiteral("nu");
        SCOPED_TRACE(sufix.toStdString());
        const QString legatura = cale("legatura " + sufix + ".pdf"), dosar = cale("dosar " + sufix + ".pdf");
        ASSERT_TRUE(QFile::link(tinta, legatura));
        for (const QString& c : {legatura, dosar}) {
            QString temporar, motiv;
            const int fd = creeazaTemporarPentru(c, permisiuniImplicite, &temporar, &motiv);
            ASSERT_GE(fd, 0) << motiv.toStdString();
            ASSERT_EQ(::write(fd, "nou", 3), 3);
            ::close(fd);
            if (c == dosar) {
                ASSERT_TRUE(QDir().mkpath(dosar));
            }
            EXPECT_EQ(puneInLoc(temporar, c, &motiv, nullptr, peDisc), c == legatura) << motiv.toStdString();
        }
        EXPECT_EQ(fel(legatura), 'f');
        EXPECT_EQ(continut(legatura), "nou");
        EXPECT_EQ(fel(dosar), 'd');
        EXPECT_TRUE(QDir(dosar).isEmpty());
    }
    EXPECT_EQ(continut(tinta), "al altcuiva");
    EXPECT_EQ(temporareRamase(folder()), QStringList());
}

// Appending goes into the ordinary file at the name, in blocking mode; a link at a log's name is replaced by a new
// log holding the line, its target left as it was.
TEST_F(FisierObisnuit, AdaugareaNuTreceNiciodataPrinLegatura) {
    const QString jurnal = cale("jurnal.log"), tinta = cale("tinta.log"), legatura = cale("legatura.log");
    ASSERT_TRUE(adaugaLaFisier(jurnal, "a\n"));
    ASSERT_TRUE(adaugaLaFisier(jurnal, "b\n"));
    EXPECT_EQ(continut(jurnal), "a\nb\n");
    const int fd = deschideFaraLegatura(jurnal, O_WRONLY | O_APPEND, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    ::close(fd);

    scrie(tinta, "vechi\n");
    ASSERT_TRUE(QFile::link(tinta, legatura));
    QString motiv;
    EXPECT_LT(deschideFaraLegatura(legatura, O_WRONLY | O_APPEND, 0, &motiv), 0);
    EXPECT_EQ(motiv, "este o legatura simbolica");
    ASSERT_TRUE(adaugaLaFisier(legatura, "c\n"));
    EXPECT_EQ(fel(legatura), 'f');
    EXPECT_EQ(continut(legatura), "c\n");
    EXPECT_EQ(continut(tinta), "vechi\n");
}
